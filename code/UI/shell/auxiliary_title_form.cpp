/*
 * Lays out the tab widget and the window buttons, and turns mouse actions into drags or signals.
 * It does not maximise anything itself: showMax carries the request, and the owner reports the
 * result through SetMaximized. Dragging and the next double click go by that reported state.
 */
#include "auxiliary_title_form.h"

#include <QMouseEvent>
#include <QPushButton>

#include "custom_tab_widget.h"
#include "ui_auxiliary_title_form.h"

AuxiliaryTitleForm::AuxiliaryTitleForm(QWidget* parent)
    : QWidget(parent), ui(new Ui::AuxiliaryTitleForm), m_tabBar(new CCustomTabWidget)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    // Being checkable makes clicked carry the new state, so showMax gets true to maximise and
    // false to restore.
    ui->maxBtn->setCheckable(true);
    m_tabBar->setObjectName(QStringLiteral("MainCustomTab"));
    ui->horizontalLayout->insertWidget(0, m_tabBar);
    connect(ui->maxBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::showMax);
    connect(ui->closeBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::closeWnd);
}

AuxiliaryTitleForm::~AuxiliaryTitleForm()
{
    // The tab widget goes first, while the form's other widgets still exist.
    delete m_tabBar;
    delete ui;
}

QPushButton* AuxiliaryTitleForm::MaxButton() const { return ui->maxBtn; }

QPushButton* AuxiliaryTitleForm::CloseButton() const { return ui->closeBtn; }

void AuxiliaryTitleForm::mousePressEvent(QMouseEvent* event)
{
    m_drag.Press(event);
    QWidget::mousePressEvent(event);
}

void AuxiliaryTitleForm::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.Move(event, window(), m_bMax);
    QWidget::mouseMoveEvent(event);
}

void AuxiliaryTitleForm::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.Release();
    QWidget::mouseReleaseEvent(event);
}

void AuxiliaryTitleForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit showMax(!m_bMax);
    QWidget::mouseDoubleClickEvent(event);
}
