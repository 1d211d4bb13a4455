/*
 * Turns a typed target size into bytes, works out the video bitrate those bytes leave, and
 * rewrites a job's record to run at that bitrate. The plan takes the audio and container sizes as
 * given, so they must be known or measured before it is asked. It reports failure through its
 * refusal text and then leaves the bitrate at 0, so callers must check the refusal first. The
 * functions share no state beyond constant patterns.
 */
#include "estimate/TargetSize.h"

#include "estimate/Estimate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace TargetSize
{

std::optional<qint64> parse(const QString &text)
{
    // The unit letter is required and the B optional; signs and exponents do not match, while "4."
    // and ".5" do.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)\\s*([MG])B?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double number = match.captured(1).toDouble();
    const double unit =
        match.captured(2).compare(QLatin1String("G"), Qt::CaseInsensitive) == 0 ? 1e9 : 1e6;
    const double bytes = std::round(number * unit);
    // Tested after rounding, so 0.0000004M (0.4 bytes) is refused as zero. The upper bound keeps
    // the cast below within qint64.
    if (!(bytes >= 1) || bytes > 1e15)
        return std::nullopt;
    return static_cast<qint64>(bytes);
}

QString spelled(const QString &number, bool gigabytes)
{
    return number.trimmed() + QLatin1Char(gigabytes ? 'G' : 'M');
}

EncodeSettings resolved(EncodeSettings settings, int kilobits)
{
    settings.rateMode = RateMode::Bitrate;
    settings.rateValue = QString::number(kilobits);
    // Matches the option only as a whole word, so settings resolved twice do not gain a second
    // one.
    static const QRegularExpression tolerance(QStringLiteral("(^|\\s)--ratetol(\\s|=|$)"));
    if (!tolerance.match(settings.customFlags).hasMatch())
        settings.customFlags = settings.customFlags.trimmed().isEmpty()
                                   ? QStringLiteral("--ratetol 0.25")
                                   : QStringLiteral("--ratetol 0.25 ") + settings.customFlags;
    return settings;
}

Plan plan(qint64 targetBytes, double seconds, qint64 audioBytes, qint64 overheadBytes)
{
    Plan result;
    if (!std::isfinite(seconds) || seconds <= 0) {
        result.refusal = QCoreApplication::translate(
            "TargetSize", "The source's duration is not known, so no bitrate can make the file "
                          "a given size. Choose a bitrate instead.");
        return result;
    }
    const qint64 rest = audioBytes + overheadBytes;
    const double videoBytes = static_cast<double>(targetBytes - rest);
    // The smallest target that still leaves the video its floor.
    const qint64 smallest =
        rest + static_cast<qint64>(std::ceil(lowestVideoKilobits * 1000.0 / 8.0 * seconds));
    // Caught before the bitrate test so that the message can name the audio and container as the
    // cause.
    if (videoBytes <= 0) {
        result.refusal =
            QCoreApplication::translate(
                "TargetSize", "A file of %1 cannot be made: the audio alone takes %2 and the "
                              "container %3. Choose at least %4.")
                .arg(EstimateTexts::size(targetBytes), EstimateTexts::size(audioBytes),
                     EstimateTexts::size(overheadBytes), EstimateTexts::size(smallest));
        return result;
    }
    // For 700M over 5400 s with 90,000,000 bytes of audio and container, 610,000,000 bytes remain:
    // 903.7 kbit/s, given as 903.
    const double kilobits = videoBytes * 8.0 / 1000.0 / seconds;
    if (kilobits < lowestVideoKilobits) {
        result.refusal =
            QCoreApplication::translate(
                "TargetSize", "A file of %1 leaves the video %2 kbit/s, under the %3 kbit/s "
                              "below which any picture falls apart. Choose at least %4.")
                .arg(EstimateTexts::size(targetBytes))
                .arg(static_cast<int>(std::floor(kilobits)))
                .arg(lowestVideoKilobits)
                .arg(EstimateTexts::size(smallest));
        return result;
    }
    // A tiny duration can give a huge rate; the cap keeps the cast within int.
    result.videoKilobits = static_cast<int>(std::min(std::floor(kilobits), 1e9));
    return result;
}

} // namespace TargetSize
