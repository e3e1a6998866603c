/*
 * Builds the start-up dialog from its generated form, removes the window frame and frees the form
 * at the end.
 */
#include "splash_screen.h"

#include "ui_splash_screen.h"

SplashScreen::SplashScreen(QWidget* parent) : QDialog(parent), ui(new Ui::SplashScreen)
{
    ui->setupUi(this);
    // Frameless, bypassing the window manager.
    setWindowFlags(Qt::WindowFlags(0x0C1B));
    ui->frame->setObjectName(QStringLiteral("LoadingPic"));
}

SplashScreen::~SplashScreen() { delete ui; }
