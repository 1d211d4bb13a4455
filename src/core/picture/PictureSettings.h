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

// What the user asked of the picture's geometry: a crop and a size. x264 does both itself
// (its crop and resize filters), so a job that asks for them still reads the source directly.
// Automatic crop is a choice that belongs to no file: the edges it found are kept with the
// identity of the file they were found on, and a different file (another source, or the same
// path replaced) is looked at again.
struct PictureSettings {
    CropMode cropMode = CropMode::None;
    // Custom: as typed. Automatic: what the detection found on `cropFoundFor`.
    CropEdges crop;
    std::optional<FileIdentity> cropFoundFor;

    ScaleMode scaleMode = ScaleMode::Source;
    int scaleLines = 0; // ScaleMode::Lines: the height asked for
    int scaleWidth = 0; // ScaleMode::Custom: the size typed
    int scaleHeight = 0;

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
    // These choices for any file: an automatic crop forgets what it found (a preset keeps
    // "automatic", never one film's bars).
    PictureSettings forAnyFile() const;

    // Only the keys that apply are written; reading refuses a value of the wrong type or
    // range and says which key in `error`.
    QJsonObject toJson() const;
    static std::optional<PictureSettings> fromJson(const QJsonValue &value, QString *error);
};
