/*
 * Stores presets as JSON files in one folder and finds them again by name. Saving goes to a file
 * name computed from the preset's name, while loading, renaming and removing go through locate(),
 * which falls back to a scan of the folder for a file that carries the name inside. The object
 * holds nothing but the folder's path, so each call works from what is on disk at that moment.
 * Callers must pass a real string as `error`, since failures are written straight through it.
 */
#include "presets/PresetStore.h"

#include "platform/WholeFile.h"
#include "queue/QueueStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

const QString PresetStore::lastUsedName = QStringLiteral("Last used");

namespace
{

// options.json in the same folder does not end in this, which keeps it out of list() and locate().
const QString presetSuffix = QStringLiteral(".preset.json");
const QLatin1String startKey("startWithLastUsed");

std::optional<QByteArray> readAll(const QString &path, QString *error)
{
    return WholeFile::readSmall(path, Preset::largestFile, error);
}

} // namespace

PresetStore::PresetStore(QString directory) : m_directory(std::move(directory)) {}

QString PresetStore::defaultDirectory()
{
    return QDir(QueueStore::defaultDirectory()).filePath(QStringLiteral("presets"));
}

QString PresetStore::fileNameFor(const QString &name)
{
    // Lower-case ASCII letters, digits and dashes only: safe on every file system, and two
    // names that differ only in case share a stem but not a digest.
    QString stem;
    // "Film 4K (TV)" gives "film-4k-tv": the space and the bracket after it become one dash, and
    // the dash left by the closing bracket is cut off after the loop.
    for (const QChar c : name.toLower()) {
        if (stem.size() >= 40)
            break;
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            stem += c;
        else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('-')))
            stem += QLatin1Char('-');
    }
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    // A name with no ASCII letter or digit leaves nothing, so a fixed word stands in and the
    // digest alone tells such names apart.
    if (stem.isEmpty())
        stem = QStringLiteral("preset");
    // Hashed after case folding, so "Film" and "FILM" arrive at the same file, while long names
    // that agree in their first 40 characters still part here. If this recipe changed, files
    // already written would be treated as placed by hand.
    const QByteArray digest =
        QCryptographicHash::hash(name.toCaseFolded().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(10);
    return stem + QLatin1Char('-') + QString::fromLatin1(digest) + presetSuffix;
}

QString PresetStore::filePath(const QString &name) const
{
    return QDir(m_directory).filePath(fileNameFor(name));
}

