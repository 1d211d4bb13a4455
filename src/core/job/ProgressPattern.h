#pragma once

#include <QString>
#include <optional>

struct URegularExpression;

// The encoder's progress line, for example
//   [12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07
// read with the ICU pattern ".(.*)%.*, (.*) fps.*eta (.*)": no options, so the dot stops at
// line terminators and a match lies within one line. Only the first match counts; its
// captures are returned exactly as matched, blanks included.
class ProgressPattern
{
public:
    struct Match {
        QString percent; // from the match's second character up to the chosen "%"
        QString fps;
        QString eta; // up to the end of the line
    };

    ProgressPattern();
    ~ProgressPattern();
    ProgressPattern(const ProgressPattern &) = delete;
    ProgressPattern &operator=(const ProgressPattern &) = delete;

    // The first match in `text`, or none. Also none when ICU gives up on the line that holds
    // the first match because its backtracking went past the step limit: such a line is not
    // output of the encoder, and the caller must not be held on it.
    std::optional<Match> firstMatch(const QString &text) const;

    // ICU's limit for one match, in its units of processing steps (one unit took 0.15 to
    // 0.3 ms on the build machine, so the limit holds the main thread about 1 to 1.5 ms). A real
    // progress line matches in a small fraction of one unit; a line that needs more was built to
    // make the engine backtrack. Counted in steps, not in time, so the answer does not depend
    // on how busy the machine is.
    static constexpr int kTimeLimit = 5;

private:
    URegularExpression *m_regex = nullptr;
};
