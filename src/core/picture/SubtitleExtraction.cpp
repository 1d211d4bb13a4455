/*
 * Copies a text subtitle track into a small file in two steps: ffprobe names the codec, then
 * ffmpeg writes the track. Control runs from `start` through `probed` and `copied` to `finish`,
 * and one process object serves both steps, with `m_copying` telling whose result has come.
 * `m_file` names the file while this object still has to remove it; on success the name is handed
 * to the receiver of `finished`. `codecOf` does the first step alone and waits for it.
 */
#include "picture/SubtitleExtraction.h"

#include "encoder/EncodeSettings.h"
#include "media/FileIdentity.h"
#include "media/TrackFacts.h"
#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <utility>

namespace
{

// "file:" and an absolute path: a name with a colon is never taken for a protocol.
QString inputPath(const QString &source)
{
    return QStringLiteral("file:") + QFileInfo(source).absoluteFilePath();
}

bool keptAsItIs(const QString &codec)
{
    return codec == QLatin1String("subrip") || codec == QLatin1String("ass") ||
           codec == QLatin1String("ssa");
}

// What ffmpeg said last, or how it ended when it said nothing.
QString lastWords(const SyncProcess::Result &result)
{
    if (!result.started)
        return result.error;
    QString last =
        QString::fromUtf8(result.output).trimmed().section(QLatin1Char('\n'), -1).trimmed();
    if (!last.isEmpty())
        return last;
    return QCoreApplication::translate("SubtitleExtraction", "exit status %1").arg(result.exitCode);
}

} // namespace

EncodeSettings SubtitleExtraction::burning(const EncodeSettings &settings, const QString &file)
{
    EncodeSettings burned = settings;
    // Cleared along with setting the file, so that the record asks for one subtitle and not two.
    burned.picture.burnTrack = 0;
    burned.picture.burnFile = file;
    return burned;
}

// Tracks count from 1 here and from 0 in ffprobe, so track 1 becomes "s:0". The csv form with
// "p=0" drops the section name, which leaves a bare line such as "subrip" for `textCodec`.
QStringList SubtitleExtraction::codecArguments(const QString &source, int track)
{
    // The bundled ffprobe reads its last argument as a file, never as a protocol.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QStringLiteral("s:%1").arg(track - 1),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            QFileInfo(source).absoluteFilePath()};
}

std::optional<QString> SubtitleExtraction::textCodec(const QByteArray &output)
{
    const QString codec = QString::fromUtf8(output).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (codec.isEmpty() || TrackFacts::isPictureSubtitle(codec))
        return std::nullopt;
    return codec;
}

// "subrip" is copied into srt, "ass" and "ssa" are copied into ass, and another codec such as
// "mov_text" is converted to ass. The container chosen here has to agree with the suffix
// `makeFile` gives.
QStringList SubtitleExtraction::copyArguments(const QString &source, int track,
                                              const QString &codec, const QString &file)
{
    const bool asItIs = keptAsItIs(codec);
    const bool srt = codec == QLatin1String("subrip");
    return {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-i"),
            inputPath(source), QStringLiteral("-map"), QStringLiteral("0:s:%1").arg(track - 1),
            QStringLiteral("-c:s"), asItIs ? QStringLiteral("copy") : QStringLiteral("ass"),
            QStringLiteral("-f"), srt ? QStringLiteral("srt") : QStringLiteral("ass"),
            // The file was made empty beforehand, so that its name is ours.
            QStringLiteral("-y"), file};
}

QString SubtitleExtraction::makeFile(const QString &folder, const QString &codec, QString *error)
{
    const QString suffix =
        codec == QLatin1String("subrip") ? QStringLiteral(".srt") : QStringLiteral(".ass");
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("Tessor.XXXXXX") + suffix));
    // The file must outlive this object, which would otherwise delete it on return; removing it
    // passes to the caller.
    file.setAutoRemove(false);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return file.fileName();
}

// A missing helper, a track below 1, a failed probe and a picture track all give nothing, so the
// caller cannot tell them apart.
std::optional<QString> SubtitleExtraction::codecOf(const QString &source, int track)
{
    const QString ffprobe = Bundle::pathForResource(QStringLiteral("ffprobe"));
    if (ffprobe.isNull() || track < 1 || !FileIdentity::of(source))
        return std::nullopt;
    const SyncProcess::Result result =
        SyncProcess::run(ffprobe, codecArguments(source, track), SyncProcess::Output::Capture);
    return result.succeeded() ? textCodec(result.output) : std::nullopt;
}

