#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// What samples of a source say an encode of it will give: the file's size with the band it
// lies in, and the time the encode takes on this machine, with theirs. A megabyte is 10^6
// bytes, as everywhere in Tessor.
struct Estimate {
    qint64 bytes = 0;
    qint64 lowBytes = 0;
    qint64 highBytes = 0;
    double seconds = 0.0; // the encode's time, every pass
    double lowSeconds = 0.0;
    double highSeconds = 0.0;
    // The parts of the size: x264's video, the audio, and what the container adds.
    qint64 videoBytes = 0;
    qint64 audioBytes = 0;
    qint64 overheadBytes = 0;
    // A target quality's search: the CRF it chose and the SSIM the samples had there.
    std::optional<double> crf;
    std::optional<double> ssimDecibels;
    // What it cost: the samples, the encodes of each, and the time it took.
    int samples = 0;
    int encodes = 0;
    double costSeconds = 0.0;

    bool operator==(const Estimate &) const = default;

    // "≈ 1.21 GB (1.12–1.30), ≈ 42 min"; a target quality's starts with its "CRF 21.5, ".
    QString text() const;
    // The band of the time as well, for a tooltip: "The encode takes 38 to 47 min here."
    QString timeBandText() const;

    // For the queue's file and `tessor estimate --json`; seconds in seconds, sizes in bytes.
    QJsonObject toJson() const;
    // Nothing when `value` is not what toJson writes.
    static std::optional<Estimate> fromJson(const QJsonValue &value);
};

namespace EstimateTexts
{
// Sizes in the unit the size itself needs, three significant figures, in the user's locale:
// "812 kB", "10.6 MB", "1.21 GB".
QString size(qint64 bytes);
// "40 s", "42 min", "1 h 25 min".
QString duration(double seconds);
// "Estimated 1.21 GB, got 1.18 GB": the estimate a job had against the file it made.
QString predictedAgainstActual(qint64 estimatedBytes, qint64 actualBytes);
} // namespace EstimateTexts
