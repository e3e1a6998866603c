#include "sys_config_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

SysConfigDlg::SysConfigDlg(int page, QWidget* parent) : QDialog(parent), m_page(page)
{
    setObjectName(QStringLiteral("SysConfigDlg"));
    setWindowTitle(tr("Client Configuration"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Client Configuration"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* note = new QLabel(tr("not built yet"), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(400, 200);
}
