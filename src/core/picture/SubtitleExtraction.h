#pragma once

#include "process/AsyncProcess.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

struct EncodeSettings;

// A text subtitle track of the source burned in, copied out once. ffmpeg's subtitles filter,
// given a track of the source, reads the whole source for its lines at every run (each pass,
// each sample of the preview), where the track alone in a small file is read at once. Two
// helpers run beside the event loop, one after the other, and stop at once when asked: the
// bundled ffprobe tells the track's codec, and the bundled ffmpeg copies the track into a
// file of the job's or the preview's temporary folder (SubRip as .srt and ASS as .ass, as they
// are; other text, such as MP4's, as ASS). The file's times are the source's less its start,
// as the decoded pictures' are, so it is burned in exactly where the track would be.
class SubtitleExtraction : public QObject
{
    Q_OBJECT
public:
    // The record with `file` burned in in place of its subtitle track.
    static EncodeSettings burning(const EncodeSettings &settings, const QString &file);

    // The bundled ffprobe's arguments that print the codec of subtitle track `track` (from 1,
    // as --burn-subtitles counts them) of `source`: one name, nothing when there is none.
    static QStringList codecArguments(const QString &source, int track);
    // The codec in that output, when it is a text one that can be copied; nothing for no
    // track or a picture one (the bundled x264 says why when it is given the track).
    static std::optional<QString> textCodec(const QByteArray &output);
    // The bundled ffmpeg's arguments that copy the track, of this codec, into `file`.
    static QStringList copyArguments(const QString &source, int track, const QString &codec,
                                     const QString &file);
    // An empty file for the copy in `folder`, mode 0600: "Tessor.XXXXXX.srt" or ".ass" by the
    // codec. Null, with `error` set, when none can be made.
    static QString makeFile(const QString &folder, const QString &codec, QString *error);

    // Waited for, as printed commands are: the track's codec, when it is text.
    static std::optional<QString> codecOf(const QString &source, int track);

    explicit SubtitleExtraction(QObject *parent = nullptr);
    // A copy still under way is stopped and its file removed.
    ~SubtitleExtraction() override;

    // Copies track `track` of `source` into a new file of `folder`. `copying` comes before
    // ffmpeg starts, `finished` once, from the event loop.
    void start(const QString &source, int track, const QString &folder);
    // Stops at once, removing the file being written; no `finished`.
    void stop();
    bool isRunning() const { return m_running; }

signals:
    // ffmpeg starts with `command` (its program first) to write `file`.
    void copying(const QStringList &command, const QString &file);
    // The track is whole in `file`. Or `file` is empty: nothing was copied, either because
    // there is nothing to copy (no such text track, a source that is no file, a helper
    // missing: `error` is empty, and
    // the track is burned in from the source as before) or because the copy failed (`error`
    // says why, for the user).
    void finished(const QString &file, const QString &error);

private:
    void probed(const SyncProcess::Result &result);
    void copied(const SyncProcess::Result &result);
    void finish(const QString &file, const QString &error);

    AsyncProcess m_process;
    QString m_source;
    QString m_folder;
    QString m_file;
    int m_track = 0;
    // The end of a start with nothing to run comes from the event loop.
    QTimer m_deferred;
    bool m_running = false;
    bool m_copying = false;
};
