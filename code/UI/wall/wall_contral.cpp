/*
 * Controls the screen power of one wall: port and protocol, timed switching, and switching all
 * screens at once or after a delay. The constructor fills the lists, then selects the saved values
 * in them, and saving sends the choices back. The library carries out a delayed switch-off; the
 * local timer only measures how long the notice with its cancel button stays visible.
 */
#include "wall_contral.h"

#include <QCoreApplication>
#include <QListView>
#include <QMovie>
#include <QThread>
#include <QTimer>

#include "client_codes.h"
#include "pop_info.h"
#include "ui_wall_contral.h"

namespace {

const char* const kContralLogSource = "code/UI/wall_contral";
const char* const kContralTimeFormat = "hh:mm:ss";
const int kDelayMinutesMin = 1;
const int kDelayMinutesMax = 720;
// The longest delay, 720 minutes, gives 43,200,000 ms, well within the int that QTimer takes.
const int kMsPerMinute = 60000;

// A free function has no tr(), so the context is named by hand; it must stay the class name for
// the text to be found among the class's translations.
void ShowContralSuccess()
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, QCoreApplication::translate("WallContral", "Operation succeeded.")));
}

} // namespace

WallContral::WallContral(qint64 lWallId, QWidget* parent) : QWidget(parent), ui(new Ui::WallContral), m_lWallId(lWallId)
{
    ui->setupUi(this);
    ui->pop_delayclose->hide();

    // Timer and movie are created without a parent, so the destructor has to delete both.
    m_pTimer = new QTimer;
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &WallContral::OnDelayTimeOut);
    m_pMovie = new QMovie(QStringLiteral(":/pic/gif/delaying.gif"));
    ui->icon->setMovie(m_pMovie);
    m_pMovie->start();

    // Fills the port and protocol lists, and must run before ReadConfig, which can select only
    // items that are already there.
    InitWidgets();

    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    // The upper limit is the first argument, the lower one the second.
    ui->oDelayTime->SetNumberRange(kDelayMinutesMax, kDelayMinutesMin);
    ui->oDelayTime->setText(QStringLiteral("10"));
    for (QPushButton* btn : {ui->saveButton, ui->openAllButton, ui->closeAllButton})
        btn->setObjectName(QStringLiteral("btnFour"));

    connect(ui->oOnChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOnChkChanged);
    connect(ui->oOffChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOffChkChanged);
    connect(ui->delayedCheckBox, &CustomCheck::toggled, this, &WallContral::OnDelayChkChanged);
    connect(ui->saveButton, &QPushButton::clicked, this, &WallContral::OnSaveConfig);
    connect(ui->openAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOnAll);
    connect(ui->closeAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOffAll);
    connect(ui->oCancelBtn, &QPushButton::clicked, this, &WallContral::OnCanelSwitchOff);

    ReadConfig();

    // stateChanged comes only when a box really changes. A box that ReadConfig leaves in its
    // initial state has sent nothing, so the time fields are matched to their boxes once by hand.
    ui->openTimeEdit->setEnabled(ui->oOnChk->isChecked());
    ui->closeTimeEdit->setEnabled(ui->oOffChk->isChecked());
    ui->oDelayTime->setEnabled(ui->delayedCheckBox->IsChecked());
}

WallContral::~WallContral()
{
    delete m_pTimer;
    delete m_pMovie;
    delete ui;
}

void WallContral::InitWidgets()
{
    ui->pop_delayclose->setStyleSheet(QStringLiteral("border-radius:3px;background-color:rgba(0,0,0,153)"));
    ui->icon->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    ui->delaylabel->setStyleSheet(QStringLiteral("background-color:transparent;color:rgb(255,255,255)"));
    ui->oCancelBtn->setStyleSheet(QStringLiteral("background-color:rgba(98,168,246,255);color:rgb(255,255,255)"));
    ui->oCOM->setView(new QListView(ui->oCOM));
    ui->oProtocal->setView(new QListView(ui->oProtocal));

    CVideoWallInfo oWall;
    Svc()->VideoWallGetWall(m_lWallId, oWall);
    std::list<CVideoWallComCfgInfo> lstPort;
    if (Svc()->VideoWallGetComInfoList(oWall.lWallId, lstPort) == 0) {
        int nPos = 0;
        // The text counts positions while the data holds the library's port: ports 5 and 9 are
        // shown as COM1 and COM2 but saved as 5 and 9.
        for (const CVideoWallComCfgInfo& port : lstPort)
            ui->oCOM->addItem(QStringLiteral("COM%1").arg(++nPos), port.uPort);
    }
    // The number stored with each item is what goes into nProtocol, so a changed number would no
    // longer match settings already saved.
    ui->oProtocal->addItem(QStringLiteral("UA"), 0);
    ui->oProtocal->addItem(QStringLiteral("UA-A"), 1);
    ui->oProtocal->addItem(QStringLiteral("MODBUS"), 2);
    ui->delayedCheckBox->SetChecked(false);
    ui->delayedCheckBox->SetText(tr("Turn Off In"));
    ui->oDelayTime->setEnabled(false);
}

