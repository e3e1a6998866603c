/*
 * Holds one capture and a JPEG copy made from it on construction, and saves, copies or deletes
 * them. SetPicFormat points m_strCurPath at one of the two files, and SavePic, TargetPath and the
 * clipboard copy work on that path. Remarks are written into the JPEG just before it is used. The
 * folder chooser is one static hook shared by every tile and by the dialog's Save Selected.
 */
#include "manual_snap_item.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "log_util.h"
#include "file_chooser.h"
#include "pop_info.h"
#include "private_files.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "ui_manual_snap_item.h"

namespace {

ManualSnapItem::FolderChooser& FolderChooserHook()
{
    // One instance for the whole program, empty until SetFolderChooser fills it; ChooseFolder
    // tests for that.
    static ManualSnapItem::FolderChooser chooser;
    return chooser;
}

QString PicFolder()
{
    // Read anew for each request, so the start folder follows the current settings.
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    return QString::fromUtf8(param.strPicPath.c_str());
}

} // namespace

ManualSnapItem::ManualSnapItem(const QString& path, QWidget* parent)
    : QWidget(parent), m_pCheckBox(nullptr), ui(new Ui::ManualSnapItem)
{
    ui->setupUi(this);
    // CheckedChanged selects the frame by this name in its style sheets, so the two must agree.
    // Renaming comes after setupUi, which connects the button slots by their names in the form.
    ui->frame->setObjectName(QStringLiteral("FrameImageItem"));
    ui->btncopy->setObjectName(QStringLiteral("SnapCopy"));
    ui->btnsave->setObjectName(QStringLiteral("SnapSave"));

    // Created after the form's widgets, so it lies above them.
    m_pCheckBox = new QCheckBox(this);
    m_pCheckBox->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
    m_pCheckBox->move(30, 30);

    ui->labelpic->setPixmap(QPixmap(path).scaled(152, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QFont font(QStringLiteral("Microsoft YaHei"), 10);
    font.setWeight(75);
    ui->label->setFont(font);

    m_strPicPath = path;
    // The tile starts on the capture itself although m_nFormat starts at 1; SetPicFormat brings
    // the two into line, and ManualSnap calls it right after construction.
    m_strCurPath = QDir::toNativeSeparators(path);
    const QImage image(path);
    // Replaces the suffix: a1.bmp gives a1.jpg in the same folder. If preparing or writing fails,
    // a partial file is removed but the path stays set, so a later SavePic in JPEG format fails
    // and says so.
    m_strJpegPath = path.left(path.lastIndexOf(QLatin1Char('.')) + 1) + QStringLiteral("jpg");
    if (!PrivateFiles::Prepare(m_strJpegPath) || !image.save(m_strJpegPath, nullptr, 100))
        QFile::remove(m_strJpegPath);

    const QString native = QDir::toNativeSeparators(path);
    const QChar sep = QDir::separator();
    // Cuts a dot and three letters, so the suffix must have that length. For
    // C:\pics\cam1\0730\a1.bmp the name is a1 and the folder name cam1.
    m_strPicName = native.mid(native.lastIndexOf(sep) + 1).chopped(4);
    QString upper = native.left(native.lastIndexOf(sep));
    upper = upper.left(upper.lastIndexOf(sep));
    m_strFolderName = upper.mid(upper.lastIndexOf(sep) + 1);
    // Names take the tile's width, not their own: a long one is elided to fit.
    for (QLabel* label : {ui->labelpicname, ui->label}) {
        // With the text's own width ignored, setting a shorter text in ShowWhole cannot resize the
        // label and start the filter again.
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
        label->installEventFilter(this);
    }
    ui->labelpicname->setText(m_strPicName);
    ui->label->setText(m_strFolderName);

    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &ManualSnapItem::CheckedChanged);
}

ManualSnapItem::~ManualSnapItem()
{
    delete ui;
}

bool ManualSnapItem::eventFilter(QObject* watched, QEvent* event)
{
    // The text that fits depends on width and font, so either change elides it anew. The event
    // still goes on to the label.
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
        if (watched == ui->labelpicname)
            ShowWhole(ui->labelpicname, m_strPicName);
        else if (watched == ui->label)
            ShowWhole(ui->label, m_strFolderName);
    }
    return QWidget::eventFilter(watched, event);
}

void ManualSnapItem::ShowWhole(QLabel* label, const QString& whole)
{
    // Starts from the whole text each time and not from what the label shows, so a label that
    // grows gets its full name back.
    const QString shown = label->fontMetrics().elidedText(whole, Qt::ElideMiddle, label->contentsRect().width());
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
}

