/*
 * Measures what a job's container and audio add to encoded video stretches by running ffmpeg,
 * ffprobe and afconvert on small files. commands() plans the steps, and two chains run them:
 * m_process takes the audio steps and the mux in order, while m_beside muxes a single frame to
 * learn the fixed overhead. take() reads each step's output, the packet readers feed cut(), which
 * shares the bytes among the stretches, and endIfDone() reports once both chains are through.
 * prepare() may run the audio steps before the video exists; start() then supplies the video and
 * continues or begins anew.
 */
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
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

bool toMp4(const EncodeSettings &settings)
{
    return settings.destination.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
}

QString fileArgument(const QString &path)
{
    // The "file:" prefix keeps ffmpeg from reading a colon in the path as the end of a protocol
    // name.
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

QStringList rangeOf(const SampleSpan &span)
{
    // These options belong to the input whose "-i" follows them, so callers place them right
    // before it.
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
    // ffprobe's JSON gives sizes and times as strings but stream indexes as numbers. A missing
    // value reads as 0.
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

QString seconds(double value)
{
    return QString::number(value, 'f', 3);
}

// The job's audio over `spans`, as inputs of ffmpeg from its input `first` on, and what maps
// them: one stretch as it is, several joined by the concat filter into one stream.
struct Stretches {
    QStringList inputs;
    QStringList map;
};

Stretches stretchesOf(const QString &audio, const QList<SampleSpan> &spans, int first)
{
    Stretches stretches;
    QString joined;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        // The same file is opened once per stretch, each input with a range of its own.
        stretches.inputs << rangeOf(spans.at(i)) << QStringLiteral("-i") << fileArgument(audio);
        joined += QStringLiteral("[%1:a:0]").arg(first + i);
    }
    if (spans.size() == 1) {
        stretches.map = {QStringLiteral("-map"), QStringLiteral("%1:a:0").arg(first)};
        return stretches;
    }
    // For two stretches from input 0 the filter reads "[0:a:0][1:a:0]concat=n=2:v=0:a=1[a]": two
    // segments, no video and one audio stream, which the map then picks by its label.
    stretches.inputs << QStringLiteral("-filter_complex")
                     << joined + QStringLiteral("concat=n=%1:v=0:a=1[a]").arg(spans.size());
    stretches.map = {QStringLiteral("-map"), QStringLiteral("[a]")};
    return stretches;
}

QStringList probeOf(const QString &file)
{
    return {
        QStringLiteral("-v"),
        QStringLiteral("error"),
        QStringLiteral("-show_entries"),
        QStringLiteral("stream=index,codec_type:packet=stream_index,size,pts_time,duration_time,"
                       "flags"),
        QStringLiteral("-of"),
        QStringLiteral("json"),
        QFileInfo(file).absoluteFilePath()};
}

// Where a mux lists the packets it wrote.
QString packetListOf(const QString &muxed)
{
    return muxed + QStringLiteral(".packets");
}

// What a measure's own small file holds; nothing when it cannot be read.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ffmpeg's last progress report: the file's seconds per second, its start left out; 0 when
// it said none.
double speedOf(const QByteArray &output)
{
    // A report whose speed is not a number, such as "N/A", does not match, so the last numeric one
    // stands.
    static const QRegularExpression speed(QStringLiteral("speed=\\s*([0-9.]+)x"));
    QRegularExpressionMatch last;
    for (auto it = speed.globalMatch(QString::fromUtf8(output)); it.hasNext();)
        last = it.next();
    return last.hasMatch() ? last.captured(1).toDouble() : 0.0;
}

struct Packet {
    double pts = 0.0;
    double duration = 0.0;
    qint64 size = 0;
    bool key = false;
};

// In the order they are shown, so that each stretch's frames follow each other. Matroska
// gives audio blocks no duration (ALAC's, for one): each lasts until the next, the last as
// long as the one before it.
QList<Packet> ordered(QList<Packet> list)
{
    // Packets come in decoding order, which differs from display order when there are B-frames.
    // The stable sort leaves packets of equal time in the order they were listed.
    std::stable_sort(list.begin(), list.end(),
                     [](const Packet &a, const Packet &b) { return a.pts < b.pts; });
    for (qsizetype i = 0; i < list.size(); ++i) {
        // With times 0, 0.1 and 0.2 and no durations, the first two get 0.1 from the gap to the
        // next and the third copies 0.1. A lone packet without a duration keeps 0.
        if (list.at(i).duration > 0)
            continue;
        if (i + 1 < list.size() && list.at(i + 1).pts > list.at(i).pts)
            list[i].duration = list.at(i + 1).pts - list.at(i).pts;
        else if (i > 0)
            list[i].duration = list.at(i - 1).duration;
    }
    return list;
}

QList<Packet> packetsOf(const QJsonArray &packets, const QHash<int, QString> &kinds,
                        const QString &kind)
{
    QList<Packet> list;
    for (const auto &value : packets) {
        const QJsonObject object = value.toObject();
        if (kinds.value(object.value(QStringLiteral("stream_index")).toInt()) != kind)
            continue;
        // The fields follow the order of Packet: time, duration, size, and the key flag, which
        // ffprobe writes as "K".
        list.append({number(object.value(QStringLiteral("pts_time"))),
                     number(object.value(QStringLiteral("duration_time"))),
                     static_cast<qint64>(number(object.value(QStringLiteral("size")))),
                     object.value(QStringLiteral("flags")).toString().contains(QLatin1Char('K'))});
    }
    return ordered(list);
}

// The packets of a file of `fileBytes` cut into stretches of `frames` video frames and
// `seconds` of audio each; `all` is every packet's bytes, of whatever kind.
SampleMux::Result cut(const QList<Packet> &video, const QList<Packet> &audio, qint64 all,
                      qint64 fileBytes, const QList<qint64> &frames, const QList<double> &seconds)
{
    SampleMux::Result result;
    // At least one part exists, so a caller that passes no frame counts gets the whole file in
    // parts[0].
    const qsizetype stretches = std::max<qsizetype>(frames.size(), 1);
    result.parts.resize(stretches);
    // The video frame by frame, each stretch its count; what is left over, the last one's.
    qsizetype part = 0;
    // Without counts the limit is out of reach and the first part takes every frame.
    qint64 left = frames.value(0, std::numeric_limits<qint64>::max());
    for (const Packet &packet : video) {
        // A loop, because a stretch may have no frames: with counts 2, 0 and 3, the third packet
        // passes over part 1 and lands in part 2.
        while (left <= 0 && part + 1 < stretches)
            left = frames.at(++part);
        SampleMux::Part &p = result.parts[part];
        // The first frame shown in a stretch is recorded by its size and left out of keyframes,
        // which therefore counts only the further ones.
        if (p.frames == 0)
            p.firstFrameBytes = packet.size;
        else if (packet.key)
            ++p.keyframes;
        ++p.frames;
        p.videoBytes += packet.size;
        result.seconds += packet.duration;
        --left;
    }
    // The audio by its time: the stretches' seconds follow each other from its first packet.
    if (!audio.isEmpty()) {
        const double origin = audio.first().pts;
        // `end` is where the current stretch stops, counted from the first audio packet. `seconds`
        // must be empty or have an entry for each stretch, since the loop below reads it by index.
        double end = seconds.value(0, std::numeric_limits<double>::infinity());
        part = 0;
        for (const Packet &packet : audio) {
            // With stretches of 2 s each, a packet at 1.9 s stays in part 0 and one at 2.0 s moves
            // to part 1, whose end is 4. The small tolerance lets a time rounded to just under 2 s
            // count as having reached it.
            while (packet.pts - origin >= end - 1e-6 && part + 1 < stretches)
                end += seconds.at(++part);
            result.parts[part].audioBytes += packet.size;
            result.parts[part].audioSeconds += packet.duration;
        }
    }
    result.fileBytes = fileBytes;
    // What is not packet data is the container's share. It is held at 0 when the packets add up to
    // more than the file.
    result.overheadBytes = std::max<qint64>(fileBytes - all, 0);
    // Missing audio is no failure here, but a file without video packets is.
    result.succeeded = !video.isEmpty();
    return result;
}

} // namespace

