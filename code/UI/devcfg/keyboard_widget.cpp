#include "keyboard_widget.h"

#include <QLabel>
#include <QVBoxLayout>

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = new QVBoxLayout(this);
    QLabel* label = new QLabel(tr("Network Keyboard") + QLatin1Char('\n') + tr("not built yet"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
