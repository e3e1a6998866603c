// Every resource path is registered by one resource file only: with two, which picture
// shows depends on the order the files are loaded.
#include <QDirIterator>
#include <QXmlStreamReader>
#include <QtTest>

#include "test_main.h"

namespace tst_resource_paths {

namespace {

// Resource path (with its language, if any) -> the files registering it, from every .qrc
// under the folders.
QMap<QString, QStringList> RegisteredPaths(const QString& root, const QStringList& folders, int& files)
{
    // A file that lists the same path twice is entered twice under it, so repeats within one file
    // are caught as well.
    QMap<QString, QStringList> paths;
    files = 0;
    for (const QString& folder : folders) {
        QDirIterator it(root + '/' + folder, {QStringLiteral("*.qrc")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile qrc(file);
            if (!qrc.open(QIODevice::ReadOnly))
                continue;
            ++files;
            const QString name = QDir(root).relativeFilePath(file);
            QXmlStreamReader xml(&qrc);
            // Kept across the loop because the file elements that follow belong to the last
            // qresource read. Each new qresource overwrites both values, with empty text where the
            // attribute is absent.
            QString prefix;
            QString lang;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("qresource")) {
                    prefix = xml.attributes().value(QLatin1String("prefix")).toString();
                    lang = xml.attributes().value(QLatin1String("lang")).toString();
                } else if (xml.name() == QLatin1String("file")) {
                    const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                    // An alias replaces the file's own path as the name the resource is found
                    // under, so two different pictures can clash through their aliases.
                    const QString path = alias.isEmpty() ? xml.readElementText() : alias;
                    // Normalizing makes different spellings meet in one key: prefix "pic/" with
                    // file "a.png" gives "/pic/a.png", the same as prefix "pic".
                    QString full = QDir::cleanPath(QLatin1Char('/') + prefix + QLatin1Char('/') + path);
                    // The language is part of the key, so a path registered once for each language
                    // is no duplicate.
                    full = QLatin1Char(':') + full + (lang.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(lang));
                    paths[full] << name;
                }
            }
            if (xml.hasError())
                paths[QStringLiteral("unreadable")] << name + ": " + xml.errorString();
        }
    }
    return paths;
}

} // namespace

// Works on the .qrc sources on disk rather than on loaded resources, where a path registered twice
// would no longer show which files it came from.
class TstResourcePaths : public QObject
{
    Q_OBJECT
private slots:
    void onePathOneFile();
};

void TstResourcePaths::onePathOneFile()
{
    int files = 0;
    const QMap<QString, QStringList> paths = RegisteredPaths(QStringLiteral(HALVERN_SOURCE_DIR),
        {QStringLiteral("pic"), QStringLiteral("res"), QStringLiteral("lang"), QStringLiteral("service_sim")}, files);
    // A wrong source folder yields no files and so no duplicates, which would pass unnoticed; the
    // minimum count rules that out.
    QVERIFY2(files > 50, qPrintable(QString::number(files)));
    QStringList twice;
    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it)
        if (it.value().size() > 1)
            twice << it.key() + ": " + it.value().join(QStringLiteral(", "));
    // The failure message gives each clashing path on its own line with the files that register
    // it, in path order since QMap is sorted by key.
    QVERIFY2(twice.isEmpty(), qPrintable(QLatin1Char('\n') + twice.join(QLatin1Char('\n'))));
}

HALVERN_TEST_GUILESS_MAIN(TstResourcePaths)
#include "tst_resource_paths.moc"
} // namespace tst_resource_paths
