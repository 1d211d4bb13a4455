#pragma once

#include "encoder/EncoderChoices.h"
#include "encoder/TrackChoice.h"
#include "media/SourceFacts.h"
#include "picture/PictureSettings.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// One encode as the form describes it: every value the x264 vector is built from, read from
// the form in one place (TessorController::encodeSettings) so a job can be built, stored and
// built again without a live form. Texts are kept exactly as the controls held them (the
// encoder gets them as typed); tags may lie outside their enums, as a popup's can.
struct EncodeSettings {
    QString x264Path;
    QString source;
    QString destination;
    QString audioSource; // empty: no audio

    RateMode rateMode = RateMode::ConstantQuality;
    // As typed: the CRF value, the bitrate in kbit/s, a target size ("700M", "4.7G") or a
    // target SSIM in dB ("20.0").
    QString rateValue;
    // The CRFs a target quality's search may choose between; written under "crfRange" only
    // when not these, so a record that never asked for one reads and writes as before.
    static constexpr int defaultCrfLow = 16;
    static constexpr int defaultCrfHigh = 30;
    int crfLow = defaultCrfLow;
    int crfHigh = defaultCrfHigh;
    QString presetTitle;
    QString tuneTitle;
    Level level = Level::Unrestricted;

    // The tuning sliders reach x264 as their labels' texts; the changed-flags say which of
    // them the user moved after the last tune choice.
    QString deblockA;
    QString deblockB;
    bool deblockChanged = false;
    bool vaqAuto = false;
    double vaqStrength = 0.0; // the slider's value
    QString vaqText;
    bool vaqChanged = false;
    QString psyRDText;
    QString psyTrellisText;
    bool psyRDChanged = false;
    double fadeCompensation = 0.0; // the slider's value
    QString fadeCompensationText;

    QString sarX; // as typed
    QString sarY;
    bool onlyKeyframes = false;
    bool displayStats = false;
    QString customFlags;

    AudioMode audioMode = AudioMode::Mp3ByQuality;
    int audioQualityTag = 0;
    QString audioQualityTitle;

    // The source's tracks besides its video that the file keeps; in the JSON only when not
    // the default, so older files load with the default and default ones read as before.
    TrackChoice tracks;

    // What the probe of the source, and of a separate audio source, found when it was chosen
    // (none when it was not probed: a path set without the chooser, an older queue file). A
    // job and the estimate take them only while the file is still the one probed; they never
    // change the vector.
    std::optional<SourceFacts> sourceFacts;
    std::optional<SourceFacts> audioSourceFacts;

    // The crop and size of the picture; written under "picture" only when something is
    // asked, so a record that asks nothing reads and writes as before.
    PictureSettings picture;
    // The depth x264 writes, 8 or 10 (ColourOptions: its key is in the JSON form only for 10).
    int outputDepth = 8;

    // 1 for constant quality and a target quality (one pass at the CRF found), 2 for any other
    // rate mode.
    int passes() const;
    // A target size or quality: the job measures samples of its source before its first pass.
    bool needsSamples() const;
    // The AAC modes with an audio source: Tessor converts the audio itself before each pass.
    bool needsAacPreEncode() const;

    // The JSON form carries "format": formatVersion and one key per field. Reading refuses a
    // document with another format, a missing or unknown key or a value of the wrong type,
    // and says which in `error`; nothing is filled in by default. The probe's facts alone are
    // written only when known and may be missing (a record from before they were kept).
    static constexpr int formatVersion = 1;
    QJsonObject toJson() const;
    static std::optional<EncodeSettings> fromJson(const QJsonObject &json, QString *error);

    bool operator==(const EncodeSettings &) const = default;
};
