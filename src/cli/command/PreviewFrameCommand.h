#pragma once

#include "command/EncodeOptions.h"
#include "command/EncodeSetup.h"

// `tessor encode SOURCE --preview-at TIME -o FRAME.png`: the frame at TIME as the line's
// settings encode it, written as a PNG and nothing else, through the preview's own steps
// (PreviewRun: a sample around the frame encoded by the bundled x264, decoded back).
namespace PreviewFrameCommand
{

// The exit status: 0 written; 1 refused or failed (the reason on standard error); 130 or 143
// stopped by SIGINT or SIGTERM.
int run(const EncodeOptions &options, const EncodeSetup::Result &setup);

} // namespace PreviewFrameCommand
