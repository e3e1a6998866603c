// The translation files in lang/: every tr() text of the code is in them, no text the
// code dropped is left over, and every Chinese entry is translated and finished.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "test_main.h"

namespace tst_translations {

namespace {

// One message element of a .ts file. Context, source and comment together identify it; the
// remaining fields describe the state of its translation.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;  // numerus forms joined by '\n'
    QString type;         // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    // The separator keeps the parts apart, so context "ab" with source "c" cannot give the same
    // key as "a" with "bc". Describe() replaces the same character for output, so the two must
    // change together.
    QString key() const { return context + QChar(4) + source + QChar(4) + comment; }
};

// Reads the file in one forward pass. *error is written only on failure, so a caller must pass it
// in empty and may reuse it after a successful read. On failure the messages read so far are still
// returned, so check the error before using the list.
QList<Message> ReadTs(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    // Outlives the single message: a context names itself once, ahead of its messages, and each
    // message copies the latest name.
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is stored at its end tag, when its children have been read. The
        // readElementText() calls below consume the end tags of their own elements, so those never
        // arrive here.
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages << m;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts from a blank record; otherwise a message without a comment would inherit the
            // one before it, and plural forms would pile up.
            m = Message();
            m.context = context;
            m.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be read first, because readElementText() moves the reader on. A
            // numerus translation is not read as text, since its child elements would raise an
            // error; the loop visits its numerusform children instead.
            m.type = xml.attributes().value("type").toString();
            if (!m.numerus)
                m.translation = xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            // Forms "a" and "b" become "a\nb", which finished() splits again to look at each form.
            m.translation += (m.translation.isEmpty() ? QString() : QStringLiteral("\n")) + xml.readElementText();
        } else if (name != QLatin1String("TS") && name != QLatin1String("context")) {
            // Skips the element with everything inside it. TS and context are exempt because the
            // messages lie within them.
            xml.skipCurrentElement();  // locations, extra comments
        }
    }
    // A parse error also ends the loop above, so malformed or cut-off XML is reported here.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Leaves out entries marked vanished or obsolete, and keeps duplicates. upToDate() relies on the
// first when it compares the length of this list with the number of messages.
QStringList Keys(const QList<Message>& messages)
{
    QStringList keys;
    for (const Message& m : messages)
        if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
            keys << m.key();
    return keys;
}

// Sorted because a QSet has no stable order, so the same difference always prints the same way.
// Each key is taken by value since replace() changes it in place.
QString Describe(const QSet<QString>& keys)
{
    QStringList lines;
    for (QString key : keys)
        lines << key.replace(QChar(4), QStringLiteral(" | "));
    lines.sort();
    return lines.join(QStringLiteral("\n    "));
}

// Returns a set, so order and repetition do not count: "%1 of %2" and "%2: %1" both give {%1, %2}.
QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    return found;
}

const QString kLangDir = QStringLiteral(HALVERN_SOURCE_DIR "/lang");

}  // namespace

class TstTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void upToDate_data();
    void upToDate();
    void finished_data();
    void finished();

private:
    QTemporaryDir m_updated;  // the .ts files as the update target would leave them
};

// Runs the same update the `update_translations` target runs, on copies.
void TstTranslations::initTestCase()
{
    QVERIFY(m_updated.isValid());
    for (const QString& file : QDir(kLangDir).entryList({QStringLiteral("lang_*.ts")}))
        QVERIFY(QFile::copy(kLangDir + '/' + file, m_updated.filePath(file)));
    QProcess update;
    // Merges error output into the text that the last check prints if the update fails.
    update.setProcessChannelMode(QProcess::MergedChannels);
    // CMake needs the -D definitions ahead of -P for the script to see them.
    update.start(QStringLiteral(HALVERN_CMAKE),
                 {QStringLiteral("-DLUPDATE=" HALVERN_LUPDATE), QStringLiteral("-DSOURCE_DIR=" HALVERN_SOURCE_DIR),
                  QStringLiteral("-DTS_DIR=") + m_updated.path(), QStringLiteral("-P"),
                  kLangDir + QStringLiteral("/update_ts.cmake")});
    // Waits up to two minutes. This is also false when the program could not be started.
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, update.readAll().constData());
}

void TstTranslations::upToDate_data()
{
    QTest::addColumn<QString>("file");
    // initTestCase() copies every lang_*.ts, but a file is compared only if it has a row here, and
    // finished_data() keeps its own list.
    QTest::newRow("Chinese") << "lang_Chs.ts";
    QTest::newRow("English") << "lang_Eng.ts";
}

void TstTranslations::upToDate()
{
    QFETCH(QString, file);
    QString error;
    const QList<Message> kept = ReadTs(kLangDir + '/' + file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Message> current = ReadTs(m_updated.filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Without this, two files without messages would count as equal.
    QVERIFY(!current.isEmpty());

    const QStringList keptKeys = Keys(kept);
    const QSet<QString> keptSet(keptKeys.begin(), keptKeys.end());
    const QStringList currentKeys = Keys(current);
    const QSet<QString> currentSet(currentKeys.begin(), currentKeys.end());
    // The updated copy shows what the code has now: a key only there is missing from the kept
    // file, and a key only in the kept file is gone from the code. Texts the update marks as
    // vanished or obsolete are not in currentKeys, so they count as gone.
    const QSet<QString> missing = currentSet - keptSet;
    const QSet<QString> gone = keptSet - currentSet;
    // The size comparison fails as soon as the kept file holds a vanished or obsolete entry, even
    // if both key sets agree.
    QVERIFY2(missing.isEmpty() && gone.isEmpty() && keptKeys.size() == kept.size(),
             qPrintable(QStringLiteral("%1 is out of date; run the update_translations target.\n"
                                       "  texts of the code missing from it:\n    %2\n"
                                       "  texts the code no longer has:\n    %3")
                            .arg(file, Describe(missing), Describe(gone))));
}

void TstTranslations::finished_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("translated");  // the English file may leave texts as they are
    QTest::newRow("Chinese") << "lang_Chs.ts" << true;
    QTest::newRow("English") << "lang_Eng.ts" << false;
}

void TstTranslations::finished()
{
    QFETCH(QString, file);
    QFETCH(bool, translated);
    QString error;
    const QList<Message> messages = ReadTs(kLangDir + '/' + file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    // Collected rather than checked one by one, so a single run names every faulty entry.
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(" | ") + m.source + QStringLiteral(": ");
        // The first matching branch wins, so a message gives at most one fault. Any type counts,
        // for English too. The split finds an empty form among filled ones: "a\n" yields "a" and
        // "". Placeholders are compared over all plural forms together, and an empty English
        // translation skips that comparison.
        if (!m.type.isEmpty())
            faults << where + m.type;
        else if (translated && (m.translation.isEmpty() || m.translation.split('\n').contains(QString())))
            faults << where + QStringLiteral("empty translation");
        else if (!m.translation.isEmpty() && Placeholders(m.translation) != Placeholders(m.source))
            faults << where + QStringLiteral("placeholders differ in \"%1\"").arg(m.translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(file + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

HALVERN_TEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
} // namespace tst_translations
