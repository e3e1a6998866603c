/*
 * Shows the SYS_CFG_ALARM settings in a form and writes them back when they differ from m_param,
 * the copy of what was last loaded or saved. LoadParam fills the widgets and then m_param;
 * SaveParam builds a new CAlarmParam from the widgets and compares the two. The browse buttons go
 * through SelectWavFile, which sees that the target folder holds the chosen sound and returns the
 * path for the field. That copy is made at once, but the setting itself changes only with
 * SaveParam. The test buttons play the path now in the field, saved or not.
 */
#include "sys_config_alarm.h"

#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "private_files.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "sys_config_common.h"
#include "sys_config_file_dialog.h"
#include "sys_config_sound.h"
#include "text_fit.h"
#include "ui_sys_config_alarm.h"

namespace {

// One day in seconds, the upper limit for both playback times.
const int kAlarmMaxSeconds = 86400;
const int kMaxPathFieldWidth = 400;

QString AlarmText(const std::string& text) { return QString::fromUtf8(text.c_str()); }

std::string AlarmBytes(const QString& text) { return text.toUtf8().toStdString(); }

// An empty result means the file could not be opened or read. The file is hashed from the open
// device, so it need not be loaded whole by this code.
QByteArray SoundDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// Compares the sizes first, which spares hashing files that cannot match. A file that cannot be
// read never counts as the same: an empty first digest is refused, and an empty second one differs
// from a filled first. The caller then picks another name instead of reusing a doubtful file.
bool SameSound(const QString& a, const QString& b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const QByteArray da = SoundDigest(a);
    return !da.isEmpty() && da == SoundDigest(b);
}

} // namespace

SysConfigAlarm::SysConfigAlarm(QWidget* parent)
    : QWidget(parent), ui(new Ui::SysConfigAlarm), m_repeat(new QButtonGroup(this)), m_mode(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->oVmsPart->hide();
    ui->oAlarmUpT->SetNumberRange(kAlarmMaxSeconds, 0, ui->labelUpRange);
    ui->oAlarmDnT->SetNumberRange(kAlarmMaxSeconds, 0, ui->labelDnRange);
    // These fields are disabled, so their paths change only through the browse buttons and
    // LoadParam. The text connection is made before LoadParam runs at the end of the constructor,
    // so loaded paths also set the width and tool tip.
    for (QLineEdit* field : {ui->audioMotionDecFileName, ui->audioMaskDecFileName, ui->audioAlarmInputFileName,
             ui->audioDeviceOffFileName, ui->audioOtherAlarmFileName}) {
        field->setEnabled(false);
        field->setObjectName(QStringLiteral("editPublic"));
        // The field cannot be scrolled: it widens to its path (up to a limit past which the
        // tool tip holds the rest), the dialog with it.
        connect(field, &QLineEdit::textChanged, this, [field](const QString& path) {
            field->setMinimumWidth(qMin(LineEditWidthFor(field, path), kMaxPathFieldWidth));
            field->setToolTip(path);
        });
    }
    for (QWidget* button : {static_cast<QWidget*>(ui->btnGetWav), static_cast<QWidget*>(ui->btnGetMotionDecWav),
             static_cast<QWidget*>(ui->btnGetMaskDecWav), static_cast<QWidget*>(ui->btnGetAlarmInputWav),
             static_cast<QWidget*>(ui->btnGetDeviceOffWav), static_cast<QWidget*>(ui->btnGetOtherAlarmWav),
             static_cast<QWidget*>(ui->btnDefault)})
        button->setObjectName(QStringLiteral("btnPublic"));
    // The browse buttons as wide as their text needs in the font.
    for (QPushButton* button : {ui->btnGetWav, ui->btnGetMotionDecWav, ui->btnGetMaskDecWav, ui->btnGetAlarmInputWav,
             ui->btnGetDeviceOffWav, ui->btnGetOtherAlarmWav})
        KeepWideForText(button, button->minimumWidth(), false);
    for (QPushButton* button : {ui->MotionDecbtnTest, ui->MaskDecbtnTest, ui->AlarmInputbtnTest,
             ui->DeviceOffbtnTest, ui->OtherAlarmbtnTest})
        button->setObjectName(QStringLiteral("btnTest"));
    const QIcon speaker(QStringLiteral(":/pic/sysconfig/sound_test.png"));
    for (QPushButton* button : {ui->btnTest, ui->MotionDecbtnTest, ui->MaskDecbtnTest, ui->AlarmInputbtnTest,
             ui->DeviceOffbtnTest, ui->OtherAlarmbtnTest})
        button->setIcon(speaker);
    ui->EnableSound->SetText(tr("Enable Alarm Sound"));

    // The button ids are the stored values themselves (repeat count 1, 3, 5 or 10; mode 1 or 0),
    // so SaveParam can store checkedId() without a table. A new button needs the value to store as
    // its id.
    m_repeat->setExclusive(true);
    m_repeat->addButton(ui->rbtnTimes_1, 1);
    m_repeat->addButton(ui->rbtnTimes_3, 3);
    m_repeat->addButton(ui->rbtntTimes_5, 5);
    m_repeat->addButton(ui->rbtnTimes_10, 10);
    m_mode->setExclusive(true);
    m_mode->addButton(ui->rbtnTTS, 1);
    m_mode->addButton(ui->rbtnLocalSound, 0);
    // Last, because it needs the groups with their ids and the text connections in place.
    LoadParam();
}

