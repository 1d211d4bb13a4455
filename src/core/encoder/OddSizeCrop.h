#pragma once

#include <QString>

// x264 encodes 4:2:0 only at even widths and heights (4:2:2 at even widths): a source with an
// odd size loses its last column or row through x264's own crop filter instead of failing.
struct OddSizeCrop {
    int right = 0;  // columns cut at the right edge
    int bottom = 0; // rows cut at the bottom

    bool isNeeded() const { return right > 0 || bottom > 0; }

    // The crop a source of this size needs for the output colour format the custom flags ask
    // for (4:2:0 unless they name another with --output-csp). Nothing for an unknown size, for
    // an even one, or when the flags set a filter chain of their own (--vf), which x264 would
    // take instead of ours.
    static OddSizeCrop forSource(int width, int height, const QString &customFlags);
    // Whether the custom flags set a filter chain of their own, which x264 takes instead of
    // any --vf before them.
    static bool hasOwnFilterChain(const QString &customFlags);

    // Cropping leaves nothing to encode below 2x2.
    static bool isTooSmall(int width, int height) { return width < 2 || height < 2; }

    // x264's argument after "--vf": "crop:left,top,right,bottom".
    QString filterArgument() const;
    // One line for the panel: what is cut and the size that is encoded.
    QString panelLine(int width, int height) const;

    // What the bundled x264's decoding path cuts of a source of this size before x264 reads
    // it: each odd side, whatever the colour (DecodingPath). Its line for the panel says so.
    static OddSizeCrop decoded(int width, int height);
    QString decodedPanelLine(int width, int height) const;

private:
    // "its last column and row are", or one of them.
    QString cutText() const;
};
