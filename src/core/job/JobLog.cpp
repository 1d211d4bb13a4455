#include "job/JobLog.h"

void JobLog::clear()
{
    *this = JobLog();
}

void JobLog::append(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return;
    if (!m_headFull) {
        if (m_head.size() + bytes.size() <= kHeadBytes) {
            m_head += bytes;
            return;
        }
        m_headFull = true;
    }
    if (bytes.size() > kTailBytes) {
        // One piece larger than the whole tail: only its end can be kept.
        m_dropped += bytes.size() - kTailBytes;
        bytes = bytes.right(kTailBytes);
    }
    m_tail.append(bytes);
    m_tailBytes += bytes.size();
    while (m_tailBytes > kTailBytes) {
        m_tailBytes -= m_tail.constFirst().size();
        m_dropped += m_tail.constFirst().size();
        m_tail.removeFirst();
    }
}

QByteArray JobLog::text() const
{
    QByteArray all = m_head;
    if (m_dropped > 0) {
        if (!all.endsWith('\n'))
            all += '\n';
        all += QByteArrayLiteral("[... ") + QByteArray::number(m_dropped) +
               QByteArrayLiteral(" bytes of output left out here ...]\n");
    }
    for (const QByteArray &piece : m_tail)
        all += piece;
    return all;
}
