/*
 * Converts a job's audio to AAC before its encode, fits the audio quality controls to the chosen
 * mode, and deletes the converted files afterwards. audioEncode() blocks its caller until the
 * conversion ends and returns the new file's path, or an empty string on failure or quitting. Each
 * path it returns is also listed in m_audioTemporaries, which removeAudioTemporaries() empties
 * once the job has finished or been stopped.
 */
#include "form/TessorController.h"

#include "audio/AacConversion.h"
#include "audio/AudioConversion.h"
#include "audio/AudioTemporaryFiles.h"
#include "encoder/EncodeSettings.h"
#include "encoder/EncoderChoices.h"
#include "panel/PanelController.h"
#include "widgets/Dialogs.h"
#include "widgets/PopUp.h"

#include <QLabel>

QString TessorController::audioEncode(const QString &audioSourcePath)
{
    AacConversion::Prepared prepared =
        AacConversion::prepare(jobSettings(), audioSourcePath, m_temporaryFolder);
    if (!prepared.conversion) {
        Dialogs::alert(prepared.failure.title, prepared.failure.text);
        return {};
    }
    AudioConversion *conversion = prepared.conversion.get();
    connect(conversion, &AudioConversion::progress, this, [this](const QString &line) {
        if (m_panel)
            m_panel->view().showText(line);
    });
    QString failedStep;
    // Connected before start(), so a step that fails at once is still noted for conclude().
    connect(conversion, &AudioConversion::finished, this,
            [&](const QString &step) { failedStep = step; });
    conversion->start();
    conversion->waitForFinished();
    if (conversion->isRunning()) {
        // The wait was cut short: the app is quitting.
        conversion->stop();
        // These files are not in m_audioTemporaries yet, so the later clean-up would miss them.
        AacConversion::discard(prepared.files);
        return {};
    }
    AacConversion::Failure failure;
    // value(0) turns an empty result into an empty path, which the test below takes as failure.
    QString aac = AacConversion::conclude(prepared.files, audioSourcePath, failedStep,
                                          conversion->lastRun(), &failure)
                      .value(0);
    if (aac.isEmpty()) {
        Dialogs::alert(failure.title, failure.text);
        return {};
    }
    // The encoder reads the AAC during the job; it goes once the job has ended.
    m_audioTemporaries.append(aac);
    return aac;
}

void TessorController::changeAudioMode(QObject *)
{
    struct Row {
        Menu *menu;
        const char *caption;
    };
    const int mode = audioMode->selectedTag();
    // Indexed by the modes that have a quality choice, AacByQuality to Mp3ByBitrate.
    const Row rows[] = {{aacqualityMenu, QT_TRANSLATE_NOOP("TessorController", "Quality:")},
                        {aacbitrateMenu, QT_TRANSLATE_NOOP("TessorController", "Bitrate:")},
                        {mp3QualityMenu, QT_TRANSLATE_NOOP("TessorController", "Quality:")},
                        {mp3bitrateMenu, QT_TRANSLATE_NOOP("TessorController", "Bitrate:")}};
    // The tag is itself the row index, so these modes must stay numbered 0 to 3 in row order. A
    // tag matching neither branch leaves the controls as they were.
    if (mode >= tagOf(AudioMode::AacByQuality) && mode <= tagOf(AudioMode::Mp3ByBitrate)) {
        audioQualityLabel->setHidden(false);
        audioQuality->setHidden(false);
        audioQuality->setMenu(rows[mode].menu);
        // Rows hold untranslated captions, so the test for 'B' below works in any language.
        audioQualityLabel->setText(tr(rows[mode].caption));
        // Told apart from the rate value's "Bitrate:" for those who hear the form.
        audioQuality->setAccessibleName(rows[mode].caption[0] == 'B' ? tr("Audio bitrate")
                                                                     : tr("Audio quality"));
    } else if (mode == tagOf(AudioMode::Alac) || mode == tagOf(AudioMode::Copy)) {
        audioQualityLabel->setHidden(true);
        audioQuality->setHidden(true);
    }
}

void TessorController::removeAudioTemporaries()
{
    for (const QString &path : std::as_const(m_audioTemporaries))
        AudioTemporaryFiles::remove(path);
    // Emptied so that a second call removes nothing twice.
    m_audioTemporaries.clear();
}
