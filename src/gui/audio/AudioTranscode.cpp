#include "controller/TessorController.h"

#include "audio/AudioConversion.h"
#include "audio/AudioTemporaryFiles.h"
#include "encoder/EncodeSettings.h"
#include "encoder/EncoderChoices.h"
#include "platform/Bundle.h"
#include "platform/Dialogs.h"
#include "platform/PopUp.h"
#include "platform/TextReadings.h"
#include "platform/TextView.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace
{

const QString failureTitle = QStringLiteral("Audio conversion failed");
const QString avoidAac = QStringLiteral("choose an audio mode other than AAC");

// The arguments of the AAC pass for the audio mode and the selected quality item.
QStringList afconvertArguments(const EncodeSettings &settings, const QString &aacPath,
                               const QString &aiffPath)
{
    QStringList arguments;
    const int mode = tagOf(settings.audioMode);
    if (mode == tagOf(AudioMode::AacByQuality)) {
        arguments << "-d"
                  << "aac";
        // An item outside the table leaves the quality to afconvert rather than pass a
        // lone "-q".
        if (const auto *row = EncoderChoices::aacQualityWithTag(settings.audioQualityTag))
            arguments << "-q" << QString::fromLatin1(row->value);
    } else if (mode == tagOf(AudioMode::AacByBitrate)) {
        // The menu's titles are kilobits per second; afconvert takes bits per second.
        arguments << "-d"
                  << "aac"
                  << "-b" << settings.audioQualityTitle + QStringLiteral("000");
    }
    arguments << "-o" << aacPath << aiffPath;
    return arguments;
}

// Why a converter that ran did not finish its work, in its own words when it gave some.
QString failureText(const QString &program, const QString &audioSource,
                    const SyncProcess::Result &run)
{
    // Its last lines on standard error are where it says what went wrong.
    const QString said = TextReadings::lastLines(QString::fromLocal8Bit(run.errors), 4);
    const QString how = run.crashed ? QStringLiteral("it crashed")
                                    : QStringLiteral("it ended with status %1").arg(run.exitCode);
    return QStringLiteral("The audio converter %1 could not convert %2 (%3)%4\n\nChoose "
                          "another audio source, or %5.")
        .arg(program, audioSource, how, said.isEmpty() ? QStringLiteral(".") : ":\n" + said,
             avoidAac);
}

} // namespace

std::unique_ptr<AudioConversion>
TessorController::prepareAudioConversion(const QString &audioSourcePath,
                                         AudioTemporaryFiles::Pair &files)
{
    // Both converters are looked up before anything runs, so a missing one costs no
    // conversion of a whole soundtrack and leaves no file behind.
    const QString avconv = Bundle::pathForResource(QStringLiteral("avconv"));
    if (avconv.isEmpty()) {
        Dialogs::alert(failureTitle,
                       QStringLiteral("The audio converter avconv is missing from Tessor's "
                                      "helper programs in %1. Reinstall Tessor, or %2.")
                           .arg(QDir::toNativeSeparators(Bundle::directory()), avoidAac));
        return {};
    }
    const QString afconvert = Bundle::findExecutable(QStringLiteral("afconvert"));
    if (afconvert.isEmpty()) {
        Dialogs::alert(failureTitle,
                       QStringLiteral("No program named afconvert was found on the PATH or "
                                      "among Tessor's helper programs in %1. Install "
                                      "afconvert, or %2.")
                           .arg(QDir::toNativeSeparators(Bundle::directory()), avoidAac));
        return {};
    }

    QString folderError;
    if (m_temporaryFolder.create(&folderError)) {
        files = AudioTemporaryFiles::create(m_temporaryFolder.path());
    } else {
        files = {};
        files.directory = AppTemporaryFolder::temporaryDirectory();
        files.error = folderError;
    }
    if (files.aiffPath.isEmpty()) {
        Dialogs::alert(failureTitle,
                       QStringLiteral("The temporary file could not be created in %1: %2. "
                                      "Make room there, or set TMPDIR to a writable "
                                      "directory and start Tessor again.")
                           .arg(QDir::toNativeSeparators(files.directory), files.error));
        return {};
    }

    emit jobTemporariesMade({files.aiffPath, files.aacPath});

    const QList<AudioConversion::Step> steps{
        {QStringLiteral("avconv"), avconv,
         QStringList{QStringLiteral("-i"), audioSourcePath, files.aiffPath},
         QStringLiteral("Audio conversion pass 1...\n"), QStringLiteral("Pass 1 complete!\n")},
        {QStringLiteral("afconvert"), afconvert,
         afconvertArguments(jobSettings(), files.aacPath, files.aiffPath),
         QStringLiteral("Audio conversion pass 2..."), QStringLiteral("Audio encoding complete!")}};
    auto conversion = std::make_unique<AudioConversion>(steps);
    connect(conversion.get(), &AudioConversion::stepStarting, this,
            [this](const QStringList &commandLine) { emit jobCommandStarting(commandLine); });
    connect(conversion.get(), &AudioConversion::progress, this, [this](const QString &line) {
        TextView::append(textWindow, line);
        scheduleScroll();
    });
    return conversion;
}

