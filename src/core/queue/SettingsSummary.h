#pragma once

#include <QJsonObject>
#include <QString>

struct EncodeSettings;

// The settings of a queued job in one line, e.g. "CRF 20 · medium · film · AAC 128 · .mp4",
// ending with the extra options when there are any ("... · .mkv · extra: --bframes 5").
namespace SettingsSummary
{

QString of(const EncodeSettings &settings);
// From the saved JSON form; says so when the settings cannot be read.
QString of(const QJsonObject &settings);
// A queued job's line: the preset it came from first, when there is one
// ("Preset: Series 1080p · CRF 20 · ...").
QString of(const QJsonObject &settings, const QString &presetName);

} // namespace SettingsSummary
