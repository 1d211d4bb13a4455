/*
 * Works out how large an encode's file will be, before it starts and while a pass runs, and words
 * the result. Both figures come from kilobits per second times seconds, times 1000, divided by 8.
 * planned takes its rates from the settings, while running reads the encoder's progress line. An
 * empty optional means the size cannot be told, which is not the same as zero.
 */
#include "job/SizeEstimate.h"

#include "encoder/EncodeSettings.h"
#include "platform/ShownNumbers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace SizeEstimate
{

std::optional<int> audioKilobits(const EncodeSettings &settings)
{
    // Without audio the rate is known to be 0; an empty result would make planned mark the audio
    // as left out.
    if (settings.audioSource.isEmpty())
        return 0;
    switch (settings.audioMode) {
    case AudioMode::AacByBitrate:
    case AudioMode::Mp3ByBitrate: {
        bool ok = false;
        const int kilobits = settings.audioQualityTitle.trimmed().toInt(&ok);
        if (ok && kilobits > 0)
            return kilobits;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<Planned> planned(const EncodeSettings &settings, double seconds, double audioSeconds)
{
    // A target's size is the samples' to tell (estimate/), not a bitrate's.
    if (settings.rateMode == RateMode::ConstantQuality || settings.needsSamples() ||
        !std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    bool ok = false;
    const double video = settings.rateValue.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(video) || video <= 0)
        return std::nullopt;
    const std::optional<int> audio = audioKilobits(settings);
    const double audioLasts =
        std::isfinite(audioSeconds) && audioSeconds > 0 && !settings.audioSource.isEmpty()
            ? audioSeconds
            : seconds;
    Planned result;
    result.seconds = std::max(seconds, audioLasts);
    result.audioLeftOut = !audio.has_value();
    // For example, 1000 kbit/s of video over 60 s and 128 kbit/s of audio over 90 s make 71520
    // kilobits, or 8940000 bytes, and the file lasts 90 s.
    const double kilobits = video * seconds + audio.value_or(0) * audioLasts;
    result.bytes = static_cast<qint64>(std::llround(kilobits * 1000.0 / 8.0));
    return result;
}

QString plannedText(const Planned &planned)
{
    QString text = QCoreApplication::translate("SizeEstimate", "\u2248 %1 for %2")
                       .arg(sizeText(planned.bytes), durationText(planned.seconds));
    if (planned.audioLeftOut)
        text += QCoreApplication::translate("SizeEstimate", " (video only)");
    return text;
}

std::optional<qint64> running(const QString &chunk, double frameRate)
{
    static const QRegularExpression rate(
        QStringLiteral("\\d+/(\\d+) frames, [0-9.]+ fps, ([0-9.]+) kb/s"));
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(frameRate > 0.0) || !std::isfinite(frameRate))
        return std::nullopt;
    std::optional<qint64> bytes;
    for (auto it = rate.globalMatch(chunk); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const double frames = match.captured(1).toDouble();
        const double kilobits = match.captured(2).toDouble();
        // Uses the total after the slash, not the frames done: "30/240 frames" at 900 kb/s and 24
        // frames per second is 10 s, or 1125000 bytes. Later matches overwrite earlier ones.
        bytes = static_cast<qint64>(std::llround(kilobits * 1000.0 / 8.0 * frames / frameRate));
    }
    return bytes;
}

QString sizeText(qint64 bytes)
{
    struct Unit {
        double size;
        const char *name;
    };
    static constexpr Unit units[] = {{1e9, QT_TRANSLATE_NOOP("SizeEstimate", "%1 GB")},
                                     {1e6, QT_TRANSLATE_NOOP("SizeEstimate", "%1 MB")},
                                     {1e3, QT_TRANSLATE_NOOP("SizeEstimate", "%1 kB")}};
    for (const Unit &unit : units) {
        const double value = static_cast<double>(bytes) / unit.size;
        // 999.6 MB would read "1000 MB": it is "1.00 GB" instead.
        if (value >= 0.9995 || unit.size == 1e3) {
            // The limits sit just under 10 and 100 so that rounding adds no digit: 9.996 gets one
            // decimal and reads 10.0, not 10.00. The kB unit takes whatever is left, even 0 bytes.
            const int decimals = value >= 99.95 ? 0 : value >= 9.995 ? 1 : 2;
            return QCoreApplication::translate("SizeEstimate", unit.name)
                .arg(ShownNumbers::decimal(value, decimals));
        }
    }
    return {};
}

QString durationText(double seconds)
{
    // Rounded before it is split, so 59.6 s gives "0:01:00" and never 60 in the seconds place.
    // Unknown or negative durations give "0:00:00".
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace SizeEstimate
