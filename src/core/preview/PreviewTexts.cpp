/*
 * Turns times, bitrates and sample results into text in the user's locale, and parses a typed time
 * back into milliseconds. The functions keep no state between calls; sampleFigures builds its line
 * from bitrateText and SizeEstimate. Displayed times carry the locale's decimal point, whereas
 * typed ones take a dot in every locale.
 */
#include "preview/PreviewTexts.h"

#include "job/SizeEstimate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace PreviewTexts
{

QString positionText(qint64 milliseconds)
{
    // Negative times count as zero. Integer division drops the rest: 83456 ms gives 834 tenths,
    // shown as 0:01:23.4.
    const qint64 tenths = std::max<qint64>(milliseconds, 0) / 100;
    const qint64 seconds = tenths / 10;
    const QLocale locale;
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(locale.toString(seconds / 3600))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(locale.decimalPoint())
        .arg(tenths % 10);
}

std::optional<qint64> readPosition(const QString &text)
{
    // The hours group sits inside the minutes group, so "12:30" reads as minutes and seconds.
    // Fraction digits past the third are matched but dropped.
    static const QRegularExpression form(
        QStringLiteral("^(?:(?:(\\d{1,3}):)?(\\d{1,2}):)?(\\d{1,6})(?:\\.(\\d{1,3})\\d*)?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const bool hasMinutes = match.capturedLength(2) > 0;
    const qint64 hours = match.captured(1).toLongLong();
    const qint64 minutes = match.captured(2).toLongLong();
    const qint64 seconds = match.captured(3).toLongLong();
    // Minutes and seconds after a colon are below 60; seconds alone may be any number.
    if (hasMinutes && (seconds >= 60 || (match.capturedLength(1) > 0 && minutes >= 60)))
        return std::nullopt;
    // Padding on the right makes the digits milliseconds: "5" becomes 500, and a missing fraction
    // 000.
    const QString fraction = match.captured(4).leftJustified(3, QLatin1Char('0'));
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction.toLongLong();
}

QString bitrateText(double kilobitsPerSecond)
{
    const QLocale locale;
    // The limits lie where rounding would add a digit: 999.5 would print as 1,000 kbit/s, and
    // 99950 as 100.0 Mbit/s.
    if (kilobitsPerSecond >= 999.5)
        return QCoreApplication::translate("PreviewTexts", "%1 Mbit/s")
            .arg(locale.toString(kilobitsPerSecond / 1000.0, 'f',
                                 kilobitsPerSecond >= 99950 ? 0 : 1));
    return QCoreApplication::translate("PreviewTexts", "%1 kbit/s")
        .arg(locale.toString(std::llround(kilobitsPerSecond)));
}

QString sampleFigures(double sampleSeconds, double kilobitsPerSecond, double sourceSeconds)
{
    // Rounded before the decimals are chosen, so 1.96 shows as "2", not "2.0".
    const double tenths = std::round(sampleSeconds * 10.0) / 10.0;
    const QString length = QLocale().toString(tenths, 'f', tenths == std::trunc(tenths) ? 0 : 1);
    const QString bitrate = bitrateText(kilobitsPerSecond);
    // Written as a negation so that NaN also ends here.
    if (!(sourceSeconds > 0))
        return QCoreApplication::translate("PreviewTexts", "%1-second sample: %2")
            .arg(length, bitrate);
    // Kilobits to bytes: 2400 kbit/s over 1800 s gives 540,000,000.
    const auto bytes =
        static_cast<qint64>(std::llround(kilobitsPerSecond * 1000.0 / 8.0 * sourceSeconds));
    return QCoreApplication::translate("PreviewTexts", "%1-second sample: %2 ≈ %3 for %4 of video")
        .arg(length, bitrate, SizeEstimate::sizeText(bytes),
             SizeEstimate::durationText(sourceSeconds));
}

} // namespace PreviewTexts
