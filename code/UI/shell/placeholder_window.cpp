/*
 * Shows one centred label in a plain window and ends the program when that window is closed.
 */
#include "placeholder_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(const QString& productName, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomTabPane"));
    setWindowTitle(productName);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("%1 Video Management Software").arg(productName), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    resize(800, 500);
}

void PlaceholderWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Ends the event loop explicitly, so the program stops even if another window is still open.
    QCoreApplication::exit(0);
}
