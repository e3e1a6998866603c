/*
 * Hosts a picture view in a top-level window that hides itself, and is not destroyed, when Escape
 * is released.
 */
#include "face_pic_full_screen.h"

#include <QKeyEvent>

#include "ui_face_pic_full_screen.h"

FacePicFullScreen::FacePicFullScreen(QWidget* parent) : QWidget(parent), ui(new Ui::FacePicFullScreen)
{
    ui->setupUi(this);
    // A widget with a parent would otherwise be embedded in it, and modality and full screen apply
    // only to windows.
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowModality(Qt::WindowModal);
}

FacePicFullScreen::~FacePicFullScreen()
{
    delete ui;
}

void FacePicFullScreen::SetPixmap(const QPixmap& pixmap)
{
    ui->scenePic->SetPixmap(pixmap);
}

FacePicView* FacePicFullScreen::View() const
{
    return ui->scenePic;
}

void FacePicFullScreen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    event->accept();  // other keys end here
}
