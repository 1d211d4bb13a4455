/*
 * Turns the list of jobs into a JSON document and back. Writing puts each job through jobToJson
 * under a root that holds a format name and a version. Reading is strict and all or nothing: the
 * root is checked first, then each job in jobFromJson, and the first fault ends the reading with a
 * message and no jobs. A new job field therefore has to be added to the writer, to the reader and
 * to one of the two key lists, or saved queues will be refused.
 */
#include "queue/QueueDocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <cmath>

namespace QueueDocument
{

namespace
{

const QString kFormatName = QStringLiteral("tessor-queue");

// The fields a job must have. A name added here makes queues saved without it unreadable; such a
// field belongs in optionalJobKeys.
const QStringList &jobKeys()
{
    static const QStringList keys{
        "id",    "source", "destination", "sourceSize", "settings", "overwriteConfirmed",
        "state", "pass",   "passes",      "percent",    "error"};
    return keys;
}

// Fields added after the format was first saved: a queue written before them still reads.
const QStringList &optionalJobKeys()
{
    static const QStringList keys{"sourceModified", "preset", "estimate"};
    return keys;
}

QJsonObject jobToJson(const QueueJob &job)
{
    QJsonObject json{
        {"id", job.id},
        {"source", job.source},
        {"destination", job.destination},
        {"sourceSize", static_cast<double>(job.sourceSize)},
        {"sourceModified", static_cast<double>(job.sourceModified)},
        {"settings", job.settings},
        {"overwriteConfirmed", job.overwriteConfirmed},
        {"state", jobStateKey(job.state)},
        {"pass", job.pass},
        {"passes", job.passes},
        {"percent", job.percent},
        {"error", job.errorLine},
    };
    // Written only when there is one, so a queue without presets stays readable by the
    // versions before them.
    if (!job.presetName.isEmpty())
        json.insert("preset", job.presetName);
    // With no estimate the key is left out rather than written as null, because the reader rejects
    // a job whose estimate is present but cannot be read.
    if (job.estimate)
        json.insert("estimate", job.estimate->toJson());
    return json;
}

// A whole number that fits `int` or `qint64` exactly, as JSON numbers are doubles.
bool wholeNumber(const QJsonValue &value, double max)
{
    // 3 and 3.0 pass, 2.5 and -1 do not, and `max` itself is still allowed. The range check comes
    // before the callers' casts, as converting a double that does not fit an integer type is
    // undefined.
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return std::isfinite(d) && d == std::floor(d) && d >= 0 && d <= max;
}

// `error` must not be null here; fromJson sees to that. Names are checked before values, so the
// code further down can take each required field as present.
std::optional<QueueJob> jobFromJson(const QJsonValue &value, int index, QString *error)
{
    // `why` is filled in last, so a "%1" inside a field name from the file is not replaced by
    // mistake. The first job, index 0, is called "job 1".
    const auto fail = [&](const QString &why) {
        *error = QCoreApplication::translate("QueueDocument", "job %1: %2").arg(index + 1).arg(why);
        return std::nullopt;
    };
    if (!value.isObject())
        return fail(QCoreApplication::translate("QueueDocument", "is not an object"));
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!jobKeys().contains(it.key()) && !optionalJobKeys().contains(it.key()))
            return fail(
                QCoreApplication::translate("QueueDocument", "unknown field \"%1\"").arg(it.key()));
    }
    for (const QString &key : jobKeys()) {
        if (!object.contains(key))
            return fail(
                QCoreApplication::translate("QueueDocument", "missing field \"%1\"").arg(key));
    }
    const auto mistyped = [&](const char *key) {
        return fail(QCoreApplication::translate("QueueDocument", "field \"%1\" has the wrong type")
                        .arg(QLatin1String(key)));
    };

    QueueJob job;
    // The types are checked first because toString() gives an empty string for any other type, and
    // a wrong field would pass as an empty one.
    for (const char *key : {"id", "source", "destination", "state", "error"}) {
        if (!object.value(QLatin1String(key)).isString())
            return mistyped(key);
    }
    job.id = object.value("id").toString();
    // The queue finds its jobs by id, so each one needs an id.
    if (job.id.isEmpty())
        return fail(QCoreApplication::translate("QueueDocument", "empty id"));
    job.source = object.value("source").toString();
    job.destination = object.value("destination").toString();
    job.errorLine = object.value("error").toString();
    const auto state = jobStateFromKey(object.value("state").toString());
    if (!state)
        return fail(QCoreApplication::translate("QueueDocument", "unknown state \"%1\"")
                        .arg(object.value(QStringLiteral("state")).toString()));
    // The state is taken as saved, running included; JobQueue::restore is what turns a running job
    // into an interrupted one.
    job.state = *state;

