#pragma once
// The page area of a window: the stack in which its tab bar switches the pages.

#include <QWidget>

class QStackedLayout;

class FrameCentral : public QWidget
{
    Q_OBJECT
public:
    explicit FrameCentral(QWidget* parent = nullptr);

    QStackedLayout* PageStack() const { return m_stack; }

signals:
    void exit_signal();

private:
    QStackedLayout* m_stack;
};
