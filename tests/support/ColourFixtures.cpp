/*
 * Turns a fixture's short name into the request for a clip: clip() sets what the fixtures share,
 * then the branch for the name adds its pixel format and colour arguments. names() lists the names
 * that clip() has a branch for, so a new fixture needs an entry in both.
 */
#include "ColourFixtures.h"

namespace
{

QStringList tagged(const char *primaries, const char *transfer, const char *matrix,
                   const char *range)
{
    return {QStringLiteral("-color_primaries"), QLatin1String(primaries),
            QStringLiteral("-color_trc"),       QLatin1String(transfer),
            QStringLiteral("-colorspace"),      QLatin1String(matrix),
            QStringLiteral("-color_range"),     QLatin1String(range)};
}

} // namespace

namespace ColourFixtures
{

const QStringList &names()
{
    static const QStringList all{"untagged", "bt709", "full", "tenbit709", "hdr10"};
    return all;
}

MediaFixtures::Clip clip(const QString &name)
{
    MediaFixtures::Clip clip;
    clip.seconds = 1;
    clip.width = 160;
    clip.height = 96;
    clip.audio = false;
    clip.videoCodec = QStringLiteral("libx264");
    // A reference, so that what the branches append ends up in the returned clip.
    QStringList &more = clip.extraArguments;
    more << QStringLiteral("-preset") << QStringLiteral("ultrafast");
    // A name that matches no branch still gives a plain libx264 clip, with neither pixel format
    // nor colour arguments.
    if (name == QLatin1String("untagged")) {
        more << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    } else if (name == QLatin1String("bt709")) {
        more << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
             << tagged("bt709", "bt709", "bt709", "tv");
    } else if (name == QLatin1String("full")) {
        // Only the range is stated, so tagged(), which writes all four properties, does not fit
        // here.
        more << QStringLiteral("-pix_fmt") << QStringLiteral("yuvj420p")
             << QStringLiteral("-color_range") << QStringLiteral("pc");
    } else if (name == QLatin1String("tenbit709")) {
        more << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p10le")
             << tagged("bt709", "bt709", "bt709", "tv");
    } else if (name == QLatin1String("hdr10")) {
        // As films come: HEVC whose stream carries the mastering display and the light
        // levels, which ffprobe reads from its first frame.
        clip.videoCodec = QStringLiteral("libx265");
        // x265 splits these parameters at colons; the mastering string has none, so it goes in
        // unescaped.
        more << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p10le")
             << tagged("bt2020", "smpte2084", "bt2020nc", "tv") << QStringLiteral("-x265-params")
             << QStringLiteral("log-level=error:hdr10=1:master-display=%1:max-cll=1000,400")
                    .arg(hdr10Mastering);
    }
    return clip;
}

} // namespace ColourFixtures
