#pragma once
// Records of a CSV file an operator chose, read in chunks and never held past a limit.
// As common CSV readers read them:
// - a line ends at "\r\n", "\n" or "\r"; a final line end makes no extra record, and
//   SkipBlankLines passes over blank lines as fast as the file is read;
// - a quote opens a quoted field only at the start of a field, where a doubled quote is
//   a quote and line ends belong to the field; anywhere else a quote is a plain character.
// A record longer than the limit keeps its first maxBytes bytes, and reading goes on at
// the next line end after the limit, the rest skipped unread into memory. A quoted field
// that is still open at the limit or at the end of the file fails its first line alone:
// reading goes on after that line, so the lines it took in are read again as records.
//   QFile file(path);
//   file.open(QIODevice::ReadOnly);
//   BoundedLineReader reader(file);
//   QByteArray record;
//   BoundedLineReader::Status status;
//   while (reader.ReadRecord(record, 64 * 1024, &status)) ...

#include <QByteArray>

class QIODevice;

class BoundedLineReader
{
public:
    enum Status {
        Whole,     // the record as the file holds it
        TooLong,   // cut at the limit; the rest of its line was skipped
        Unclosed,  // its first line alone: a quoted field did not close
    };

    explicit BoundedLineReader(QIODevice& device);

    // False at the end of the file. The record's own line ends are not in it.
    bool ReadRecord(QByteArray& record, int maxBytes, Status* status = nullptr);
    // Whether no record is left.
    bool AtEnd();
    // Skips the line ends at the reading position: blank lines, read as no record.
    void SkipBlankLines();
    // Where the next record starts, in bytes from the start of the device.
    qint64 Position() const { return m_bufferStart + m_pos; }

private:
    bool Fill();
    // Goes back to just after the line end at offset (a "\r" or "\n").
    bool Rewind(qint64 offset, char lineEnd);

    QIODevice& m_device;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0;
    int m_pos = 0;
    bool m_eof = false;
    bool m_afterCr = false;  // a "\n" next belongs to the "\r" before it
};
