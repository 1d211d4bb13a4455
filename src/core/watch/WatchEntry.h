#pragma once

#include "encoder/EncodeSettings.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One folder Tessor watches: the new videos that settle there become waiting jobs with the
// entry's settings, their destinations under the entry's destination folder (a file in a
// subfolder goes to the same subfolder there).
struct WatchEntry {
    QString folder;      // absolute
    QString destination; // absolute
    bool subfolders = false;
    // The queue starts by itself when a file of this entry is queued.
    bool startQueue = false;
    // How long a file's size and modification time must stay the same before it counts as
    // complete.
    int settleSeconds = defaultSettleSeconds;
    // The preset the settings came from, for the list and the queue's rows; empty when they
    // are the form's as it stood when the entry was made.
    QString presetName;
    // The encoding choices, with no file in them, and the container of the destinations.
    EncodeSettings settings;
    QString extension = QStringLiteral(".mp4");

    static constexpr int defaultSettleSeconds = 30;
    // A settle time above a day is a typo, not a wish.
    static constexpr int longestSettleSeconds = 86400;

    QJsonObject toJson() const;
    // Refuses an object with a missing key or a value of the wrong kind; `error` names it.
    static std::optional<WatchEntry> fromJson(const QJsonObject &json, QString *error);

    // "Preset: NAME" or "Form settings", as the list shows it.
    QString settingsLabel() const;
    // Whether the destination lies inside the watched folder (where the entry must never
    // take its own outputs for new files).
    bool destinationInsideFolder() const;
    // What stops the entry from working, in words for the user: a folder that is not there,
    // a destination that is a file. Empty when both folders will do.
    QString folderProblem() const;
};

// The watched folders as one document: {"format": "tessor-watch", "version": 1, "entries": []}.
namespace WatchEntries
{
QByteArray toDocument(const QList<WatchEntry> &entries);
std::optional<QList<WatchEntry>> fromDocument(const QByteArray &document, QString *error);
} // namespace WatchEntries
