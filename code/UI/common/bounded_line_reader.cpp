#include "bounded_line_reader.h"

#include <QIODevice>

namespace {

const int kChunkBytes = 64 * 1024;

} // namespace

BoundedLineReader::BoundedLineReader(QIODevice& device) : m_device(device) {}

bool BoundedLineReader::Fill()
{
    if (m_pos < m_buffer.size())
        return true;
    if (m_eof)
        return false;
    m_buffer.resize(kChunkBytes);
    m_pos = 0;
    const qint64 n = m_device.read(m_buffer.data(), kChunkBytes);
    m_buffer.resize(n > 0 ? int(n) : 0);
    if (n <= 0)
        m_eof = true;
    return n > 0;
}

bool BoundedLineReader::AtEnd()
{
    return !Fill();
}

bool BoundedLineReader::ReadLine(QByteArray& line, int maxBytes, bool* cut)
{
    line.clear();
    if (cut)
        *cut = false;
    if (!Fill())
        return false;
    bool over = false;
    while (Fill()) {
        const int end = m_buffer.indexOf('\n', m_pos);
        const int stop = end < 0 ? m_buffer.size() : end;
        const int room = qMax(0, maxBytes + 1 - line.size()); // one more: a "\r" may end it
        const int take = qMin(stop - m_pos, room);
        if (take > 0)
            line.append(m_buffer.constData() + m_pos, take);
        if (stop - m_pos > take)
            over = true;
        m_consumed += stop - m_pos;
        m_pos = stop;
        if (end >= 0) {
            ++m_pos;
            ++m_consumed;
            break;
        }
    }
    if (line.endsWith('\r') && !over)
        line.chop(1);
    if (line.size() > maxBytes) {
        line.truncate(maxBytes);
        over = true;
    }
    if (cut)
        *cut = over;
    return true;
}
