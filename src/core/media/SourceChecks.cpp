/*
 * Judges a probed file as a video or audio source from its mediainfo description alone; the file
 * itself is not opened, and its path only supplies the name shown in a message. The video check
 * narrows step by step, from a track to its size elements to the size itself, and the first step
 * that fails sets the refusal.
 */
#include "media/SourceChecks.h"

#include "encoder/OddSizeCrop.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SourceChecks
{

std::optional<Refusal> checkPictureSize(const QString &path, int width, int height)
{
    const QString name = QFileInfo(path).fileName();
    if (OddSizeCrop::isTooSmall(width, height)) {
        return Refusal{QCoreApplication::translate("SourceChecks", "Picture too small"),
                       QCoreApplication::translate(
                           "SourceChecks", "%1 is %2x%3 pixels. x264 needs a picture of at least "
                                           "2x2 pixels; choose another source.")
                           .arg(name)
                           .arg(width)
                           .arg(height)};
    }
    return std::nullopt;
}

VideoSource readVideoSource(const QString &path, const ProbeDocument &document)
{
    // A refused source still carries hasAudio, since it is filled in before the first early
    // return.
    VideoSource source;
    const QList<ProbeDocument::Node> videoTracks = document.nodesForXPath(ProbeQuery::videoTracks);
    source.hasAudio = !document.nodesForXPath(ProbeQuery::audioTracks).isEmpty();
    if (videoTracks.isEmpty()) {
        source.refusal = Refusal{
            QCoreApplication::translate("SourceChecks", "No video stream found"),
            QCoreApplication::translate("SourceChecks", "No video stream was found in the file.")};
        return source;
    }
    const ProbeDocument::Node &firstVideo = videoTracks.constFirst();
    const QList<ProbeDocument::Node> heights = firstVideo.nodesForXPath(ProbeQuery::height);
    const QList<ProbeDocument::Node> widths = firstVideo.nodesForXPath(ProbeQuery::width);
    if (heights.isEmpty() || widths.isEmpty()) {
        source.refusal =
            Refusal{QCoreApplication::translate("SourceChecks", "No video size found"),
                    QCoreApplication::translate("SourceChecks",
                                                "The size of the video stream could not be read.")};
        return source;
    }
    // The text may group its digits: "1 920 pixels" gives 1920.
    source.height = pixelSize(heights.constFirst().stringValue());
    source.width = pixelSize(widths.constFirst().stringValue());
    // pixelSize gives 0 for text without a leading number. Such a size is unknown rather than too
    // small, so it must not reach checkPictureSize, which would refuse it.
    if (source.width >= 1 && source.height >= 1)
        source.refusal = checkPictureSize(path, source.width, source.height);
    return source;
}

std::optional<Refusal> checkAudioSource(const ProbeDocument &document)
{
    if (document.nodesForXPath(ProbeQuery::audioTracks).isEmpty())
        return Refusal{
            QCoreApplication::translate("SourceChecks", "No audio stream found"),
            QCoreApplication::translate("SourceChecks", "No audio stream was found in the file.")};
    return std::nullopt;
}

} // namespace SourceChecks
