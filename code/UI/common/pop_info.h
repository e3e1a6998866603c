#pragma once
// Notices: the application-wide notice window and the notice history.
//   PopMsg msg(0, tr("Failed to save."));
//   PopInfo::GetInstance()->ShowMsg(msg);
// Notices are shown one after another at the bottom right of the main window's
// screen (moved off the control the operator just used), 3000 ms each; a notice with a
// link stays until its link is used or the window closed, or until a later notice has
// waited 3000 ms behind it. Every notice that was on screen, or still waiting when the
// window was closed, goes out through already_show_msg to the history. GUI thread only.

#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>
#include <list>
#include <string>

#include "model_ex.h"
#include "svc_session.h"
#include "table_view_ex.h"

class QTimer;

namespace Ui {
class PopInfo;
class PopInfoList;
} // namespace Ui

// One notice. Types: 0 failure or alarm, 1 information, 2 information with an
// "Open Folder" link, 3 information with a "View Task" link.
class PopMsg
{
public:
    // The text is elided to 720 pixels (the whole text is kept beside it), but for a notice
    // of a saved file: its path or name is never cut. The time of construction is stamped.
    PopMsg(int type, const QString& text, const std::string& folder = std::string(), int taskType = -1,
        const std::string& file = std::string());

    int nType;
    QString strText;
    QString strWholeText; // as given, for the notice and the history's tool tip
    QString strTime; // "hh:mm:ss"
    std::string strFolder; // UTF-8; non-empty: the link opens the file's folder
    int nTaskType; // task window page of the link: 1 downloads, 2 batch configuration, -1 none
    std::string strFile; // UTF-8 full path of the saved file
    unsigned uTaskId = 0; // the task of its task window page it tells of, 0 none
};

// A failure notice with the result code's text.
void ShowFailure(int code);

// The notice of what was written, as an export tells it: the text, then on a line of its
// own the file (SavedFileNotice) or the folder the files went to (SavedFolderNotice, one
// of them written, else empty: no link), with the "Open Folder" link.
PopMsg SavedFileNotice(const QString& text, const QString& path);
PopMsg SavedFolderNotice(const QString& text, const QString& folder, const QString& written);

class PopInfo : public QDialog
{
    Q_OBJECT
public:
    static PopInfo* GetInstance();
    static void ReleaseInstance();

    // Queues a copy of the notice and shows the window if it is hidden.
    void ShowMsg(const PopMsg& msg);
    // Shows a copy of the notice at once, ahead of the waiting ones.
    void ShowMsgFirst(const PopMsg& msg);
    // One notice for a batch: the failure summary, else "Operation succeeded." when
    // reportSuccess is set, else nothing.
    void ShowBatchResult(const std::list<CBatchTaskResult>& results, bool reportSuccess);
    // The main window and the width of its screen's available area; handed over each
    // time the main window is shown maximised. Notices are dropped until then.
    void SetMainFrame(QWidget* pMainFrame, int nScreenWidth);
    // Set while the forced re-login's message tells the operator his session ended:
    // failure notices saying the user is offline (2023) are dropped meanwhile.
    static void SetSessionEndShown(bool shown);

    // Top-left corner of a window of size size at the bottom-right corner of avail, or
    // of the screen of width screenWidth to its right when the pointer is there.
    static QPoint PlaceOnScreen(const QRect& avail, int screenWidth, const QPoint& cursor, const QSize& size);
    // The place moved above the control, else to its left, where a window of size size
    // there would cover it; kept where neither fits in avail.
    static QPoint AvoidControl(const QPoint& place, const QSize& size, const QRect& control, const QRect& avail);

    // Test hook: the display time of a notice (3000 ms).
    void SetIntervalForTest(int ms);
    // Drops the waiting notices with a task window link; one on screen gives way at once.
    void DropTaskNotices();
    // Drops the waiting notices of one task of a task window page.
    void DropTaskNotices(int taskType, unsigned taskId);
    // Notices waiting behind the one on screen.
    int QueuedCount() const;
    // Whether the notice on screen has a link and stays until it is used or closed (no
    // later notice waiting).
    bool HoldsLink() const;

signals:
    void already_show_msg(PopMsg& msg);
    void show_history();
    void show_task(int nTaskType);

public slots:
    void OnTimeout();
    void on_btnHistory_clicked();
    void on_btnNext_clicked();
    void on_btnClose_clicked();
    void on_btnOpen_clicked();

private:
    explicit PopInfo(QWidget* parent);
    ~PopInfo() override;

    // Shows the text whole, the notice growing upwards up to a limit; past it the text
    // ends in an ellipsis and the whole is in the tool tip.
    void SetMessageText(const QString& text);

    static PopInfo* s_pInstance;
    static bool s_bSessionEndShown;

    Ui::PopInfo* ui;
    QList<PopMsg> m_lstMsg;
    QTimer* m_pTimer = nullptr;
    // Link of the notice on screen; kept until the next notice with a link.
    QString m_strFolder;
    int m_nTaskType = -1;
    std::string m_strFile;
    // The type of the notice on screen.
    int m_nShownType = -1;
    QWidget* m_pMainFrame = nullptr;
    int m_nScreenWidth = 0;
};

// Table of notices, newest first; the model neither owns the list nor sorts it.
class MsgModel : public ModelEx
{
    Q_OBJECT
public:
    MsgModel(TableViewEx* view, QList<PopMsg>* pList, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The history stays newest first: a header click or a refresh sorts nothing.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Puts a copy of msg at the head of the list as one inserted row; the cost does
    // not grow with the length of the history.
    void PrependMsg(const PopMsg& msg);

private:
    QList<PopMsg>* m_pList;
};

// The history's view: never shows a sort indicator.
class AlarmHistoryViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AlarmHistoryViewEx(QWidget* parent = nullptr);

public slots:
    void onHeaderClicked(int column);
};

// The notice history, a page of the main window's pop-up window.
class PopInfoList : public QWidget
{
    Q_OBJECT
public:
    explicit PopInfoList(QWidget* parent);
    ~PopInfoList() override;

public slots:
    void OnShowMsg(PopMsg& msg);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitRow(int row);

    Ui::PopInfoList* ui;
    QList<PopMsg> m_lstMsg;
    MsgModel* m_pModel = nullptr;
    // Rows at the top added while hidden, not yet sized to their lines.
    int m_unsizedRows = 0;
};
