#pragma once
// One field of a CSV line: quoted, with inner quotes doubled, when it holds a comma,
// a quote or a line break; as it is otherwise.

#include <QSet>
#include <QString>

inline QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Names of the picture files an export writes into its picture folder.
//   QSet<QString> taken;                        // one per export
//   const QString file = DistinctFileName(SafeFileName(name), taken);

// The file-name part of a name from a device or a record, with characters a file name may
// not hold as "_"; empty for an empty name and for "." or "..", which name folders.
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
    return file;
}

// file, or file with "_2", "_3" ... before its extension when a name of this export
// already took it (any case); the answer is taken from then on. Empty stays empty.
inline QString DistinctFileName(const QString& file, QSet<QString>& taken)
{
    if (file.isEmpty())
        return QString();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? file.left(dot) : file;
    const QString suffix = dot > 0 ? file.mid(dot) : QString();
    QString candidate = file;
    for (int n = 2; taken.contains(candidate.toLower()); ++n)
        candidate = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(suffix);
    taken.insert(candidate.toLower());
    return candidate;
}
