// The picture folder of an export: only a real folder is written into (a symlinked or
// swapped "Image" never), and names taken many times over get the next free number.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "export_pictures.h"
#include "test_main.h"

namespace tst_export_pictures {

namespace {

bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("old") == 3;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TstExportPictures : public QObject
{
    Q_OBJECT

private slots:
    void symlinkedFolderRefused_data();
    void symlinkedFolderRefused();
    void folderSwappedAfterOpening();
    void manyTakenNames();
};

void TstExportPictures::symlinkedFolderRefused_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("symlink to a folder") << false;
    QTest::newRow("dangling symlink") << true;
}

// "Image" is a symlink: nothing is made or written through it, and each picture fails.
void TstExportPictures::symlinkedFolderRefused()
{
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    const QString target = elsewhere.filePath(dangling ? QStringLiteral("missing") : QStringLiteral("target"));
    if (!dangling)
        QVERIFY(QDir().mkdir(target));
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("Image"))));
    ExportPictures pictures(dir.filePath(QStringLiteral("records.csv")));
    QVERIFY(!pictures.MakeFolder());
    QString path;
    QCOMPARE(pictures.Write(QStringLiteral("cam.jpg"), "picture", path), ExportPictures::OpenFailed);
    QCOMPARE(path, QString());
    pictures.Discard();
    QCOMPARE(Entries(elsewhere.path()), dangling ? QStringList() : QStringList{"target"});
    if (!dangling)
        QCOMPARE(Entries(target), QStringList());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Image"))).isSymLink());
}

// Swapped for a symlink after the export took the folder: the pictures still go into the
// folder it took, not through the new name.
void TstExportPictures::folderSwappedAfterOpening()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    ExportPictures pictures(dir.filePath(QStringLiteral("records.csv")));
    QVERIFY(pictures.MakeFolder());
    const QString image = dir.filePath(QStringLiteral("Image"));
    QVERIFY(QDir().rename(image, dir.filePath(QStringLiteral("Moved"))));
    QVERIFY(QFile::link(elsewhere.path(), image));
    QString path;
    QCOMPARE(pictures.Write(QStringLiteral("cam.jpg"), "picture", path), ExportPictures::Written);
    QCOMPARE(Entries(elsewhere.path()), QStringList());
    QCOMPARE(Entries(dir.filePath(QStringLiteral("Moved"))), QStringList{"cam.jpg"});
    pictures.Discard();
    QCOMPARE(Entries(dir.filePath(QStringLiteral("Moved"))), QStringList());
}

// cam.jpg to cam_3000.jpg taken (one as a folder, one in other case), and a name that
// appears after the folder was listed: each picture gets the next free number.
void TstExportPictures::manyTakenNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("Image"));
    QVERIFY(QDir().mkdir(image));
    QVERIFY(Touch(image + QStringLiteral("/cam.jpg")));
    for (int n = 2; n <= 3000; ++n)
        QVERIFY(Touch(image + QStringLiteral("/cam_%1.jpg").arg(n)));
    QVERIFY(QDir().mkdir(image + QStringLiteral("/cam_3002.jpg")));
    QVERIFY(Touch(image + QStringLiteral("/CAM_3004.JPG")));
    ExportPictures pictures(dir.filePath(QStringLiteral("records.csv")));
    QVERIFY(pictures.MakeFolder());
    QVERIFY(Touch(image + QStringLiteral("/cam_3006.jpg")));  // after the listing
    QStringList names;
    for (int i = 0; i < 200; ++i) {
        QString path;
        QCOMPARE(pictures.Write(QStringLiteral("cam.jpg"), QByteArray::number(i), path), ExportPictures::Written);
        names << QFileInfo(path).fileName();
    }
    QStringList expected{"cam_3001.jpg", "cam_3003.jpg", "cam_3005.jpg"};
    for (int n = 3007; expected.size() < 200; ++n)
        expected << QStringLiteral("cam_%1.jpg").arg(n);
    QCOMPARE(names, expected);
    QFile last(image + QStringLiteral("/cam_3203.jpg"));
    QVERIFY(last.open(QIODevice::ReadOnly));
    QCOMPARE(last.readAll(), QByteArray("199"));
    QFile old(image + QStringLiteral("/cam_3000.jpg"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

HALVERN_TEST_GUILESS_MAIN(TstExportPictures)
#include "tst_export_pictures.moc"
} // namespace tst_export_pictures
