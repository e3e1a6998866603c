/*
 * Draws one tab of the main window's page strip and reports clicks, closing and dragging to its
 * container through signals. A tab's look depends on its own state and on those of its visible
 * neighbours, which it reads through pContainer. Hover changes restyle the tab together with its
 * neighbours, because the picture between two tabs shows both states. The states last drawn are
 * kept, so a style sheet is set again only when its picture changes.
 */
#include "main_tab_button.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "log_util.h"
#include "ui_main_tab_button.h"

// The title table is indexed by the page value, so its order must follow TAB_PAGE_E. The strings
// are only marked there and are translated at each call, in the language loaded at that time.
QString PageName(int page)
{
    // Page titles share the module buttons' translations.
    static const char* const kTitles[TAB_PAGE_COUNT] = {
        QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"),
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        QT_TRANSLATE_NOOP("ModuleBtn", "Playback"),
        QT_TRANSLATE_NOOP("ModuleBtn", "E-map"),
        QT_TRANSLATE_NOOP("ModuleBtn", "PZ Video Wall"),
        QT_TRANSLATE_NOOP("ModuleBtn", "View"),
        QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"),
        QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"),
        QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"),
        QT_TRANSLATE_NOOP("ModuleBtn", "Audio"),
        QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"),
        QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"),
        QT_TRANSLATE_NOOP("ModuleBtn", "User Management"),
        QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"),
        QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"),
    };
    if (page < 0 || page >= TAB_PAGE_COUNT) {
        UI_LOG(3, QString("Invalid page [%1]").arg(page));
        return QString();
    }
    // Live pages have no title in the table and are handled before it is read; the page value
    // itself is the number shown, so page 2 reads "Live View(2)".
    if (page >= TAB_LIVE_1 && page <= TAB_LIVE_4)
        return QCoreApplication::translate("ModuleBtn", "Live View(%1)").arg(page);
    return QCoreApplication::translate("ModuleBtn", kTitles[page]);
}

namespace {

// These words are parts of the picture file names in the resources. An unknown state gives null,
// which EdgeStyle turns into an empty style.
const char* StateName(int state)
{
    switch (state) {
    case MainTabButton::StateNone:
        return "null";
    case MainTabButton::StateHover:
        return "hover";
    case MainTabButton::StateCurrent:
        return "sel";
    case MainTabButton::StateOther:
        return "unsel";
    default:
        return nullptr;
    }
}

} // namespace

MainTabButton::MainTabButton(TAB_PAGE_E page, QWidget* parent)
    : QWidget(parent), ui(new Ui::MainTabButton), m_page(page)
{
    ui->setupUi(this);
    ui->label->setText(PageName(page));
    // The home tab cannot be closed, so its button is neither shown nor connected.
    if (page == TAB_HOME)
        ui->btnClose->hide();
    else
        connect(ui->btnClose, &QPushButton::clicked, this, &MainTabButton::OnClose);
}

MainTabButton::~MainTabButton()
{
    delete ui;
}

// Only asks for the close; the tab neither hides nor deletes itself here.
void MainTabButton::OnClose()
{
    emit closeClicked(m_page);
}

// Builds the picture name from both sides of a seam, left state first: StateCurrent beside
// StateOther gives maintab_sel_unsel.png, and StateNone beside StateCurrent gives
// maintab_null_sel.png.
QString MainTabButton::EdgeStyle(int leftState, int rightState)
{
    // Two equal states never meet at a seam, except two ordinary tabs.
    if (leftState == rightState && leftState != StateOther)
        return QString();
    const char* left = StateName(leftState);
    const char* right = StateName(rightState);
    if (!left || !right)
        return QString();
    return QString("QFrame{background-image:url(:/pic/tab/maintab_%1_%2.png);}").arg(left, right);
}

int MainTabButton::GetTabState(const MainTabButton* tab) const
{
    if (!pContainer) {
        UI_LOG(4, "pContainer is null");
        return StateNone;
    }
    // Tested before hover, so the current tab keeps its selected look under the mouse.
    if (tab && pContainer->TabButton(pContainer->CurrentPage()) == tab)
        return StateCurrent;
    if (tab && tab->m_hover)
        return StateHover;
    return StateOther;
}

