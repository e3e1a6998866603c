/*
 * Covers the parent widget with a translucent layer and blocks its closing while the layer is
 * visible. An event filter on the parent follows its resizes and swallows its close events;
 * showEvent makes up for size changes that went by while the layer was hidden. Both ways of
 * stopping end in the one stop_search signal.
 */
#include "passenger_progress.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "ui_passenger_progress.h"
#include "widget_title.h"

namespace {

// Out of 255, so the cover is about 59 percent black.
const int kCoverAlpha = 150;

} // namespace

PassengerProgress::PassengerProgress(QWidget* parent) : QWidget(parent), ui(new Ui::PassengerProgress)
{
    ui->setupUi(this);
    m_pParent = parent;
    if (m_pParent)
        m_pParent->installEventFilter(this);
    ui->widget_progress->setObjectName(QStringLiteral("WidgetBK"));
    ui->frame_progress->setObjectName(QStringLiteral("PanelBackgroud5"));
    ui->frame_stop->setObjectName(QStringLiteral("PanelBackground8"));
    ui->btnStopSearch->setObjectName(QStringLiteral("btnOk"));
    ui->widgetTitle->SetTitle(tr("Progress"));
    ui->widgetTitle->SetMovable(false);
    ui->widgetTitle->GetMaxButton()->hide();
    connect(ui->btnStopSearch, &QPushButton::clicked, this, &PassengerProgress::stop_search);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PassengerProgress::stop_search);
    // An explicit hide keeps Qt from showing this child together with its parent.
    hide();
}

PassengerProgress::~PassengerProgress()
{
    delete ui;
}

void PassengerProgress::SetProgress(int percent)
{
    ui->progressSearch->setValue(percent);
}

bool PassengerProgress::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden means no search: the tab closes and resizes freely.
    if (watched != m_pParent || isHidden())
        return QWidget::eventFilter(watched, event);
    // Returning true ends delivery here, so the parent's own closeEvent does not run.
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    // Takes the new size from the event and then lets it go on, since the parent still needs its
    // resize.
    if (event->type() == QEvent::Resize)
        setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent*>(event)->size()));
    return QWidget::eventFilter(watched, event);
}

void PassengerProgress::showEvent(QShowEvent* event)
{
    if (m_pParent)
        setGeometry(m_pParent->rect());
    QWidget::showEvent(event);
}

void PassengerProgress::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, kCoverAlpha));
}
