#include "platform/ShownNumbers.h"

#include <QCoreApplication>
#include <QLocale>

namespace ShownNumbers
{

namespace
{

// Digits with at most one `point` among them (a lone point too: a number being typed).
bool isPlainDecimal(const QString &text, const QString &point)
{
    bool pointSeen = false;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            ++i;
        } else if (!pointSeen && text.mid(i).startsWith(point)) {
            pointSeen = true;
            i += point.size();
        } else {
            return false;
        }
    }
    return !text.isEmpty();
}

} // namespace

QString decimal(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString whole(qint64 value)
{
    return QLocale().toString(value);
}

QString percent(double value, int decimals)
{
    //: A percent; %1 is the number in the user's locale (some write "12,5 %").
    return QCoreApplication::translate("ShownNumbers", "%1%").arg(decimal(value, decimals));
}

QString fromC(const QString &number)
{
    const QString point = QLocale().decimalPoint();
    if (point == QLatin1String(".") || !isPlainDecimal(number, QStringLiteral(".")))
        return number;
    QString shown = number;
    return shown.replace(QLatin1Char('.'), point);
}

QString toC(const QString &typed)
{
    const QString point = QLocale().decimalPoint();
    if (point == QLatin1String(".") || !isPlainDecimal(typed, point))
        return typed;
    QString number = typed;
    return number.replace(point, QLatin1String("."));
}

} // namespace ShownNumbers
