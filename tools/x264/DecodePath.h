#pragma once

// The decoding path: x264 cannot deinterlace or draw subtitles, and reads an odd-sized 4:2:0
// picture not at all, so for those jobs ffmpeg decodes the source's first video track, applies
// its filters and writes YUV4MPEG into a pipe that x264 reads. Everything else (the crop and
// resize of x264's --vf, the encode, the container) stays as on the direct path.

#include "SourceTracks.h"
#include "ToolSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace decode
{

// A stretch of the source: LENGTH seconds from START.
struct Sample {
    double start = 0;
    double length = 0;
    std::string startText; // as given, for ffmpeg (C locale, a dot before the decimals)
    std::string lengthText;
};

// "START,LENGTH" in seconds; false with `error` set when it is not two numbers, START at least
// 0 and LENGTH above 0.
bool parseSample(const std::string &text, Sample &sample, std::string &error);
// "START,LENGTH,START,LENGTH,..." (one pair or more), each pair as parseSample takes it.
bool parseSamples(const std::string &text, std::vector<Sample> &samples, std::string &error);

// What a run asks of the decoder.
struct Request {
    bool decode = false; // through ffmpeg without a filter of its own (an odd size, a measure)
    bool deinterlace = false;
    // The field order bwdif takes: "tff" or "bff"; empty for what the source declares (an
    // unflagged one counts as top field first).
    std::string fieldOrder;
    std::optional<std::string> burnSubtitles; // a 1-based subtitle track number, or a file
    std::optional<Sample> sample;
    // Several stretches encoded one after the other as one stream (--samples).
    std::vector<Sample> samples;

    bool wanted() const
    {
        return decode || deinterlace || burnSubtitles || sample || !samples.empty();
    }
};

// A --burn-subtitles value that is all digits names a track of the source; anything else is
// a file.
bool namesTrack(const std::string &choice);

// `text` as one value of a filter's option inside an ffmpeg filter graph: escaped once for the
// option's parser and once for the graph's, so that no character of a file name ends the
// value, the filter or the chain.
std::string filterValue(const std::string &text);

// What the pipeline is made of.
struct Plan {
    std::vector<std::string> ffmpegArgs; // after the program's path
    std::vector<std::string> x264Args;   // the run's x264 arguments, adjusted for the pipe
    std::vector<std::pair<std::string, std::string>> renames; // "file:" paths → as given
    // With --samples: the frames each stretch gives, in order; a keyframe starts each one.
    std::vector<long long> sampleFrames;
};

// The plan for `request` on `source` (its facts when it is a file that could be probed). The
// x264 arguments get "--demuxer y4m" and "--frames N" for the range (unless they hold their
// own --frames), N being `knownFrames` when known (a second pass must read exactly the
// frames of the first), else an estimate that errs high; a leading crop of x264's --vf moves
// before the subtitles, so that they are drawn on the picture that is kept. Nothing, with
// `error` set, for a request the source cannot meet (no such subtitle track, a picture
// subtitle, an unreadable file). With --samples ffmpeg reads each stretch as an input of its
// own (a seek each), cut to exactly its frames at the source's rate, and joins them with the
// concat filter; the filters run on each stretch before the join, so burned-in subtitles keep
// each stretch's own times. The frames are counted so that the caller can force a keyframe at
// each stretch's start and tell the stretches apart in the output.
std::optional<Plan> makePlan(const Request &request, const std::string &source,
                             const std::optional<tracks::Source> &facts,
                             const std::vector<std::string> &x264Args, long long knownFrames,
                             std::string &error);

// The frames a first pass wrote into its statistics (x264's "in:" lines); -1 when they cannot
// be read.
long long framesInStats(const std::string &stats);

// How the pipeline ended.
struct Outcome {
    bool started = false; // x264 ran: the decoder gave it a picture
    tool::ChildStatus x264;
    tool::ChildStatus ffmpeg;
    std::string ffmpegLog;
    std::string spawnError; // a program that could not run, in words
};

// Runs ffmpeg into a pipe and, once it has written its first bytes, x264 reading it with its
// output relayed in whole lines. A decoder that fails before any picture never starts x264,
// so its failure is the only thing to tell. A stop request stops both.
Outcome run(const std::string &ffmpegProgram, const std::string &x264Program, const Plan &plan,
            const std::vector<std::string> &x264Tail, const std::string &argv0);

// The line the tool prints for a decoder that failed, or empty when its end is no failure of
// its own (x264 stopped reading because it had what it was asked for).
std::string failure(const Outcome &outcome, const Plan &plan, const std::string &source,
                    bool x264HadItsFrames);

} // namespace decode
