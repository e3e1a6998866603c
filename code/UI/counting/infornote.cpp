/*
 * Fills the three labels of a small chart note. The time label stays visible, while setting a
 * count text shows that count's label again, so a hide through SetCountsVisible lasts until the
 * next text arrives.
 */
#include "infornote.h"

#include "ui_infornote.h"

CInfornote::CInfornote(QWidget* parent) : QFrame(parent), ui(new Ui::CInfornote)
{
    ui->setupUi(this);
    // Must follow setupUi, which assigns its own object names.
    setObjectName(QStringLiteral("InfoBody"));
    for (QLabel* label : {ui->lab_AxiX, ui->lab_enterdnum, ui->lab_leftnum})
        label->setObjectName(QStringLiteral("Infolabel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CInfornote::~CInfornote()
{
    delete ui;
}

void CInfornote::SetTimeText(const QString& text)
{
    ui->lab_AxiX->setText(text);
}

void CInfornote::SetEnteredText(const QString& text)
{
    ui->lab_enterdnum->setText(text);
    ui->lab_enterdnum->show();
}

void CInfornote::SetLeftText(const QString& text)
{
    ui->lab_leftnum->setText(text);
    ui->lab_leftnum->show();
}

void CInfornote::SetCountsVisible(bool visible)
{
    ui->lab_enterdnum->setVisible(visible);
    ui->lab_leftnum->setVisible(visible);
}