bool SampleMux::needsMux(const EncodeSettings &settings)
{
    // Otherwise the video file is already what the job would deliver, and commands() only probes
    // it.
    return !settings.audioSource.isEmpty() || toMp4(settings);
}

QList<SampleMux::Command> SampleMux::commands(const EncodeSettings &s,
                                              const QList<SampleSpan> &spans,
                                              const QString &videoFile, const QString &muxed,
                                              const QString &headers, const QString &aiff,
                                              const QString &audioFile, bool videoOnly)
{
    const QString ffmpeg = QStringLiteral("ffmpeg");
    const QString ffprobe = QStringLiteral("ffprobe");
    const QStringList quiet{QStringLiteral("-loglevel"), QStringLiteral("error")};
    QList<Command> list;
    // No mux is planned here, so the fixed overhead and the mux's start time stay at the zeros
    // that begin() set.
    if (videoOnly || spans.isEmpty() || !needsMux(s)) {
        list.append({ffprobe, probeOf(videoFile), Command::Step::Probe});
        return list;
    }
    const bool audio = !s.audioSource.isEmpty();
    // At most one of converted, copied and encoded is true, and none without an audio source. Each
    // leads to its own audio steps and its own second input of the mux.
    const bool converted = audio && s.needsAacPreEncode();
    const bool copied = audio && !converted && s.audioMode == AudioMode::Copy;
    // MP3 and ALAC, which ffmpeg encodes in the job's own remux.
    const bool encoded = audio && !converted && !copied;
    const QString format = toMp4(s) ? QStringLiteral("mp4") : QStringLiteral("matroska");
    if (encoded) {
        const Stretches stretches = stretchesOf(s.audioSource, spans, 0);
        // The audio is encoded into a file of its own, which both muxes then copy from. "-progress
        // pipe:1" puts the speed into the output that take() reads.
        list.append({ffmpeg,
                     quiet +
                         QStringList{QStringLiteral("-nostats"), QStringLiteral("-progress"),
                                     QStringLiteral("pipe:1")} +
                         stretches.inputs + stretches.map + audioCodec(s) +
                         QStringList{QStringLiteral("-f"), format, QStringLiteral("-y"),
                                     fileArgument(audioFile)},
                     Command::Step::EncodedAudio});
    }
    if (converted) {
        const Stretches stretches = stretchesOf(s.audioSource, spans, 0);
        // The order matters: this step writes the AIFF with the stretches joined, and afconvert
        // then reads it to make the audio file.
        list.append({ffmpeg,
                     quiet + stretches.inputs + stretches.map +
                         QStringList{QStringLiteral("-f"), QStringLiteral("aiff"),
                                     QStringLiteral("-y"), fileArgument(aiff)},
                     Command::Step::Audio});
        list.append({QStringLiteral("afconvert"),
                     AacConversion::afconvertArguments(s, audioFile, aiff), Command::Step::Audio});
    }
    if (copied) {
        // An interval reads "start%+length": a stretch of 3 s at 12 s becomes "12.000%+3.000".
        // ffprobe reads only these parts of the source and writes no file.
        QStringList intervals;
        for (const SampleSpan &span : spans)
            intervals << seconds(span.start) + QStringLiteral("%+") + seconds(span.seconds);
        list.append(
            {ffprobe,
             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
              QStringLiteral("a:0"), QStringLiteral("-read_intervals"),
              intervals.join(QLatin1Char(',')), QStringLiteral("-show_entries"),
              QStringLiteral("packet=pts_time,duration_time,size"), QStringLiteral("-of"),
              QStringLiteral("json"), QFileInfo(s.audioSource).absoluteFilePath()},
             Command::Step::CopiedAudio});
    }
    // The total length, 4 s for two stretches of 2 s. The whole mux reads copied audio as one
    // range of this length.
    double sampled = 0.0;
    for (const SampleSpan &span : spans)
        sampled += span.seconds;
    // The mux of the stretches (`whole`) or of one frame of each track.
    // Copied audio may be any codec, which either container may rewrite as it muxes (AAC
    // with ADTS headers): the files themselves are counted.
    const bool listed = !copied;
    // Builds the arguments of one ffmpeg run, which has a second output, the packet list, when
    // `listed` holds. Inputs must come before the maps, and each output needs its options ahead of
    // its file name.
    const auto mux = [&](bool whole, const QString &target) {
        QStringList arguments = quiet;
        if (whole)
            arguments << QStringLiteral("-nostats") << QStringLiteral("-progress")
                      << QStringLiteral("pipe:1");
        arguments << QStringLiteral("-i") << fileArgument(videoFile);
        QStringList map{QStringLiteral("-map"), QStringLiteral("0:v:0")};
        if (converted || encoded) {
            arguments << QStringLiteral("-i") << fileArgument(audioFile);
            // Input 0 is the video, so the audio, whichever file it comes from, is input 1.
            map << QStringLiteral("-map") << QStringLiteral("1:a:0");
        } else if (copied) {
            // As much of it in one piece: the container's share per packet is what matters.
            arguments << rangeOf({spans.first().start, whole ? sampled : spans.first().seconds})
                      << QStringLiteral("-i") << fileArgument(s.audioSource);
            map << QStringLiteral("-map") << QStringLiteral("1:a:0");
        }
        // Every track as it is: the audio was encoded as the mode encodes it.
        arguments << map << QStringLiteral("-c") << QStringLiteral("copy");
        // This is an option of the Matroska muxer, so MP4 goes without it.
        if (!toMp4(s))
            arguments << QStringLiteral("-default_mode") << QStringLiteral("passthrough");
        // One frame per track leaves a file that is nearly all headers, from which the fixed
        // overhead is read.
        if (!whole) {
            arguments << QStringLiteral("-frames:v") << QStringLiteral("1");
            if (audio)
                arguments << QStringLiteral("-frames:a") << QStringLiteral("1");
        }
        arguments << QStringLiteral("-f") << format << QStringLiteral("-y") << fileArgument(target);
        if (!listed)
            return arguments;
        // The same packets listed as they are muxed, so that no ffprobe has to count them
        // after: the copy changes none of them, but the ADTS headers that both containers
        // take off the AAC file's frames.
        arguments << map << QStringLiteral("-c") << QStringLiteral("copy");
        // framecrc is no container that takes the ADTS headers off by itself, so the filter is
        // named for this output. Otherwise the listed sizes would include bytes that the muxed
        // file lacks.
        if (converted)
            arguments << QStringLiteral("-bsf:a") << QStringLiteral("aac_adtstoasc");
        // Frame limits hold for one output only, so the list needs them again to describe the same
        // packets as the file.
        if (!whole) {
            arguments << QStringLiteral("-frames:v") << QStringLiteral("1");
            if (audio)
                arguments << QStringLiteral("-frames:a") << QStringLiteral("1");
        }
        arguments << QStringLiteral("-f") << QStringLiteral("framecrc") << QStringLiteral("-y")
                  << fileArgument(packetListOf(target));
        return arguments;
    };
    // With a packet list the mux step yields the result itself; without one the probe right after
    // it does. take() tells the two cases apart by "framecrc" in the arguments.
    list.append({ffmpeg, mux(true, muxed), Command::Step::Mux});
    if (!listed)
        list.append({ffprobe, probeOf(muxed), Command::Step::Probe});
    list.append({ffmpeg, mux(false, headers), Command::Step::HeadersMux});
    if (!listed)
        list.append({ffprobe, probeOf(headers), Command::Step::HeadersProbe});
    return list;
}

