#include "widget_form.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ui_widget_form.h"
#include "video_play_dlg.h"
#include "widget_title.h"

WidgetForm::WidgetForm(bool live, QWidget* parent) : QWidget(parent), ui(new Ui::WidgetForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WidgetBK"));
    // The flags its openers give it, set before the pane makes its native video window:
    // adding "stay on top" to a window that has its X window makes Qt replace that window,
    // and the X server destroys the video window inside it while Qt still draws there.
    setWindowFlags(kOpenerFlags);
    m_videoDlg = new VideoPlayDlg(live, this);
    ui->verticalLayout->addWidget(m_videoDlg);
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &WidgetForm::maxWdtSlot);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &WidgetForm::closeWdtSlot);
    connect(m_videoDlg, &VideoPlayDlg::closePlayView, this, &WidgetForm::closePlayView);
    m_maximized = false;
    m_key = -1;
}

WidgetForm::~WidgetForm() { delete ui; }

void WidgetForm::SetTitle(const QString& title) { ui->widgetTitle->SetTitle(title); }

QString WidgetForm::GetTitle() const { return ui->widgetTitle->GetTitle(); }

void WidgetForm::maxWdtSlot()
{
    if (m_maximized) {
        showNormal();
        m_maximized = false;
        ui->widgetTitle->GetMaxButton()->setChecked(false);
    } else {
        showMaximized();
        m_maximized = true;
        ui->widgetTitle->GetMaxButton()->setChecked(true);
    }
}

void WidgetForm::closeWdtSlot() { close(); }

void WidgetForm::closeEvent(QCloseEvent* event)
{
    emit wdtClosedSelf(this);
    QWidget::closeEvent(event);
}