// Stops at the first failed read and leaves the remaining widgets at their initial values.
void WallContral::ReadConfig()
{
    if (m_lWallId == -1) {
        Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kContralLogSource, __LINE__,
            QStringLiteral("Invalid wall"));
        return;
    }
    if (Svc()->VideoWallGetScreenCtrlInfo(m_lWallId, m_oCtrlInfo) != 0)
        return;
    // A saved port that is not in the list gives index -1 and leaves the box without a selection.
    ui->oCOM->setCurrentIndex(ui->oCOM->findData(m_oCtrlInfo.uPort));
    ui->oProtocal->setCurrentIndex(ui->oProtocal->findData(m_oCtrlInfo.nProtocol));
    CVideoWallTimingSwitchInfo oTiming;
    if (Svc()->VideoWallGetTimingSwitchInfo(m_lWallId, oTiming) != 0)
        return;
    ui->oOnChk->setChecked(oTiming.nOnEnabled != 0);
    ui->oOffChk->setChecked(oTiming.nOffEnabled != 0);
    const QLatin1String format(kContralTimeFormat);
    ui->openTimeEdit->setTime(QTime::fromString(QString::fromStdString(oTiming.strOnTime), format));
    ui->closeTimeEdit->setTime(QTime::fromString(QString::fromStdString(oTiming.strOffTime), format));
}

void WallContral::OnTimingOnChkChanged()
{
    ui->openTimeEdit->setEnabled(ui->oOnChk->isChecked());
}

void WallContral::OnTimingOffChkChanged()
{
    ui->closeTimeEdit->setEnabled(ui->oOffChk->isChecked());
}

void WallContral::OnDelayChkChanged()
{
    ui->oDelayTime->setEnabled(ui->delayedCheckBox->IsChecked());
}

void WallContral::OnSaveConfig()
{
    if (ui->openTimeEdit->time() == ui->closeTimeEdit->time()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The turn on/off times must be different.")));
        return;
    }
    // Only port and protocol are replaced; the other fields of m_oCtrlInfo go back as ReadConfig
    // received them. Without any listed port, 0 is sent.
    m_oCtrlInfo.uPort = ui->oCOM->count() > 0 ? ui->oCOM->currentData().toUInt() : 0;
    m_oCtrlInfo.nProtocol = ui->oProtocal->currentData().toInt();
    int rc = Svc()->VideoWallSetScreenCtrlInfo(m_lWallId, m_oCtrlInfo);
    if (rc != 0)
        ShowFailure(rc);

    CVideoWallTimingSwitchInfo oTiming;
    const QLatin1String format(kContralTimeFormat);
    oTiming.nOnEnabled = ui->oOnChk->isChecked() ? 1 : 0;
    oTiming.nOffEnabled = ui->oOffChk->isChecked() ? 1 : 0;
    // A time is sent only when its box is ticked, with two digits to each part, such as 08:05:00.
    // The same format is used for reading, so both sides must change together.
    if (oTiming.nOnEnabled)
        oTiming.strOnTime = ui->openTimeEdit->time().toString(format).toStdString();
    if (oTiming.nOffEnabled)
        oTiming.strOffTime = ui->closeTimeEdit->time().toString(format).toStdString();
    rc = Svc()->VideoWallSetTimingSwitchInfo(m_lWallId, oTiming);
    if (rc != 0)
        ShowFailure(rc);
    else
        ShowContralSuccess();
}

void WallContral::OnSwitchOnAll()
{
    const int rc = Svc()->VideoWallManualSwitchPower(m_lWallId, SCREEN_SWITCH_ON);
    if (rc != 0)
        ShowFailure(rc);
    else
        ShowContralSuccess();
}

// With the delay box ticked the request goes out with the number of minutes and the notice
// appears; otherwise the screens are switched off right away.
void WallContral::OnSwitchOffAll()
{
    if (ui->delayedCheckBox->IsChecked()) {
        const QString minutes = ui->oDelayTime->text();
        if (minutes.isEmpty()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please set a timer to turn off the screen.")));
            return;
        }
        CVideoWallDelaySwitchInfo oDelay;
        oDelay.nType = SCREEN_SWITCH_OFF;
        oDelay.nMinutes = minutes.toInt();
        const int rc = Svc()->VideoWallDelaySwitchPower(m_lWallId, oDelay);
        // Neither timer nor notice starts for a refused request, so the notice never announces a
        // switch-off that the library did not accept.
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
        // Ten minutes become 600,000 ms. Starting a running timer restarts it, so a repeated
        // request makes the notice last for the new delay.
        m_pTimer->start(oDelay.nMinutes * kMsPerMinute);
        ui->pop_delayclose->show();
        return;
    }
    const int rc = Svc()->VideoWallManualSwitchPower(m_lWallId, SCREEN_SWITCH_OFF);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    ShowContralSuccess();
    // An immediate switch-off also takes down the notice of a delay that was still running.
    StopDelay();
}

void WallContral::OnCanelSwitchOff()
{
    const int rc = Svc()->VideoWallDelDelaySwitchPower(m_lWallId);
    // When the library refuses to cancel, timer and notice stay, because the delayed switch-off is
    // still to be expected.
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    ShowContralSuccess();
    StopDelay();
}

void WallContral::StopDelay()
{
    // The notice is visible only while the timer runs, so with an idle timer there is nothing to
    // hide.
    if (!m_pTimer->isActive())
        return;
    m_pTimer->stop();
    ui->pop_delayclose->hide();
}

void WallContral::OnDelayTimeOut()
{
    ui->pop_delayclose->hide();
}
