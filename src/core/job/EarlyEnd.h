#pragma once

#include <QString>
#include <optional>

// A source cut short (a partial download, a copy that stopped) still decodes, and x264 ends
// normally after its last frame: only the count tells that most of the video is missing.
namespace EarlyEnd
{

// The frame count of x264's own closing figures ("encoded 250 frames, ..."), the last one in
// the text; none when the text holds none.
std::optional<qint64> encodedFrames(const QString &x264Output);

// "Done, but the source ended early: E of A frames" when `encoded` falls clearly short of the
// `announced` count (under 95 %); empty when it does not, or when nothing was announced.
QString note(qint64 encoded, qint64 announced);

} // namespace EarlyEnd
