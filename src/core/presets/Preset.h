#pragma once

#include "encoder/EncodeSettings.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A named set of encoding choices a user keeps, shares as a file and applies to the form or
// to many sources at once. It holds what the settings record says about the encode and the
// container, never a file: the source, the destination, the audio source and the encoder's
// path are left out, so a preset made on one machine works on another.
struct Preset {
    QString name;
    // The record's encoding choices; its paths are always empty.
    EncodeSettings settings;
    Container container = Container::Mp4;

    // The preset of the settings a job or the form has: the paths dropped, the container
    // read from the destination's extension (Matroska for ".mkv", MP4 otherwise).
    static Preset fromSettings(const QString &name, const EncodeSettings &settings);
    // `settings` with this preset's choices written over it; its paths stay.
    EncodeSettings appliedTo(const EncodeSettings &settings) const;
    // ".mp4" or ".mkv".
    QString extension() const;

    // The file's "format" names it as a preset and "version" says which layout it has; a
    // later version is refused rather than half read.
    static constexpr int formatVersion = 1;
    static const QString formatName;
    // A preset or settings record is a few kilobytes; a file above this is refused unread, so
    // that no file (or device) can hold the window or a command for minutes.
    static constexpr qint64 largestFile = 1000000;
    QJsonObject toJson() const;
    QByteArray toDocument() const;
    // Refuses a document that is not a preset, is of a later version, lacks a key or has
    // one it does not know, or holds a value the form could not show (see `check`); `error`
    // then names the key.
    static std::optional<Preset> fromJson(const QJsonObject &json, QString *error);
    static std::optional<Preset> fromDocument(const QByteArray &document, QString *error);
    // Whether `json` says it is a preset at all (its "format"), whatever else it holds.
    static bool isPresetDocument(const QJsonObject &json);

    // The values the form's controls take: a rate mode, preset, tune, level and audio
    // choice that exist, a CRF from 0 to 51 or a bitrate from 1 to 1000000, sample aspect
    // terms from 1 to 65535, slider values inside their sliders and labels that read as the
    // sliders do, and tuning left to the tune where it is not marked as moved. The first
    // value that is not, as "the \"key\" ..." text; empty when every value fits.
    static QString check(const EncodeSettings &settings);
};
