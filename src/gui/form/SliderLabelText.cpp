/*
 * Swaps the off text by exact match and passes everything else through number formatting, in both
 * directions.
 */
#include "form/SliderLabelText.h"
#include "platform/ShownNumbers.h"

#include <QCoreApplication>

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
    return recorded == QLatin1String(offText) ? shownOff() : ShownNumbers::fromC(recorded);
}

QString recorded(const QString &shownText)
{
    // Matches only under the translation the label was written in; otherwise its off text goes to
    // toC.
    return shownText == shownOff() ? QString::fromLatin1(offText) : ShownNumbers::toC(shownText);
}

} // namespace SliderLabelText