    const QJsonValue size = object.value("sourceSize");
    // -1 stands for a size that could not be read.
    if (!(size.isDouble() && size.toDouble() == -1) && !wholeNumber(size, 9.0e15))
        return mistyped("sourceSize");
    // Doubles hold whole numbers exactly up to 2^53, about 9.007e15; the limit of 9.0e15 stays
    // below that, so the size survives the way through JSON unchanged.
    job.sourceSize = static_cast<qint64>(size.toDouble());
    // Missing in queues saved before it was recorded: the size alone is compared then.
    if (object.contains("sourceModified")) {
        const QJsonValue modified = object.value("sourceModified");
        if (!(modified.isDouble() && modified.toDouble() == -1) && !wholeNumber(modified, 9.0e15))
            return mistyped("sourceModified");
        job.sourceModified = static_cast<qint64>(modified.toDouble());
    }
    if (object.contains("preset")) {
        if (!object.value("preset").isString())
            return mistyped("preset");
        job.presetName = object.value("preset").toString();
    }
    if (object.contains("estimate")) {
        // An estimate that is present but unreadable fails the job instead of being dropped.
        job.estimate = Estimate::fromJson(object.value("estimate"));
        if (!job.estimate)
            return mistyped("estimate");
    }
    if (!object.value("settings").isObject())
        return mistyped("settings");
    // Only checked to be an object: what is inside the settings is not looked at here.
    job.settings = object.value("settings").toObject();
    if (!object.value("overwriteConfirmed").isBool())
        return mistyped("overwriteConfirmed");
    job.overwriteConfirmed = object.value("overwriteConfirmed").toBool();
    if (!wholeNumber(object.value("pass"), 1000))
        return mistyped("pass");
    job.pass = object.value("pass").toInt();
    if (!wholeNumber(object.value("passes"), 1000))
        return mistyped("passes");
    job.passes = object.value("passes").toInt();
    // A percent can have a fraction, so wholeNumber does not fit; any finite number is accepted.
    const QJsonValue percent = object.value("percent");
    if (!percent.isDouble() || !std::isfinite(percent.toDouble()))
        return mistyped("percent");
    job.percent = percent.toDouble();
    return job;
}

} // namespace

QByteArray toJson(const QList<QueueJob> &jobs)
{
    QJsonArray array;
    for (const QueueJob &job : jobs)
        array.append(jobToJson(job));
    const QJsonObject root{
        {"format", kFormatName},
        {"version", kFormatVersion},
        {"jobs", array},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<QList<QueueJob>> fromJson(const QByteArray &document, QString *error)
{
    // Gives the code below a place to write to when the caller wants no message, so no later line
    // has to test for null.
    QString ignored;
    if (!error)
        error = &ignored;
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QCoreApplication::translate("QueueDocument", "not valid JSON (%1 at byte %2)")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    // The format name comes before the version, so some other JSON file is reported as no queue
    // rather than as one with a bad version.
    if (!json.isObject() || json.object().value("format").toString() != kFormatName) {
        *error = QCoreApplication::translate("QueueDocument", "not a Tessor queue");
        return std::nullopt;
    }
    const QJsonObject root = json.object();
    const QJsonValue version = root.value("version");
    // 0, 1.5 and "1" are all refused. The upper limit keeps the number within int for toInt().
    if (!wholeNumber(version, 1e9) || version.toInt() < 1) {
        *error = QCoreApplication::translate("QueueDocument", "no format version");
        return std::nullopt;
    }
    // The version must match exactly: an older number is refused just like a newer one.
    if (version.toInt() != kFormatVersion) {
        *error = QCoreApplication::translate("QueueDocument",
                                             "format version %1, this Tessor reads version %2")
                     .arg(version.toInt())
                     .arg(kFormatVersion);
        return std::nullopt;
    }
    // toJson writes only these three fields, so any other would be lost at the next save; the
    // document is refused instead.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != QLatin1String("format") && it.key() != QLatin1String("version") &&
            it.key() != QLatin1String("jobs")) {
            *error =
                QCoreApplication::translate("QueueDocument", "unknown field \"%1\"").arg(it.key());
            return std::nullopt;
        }
    }
    if (!root.value("jobs").isArray()) {
        *error = QCoreApplication::translate("QueueDocument", "no list of jobs");
        return std::nullopt;
    }

    QList<QueueJob> jobs;
    QSet<QString> ids;
    const QJsonArray array = root.value("jobs").toArray();
    for (int i = 0; i < array.size(); ++i) {
        // The message is already set by jobFromJson. The jobs read so far are given up with it, so
        // a caller does not get part of a queue.
        std::optional<QueueJob> job = jobFromJson(array.at(i), i, error);
        if (!job)
            return std::nullopt;
        // JobQueue::indexOf stops at the first match, so a second job with the same id could not
        // be reached.
        if (ids.contains(job->id)) {
            *error =
                QCoreApplication::translate("QueueDocument", "job %1: the id of an earlier job")
                    .arg(i + 1);
            return std::nullopt;
        }
        // The id is stored before the job is moved into the list; after the move job->id can no
        // longer be relied on.
        ids.insert(job->id);
        jobs.append(std::move(*job));
    }
    return jobs;
}

} // namespace QueueDocument
