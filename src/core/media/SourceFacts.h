#pragma once

#include "media/ColourFacts.h"
#include "media/FileIdentity.h"
#include "media/VideoFacts.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

class ProbeDocument;

// What the probe of a chosen file found that a job and the size estimate go on needing, with
// the file's identity as it was just before the probe read it. While the file at the path is
// still that one, the facts hold and nobody needs to run mediainfo on it again; a file
// replaced, cut or touched since is read anew.
struct SourceFacts {
    FileIdentity identity;
    VideoFacts video;          // of the first video track; unknown fields when there is none
    double audioSeconds = 0.0; // the first audio track's duration; 0 when unknown
    // The video's depth and colour description; none when nobody read them (read() does not:
    // they may take a run of ffprobe, see ColourFacts::read).
    std::optional<ColourFacts> colour;

    bool operator==(const SourceFacts &) const = default;

    // The facts in a probe document of the file that had `identity` before it was probed.
    static SourceFacts read(const FileIdentity &identity, const ProbeDocument &document);
    // Whether the file at `path` now is the one these facts were read from.
    bool describe(const QString &path) const;

    // The identity's numbers travel as decimal text: a JSON number holds 53 bits, an inode or
    // a time in nanoseconds may need 64.
    QJsonObject toJson() const;
    // Nothing when `value` is not what toJson writes.
    static std::optional<SourceFacts> fromJson(const QJsonValue &value);
};
