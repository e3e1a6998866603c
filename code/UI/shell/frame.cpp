#include "frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "app_startup.h"
#include "login_dlg.h"

Frame::Frame(QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("CustomTabPane"));
    const QString product = AppStartup::ReadProductName();
    setWindowTitle(product);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("%1 Video Management Software").arg(product), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    LoginDlg::GetInstance()->SetMainFrame(this);
}

Frame::~Frame()
{
    if (LoginDlg::GetInstance())
        LoginDlg::GetInstance()->SetMainFrame(nullptr);
}

void Frame::InitAfterLogin()
{
    showMax(true);
    RestoreState();
}

void Frame::ShowFrame(bool show)
{
    if (show) {
        if (!isVisible()) {
            RestoreState();
            showMaximized();
        }
        return;
    }
    hide();
}

void Frame::RestoreState() {}

void Frame::showMax(bool max)
{
    if (max)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

void Frame::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::exit(0);
}
