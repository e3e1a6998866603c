/*
 * Turns the close-all and full-screen buttons into signals and opens the layout chooser above its
 * own button. The bar closes nothing and changes no window itself: whoever receives the signals
 * does the work and sets the button's look through SetFullScreenState().
 */
#include "passenger_real_play_ctrl.h"

#include "play_ctrl_layout.h"
#include "ui_passenger_real_play_ctrl.h"

PassengerRealPlayCtrl::PassengerRealPlayCtrl(QWidget* parent) : QWidget(parent), ui(new Ui::PassengerRealPlayCtrl)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    ui->label_divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->btnLayout->setObjectName(QStringLiteral("btnLayout"));
    ui->btnFullScreen->setObjectName(QStringLiteral("btnFullScreen"));

    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    // A checkable button flips its own state on a click, before sig_fullscreen() goes out, so
    // SetFullScreenState() is needed to match it to the state really reached.
    ui->btnFullScreen->setCheckable(true);
    ui->btnFullScreen->setToolTip(tr("Full Screen"));
    connect(ui->btnLayout, &QPushButton::clicked, this, &PassengerRealPlayCtrl::OnBtnLayoutClicked);
    connect(ui->btnCloseAll, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_closeall);
    connect(ui->btnFullScreen, &QPushButton::clicked, this, [this](bool) { emit sig_fullscreen(); });
}

PassengerRealPlayCtrl::~PassengerRealPlayCtrl()
{
    delete m_pLayout;
    m_pLayout = nullptr;
    delete ui;
}

void PassengerRealPlayCtrl::OnBtnLayoutClicked()
{
    m_pLayout->ToggleAbove(ui->btnLayout);
}

void PassengerRealPlayCtrl::SetFullScreenState(bool on)
{
    ui->btnFullScreen->setChecked(on);
    ui->btnFullScreen->setToolTip(on ? tr("Exit Full Screen") : tr("Full Screen"));
}
