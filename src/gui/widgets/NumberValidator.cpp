#include "widgets/NumberValidator.h"

#include "platform/ShownNumbers.h"

NumberValidator::NumberValidator(std::function<NumberRule()> rule, QObject *parent)
    : QValidator(parent), m_rule(std::move(rule))
{
}

QValidator::State NumberValidator::check(const QString &typed, const NumberRule &rule)
{
    if (typed.isEmpty())
        return Intermediate;
    // The locale's decimal separator ("23,5" in German) is a point, as x264's is.
    const QString text = ShownNumbers::toC(typed);
    int points = 0;
    int digits = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('.')) {
            if (!rule.decimals || ++points > 1)
                return Invalid;
        } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            ++digits;
        } else {
            return Invalid;
        }
    }
    if (digits == 0)
        return Intermediate;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value > rule.maximum)
        return Invalid;
    if (value < rule.minimum || text.endsWith(QLatin1Char('.')))
        return Intermediate;
    return Acceptable;
}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    return check(input, m_rule());
}

void NumberValidator::fixup(QString &input) const
{
    // Blanks around a pasted number are the only thing mended; anything else stays for the
    // user to see and correct.
    input = input.trimmed();
}
