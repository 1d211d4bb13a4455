#pragma once

#include "picture/PictureSettings.h"

#include <QString>

// The picture x264 encodes, planned from what the user asked and the source's size: the crop
// first, then the resize; x264's resize adjusts the sample aspect ratio itself, so the
// display aspect stays the source's. Sides stay even (4:2:0 needs it), an odd-sized source
// still loses its last column or row (OddSizeCrop) on top of the user's crop, and the whole
// goes to x264 as one filter chain: x264 keeps only the last --vf it is given.
struct PictureGeometry {
    CropEdges crop; // what is cut, the odd-size crop included
    int width = -1; // the size encoded; -1 when the source's size is unknown
    int height = -1;
    bool resize = false; // whether x264 resizes to width x height

    // `crop` is the crop to apply (PictureSettings::cropFor), none for none. A size line taller
    // than the cropped picture leaves the size alone; a typed size is taken as typed, rounded
    // to even sides. Nothing at all when the custom flags set a filter chain of their own.
    static PictureGeometry plan(const PictureSettings &settings,
                                const std::optional<CropEdges> &crop, int sourceWidth,
                                int sourceHeight, const QString &customFlags);

    // x264's argument after "--vf" ("crop:L,T,R,B/resize:width=W,height=H,method=spline"),
    // empty when the picture is encoded as it comes.
    QString filterChain() const;

    // The height a size line gives a picture of this size, and the width that keeps its
    // shape, both even.
    static int evenWidthFor(int width, int height, int lines);
};
