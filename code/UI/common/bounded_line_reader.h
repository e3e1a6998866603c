#pragma once
// Lines of a text file an operator chose, read in chunks and never held past a limit: a
// longer line keeps its first maxBytes bytes and the rest of it is skipped unread into
// memory. A line ends at "\n"; a "\r" before it is dropped; a final line end makes no
// extra line.
//   QFile file(path);
//   file.open(QIODevice::ReadOnly);
//   BoundedLineReader reader(file);
//   QByteArray line;
//   bool cut = false;
//   while (reader.ReadLine(line, 64 * 1024, &cut)) ...

#include <QByteArray>

class QIODevice;

class BoundedLineReader
{
public:
    explicit BoundedLineReader(QIODevice& device);

    // False at the end of the file. cut tells whether the line ran past maxBytes.
    bool ReadLine(QByteArray& line, int maxBytes, bool* cut = nullptr);
    // Whether no line is left.
    bool AtEnd();
    // Bytes read so far, line ends and skipped bytes included.
    qint64 Consumed() const { return m_consumed; }

private:
    bool Fill();

    QIODevice& m_device;
    QByteArray m_buffer;
    int m_pos = 0;
    bool m_eof = false;
    qint64 m_consumed = 0;
};