void MainTabButton::UpdateStyle()
{
    if (!pContainer) {
        UI_LOG(3, "pContainer is null");
        return;
    }
    const QList<MainTabButton*> tabs = pContainer->VisibleTabs();
    const int index = tabs.indexOf(this);
    const int own = GetTabState(this);
    // A missing neighbour counts as StateNone. A tab that is not in the visible row has index -1
    // and gets StateNone on both sides.
    const int left = index > 0 ? GetTabState(tabs.at(index - 1)) : StateNone;
    const int right = (index >= 0 && index + 1 < tabs.size()) ? GetTabState(tabs.at(index + 1)) : StateNone;

    // Only the first tab draws a left edge; every seam is drawn by the tab on its left.
    if (index == 0) {
        ui->left->show();
        // Compared with what the strip shows: it is not repainted while hidden.
        if (left != m_leftEdge.first || own != m_leftEdge.second) {
            ui->left->setStyleSheet(EdgeStyle(left, own));
            m_leftEdge = qMakePair(left, own);
        }
    } else {
        ui->left->hide();
    }

    if (own != m_ownState) {
        const char* middle = own == StateCurrent ? "sel" : (own == StateHover ? "hover" : "unsel");
        const char* close = own == StateCurrent ? "sel" : "unsel";
        ui->middle->setStyleSheet(
            QString("QFrame{background-image:url(:/pic/tab/maintab_mid_%1.png);}QLabel{color:#ffffff;}").arg(middle));
        ui->btnClose->setStyleSheet(
            QString("QPushButton{min-width:13px;max-width:13px;min-height:13px;max-height:13px;border:none;"
                    "background-image:url(:/pic/tab/maintab_close_%1.png);}"
                    "QPushButton:hover{background-image:url(:/pic/tab/maintab_close_hover.png);}")
                .arg(close));
    }

    // The right picture shows both states, so a change of either one redraws it. m_ownState must
    // still hold the old state here, which is why it is stored only afterwards.
    if (right != m_rightState || own != m_ownState)
        ui->right->setStyleSheet(EdgeStyle(own, right));

    m_ownState = own;
    m_rightState = right;
    // Showing or hiding the left edge changes the width the tab needs.
    adjustSize();
}

void MainTabButton::UpdateWithNeighbours()
{
    UpdateStyle();
    if (!pContainer) {
        UI_LOG(3, "pContainer is null");
        return;
    }
    const QList<MainTabButton*> tabs = pContainer->VisibleTabs();
    const int index = tabs.indexOf(this);
    if (index < 0)
        return;
    // The seam on this tab's left is drawn by that neighbour and would keep the old state without
    // this call.
    if (index > 0)
        tabs.at(index - 1)->UpdateStyle();
    if (index + 1 < tabs.size())
        tabs.at(index + 1)->UpdateStyle();
}

void MainTabButton::enterEvent(QEvent* event)
{
    // Set before the restyling, which reads it through GetTabState for this tab and for its
    // neighbours.
    m_hover = true;
    // A tab in no row (closed, or hidden as its drag starts) has nothing to restyle;
    // the row restyles it when it takes it back.
    if (pContainer)
        UpdateWithNeighbours();
    QWidget::enterEvent(event);
}

void MainTabButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    if (pContainer)
        UpdateWithNeighbours();
    QWidget::leaveEvent(event);
}

void MainTabButton::mousePressEvent(QMouseEvent* event)
{
    // Keeps the tab above its siblings while it is dragged across them.
    raise();
    m_pressPos = event->pos();
    emit clicked(m_page);
}

void MainTabButton::mouseMoveEvent(QMouseEvent* event)
{
    // The home tab stays where it is.
    if (!(event->buttons() & Qt::LeftButton) || m_page == TAB_HOME)
        return;
    // Keeps the grabbed point under the cursor: with the tab at x 200, pressed at 30 and the mouse
    // now at 45, it moves to 215. The y never changes, so the tab slides only along the row.
    move(x() + event->pos().x() - m_pressPos.x(), y());
    m_dragged = true;
    const int cursorY = event->pos().y();
    // Leaving the tab's height upwards or downwards turns the slide into a drag out of the row.
    if (cursorY < 0 || cursorY >= height())
        emit drag_start(m_page);
}

void MainTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A plain click was already reported on press. The home tab never sets m_dragged, so it always
    // ends here.
    if (!m_dragged)
        return;
    m_dragged = false;
    // Reports the cursor's x in the parent's coordinates, not the tab's left edge: a tab at 215
    // released at 30 reports 245.
    emit drag_completed(x() + event->pos().x());
}
