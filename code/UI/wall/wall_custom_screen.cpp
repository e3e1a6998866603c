/*
 * Sets up a frameless, translucent overlay, records its geometry at each resize and restores that
 * geometry when the overlay is raised.
 */
#include "wall_custom_screen.h"

#include "ui_wall_custom_screen.h"

WallCustomScreen::WallCustomScreen(QWidget* parent) : QWidget(parent), ui(new Ui::WallCustomScreen)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

WallCustomScreen::~WallCustomScreen()
{
    delete ui;
}

void WallCustomScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rect = geometry();
}

void WallCustomScreen::BringToFront()
{
    // The maximised flag is saved first, as minimising replaces the whole state; the geometry
    // follows the state changes.
    const Qt::WindowStates maximised = windowState() & Qt::WindowMaximized;
    setWindowState(Qt::WindowMinimized);
    setWindowState(Qt::WindowActive | maximised);
    setGeometry(m_rect);
    raise();
}
