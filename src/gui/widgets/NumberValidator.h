#pragma once

#include <QValidator>
#include <functional>

// What a number field takes: digits only (no sign, no blanks), a value from `minimum` to
// `maximum`, and a decimal point (or the locale's decimal separator) only where `decimals`
// allows it.
struct NumberRule {
    double minimum = 0;
    double maximum = 0;
    bool decimals = false;
};

// Refuses keystrokes that cannot lead to a number of the rule: letters, signs, a second
// point, a value past the maximum. An empty field, a lone point or a value under the minimum
// are kept while the user types on (Intermediate): a field in that state is never taken as a
// value, so the form can say so instead of reading it as 0.
class NumberValidator : public QValidator
{
    Q_OBJECT
public:
    // The rule is asked at every check, so a field whose meaning changes (a rate that is a
    // quality or a bitrate) follows it.
    explicit NumberValidator(std::function<NumberRule()> rule, QObject *parent = nullptr);

    static State check(const QString &text, const NumberRule &rule);

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;

private:
    std::function<NumberRule()> m_rule;
};
