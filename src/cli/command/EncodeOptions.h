#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What `tessor encode` and `tessor queue add` were told on their command line, before any
// file is read. Every value stays as given; an option that was not given stays empty, so a
// settings file's value stands where the line says nothing.
struct EncodeOptions {
    QString settingsFile;
    QString source;
    QString destination;
    std::optional<QString> crf;
    std::optional<QString> bitrate;
    std::optional<QString> targetSize; // 700M, 4.7G
    std::optional<QString> targetSsim; // dB
    std::optional<QString> crfRange;   // LOW-HIGH
    std::optional<QString> preset;
    std::optional<QString> tune;
    std::optional<QString> level;
    std::optional<QString> audio;
    std::optional<QString> audioSource;
    std::optional<QString> sar;
    std::optional<QString> extra;
    std::optional<QString> crop;          // auto, none or L,T,R,B
    std::optional<QString> scale;         // source, LINES or WxH
    std::optional<QString> deinterlace;   // auto, on or off
    std::optional<QString> burnSubtitles; // a track number or a file
    std::optional<QString> depth;
    bool keyframesOnly = false;
    bool qualityStats = false;
    bool overwrite = false;
    bool printCommand = false;
    bool json = false;
    bool quiet = false;
    // The source's other tracks (TrackOptions): rules as given, --probe prints them.
    std::optional<QString> audioTracks;
    std::optional<QString> subtitles;
    bool noChapters = false;
    bool probe = false;
    // --preview-at: the time of the frame to write as a PNG at -o, in ms (PreviewFrameCommand).
    std::optional<qint64> previewAt;

    enum class Result { Ok, Help, Error };
    struct Parsed;
    // `arguments` are what follows the subcommand ("encode", "estimate", or "queue add").
    static Parsed parse(const QStringList &arguments, const QString &command);
    // Every option with its values and its default, for --help and the manual page.
    static QString helpText(const QString &command);
};

struct EncodeOptions::Parsed {
    Result result = Result::Ok;
    EncodeOptions options;
    QString error; // for Result::Error: what was wrong, in one line
};
