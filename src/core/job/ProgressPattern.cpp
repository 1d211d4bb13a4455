#include "job/ProgressPattern.h"

#include <QStringView>
#include <unicode/uregex.h>

namespace
{

// The characters ICU's dot does not match when no flags are given.
bool isLineTerminator(char16_t c)
{
    return (c >= 0x0a && c <= 0x0d) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Whether the pattern matches somewhere in this line. It does exactly when the line holds, in
// this order and without overlap, a "%" that is not its first character, then ", ", then
// " fps", then "eta ": the earliest of each piece after the previous one is the cheapest test.
// It is linear, whereas ICU backtracks through every combination of pieces on a long line in
// which they come in a failing order, so lines that cannot match never reach ICU.
bool lineCanMatch(QStringView line)
{
    qsizetype at = line.indexOf(u'%', 1);
    if (at < 0)
        return false;
    at = line.indexOf(u", ", at + 1);
    if (at < 0)
        return false;
    at = line.indexOf(u" fps", at + 2);
    if (at < 0)
        return false;
    return line.indexOf(u"eta ", at + 4) >= 0;
}

} // namespace

ProgressPattern::ProgressPattern()
{
    UErrorCode status = U_ZERO_ERROR;
    m_regex = uregex_openC(".(.*)%.*, (.*) fps.*eta (.*)", 0, nullptr, &status);
    if (U_SUCCESS(status))
        uregex_setTimeLimit(m_regex, kTimeLimit, &status);
    if (U_FAILURE(status)) {
        qWarning("ProgressPattern: ICU refused the progress pattern: %s", u_errorName(status));
        uregex_close(m_regex);
        m_regex = nullptr;
    }
}

ProgressPattern::~ProgressPattern()
{
    uregex_close(m_regex);
}

std::optional<ProgressPattern::Match> ProgressPattern::firstMatch(const QString &text) const
{
    if (!m_regex || text.isEmpty())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    uregex_setText(m_regex, reinterpret_cast<const UChar *>(text.utf16()),
                   static_cast<int32_t>(text.size()), &status);
    std::optional<Match> result;
    const QStringView view(text);
    const qsizetype size = text.size();
    // No match crosses a line end, so matching one line at a time finds the same first match
    // while ICU only ever sees the one line that holds it.
    for (qsizetype begin = 0; begin < size && U_SUCCESS(status);) {
        qsizetype end = begin;
        while (end < size && !isLineTerminator(view[end].unicode()))
            ++end;
        if (lineCanMatch(view.sliced(begin, end - begin))) {
            uregex_setRegion64(m_regex, begin, end, &status);
            const bool found = uregex_findNext(m_regex, &status);
            if (found && U_SUCCESS(status)) {
                auto group = [&](int32_t n) {
                    const int64_t from = uregex_start64(m_regex, n, &status);
                    const int64_t to = uregex_end64(m_regex, n, &status);
                    return U_SUCCESS(status) ? text.mid(from, to - from) : QString();
                };
                Match match{group(1), group(2), group(3)};
                if (U_SUCCESS(status))
                    result = std::move(match);
                break;
            }
            // A failure (the time limit, the backtracking stack) ends the loop: the first
            // match would have been in this line, so no later line may stand in for it.
        }
        begin = end + 1;
    }
    // Do not leave ICU pointing into a string it does not own.
    status = U_ZERO_ERROR;
    static const UChar empty[1] = {0};
    uregex_setText(m_regex, empty, 0, &status);
    return result;
}