SampleMux::Result SampleMux::readPackets(const QByteArray &json, qint64 fileBytes,
                                         const QList<qint64> &frames, const QList<double> &seconds)
{
    // Unreadable JSON becomes an empty object, so there are no packets and the result is not a
    // success.
    const QJsonObject document = QJsonDocument::fromJson(json).object();
    QHash<int, QString> kinds;
    for (const auto &stream : document.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject object = stream.toObject();
        kinds.insert(object.value(QStringLiteral("index")).toInt(),
                     object.value(QStringLiteral("codec_type")).toString());
    }
    const QJsonArray packets = document.value(QStringLiteral("packets")).toArray();
    // Packets that are neither video nor audio count here as well, so that their bytes are not
    // taken for overhead.
    qint64 all = 0;
    for (const auto &packet : packets)
        all += static_cast<qint64>(number(packet.toObject().value(QStringLiteral("size"))));
    return cut(packetsOf(packets, kinds, QStringLiteral("video")),
               packetsOf(packets, kinds, QStringLiteral("audio")), all, fileBytes, frames, seconds);
}

SampleMux::Result SampleMux::readPacketList(const QByteArray &list, qint64 fileBytes,
                                            const QList<qint64> &frames,
                                            const QList<double> &seconds)
{
    // "#tb 0: 1/1000" and "#media_type 0: video" describe each stream; then a line a packet,
    // "0, dts, pts, duration, size, crc", with ", F=0x0" where its flags are not the key's
    // alone.
    QHash<int, double> timeBase;
    // Stream kinds and time bases must be known before the first packet line that uses them, which
    // holds because the "#" lines come first.
    QHash<int, QByteArray> kinds;
    QList<Packet> video;
    QList<Packet> audio;
    qint64 all = 0;
    for (const QByteArray &raw : list.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('#')) {
            const qsizetype colon = line.indexOf(':');
            const qsizetype space = line.indexOf(' ');
            // Header lines of another shape are passed over, such as one whose first space comes
            // after its colon.
            if (colon < 0 || space < 0 || space > colon)
                continue;
            const QByteArray key = line.left(space);
            // In "#tb 0: 1/1000" the space is at 3 and the colon at 5, which leaves "#tb" as the
            // key, 0 as the stream and 1/1000 as the value, stored as 0.001.
            const int stream = line.mid(space + 1, colon - space - 1).toInt();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (key == "#tb") {
                const QList<QByteArray> fraction = value.split('/');
                const double denominator = fraction.value(1).toDouble();
                if (fraction.size() == 2 && denominator > 0)
                    timeBase.insert(stream, fraction.at(0).toDouble() / denominator);
            } else if (key == "#media_type") {
                kinds.insert(stream, value);
            }
            continue;
        }
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 6)
            continue;
        bool ok = false;
        const int stream = fields.at(0).trimmed().toInt(&ok);
        if (!ok)
            continue;
        // Turns ticks into seconds: with a base of 0.001, a time of 40 is 0.04 s. An unknown
        // stream gets 0, so its times collapse to 0 while its size still counts.
        const double base = timeBase.value(stream, 0.0);
        Packet packet;
        packet.pts = fields.at(2).trimmed().toDouble() * base;
        packet.duration = fields.at(3).trimmed().toDouble() * base;
        packet.size = fields.at(4).trimmed().toLongLong();
        // framecrc leaves the flags out when a packet has the key flag alone, so a key packet is
        // the default. "F=0x0" has the lowest bit clear and marks one that is not.
        packet.key = true;
        for (qsizetype i = 6; i < fields.size(); ++i) {
            const QByteArray field = fields.at(i).trimmed();
            if (field.startsWith("F="))
                packet.key = (field.mid(2).toInt(&ok, 16) & 1) != 0;
        }
        all += packet.size;
        if (kinds.value(stream) == "video")
            video.append(packet);
        else if (kinds.value(stream) == "audio")
            audio.append(packet);
    }
    return cut(ordered(video), ordered(audio), all, fileBytes, frames, seconds);
}

