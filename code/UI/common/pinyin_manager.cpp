/*
 * Loads Mandarin readings from a Unihan text file, strips their tone marks and uses them to
 * transcribe and order text. The constructor fills m_readings once and the lookups only read it;
 * GetPinyin also keeps its results in m_cache under m_cacheMutex. Compare works straight from two
 * strings, while CompareReadings takes lists such as GetPinyin makes, and both put characters
 * without a reading before those with one. If the file cannot be opened the table stays empty, and
 * Compare falls back to character codes.
 */
#include "pinyin_manager.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include "log_util.h"
#include "svc_common_util.h"

PinyinManager* PinyinManager::s_instance = nullptr;

namespace {

// The vowel without its tone mark: each of ā á ǎ à gives a, and so on; ǖ ǘ ǚ ǜ give ü.
QChar PlainVowel(QChar c)
{
    switch (c.unicode()) {
    case 0x0101:
    case 0x00E1:
    case 0x01CE:
    case 0x00E0:
        return QLatin1Char('a');
    case 0x014D:
    case 0x00F3:
    case 0x01D2:
    case 0x00F2:
        return QLatin1Char('o');
    case 0x0113:
    case 0x00E9:
    case 0x011B:
    case 0x00E8:
        return QLatin1Char('e');
    case 0x012B:
    case 0x00ED:
    case 0x01D0:
    case 0x00EC:
        return QLatin1Char('i');
    case 0x016B:
    case 0x00FA:
    case 0x01D4:
    case 0x00F9:
        return QLatin1Char('u');
    case 0x01D6:
    case 0x01D8:
    case 0x01DA:
    case 0x01DC:
        // ü stays apart from u, so lü and lu remain different readings.
        return QChar(0x00FC);
    default:
        return c;
    }
}

// "zhōng" -> "zhong", "lǜ" -> "lü".
QString StripToneMarks(QString reading)
{
    for (QChar& c : reading)
        c = PlainVowel(c);
    return reading;
}

// QString::compare may return any negative or positive number; this reduces it to -1, 0 or 1.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

PinyinManager* PinyinManager::GetInstance()
{
    if (!s_instance) {
        // The file name is appended directly, so the module path has to end in a separator.
        const QString path
            = QString::fromUtf8(CCommonUtil::GetModulePath().c_str()) + QStringLiteral("res/Unihan_Readings.txt");
        s_instance = new PinyinManager(path);
    }
    return s_instance;
}

void PinyinManager::DestroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

PinyinManager::PinyinManager(const QString& readingsFile)
{
    LoadReadings(readingsFile);
}

void PinyinManager::LoadReadings(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UI_LOG(4, QString("Open file [%1] failed").arg(path));
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString key = QStringLiteral("kMandarin");
    QString line;
    while (stream.readLineInto(&line)) {
        if (line.startsWith(QLatin1Char('#')) || !line.contains(key))
            continue;
        bool haveCode = false;
        uint code = 0;
        QString reading;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The fields U+4E2D, kMandarin and zhōng store zhong under 0x4E2D. Of several fields that
        // are neither code nor key, the last one wins.
        for (const QString& field : fields) {
            if (field.startsWith(QLatin1String("U+")))
                code = field.mid(2).toUInt(&haveCode, 16);
            else if (field != key)
                reading = field;
        }
        // A line without a code point or a reading is not a reading.
        if (!haveCode || reading.isEmpty())
            continue;
        // Code points ascend; the table serves single UTF-16 code units only.
        if (code > 0xFFFF)
            break;
        m_readings.insert(static_cast<ushort>(code), StripToneMarks(reading));
    }
}

void PinyinManager::GetPinyin(const QString& text, QList<PinyinChar>& out)
{
    // Lowered before the lookup so that ABC and abc share one cache entry.
    const QString lower = text.toLower();
    QMutexLocker lock(&m_cacheMutex);
    const auto cached = m_cache.constFind(lower);
    if (cached != m_cache.constEnd()) {
        out = cached.value();
        return;
    }
    out.clear();
    for (const QChar c : lower) {
        const auto it = m_readings.constFind(c.unicode());
        if (it != m_readings.constEnd())
            out.append(PinyinChar{true, it.value()});
        else
            out.append(PinyinChar{false, QString(c)});
    }
    // Entries stay until ClearCache; nothing here limits their number.
    m_cache.insert(lower, out);
}

int PinyinManager::CompareChar(QChar a, QChar b) const
{
    const auto readingA = m_readings.constFind(a.unicode());
    const auto readingB = m_readings.constFind(b.unicode());
    const bool foundA = readingA != m_readings.constEnd();
    const bool foundB = readingB != m_readings.constEnd();
    if (!foundA && !foundB)
        return a > b ? 1 : (a < b ? -1 : 0);
    // A character without a reading sorts first: '1' against 中 gives -1.
    if (!foundA)
        return -1;
    if (!foundB)
        return 1;
    return Sign(QString::compare(readingA.value(), readingB.value()));
}

int PinyinManager::Compare(const QString& a, const QString& b) const
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const int result = CompareChar(a.at(i).toLower(), b.at(i).toLower());
        if (result != 0)
            return result;
    }
    // With an equal common part the shorter text comes first: 中 against 中国 gives -1.
    return a.size() > b.size() ? 1 : (a.size() < b.size() ? -1 : 0);
}

int PinyinManager::CompareEntry(const PinyinChar& a, const PinyinChar& b) const
{
    // Keeps the order of CompareChar, so lists made by GetPinyin sort as their texts do in
    // Compare.
    if (a.found != b.found)
        return a.found ? 1 : -1;
    return Sign(QString::compare(a.text, b.text));
}

int PinyinManager::CompareReadings(const QList<PinyinChar>& a, const QList<PinyinChar>& b) const
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const int result = CompareEntry(a.at(i), b.at(i));
        if (result != 0)
            return result;
    }
    return a.size() > b.size() ? 1 : (a.size() < b.size() ? -1 : 0);
}

void PinyinManager::ClearCache()
{
    QMutexLocker lock(&m_cacheMutex);
    m_cache.clear();
}
