#pragma once
// The title strip of the main window: system menu, application name, user, lock,
// user-manual and customer-service buttons, window buttons and the tab bar. It moves
// the window when dragged and turns its commands into signals.

#include <QPoint>
#include <QWidget>
#include <string>

#include "module_btn.h"
#include "title_drag.h"

class QAction;
class CCustomTabWidget;

namespace Ui {
class FrameTitle;
}

class FrameTitle : public QWidget
{
    Q_OBJECT
public:
    explicit FrameTitle(QWidget* parent = nullptr);
    ~FrameTitle() override;

    // Rebuilds the user and system menus for the logged-in user and shows or hides
    // the customer-service button.
    void BuildMenus();
    void SetMaximized(bool max);
    bool IsMaximized() const { return m_bMax; }

    CCustomTabWidget* TabBar() const { return m_tabBar; }
    Ui::FrameTitle* Form() const { return ui; }
    QAction* ModuleAction(int module) const;
    QAction* LockAction() const { return m_lockAction; }

    // The user manual for a language code: "User_Manual_<code>.pdf" in folder, else the
    // English one there.
    static QString ManualPath(const QString& folder, const QString& language);

signals:
    void showMax(bool max);
    void showMin();
    void homeBtn_clicked(int module);
    void switch_user();
    void lock_user();
    void exit_signal();
    void switch_device();

public slots:
    void OnSwitchUserSlot();
    void OnSwitchDeviceAction();
    void OnLockUIAction();
    void on_lockBtn_clicked();
    void OnActionClick();
    void userManual_slots();
    void custService_slots();
    void aboutDlg_slots();
    void OnSetMaxMized(bool bMax);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Ui::FrameTitle* ui;
    CCustomTabWidget* m_tabBar;
    TitleDrag m_drag;
    bool m_bMax = false;
    std::string m_language;
    QAction* m_lockAction;
    QAction* m_switchUserAction;
    QAction* m_switchDeviceAction;
    QAction* m_exitAction;
    QAction* m_manualAction;
    QAction* m_aboutAction;
    QAction* m_moduleActions[BTN_COUNT] = {};
};
