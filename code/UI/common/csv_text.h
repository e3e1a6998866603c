#pragma once
// One field of a CSV line, as every export of the client writes it:
// - a text that a spreadsheet would take for a formula (its first character "=", "+",
//   "-", "@", a tab or a carriage return) gets a leading apostrophe, which spreadsheets
//   show as plain text; a plain number ("-12", "+3.5") and a dash line ("--") are no
//   formula and stay as they are;
// - a field holding a comma, a quote or a line break is quoted, inner quotes doubled.
// Times, numbers and paths that the client formats itself start with none of these and
// come out unchanged.

#include <QHash>
#include <QSet>
#include <QString>

inline bool CsvLooksLikeFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first == QLatin1Char('\t') || first == QLatin1Char('\r') || first == QLatin1Char('=')
        || first == QLatin1Char('@'))
        return true;
    if (first != QLatin1Char('+') && first != QLatin1Char('-'))
        return false;
    if (text.count(QLatin1Char('-')) == text.size())
        return false;
    // A sign, digits and at most one decimal point with digits after it: a number.
    int i = 1;
    int digits = 0;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 0x80) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.') && digits > 0) {
        ++i;
        int decimals = 0;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 0x80) {
            ++i;
            ++decimals;
        }
        if (decimals == 0)
            return true;
    }
    return digits == 0 || i < text.size();
}

inline QString CsvField(const QString& text)
{
    const QString cell = CsvLooksLikeFormula(text) ? QLatin1Char('\'') + text : text;
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\r'))
        && !cell.contains(QLatin1Char('\n')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Names of the picture files an export writes into its picture folder.
//   QSet<QString> taken;                        // one per export
//   QHash<QString, int> next;
//   const QString file = DistinctFileName(SafeFileName(name), taken, &next);

// The longest file name SafeFileName gives, in bytes of the local 8-bit encoding: room
// under the usual 255 for the "_2", "_3" ... of DistinctFileName.
const int kSafeFileNameBytes = 240;

// The file-name part of a name from a device or a record, with characters a file name may
// not hold as "_", shortened before its extension to kSafeFileNameBytes; empty for an
// empty name and for "." or "..", which name folders.
inline QString SafeFileName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    QString file = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    for (QChar& c : file) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kForbidden.contains(c))
            c = QLatin1Char('_');
    }
    if (file.count(QLatin1Char('.')) == file.size())
        return QString();
    if (file.toLocal8Bit().size() > kSafeFileNameBytes) {
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        // An extension of a few characters is kept; a longer tail is part of the name.
        QString suffix = dot > 0 && file.size() - dot <= 16 ? file.mid(dot) : QString();
        QString base = file.left(file.size() - suffix.size());
        while (!base.isEmpty() && (base + suffix).toLocal8Bit().size() > kSafeFileNameBytes) {
            base.chop(1);
            if (!base.isEmpty() && base.at(base.size() - 1).isHighSurrogate())
                base.chop(1);
        }
        file = base + suffix;
    }
    return file;
}

// file, or file with "_2", "_3" ... before its extension when a name of this export
// already took it (any case); the answer is taken from then on. Empty stays empty. With
// next, the number to try first for each name is kept there, so the numbers a name has
// already passed are not tried again.
inline QString DistinctFileName(const QString& file, QSet<QString>& taken, QHash<QString, int>* next = nullptr)
{
    if (file.isEmpty())
        return QString();
    const QString key = file.toLower();
    if (!taken.contains(key)) {
        taken.insert(key);
        return file;
    }
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? file.left(dot) : file;
    const QString suffix = dot > 0 ? file.mid(dot) : QString();
    int n = next ? qMax(2, next->value(key, 2)) : 2;
    QString candidate = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(suffix);
    while (taken.contains(candidate.toLower()))
        candidate = QStringLiteral("%1_%2%3").arg(base).arg(++n).arg(suffix);
    taken.insert(candidate.toLower());
    if (next)
        next->insert(key, n + 1);
    return candidate;
}