QList<SampleMux::Part> SampleMux::readCopiedAudio(const QByteArray &json, qsizetype stretches)
{
    const QJsonArray array =
        QJsonDocument::fromJson(json).object().value(QStringLiteral("packets")).toArray();
    QList<Part> parts;
    double expected = 0.0;
    for (const auto &value : array) {
        const QJsonObject object = value.toObject();
        const double pts = number(object.value(QStringLiteral("pts_time")));
        const double duration = number(object.value(QStringLiteral("duration_time")));
        // A new stretch where the packets' times jump.
        if (parts.isEmpty() || std::abs(pts - expected) > 0.25)
            parts.append(Part{});
        parts.last().audioBytes +=
            static_cast<qint64>(number(object.value(QStringLiteral("size"))));
        parts.last().audioSeconds += duration;
        expected = pts + duration;
    }
    // The number of parts found must match the number asked for, or they cannot be paired with the
    // stretches by position.
    if (parts.size() == stretches)
        return parts;
    // Stretches that touch cannot be told apart: the whole, shared evenly (they are as long).
    const qsizetype count = std::max<qsizetype>(stretches, 1);
    // Two touching stretches found as one part of 48000 bytes and 4 s give two parts of 24000
    // bytes and 2 s. With no packets at all, every part is zero.
    Part shared;
    for (const Part &part : std::as_const(parts)) {
        shared.audioBytes += part.audioBytes;
        shared.audioSeconds += part.audioSeconds;
    }
    shared.audioBytes /= count;
    shared.audioSeconds /= static_cast<double>(count);
    return QList<Part>(count, shared);
}

