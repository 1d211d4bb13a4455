#pragma once

#include "media/FileIdentity.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// Pixels cut at each edge of the source's picture.
struct CropEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const CropEdges &) const = default;
    bool isEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // "L,T,R,B", the form the command line takes.
    QString text() const;
    // Four whole numbers from 0 up, separated by commas; nothing otherwise.
    static std::optional<CropEdges> fromText(const QString &text);
};

enum class CropMode { None = 0, Automatic = 1, Custom = 2 };
enum class ScaleMode { Source = 0, Lines = 1, Custom = 2 };
enum class DeinterlaceMode { Off = 0, Automatic = 1, On = 2 };
// How a source's frames are made, as idet finds them.
enum class FieldOrder { Progressive = 0, TopFirst = 1, BottomFirst = 2 };

// What the user asked of the picture: a crop and a size, a deinterlace and a subtitle burned
// in. x264 crops and resizes itself (its crop and resize filters), so a job that asks for
// those alone still reads the source directly; deinterlacing and burning in are ffmpeg's,
// through the bundled x264's decoding path. Automatic crop and automatic deinterlace are
// choices that belong to no file: what they found is kept with the identity of the file it was
// found on, and a different file (another source, or the same path replaced) is looked at
// again.
struct PictureSettings {
    CropMode cropMode = CropMode::None;
    // Custom: as typed. Automatic: what the detection found on `cropFoundFor`.
    CropEdges crop;
    std::optional<FileIdentity> cropFoundFor;

    ScaleMode scaleMode = ScaleMode::Source;
    int scaleLines = 0; // ScaleMode::Lines: the height asked for
    int scaleWidth = 0; // ScaleMode::Custom: the size typed
    int scaleHeight = 0;

    DeinterlaceMode deinterlace = DeinterlaceMode::Off;
    // Automatic: what idet found on `fieldsFoundFor`.
    std::optional<FieldOrder> fieldsFound;
    std::optional<FileIdentity> fieldsFoundFor;

    // A subtitle burned into the picture: a 1-based text subtitle track of the source, or a
    // subtitle file (.srt, .ass); neither when `burnTrack` is 0 and `burnFile` empty.
    int burnTrack = 0;
    QString burnFile;

    // The common sizes the form and the command line offer by their height.
    static constexpr int standardLines[] = {2160, 1080, 720, 576, 480};

    bool operator==(const PictureSettings &) const = default;
    bool isDefault() const { return *this == PictureSettings(); }

    // The crop to apply to the file whose identity is `source`: none when nothing is asked,
    // or when an automatic crop was found on another file (or not yet at all).
    std::optional<CropEdges> cropFor(const std::optional<FileIdentity> &source) const;
    // The crop the record holds: typed, or found (on whichever file; a job looks again when
    // its source is another, see needsDetection). None when nothing is asked or found.
    std::optional<CropEdges> appliedCrop() const;
    // Whether the automatic crop still has to be found for the file with identity `source`.
    bool needsDetection(const std::optional<FileIdentity> &source) const;
    // Whether the picture is deinterlaced as the record stands: On, or Automatic with
    // interlacing found (on whichever file; a job looks again when its source is another).
    bool deinterlaces() const;
    // Whether automatic deinterlacing still has to look at the file with identity `source`.
    bool needsFieldDetection(const std::optional<FileIdentity> &source) const;
    // What the bundled x264 is given after --burn-subtitles: the track's number or the file;
    // empty when nothing is burned in.
    QString burnSpec() const;
    // These choices for any file: an automatic crop or deinterlace forgets what it found (a
    // preset keeps "automatic", never one film's bars), and a subtitle file, which belongs to
    // one film, is left out; a track number stays.
    PictureSettings forAnyFile() const;

    // Only the keys that apply are written; reading refuses a value of the wrong type or
    // range and says which key in `error`.
    QJsonObject toJson() const;
    static std::optional<PictureSettings> fromJson(const QJsonValue &value, QString *error);
};
