#pragma once

#include <QString>

// What an encode job needs to know of its source's first video track when the job starts:
// the picture size and its colour's subsampling (to crop an odd one, and to tell whether x264
// can read it at all) and the frame count the container announces (to tell a source that ends
// early from a whole one). Read through the bundled mediainfo's own
// --Inform template, which prints bare numbers, so the probe of a chosen file stays as it is.
struct VideoFacts {
    int width = -1;
    int height = -1;
    qint64 frameCount = -1; // -1: the file announces none
    double frameRate = 0.0; // frames per second; 0 when not announced
    double seconds = 0.0;   // the track's duration; 0 when not announced
    // "4:2:0", "4:2:2", "4:4:4", "4:1:1" ...: the three figures alone; empty when unknown (a
    // picture without colour planes, or mediainfo did not say).
    QString chromaSubsampling;

    bool operator==(const VideoFacts &) const = default;

    // The mediainfo argument that prints the fields fromInform reads, one line per video
    // track.
    static QString informArgument();
    // The first line of that output; fields that are missing or not numbers stay unknown (a
    // line of the first three or five fields alone is read as well).
    static VideoFacts fromInform(const QString &output);
    // mediainfo's chroma subsampling ("4:2:0", "4:1:0 (4x4)") as the three figures; empty
    // for anything else.
    static QString subsamplingOf(const QString &text);
    // The facts of a file's first video track, through the bundled mediainfo; unknown fields
    // when it cannot tell (or cannot run: the job goes on as before).
    static VideoFacts probe(const QString &path);
};
