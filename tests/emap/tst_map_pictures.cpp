// Map pictures on the stand-in: the picture list with its add tile, the import of
// chosen files, thumbnails, and deleting in "Picture Management".
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QEnterEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

#include "emap_fixture.h"
#include "heavy_pictures.h"
#include "map_pic_add.h"
#include "map_pic_dlg.h"
#include "map_picmanage.h"
#include "my_messag_box.h"
#include "notices.h"
#include "recent_folder.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_map_pictures {

namespace {

const qint64 kLimit = 20971520; // 20 MiB, still accepted

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Encodes in memory, so the same bytes can be written under different names, padded, or wrapped in
// another format. The small default size keeps decoding cheap; the tests of large pictures use
// heavy_pictures instead.
QByteArray PngBytes(int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes a file under dir; a PNG padded with trailing bytes up to size when size > 0.
QString WriteFile(const QString& dir, const QString& name, const QByteArray& bytes, qint64 size = 0)
{
    const QString path = dir + "/" + name;
    // Creates the folders within name as well, so "dir.x/site.jpg" can be passed as it is.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // An existing file is replaced, which thumbnails() uses to damage a stored thumbnail.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    // Growing a file this way appends zero bytes after the PNG's end, so it gets heavier but stays
    // readable. A size not above the data's own length changes nothing.
    if (size > bytes.size())
        file.resize(size);
    // The data reaches the disk when the local QFile is destroyed on return, so callers can read
    // the file straight away.
    return path;
}

// Includes the add tile, which is the last row; callers overwrite or clear that entry before they
// compare.
QStringList Names(QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Asks the service and not the widget, so a test can tell what is stored from what is merely
// listed.
QList<long long> StoredPicIds()
{
    std::list<CEmapPic> pics;
    Svc()->PicQueryElement(pics);
    QList<long long> ids;
    for (const CEmapPic& pic : pics)
        ids << pic.lId;
    return ids;
}

// Null when the row does not exist or holds another kind of item.
PicListItem* ItemAt(QListWidget* list, int row)
{
    return dynamic_cast<PicListItem*>(list->item(row));
}

// Item rectangles are in viewport coordinates, so the click goes to the viewport and not to the
// list. The list must be shown and the row in view for the click to land on it.
void ClickRow(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Converts to one fixed format so that two icons can be compared pixel by pixel with ==.
QImage IconImage(QListWidgetItem* item)
{
    return item->icon().pixmap(QSize(174, 120)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// "<mode> <path>" of the folders and files under folder that others may use.
QStringList OpenToOthers(const QString& folder, const QString& skip)
{
    QStringList open;
    // Hidden and system entries are asked for explicitly, since dot files, pipes and the like
    // would otherwise be passed over.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        // lstat() looks at a link itself, not at its target. An entry that vanished since the
        // folder was read is passed over like the skipped one.
        if (path == skip || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        // The mode must match exactly, 0700 for a folder and 0600 for anything else. A file with
        // 0644 is listed as "644 <path>", and one with the narrower 0400 would be listed too.
        const mode_t want = S_ISDIR(info.st_mode) ? 0700 : 0600;
        if ((info.st_mode & 0777) != want)
            open << QStringLiteral("%1 %2").arg(info.st_mode & 0777, 0, 8).arg(path);
    }
    return open;
}

// Joins the entries with commas for ids 1 to count. A count of 0 gives an empty text, the site
// without pictures.
QByteArray PictureSite(int count)
{
    QByteArray pics;
    for (int i = 1; i <= count; ++i)
        pics += (i > 1 ? "," : "") + PicJson(i, 320, 200);
    return pics;
}

} // namespace

class TstMapPictures : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and every data row, so each row starts from a
    // site of its own.
    void init()
    {
        m_site.reset(new TestSite());
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
        QVERIFY(m_files.isValid());
        SimControl::SetCallLogging(true);
    }
    // Runs after a failed test as well. The choosers set by the tests mostly capture locals by
    // reference, so they must be dropped before another test could call one.
    void cleanup()
    {
        MapPicManage::SetFilesChooser({});
        // An answer queued for a question that was never asked must not be used up by the next
        // test.
        MyMessagBox::ClearTestAnswers();
        // Flushed while the site still exists; it is destroyed only on the next line.
        SimControl::FlushEvents();
        m_site.reset();
    }
    void emptyList();
    void addTile();
    void import_data();
    void import();
    void chooserStartsInHomeThenLastFolder();
    void thumbnails();
    void largePicturesWhenReady();
    void remove_data();
    void remove();
    void bigIds();
    void filesPrivateUnderUmask();

private:
    std::unique_ptr<TestSite> m_site;
    // One folder serves all the tests, and files stay in it from row to row. So no row may create
    // "gone.png", and "map.jpg" can be made a pipe only once, because mkfifo() fails on a name
    // that exists.
    QTemporaryDir m_files;
};

void TstMapPictures::emptyList()
{
    QVERIFY(LoadEmapSite(*m_site, "", ""));
    MapPicManage list;
    // Constructing the list loads nothing; even the add tile appears only with LoadPictures().
    QCOMPARE(list.List()->count(), 0);
    // With -1 no stored picture is asked for as the current one.
    list.LoadPictures(-1);
    QCOMPARE(list.List()->count(), 1);
    PicListItem* tile = ItemAt(list.List(), 0);
    QVERIFY(tile);
    QCOMPARE(tile->PicId(), -1LL);
    // Without flags the tile can be neither selected nor enabled, which keeps it out of the
    // deletion in the dialog.
    QCOMPARE(tile->flags(), Qt::NoItemFlags);
    QCOMPARE(tile->sizeHint(), QSize(174, 144));
    QVERIFY(qobject_cast<MapPicAdd*>(list.List()->itemWidget(tile)));
    QCOMPARE(list.List()->objectName(), QStringLiteral("PicList"));
    // The tile is the current item and carries the id -1, so callers see "no picture" without
    // treating it specially.
    QCOMPARE(list.GetCurrentPicId(), -1LL);
}

void TstMapPictures::addTile()
{
    MapPicAdd tile;
    QSignalSpy pressed(&tile, &MapPicAdd::pressAddPic);
    QCOMPARE(tile.Text(), QStringLiteral("Add Picture"));
    QCOMPARE(tile.CaptionStyle(), QStringLiteral("color: #93a0b1;"));
    // Enter and leave are sent by hand, so the caption's colour can be checked without moving the
    // real pointer.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&tile, &enter);
    QCOMPARE(tile.CaptionStyle(), QStringLiteral("color:#62a8f6;"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tile, &leave);
    QCOMPARE(tile.CaptionStyle(), QStringLiteral("color: #93a0b1;"));
    tile.SetText("Vehicle Photo");
    QCOMPARE(tile.Text(), QStringLiteral("Vehicle Photo"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&tile, &press);
    QCOMPARE(pressed.count(), 1);
    // Left unaccepted, so the widget below (the list) sees the press too.
    QVERIFY(!press.isAccepted());
}

// Files chosen in this order (a name's "*" is the temporary folder); stored is how many
// pictures the site has before. The import stops at the first failure.
void TstMapPictures::import_data()
{
    // A row's files are names with a marker that import() turns into real files. listed gives
    // every row expected afterwards, with the tile last, and so also the number of pictures that
    // must be stored.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("listed");
    const QString oversize = "Oversize file. Please use image under 20 M.";
    const QString noImage = "The file is not a whole picture the client can read.";
    // As the notice history lists them (elided); a map takes 12.5 million pixels of a PNG.
    const auto tooLarge = [](int w, int h) {
        return PopMsg(0, QStringLiteral("The picture is too large (%1 x %2 pixels); at most 8000 x 8000 pixels and "
                                        "12.5 million pixels.").arg(w).arg(h)).strText;
    };
    // Only the last suffix is dropped: "plan.v2.final.png" becomes "plan.v2.final", and
    // "dir.x/site.jpg" becomes "site".
    QTest::newRow("names keep inner dots, no folder part")
        << 0 << QStringList({"plan.v2.final.png", "dir.x/site.jpg"}) << QStringList() << QList<int>()
        << QStringList({"plan.v2.final", "site", "Add Picture tile"});
    QTest::newRow("exactly 20 MiB accepted")
        << 0 << QStringList({"limit.png@" + QString::number(kLimit)}) << QStringList() << QList<int>()
        << QStringList({"limit", "Add Picture tile"});
    // first.png stays imported although the next file fails: the import stops, but what is done is
    // not undone.
    QTest::newRow("one byte above stops, later file untouched")
        << 0 << QStringList({"first.png", "big.png@" + QString::number(kLimit + 1), "third.png"})
        << QStringList({oversize}) << QList<int>({0}) << QStringList({"first", "Add Picture tile"});
    QTest::newRow("not an image") << 0 << QStringList({"first.png", "notes.png!", "third.png"})
                                  << QStringList({noImage}) << QList<int>({0})
                                  << QStringList({"first", "Add Picture tile"});
    QTest::newRow("random bytes named .jpg") << 0 << QStringList({"noise.jpg~", "third.png"}) << QStringList({noImage})
                                             << QList<int>({0}) << QStringList({"Add Picture tile"});
    // Refused from the header, never decoded.
    QTest::newRow("30000 x 30000") << 0 << QStringList({"huge.png#30000x30000", "third.png"})
                                   << QStringList({tooLarge(30000, 30000)}) << QList<int>({0})
                                   << QStringList({"Add Picture tile"});
    // 8001 x 10 is only 80010 pixels, far below 12.5 million, so it is the side alone that gets it
    // refused.
    QTest::newRow("one side too long") << 0 << QStringList({"strip.png#8001x10", "third.png"})
                                       << QStringList({tooLarge(8001, 10)}) << QList<int>({0})
                                       << QStringList({"Add Picture tile"});
    QTest::newRow("other side too long") << 0 << QStringList({"tall.png#10x8001", "third.png"})
                                         << QStringList({tooLarge(10, 8001)}) << QList<int>({0})
                                         << QStringList({"Add Picture tile"});
    // Too many pixels for a map: the same words as for a side too long.
    QTest::newRow("8000 x 8000 PNG") << 0 << QStringList({"plan.png#8000x8000", "third.png"})
                                     << QStringList({tooLarge(8000, 8000)}) << QList<int>({0})
                                     << QStringList({"Add Picture tile"});
    // Decoded at a quarter of its size (on a worker), shown at screen size anyway.
    QTest::newRow("8000 x 8000 JPEG") << 0 << QStringList({"plan.jpg^"}) << QStringList() << QList<int>()
                                      << QStringList({"plan", "Add Picture tile"});
    // Judged by what the file holds, not by its name.
    QTest::newRow("icon named .png") << 0 << QStringList({"first.png", "icon.png&", "third.png"})
                                     << QStringList({noImage}) << QList<int>({0})
                                     << QStringList({"first", "Add Picture tile"});
    // Half a JPEG still begins like a picture, so the beginning of the file is not enough to
    // accept it.
    QTest::newRow("cut-off picture") << 0 << QStringList({"cut.jpg%", "third.png"}) << QStringList({noImage})
                                     << QList<int>({0}) << QStringList({"Add Picture tile"});
    // Never opened: neither blocks nor reads without end; the notice says why.
    const QString noFile = PopMsg(0, "The picture file cannot be found or is not a regular file.").strText;
    QTest::newRow("pipe named map.jpg stops with its reason")
        << 0 << QStringList({"first.png", "map.jpg|", "third.png"}) << QStringList({noFile}) << QList<int>({0})
        << QStringList({"first", "Add Picture tile"});
    // The name starts with "/" and is passed on unchanged, so the import meets the real device
    // file.
    QTest::newRow("device stops with its reason")
        << 0 << QStringList({"first.png", "/dev/zero", "third.png"}) << QStringList({noFile}) << QList<int>({0})
        << QStringList({"first", "Add Picture tile"});
    QTest::newRow("missing file stops with its reason")
        << 0 << QStringList({"first.png", "gone.png?", "third.png"}) << QStringList({noFile}) << QList<int>({0})
        << QStringList({"first", "Add Picture tile"});
    // The names that PictureSite() gives its pictures, in the order of their ids.
    QStringList full;
    for (int i = 1; i <= 15; ++i)
        full << QStringLiteral("Pic %1").arg(i);
    // With 15 stored, last.png becomes the sixteenth and is accepted; over.png would be the
    // seventeenth and brings the notice.
    QTest::newRow("past the library's limit")
        << 15 << QStringList({"last.png", "over.png"}) << QStringList({"The number of images reached the upper limit."})
        << QList<int>({0}) << (full + QStringList({"last", "Add Picture tile"}));
}

// Turns the row's names into files, has the chooser return them all at once on a click on the
// tile, then compares the notices, the listed rows and the stored pictures.
void TstMapPictures::import()
{
    QFETCH(int, stored);
    QFETCH(QStringList, files);
    QFETCH(QStringList, notices);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, listed);
    QVERIFY(LoadEmapSite(*m_site, PictureSite(stored), ""));
    // "name@size" pads a PNG, "name!" is text, "name~" random bytes, "name#WxH" the header
    // of a W x H PNG, "name?" does not exist, "name%" is the first half of a JPEG, "name|" a
    // pipe, "name^" an 8000 x 8000 JPEG, "name&" an icon file holding a PNG; a path from "/"
    // is taken as it stands.
    QStringList paths;
    // Works on a copy of each name, since the marker is chopped off. The first branch that matches
    // decides, so a name carries one marker.
    for (QString name : files) {
        if (name.startsWith('/')) {
            paths << name;
        } else if (name.endsWith('|')) {
            name.chop(1);
            paths << m_files.path() + "/" + name;
            // The return value is checked: without a pipe the row would only test a missing file,
            // which has a notice of the same words.
            QCOMPARE(::mkfifo(QFile::encodeName(paths.last()).constData(), 0600), 0);
        } else if (name.endsWith('%')) {
            name.chop(1);
            QImage image(64, 48, QImage::Format_RGB32);
            // A varied pattern compresses less well than a flat colour, so there is more picture
            // data for the cut to take away.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPG");
            paths << WriteFile(m_files.path(), name, jpeg.left(jpeg.size() / 2));
        } else if (name.endsWith('^')) {
            name.chop(1);
            paths << WriteFile(m_files.path(), name, heavy_pictures::FlatJpeg(8000, 8000, 3, false));
        } else if (name.endsWith('&')) {
            name.chop(1);
            paths << WriteFile(m_files.path(), name, heavy_pictures::Ico(PngBytes(), 40, 30));
        } else if (name.endsWith('~')) {
            name.chop(1);
            // The bytes come from a formula, starting with 13 and 151, so the "random" file is the
            // same on every run.
            QByteArray noise(4096, 0);
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919 + 13) % 251);
            paths << WriteFile(m_files.path(), name, noise);
        } else if (name.contains('#')) {
            // "huge.png#30000x30000" splits into the name before the "#" and the two sides around
            // the "x".
            const QStringList size = name.section('#', 1).split('x');
            paths << WriteFile(m_files.path(), name.section('#', 0, 0), PngHeaderOnly(size[0].toUInt(), size[1].toUInt()));
        } else if (name.endsWith('!')) {
            name.chop(1);
            paths << WriteFile(m_files.path(), name, "no picture here");
        } else if (name.endsWith('?')) {
            name.chop(1);
            paths << m_files.path() + "/" + name;
        } else if (name.contains('@')) {
            paths << WriteFile(m_files.path(), name.section('@', 0, 0), PngBytes(), name.section('@', 1).toLongLong());
        } else {
            paths << WriteFile(m_files.path(), name, PngBytes());
        }
    }
    QString title, filter;
    // Takes the place of the file dialog: it notes the title and the filter it is given and
    // returns the prepared paths. It refers to locals of this function, and cleanup() removes it.
    MapPicManage::SetFilesChooser([&](QWidget*, const QString& t, const QString&, const QString& f) {
        title = t;
        filter = f;
        return paths;
    });
    // Set up before the list exists, so a notice raised while loading would be collected as well.
    Notices shown;
    MapPicManage list;
    list.resize(800, 400);
    list.LoadPictures(-1);
    list.show();
    // The click needs rows that are laid out on screen, so it waits until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // From here on the log holds only the calls that the import makes.
    SimControl::ClearCalls();
    // The tile is the last row, however many pictures come before it.
    ClickRow(list.List(), list.List()->count() - 1);
    QVERIFY(SettlePictures()); // a large picture decodes on a worker
    shown.Settle(notices.size());
    QCOMPARE(title, QStringLiteral("Choose Map"));
    QCOMPARE(filter, QStringLiteral("map file(*.jpg *.png *.bmp)"));
    QCOMPARE(shown.texts, notices);
    QCOMPARE(shown.types, types);
    QStringList names = Names(list.List());
    // Gives the tile's entry the readable name used in the table; what its item holds as text is
    // not compared here.
    names.last() = "Add Picture tile";
    QCOMPARE(names, listed);
    // Every listed picture is stored; no call was made for a file after the failure.
    QCOMPARE(StoredPicIds().size(), listed.size() - 1);
    QVERIFY(!CallArgs("PicAddElement").contains("third"));
    // One entry of listed is the tile. In the row at the limit this is 17 - 1 - 15 = 1.
    const int imported = listed.size() - 1 - stored;
    if (imported > 0) {
        // The row just above the tile is the picture imported last, and the import leaves it
        // current.
        PicListItem* last = ItemAt(list.List(), list.List()->count() - 2);
        QCOMPARE(list.GetCurrentPicId(), last->PicId());
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(last->PicId(), pic), 0);
        QCOMPARE(QString::fromStdString(pic.strName), last->text());
        const QString thumb
            = QString::fromStdString(CCommonUtil::GetLitPicTempDir()) + QString::fromStdString(pic.strFileName);
        // The thumbnail always has the full icon size here, whether the picture was 40 x 30 or
        // 8000 x 8000.
        QCOMPARE(QImage(thumb).size(), QSize(174, 120));
        QVERIFY(QFile::exists(QString::fromStdString(pic.strPath)));
        // The stored path lies in the library's own folder, so the picture does not depend on the
        // file the user chose.
        QVERIFY(QString::fromStdString(pic.strPath).startsWith(QString::fromStdString(CCommonUtil::GetPicTempDir())));
    }
}

void TstMapPictures::chooserStartsInHomeThenLastFolder()
{
    // The remembered folder outlasts a list, so an import in an earlier test would otherwise
    // decide where the first chooser starts.
    RecentFolder::Clear();
    QVERIFY(LoadEmapSite(*m_site, "", ""));
    const QString picked = WriteFile(m_files.path() + "/plans", "floor.png", PngBytes());
    QStringList starts;
    MapPicManage::SetFilesChooser([&](QWidget*, const QString&, const QString& dir, const QString&) {
        starts << dir;
        // The call has already been noted, so a size of 1 means the first call. The second gets an
        // empty list, as from a cancelled dialog.
        return starts.size() == 1 ? QStringList{picked} : QStringList();
    });
    MapPicManage list;
    list.resize(800, 400);
    list.LoadPictures(-1);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    ClickRow(list.List(), list.List()->count() - 1);
    // The row is worked out anew because the first import has pushed the tile one row down.
    ClickRow(list.List(), list.List()->count() - 1);
    QCOMPARE(starts, (QStringList{QDir::homePath(), m_files.path() + "/plans"}));
}

// A damaged thumbnail shows the failure icon although the picture is fine; a picture
// without thumbnail shows its own image; the library's file names never clash.
void TstMapPictures::thumbnails()
{
    QVERIFY(LoadEmapSite(*m_site, PicJson(1, 320, 200) + "," + PicJson(2, 320, 200), ""));
    CEmapPic pic1, pic2;
    QCOMPARE(Svc()->PicGetElement(1, pic1), 0);
    QCOMPARE(Svc()->PicGetElement(2, pic2), 0);
    const QString thumbDir = QString::fromStdString(CCommonUtil::GetLitPicTempDir());
    // Overwrites the thumbnail only; the picture it was made from stays intact, which is checked
    // further down.
    WriteFile(thumbDir, QString::fromStdString(pic1.strFileName), "damaged");
    MapPicManage list;
    list.LoadPictures(2);
    QCOMPARE(list.GetCurrentPicId(), 2LL);
    const QImage fail = QImage(":/pic/status/load_pic_fail_2.png").convertToFormat(QImage::Format_ARGB32);
    // The failure icon has exactly the icon size, so it is drawn unscaled and can be compared
    // pixel by pixel.
    QCOMPARE(fail.size(), QSize(174, 120));
    QCOMPARE(IconImage(list.List()->item(0)), fail);
    QVERIFY(IconImage(list.List()->item(1)) != fail);
    QVERIFY(!QImage(QString::fromStdString(pic1.strPath)).isNull());

    // An imported picture never takes the name of a stored one, nor the overview's.
    CEmapPic added;
    added.strName = "Added";
    // The file to add has the very name of picture 1's stored file, to provoke a clash in the
    // library's folder.
    added.strPath = WriteFile(m_files.path(), QString::fromStdString(pic1.strFileName), PngBytes()).toStdString();
    // The service writes the file name it has chosen back into added, which the next lines
    // compare.
    QCOMPARE(Svc()->PicAddElement(added), 0);
    QVERIFY(added.strFileName != pic1.strFileName && added.strFileName != pic2.strFileName);
    QVERIFY(added.strFileName != "temp.jpg");
    QVERIFY(!QImage(QString::fromStdString(pic1.strPath)).isNull());
}

// A picture costly to decode, listed without a thumbnail or chosen to be added, is decoded
// on a worker: its row shows once it is ready, the files after it wait their turn, and a
// list gone meanwhile is given nothing.
void TstMapPictures::largePicturesWhenReady()
{
    QVERIFY(LoadEmapSite(*m_site, PicJson(1, 320, 200) + "," + PicJson(2, 320, 200), ""));
    // 3000 x 2500 is 7.5 million pixels: within the 12.5 million allowed, but costly enough to be
    // left to a worker.
    const QByteArray large = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    CEmapPic pic1;
    QCOMPARE(Svc()->PicGetElement(1, pic1), 0);
    const QFileInfo stored(QString::fromStdString(pic1.strPath));
    // Replaces picture 1 in place, so the service still knows it by the same id and path.
    WriteFile(stored.path(), stored.fileName(), large);
    // Without its thumbnail the list has to decode the large picture itself to get an icon.
    QFile::remove(QString::fromStdString(CCommonUtil::GetLitPicTempDir()) + QString::fromStdString(pic1.strFileName));
    const QStringList paths{
        WriteFile(m_files.path(), "large.png", large), WriteFile(m_files.path(), "small.png", PngBytes())};
    MapPicManage::SetFilesChooser([&](QWidget*, const QString&, const QString&, const QString&) { return paths; });

    MapPicManage list;
    list.resize(800, 400);
    list.LoadPictures(-1);
    // Checked straight after loading, before the event loop runs: the costly picture has no icon
    // yet, while the small one has its icon at once.
    QVERIFY(list.List()->item(0)->icon().isNull());
    QVERIFY(!list.List()->item(1)->icon().isNull());
    const QImage fail = QImage(":/pic/status/load_pic_fail_2.png").convertToFormat(QImage::Format_ARGB32);
    QTRY_VERIFY_WITH_TIMEOUT(!list.List()->item(0)->icon().isNull(), kServiceWaitMs);
    QVERIFY(IconImage(list.List()->item(0)) != fail);

    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    ClickRow(list.List(), list.List()->count() - 1);
    // Still two pictures and the tile. small.png would be quick to import, but it waits behind
    // large.png so that the chosen order is kept.
    QCOMPARE(Names(list.List()).size(), 3);
    QVERIFY(StoredPicIds().size() == 2);
    QTRY_COMPARE_WITH_TIMEOUT(Names(list.List()).size(), 5, kServiceWaitMs);
    // The imported pictures follow the two stored ones, at rows 2 and 3, in the order in which
    // they were chosen.
    QCOMPARE(Names(list.List()).mid(2, 2), QStringList({"large", "small"}));
    QCOMPARE(StoredPicIds().size(), 4);
    QVERIFY(IconImage(list.List()->item(2)) != fail);

    // Made on the heap so that it can be deleted right after loading, before the event loop has
    // run again.
    auto* gone = new MapPicManage;
    gone->LoadPictures(-1);
    delete gone;
    // Lets late results arrive while the list is gone; one still handed to it would touch freed
    // memory here.
    QVERIFY(SettlePictures());
}

// "Picture Management" with pictures 1 to 3 and map 1 on picture 1: the rows selected,
// the answer to the question, what happens behind the dialog's back.
void TstMapPictures::remove_data()
{
    // Rows are list positions from 0, so row 0 is picture 1. An answer of 1 agrees to the deletion
    // and 0 declines. The tile appears in listed as an empty text.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QList<long long>>("stored");
    const QStringList all({"Pic 1", "Pic 2", "Pic 3", ""});
    QTest::newRow("only the tile current")
        << QList<int>() << 1 << "" << QStringList({"Please select at least one picture."}) << all
        << QList<long long>({1, 2, 3});
    QTest::newRow("answered No") << QList<int>({0, 1}) << 0 << "" << QStringList() << all
                                 << QList<long long>({1, 2, 3});
    // Rows 0 and 2 are pictures 1 and 3, selected with a gap, so the deletion cannot rely on
    // neighbouring rows.
    QTest::newRow("both deleted") << QList<int>({0, 2}) << 1 << "" << QStringList() << QStringList({"Pic 2", ""})
                                  << QList<long long>({2});
    // Picture 2 is deleted through the service first, so the dialog's request succeeds for 1 and
    // fails for 2. The failed picture keeps its row although it is no longer stored.
    QTest::newRow("one already gone") << QList<int>({0, 1}) << 1 << "gone 2"
                                      << QStringList({"Result: 1 succeeded, 1 failed."})
                                      << QStringList({"Pic 2", "Pic 3", ""}) << QList<long long>({3});
    // Here the call as a whole fails, so the notice is the text of its error code instead of a
    // count, and nothing leaves the list.
    QTest::newRow("call refused") << QList<int>({0, 1}) << 1 << "refused"
                                  << QStringList({TxtErrCode::GetInstance()->GetErrorText(2005)}) << all
                                  << QList<long long>({1, 2, 3});
}

void TstMapPictures::remove()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, answer);
    QFETCH(QString, trouble);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, listed);
    QFETCH(QList<long long>, stored);
    QVERIFY(LoadEmapSite(*m_site, PictureSite(3), MapJson(1, 1)));
    // The tile is clicked below, and that click opens the chooser. The empty answer ends it like a
    // cancelled dialog, and no real one appears.
    MapPicManage::SetFilesChooser(
        [](QWidget*, const QString&, const QString&, const QString&) { return QStringList(); });
    Notices shown;
    MapPicDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Picture Management"));
    QVERIFY(dlg.findChild<QPushButton*>("btnCancel"));
    QCOMPARE(dlg.findChild<QPushButton*>("btnCancel")->text(), QStringLiteral("Close"));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* list = dlg.PicList()->List();
    // The tile is current and, clicked, never selected.
    QCOMPARE(dlg.PicList()->GetCurrentPicId(), -1LL);
    ClickRow(list, list->count() - 1);
    QVERIFY(list->selectedItems().isEmpty());
    // Plain clicks without a modifier key add up: each one adds its row to the selection, as the
    // count below confirms.
    for (int row : rows)
        ClickRow(list, row);
    QCOMPARE(list->selectedItems().size(), rows.size());
    if (trouble == "gone 2") {
        // Goes straight to the service, so the dialog still lists picture 2 when its delete button
        // is pressed.
        std::list<CBatchTaskResult> one{CBatchTaskResult(2, 0)};
        QCOMPARE(Svc()->PicDelElements(one), 0);
    } else if (trouble == "refused") {
        SimControl::ForceResult("PicDelElements", 2005);
    }
    // Queued before the click, because the question is asked and answered while the click is being
    // handled. With nothing selected it goes unused, and cleanup() clears it.
    MyMessagBox::QueueTestAnswer(answer);
    SimControl::ClearCalls();
    dlg.findChild<QPushButton*>("btnDel")->click();
    shown.Settle(notices.size());
    QCOMPARE(shown.texts, notices);
    QStringList names = Names(list);
    names.last().clear();
    QCOMPARE(names, listed);
    QCOMPARE(StoredPicIds(), stored);
    // Map 1 goes with its picture.
    CEmapPointBean map;
    // Every outcome is covered by one comparison: map 1 can be fetched exactly when picture 1 is
    // still stored.
    QCOMPARE(Svc()->EmapGetElement(1, map) == 0, stored.contains(1));
}