SysConfigAlarm::~SysConfigAlarm()
{
    delete ui;
}

void SysConfigAlarm::LoadParam()
{
    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_ALARM, &param);
    ui->EnableSound->SetChecked(param.nSoundEnable == 1);
    // An exclusive group cannot be cleared by unchecking a button.
    m_mode->setExclusive(false);
    // A stored mode other than 0 or 1 leaves both buttons unchecked; SaveParam then finds no
    // checked id and keeps the stored mode.
    ui->rbtnTTS->setChecked(param.nGeneralMode == 1);
    ui->rbtnLocalSound->setChecked(param.nGeneralMode == 0);
    m_mode->setExclusive(true);
    // A count without a button gives null and falls back to the first button: a stored 4 shows as
    // 1, and SaveParam then takes 1 from the form.
    QAbstractButton* repeat = m_repeat->button(param.nRepeat);
    (repeat && param.nRepeat != 1 ? repeat : ui->rbtnTimes_1)->setChecked(true);
    ui->audioFileName->setText(AlarmText(param.strGeneralSound));
    ui->oAlarmUpT->setText(QString::number(param.nPlayBefore));
    ui->oAlarmDnT->setText(QString::number(param.nPlayAfter));
    ui->audioMotionDecFileName->setText(AlarmText(param.strMotionSound));
    ui->audioMaskDecFileName->setText(AlarmText(param.strTamperSound));
    ui->audioAlarmInputFileName->setText(AlarmText(param.strInputSound));
    ui->audioDeviceOffFileName->setText(AlarmText(param.strOfflineSound));
    ui->audioOtherAlarmFileName->setText(AlarmText(param.strOtherSound));
    // The baseline for SaveParam's comparison. It holds the values as loaded, not as shown, so a
    // fallback made above can count as a change.
    m_param = param;
}

int SysConfigAlarm::SaveParam()
{
    CAlarmParam param;
    param.nSoundEnable = ui->EnableSound->IsChecked() ? 1 : 0;
    param.strGeneralSound = AlarmBytes(ui->audioFileName->text());
    param.strMotionSound = AlarmBytes(ui->audioMotionDecFileName->text());
    param.strTamperSound = AlarmBytes(ui->audioMaskDecFileName->text());
    param.strInputSound = AlarmBytes(ui->audioAlarmInputFileName->text());
    param.strOfflineSound = AlarmBytes(ui->audioDeviceOffFileName->text());
    param.strOtherSound = AlarmBytes(ui->audioOtherAlarmFileName->text());
    // Text that is not a number, an empty field included, becomes 0.
    param.nPlayAfter = ui->oAlarmDnT->text().toInt();
    param.nPlayBefore = ui->oAlarmUpT->text().toInt();
    // A group without a checked button keeps the stored value.
    param.nGeneralMode = m_mode->checkedId() >= 0 ? m_mode->checkedId() : m_param.nGeneralMode;
    param.nRepeat = m_repeat->checkedId() >= 0 ? m_repeat->checkedId() : m_param.nRepeat;
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_ALARM, &param);
    if (ret != 0)
        return ret;
    // Reached only after a successful write. On failure m_param keeps the old values, so the next
    // SaveParam still sees the difference and tries again.
    m_param = param;
    return 0;
}

void SysConfigAlarm::on_btnDefault_clicked()
{
    // LoadParam is passed as the callback because it renews both the widgets and m_param; renewing
    // only one would make the next SaveParam compare against stale values.
    SysConfigCommon::Reset(SYS_CFG_ALARM, tr("Restore values to the defaults?"),
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."),
        [this] { LoadParam(); });
}

