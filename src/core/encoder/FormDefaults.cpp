/*
 * Fills a settings record with start-up values taken from the choice tables, and proposes
 * destination names. The tune-dependent values go through applyTune both here and for a later tune
 * choice, so the two cannot drift apart.
 */
#include "encoder/FormDefaults.h"

#include "encoder/EncoderChoices.h"
#include "platform/TextReadings.h"

namespace FormDefaults
{

QString strengthText(double value)
{
    // Only an exact zero reads "Off"; a tiny nonzero strength is still formatted as a number.
    return value == 0.0 ? QStringLiteral("Off") : TextReadings::formatFixed(value);
}

bool applyTune(EncodeSettings &s, int tag)
{
    const EncoderChoices::Tune *tune = EncoderChoices::tuneWithTag(tag);
    if (!tune)
        return false;
    s.tuneTitle = QString::fromLatin1(tune->title);
    s.deblockA = QString::number(tune->deblockA);
    s.deblockB = QString::number(tune->deblockB);
    s.vaqStrength = tune->vaq;
    s.vaqText = strengthText(tune->vaq);
    s.psyRDText = strengthText(tune->psyRD);
    s.psyTrellisText = strengthText(tune->psyTrellis);
    s.deblockChanged = false;
    s.vaqChanged = false;
    s.psyRDChanged = false;
    return true;
}

EncodeSettings settings()
{
    EncodeSettings s;
    s.rateMode = RateMode::ConstantQuality;
    s.rateValue = QString::number(quantizer);
    s.presetTitle =
        QString::fromLatin1(EncoderChoices::presets[EncoderChoices::defaultPresetTag].title);
    s.level = Level::Unrestricted;
    // Tag 0 is the "Default" row, so the call cannot fail; its psy-trellis of 0.0 becomes "Off".
    applyTune(s, 0);
    // applyTune does not touch the automatic AQ switch or fade compensation, so they are set
    // separately.
    s.vaqAuto = false;
    s.fadeCompensation = 0.0;
    s.fadeCompensationText = strengthText(0.0);
    s.sarX = QStringLiteral("1");
    s.sarY = QStringLiteral("1");
    s.audioMode = AudioMode::Mp3ByQuality;
    s.audioQualityTag = EncoderChoices::defaultMp3QualityTag;
    s.audioQualityTitle =
        QString::fromLatin1(EncoderChoices::mp3Qualities[EncoderChoices::defaultMp3QualityTag]);
    return s;
}

QString destinationFor(const QString &source, const QString &extension)
{
    // No dot is added here, so the extension must bring its own.
    return TextReadings::pathWithoutExtension(source) + QLatin1String(destinationSuffix) +
           extension;
}

} // namespace FormDefaults
