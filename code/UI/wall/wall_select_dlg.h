#pragma once
// The modal picker of a video wall and one sub-window of a window on it, to which a
// local pane's video is sent. This form has the wall list and the OK and Cancel
// buttons; the wall canvas that shows the chosen wall and lets the operator select a
// sub-window comes with the wall page, and until then nothing is selectable.
// Created on the caller's stack for one choice. GUI thread only.

#include <QDialog>

class QComboBox;
class QPushButton;
class QWidget;
class WallPane;

class WallSelectDlg : public QDialog
{
    Q_OBJECT
public:
    explicit WallSelectDlg(QWidget* parent = nullptr);
    ~WallSelectDlg() override;

    // The sub-window chosen with OK; null when none. Not owned (the canvas's).
    WallPane* GetSelPane() const { return m_selPane; }
    // The canvas's selected sub-window, which OK takes.
    void SelectPane(WallPane* pane) { m_canvasSel = pane; }

    // Makes video panes open this picker for their play-to-video-wall command.
    static void InstallPaneOpener();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QComboBox* m_cbxWall;
    QWidget* m_wallArea;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    WallPane* m_canvasSel = nullptr;
    WallPane* m_selPane = nullptr;
};
