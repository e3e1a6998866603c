/*
 * Joins a tab widget in the title bar to a page stack in the central part, and passes the page
 * calls on to that tab widget. The close button and a close from the window system meet in
 * close_slot, while the tab widget's own shut_down_aux leads to the same delete_aux_screen signal.
 * Maximising and restoring go through showMax, which remembers the normal place and size.
 */
#include "auxiliary_monitor_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include "auxiliary_title_form.h"
#include "custom_tab_widget.h"
#include "frame_central.h"
#include "title_drag.h"
#include "ui_auxiliary_monitor_form.h"

AuxiliaryMonitorForm::AuxiliaryMonitorForm(PageForm* const pages[TAB_PAGE_COUNT], QWidget* mainWindow, QWidget* parent)
    : WaitTaskWidget(parent, true, false), ui(new Ui::AuxiliaryMonitorForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("CustomTabPane"));
    m_central = new FrameCentral(this);
    m_title = new AuxiliaryTitleForm(this);
    ui->mainLayout->addWidget(m_title);
    ui->mainLayout->addWidget(m_central);

    CCustomTabWidget* tabs = m_title->TabBar();
    tabs->SetPageStack(m_central->PageStack());
    tabs->SetMainWindow(mainWindow);
    tabs->InitTabs(pages, false);
    // Choosing a page from the overflow menu switches to it, as in the main window.
    tabs->InitMenuActions();

    connect(m_title, &AuxiliaryTitleForm::showMax, this, &AuxiliaryMonitorForm::showMax);
    connect(m_title, &AuxiliaryTitleForm::closeWnd, this, &AuxiliaryMonitorForm::close_slot);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &AuxiliaryMonitorForm::dragTab_out);
    // Queued, because the receiver of delete_aux_screen may delete this window together with the
    // tab widget that is still emitting.
    connect(tabs, &CCustomTabWidget::shut_down_aux, this, &AuxiliaryMonitorForm::OnAuxShutdown, Qt::QueuedConnection);
}

AuxiliaryMonitorForm::~AuxiliaryMonitorForm()
{
    // Pages still on the stack go back to the main window rather than die with it.
    m_title->TabBar()->ReleaseAllPages();
    // Deleting a child takes it out of its parent's list, so the base destructor does not delete
    // it again.
    delete m_title;
    delete m_central;
    delete ui;
}

CCustomTabWidget* AuxiliaryMonitorForm::TabBar() const { return m_title->TabBar(); }

void AuxiliaryMonitorForm::AddPage(TAB_PAGE_E page) { TabBar()->AddPage(page, true, false); }

bool AuxiliaryMonitorForm::ShowPage(TAB_PAGE_E page, bool addTab, bool fromOverflow)
{
    return TabBar()->ShowPage(page, addTab, fromOverflow);
}

void AuxiliaryMonitorForm::ClosePage(TAB_PAGE_E page) { TabBar()->on_tabbar_closeClicked(page); }

QList<int> AuxiliaryMonitorForm::GetOpenPages() const { return TabBar()->GetOpenPages(); }

int AuxiliaryMonitorForm::CurrentPage() const { return TabBar()->CurrentPage(); }

QRect AuxiliaryMonitorForm::AvailableArea() const { return QApplication::desktop()->availableGeometry(this); }

void AuxiliaryMonitorForm::showMax(bool max)
{
    // Set before the geometry changes, because resizeEvent reads it while they happen.
    m_bMax = max;
    if (max) {
        // Only the size of this rectangle is used later; the place is kept apart. A window of 800
        // by 600 at (100, 50) gets back its size from here and its place from m_normalPos.
        m_normalRect = QRect(0, 0, width(), height());
        m_normalPos = pos();
        showMaximized();
        // The available geometry leaves out the room the desktop reserves for panels.
        setGeometry(AvailableArea());
    } else {
        showNormal();
        resize(m_normalRect.size());
        move(m_normalPos);
    }
    m_title->SetMaximized(max);
    // A double click on the title gets here without the button, so its state is set to match.
    // setChecked does not emit clicked, so this does not call showMax again.
    m_title->MaxButton()->setChecked(max);
}

void AuxiliaryMonitorForm::close_slot()
{
    TabBar()->ReleaseAllPages();
    emit delete_aux_screen(static_cast<quintptr>(winId()));
}

// Releases nothing itself; pages still on the stack are handed back by the destructor.
void AuxiliaryMonitorForm::OnAuxShutdown() { emit delete_aux_screen(static_cast<quintptr>(winId())); }

void AuxiliaryMonitorForm::OnVideoFullScreen(bool full)
{
    if (full)
        hide();
    else
        show();
}

void AuxiliaryMonitorForm::closeEvent(QCloseEvent* event)
{
    // An accepted close would hide the window at once; ignoring it leaves the window's end to the
    // receiver of delete_aux_screen.
    event->ignore();
    close_slot();
}

void AuxiliaryMonitorForm::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_bMax)
        TitleDrag::KeepOnArea(this, AvailableArea());
}

void AuxiliaryMonitorForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
}
