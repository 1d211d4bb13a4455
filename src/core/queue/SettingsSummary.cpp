#include "queue/SettingsSummary.h"

#include "encoder/ColourOptions.h"
#include "encoder/EncodeSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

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

// The picture's crop and size, when asked for: "crop auto", "crop 8,0,8,0", "720 lines",
// "1280×720".
QStringList picturePart(const PictureSettings &p)
{
    // Picture sizes are written whole, "1920×1080", in every language's digits.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList parts;
    if (p.cropMode == CropMode::Automatic)
        parts << QCoreApplication::translate("SettingsSummary", "crop auto");
    else if (p.cropMode == CropMode::Custom)
        //: %1: the pixels cut at the left, top, right and bottom edges, as "8,0,8,0"
        parts << QCoreApplication::translate("SettingsSummary", "crop %1")
                     .arg(QStringList{locale.toString(p.crop.left), locale.toString(p.crop.top),
                                      locale.toString(p.crop.right), locale.toString(p.crop.bottom)}
                              .join(QLatin1Char(',')));
    if (p.scaleMode == ScaleMode::Lines)
        parts << QCoreApplication::translate("SettingsSummary", "%1 lines")
                     .arg(locale.toString(p.scaleLines));
    else if (p.scaleMode == ScaleMode::Custom)
        //: The picture's size asked for: width × height
        parts << QCoreApplication::translate("SettingsSummary", "%1×%2")
                     .arg(locale.toString(p.scaleWidth), locale.toString(p.scaleHeight));
    return parts;
}

// The tracks kept besides the video, where the choice is not the default one: "audio tracks:
// all", "subtitles: none", "no chapters".
QStringList tracksPart(const TrackChoice &t)
{
    QStringList parts;
    //: %1: a rule ("all", "none", "first", or numbers and languages such as "eng,jpn"), kept
    //: as written
    if (t.audio != TrackChoice().audio)
        parts << QCoreApplication::translate("SettingsSummary", "audio tracks: %1").arg(t.audio);
    if (t.subtitles != TrackChoice().subtitles)
        parts << QCoreApplication::translate("SettingsSummary", "subtitles: %1").arg(t.subtitles);
    if (!t.chapters)
        parts << QCoreApplication::translate("SettingsSummary", "no chapters");
    return parts;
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
    // Like the depth, what asks nothing of the picture or the tracks goes unsaid.
    parts << picturePart(s.picture);
    parts << audioPart(s);
    parts << tracksPart(s.tracks);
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
