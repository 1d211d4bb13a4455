#include "controller/TessorController.h"

#include "audio/AudioTemporaryFiles.h"
#include "encoder/EncoderChoices.h"
#include "platform/Bundle.h"
#include "platform/Dialogs.h"
#include "platform/PopUp.h"
#include "platform/TextReadings.h"
#include "platform/TextView.h"
#include "process/SyncProcess.h"

#include <QDir>
#include <QLabel>

#include <utility>

namespace
{

const QString failureTitle = QStringLiteral("Audio conversion failed");
const QString avoidAac = QStringLiteral("choose an audio mode other than AAC");

// The arguments of the AAC pass for the audio mode and the selected quality item.
QStringList afconvertArguments(int mode, const PopUp *quality, const QString &aacPath,
                               const QString &aiffPath)
{
    QStringList arguments;
    if (mode == tagOf(AudioMode::AacByQuality)) {
        arguments << "-d"
                  << "aac";
        // An item outside the table leaves the quality to afconvert rather than pass a
        // lone "-q".
        if (const auto *row = EncoderChoices::aacQualityWithTag(quality->selectedTag()))
            arguments << "-q" << QString::fromLatin1(row->value);
    } else if (mode == tagOf(AudioMode::AacByBitrate)) {
        // The menu's titles are kilobits per second; afconvert takes bits per second.
        arguments << "-d"
                  << "aac"
                  << "-b" << quality->titleOfSelectedItem() + QStringLiteral("000");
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

QString TessorController::audioEncode(const QString &audioSourcePath)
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

    const AudioTemporaryFiles::Pair files = AudioTemporaryFiles::create();
    if (files.aiffPath.isEmpty()) {
        Dialogs::alert(failureTitle,
                       QStringLiteral("The temporary file could not be created in %1: %2. "
                                      "Make room there, or set TMPDIR to a writable "
                                      "directory and start Tessor again.")
                           .arg(QDir::toNativeSeparators(files.directory), files.error));
        return {};
    }
    auto cannotStart = [&](const QString &program, const QString &reason) {
        AudioTemporaryFiles::remove(files.aiffPath);
        AudioTemporaryFiles::remove(files.aacPath);
        Dialogs::alert(failureTitle,
                       QStringLiteral("The audio converter %1 could not be started: %2. "
                                      "Reinstall it, or %3.")
                           .arg(program, reason, avoidAac));
    };
    auto progress = [this](const QString &line) {
        TextView::append(textWindow, line);
        scheduleScroll();
    };

    progress(QStringLiteral("Audio conversion pass 1...\n"));
    const SyncProcess::Result pass1 =
        SyncProcess::run(avconv, {QStringLiteral("-i"), audioSourcePath, files.aiffPath},
                         SyncProcess::Output::InheritCaptureErrors);
    if (!pass1.started) {
        cannotStart(QStringLiteral("avconv"), pass1.error);
        return {};
    }
    // A failed conversion is told now, in the converter's words, rather than as an encode
    // that cannot read a temporary file the user never chose.
    auto failed = [&](const QString &program, const SyncProcess::Result &run) {
        AudioTemporaryFiles::remove(files.aiffPath);
        AudioTemporaryFiles::remove(files.aacPath);
        Dialogs::alert(failureTitle, failureText(program, audioSourcePath, run));
    };
    if (!pass1.succeeded()) {
        failed(QStringLiteral("avconv"), pass1);
        return {};
    }
    progress(QStringLiteral("Pass 1 complete!\n"));

    const QStringList arguments =
        afconvertArguments(audioMode->selectedTag(), audioQuality, files.aacPath, files.aiffPath);
    progress(QStringLiteral("Audio conversion pass 2..."));
    const SyncProcess::Result pass2 =
        SyncProcess::run(afconvert, arguments, SyncProcess::Output::InheritCaptureErrors);
    // The AIFF holds the whole soundtrack uncompressed; nothing needs it any more.
    AudioTemporaryFiles::remove(files.aiffPath);
    if (!pass2.started) {
        cannotStart(QStringLiteral("afconvert"), pass2.error);
        return {};
    }
    if (!pass2.succeeded()) {
        failed(QStringLiteral("afconvert"), pass2);
        return {};
    }
    progress(QStringLiteral("Audio encoding complete!"));

    // The encoder reads the AAC during the pass; it goes once that pass has ended.
    m_audioTemporaries.append(files.aacPath);
    return files.aacPath;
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
}
