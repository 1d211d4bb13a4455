#include "audio/AacConversion.h"

#include "encoder/EncoderChoices.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "platform/TextReadings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace
{

// Functions, not constants: a translation is loaded after static initialisation.
QString failureTitle()
{
    return QCoreApplication::translate("AacConversion", "Audio conversion failed");
}

QString avoidAac()
{
    return QCoreApplication::translate("AacConversion", "choose an audio mode other than AAC");
}

// Why a converter that ran did not finish its work, in its own words when it gave some, and
// what to do about it: a full disk and a converter stopped from outside have nothing to do
// with the audio source.
QString failureText(const QString &program, const QString &audioSource,
                    const SyncProcess::Result &run, const QString &folder)
{
    // Its last lines on standard error are where it says what went wrong.
    const QString said = TextReadings::lastLines(QString::fromLocal8Bit(run.errors), 4);
    const QString how =
        run.crashed ? QCoreApplication::translate("AacConversion", "it crashed")
                    : QCoreApplication::translate("AacConversion", "it ended with status %1")
                          .arg(run.exitCode);
    const QString what =
        QCoreApplication::translate("AacConversion",
                                    "The audio converter %1 could not convert %2 (%3)%4")
            .arg(program, audioSource, how, said.isEmpty() ? QStringLiteral(".") : ":\n" + said);
    QString advice;
    const QString errors = QString::fromLocal8Bit(run.errors);
    // ffmpeg's word for a write that found the disk full, and avconv's refusal beforehand.
    if (errors.contains(QLatin1String("No space left on device")) ||
        errors.contains(QLatin1String(" MB free")))
        advice = QCoreApplication::translate("AacConversion",
                                             "The disk holding %1 is full. Make room there, or "
                                             "set TMPDIR to a folder on a disk with more room "
                                             "and start Tessor again; then encode again.")
                     .arg(QDir::toNativeSeparators(folder));
    else if (run.crashed)
        advice = QCoreApplication::translate(
                     "AacConversion",
                     "%1 was stopped from outside Tessor, not by anything in the audio source "
                     "(the system may stop programs when memory runs short). Encode again, or "
                     "%2.")
                     .arg(program, avoidAac());
    else
        advice = QCoreApplication::translate("AacConversion", "Choose another audio source, or %1.")
                     .arg(avoidAac());
    return what + QStringLiteral("\n\n") + advice;
}

} // namespace

