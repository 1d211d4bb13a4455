// Writes a saved queue with a job in each state for the README's screenshot of the queue
// window (scripts/screenshots.sh): the first job waits on a real clip, so that starting the
// queue runs it, and every job has long names, as files from a camera or a download have.
// Usage: tessor_queue_fixture QUEUE_FOLDER CLIP OUTPUT_FOLDER

#include "encoder/EncodeSettings.h"
#include "encoder/FormDefaults.h"
#include "queue/JobQueue.h"
#include "queue/QueueStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: tessor_queue_fixture QUEUE_FOLDER CLIP OUTPUT_FOLDER\n";
        return 2;
    }
    const QString clip = args[2];
    const QDir output(args[3]);
    const QString longName =
        QStringLiteral("Holiday 2026 - the long walk along the coast from the old harbour to the "
                       "lighthouse, with the whole family and the dog, filmed on the new camera "
                       "in the late afternoon light - part ");

    JobQueue queue;
    struct Row {
        JobState state;
        const char *error;
    };
    const Row rows[] = {
        {JobState::Waiting, ""},
        {JobState::Done, ""},
        {JobState::Failed,
         "x264: unrecognized option '--frobnicate' \u2014 x264 ended with status 255."},
        {JobState::Cancelled, ""},
        {JobState::Interrupted, ""},
        {JobState::Waiting, ""},
    };
    int part = 0;
    for (const Row &row : rows) {
        ++part;
        // The form's own choices when it starts, the preset slower so the run is still on
        // when the picture is taken.
        EncodeSettings settings = FormDefaults::settings();
        settings.rateValue = QStringLiteral("20");
        settings.presetTitle = QStringLiteral("Slower");
        settings.tuneTitle = QStringLiteral("Default");
        settings.sarX = QStringLiteral("1");
        settings.sarY = QStringLiteral("1");
        // The failed job asked x264 for something it does not know.
        if (row.state == JobState::Failed)
            settings.customFlags = QStringLiteral("--frobnicate 3");
        settings.source =
            part == 1 ? clip
                      : output.filePath(longName + QString::number(part) + QStringLiteral(".mov"));
        if (part == 1) {
            const QString linked = output.filePath(longName + QStringLiteral("1.mov"));
            if (!QFile::exists(linked) && !QFile::link(clip, linked))
                return 1;
            settings.source = linked;
        }
        settings.destination =
            output.filePath(longName + QString::number(part) + QStringLiteral(" (x264).mp4"));
        QueueJob job;
        job.source = settings.source;
        job.destination = settings.destination;
        job.settings = settings.toJson();
        // Recorded as when a job is added, so the run finds its source unchanged.
        const QFileInfo source(settings.source);
        if (source.exists()) {
            job.sourceSize = source.size();
            job.sourceModified = source.lastModified().toMSecsSinceEpoch();
        }
        const QString id = queue.add(job);
        if (row.state != JobState::Waiting)
            queue.finish(id, row.state, QString::fromUtf8(row.error));
    }
    QString error;
    if (!QDir().mkpath(args[1]) || !QueueStore(args[1]).save(queue.jobs(), &error)) {
        QTextStream(stderr) << "cannot save the queue: " << error << '\n';
        return 1;
    }
    return 0;
}