QString TessorController::concludeAudioConversion(const AudioTemporaryFiles::Pair &files,
                                                  const QString &audioSourcePath,
                                                  const QString &failedStep,
                                                  const SyncProcess::Result &run)
{
    // The AIFF holds the whole soundtrack uncompressed; nothing needs it any more.
    AudioTemporaryFiles::remove(files.aiffPath);
    if (!failedStep.isEmpty()) {
        AudioTemporaryFiles::remove(files.aacPath);
        if (!run.started)
            Dialogs::alert(failureTitle,
                           QStringLiteral("The audio converter %1 could not be started: %2. "
                                          "Reinstall it, or %3.")
                               .arg(failedStep, run.error, avoidAac));
        else
            // A failed conversion is told now, in the converter's words, rather than as an
            // encode that cannot read a temporary file the user never chose.
            Dialogs::alert(failureTitle, failureText(failedStep, audioSourcePath, run));
        return {};
    }
    // The encoder reads the AAC during the job; it goes once the job has ended.
    m_audioTemporaries.append(files.aacPath);
    return files.aacPath;
}

QString TessorController::audioEncode(const QString &audioSourcePath)
{
    AudioTemporaryFiles::Pair files;
    const std::unique_ptr<AudioConversion> conversion =
        prepareAudioConversion(audioSourcePath, files);
    if (!conversion)
        return {};
    QString failedStep;
    connect(conversion.get(), &AudioConversion::finished, this,
            [&](const QString &step) { failedStep = step; });
    conversion->start();
    conversion->waitForFinished();
    if (conversion->isRunning()) {
        // The wait was cut short: the app is quitting.
        conversion->stop();
        AudioTemporaryFiles::remove(files.aiffPath);
        AudioTemporaryFiles::remove(files.aacPath);
        return {};
    }
    return concludeAudioConversion(files, audioSourcePath, failedStep, conversion->lastRun());
}

bool TessorController::needsAudioStep() const
{
    return jobSettings().needsAacPreEncode();
}

bool TessorController::startAudioStep()
{
    AudioTemporaryFiles::Pair files;
    std::unique_ptr<AudioConversion> conversion =
        prepareAudioConversion(jobSettings().audioSource, files);
    if (!conversion)
        return false;
    m_audioStep = std::move(conversion);
    m_audioStepFiles = files;
    connect(m_audioStep.get(), &AudioConversion::finished, this, [this](const QString &failedStep) {
        // Destroyed from the event loop, not from inside its own signal.
        AudioConversion *finished = m_audioStep.release();
        finished->deleteLater();
        const QString aac =
            concludeAudioConversion(std::exchange(m_audioStepFiles, {}), jobSettings().audioSource,
                                    failedStep, finished->lastRun());
        if (aac.isEmpty()) {
            endJobWithoutPass();
            return;
        }
        m_jobAudioFile = aac;
        startPass();
    });
    // The job is under way from here: the panel's button cancels it.
    findRunning = true;
    closePanelButton->setText(QStringLiteral("Cancel"));
    m_audioStep->start();
    return true;
}

void TessorController::stopAudioStep()
{
    if (!m_audioStep)
        return;
    m_audioStep->stop();
    m_audioStep.reset();
    const AudioTemporaryFiles::Pair files = std::exchange(m_audioStepFiles, {});
    AudioTemporaryFiles::remove(files.aiffPath);
    AudioTemporaryFiles::remove(files.aacPath);
}

void TessorController::changeAudioMode(QObject *)
{
    struct Row {
        Menu *menu;
        const char *caption;
    };
    const int mode = audioMode->selectedTag();
    // Indexed by the modes that have a quality choice, AacByQuality to Mp3ByBitrate.
    const Row rows[] = {{aacqualityMenu, "Quality:"},
                        {aacbitrateMenu, "Bitrate:"},
                        {mp3QualityMenu, "Quality:"},
                        {mp3bitrateMenu, "Bitrate:"}};
    if (mode >= tagOf(AudioMode::AacByQuality) && mode <= tagOf(AudioMode::Mp3ByBitrate)) {
        audioQualityLabel->setHidden(false);
        audioQuality->setHidden(false);
        audioQuality->setMenu(rows[mode].menu);
        audioQualityLabel->setText(QString::fromLatin1(rows[mode].caption));
    } else if (mode == tagOf(AudioMode::Alac) || mode == tagOf(AudioMode::Copy)) {
        audioQualityLabel->setHidden(true);
        audioQuality->setHidden(true);
    }
}

void TessorController::removeAudioTemporaries()
{
    for (const QString &path : std::as_const(m_audioTemporaries))
        AudioTemporaryFiles::remove(path);
    m_audioTemporaries.clear();
    m_jobAudioFile.clear();
}
