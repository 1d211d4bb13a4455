#pragma once

#include <QString>

// How the form reads numbers and paths out of texts.
namespace TextReadings
{

// The white space the number readings skip before a number.
bool isBlank(QChar c);

// Leading integer: blanks skipped, optional sign, digits up to the first non-digit; 0 when there
// are none; clamps to INT_MAX / INT_MIN on overflow. "23.9" reads 23, "abc" reads 0.
int intValue(const QString &text);

// Leading decimal floating-point number (blanks skipped, sign, digits, point, exponent);
// 0 when the text does not begin with one.
double doubleValue(const QString &text);

// Trailing slashes dropped, then the extension of the last component removed when that
// component has a dot that is not its first character: /m/my.clip.mov -> /m/my.clip,
// /m/.hidden and /m.d/clip unchanged.
QString pathWithoutExtension(const QString &path);

// "%f": fixed notation with six decimals, 0.6 -> "0.600000".
QString formatFixed(double value);

// The last `count` lines of a program's output that hold more than blanks, joined by line
// feeds. A carriage return ends a line as a line feed does (progress lines end in one).
QString lastLines(const QString &text, qsizetype count);

} // namespace TextReadings
