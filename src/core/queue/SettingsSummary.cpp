#include "queue/SettingsSummary.h"

#include "encoder/ColourOptions.h"
#include "encoder/EncodeSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SettingsSummary
{

namespace
{

QString audioPart(const EncodeSettings &s)
{
    if (s.audioSource.isEmpty())
        return QCoreApplication::translate("SettingsSummary", "no audio");
    switch (s.audioMode) {
    case AudioMode::AacByQuality:
        return QCoreApplication::translate("SettingsSummary", "AAC %1")
            .arg(EncoderChoices::shownAudioQualityTitle(s.audioQualityTitle).toLower());
    case AudioMode::AacByBitrate:
        return QCoreApplication::translate("SettingsSummary", "AAC %1").arg(s.audioQualityTitle);
    case AudioMode::Mp3ByQuality:
        return QCoreApplication::translate("SettingsSummary", "MP3 q%1").arg(s.audioQualityTag);
    case AudioMode::Mp3ByBitrate:
        return QCoreApplication::translate("SettingsSummary", "MP3 %1").arg(s.audioQualityTitle);
    case AudioMode::Alac:
        return QCoreApplication::translate("SettingsSummary", "ALAC");
    case AudioMode::Copy:
        return QCoreApplication::translate("SettingsSummary", "audio copied");
    }
    return QCoreApplication::translate("SettingsSummary", "audio mode %1")
        .arg(static_cast<int>(s.audioMode));
}

} // namespace

QString of(const EncodeSettings &s)
{
    QStringList parts;
    if (s.rateMode == RateMode::ConstantQuality)
        parts
            << QCoreApplication::translate("SettingsSummary", "CRF %1").arg(s.rateValue.trimmed());
    else if (s.rateMode == RateMode::TargetSize)
        parts << QCoreApplication::translate("SettingsSummary", "size %1B, 2 passes")
                     .arg(s.rateValue.trimmed());
    else if (s.rateMode == RateMode::TargetQuality)
        parts << QCoreApplication::translate("SettingsSummary", "SSIM %1 dB, CRF %2-%3")
                     .arg(s.rateValue.trimmed())
                     .arg(s.crfLow)
                     .arg(s.crfHigh);
    else
        parts << QCoreApplication::translate("SettingsSummary", "%1 kbit/s, 2 passes")
                     .arg(s.rateValue.trimmed());
    const auto *preset = EncoderChoices::presetWithTitle(s.presetTitle);
    parts << (preset ? QString::fromLatin1(preset->keyword) : s.presetTitle);
    // The default tune is no tune: said by leaving it out.
    if (const auto *tune = EncoderChoices::tuneWithTitle(s.tuneTitle))
        if (QLatin1String(tune->keyword) != QLatin1String("default"))
            parts << QString::fromLatin1(tune->keyword);
    // 8 bits likewise, as the default depth.
    if (s.outputDepth != 8)
        parts << ColourOptions::depthTitle(s.outputDepth);
    parts << audioPart(s);
    const QString suffix = QFileInfo(s.destination).suffix();
    if (!suffix.isEmpty())
        parts << QLatin1Char('.') + suffix.toLower();
    // What the options the form does not have ask of x264, on the same one line: a tab or a
    // line break in them would split a row of `tessor queue list`.
    if (const QString extra = s.customFlags.simplified(); !extra.isEmpty())
        parts << QCoreApplication::translate("SettingsSummary", "extra: %1").arg(extra);
    return parts.join(QStringLiteral(" · "));
}

QString of(const QJsonObject &settings)
{
    QString error;
    const std::optional<EncodeSettings> s = EncodeSettings::fromJson(settings, &error);
    return s ? of(*s)
             : QCoreApplication::translate("SettingsSummary", "settings unreadable: %1").arg(error);
}

QString of(const QJsonObject &settings, const QString &presetName)
{
    const QString line = of(settings);
    return presetName.isEmpty() ? line
                                : QCoreApplication::translate("SettingsSummary", "Preset: %1 · %2")
                                      .arg(presetName, line);
}

} // namespace SettingsSummary
