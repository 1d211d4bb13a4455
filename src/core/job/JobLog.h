#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Everything the programs of a job printed, kept in memory up to a bound: the first
// kHeadBytes and the last kTailBytes (8 MiB together, far more than x264 prints for a
// feature film's two passes). What falls between them is counted and marked in the text.
class JobLog
{
public:
    static constexpr qsizetype kHeadBytes = 1 << 20;
    static constexpr qsizetype kTailBytes = 7 << 20;

    void clear();
    void append(const QString &text);

    // UTF-8, with a line saying how much was left out when the bound was reached, and each
    // line as it last stood (settled).
    QByteArray text() const;
    // A terminal's view of a text: x264 redraws its progress line by line, each state ended
    // by a carriage return, and a line holds hundreds of them. Each such run keeps only its
    // last state that says something (x264 blanks the line before its closing words), on a
    // line of its own, followed by what was written over it; no carriage return is left.
    static QByteArray settled(const QByteArray &text);
    bool isEmpty() const { return m_head.isEmpty() && m_tail.isEmpty(); }

private:
    QByteArray m_head;
    bool m_headFull = false;
    QList<QByteArray> m_tail;
    qsizetype m_tailBytes = 0;
    qsizetype m_dropped = 0;
};