SubtitleExtraction::SubtitleExtraction(QObject *parent) : QObject(parent)
{
    m_deferred.setSingleShot(true);
    m_deferred.setInterval(0);
    connect(&m_deferred, &QTimer::timeout, this, [this] {
        if (m_running)
            finish(QString(), QString());
    });
    connect(&m_process, &AsyncProcess::finished, this, [this](const SyncProcess::Result &result) {
        if (m_copying)
            copied(result);
        else
            probed(result);
    });
}

SubtitleExtraction::~SubtitleExtraction()
{
    stop();
}

void SubtitleExtraction::start(const QString &source, int track, const QString &folder)
{
    // Comes before the fields are overwritten, because it removes the earlier run's file by the
    // name in `m_file`.
    stop();
    m_source = source;
    m_track = track;
    m_folder = folder;
    m_running = true;
    // A stop in the middle of a copy leaves this true; without the reset, the new ffprobe's result
    // would be taken for a finished copy.
    m_copying = false;
    const QString ffprobe = Bundle::pathForResource(QStringLiteral("ffprobe"));
    // A pipe or a device is read once, by the encoder: only a file is copied from.
    if (ffprobe.isNull() || Bundle::pathForResource(QStringLiteral("ffmpeg")).isNull() ||
        track < 1 || !FileIdentity::of(source)) {
        // Never from inside start(): its caller has not finished setting up.
        m_deferred.start();
        return;
    }
    m_process.start(ffprobe, codecArguments(source, track));
}

void SubtitleExtraction::stop()
{
    if (!m_running)
        return;
    // Cleared first, so that a result arriving from the stop is dropped by `probed` and `copied`.
    // The file is removed only after its writer has been told to stop.
    m_running = false;
    m_deferred.stop();
    m_process.stop();
    if (!m_file.isEmpty())
        QFile::remove(m_file);
    m_file.clear();
}

void SubtitleExtraction::probed(const SyncProcess::Result &result)
{
    if (!m_running)
        return;
    const std::optional<QString> codec =
        result.succeeded() ? textCodec(result.output) : std::nullopt;
    // A failed probe counts as no text track, so it ends with an empty error and not with a
    // message.
    if (!codec) {
        finish(QString(), QString());
        return;
    }
    QString why;
    // From here on a stop removes this file, even before ffmpeg has started.
    m_file = makeFile(m_folder, *codec, &why);
    if (m_file.isEmpty()) {
        finish(QString(), QCoreApplication::translate("SubtitleExtraction",
                                                      "No file could be made for them in %1: %2")
                              .arg(QDir::toNativeSeparators(m_folder), why));
        return;
    }
    const QString ffmpeg = Bundle::pathForResource(QStringLiteral("ffmpeg"));
    const QStringList arguments = copyArguments(m_source, m_track, *codec, m_file);
    // Set before ffmpeg starts, so that its result is routed to `copied`.
    m_copying = true;
    // A receiver may call `stop` from this signal. The file is then already gone, and the check
    // that follows keeps ffmpeg from starting.
    emit copying(QStringList{ffmpeg} + arguments, m_file);
    if (m_running)
        m_process.start(ffmpeg, arguments);
}

void SubtitleExtraction::copied(const SyncProcess::Result &result)
{
    if (!m_running)
        return;
    if (!result.succeeded()) {
        // A failed copy may have left part of the track, so the file is removed before the failure
        // is reported.
        QFile::remove(m_file);
        m_file.clear();
        // ffmpeg's words are filled in last, so that a "%1" among them is not replaced by the
        // track number.
        finish(QString(), QCoreApplication::translate("SubtitleExtraction",
                                                      "ffmpeg could not copy subtitle track %1 "
                                                      "out of the source: %2")
                              .arg(m_track)
                              .arg(lastWords(result)));
        return;
    }
    // The name is taken out of `m_file` before the signal, so the file now belongs to the
    // receiver. If it stayed, stopping a later run before its own file was made would delete this
    // one.
    finish(std::exchange(m_file, QString()), QString());
}

void SubtitleExtraction::finish(const QString &file, const QString &error)
{
    // Both flags are cleared before the signal, so that a receiver can start the next extraction
    // from it.
    m_running = false;
    m_copying = false;
    emit finished(file, error);
}
