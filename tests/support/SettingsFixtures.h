#pragma once

#include "encoder/EncodeSettings.h"

#include <QJsonValue>
#include <QList>
#include <QStringList>

// Settings with no field left at its default and each value distinct (odd characters in the
// paths included), so a field that is not read, written or carried shows.
EncodeSettings settingsWithEveryField();

// The options, in their fixed order, of the bitrate job that sets every one of them (pass 1,
// Ultra Fast, Grain, baseline 3.0, deblock -1:-1, AQ 0.5, psy 1.0:0.15, fade 0.6, SAR 4:3,
// keyframes only, statistics, "--ref 4", ALAC from `audioFile`): what comes between x264's
// path and "-o".
QStringList everyOptionArguments(const QString &audioFile);

// Values a settings record can hold that no control of the form can, each under its key: a
// record with one of them is refused, naming the key, wherever it comes from.
struct UnusableValue {
    const char *row;
    const char *key;
    QJsonValue value;
};
QList<UnusableValue> unusableSettingsValues();
