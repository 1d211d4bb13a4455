/*
 * Turns watched-folder entries into JSON and back, and answers questions about one entry's
 * folders. Writing runs from the list down to each entry and its settings. Reading goes the same
 * way, checking each level before the next, and the first fault ends it with a message that names
 * the place. Reading checks only the text of the paths, while the state of the disk is asked about
 * separately. Functions that take `error` write through it unchecked, so callers must pass a real
 * pointer.
 */
#include "watch/WatchEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace
{
const QString formatName = QStringLiteral("tessor-watch");
// Reading demands exactly this number, so raising it makes files written with the old one
// unreadable unless fromDocument learns to take both.
constexpr int formatVersion = 1;

// The slash added to the outer path keeps siblings apart: /v/input starts with /v/in but not with
// /v/in/, so it is not inside. The folder itself counts as inside.
bool isInside(const QString &path, const QString &folder)
{
    const QString inner = QDir::cleanPath(path);
    const QString outer = QDir::cleanPath(folder);
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}
} // namespace

// The keys here must match those fromJson asks for, since it refuses an entry that lacks one.
QJsonObject WatchEntry::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("folder"), folder);
    json.insert(QStringLiteral("destination"), destination);
    json.insert(QStringLiteral("subfolders"), subfolders);
    json.insert(QStringLiteral("start"), startQueue);
    json.insert(QStringLiteral("settle"), settleSeconds);
    json.insert(QStringLiteral("preset"), presetName);
    json.insert(QStringLiteral("extension"), extension);
    json.insert(QStringLiteral("settings"), settings.toJson());
    return json;
}

std::optional<WatchEntry> WatchEntry::fromJson(const QJsonObject &json, QString *error)
{
    WatchEntry entry;
    // An absent key gives an undefined value, which fails the same test as a wrong type. An empty
    // text passes, which "preset" needs for entries made from the form.
    const auto text = [&](const char *key, QString *into) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isString()) {
            *error =
                QCoreApplication::translate("WatchEntry", "the \"%1\" key is missing or not a text")
                    .arg(key);
            return false;
        }
        *into = value.toString();
        return true;
    };
    const auto flag = [&](const char *key, bool *into) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isBool()) {
            *error = QCoreApplication::translate("WatchEntry",
                                                 "the \"%1\" key is missing or not true or false")
                         .arg(key);
            return false;
        }
        *into = value.toBool();
        return true;
    };
    // The chain stops at the first key that fails, so `error` describes that one.
    if (!text("folder", &entry.folder) || !text("destination", &entry.destination) ||
        !text("preset", &entry.presetName) || !text("extension", &entry.extension) ||
        !flag("subfolders", &entry.subfolders) || !flag("start", &entry.startQueue))
        return std::nullopt;
    const QJsonValue settle = json.value(QStringLiteral("settle"));
    // toInt falls back to 0 for a number that is no whole int, so 2.5 differs from its converted
    // value and is refused. 30 passes, while 0 and 86401 fail the range.
    if (!settle.isDouble() || settle.toDouble() != double(settle.toInt()) || settle.toInt() < 1 ||
        settle.toInt() > longestSettleSeconds) {
        *error = QCoreApplication::translate(
                     "WatchEntry", "the \"settle\" key is not a number of seconds from 1 to %1")
                     .arg(longestSettleSeconds);
        return std::nullopt;
    }
    entry.settleSeconds = settle.toInt();
    if (entry.extension != QLatin1String(".mp4") && entry.extension != QLatin1String(".mkv")) {
        *error = QCoreApplication::translate("WatchEntry",
                                             "the \"extension\" key is neither .mp4 nor .mkv");
        return std::nullopt;
    }
    // A relative path would depend on the directory the process was started in.
    if (!QDir::isAbsolutePath(entry.folder) || !QDir::isAbsolutePath(entry.destination)) {
        *error = QCoreApplication::translate("WatchEntry", "a folder is not an absolute path");
        return std::nullopt;
    }
    // The reason is collected apart from `error` so that it can be put behind the name of the key.
    QString why;
    const std::optional<EncodeSettings> settings =
        EncodeSettings::fromJson(json.value(QStringLiteral("settings")).toObject(), &why);
    if (!settings) {
        *error = QCoreApplication::translate("WatchEntry", "the \"settings\" key: %1").arg(why);
        return std::nullopt;
    }
    entry.settings = *settings;
    return entry;
}

QString WatchEntry::settingsLabel() const
{
    return presetName.isEmpty()
               ? QCoreApplication::translate("WatchEntry", "Form settings")
               : QCoreApplication::translate("WatchEntry", "Preset: %1").arg(presetName);
}

bool WatchEntry::destinationInsideFolder() const
{
    return isInside(destination, folder);
}

// The watched folder must exist now, but a destination that does not exist yet is accepted. Only
// an existing destination that is no folder is a problem.
QString WatchEntry::folderProblem() const
{
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("WatchEntry",
                                           "%1 is not a folder. Choose a folder that exists.")
            .arg(QDir::toNativeSeparators(folder));
    if (QFileInfo::exists(destination) && !QFileInfo(destination).isDir())
        return QCoreApplication::translate(
                   "WatchEntry", "%1 is not a folder. Choose the folder the encoded files go to.")
            .arg(QDir::toNativeSeparators(destination));
    return {};
}

namespace WatchEntries
{

QByteArray toDocument(const QList<WatchEntry> &entries)
{
    QJsonArray array;
    for (const WatchEntry &entry : entries)
        array.append(entry.toJson());
    QJsonObject root;
    root.insert(QStringLiteral("format"), formatName);
    root.insert(QStringLiteral("version"), formatVersion);
    root.insert(QStringLiteral("entries"), array);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// All or nothing: one bad entry refuses the whole list, so a caller that writes the list back
// cannot drop the entries it failed to read.
std::optional<QList<WatchEntry>> fromDocument(const QByteArray &document, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parseError);
    // Text can be valid JSON and still no object, such as a bare array. The parser then reports no
    // error and the message has to come from here.
    if (!json.isObject()) {
        *error = parseError.error != QJsonParseError::NoError
                     ? parseError.errorString()
                     : QCoreApplication::translate("WatchEntry", "no JSON object");
        return std::nullopt;
    }
    const QJsonObject root = json.object();
    if (root.value(QStringLiteral("format")).toString() != formatName) {
        *error = QCoreApplication::translate("WatchEntry", "it is not a list of watched folders");
        return std::nullopt;
    }
    // A missing or non-numeric version reads as 0, which never matches.
    if (root.value(QStringLiteral("version")).toInt() != formatVersion) {
        *error = QCoreApplication::translate("WatchEntry",
                                             "it was written by another version of Tessor");
        return std::nullopt;
    }
    QList<WatchEntry> entries;
    // Counted from 1 for the message, so a fault in the third entry reads "entry 3: ...".
    int place = 0;
    for (const auto &value : root.value(QStringLiteral("entries")).toArray()) {
        ++place;
        QString why;
        // A value that is no object becomes an empty one, which fromJson refuses for its missing
        // "folder" key.
        std::optional<WatchEntry> entry = WatchEntry::fromJson(value.toObject(), &why);
        // The reason goes in last, so a percent sign and digit within it are not taken for a
        // placeholder.
        if (!entry) {
            *error = QCoreApplication::translate("WatchEntry", "entry %1: %2").arg(place).arg(why);
            return std::nullopt;
        }
        entries.append(std::move(*entry));
    }
    return entries;
}

} // namespace WatchEntries