SampleMux::SampleMux(AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
    connect(&m_process, &AsyncProcess::finished, this, &SampleMux::stepFinished);
    connect(&m_beside, &AsyncProcess::finished, this, &SampleMux::besideFinished);
    // end() emits `ended` with the run it belongs to, and the queued connection delivers it later.
    // stop() and begin() both change m_run, which makes a result still waiting in the queue go
    // unheard.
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

// Resets the state for a new run and names its files. On false the failure has already been sent
// through end(), so the caller must simply return.
bool SampleMux::begin(const EncodeSettings &settings, const QList<SampleSpan> &spans)
{
    // Set before anything can fail, because end() and stop() work on a running measure.
    m_running = true;
    ++m_run;
    m_result = {};
    m_fixedOverheadBytes = 0;
    m_muxStartSeconds = 0.0;
    m_audioSpeed = 0.0;
    m_copiedAudio.clear();
    m_sampleFrames.clear();
    m_sampleSeconds.clear();
    // Used to cut the audio by time, and by start() to check that the prepared stretches are as
    // long as its own.
    for (const SampleSpan &span : spans)
        m_sampleSeconds.append(span.seconds);
    m_commands.clear();
    m_besideCommands.clear();
    m_next = 0;
    m_besideNext = 0;
    m_busy = false;
    m_waitsForVideo = false;
    QString folderError;
    if (!m_folder || !m_folder->create(&folderError)) {
        Result result;
        result.error =
            QCoreApplication::translate("SampleMux", "Tessor has no folder for its temporary "
                                                     "files: %1")
                .arg(folderError);
        end(result);
        return false;
    }
    // Shared by every object of the process, so that two measures in the same folder do not write
    // to the same files.
    static quint64 serial = 0;
    m_stem = m_folder->path() + QStringLiteral("/measure-%1").arg(++serial);
    m_extension = toMp4(settings) ? QStringLiteral(".mp4") : QStringLiteral(".mkv");
    m_headers = m_stem + QStringLiteral("-headers") + m_extension;
    // Listed before any of them exists, so that a run ended halfway leaves none behind; removing a
    // file that was not made does nothing. start() adds the muxed file.
    m_made = {m_stem + QStringLiteral(".aiff"),
              m_stem + QStringLiteral(".aac"),
              m_stem + QStringLiteral("-audio") + m_extension,
              m_headers,
              packetListOf(m_headers),
              packetListOf(m_stem + m_extension)};
    return true;
}

QList<SampleMux::Command> SampleMux::commandsFor(const EncodeSettings &settings,
                                                 const QList<SampleSpan> &spans,
                                                 const QString &videoFile, bool videoOnly) const
{
    const bool muxes = !videoOnly && needsMux(settings);
    // Without a mux the caller's video is itself the file to measure.
    const QString muxed = muxes ? m_stem + m_extension : videoFile;
    const QString audio = settings.needsAacPreEncode()
                              ? m_stem + QStringLiteral(".aac")
                              : m_stem + QStringLiteral("-audio") + m_extension;
    return commands(settings, spans, videoFile, muxed, m_headers, m_stem + QStringLiteral(".aiff"),
                    audio, videoOnly);
}

bool SampleMux::needsVideo(const Command &command)
{
    // These three steps read the audio source or files made from it, which is why prepare() can
    // run them without a video.
    return command.step != Command::Step::Audio && command.step != Command::Step::EncodedAudio &&
           command.step != Command::Step::CopiedAudio;
}

void SampleMux::prepare(const EncodeSettings &settings, const QList<SampleSpan> &spans)
{
    stop();
    if (!begin(settings, spans))
        return;
    m_preparedSpans = spans;
    // The empty video path reaches only commands that the filter below leaves out.
    for (const Command &command : commandsFor(settings, spans, QString(), false)) {
        if (!needsVideo(command))
            m_commands.append(command);
    }
    // Must be set before runNext(): it keeps endIfDone() from reporting a result once the audio
    // steps are through. With no audio steps, the measure just waits for start().
    m_waitsForVideo = true;
    if (!m_commands.isEmpty())
        runNext();
}

void SampleMux::start(const EncodeSettings &settings, const QList<SampleSpan> &spans,
                      const QString &videoFile, const QList<qint64> &sampleFrames, bool videoOnly)
{
    // What `prepare` began goes on when this start asks the same of the audio: stretches as
    // long, as many, at the places it took them.
    QList<Command> early;
    QList<Command> later;
    QList<Command> beside;
    // Sorts the planned commands into audio steps, steps that need the video, and those of the
    // one-frame mux, which m_beside runs.
    const auto split = [&](const QList<SampleSpan> &heard) {
        early.clear();
        later.clear();
        beside.clear();
        for (const Command &command : commandsFor(settings, heard, videoFile, videoOnly)) {
            if (command.step == Command::Step::HeadersMux ||
                command.step == Command::Step::HeadersProbe)
                beside.append(command);
            else
                (needsVideo(command) ? later : early).append(command);
        }
    };
    QList<double> lengths;
    for (const SampleSpan &span : spans)
        lengths.append(span.seconds);
    bool goesOn = false;
    // The lengths must be exactly equal, while the places may differ: audio prepared for 2 s at 10
    // s still serves a start that asks for 2 s at 11 s.
    if (m_running && m_waitsForVideo && m_sampleSeconds == lengths) {
        // The commands are planned again at the prepared places and compared with those already
        // begun. Changed audio settings or another source show up as different arguments, and the
        // measure starts afresh.
        split(m_preparedSpans);
        goesOn = early == m_commands;
    }
    if (!goesOn) {
        stop();
        if (!begin(settings, spans))
            return;
        // Planned anew after begin(), which has chosen a new stem: the file names from the first
        // split belong to the run just dropped.
        split(spans);
        m_commands = early;
    }
    m_waitsForVideo = false;
    m_sampleFrames = sampleFrames;
    m_muxed = !videoOnly && needsMux(settings) ? m_stem + m_extension : videoFile;
    // The caller's own video must not enter this list, since removeFiles() deletes whatever is in
    // it.
    if (m_muxed != videoFile)
        m_made << m_muxed;
    // Appended behind the audio steps, so m_next stays valid whether they are waiting, running or
    // done.
    m_commands += later;
    m_besideCommands = beside;
    // While an audio step still runs, stepFinished() will go on to the new commands. Starting one
    // here would take m_process from it.
    if (!m_busy)
        runNext();
}

void SampleMux::runNext()
{
    if (m_next >= m_commands.size()) {
        endIfDone();
        return;
    }
    const Command &command = m_commands.at(m_next);
    // The audio is done, and the video not there yet: `start` goes on.
    if (m_waitsForVideo && needsVideo(command))
        return;
    const QString program = programOf(command);
    // programOf() has already ended the measure with an error.
    if (program.isEmpty())
        return;
    m_stepClock.start();
    m_busy = true;
    m_process.start(program, command.arguments, m_niceness);
    // The mux of one frame reads what the mux of the stretches reads (the stretches' audio
    // included), so it can start with it.
    if (command.step == Command::Step::Mux && m_besideNext == 0 && !m_besideCommands.isEmpty())
        runBeside();
}

QString SampleMux::programOf(const Command &command)
{
    QString program = Bundle::pathForResource(command.program);
    if (program.isEmpty()) {
        Result result;
        result.error =
            QCoreApplication::translate("SampleMux", "Tessor's %1 helper is missing from its "
                                                     "installation. Install Tessor again.")
                .arg(command.program);
        end(result);
    }
    return program;
}

void SampleMux::runBeside()
{
    const Command &command = m_besideCommands.at(m_besideNext);
    const QString program = programOf(command);
    if (program.isEmpty())
        return;
    m_besideClock.start();
    m_beside.start(program, command.arguments, m_niceness);
}

// Reads what a finished step of either chain has to say. False means that end() has run, so the
// caller must not advance its chain.
bool SampleMux::take(const Command &command, const SyncProcess::Result &run, double took)
{
    if (!run.succeeded()) {
        Result result;
        // The last line of the output serves as the message, and the exit status stands in when
        // there is none.
        const QString said = QString::fromUtf8(run.output).trimmed().section(QLatin1Char('\n'), -1);
        result.error =
            !run.started
                ? QCoreApplication::translate("SampleMux", "%1 could not start: %2")
                      .arg(command.program, run.error)
                : QCoreApplication::translate("SampleMux", "%1 could not measure a sample: %2")
                      .arg(command.program,
                           said.isEmpty() ? QStringLiteral("status %1").arg(run.exitCode) : said);
        end(result);
        return false;
    }
    switch (command.step) {
    case Command::Step::Audio:
        break;
    case Command::Step::CopiedAudio:
        // The number of lengths is the number of stretches, so each part found here matches one of
        // them.
        m_copiedAudio = readCopiedAudio(run.output, m_sampleSeconds.size());
        break;
    case Command::Step::EncodedAudio:
        m_audioSpeed = speedOf(run.output);
        break;
    case Command::Step::Mux:
    case Command::Step::Probe: {
        const bool muxed = command.step == Command::Step::Mux;
        const bool listed = command.arguments.contains(QStringLiteral("framecrc"));
        if (muxed && !listed) {
            // Its ffprobe follows.
            m_result.muxSpeed = muxSpeedOf(run.output);
            break;
        }
        // The line below replaces m_result as a whole, so the speed that an earlier mux step
        // stored is put aside first.
        const double muxSpeed = muxed ? muxSpeedOf(run.output) : m_result.muxSpeed;
        m_result = muxed
                       ? readPacketList(contentsOf(packetListOf(m_muxed)),
                                        QFileInfo(m_muxed).size(), m_sampleFrames, m_sampleSeconds)
                       : readPackets(run.output, QFileInfo(m_muxed).size(), m_sampleFrames,
                                     m_sampleSeconds);
        m_result.muxSpeed = muxSpeed;
        if (!m_result.succeeded) {
            Result result;
            result.error =
                QCoreApplication::translate("SampleMux", "No video was found in a muxed sample.");
            end(result);
            return false;
        }
        // A copied track was muxed as one piece from the first stretch on, so its bytes per part
        // are not those of the stretches. The figures ffprobe read from the source replace them.
        for (qsizetype i = 0; i < m_copiedAudio.size() && i < m_result.parts.size(); ++i) {
            m_result.parts[i].audioBytes = m_copiedAudio.at(i).audioBytes;
            m_result.parts[i].audioSeconds = m_copiedAudio.at(i).audioSeconds;
        }
        break;
    }
    case Command::Step::HeadersMux:
        // With one frame per track there is hardly anything to copy, so the time of this run
        // stands for ffmpeg's start.
        m_muxStartSeconds = took;
        // Empty lists put everything into one part, of which only the overhead is used. For copied
        // audio no list exists, and HeadersProbe supplies the value instead.
        if (command.arguments.contains(QStringLiteral("framecrc")))
            m_fixedOverheadBytes = readPacketList(contentsOf(packetListOf(m_headers)),
                                                  QFileInfo(m_headers).size(), {}, {})
                                       .overheadBytes;
        break;
    case Command::Step::HeadersProbe:
        m_fixedOverheadBytes =
            readPackets(run.output, QFileInfo(m_headers).size(), {}, {}).overheadBytes;
        break;
    }
    return true;
}

void SampleMux::stepFinished(const SyncProcess::Result &run)
{
    m_busy = false;
    const double took = static_cast<double>(m_stepClock.nsecsElapsed()) / 1e9;
    // m_next still points at the step that just ended, and take() needs that command to know how
    // to read the output.
    if (!take(m_commands.at(m_next), run, took))
        return;
    ++m_next;
    runNext();
}

void SampleMux::besideFinished(const SyncProcess::Result &run)
{
    const double took = static_cast<double>(m_besideClock.nsecsElapsed()) / 1e9;
    if (!take(m_besideCommands.at(m_besideNext), run, took))
        return;
    if (++m_besideNext < m_besideCommands.size()) {
        runBeside();
        return;
    }
    endIfDone();
}

void SampleMux::endIfDone()
{
    // Both chains call this as they run out, in either order. The later one passes the test and
    // reports.
    if (m_waitsForVideo || m_next < m_commands.size() || m_besideNext < m_besideCommands.size())
        return;
    Result result = m_result;
    // These two come from the other chain. They are kept outside m_result because take() may
    // replace it after they were set.
    result.fixedOverheadBytes = m_fixedOverheadBytes;
    result.muxStartSeconds = m_muxStartSeconds;
    result.succeeded = true;
    end(result);
}

void SampleMux::end(const Result &result)
{
    // A failure of one chain ends the other: its program reads files that now go.
    m_process.stop();
    m_beside.stop();
    m_busy = false;
    m_waitsForVideo = false;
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
    // Counted even when idle, because end() clears m_running while its result may still be waiting
    // in the queue.
    ++m_run;
    if (!m_running)
        return;
    m_running = false;
    // Both programs are stopped before removeFiles(), so that neither is still writing to a file
    // being deleted.
    m_process.stop();
    m_beside.stop();
    m_busy = false;
    m_waitsForVideo = false;
    removeFiles();
}

double SampleMux::muxSpeedOf(const QByteArray &output) const
{
    const double copied = speedOf(output);
    // The job's remux encodes and copies in one go, so the times per second of media add up:
    // copying at 300x and encoding at 60x give 1 / (1/300 + 1/60) = 50x. Without an audio speed,
    // the copy's speed is returned as it is.
    return copied > 0 && m_audioSpeed > 0 ? 1.0 / (1.0 / copied + 1.0 / m_audioSpeed) : copied;
}
