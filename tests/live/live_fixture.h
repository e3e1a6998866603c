#pragma once
// The demo site for the live channel tree, with a few devices a case adds, and helpers
// that answer the panel's context menus and name dialogs.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "custom_edit.h"
#include "group_info.h"
#include "panel_fixture.h"

namespace LiveFixture {

// A recorder without video channels and a device of class 2 with two video channels,
// beside the demo site's devices.
const qlonglong kEmptyRecorder = 18;
const qlonglong kOtherClass = 19;

inline bool LoadDemoSite(const QTemporaryDir& dir, bool withExtras = true)
{
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    if (withExtras) {
        QJsonArray devices = site["devices"].toArray();
        devices.append(QJsonDocument::fromJson(R"({"id": 18, "org": 101, "name": "NVR-Empty", "category": 0,
            "type": 1, "status": 0, "channels": [{"kind": 4, "count": 1, "cap": 16}]})").object());
        devices.append(QJsonDocument::fromJson(R"({"id": 19, "org": 101, "name": "Box-Video", "category": 2,
            "type": 1, "status": 0, "channels": [{"kind": 0, "count": 2, "cap": 1}]})").object());
        site["devices"] = devices;
    }
    return PanelFixture::LoadSite(dir, QJsonDocument(site).toJson());
}

// Runs open(), which may show a menu; the menu's entries are read and it is closed.
// The actions stay valid (they belong to the panel) so a case can trigger one.
inline QList<QPointer<QAction>> RunMenu(const std::function<void()>& open)
{
    QList<QPointer<QAction>> actions;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction* action : menu->actions())
            actions << action;
        menu->close();
    });
    poll.start();
    open();
    poll.stop();
    return actions;
}

inline QStringList Texts(const QList<QPointer<QAction>>& actions)
{
    QStringList texts;
    for (const QPointer<QAction>& action : actions)
        texts << (action ? action->text() : QString());
    return texts;
}

// Answers the next name dialog: notes its title and name, then types text and
// confirms (or cancels when text is null).
struct DialogAnswer {
    QString title;
    QString name;
    bool seen = false;
};

inline void AnswerNameDialog(DialogAnswer* answer, const QString& text)
{
    QTimer* poll = new QTimer(qApp);  // goes with the application if no dialog comes
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, text]() {
        GroupInfo* dlg = qobject_cast<GroupInfo*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer->seen = true;
        answer->title = dlg->windowTitle();
        answer->name = dlg->GetGroupName();
        if (text.isNull()) {
            dlg->reject();
            return;
        }
        dlg->findChild<CustomEdit*>()->setText(text);
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // A refused name keeps the dialog open.
        if (dlg->isVisible())
            dlg->reject();
    });
    poll->start();
}

}  // namespace LiveFixture
