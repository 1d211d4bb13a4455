#include "sample/SampleMux.h"

#include "audio/AacConversion.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

bool toMp4(const EncodeSettings &settings)
{
    return settings.destination.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
}

QString fileArgument(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

QStringList rangeOf(const SampleSpan &span)
{
    return {QStringLiteral("-ss"), QString::number(span.start, 'f', 3), QStringLiteral("-t"),
            QString::number(span.seconds, 'f', 3)};
}

// ffmpeg's codec for the audio mode, as the bundled x264 gives it in its remux.
QStringList audioCodec(const EncodeSettings &s)
{
    switch (s.audioMode) {
    case AudioMode::Mp3ByQuality:
        return {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-q:a"),
                QString::number(s.audioQualityTag)};
    case AudioMode::Mp3ByBitrate:
        return {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                s.audioQualityTitle + QLatin1Char('k')};
    case AudioMode::Alac:
        return {QStringLiteral("-c:a"), QStringLiteral("alac")};
    default:
        // Copied, and the AAC the job's own converter made.
        return {QStringLiteral("-c:a"), QStringLiteral("copy")};
    }
}

double number(const QJsonValue &value)
{
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

} // namespace

bool SampleMux::needsMux(const EncodeSettings &settings)
{
    return !settings.audioSource.isEmpty() || toMp4(settings);
}

QList<SampleMux::Command> SampleMux::commands(const EncodeSettings &s, const SampleSpan &span,
                                              const QString &videoFile, const QString &muxed,
                                              const QString &aiffRange, const QString &audioRange,
                                              bool headersOnly)
{
    const QString ffmpeg = QStringLiteral("ffmpeg");
    QList<Command> list;
    const bool audio = !s.audioSource.isEmpty();
    const bool aac = audio && s.needsAacPreEncode();
    if (aac) {
        list.append(
            {ffmpeg,
             QStringList{QStringLiteral("-loglevel"), QStringLiteral("error")} + rangeOf(span) +
                 QStringList{QStringLiteral("-i"), fileArgument(s.audioSource),
                             QStringLiteral("-vn"), QStringLiteral("-map"), QStringLiteral("0:a:0"),
                             QStringLiteral("-f"), QStringLiteral("aiff"), QStringLiteral("-y"),
                             fileArgument(aiffRange)}});
        list.append({QStringLiteral("afconvert"),
                     AacConversion::afconvertArguments(s, audioRange, aiffRange)});
    }
    QString probed = videoFile;
    if (needsMux(s)) {
        QStringList mux{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-i"),
                        fileArgument(videoFile)};
        if (aac)
            mux << QStringLiteral("-i") << fileArgument(audioRange);
        else if (audio)
            mux << rangeOf(span) << QStringLiteral("-i") << fileArgument(s.audioSource);
        mux << QStringLiteral("-map") << QStringLiteral("0:v:0");
        if (audio)
            mux << QStringLiteral("-map") << QStringLiteral("1:a:0");
        mux << QStringLiteral("-c:v") << QStringLiteral("copy");
        if (audio)
            mux << audioCodec(s);
        if (!toMp4(s))
            mux << QStringLiteral("-default_mode") << QStringLiteral("passthrough");
        if (headersOnly)
            mux << QStringLiteral("-frames:v") << QStringLiteral("1");
        mux << QStringLiteral("-f")
            << (toMp4(s) ? QStringLiteral("mp4") : QStringLiteral("matroska"))
            << QStringLiteral("-y") << fileArgument(muxed);
        list.append({ffmpeg, mux});
        probed = muxed;
    }
    list.append(
        {QStringLiteral("ffprobe"),
         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
          QStringLiteral("stream=index,codec_type:packet=stream_index,size,duration_time"),
          QStringLiteral("-of"), QStringLiteral("json"), QFileInfo(probed).absoluteFilePath()}});
    return list;
}

