#pragma once

#include "media/ProbeDocument.h"

#include <QString>
#include <optional>

// What makes a probed file acceptable as the video source or the audio source, for the
// form's choosers and the command line: the same refusals in the same words.
namespace SourceChecks
{

struct Refusal {
    QString title;
    QString text;
};

struct VideoSource {
    int width = -1;
    int height = -1;
    bool hasAudio = false;
    std::optional<Refusal> refusal; // set when the file cannot be the source
};

// The first video track's size and whether the file has audio; refused without a video
// track, without a size, or at a size nothing can encode. A size that is not a number stays
// unknown (-1) and is not refused here.
VideoSource readVideoSource(const QString &path, const ProbeDocument &document);

// A picture nothing can encode: under 2x2. An odd size is encoded: cropped by x264, or, in a
// subsampling x264 cannot read at that size, decoded and cropped by ffmpeg (DecodingPath).
std::optional<Refusal> checkPictureSize(const QString &path, int width, int height);

// A file without an audio track cannot be the audio source.
std::optional<Refusal> checkAudioSource(const ProbeDocument &document);

} // namespace SourceChecks
