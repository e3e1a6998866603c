#include "alarm_view_widget.h"

#include <QLabel>
#include <QVBoxLayout>

AlarmViewWidget::AlarmViewWidget(int screen, QWidget* parent) : QWidget(parent), m_nScreen(screen)
{
    setObjectName(QStringLiteral("AlarmViewWidget"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Alarm Linked Video"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* note = new QLabel(tr("not built yet"), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}

void AlarmViewWidget::Reset() { ++m_resetCount; }
