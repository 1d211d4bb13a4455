/*
 * Stores a job's output as UTF-8 in a head that stays as first filled and a tail that gives up its
 * oldest pieces. append() stores text raw, so redraws count against both bounds. text() joins the
 * two, marks any gap and settles the joined copy, so redraws that arrived in separate pieces still
 * merge.
 */
#include "job/JobLog.h"

#include <QCoreApplication>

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
        // The first piece that does not fit closes the head, even with room left: a later, shorter
        // piece put there would come before text already in the tail.
        m_headFull = true;
    }
    if (bytes.size() > kTailBytes) {
        // One piece larger than the whole tail: only its end can be kept.
        m_dropped += bytes.size() - kTailBytes;
        bytes = bytes.right(kTailBytes);
    }
    m_tail.append(bytes);
    m_tailBytes += bytes.size();
    // Whole pieces go, so the tail can end up well under its bound. The newest piece stays, as it
    // is no larger than the bound by itself.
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
        all += QCoreApplication::translate("JobLog", "[... %1 bytes of output left out here ...]")
                   .arg(m_dropped)
                   .toUtf8() +
               '\n';
    }
    for (const QByteArray &piece : m_tail)
        all += piece;
    return settled(all);
}

QByteArray JobLog::settled(const QByteArray &text)
{
    if (!text.contains('\r'))
        return text;
    const auto blank = [](const QByteArray &state) { return state.trimmed().isEmpty(); };
    QByteArray out;
    out.reserve(text.size());
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> states = lines[i].split('\r');
        // The states each ended by a carriage return, then what follows the last one.
        QByteArray lastState;
        for (qsizetype s = 0; s + 1 < states.size(); ++s) {
            if (!blank(states[s]))
                lastState = states[s];
        }
        const QByteArray &rest = states.constLast();
        // The padding that only wiped the longer state before goes with the state.
        while (lastState.endsWith(' '))
            lastState.chop(1);
        // "10%\r20%\r  \rdone" has the last state "20%" and the rest "done", and gives two lines;
        // "a\r\n" gives "a\n", since a blank rest adds nothing.
        if (!lastState.isEmpty()) {
            out += lastState;
            if (!blank(rest))
                out += '\n';
        }
        if (!blank(rest) || lastState.isEmpty())
            out += rest;
        if (i + 1 < lines.size())
            out += '\n';
    }
    return out;
}
