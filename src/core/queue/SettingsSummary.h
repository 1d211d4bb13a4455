#pragma once

#include <QJsonObject>
#include <QString>

struct EncodeSettings;

// The settings of a queued job in one line, e.g. "CRF 20 · medium · film · AAC 128 · .mp4",
// ending with the extra options when there are any ("... · .mkv · extra: --bframes 5"). What
// asks for something beyond the defaults says so in a word or two: "10-bit", the picture's
// "crop auto", "crop 8,0,8,0", "720 lines" or "1280×536", the tracks' "audio tracks: all",
// "subtitles: none", "no chapters".
namespace SettingsSummary
{

QString of(const EncodeSettings &settings);
// From the saved JSON form; says so when the settings cannot be read.
QString of(const QJsonObject &settings);
// A queued job's line: the preset it came from first, when there is one
// ("Preset: Series 1080p · CRF 20 · ...").
QString of(const QJsonObject &settings, const QString &presetName);

} // namespace SettingsSummary