// With big ids a picture imported and a map on it keep their whole ids through the list
// and the deletion.
void TstMapPictures::bigIds()
{
    QVERIFY(LoadEmapSite(*m_site, "", ""));
    // Switched on before the import, so that the ids handed out from here on are the big ones.
    SimControl::SetBigIds(true);
    const QStringList paths({WriteFile(m_files.path(), "big.png", PngBytes())});
    MapPicManage::SetFilesChooser([&](QWidget*, const QString&, const QString&, const QString&) { return paths; });
    MapPicDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* list = dlg.PicList()->List();
    ClickRow(list, 0);
    QCOMPARE(list->count(), 2);
    const long long picId = ItemAt(list, 0)->PicId();
    // From 2^31 on an id no longer fits a signed 32-bit integer, so any place that narrows it
    // would change its value.
    QVERIFY(picId >= (1LL << 31));
    CEmapPointBean map;
    map.nKind = 1;
    map.strName = "Big";
    // Ties the map to the picture by the big id, so that deleting the picture has to find it by
    // the whole value.
    map.lLinkId = picId;
    QCOMPARE(Svc()->EmapAddElement(map), 0);
    QVERIFY(map.lId >= (1LL << 31));
    // The imported picture may already be selected, and another click could then take it out of
    // the selection.
    if (!list->item(0)->isSelected())
        ClickRow(list, 0);
    QList<long long> ids;
    dlg.PicList()->GetSelectedPicIds(ids);
    QCOMPARE(ids, QList<long long>({picId}));
    MyMessagBox::QueueTestAnswer(1);
    SimControl::ClearCalls();
    dlg.findChild<QPushButton*>("btnDel")->click();
    QCOMPARE(CallArgs("PicDelElements").size(), 1);
    QCOMPARE(list->count(), 1);
    QVERIFY(StoredPicIds().isEmpty());
    // The map goes with its picture. The error constant is cast to int because QCOMPARE wants the
    // same type on both sides.
    QCOMPARE(Svc()->EmapGetElement(map.lId, map), int(SVC_ERR_NOT_FOUND));
}

