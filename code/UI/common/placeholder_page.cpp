/*
 * Builds a centred column of two labels, the page's title above a fixed note; equal stretches
 * above and below share the spare height, so the pair stays mid-page at any window size.
 */
#include "placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent) : PageForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("lblPageTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(titleLabel);
    auto* note = new QLabel(tr("not built yet"), this);
    note->setObjectName(QStringLiteral("lblNotBuilt"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    layout->addStretch();
}
