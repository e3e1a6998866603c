#pragma once
// Words for the service library's result codes.
//   TxtErrCode::GetInstance()->GetErrorText(ret);
// Callers ask for the instance at each use and keep no pointer to it. Messages are
// translated when the table is built; ReleaseInstance after a language change makes
// the next GetInstance build the table again in the new language. GUI thread only.

#include <QMap>
#include <QObject>
#include <QString>
#include <list>

#include "svc_session.h"

class TxtErrCode : public QObject
{
    Q_OBJECT
public:
    static TxtErrCode* GetInstance();
    static void ReleaseInstance();

    // The message of a code; "Unknown error(<code>)." for a code without entry.
    QString GetErrorText(int code) const;
    // The message shaped for use inside a longer text: a one-sentence message gets a
    // lower-case first letter and loses its final full stop ("..." is kept).
    QString GetErrorTextInSentence(int code) const;
    // The message after the name of what it is about ("IPC-Hall-CH01: Camera offline."),
    // whole as it reads alone; the message alone without a name.
    QString GetNamedErrorText(const QString& name, int code) const;
    // "Result: <n> succeeded, <m> failed." when any item failed, else empty.
    QString GetBatchResultText(const std::list<CBatchTaskResult>& results) const;

private:
    explicit TxtErrCode(QObject* parent = nullptr);
    void InitErrorTable();

    QMap<int, QString> m_errorTable;
    static TxtErrCode* s_instance;
};
