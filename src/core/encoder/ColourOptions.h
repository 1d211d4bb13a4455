#pragma once

#include "encoder/EncodeChecks.h"
#include "media/ColourFacts.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

struct EncodeSettings;

// The depth an encode writes and the source's colour description it keeps, as x264's
// options. The depth is the user's choice (8 unless chosen); the description is the
// source's own, read when it was chosen, and goes to x264 tag by tag unless the extra
// options set that tag themselves. Nothing is added for an 8-bit encode of an untagged
// source, so its vector is what it always was.
namespace ColourOptions
{

// x264's options for `settings`: "--output-depth 10", then the source's tags.
QStringList arguments(const EncodeSettings &settings);

// The record's key for the depth. It is written only for a depth other than 8, so a record of
// an 8-bit encode reads as it always did, and one without the key is 8-bit.
inline constexpr char depthKey[] = "outputDepth";
void writeDepth(QJsonObject &json, int depth);
// The depth of a record, 8 without the key; nothing (with `error` said in the record's own
// words) for a value other than 8 or 10.
std::optional<int> readDepth(const QJsonObject &json, QString *error);

// "8-bit" or "10-bit", for the form's popup, the queue's summary and the command line.
QString depthTitle(int depth);
// 8 or 10 from "8" or "10"; nothing for anything else.
std::optional<int> depthFromText(const QString &text);

// The Baseline profile has no 10-bit: that pair is refused before anything runs.
std::optional<EncodeChecks::Refusal> depthRefusal(const EncodeSettings &settings);
// The source is HDR and the encode 8-bit: the user is warned, not refused. Empty otherwise.
QString hdrWarning(const EncodeSettings &settings);
// The facts of the source the record was made for; none when it was not read.
std::optional<ColourFacts> sourceColour(const EncodeSettings &settings);

} // namespace ColourOptions
