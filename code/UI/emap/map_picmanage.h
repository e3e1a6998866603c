#pragma once
// The map picture list: thumbnails of the stored pictures followed by the "Add
// Picture" tile, which imports picture files.

#include <QListWidgetItem>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace Ui {
class MapPicManage;
}

// A picture of the list; id -1 marks the add tile.
class PicListItem : public QListWidgetItem
{
public:
    explicit PicListItem(long long picId) : QListWidgetItem(nullptr, 0), m_picId(picId) { }
    long long PicId() const { return m_picId; }

private:
    long long m_picId;
};

class QImage;
class QListWidget;

class MapPicManage : public QWidget
{
    Q_OBJECT
public:
    // Chooser of the files to import: parent, title, folder, filter.
    using FilesChooser = std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFilesChooser(const FilesChooser& chooser);
    // The largest map picture file (20 MiB).
    static const qint64 kMapFileBytes = 20971520;

    explicit MapPicManage(QWidget* parent = nullptr);
    ~MapPicManage() override;

    void LoadPictures(long long currentId);
    long long GetCurrentPicId() const;
    void GetSelectedPicIds(QList<long long>& ids) const;
    void SetMultiSelection();
    void RemovePicture(long long picId);
    static QString GetThumbnailPath(const QString& fileName, const QStringList& thumbnails);
    QListWidget* List() const;

private slots:
    void onItemClicked(QListWidgetItem* item);

private:
    // Adds files from index on, one after another; a large picture is decoded on a worker
    // first. The first file that cannot be added stops the rest.
    void AddPictures(const QStringList& files, int index);
    void ShowThumbnail(long long picId, const QImage& image);

    Ui::MapPicManage* ui;
    QStringList m_thumbnails;
};
