#pragma once

#include <QList>
#include <QString>
#include <optional>

// What x264 says of a whole run in its last lines: how many frames of each type it wrote and
// their average size, the speed, and the SSIM when it was asked for one (--ssim):
//
//   x264 [info]: frame I:1     Avg QP:23.88  size:  8501
//   x264 [info]: frame P:13    Avg QP:26.54  size:  4354
//   x264 [info]: SSIM Mean Y:0.9782777 (16.631db)
//   encoded 50 frames, 186.39 fps, 591.40 kb/s
struct EncoderSummary {
    struct FrameType {
        qint64 count = 0;
        double averageBytes = 0.0;
    };
    FrameType intra;
    FrameType predicted;
    FrameType bidirectional;
    qint64 frames = 0; // 0: the run never said it had encoded anything
    double fps = 0.0;
    double kilobitsPerSecond = 0.0;
    // The luma's mean SSIM, 0 to 1 (x264's dB figure is -10 log10(1 - ssim)).
    std::optional<double> ssim;
    // x264's progress lines ("[12.0%] 30/250 frames, 61.23 fps, ..."): the frames it had
    // written and the seconds of its own clock then, in order.
    struct Progress {
        qint64 frames = 0;
        double seconds = 0.0;
    };
    QList<Progress> progress;

    bool isComplete() const { return frames > 0 && fps > 0; }
    // The seconds x264 took by its own clock.
    double encodeSeconds() const { return isComplete() ? frames / fps : 0.0; }
    // The frames' bytes as the summary counts them.
    double videoBytes() const;
    // x264's seconds per frame once it runs: from its first progress line to its end, which
    // leaves out the time before its first frame came out (its start, the lookahead filling
    // up), which a short run spends much of its time in. A run that printed no progress
    // line before its end has only its average.
    double steadySecondsPerFrame() const;

    // Reads the last of each line in `output`; whatever is missing stays empty.
    static EncoderSummary read(const QString &output);
};

// SSIM in decibels as x264 prints it, and back; an SSIM of 1 (identical) is no number of dB.
namespace SsimDecibels
{
double fromSsim(double ssim);
double toSsim(double decibels);
} // namespace SsimDecibels
