#pragma once
// Texts of the operation-log codes 0 to 121, translated at first use and then fixed
// for the life of the process. Texts come back with their placeholders unfilled.
// Callers fill them with one multi-argument QString::arg call, e.g.
//   TxtLogStr::GetInstance()->GetLogText(61).arg(deviceName, presetName)
// so that a name holding "%1" is shown as it is and cannot take the next value.

#include <QMap>
#include <QObject>
#include <QString>

class TxtLogStr : public QObject
{
    Q_OBJECT
public:
    // The one instance, built and filled on first use; never released. GUI thread.
    static TxtLogStr* GetInstance();

    // The text of an operation code, or "" for a code without one.
    QString GetLogText(int code) const;

    // A text of an entry as the log page shows and exports it: control and line
    // characters, and the characters that show nothing or steer the text around them
    // (format characters such as U+200B, the soft hyphen, bidi marks and tags; the
    // Hangul fillers), as the escapes the service writes (backslash n, x1b, u200b; past
    // U+FFFF its two UTF-16 halves). An entry the service escaped passes unchanged, its
    // backslashes included; one stored before the service escaped is made harmless the
    // same way.
    static QString ShownText(const QString& text);

private:
    explicit TxtLogStr(QObject* parent = nullptr);
    void InitLogTable();

    QMap<int, QString> m_table;
    static TxtLogStr* s_instance;
};