// A session with a map open and pictures added under umask 022: the overview's picture,
// the stored pictures and their thumbnails are the user's alone, as is the rest.
void TstMapPictures::filesPrivateUnderUmask()
{
    QVERIFY(LoadEmapSite(*m_site, PictureSite(2), MapJson(1, 1)));
    // Under this mask a file made without special care gets 0644 and a folder 0755, both of which
    // OpenToOthers() would list.
    const mode_t old = ::umask(022);
    // The mask belongs to the whole process. The guard puts it back on every way out, including
    // the early return of a failed check.
    const auto restore = qScopeGuard([old] { ::umask(old); });
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    // Opening the map is what makes the canvas write the overview's picture, looked for below as
    // temp.jpg.
    QVERIFY(canvas.LoadMap(1, false));
    SettlePictures();
    // A JPEG is added next to the PNG, so both kinds of file are covered by the check of the
    // modes.
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG");
    const QStringList paths{WriteFile(m_files.path(), "hall.png", PngBytes()), WriteFile(m_files.path(), "yard.jpg", jpeg)};
    MapPicManage::SetFilesChooser([&](QWidget*, const QString&, const QString&, const QString&) { return paths; });
    MapPicManage list;
    list.resize(800, 400);
    list.LoadPictures(-1);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    ClickRow(list.List(), list.List()->count() - 1);
    // Two stored pictures, two added ones and the tile make five rows.
    QTRY_COMPARE_WITH_TIMEOUT(list.List()->count(), 5, kServiceWaitMs);
    const QString thumbs = QString::fromStdString(CCommonUtil::GetLitPicTempDir());
    // The site starts with ids 1 and 2, so the added pictures get 3 and 4.
    for (long long id : {3LL, 4LL}) {
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(id, pic), 0);
        QVERIFY2(QFileInfo::exists(thumbs + QString::fromStdString(pic.strFileName)), pic.strFileName.c_str());
    }
    // Together with the thumbnails above this shows that the files were really written; the check
    // of the modes would also pass on files that do not exist.
    QVERIFY(QFileInfo::exists(QString::fromStdString(CCommonUtil::GetPicTempDir()) + "/temp.jpg"));
    const QStringList open = OpenToOthers(m_site->Path(), m_site->Path() + "/emap_site.json");
    // On failure every offending path is printed with its mode, one on a line.
    QVERIFY2(open.isEmpty(), qPrintable(open.join('\n')));
}

HALVERN_TEST_MAIN(TstMapPictures)
#include "tst_map_pictures.moc"
} // namespace tst_map_pictures
