#pragma once

#include <QString>

// The tuning sliders' value labels hold the texts x264 is given ("Off" at zero, else six
// decimals, the C locale's). What a label shows is that text in the user's language: "Off"
// translated, the value with the locale's decimal separator; reading a label gives the
// record's text back, so the settings and the vector are the same in every language.
namespace SliderLabelText
{

QString shown(const QString &recorded);
// A text that is not one `shown` gives (set on the label by other means) is returned as it
// is.
QString recorded(const QString &shownText);

} // namespace SliderLabelText
