#pragma once

#include "MediaFixtures.h"

#include <QString>
#include <QStringList>

// The sources of the colour tests, made with ffmpeg as such files come: "untagged" (8-bit,
// no colour description), "bt709" (8-bit BT.709, limited range), "full" (8-bit full range),
// "tenbit709" (10-bit BT.709) and "hdr10" (10-bit HEVC, BT.2020 and PQ, with the mastering
// display `hdr10Mastering` and the light levels "1000,400" in its stream). One second of a
// small picture without sound each.
namespace ColourFixtures
{

inline const QString hdr10Mastering =
    QStringLiteral("G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1)");

const QStringList &names();
MediaFixtures::Clip clip(const QString &name);

} // namespace ColourFixtures