PresetStore::Listing PresetStore::list() const
{
    Listing listing;
    const QDir dir(m_directory);
    // Sorted by file name, so when two hand-placed files carry one name, the first in this order
    // is listed; locate() scans in the same order.
    const QStringList files =
        dir.entryList({QLatin1Char('*') + presetSuffix}, QDir::Files, QDir::Name);
    QList<Preset> byHand; // under a file name of their own choosing
    for (const QString &file : files) {
        QString why;
        const std::optional<QByteArray> bytes = readAll(dir.filePath(file), &why);
        std::optional<Preset> preset;
        if (bytes)
            preset = Preset::fromDocument(*bytes, &why);
        if (!preset)
            listing.problems.append(QStringLiteral("%1: %2").arg(dir.filePath(file), why));
        else if (fileNameFor(preset->name) == file)
            listing.presets.append(std::move(*preset));
        else
            byHand.append(std::move(*preset));
    }
    // A name is listed once: the file Tessor writes for it wins over one put there by hand.
    for (Preset &preset : byHand) {
        const bool shown = std::any_of(
            listing.presets.cbegin(), listing.presets.cend(), [&preset](const Preset &other) {
                return fileNameFor(other.name) == fileNameFor(preset.name);
            });
        if (!shown)
            listing.presets.append(std::move(preset));
    }
    std::sort(listing.presets.begin(), listing.presets.end(), [](const Preset &a, const Preset &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    return listing;
}

QString PresetStore::locate(const QString &name) const
{
    // Existence is enough here: a damaged file under the computed name is still returned, so
    // load() reports what is wrong with it instead of looking further.
    QString own = filePath(name);
    if (QFileInfo::exists(own))
        return own;
    // A file copied into the folder by hand keeps the name it came with; the preset inside
    // is still the one listed under its name.
    const QDir dir(m_directory);
    const QString wanted = fileNameFor(name);
    for (const QString &file :
         dir.entryList({QLatin1Char('*') + presetSuffix}, QDir::Files, QDir::Name)) {
        QString ignored;
        const std::optional<QByteArray> bytes = readAll(dir.filePath(file), &ignored);
        const std::optional<Preset> preset =
            bytes ? Preset::fromDocument(*bytes, &ignored) : std::nullopt;
        if (preset && fileNameFor(preset->name) == wanted)
            return dir.filePath(file);
    }
    return own;
}

std::optional<Preset> PresetStore::load(const QString &name, QString *error) const
{
    const QString path = locate(name);
    if (!QFileInfo::exists(path)) {
        *error = QCoreApplication::translate("PresetStore", "There is no preset named \"%1\".")
                     .arg(name);
        return std::nullopt;
    }
    QString why;
    const std::optional<QByteArray> bytes = readAll(path, &why);
    std::optional<Preset> preset;
    if (bytes)
        preset = Preset::fromDocument(*bytes, &why);
    if (!preset) {
        *error = QStringLiteral("%1: %2.").arg(QDir::toNativeSeparators(path), why);
        return std::nullopt;
    }
    return preset;
}

std::optional<QString> PresetStore::existingName(const QString &name) const
{
    // Same name, same case folding, same file: a damaged file is not a name anyone can see,
    // but it is still there to be written over, so it counts.
    if (QFileInfo::exists(locate(name))) {
        QString ignored;
        if (const std::optional<Preset> preset = load(name, &ignored))
            return preset->name;
        return name;
    }
    return std::nullopt;
}

bool PresetStore::holds(const Preset &preset) const
{
    QString ignored;
    // Looks at filePath() and not locate(), because that is where save() writes: a hand-placed
    // copy elsewhere does not count. The bytes must match exactly, so a file that differs only in
    // its spacing counts as different.
    const std::optional<QByteArray> bytes = readAll(filePath(preset.name), &ignored);
    return bytes && *bytes == preset.toDocument();
}

bool PresetStore::save(const Preset &preset, QString *error) const
{
    if (!QDir().mkpath(m_directory)) {
        *error = QCoreApplication::translate("PresetStore", "The folder %1 could not be made.")
                     .arg(QDir::toNativeSeparators(m_directory));
        return false;
    }
    const QString failure = WholeFile::write(filePath(preset.name), preset.toDocument());
    if (!failure.isNull()) {
        *error = failure;
        return false;
    }
    return true;
}

// Saves under the new name first, so a failed write leaves the old preset in place. From "Film" to
// "FILM" both names lead to one file, and returning before remove() keeps it from deleting what
// was just written. A preset already stored as `to` is replaced without asking; existingName() can
// tell a caller beforehand.
bool PresetStore::rename(const QString &from, const QString &to, QString *error) const
{
    std::optional<Preset> preset = load(from, error);
    if (!preset)
        return false;
    preset->name = to;
    if (!save(*preset, error))
        return false;
    // A change of case only keeps the same file, now under the new spelling.
    if (locate(from) == filePath(to))
        return true;
    return remove(from, error);
}

bool PresetStore::remove(const QString &name, QString *error) const
{
    // A name with no file counts as removed, so a second call succeeds too.
    QFile file(locate(name));
    if (file.exists() && !file.remove()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Only reads: the preset joins the folder when the caller passes it to save().
std::optional<Preset> PresetStore::importFile(const QString &path, QString *error)
{
    QString why;
    const std::optional<QByteArray> bytes = readAll(path, &why);
    std::optional<Preset> preset;
    if (bytes)
        preset = Preset::fromDocument(*bytes, &why);
    if (!preset)
        *error = why;
    return preset;
}

bool PresetStore::exportFile(const Preset &preset, const QString &path, QString *error)
{
    const QString failure = WholeFile::write(path, preset.toDocument());
    if (!failure.isNull()) {
        *error = failure;
        return false;
    }
    return true;
}

QString PresetStore::optionsPath() const
{
    return QDir(m_directory).filePath(QStringLiteral("options.json"));
}

// Damaged JSON parses to a null document, whose object is empty and whose missing key falls back
// to false, so each failure means off.
bool PresetStore::startsWithLastUsed() const
{
    QString ignored;
    const std::optional<QByteArray> bytes = readAll(optionsPath(), &ignored);
    // No file, or one that cannot be read: the form starts as it always has.
    return bytes && QJsonDocument::fromJson(*bytes).object().value(startKey).toBool(false);
}

bool PresetStore::setStartsWithLastUsed(bool on, QString *error) const
{
    if (!QDir().mkpath(m_directory)) {
        *error = QCoreApplication::translate("PresetStore", "The folder %1 could not be made.")
                     .arg(QDir::toNativeSeparators(m_directory));
        return false;
    }
    // Writes the file anew with this one key; a second option kept there would have to be read
    // first and carried over.
    const QString failure = WholeFile::write(
        optionsPath(), QJsonDocument(QJsonObject{{startKey, on}}).toJson(QJsonDocument::Indented));
    if (!failure.isNull()) {
        *error = failure;
        return false;
    }
    return true;
}
