#pragma once
// Live pages against a fresh demo site: their widgets by object name, the notices they
// show with folder and file, and an answerer for the save-view dialog.

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>

#include "custom_edit.h"
#include "live_form.h"
#include "live_video_manager.h"
#include "notices.h"
#include "panelctrl_btn.h"
#include "pop_info.h"
#include "view_save_dlg.h"

namespace live_form_test {

inline LiveVideoManager* Grid(LiveForm* page) { return page->findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay")); }

template <class T = QWidget>
T* Child(LiveForm* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

// A button of the page's control bar (pane toolbars have buttons of the same names).
inline QPushButton* BarButton(LiveForm* page, const char* name)
{
    return Child(page, "oPlayCtrl")->findChild<QPushButton*>(QLatin1String(name));
}

// Every notice that went through the notice window, with its link.
class NoticeLog : public QObject
{
public:
    struct Item {
        int type;
        QString text;
        QString folder;
        QString file;
    };

    NoticeLog()
    {
        PopInfo::ReleaseInstance();
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(&m_frame, 1920);
        pop->SetIntervalForTest(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) {
            items.append({msg.nType, msg.strText, QString::fromStdString(msg.strFolder),
                          QString::fromStdString(msg.strFile)});
        });
    }
    ~NoticeLog() override { PopInfo::ReleaseInstance(); }

    void Settle(int count = 0)
    {
        SettleNotices([this] { return items.size(); }, count);
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Item& item : items)
            texts << QString::number(item.type) + ":" + item.text;
        return texts;
    }

    QList<Item> items;

private:
    QWidget m_frame;
};

// What the save dialog offered, and the answer given.
struct SaveOffer {
    bool seen = false;
    bool saveEnabled = false;  // "Save (<name>)" offered
    QString saveText;
    bool saveAsChecked = false;
};

// Answers the next save dialog: Save As with name, plain Save when name is null, or
// cancels when cancel is set.
inline void AnswerSaveDialog(SaveOffer* offer, const QString& name, bool cancel = false)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, offer, name, cancel]() {
        auto* dlg = qobject_cast<ViewSaveDlg*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        auto* save = dlg->findChild<QRadioButton*>(QStringLiteral("btnSave"));
        auto* saveAs = dlg->findChild<QRadioButton*>(QStringLiteral("btnSaveAs"));
        offer->seen = true;
        offer->saveEnabled = save->isEnabled();
        offer->saveText = save->text();
        offer->saveAsChecked = saveAs->isChecked();
        if (cancel) {
            dlg->reject();
            return;
        }
        if (!name.isNull()) {
            saveAs->setChecked(true);
            dlg->findChild<CustomEdit*>(QStringLiteral("oViewName"))->setText(name);
        }
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        if (dlg->isVisible())
            dlg->reject();
    });
    poll->start();
}

} // namespace live_form_test
