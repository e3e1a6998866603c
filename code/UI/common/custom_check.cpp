/*
 * Wraps Qt check boxes in plain widgets and passes their state and signals through, keeping no
 * copy of the state. A user's click reaches listeners as clicked, while toggled also follows
 * changes made through the setters. CustomCheck takes its box and label from a designer form;
 * CustomCenterCheck builds its own box inside a layout.
 */
#include "custom_check.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "ui_custom_check.h"

CustomCheck::CustomCheck(QWidget* parent) : QWidget(parent), ui(new Ui::CustomCheck)
{
    ui->setupUi(this);
    // Both overloads fire for one click, so a listener connected to both runs twice.
    connect(ui->checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        emit clicked();
        emit clicked(checked);
    });
    connect(ui->checkBox, &QCheckBox::toggled, this, &CustomCheck::toggled);
}

// Frees the form's holder object; the widgets it points to are children of this one and go with
// it.
CustomCheck::~CustomCheck() { delete ui; }

void CustomCheck::SetChecked(bool checked) { ui->checkBox->setChecked(checked); }

bool CustomCheck::IsChecked() const { return ui->checkBox->isChecked(); }

void CustomCheck::SetText(const QString& text) { ui->label->setText(text); }

CustomCenterCheck::CustomCenterCheck(QWidget* parent) : QWidget(parent)
{
    // The layout is the first child object and the box the second; the check table
    // finds the box by that order.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box = new QCheckBox(this);
    m_box->setMinimumSize(20, 20);
    layout->addWidget(m_box, 0, Qt::AlignCenter);
    connect(m_box, &QCheckBox::clicked, this, [this](bool checked) {
        emit clicked();
        emit clicked(checked);
    });
    connect(m_box, &QCheckBox::toggled, this, &CustomCenterCheck::toggled);
}

CustomCenterCheck::~CustomCenterCheck() = default;

void CustomCenterCheck::SetChecked(bool checked) { m_box->setChecked(checked); }

bool CustomCenterCheck::IsChecked() const { return m_box->isChecked(); }

void CustomCenterCheck::SetBoxMinimumSize(int width, int height) { m_box->setMinimumSize(width, height); }

void CustomCenterCheck::SetBoxMaximumSize(int width, int height) { m_box->setMaximumSize(width, height); }

void CustomCenterCheck::SetTristate(bool tristate) { m_box->setTristate(tristate); }

bool CustomCenterCheck::IsTristate() const { return m_box->isTristate(); }

Qt::CheckState CustomCenterCheck::CheckState() const { return m_box->checkState(); }

// Partly checked counts as checked in IsChecked, so a move between partly and fully checked emits
// no toggled.
void CustomCenterCheck::SetCheckState(Qt::CheckState state) { m_box->setCheckState(state); }

QSize CustomCenterCheck::sizeHint() const { return m_box->sizeHint(); }

QSize CustomCenterCheck::minimumSizeHint() const { return m_box->minimumSizeHint(); }
