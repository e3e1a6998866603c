/*
 * Shows the stored map pictures as thumbnails and adds new ones from files. LoadPictures puts in a
 * row for each picture and lets the images arrive later; ShowThumbnail then finds the row by
 * picture id. The last row is the add tile, marked by the id -1; a click on it opens the file
 * chooser and hands the files to AddPictures. That method takes one file at a time and goes on
 * from the decoder's callback. New rows are placed by counting from the end, so the tile must stay
 * last.
 */
#include "map_picmanage.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QThread>

#include "map_pic_add.h"
#include "file_chooser.h"
#include "outside_picture.h"
#include "pop_info.h"
#include "private_files.h"
#include "recent_folder.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_map_picmanage.h"

namespace {

const char* const kPicManageLogSource = "code/UI/map_picmanage";
const char* const kPicLoadFailIcon = ":/pic/status/load_pic_fail_2.png";
const QSize kPicThumbSize(174, 120);
const QSize kPicTileSize(174, 144);
const char* const kPicFolderPurpose = "emap-pictures";

MapPicManage::FilesChooser& PicFilesChooser()
{
    // One chooser for all instances, empty until SetFilesChooser is called; onItemClicked then
    // falls back on FileChooser.
    static MapPicManage::FilesChooser chooser;
    return chooser;
}

void PicManageLog(int level, int line, const QString& text)
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kPicManageLogSource, line, text);
}

