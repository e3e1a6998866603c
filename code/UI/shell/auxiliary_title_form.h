#pragma once
// The title bar of an auxiliary monitor window: its own tab bar, a maximise/restore
// button and a close button. Dragging it moves the window unless it is maximised.

#include <QWidget>

#include "title_drag.h"

class CCustomTabWidget;
class QPushButton;

namespace Ui {
class AuxiliaryTitleForm;
}

class AuxiliaryTitleForm : public QWidget
{
    Q_OBJECT
public:
    explicit AuxiliaryTitleForm(QWidget* parent = nullptr);
    ~AuxiliaryTitleForm() override;

    CCustomTabWidget* TabBar() const { return m_tabBar; }
    void SetMaximized(bool max) { m_bMax = max; }
    bool IsMaximized() const { return m_bMax; }
    QPushButton* MaxButton() const;
    QPushButton* CloseButton() const;

signals:
    void showMax(bool max);
    void closeWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Ui::AuxiliaryTitleForm* ui;
    CCustomTabWidget* m_tabBar;
    TitleDrag m_drag;
    bool m_bMax = false;
};
