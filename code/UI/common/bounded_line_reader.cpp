/*
 * Cuts a byte stream into CSV records while holding one chunk and one length-limited record.
 * ReadRecord runs a small state machine over the bytes that Fill supplies; its state outlives a
 * chunk change, so a field may straddle two chunks. The "\n" of a "\r\n" pair is dropped by Fill
 * when the next byte is wanted. If a quoted field stays open, Rewind seeks back behind its first
 * line end and normal reading resumes there.
 */
#include "bounded_line_reader.h"

#include <QIODevice>
#include <cstring>

namespace {

const int kChunkBytes = 64 * 1024;

// The first "\r" or "\n" in [from, to), or to.
const char* LineEnd(const char* from, const char* to)
{
    const auto* lf = static_cast<const char*>(std::memchr(from, '\n', size_t(to - from)));
    const char* end = lf ? lf : to;
    // Searching only up to the "\n" already found gives the nearer of the two.
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(end - from)));
    return cr ? cr : end;
}

} // namespace

// Offsets count from 0 and Rewind seeks by them, so the device must stand at its start here. It is
// held by reference and has to outlive the reader.
BoundedLineReader::BoundedLineReader(QIODevice& device) : m_device(device) {}

bool BoundedLineReader::Fill()
{
    for (;;) {
        if (m_pos < m_buffer.size()) {
            // The flag survives a chunk change, so a "\r" ending one chunk still pairs with a "\n"
            // opening the next.
            if (m_afterCr) {
                m_afterCr = false;
                if (m_buffer.at(m_pos) == '\n') {
                    ++m_pos;
                    continue;
                }
            }
            return true;
        }
        if (m_eof)
            return false;
        // Comes before the resize: the old size is what moves the offset on to the new chunk.
        m_bufferStart += m_buffer.size();
        m_buffer.resize(kChunkBytes);
        m_pos = 0;
        const qint64 n = m_device.read(m_buffer.data(), kChunkBytes);
        m_buffer.resize(n > 0 ? int(n) : 0);
        if (n <= 0)
            m_eof = true;
    }
}

bool BoundedLineReader::Rewind(qint64 offset, char lineEnd)
{
    if (m_device.isSequential() || !m_device.seek(offset + 1))
        return false;
    m_bufferStart = offset + 1;
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    // Behind a "\r" may stand the "\n" of the same line end, which would otherwise read as an
    // empty record.
    m_afterCr = lineEnd == '\r';
    return true;
}

bool BoundedLineReader::AtEnd()
{
    return !Fill();
}

void BoundedLineReader::SkipBlankLines()
{
    while (Fill()) {
        const char* data = m_buffer.constData();
        const int size = m_buffer.size();
        int i = m_pos;
        while (i < size && (data[i] == '\n' || data[i] == '\r'))
            ++i;
        m_pos = i;
        if (i < size)
            return;
    }
}

bool BoundedLineReader::ReadRecord(QByteArray& record, int maxBytes, Status* status)
{
    record.clear();
    if (status)
        *status = Whole;
    if (!Fill())
        return false;
    Status result = Whole;
    enum State { FieldStart, Plain, Quoted, QuoteSeen } state = FieldStart;
    bool over = false;
    // The first line end inside a quoted field: where the record goes back to when the
    // field does not close.
    qint64 firstEnd = -1;
    char firstEndChar = 0;
    int firstEndSize = 0;
    while (Fill()) {
        const char* data = m_buffer.constData();
        const int size = m_buffer.size();
        if (over) {
            // Past the limit only the next line end counts.
            const char* end = LineEnd(data + m_pos, data + size);
            if (end == data + size) {
                m_pos = size;
                continue;
            }
            m_pos = int(end - data) + 1;
            m_afterCr = *end == '\r';
            if (status)
                *status = result;
            return true;
        }
        const int room = maxBytes - record.size();
        // Looks at one byte more than fits, so a record of exactly maxBytes still counts as Whole:
        // with maxBytes 4, "abcd\n" meets its line end at the fifth byte, while "abcde" runs past
        // the limit. The 64-bit sum cannot overflow when maxBytes is large.
        const int stop = int(qMin<qint64>(size, qint64(m_pos) + room + 1));
        int i = m_pos;
        bool ended = false;
        for (; i < stop; ++i) {
            const char c = data[i];
            if (state == Quoted) {
                if (c == '"') {
                    state = QuoteSeen;
                } else if ((c == '\n' || c == '\r') && firstEnd < 0) {
                    firstEnd = m_bufferStart + i;
                    firstEndChar = c;
                    firstEndSize = record.size() + (i - m_pos);
                }
                continue;
            }
            if (c == '\n' || c == '\r') {
                ended = true;
                break;
            }
            if (c == ',')
                state = FieldStart;
            else if (state == FieldStart || state == QuoteSeen)
                state = c == '"' ? Quoted : Plain;
        }
        if (ended) {
            record.append(data + m_pos, i - m_pos);
            m_pos = i + 1;
            m_afterCr = data[i] == '\r';
            if (status)
                *status = result;
            return true;
        }
        if (i - m_pos <= room) {
            record.append(data + m_pos, i - m_pos);
            m_pos = i;
            continue;
        }
        // One byte past the limit. (Rewind drops the buffer data points into.)
        record.append(data + m_pos, room);
        m_pos += room;
        // On a device that cannot seek, Rewind fails and the record is reported as TooLong
        // instead.
        if ((state == Quoted || state == QuoteSeen) && firstEnd >= 0 && Rewind(firstEnd, firstEndChar)) {
            record.truncate(firstEndSize);
            if (status)
                *status = Unclosed;
            return true;
        }
        over = true;
        result = TooLong;
    }
    // The end of the file.
    if (!over && state == Quoted) {
        result = Unclosed;
        if (firstEnd >= 0 && Rewind(firstEnd, firstEndChar))
            record.truncate(firstEndSize);
    }
    if (status)
        *status = result;
    return true;
}
