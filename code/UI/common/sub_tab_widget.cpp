/*
 * Shows a row of tab buttons above a stack of pages, where a button's place in m_buttons equals
 * its page's index in m_pages. A press goes from the button's clicked signal to on_tabbar_clicked,
 * which announces the index and then calls SetCurrentTab. AddTab and SetCurrentWidget switch
 * through SetCurrentTab as well, but announce nothing. Tabs are appended or removed all together,
 * which keeps both lists in step.
 */
#include "sub_tab_widget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// CSubTabButton

CSubTabButton::CSubTabButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setMinimumHeight(25);
    setMinimumWidth(79);
}

void CSubTabButton::SetText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

void CSubTabButton::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, so the button never toggles itself; SetCurrentTab alone sets
    // the checked state.
    Q_UNUSED(event);
    emit clicked(m_index);
}

void CSubTabButton::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void CSubTabButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// CSubTabWidget

CSubTabWidget::CSubTabWidget(QWidget* parent) : QWidget(parent)
{
    m_tabBar = new QLabel(this);
    m_tabBar->setObjectName("SubCustomTabBar");
    m_tabLayout = new QHBoxLayout(m_tabBar);
    m_tabLayout->setContentsMargins(5, 0, 5, 0);
    m_tabLayout->setSpacing(10);
    // The stretch stays behind the buttons and pushes them to the left.
    m_tabLayout->addStretch();

    m_pageArea = new QWidget(this);
    m_pages = new QStackedLayout(m_pageArea);
    m_pages->setContentsMargins(0, 0, 0, 0);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pageArea);
}

CSubTabWidget::~CSubTabWidget()
{
    // Each deleted child leaves its parent's list, so the QWidget destructor does not delete it
    // again.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    while (m_pages->count() > 0) {
        QWidget* page = m_pages->widget(0);
        m_pages->removeWidget(page);
        delete page;
    }
    delete m_tabBar;
    delete m_pages;
}

void CSubTabWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // A QWidget subclass gets its style sheet background only when it draws PE_Widget itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CSubTabWidget::AddTab(const QString& title, QWidget* page)
{
    // Taken before the append: with two tabs present, the new button gets index 2, a place before
    // the stretch and the page at stack index 2.
    const int index = m_buttons.size();
    CSubTabButton* button = new CSubTabButton(this);
    button->setObjectName("CustomTabBtn");
    connect(button, &CSubTabButton::clicked, this, &CSubTabWidget::on_tabbar_clicked);
    button->SetText(title);
    button->SetIndex(index);
    m_tabLayout->insertWidget(index, button);
    m_buttons.append(button);
    m_pages->addWidget(page);
    // The tab added last becomes the current one.
    SetCurrentTab(index);
}

void CSubTabWidget::SetCurrentTab(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        qDebug() << "CSubTabWidget::SetCurrentTab error!!!" << index;
        return;
    }
    m_currentIndex = index;
    m_tabBar->setVisible(true);
    for (int i = 0; i < m_buttons.size(); ++i) {
        CSubTabButton* button = m_buttons.at(i);
        button->SetIndex(i);
        button->show();
        button->setChecked(i == m_currentIndex);
    }
    m_pages->setCurrentIndex(m_currentIndex);
}

void CSubTabWidget::on_tabbar_clicked(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_buttons.size())
        return;
    // Directly connected receivers run before the switch, so CurrentIndex() still gives them the
    // old tab. Pressing the current tab announces it too.
    emit sendTabIndex(nIndex);
    SetCurrentTab(nIndex);
}

QWidget* CSubTabWidget::GetWidget(int index) const
{
    if (index < 0 || index >= m_pages->count())
        return nullptr;
    return m_pages->widget(index);
}

void CSubTabWidget::SetCurrentWidget(QWidget* page)
{
    if (!page)
        return;
    // A page outside the stack gives -1 and changes nothing.
    const int index = m_pages->indexOf(page);
    if (index >= 0)
        SetCurrentTab(index);
}

void CSubTabWidget::RemoveAllTabs()
{
    // Pages are deleted along with the buttons, so pointers obtained from GetWidget end here.
    for (CSubTabButton* button : qAsConst(m_buttons)) {
        m_tabLayout->removeWidget(button);
        delete button;
    }
    m_buttons.clear();
    while (m_pages->count() > 0) {
        QWidget* page = m_pages->widget(0);
        m_pages->removeWidget(page);
        delete page;
    }
}
