#pragma once
// A light tab widget for sub-pages inside a page: a row of checkable tab buttons above
// a stacked layout of pages. Buttons and pages are owned by the widget. The look comes
// from the style sheet ("SubCustomTabBar", "CustomTabBtn").

#include <QList>
#include <QPushButton>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QStackedLayout;

class CSubTabButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CSubTabButton(QWidget* parent = nullptr);

    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }
    // Text and tool tip.
    void SetText(const QString& text);

signals:
    void clicked(int nIndex);
    void closeClicked(int nIndex);

protected:
    // A press reports the index only; the button does not toggle itself.
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_index = 0;
};

class CSubTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CSubTabWidget(QWidget* parent = nullptr);
    ~CSubTabWidget() override;

    void AddTab(const QString& title, QWidget* page);
    void SetCurrentTab(int index);
    QWidget* GetWidget(int index) const;
    void SetCurrentWidget(QWidget* page);
    int CurrentIndex() const { return m_currentIndex; }
    void RemoveAllTabs();

signals:
    void sendTabIndex(int);

public slots:
    void on_tabbar_clicked(int nIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CSubTabButton*> m_buttons;
    QLabel* m_tabBar = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
    QWidget* m_pageArea = nullptr;
    QStackedLayout* m_pages = nullptr;
    int m_currentIndex = -1;
};
