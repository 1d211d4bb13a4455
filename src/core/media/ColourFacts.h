#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

class ProbeDocument;

// How a source's first video track says its picture is to be shown: its bit depth and the
// colour description a player reads (primaries, transfer, matrix, range, chroma location),
// and for HDR the mastering display and content light levels. Names are x264's own (which
// are ffmpeg's, but for two matrices); an empty name is a tag the source does not carry, and
// a source without tags has none to pass on.
struct ColourFacts {
    int bitDepth = 8;
    QString primaries;        // "bt709", "bt2020", ...
    QString transfer;         // "bt709", "smpte2084" (PQ), "arib-std-b67" (HLG), ...
    QString matrix;           // "bt709", "bt2020nc", "GBR", ...
    QString range;            // "tv" (limited) or "pc" (full)
    int chromaLocation = 0;   // x264's 0 to 5; 0 (left) is also what an untagged source has
    QString masteringDisplay; // x264's "G(x,y)B(x,y)R(x,y)WP(x,y)L(max,min)"
    QString contentLight;     // x264's "max_content,max_frame_average"

    bool operator==(const ColourFacts &) const = default;

    // PQ or HLG transfer over BT.2020 primaries: a picture meant for an HDR display.
    bool isHdr() const;
    // More than eight bits, or HDR: what keeps its picture is a 10-bit encode.
    bool wantsTenBits() const;
    // What the form's source line says: "10-bit, HDR10 (BT.2020, PQ)", "8-bit, BT.709",
    // "8-bit, full range", "8-bit".
    QString description() const;

    // Whether mediainfo's description of the file says its video carries any colour
    // description or HDR metadata. Without one there is nothing to ask ffprobe for.
    static bool describedIn(const ProbeDocument &document);
    // The first video track's bit depth as mediainfo gives it; 0 when it gives none.
    static int bitDepthIn(const ProbeDocument &document);

    // The bundled ffprobe's arguments for the first video stream's tags and the side data of
    // its container and first frame, as JSON; the path is the last one.
    static QStringList probeArguments(const QString &path);
    // What that JSON says; the tags x264 cannot take (an unknown name, "unknown") are left
    // out. The bit depth comes from the pixel format unless `bitDepth` is given.
    static ColourFacts fromProbeOutput(const QByteArray &output, int bitDepth = 0);

    // The facts of a chosen file: from mediainfo's description alone when it names no tag,
    // else through one run of the bundled ffprobe. Without a tool that can tell, only the
    // depth mediainfo gave is known (the encode then carries no tags, as before).
    static ColourFacts read(const QString &path, const ProbeDocument &document);
    // The facts of a file nobody probed yet (a job whose source changed since it was chosen):
    // one run of the bundled ffprobe. Nothing for what is not a regular file: a pipe is read
    // by x264 alone.
    static ColourFacts probe(const QString &path);

    QJsonObject toJson() const;
    // Nothing when `value` is not what toJson writes.
    static std::optional<ColourFacts> fromJson(const QJsonValue &value);
};