QString SysConfigAlarm::SoundsFolder()
{
    // The folder name is appended directly, so the data path has to end with a separator.
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()) + QStringLiteral("sounds");
}

// An empty path stays empty on purpose: SelectWavFile reads an empty folder as the sounds folder.
QString SysConfigAlarm::FolderOf(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

QString SysConfigAlarm::SelectWavFile(const QString& folder)
{
    const QString chosen = SysConfigFileDialog::OpenFile(this, tr("Select Audio File"), folder,
        QStringLiteral("Audio Files(*.wav)"));
    if (chosen.isEmpty())
        return QString();
    const QString dir = folder.isEmpty() ? SoundsFolder() : folder;
    const QFileInfo source(chosen);
    // Only the client's own folder is created on demand. A folder taken from a field's path is
    // used as it is, and if it has gone the copy below fails with the notice.
    if (folder.isEmpty() && !PrivateFiles::MakeDir(dir)) {
        SysConfigCommon::Notice(tr("Failed to copy the audio file."));
        return QString();
    }
    QString target = dir + QLatin1Char('/') + source.fileName();
    // The chosen file already lies in the folder.
    if (QFileInfo(target).exists() && QFileInfo(target).canonicalFilePath() == source.canonicalFilePath())
        return target;
    // Tries names until one is free or holds the same sound. If "bell.wav" exists with other
    // content, "bell_2.wav" is tried next, then "bell_3.wav". The complete base name keeps inner
    // dots, so "a.b.wav" becomes "a.b_2.wav".
    for (int n = 2; QFileInfo::exists(target); ++n) {
        if (SameSound(target, chosen))
            return target;
        target = dir + QLatin1Char('/') + source.completeBaseName() + QStringLiteral("_%1").arg(n)
            + (source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix());
    }
    // QFile::copy does not overwrite, so a file that appears under this name after the loop makes
    // the copy fail rather than be replaced.
    if (!QFile::copy(chosen, target)) {
        SysConfigCommon::Notice(tr("Failed to copy the audio file."));
        return QString();
    }
    // A copy takes the chosen file's mode; in the data folder it is the user's alone.
    if (QFileInfo(target).absolutePath() == QFileInfo(SoundsFolder()).absoluteFilePath())
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

// Starts in the folder of the field's present path, so a new sound is placed beside the previous
// one. Cancelling or a failed copy leaves the field as it was.
void SysConfigAlarm::BrowseInto(QLineEdit* field)
{
    const QString path = SelectWavFile(FolderOf(field->text()));
    if (!path.isEmpty())
        field->setText(QDir::toNativeSeparators(path));
}

void SysConfigAlarm::on_btnGetWav_clicked()
{
    const QString path = SelectWavFile(FolderOf(ui->audioFileName->text()));
    if (path.isEmpty())
        return;
    QString shown;
    // Unlike BrowseInto, this field shows the path as ConvertFolderPath gives it, not just with
    // native separators.
    CCommonUtil::ConvertFolderPath(path, shown);
    ui->audioFileName->setText(shown);
}

void SysConfigAlarm::on_btnTest_clicked() { SysConfigSound::Play(ui->audioFileName->text()); }
void SysConfigAlarm::on_MotionDecbtnTest_clicked() { SysConfigSound::Play(ui->audioMotionDecFileName->text()); }
void SysConfigAlarm::on_MaskDecbtnTest_clicked() { SysConfigSound::Play(ui->audioMaskDecFileName->text()); }
void SysConfigAlarm::on_AlarmInputbtnTest_clicked() { SysConfigSound::Play(ui->audioAlarmInputFileName->text()); }
void SysConfigAlarm::on_DeviceOffbtnTest_clicked() { SysConfigSound::Play(ui->audioDeviceOffFileName->text()); }
void SysConfigAlarm::on_OtherAlarmbtnTest_clicked() { SysConfigSound::Play(ui->audioOtherAlarmFileName->text()); }
void SysConfigAlarm::on_btnGetMotionDecWav_clicked() { BrowseInto(ui->audioMotionDecFileName); }
void SysConfigAlarm::on_btnGetMaskDecWav_clicked() { BrowseInto(ui->audioMaskDecFileName); }
void SysConfigAlarm::on_btnGetAlarmInputWav_clicked() { BrowseInto(ui->audioAlarmInputFileName); }
void SysConfigAlarm::on_btnGetDeviceOffWav_clicked() { BrowseInto(ui->audioDeviceOffFileName); }
void SysConfigAlarm::on_btnGetOtherAlarmWav_clicked() { BrowseInto(ui->audioOtherAlarmFileName); }
