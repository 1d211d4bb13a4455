/*
 * Reads numbers and paths leniently out of free text: each reading takes what it can from the
 * front and falls back to zero or the unchanged text, and none reports an error. A caller that
 * must refuse bad input has to check the text itself.
 */
#include "platform/TextReadings.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <climits>

namespace TextReadings
{

bool isBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int intValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i].unicode() - '0');
        // Held at 2147483648, one past INT_MAX, so the next multiplication by ten cannot overflow
        // however many digits follow. That one extra also lets "-2147483648" come out as INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // saturate, keep scanning
        ++i;
    }
    if (negative)
        return value > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double doubleValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // Only ASCII can be part of a number; from_chars ignores the process locale.
    QByteArray bytes;
    for (qsizetype j = i; j < text.size() && text[j].unicode() < 128; ++j)
        bytes.append(static_cast<char>(text[j].unicode()));
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    bool negative = false;
    // The sign is taken here because from_chars accepts no leading plus.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    double value = 0.0;
    // A number too large or too small for a double leaves value untouched, so it reads 0.
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    return negative ? -value : value;
}

QString pathWithoutExtension(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf('/');
    const qsizetype dot = p.lastIndexOf('.');
    // In "/m/my.clip.mov" the slash is at 2 and the dot at 10, so the name is cut. In "/m/.hidden"
    // the dot at 3 is not past 3. Without a slash, -1 makes the same test work.
    if (dot > slash + 1)
        return p.left(dot);
    return p;
}

QString formatFixed(double value)
{
    return QString::asprintf("%f", value);
}

QString lastLines(const QString &text, qsizetype count)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n]"));
    QStringList lines = text.split(lineEnd, Qt::SkipEmptyParts);
    // Blank lines go before the count is applied, so they take no place among the last lines.
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return lines.join(QLatin1Char('\n'));
}

} // namespace TextReadings
