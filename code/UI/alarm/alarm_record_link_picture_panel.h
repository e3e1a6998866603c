#pragma once
// One picture cell of the alarm snapshot view: shows one picture of a list, zooms into
// its centre in steps, copies it into the snapshot folder and shows itself full screen,
// where the operator steps through the whole list. Its toolbar shows while the mouse
// is over a cell with a picture. GUI thread only.

#include <QStringList>
#include <QWidget>

class AlarmRecordLinkPictureCtrl;

namespace Ui {
class AlarmRecordLinkPicturePanel;
}

class AlarmRecordLinkPicturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicturePanel(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicturePanel() override;

    void SetIndex(int index) { m_cellIndex = index; }
    // Shows picture index of the list; an index outside it shows the placeholder.
    void SetPicture(const QStringList& pictures, int index);
    void ClearPicture();

    bool HasPicture() const { return m_hasPicture; }
    double Zoom() const { return m_zoom; }
    bool IsFullScreen() const { return m_fullScreen; }
    int CurrentIndex() const { return m_current; }
    QString CurrentPicture() const { return m_hasPicture ? m_pictures.value(m_current) : QString(); }
    AlarmRecordLinkPictureCtrl* Toolbar() const { return m_ctrl; }

signals:
    void mousePressSignal(int index);

public slots:
    void OnZoomInPicture();
    void OnZoomOutPicture();
    void OnSavePicture();
    void OnFullScreen();
    void UpdateToolTips(bool fullScreen);
    void OnPrev();
    void OnNext();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPageLabel();
    // The toolbar across the bottom, 24 pixels high in a cell, 40 in full screen.
    void PlaceToolbar();

    Ui::AlarmRecordLinkPicturePanel* ui;
    AlarmRecordLinkPictureCtrl* m_ctrl = nullptr;
    QStringList m_pictures;
    int m_assigned = 0;
    int m_current = 0;
    bool m_hasPicture = false;
    double m_zoom = 1.0;
    bool m_fullScreen = false;
    int m_cellIndex = -1;
};
