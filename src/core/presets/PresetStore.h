#pragma once

#include "presets/Preset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The user's presets, one file each in a folder of the app's data folder, each written
// whole or not at all. A preset's file name comes from its name but is never its name: any
// character that could name another folder, be refused by a file system or tell two names
// apart only by case is left out, and a digest of the name keeps the file apart from its
// neighbours'. The name itself is kept inside the file.
class PresetStore
{
public:
    // `directory` is the folder of the preset files; the app passes defaultDirectory().
    explicit PresetStore(QString directory);

    // "presets" in the app's data folder, beside the queue.
    static QString defaultDirectory();
    // The preset written as each job starts, from the job's own settings.
    static const QString lastUsedName;

    QString directory() const { return m_directory; }
    // Where the preset with this name is kept (whether it exists or not).
    QString filePath(const QString &name) const;
    static QString fileNameFor(const QString &name);

    struct Listing {
        QList<Preset> presets; // sorted by name, case ignored
        // One line per file in the folder that could not be read as a preset.
        QStringList problems;
    };
    Listing list() const;
    // The preset named so; nullopt with `error` set when there is none or it cannot be read.
    std::optional<Preset> load(const QString &name, QString *error) const;
    // A name already used, ignoring case: the existing preset's own spelling.
    std::optional<QString> existingName(const QString &name) const;

    // Writes the preset's file, replacing one of the same name. False with `error` set when
    // the folder or the file cannot be written; an older file then stays as it was.
    bool save(const Preset &preset, QString *error) const;
    // Whether the preset's own file already holds exactly what save() would write: a run of
    // jobs with the same settings need not write the "Last used" preset once per job.
    bool holds(const Preset &preset) const;
    // The new file is whole before the old one goes.
    bool rename(const QString &from, const QString &to, QString *error) const;
    bool remove(const QString &name, QString *error) const;

    // One preset to or from a file the user chose.
    static std::optional<Preset> importFile(const QString &path, QString *error);
    static bool exportFile(const Preset &preset, const QString &path, QString *error);

    // Whether the form starts from the "Last used" preset instead of its start-up values;
    // off unless turned on. Kept in a small file beside the presets.
    bool startsWithLastUsed() const;
    bool setStartsWithLastUsed(bool on, QString *error) const;

private:
    QString optionsPath() const;
    // The file that holds the preset with this name: its own file, or else one placed in the
    // folder by hand under another file name; filePath(name) when neither is there.
    QString locate(const QString &name) const;

    QString m_directory;
};
