#include "form/SliderLabelText.h"

#include <QCoreApplication>
#include <QLocale>

namespace SliderLabelText
{

namespace
{

const char offText[] = QT_TRANSLATE_NOOP("SliderLabelText", "Off");

QString shownOff()
{
    return QCoreApplication::translate("SliderLabelText", offText);
}

} // namespace

QString shown(const QString &recorded)
{
    if (recorded == QLatin1String(offText))
        return shownOff();
    const QString point = QLocale().decimalPoint();
    QString text = recorded;
    return point == QLatin1String(".") ? text : text.replace(QLatin1Char('.'), point);
}

QString recorded(const QString &shownText)
{
    if (shownText == shownOff())
        return QString::fromLatin1(offText);
    const QString point = QLocale().decimalPoint();
    QString text = shownText;
    return point == QLatin1String(".") ? text : text.replace(point, QLatin1String("."));
}

} // namespace SliderLabelText
