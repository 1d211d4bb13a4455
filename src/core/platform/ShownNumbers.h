#pragma once

#include <QString>

// Numbers as people read them, in the default locale (Translations makes it the user's: "10,6"
// in German). What a tool printed, and what files and command lines hold, keep the C locale
// and are never formatted here; toC and fromC pass a number between the two forms.
namespace ShownNumbers
{

// Fixed notation with `decimals` decimals: 10.6 -> "10,6" in German.
QString decimal(double value, int decimals);
// A count, grouped as the locale groups: 1234 -> "1,234", "1.234" or "1 234".
QString whole(qint64 value);
// A percent with `decimals` decimals: "12.5%" in English, as the translation writes it
// elsewhere ("12,5 %").
QString percent(double value, int decimals);

// A C-locale number as it stands (x264's "23.45", a CRF "23.5"), with the locale's decimal
// separator for its point. Text that is not digits with at most one point is left as it is.
QString fromC(const QString &number);
// The reverse: a number typed with the locale's separator ("23,5") in the C locale's form,
// exactly as typed otherwise ("23.5", "007"), for x264 and the files.
QString toC(const QString &typed);

} // namespace ShownNumbers
