#pragma once
// The log file of SysLog: one line per call, written whole under a lock, plus an
// in-memory ring of recent lines for tests. Control characters in texts are written
// escaped ("\n", "\x1b", the bidirectional ones as "\x202e"), so a text never starts a
// line of its own nor reads in another direction; a text is cut at 64 Ki characters,
// ending in " ...(cut)". The file is
// rotated at a size limit: service.log.1 is the newest old file. A message one thread
// writes again and again (same level, place and text, each within 5 s of the last) is
// written to the file once, then its count ("... 524,285 more like this") once the run
// ends, so one program cannot push the others' lines out of the rotation; the ring keeps
// every line.

#include <QString>
#include <QStringList>

namespace SimLog {

void SetFile(const QString& path);
// Rotation at maxBytes, keeping keep old files (0: never rotate).
void SetRotation(qint64 maxBytes, int keep);
QString Escape(const QString& text);
void Write(long long pid, void* tid, int level, const char* srcFile, int line, const QString& text);
// A line of the stand-in itself.
void Internal(int level, const QString& text);
// Writes the counts of runs not ended yet.
void Flush();
// Recent lines as "L<level> <text>" (no time, pid or thread), oldest first.
QStringList Recent();
void ClearRecent();

}  // namespace SimLog
