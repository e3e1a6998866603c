#pragma once
// The log file of SysLog: one line per call, written whole under a lock, plus an
// in-memory ring of recent lines for tests.

#include <QString>
#include <QStringList>

namespace SimLog {

void SetFile(const QString& path);
void Write(long long pid, void* tid, int level, const char* srcFile, int line, const QString& text);
// A line of the stand-in itself.
void Internal(int level, const QString& text);
// Recent lines as "L<level> <text>" (no time, pid or thread), oldest first.
QStringList Recent();
void ClearRecent();

}  // namespace SimLog