namespace AacConversion
{

QStringList Prepared::paths() const
{
    QStringList all;
    for (const AudioTemporaryFiles::Pair &pair : files)
        all << pair.aiffPath << pair.aacPath;
    if (!files.isEmpty())
        all << files.first().pendingPath;
    return all;
}

Prepared prepare(const EncodeSettings &settings, const QString &audioSourcePath,
                 AppTemporaryFolder &folder, const QList<int> &tracks)
{
    Prepared prepared;
    const QString avconv = Bundle::pathForResource(QStringLiteral("avconv"));
    if (avconv.isEmpty()) {
        prepared.failure = {
            failureTitle(),
            QCoreApplication::translate("AacConversion",
                                        "The audio converter avconv is missing from Tessor's "
                                        "helper programs in %1. Reinstall Tessor, or %2.")
                .arg(QDir::toNativeSeparators(Bundle::directory()), avoidAac())};
        return prepared;
    }
    const QString afconvert = Bundle::findExecutable(QStringLiteral("afconvert"));
    if (afconvert.isEmpty()) {
        prepared.failure = {
            failureTitle(),
            QCoreApplication::translate("AacConversion",
                                        "No program named afconvert was found on the PATH or "
                                        "among Tessor's helper programs in %1. Install "
                                        "afconvert, or %2.")
                .arg(QDir::toNativeSeparators(Bundle::directory()), avoidAac())};
        return prepared;
    }

    // No track named: the one conversion of the audio source as it stands.
    const QList<int> converted = tracks.isEmpty() ? QList<int>{-1} : tracks;
    QString folderError;
    const bool hasFolder = folder.create(&folderError);
    for (qsizetype i = 0; i < converted.size(); ++i) {
        AudioTemporaryFiles::Pair files;
        if (hasFolder) {
            // One mark for the whole step: the encoder waits for it, then reads every AAC.
            files = AudioTemporaryFiles::create(folder.path(), i == 0);
        } else {
            files.directory = AppTemporaryFolder::temporaryDirectory();
            files.error = folderError;
        }
        if (files.aiffPath.isEmpty()) {
            discard(prepared.files);
            prepared.files.clear();
            prepared.failure = {
                failureTitle(),
                QCoreApplication::translate("AacConversion",
                                            "The temporary file could not be created in %1: %2. "
                                            "Make room there, or set TMPDIR to a writable "
                                            "directory and start Tessor again.")
                    .arg(QDir::toNativeSeparators(files.directory), files.error)};
            return prepared;
        }
        prepared.files.append(files);
    }

    QList<AudioConversion::Step> steps;
    for (qsizetype i = 0; i < converted.size(); ++i) {
        const AudioTemporaryFiles::Pair &files = prepared.files.at(i);
        QStringList decode{QStringLiteral("-i"), audioSourcePath};
        if (converted.at(i) >= 0)
            decode << QStringLiteral("-map") << QStringLiteral("0:a:%1").arg(converted.at(i));
        decode << files.aiffPath;
        // Several tracks: each one's lines say which it is (numbered as the track list and
        // `--probe` number them); one track keeps the lines it always had.
        const QString track = converted.size() > 1
                                  ? QCoreApplication::translate("AacConversion", "Audio track %1:")
                                            .arg(QLocale().toString(converted.at(i) + 1)) +
                                        QLatin1Char('\n')
                                  : QString();
        steps.append(
            {QStringLiteral("avconv"), avconv, decode,
             track + QCoreApplication::translate("AacConversion", "Audio conversion pass 1...\n"),
             QCoreApplication::translate("AacConversion", "Pass 1 complete!\n"), QString()});
        steps.append({QStringLiteral("afconvert"), afconvert,
                      afconvertArguments(settings, files.aacPath, files.aiffPath),
                      QCoreApplication::translate("AacConversion", "Audio conversion pass 2..."),
                      QCoreApplication::translate("AacConversion", "Audio encoding complete!"),
                      files.aiffPath});
    }
    prepared.conversion = std::make_unique<AudioConversion>(steps);
    return prepared;
}

QStringList conclude(const QList<AudioTemporaryFiles::Pair> &files, const QString &audioSourcePath,
                     const QString &failedStep, const SyncProcess::Result &run, Failure *failure)
{
    // The AIFFs hold whole soundtracks uncompressed; nothing needs them any more. The mark
    // goes last: an encoder waiting for the AACs reads them from then on.
    for (const AudioTemporaryFiles::Pair &pair : files)
        AudioTemporaryFiles::remove(pair.aiffPath);
    if (failedStep.isEmpty()) {
        QStringList aacs;
        for (const AudioTemporaryFiles::Pair &pair : files) {
            aacs << pair.aacPath;
            AudioTemporaryFiles::remove(pair.pendingPath);
        }
        return aacs;
    }
    discard(files);
    if (!run.started)
        *failure = {failureTitle(),
                    QCoreApplication::translate("AacConversion",
                                                "The audio converter %1 could not be started: "
                                                "%2. Reinstall it, or %3.")
                        .arg(failedStep, run.error, avoidAac())};
    else
        // A failed conversion is told now, in the converter's words, rather than as an
        // encode that cannot read a temporary file the user never chose.
        *failure = {failureTitle(),
                    failureText(failedStep, audioSourcePath, run,
                                files.isEmpty() ? QString() : files.first().directory)};
    return {};
}

void discard(const QList<AudioTemporaryFiles::Pair> &files)
{
    for (const AudioTemporaryFiles::Pair &pair : files) {
        AudioTemporaryFiles::remove(pair.aiffPath);
        AudioTemporaryFiles::remove(pair.aacPath);
        AudioTemporaryFiles::remove(pair.pendingPath);
    }
}

} // namespace AacConversion

QStringList AacConversion::afconvertArguments(const EncodeSettings &settings,
                                              const QString &aacPath, const QString &aiffPath)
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