SampleMux::Result SampleMux::readPackets(const QByteArray &json, qint64 fileBytes)
{
    Result result;
    const QJsonObject document = QJsonDocument::fromJson(json).object();
    QHash<int, QString> kinds;
    for (const auto &stream : document.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject object = stream.toObject();
        kinds.insert(object.value(QStringLiteral("index")).toInt(),
                     object.value(QStringLiteral("codec_type")).toString());
    }
    qint64 packets = 0;
    for (const auto &packet : document.value(QStringLiteral("packets")).toArray()) {
        const QJsonObject object = packet.toObject();
        const auto size = static_cast<qint64>(number(object.value(QStringLiteral("size"))));
        const double duration = number(object.value(QStringLiteral("duration_time")));
        const QString kind = kinds.value(object.value(QStringLiteral("stream_index")).toInt());
        packets += size;
        if (kind == QLatin1String("video")) {
            result.videoBytes += size;
            result.seconds += duration;
        } else if (kind == QLatin1String("audio")) {
            result.audioBytes += size;
            result.audioSeconds += duration;
        }
    }
    result.fileBytes = fileBytes;
    result.overheadBytes = std::max<qint64>(fileBytes - packets, 0);
    result.succeeded = result.videoBytes > 0;
    return result;
}

SampleMux::SampleMux(AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
    connect(&m_process, &AsyncProcess::finished, this, &SampleMux::stepFinished);
    connect(
        this, &SampleMux::ended, this,
        [this](quint64 run, const SampleMux::Result &result) {
            // A measure stopped or started again meanwhile says nothing.
            if (run == m_run)
                emit finished(result);
        },
        Qt::QueuedConnection);
}

SampleMux::~SampleMux()
{
    stop();
}

void SampleMux::start(const EncodeSettings &settings, const SampleSpan &span,
                      const QString &videoFile, bool headersOnly)
{
    stop();
    m_running = true;
    ++m_run;
    QString folderError;
    if (!m_folder || !m_folder->create(&folderError)) {
        Result result;
        result.error =
            QCoreApplication::translate("SampleMux", "Tessor has no folder for its temporary "
                                                     "files: %1")
                .arg(folderError);
        end(result);
        return;
    }
    static quint64 serial = 0;
    const QString stem = m_folder->path() + QStringLiteral("/measure-%1").arg(++serial);
    m_muxed = needsMux(settings)
                  ? stem + (toMp4(settings) ? QStringLiteral(".mp4") : QStringLiteral(".mkv"))
                  : videoFile;
    const QString aiff = stem + QStringLiteral(".aiff");
    const QString aac = stem + QStringLiteral(".aac");
    m_made = {aiff, aac};
    if (m_muxed != videoFile)
        m_made << m_muxed;
    m_commands = commands(settings, span, videoFile, m_muxed, aiff, aac, headersOnly);
    m_next = 0;
    runNext();
}

void SampleMux::runNext()
{
    const Command &command = m_commands.at(m_next);
    const QString program = Bundle::pathForResource(command.program);
    if (program.isEmpty()) {
        Result result;
        result.error =
            QCoreApplication::translate("SampleMux", "Tessor's %1 helper is missing from its "
                                                     "installation. Install Tessor again.")
                .arg(command.program);
        end(result);
        return;
    }
    m_process.start(program, command.arguments, m_niceness);
}

void SampleMux::stepFinished(const SyncProcess::Result &run)
{
    const Command &command = m_commands.at(m_next);
    if (!run.succeeded()) {
        Result result;
        const QString said = QString::fromUtf8(run.output).trimmed().section(QLatin1Char('\n'), -1);
        result.error =
            !run.started
                ? QCoreApplication::translate("SampleMux", "%1 could not start: %2")
                      .arg(command.program, run.error)
                : QCoreApplication::translate("SampleMux", "%1 could not measure a sample: %2")
                      .arg(command.program,
                           said.isEmpty() ? QStringLiteral("status %1").arg(run.exitCode) : said);
        end(result);
        return;
    }
    if (++m_next < m_commands.size()) {
        runNext();
        return;
    }
    Result result = readPackets(run.output, QFileInfo(m_muxed).size());
    if (!result.succeeded)
        result.error =
            QCoreApplication::translate("SampleMux", "ffprobe found no video in a muxed sample.");
    end(result);
}

void SampleMux::end(const Result &result)
{
    removeFiles();
    m_running = false;
    // From the event loop, never from inside start(): the connection is queued.
    emit ended(m_run, result);
}

void SampleMux::removeFiles()
{
    for (const QString &path : std::as_const(m_made))
        QFile::remove(path);
    m_made.clear();
}

void SampleMux::stop()
{
    ++m_run;
    if (!m_running)
        return;
    m_running = false;
    m_process.stop();
    removeFiles();
}
