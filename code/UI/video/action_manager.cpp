/*
 * Creates the pane's actions, the two exclusive groups that tie some of them together and the
 * display ratio submenu. The constructor connects nothing and checks nothing, so users of the
 * public pointers do both. The four stream actions are grouped but put in no menu here; only the
 * ratio pair gets one. The destructor takes groups, menus and actions apart in a fixed order.
 */
#include "action_manager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// The parent owns the action until the destructor deletes it by hand. Entries that show a lasting
// state, such as Maximize, are checkable; one-off commands, such as Snapshot, are not.
QAction* MakeAction(const QString& text, bool checkable, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setCheckable(checkable);
    return action;
}

} // namespace

ActionManager::ActionManager(QObject* parent) : QObject(parent)
{
    actStretch = MakeAction(tr("Stretch"), true, this);
    actScale = MakeAction(tr("Scale"), true, this);
    // A QMenu takes only a QWidget as parent and this object is a plain QObject, so the menu stays
    // without an owner.
    ratioMenu = new QMenu();
    ratioMenu->addAction(actScale);
    ratioMenu->addAction(actStretch);
    ratioGroup = new QActionGroup(this);
    // Checking Scale unchecks Stretch and the other way round.
    ratioGroup->setExclusive(true);
    ratioGroup->addAction(actScale);
    ratioGroup->addAction(actStretch);
    actDisplayRatio = MakeAction(tr("Display Ratio"), false, this);
    actDisplayRatio->setMenu(ratioMenu);
    actMaximize = MakeAction(tr("Maximize"), true, this);
    actFullScreen = MakeAction(tr("Full Screen"), true, this);
    actSnapshot = MakeAction(tr("Snapshot"), false, this);
    actContinuousSnap = MakeAction(tr("Continuous Snapshot"), false, this);
    actSnapshotAll = MakeAction(tr("Snapshot All"), false, this);
    actLocalRecord = MakeAction(tr("Local Recording"), true, this);
    actCentralRecord = MakeAction(tr("Central Recording"), true, this);
    actAlarmOut = MakeAction(tr("Alarm Output Control"), false, this);
    actVideoSettings = MakeAction(tr("Video Settings"), false, this);
    actWindowInfo = MakeAction(tr("Window Info"), false, this);
    actPtz = MakeAction(tr("PTZ Control"), false, this);
    actFisheye = MakeAction(tr("Fisheye Control"), false, this);
    actDigitalZoom = MakeAction(tr("Digital Zoom"), true, this);
    actInstantPlayback = MakeAction(tr("Instant Playback"), true, this);
    actTwoWayAudio = MakeAction(tr("Two-way Audio"), true, this);
    actClientConfig = MakeAction(tr("Client Configuration"), false, this);
    actClose = MakeAction(tr("Close"), false, this);
    actCloseAll = MakeAction(tr("Close All"), false, this);
    actStartClip = MakeAction(tr("Start Clipping"), false, this);
    actStopClip = MakeAction(tr("Stop Clipping"), false, this);
    actDownload = MakeAction(tr("Download"), false, this);
    actCameraInfo = MakeAction(tr("Camera Info"), false, this);
    actPlayToWall = MakeAction(tr("Play To Video Wall"), false, this);
    actVcaRule = MakeAction(tr("VCA Rule"), true, this);
    actPlayLocalRecord = MakeAction(tr("Play Local Recording"), false, this);
    actManualAlarm = MakeAction(tr("Manual Alarm"), false, this);
    actStreamType = MakeAction(tr("Stream Type"), false, this);
    actAutoStream = MakeAction(tr("Auto"), true, this);
    actMainStream = MakeAction(tr("Main"), true, this);
    actSubStream = MakeAction(tr("Sub"), true, this);
    actThirdStream = MakeAction(tr("Third"), true, this);
    // At most one of the four streams is checked at a time, whichever menu shows them, because the
    // rule belongs to the group.
    streamGroup = new QActionGroup(this);
    streamGroup->setExclusive(true);
    streamGroup->addAction(actAutoStream);
    streamGroup->addAction(actMainStream);
    streamGroup->addAction(actSubStream);
    streamGroup->addAction(actThirdStream);
}

ActionManager::~ActionManager()
{
    // The groups go first so that no action is removed from a group twice.
    delete ratioGroup;
    delete streamGroup;
    // A menu still holding "Stream Type"'s last submenu has died with its context menu.
    actStreamType->setMenu(nullptr);
    // The action lets go of the submenu before the submenu is deleted.
    actDisplayRatio->setMenu(nullptr);
    delete ratioMenu;
    // Deleting a child also removes it from its parent, so the QObject destructor that runs
    // afterwards does not delete these a second time. A new action belongs in this list too.
    const QList<QAction*> all{actScale, actStretch, actDisplayRatio, actMaximize, actFullScreen, actSnapshot,
        actContinuousSnap, actSnapshotAll, actLocalRecord, actCentralRecord, actPtz, actFisheye, actDigitalZoom,
        actClientConfig, actClose, actCloseAll, actStartClip, actStopClip, actDownload, actCameraInfo, actPlayToWall,
        actInstantPlayback, actTwoWayAudio, actAlarmOut, actStreamType, actAutoStream, actMainStream, actSubStream,
        actThirdStream, actVideoSettings, actVcaRule, actPlayLocalRecord, actManualAlarm, actWindowInfo};
    qDeleteAll(all);
}