void ManualSnapItem::SetFolderChooser(const FolderChooser& chooser)
{
    FolderChooserHook() = chooser;
}

QString ManualSnapItem::ChooseFolder(QWidget* parent)
{
    const QString start = PicFolder();
    if (FolderChooserHook())
        return FolderChooserHook()(parent, tr("Save"), start);
    return FileChooser::ChooseFolder(parent, tr("Save"), start);
}

bool ManualSnapItem::IsCaptureFolder(const QString& folder) const
{
    const QFileInfo target(folder);
    const QFileInfo own(QFileInfo(m_strPicPath).absolutePath());
    // Canonical paths make links and different spellings of one folder equal. Both must exist,
    // since a missing path has an empty canonical form and two of those would match.
    return target.exists() && own.exists() && target.canonicalFilePath() == own.canonicalFilePath();
}

void ManualSnapItem::WriteMarks()
{
    // Only the JPEG gets remarks; the capture is left as it was.
    if (!m_strMarks.isEmpty() && m_nFormat == 1)
        CServiceManager::GetInstance()->SetImageMarks(
            m_strMarks.toLocal8Bit().constData(), m_strCurPath.toLocal8Bit().constData());
}

QString ManualSnapItem::TargetPath(const QString& folder) const
{
    // Forward slashes leave one separator to search for: a1.jpg saved to D:\out gives
    // D:\out\a1.jpg.
    const QString current = QDir::fromNativeSeparators(m_strCurPath);
    return QFileInfo(folder).absoluteFilePath() + QDir::separator() + current.mid(current.lastIndexOf(QLatin1Char('/')) + 1);
}

bool ManualSnapItem::SavePic(QString folder)
{
    const QFileInfo dir(folder);
    if (!dir.exists() || !dir.isDir()) {
        UI_LOG(4, QStringLiteral("File [%1] not exist").arg(folder));
        return false;
    }
    // Comes before the copy so that the saved file carries the remarks.
    WriteMarks();
    const QString target = TargetPath(folder);
    // QFile::copy refuses an existing target, so that case also returns false and ManualSnap
    // counts the picture as not saved.
    if (QFile::copy(m_strCurPath, target))
        return true;
    // An existing target is kept as it is; any other failure loses the picture unless told.
    if (!QFileInfo::exists(target))
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Failed to save %1.").arg(QDir::toNativeSeparators(target))));
    return false;
}

void ManualSnapItem::SetPicFormat(int format)
{
    m_nFormat = format;
    // Any value other than 1 selects the capture.
    m_strCurPath = format == 1 ? m_strJpegPath : m_strPicPath;
}

void ManualSnapItem::SetPicMarks(QString marks)
{
    m_strMarks = marks;
}

void ManualSnapItem::DeleteOriginalImage()
{
    // Afterwards m_strCurPath names no file, so this belongs at the end of the tile's use.
    if (QFile::exists(m_strJpegPath))
        QFile::remove(m_strJpegPath);
    if (QFile::exists(m_strPicPath))
        QFile::remove(m_strPicPath);
}

void ManualSnapItem::on_btnsave_clicked()
{
    const QString folder = ChooseFolder(this);
    if (folder.isEmpty())
        return;
    if (IsCaptureFolder(folder)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("The pictures cannot be saved into the folder that holds the captures.")));
        return;
    }
    if (SavePic(folder))
        PopInfo::GetInstance()->ShowMsg(SavedFileNotice(tr("Picture saved."), TargetPath(folder)));
}

void ManualSnapItem::on_btncopy_clicked()
{
    WriteMarks();
    // Loads the full picture from disk; the thumbnail on the tile is scaled to 152 x 120.
    QApplication::clipboard()->setImage(QImage(m_strCurPath));
}

void ManualSnapItem::CheckedChanged(int state)
{
    if (state == Qt::Checked)
        ui->frame->setStyleSheet(QStringLiteral("QFrame#FrameImageItem{border: 1px solid #FF9933;}"));
    else
        ui->frame->setStyleSheet(QStringLiteral(
            "QFrame#FrameImageItem{border: 1px solid #CCCCCC;}QFrame#FrameImageItem:hover{border: 1px solid #FF9933;}"));
    // Sent on so that the dialog can clear Select All when a tile is unticked.
    emit Checked_Changed(state);
}
