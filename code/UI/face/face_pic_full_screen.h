#pragma once
// A window of its own, modal to its parent's window, showing one picture at its natural
// size. The owner fills it, then shows it full screen; Escape hides it again.
//   m_viewer->SetPixmap(pic);
//   m_viewer->setGeometry(screen->geometry());   // without a window manager
//   m_viewer->showFullScreen();

#include <QWidget>

namespace Ui {
class FacePicFullScreen;
}
class FacePicView;

class FacePicFullScreen : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicFullScreen(QWidget* parent = nullptr);
    ~FacePicFullScreen() override;

    void SetPixmap(const QPixmap& pixmap);
    FacePicView* View() const;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Ui::FacePicFullScreen* ui = nullptr;
};
