/*
 * Switches the overview between a narrow strip and its full width. The button and hiding the panel
 * both go through SetExpanded, which keeps the icon, the thumbnail's visibility, the size and the
 * flag in step and announces the new size by signal.
 */
#include "map_preview_panel.h"

#include "map_prev_wdt.h"
#include "ui_map_preview_panel.h"

namespace {

// The 12 of the strip plus the 280 wide area in which MapPrevWdt centres its thumbnail.
const int kPanelExpandedWidth = 292;
const int kPanelCollapsedWidth = 12;
const int kPanelHeight = 210;

} // namespace

MapPreviewPanel::MapPreviewPanel(QWidget* parent) : QWidget(parent), ui(new Ui::MapPreviewPanel)
{
    ui->setupUi(this);
    m_prevWdt = new MapPrevWdt(this);
    ui->horizontalLayout->insertWidget(1, m_prevWdt);

    m_iconCollapsed = QIcon(QStringLiteral(":/pic/minibtn/left.png"));
    m_iconExpanded = QIcon(QStringLiteral(":/pic/minibtn/right.png"));
    m_expanded = true;
    ui->pushButton->setIcon(m_iconExpanded);
    m_prevWdt->show();

    resize(kPanelExpandedWidth, kPanelHeight);
    emit resize_signal(kPanelExpandedWidth, kPanelHeight, true);

    ui->pushButton->setObjectName(QStringLiteral("btnEmapPre"));
}

MapPreviewPanel::~MapPreviewPanel()
{
    delete ui;
}

void MapPreviewPanel::SetExpanded(bool expanded)
{
    int width = kPanelCollapsedWidth;
    m_expanded = expanded;
    if (expanded) {
        ui->pushButton->setIcon(m_iconExpanded);
        m_prevWdt->show();
        width = kPanelExpandedWidth;
    } else {
        ui->pushButton->setIcon(m_iconCollapsed);
        m_prevWdt->hide();
    }
    resize(width, kPanelHeight);
    emit resize_signal(width, kPanelHeight, m_expanded);
}

void MapPreviewPanel::on_pushButton_clicked()
{
    SetExpanded(!m_expanded);
}

void MapPreviewPanel::hideEvent(QHideEvent* event)
{
    // Collapsing on hide means the panel is a strip when it is next shown; the check avoids a
    // second resize_signal when it is already collapsed.
    if (m_expanded)
        SetExpanded(false);
    QWidget::hideEvent(event);
}
