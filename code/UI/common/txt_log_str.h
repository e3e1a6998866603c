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

private:
    explicit TxtLogStr(QObject* parent = nullptr);
    void InitLogTable();

    QMap<int, QString> m_table;
    static TxtLogStr* s_instance;
};
