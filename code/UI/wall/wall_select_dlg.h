#pragma once
// The modal picker of a video wall and one sub-window of a window on it, to which a
// local pane's video is sent: the wall list, the chosen wall's current scene on a canvas
// in select mode (windows locked, a click selects a sub-window) and OK and Cancel.
// Created on the caller's stack for one choice. GUI thread only.

#include <QDialog>

class QComboBox;
class QPushButton;
class QWidget;
class WallPane;
class WallScene;

class WallSelectDlg : public QDialog
{
    Q_OBJECT
public:
    explicit WallSelectDlg(QWidget* parent = nullptr);
    ~WallSelectDlg() override;

    // The sub-window chosen with OK; null when none. Not owned (the canvas's).
    WallPane* GetSelPane() const { return m_selPane; }
    WallScene* GetScene() const { return m_pScene; }

    // Makes video panes open this picker for their play-to-video-wall command.
    static void InstallPaneOpener();

private slots:
    void OnSelWall(int index);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QComboBox* m_cbxWall;
    WallScene* m_pScene;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    WallPane* m_selPane = nullptr;
};
