#pragma once
// The pane's context-menu entries, built once per pane. The pane connects the actions
// to its own slots and signals; its status bean places them in each menu.

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

class ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;

    QAction* actScale;
    QAction* actStretch;
    QAction* actDisplayRatio; // holds ratioMenu
    QAction* actMaximize;
    QAction* actFullScreen;
    QAction* actSnapshot;
    QAction* actContinuousSnap;
    QAction* actSnapshotAll;
    QAction* actLocalRecord;
    QAction* actCentralRecord;
    QAction* actPtz;
    QAction* actFisheye;
    QAction* actDigitalZoom;
    QAction* actClientConfig;
    QAction* actClose;
    QAction* actCloseAll;
    QAction* actStartClip;
    QAction* actStopClip;
    QAction* actDownload;
    QAction* actCameraInfo;
    QAction* actPlayToWall;
    QAction* actInstantPlayback;
    QAction* actTwoWayAudio;
    QAction* actAlarmOut;
    QAction* actStreamType; // holds the stream submenu built for each menu
    QAction* actAutoStream;
    QAction* actMainStream;
    QAction* actSubStream;
    QAction* actThirdStream;
    QAction* actVideoSettings;
    QAction* actVcaRule;
    QAction* actPlayLocalRecord;
    QAction* actManualAlarm;
    QAction* actWindowInfo;

    QMenu* ratioMenu; // no parent; deleted by the destructor
    QActionGroup* ratioGroup;
    QActionGroup* streamGroup;
};
