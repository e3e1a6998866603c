#pragma once
// The client configuration dialog: a tree of settings groups beside a stack of the
// nine settings pages, with OK, Cancel and Apply. Built anew for every opening, run
// with exec() on the caller's stack; every page loads its record when built.

#include <QMap>
#include <QStyledItemDelegate>

#include "dialog_ex.h"

class QTreeWidgetItem;
class SysConfigAlarm;
class SysConfigLog;
class SysConfigMail;
class SysConfigPic;
class SysConfigRec;
class SysConfigService;
class SysConfigStart;
class SysConfigVideo;
class sysConfig_Maintenance;

namespace Ui {
class SysConfigDlg;
}

class SysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    // Stack indices of the pages.
    enum Page {
        PageVideo,
        PageSnapshot,
        PageRecording,
        PageStartup,
        PageAlarm,
        PageLog,
        PageMaintenance,
        PageService,
        PageEmail,
        PageCount
    };

    SysConfigDlg(int page, QWidget* parent = nullptr);
    ~SysConfigDlg() override;

    int StartPage() const { return m_page; }
    // Right 32 of the session: true, or false after the notice that it is missing. The
    // openers other than the main window's gated command ask it first.
    static bool MayOpen();
    // The title of a number of the title table, "" for a number not in it.
    QString Title(int number) const;
    // The start-up page's check.
    bool CheckStartParam();
    // The pages' SaveParam in save order, stopping at the first failure; true when one failed.
    bool SaveAllPages();

    Ui::SysConfigDlg* Form() const { return ui; }
    QWidget* PageAt(int index) const;

private slots:
    void showSelectedView(QTreeWidgetItem* item, int column);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnApply_clicked();

private:
    // Check and save; the notice of the result. True when everything was saved.
    bool CheckAndSave();

    Ui::SysConfigDlg* ui;
    QMap<int, QString>* m_titles;
    int m_page;
    SysConfigVideo* m_video;
    SysConfigPic* m_pic;
    SysConfigRec* m_rec;
    SysConfigStart* m_start;
    SysConfigAlarm* m_alarm;
    SysConfigLog* m_log;
    sysConfig_Maintenance* m_maintenance;
    SysConfigService* m_service;
    SysConfigMail* m_mail;
};

// Paints the dialog's tree: a fill over the item widened to the left edge, the fold
// mark of a heading, the text; 24 pixels high.
class SysConfigTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SysConfigTreeDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
