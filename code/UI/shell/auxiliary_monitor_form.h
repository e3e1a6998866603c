#pragma once
// A window of its own for pages dragged out of the main window's tab bar: a frameless
// top-level window with a title bar (tab bar, maximise, close) and a page area. It
// never deletes itself: every way it closes gives its pages back to the main window
// and then asks the main window, through delete_aux_screen, to delete it.

#include <QList>
#include <QPoint>
#include <QRect>

#include "svc_types.h"
#include "waitingdlg.h"

class AuxiliaryTitleForm;
class CCustomTabWidget;
class FrameCentral;
class PageForm;

namespace Ui {
class AuxiliaryMonitorForm;
}

class AuxiliaryMonitorForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    // pages: the main window's 18 pages, never owned. mainWindow: where closed pages return.
    AuxiliaryMonitorForm(PageForm* const pages[TAB_PAGE_COUNT], QWidget* mainWindow, QWidget* parent = nullptr);
    ~AuxiliaryMonitorForm() override;

    void AddPage(TAB_PAGE_E page);
    bool ShowPage(TAB_PAGE_E page, bool addTab, bool fromOverflow);
    // Closes the tab as its close button would; the window asks to go when it was the last.
    void ClosePage(TAB_PAGE_E page);
    QList<int> GetOpenPages() const;
    int CurrentPage() const;

    AuxiliaryTitleForm* Title() const { return m_title; }
    CCustomTabWidget* TabBar() const;
    bool IsMaximized() const { return m_bMax; }

signals:
    void delete_aux_screen(quintptr id);
    void dragTab_out(TAB_PAGE_E page);

public slots:
    void showMax(bool max);
    void close_slot();
    void OnAuxShutdown();
    void OnVideoFullScreen(bool full);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect AvailableArea() const;

    Ui::AuxiliaryMonitorForm* ui;
    AuxiliaryTitleForm* m_title;
    FrameCentral* m_central;
    bool m_bMax = false;
    QPoint m_normalPos;
    QRect m_normalRect;
};
