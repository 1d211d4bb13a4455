#include "encoder/EncodeSettings.h"
#include "form/OutcomeSection.h"
#include "form/TessorController.h"
#include "job/SizeEstimate.h"
#include "media/AudioDuration.h"
#include "media/VideoFacts.h"
#include "widgets/PopUp.h"

#include <QFileInfo>
#include <QLabel>

void TessorController::updateSizeEstimate()
{
    const EncodeSettings settings = encodeSettings();
    // The bitrate's unit; a target's own unit and level are the outcome section's.
    const bool bitrate = settings.passes() == 2 && settings.rateMode != RateMode::TargetSize;
    rateUnitLabel->setVisible(bitrate);
    const bool outcome =
        outcomeSection && (outcomeSection->isRunning() || outcomeSection->estimateFor(settings) ||
                           settings.needsSamples());
    if (!bitrate && !outcome) {
        sizeEstimateLabel->clear();
        sizeEstimateLabel->setVisible(false);
        return;
    }
    // The duration comes from the file itself, read once: from the facts of the probe that
    // chose it while it is that file, else from a reading of its own (a path set otherwise).
    if (settings.source != m_estimatedSource) {
        m_estimatedSource = settings.source;
        if (settings.sourceFacts && settings.sourceFacts->describe(settings.source))
            m_estimatedSourceSeconds = settings.sourceFacts->video.seconds;
        else
            m_estimatedSourceSeconds = QFileInfo(settings.source).isFile()
                                           ? VideoFacts::probe(settings.source).seconds
                                           : 0.0;
    }
    // The estimate by samples, under way or made for the form as it stands, says more than
    // the bitrate's arithmetic.
    if (outcome) {
        const QString text = outcomeSection->lineText(settings, m_estimatedSourceSeconds);
        sizeEstimateLabel->setText(text);
        sizeEstimateLabel->setToolTip(outcomeSection->lineToolTip(settings));
        sizeEstimateLabel->setVisible(!text.isEmpty());
        if (!text.isEmpty() || !bitrate)
            return;
    }
    // A separate audio source runs for as long as it lasts, not as long as the video.
    const QString audio =
        settings.audioSource != settings.source ? settings.audioSource : QString();
    if (audio != m_estimatedAudioSource) {
        m_estimatedAudioSource = audio;
        if (settings.audioSourceFacts && settings.audioSourceFacts->describe(audio))
            m_estimatedAudioSeconds = settings.audioSourceFacts->audioSeconds;
        else
            m_estimatedAudioSeconds = QFileInfo(audio).isFile() ? AudioDuration::probe(audio) : 0.0;
    }
    const std::optional<SizeEstimate::Planned> planned =
        SizeEstimate::planned(settings, m_estimatedSourceSeconds, m_estimatedAudioSeconds);
    sizeEstimateLabel->setText(planned ? SizeEstimate::plannedText(*planned) : QString());
    sizeEstimateLabel->setToolTip(
        planned && planned->audioLeftOut
            ? tr("The size of the video at this bitrate. The audio of this mode "
                 "has no size known beforehand and is not counted.")
            : tr("The size of the file at this bitrate, its audio included"));
    sizeEstimateLabel->setVisible(planned.has_value());
}