QImage PicThumbnail(const QImage& image)
{
    // The result is exactly 174 x 120: a square picture is stretched, not cropped.
    return image.scaled(kPicThumbSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void SetPicItem(QListWidgetItem* item, const QString& name, const QIcon& icon)
{
    item->setText(name);
    item->setIcon(icon);
    item->setTextAlignment(Qt::AlignHCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

} // namespace

void MapPicManage::SetFilesChooser(const FilesChooser& chooser)
{
    PicFilesChooser() = chooser;
}

MapPicManage::MapPicManage(QWidget* parent) : QWidget(parent), ui(new Ui::MapPicManage)
{
    ui->setupUi(this);
    ui->listWidget->setObjectName(QStringLiteral("PicList"));
    // The default for choosing one picture; SetMultiSelection changes it for dialogs that work on
    // several.
    ui->listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &MapPicManage::onItemClicked);
}

MapPicManage::~MapPicManage()
{
    delete ui;
}

QListWidget* MapPicManage::List() const
{
    return ui->listWidget;
}

// Appends without clearing the list, so it expects an empty one.
void MapPicManage::LoadPictures(long long currentId)
{
    std::list<CEmapPic> pictures;
    CServiceManager::GetInstance()->PicQueryElement(pictures);
    const QString thumbDir = QString::fromStdString(CCommonUtil::GetLitPicTempDir());
    m_thumbnails.clear();
    // The folder is listed once, and each picture is then looked up in the names found.
    CCommonUtil::FindPicFilesInDir(thumbDir, m_thumbnails);
    for (const CEmapPic& pic : pictures) {
        auto* item = new PicListItem(pic.lId);
        SetPicItem(item, QString::fromUtf8(pic.strName.c_str()), QIcon());
        // The row goes in before its image is known, because ShowThumbnail searches the list for
        // it.
        ui->listWidget->addItem(item);
        const QString thumb = GetThumbnailPath(QString::fromStdString(pic.strFileName), m_thumbnails);
        QByteArray bytes;
        // The small thumbnail is preferred; without one the full picture is read and scaled down
        // in ShowThumbnail.
        const QString path = thumb.isEmpty() ? QString::fromStdString(pic.strPath) : thumb;
        if (CCommonUtil::ReadRegularFile(path, kMapFileBytes, bytes) != CCommonUtil::FileOk) {
            // A null image gives the row the failure icon, and the other pictures still load.
            ShowThumbnail(pic.lId, QImage());
            continue;
        }
        // A context each: a context is given only the last picture asked for it.
        auto* waiting = new QObject(this);
        // Copied, since the list that pic refers to is gone by the time a late callback runs.
        const long long id = pic.lId;
        OutsidePicture::DecodeLater(
            bytes, OutsidePicture::Map, waiting, [this, id, waiting](const QImage& image, const QString&) {
                // Frees the context after use, from the event loop because its own callback is
                // still running. If no callback comes, it goes with this widget, its parent.
                waiting->deleteLater();
                ShowThumbnail(id, image);
            });
    }
    auto* tile = new PicListItem(-1);
    tile->setSizeHint(kPicTileSize);
    // Without flags the tile cannot be selected, so it never counts among the chosen pictures.
    tile->setFlags(Qt::NoItemFlags);
    ui->listWidget->addItem(tile);
    ui->listWidget->setItemWidget(tile, new MapPicAdd(this));

    for (int row = 0; row < ui->listWidget->count(); ++row) {
        auto* item = dynamic_cast<PicListItem*>(ui->listWidget->item(row));
        if (!item) {
            PicManageLog(4, __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        // An id of -1 stops at the tile; an id that is not in the list leaves the current row as
        // it was.
        if (item->PicId() == currentId) {
            ui->listWidget->setCurrentRow(row);
            break;
        }
    }
}

long long MapPicManage::GetCurrentPicId() const
{
    auto* item = dynamic_cast<PicListItem*>(ui->listWidget->currentItem());
    // The tile's own id is -1 too, so callers get the same answer for the tile and for no current
    // row.
    return item ? item->PicId() : -1;
}

void MapPicManage::GetSelectedPicIds(QList<long long>& ids) const
{
    ids.clear();
    for (QListWidgetItem* selected : ui->listWidget->selectedItems()) {
        auto* item = dynamic_cast<PicListItem*>(selected);
        if (item && item->PicId() > 0)
            ids.append(item->PicId());
    }
}

void MapPicManage::SetMultiSelection()
{
    ui->listWidget->setSelectionMode(QAbstractItemView::MultiSelection);
}

void MapPicManage::RemovePicture(long long picId)
{
    for (int row = ui->listWidget->count() - 1; row >= 0; --row) {
        auto* item = dynamic_cast<PicListItem*>(ui->listWidget->item(row));
        if (item && item->PicId() == picId) {
            // takeItem hands the row over to the caller, so it has to be deleted here.
            delete ui->listWidget->takeItem(row);
            return;
        }
    }
}

QString MapPicManage::GetThumbnailPath(const QString& fileName, const QStringList& thumbnails)
{
    // The match is exact, including case. An empty result tells LoadPictures to use the full
    // picture.
    if (!thumbnails.contains(fileName, Qt::CaseSensitive))
        return QString();
    return QString::fromStdString(CCommonUtil::GetLitPicTempDir()) + fileName;
}

void MapPicManage::onItemClicked(QListWidgetItem* clicked)
{
    auto* tile = dynamic_cast<PicListItem*>(clicked);
    if (!tile) {
        PicManageLog(4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Clicks on pictures only select; the tile alone opens the chooser.
    if (tile->PicId() != -1)
        return;
    const QString title = tr("Choose Map");
    const QString filter = QStringLiteral("map file(*.jpg *.png *.bmp)");
    const QString start = RecentFolder::Start(kPicFolderPurpose);
    const QStringList files = PicFilesChooser() ? PicFilesChooser()(this, title, start, filter)
                                                : FileChooser::ChooseOpenFiles(this, title, start, filter);
    // A cancelled chooser returns no files and leaves the remembered folder unchanged; AddPictures
    // then returns at once.
    if (!files.isEmpty())
        RecentFolder::Remember(kPicFolderPurpose, files.first());
    AddPictures(files, 0);
}

void MapPicManage::ShowThumbnail(long long picId, const QImage& image)
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        auto* item = dynamic_cast<PicListItem*>(ui->listWidget->item(row));
        // Searched by id and not by a remembered row, since rows can be added or removed while a
        // picture is decoded. An image whose row is gone is dropped.
        if (item && item->PicId() == picId) {
            item->setIcon(image.isNull() ? QIcon(QLatin1String(kPicLoadFailIcon))
                                         : QIcon(QPixmap::fromImage(PicThumbnail(image))));
            return;
        }
    }
}

// Handles the file at index and calls itself for the next once this one is in the list. The first
// failure ends the run: of three files with a bad second one, the first is added and the third is
// not tried.
void MapPicManage::AddPictures(const QStringList& files, int index)
{
    if (index >= files.size())
        return;
    const QString& path = files.at(index);
    const QString base = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    CEmapPic pic;
    // Only the last ending is cut off: "plan.v2.png" becomes "plan.v2", and a name without a dot
    // stays whole.
    pic.strName = (dot < 0 ? base : base.left(dot)).toUtf8().toStdString();
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    pic.strPath = converted.toUtf8().toStdString();
    QByteArray bytes;
    const int read = CCommonUtil::ReadRegularFile(converted, kMapFileBytes, bytes);
    if (read == CCommonUtil::FileTooLarge) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Oversize file. Please use image under 20 M.")));
        return;
    }
    if (read != CCommonUtil::FileOk) {
        // Gone, unreadable, or a pipe or device put in its place: nothing is read.
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, OutsidePicture::ProblemText(OutsidePicture::Missing, QSize())));
        return;
    }
    // The files, the index and the record are captured by value, because this call has returned
    // when the callback runs. This widget can be the context, since the next decoding is asked for
    // only after the last one has ended.
    OutsidePicture::DecodeLater(
        bytes, OutsidePicture::Map, this, [this, files, index, pic](const QImage& image, const QString& problem) {
            if (image.isNull()) {
                PopInfo::GetInstance()->ShowMsg(PopMsg(0, problem));
                return;
            }
            // The captured record is const inside the callback, so the service gets a copy; the id
            // and file name used below are read back from it.
            CEmapPic added = pic;
            const int rc = CServiceManager::GetInstance()->PicAddElement(added);
            if (rc != 0) {
                ShowFailure(rc);
                return;
            }
            const QImage thumb = PicThumbnail(image);
            const QString thumbPath
                = QString::fromStdString(CCommonUtil::GetLitPicTempDir()) + QString::fromStdString(added.strFileName);
            // A thumbnail that cannot be written is removed, so no partial file stays behind. The
            // picture still joins the list, and a later LoadPictures falls back on the full
            // picture.
            if (!PrivateFiles::Prepare(thumbPath) || !thumb.save(thumbPath))
                QFile::remove(thumbPath);
            auto* item = new PicListItem(added.lId);
            SetPicItem(item, QString::fromUtf8(added.strName.c_str()), QIcon(QPixmap::fromImage(thumb)));
            // This is the tile's row: with five pictures and the tile the count is 6, the new
            // picture takes row 5 and the tile moves to 6.
            const int row = ui->listWidget->count() - 1;
            ui->listWidget->insertItem(row, item);
            ui->listWidget->setCurrentRow(row);
            AddPictures(files, index + 1);
        });
}
