/*
 * Takes a list of source files into the job queue one at a time, giving control back to the event
 * loop between files. `step` looks at the file at `m_next` and either records a skip or starts the
 * probe. `probed` then makes the remaining checks, adds the job and queues the next `step`. An
 * outcome with an empty `skipped` text stands for a file that was added, and the count and the
 * summary rest on that. Refusals, folder notes and the mirrored root belong before `start`, since
 * the steps read them as they go.
 */
#include "queue/BatchIntake.h"

#include "encoder/FormDefaults.h"
#include "media/BackgroundProbe.h"
#include "media/MediaProbe.h"
#include "media/SourceChecks.h"
#include "queue/JobQueue.h"
#include "queue/QueueConflicts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

BatchIntake::BatchIntake(JobQueue &queue, EncodeSettings settings, QString presetName,
                         QString folder, QString extension, QStringList sources, QObject *parent)
    : QObject(parent), m_queue(queue), m_settings(std::move(settings)),
      m_presetName(std::move(presetName)), m_folder(std::move(folder)),
      m_extension(std::move(extension)), m_sources(std::move(sources)),
      m_probe(new BackgroundProbe(this))
{
    connect(m_probe, &BackgroundProbe::finished, this, &BatchIntake::probed);
}

// Refused files form the tail of `m_sources`, and `step` finds where the tail begins from the size
// of `m_refused` alone. The two lists must therefore grow together.
void BatchIntake::refuse(const QString &source, const QString &why)
{
    m_sources.append(source);
    m_refused.append({source, {}, why, {}});
}

// Only the file name of the proposed destination is kept; its folder gives way to `folder`.
QString BatchIntake::destinationIn(const QString &folder, const QString &source,
                                   const QString &extension)
{
    const QString proposed = FormDefaults::destinationFor(source, extension);
    return QDir(folder).absoluteFilePath(QFileInfo(proposed).fileName());
}

void BatchIntake::mirrorFolders(const QString &root)
{
    // Made absolute and clean once, so that later relative paths do not depend on the working
    // directory. A root that is not empty also switches on the mirrored subfolders and the
    // relative names in the summary.
    m_root = QDir::cleanPath(QDir(root).absolutePath());
}

void BatchIntake::noteFolder(const QString &folder, const QString &why)
{
    // Kept out of `m_sources`, so a folder note never shifts the place where `step` stops looking;
    // it only appears in the summary.
    m_folderNotes.append({folder, {}, why, {}});
}

QString BatchIntake::shownName(const QString &path, const QString &base) const
{
    return m_root.isEmpty() ? QFileInfo(path).fileName()
                            : QDir::toNativeSeparators(QDir(base).relativeFilePath(path));
}

void BatchIntake::start()
{
    // Deferred, so that even an empty list reports `finished` from the event loop and not from
    // inside this call.
    QTimer::singleShot(0, this, &BatchIntake::step);
}

void BatchIntake::cancel()
{
    if (m_cancelled || m_finished)
        return;
    m_cancelled = true;
    // The file being read is dropped with the rest: Cancel never waits for a probe.
    if (m_probe->isRunning()) {
        m_probe->stop();
        // A stopped probe leaves `m_next` where it was, so a step is needed to close the list.
        // With no probe running, the step already queued sees the flag.
        QTimer::singleShot(0, this, &BatchIntake::step);
    }
}

void BatchIntake::step()
{
    // `cancel` can queue a step beside one that is already waiting. The extra one must do nothing,
    // or a file could be taken twice or `finished` emitted again.
    if (m_finished || m_probe->isRunning())
        return;
    // Files refused before any was looked at are kept at their place in the list.
    const qsizetype toLook = m_sources.size() - m_refused.size();
    if (m_cancelled) {
        // With 5 sources of which 1 was refused, `toLook` is 4. A cancel while the third file is
        // probed (`m_next` 2) marks the files at 2 and 3 this way. Jobs added earlier stay in the
        // queue.
        for (; m_next < toLook; ++m_next)
            m_outcomes.append(
                {m_sources.at(m_next),
                 {},
                 QCoreApplication::translate("BatchIntake", "not looked at: cancelled"),
                 {}});
    }
    if (m_next >= toLook) {
        m_outcomes.append(m_refused);
        m_refused.clear();
        // Set before the signal, so a step or a cancel that comes from a receiver returns at once.
        m_finished = true;
        emit finished();
        return;
    }
    const QString source = m_sources.at(m_next);
    emit progressed(m_next, total(), source);
    Outcome outcome = look(source);
    if (!outcome.skipped.isEmpty() || outcome.destination.isEmpty()) {
        m_outcomes.append(outcome);
        ++m_next;
        QTimer::singleShot(0, this, &BatchIntake::step);
        return;
    }
    // The probe runs beside the event loop: the window answers every click and key
    // meanwhile, and Cancel stops it where it is.
    m_probe->start(outcome.source);
}

void BatchIntake::probed(const QString &source, const MediaProbe::Result &probe)
{
    // Looked at afresh, because the file may have gone while the probe ran. The outcome `step`
    // worked out was not kept.
    Outcome outcome = look(source);
    if (outcome.skipped.isEmpty())
        outcome = takeProbed(outcome, probe);
    m_outcomes.append(outcome);
    ++m_next;
    QTimer::singleShot(0, this, &BatchIntake::step);
}

BatchIntake::Outcome BatchIntake::look(const QString &path) const
{
    const QString source = QFileInfo(path).absoluteFilePath();
    // A season's subfolders come out as they went in: "S1/ep1.mkv" into "<folder>/S1/".
    const QString folder =
        m_root.isEmpty()
            ? m_folder
            : QDir(m_folder).filePath(QDir(m_root).relativeFilePath(QFileInfo(source).path()));
    // A file directly in the root has the relative folder ".", which `cleanPath` removes from the
    // destination.
    Outcome outcome{source, destinationIn(QDir::cleanPath(folder), source, m_extension), {}, {}};
    if (!QFileInfo(source).isFile())
        outcome.skipped = QCoreApplication::translate("BatchIntake", "not found, or not a file");
    return outcome;
}

// The checks run from the probe's findings to the disk, and the first that fails gives the reason
// shown. Nothing is created or queued until they have passed.
BatchIntake::Outcome BatchIntake::takeProbed(Outcome outcome, const MediaProbe::Result &probe)
{
    const QString &source = outcome.source;
    if (!probe.document) {
        outcome.skipped = probe.failure;
        return outcome;
    }
    const SourceChecks::VideoSource video = SourceChecks::readVideoSource(source, *probe.document);
    if (video.refusal) {
        outcome.skipped = video.refusal->text;
        return outcome;
    }
    // Another file of this batch took the name first (the same name in two folders).
    for (const Outcome &earlier : std::as_const(m_outcomes)) {
        // A skipped file still carries its destination in the list, but does not claim the name.
        // Checking the batch before the queue lets the message name the earlier source file.
        if (earlier.skipped.isEmpty() &&
            QueueConflicts::sameFile(earlier.destination, outcome.destination)) {
            outcome.skipped = QCoreApplication::translate(
                                  "BatchIntake", "%1 is the destination of %2, added just before")
                                  .arg(QDir::toNativeSeparators(outcome.destination),
                                       QFileInfo(earlier.source).fileName());
            return outcome;
        }
    }
    if (const auto conflict = QueueConflicts::find(m_queue.jobs(), outcome.destination)) {
        outcome.skipped = QueueConflicts::message(*conflict, m_queue.jobs().at(conflict->row)).text;
        return outcome;
    }
    if (QFileInfo::exists(outcome.destination)) {
        outcome.skipped = QCoreApplication::translate(
                              "BatchIntake", "%1 exists; Tessor does not replace it without asking")
                              .arg(QDir::toNativeSeparators(outcome.destination));
        return outcome;
    }
    if (QueueConflicts::sameFile(outcome.destination, source)) {
        outcome.skipped = QCoreApplication::translate("BatchIntake",
                                                      "its destination would be the source itself");
        return outcome;
    }

    const QString folder = QFileInfo(outcome.destination).absolutePath();
    // Made only now, so that a file skipped above leaves no empty folder behind. `mkpath` also
    // succeeds when the folder is already there.
    if (!m_root.isEmpty() && !QDir().mkpath(folder)) {
        outcome.skipped =
            tr("the folder %1 could not be made").arg(QDir::toNativeSeparators(folder));
        return outcome;
    }

    // The source's own sound goes with it, as when it is chosen on the form.
    EncodeSettings settings = m_settings;
    settings.source = source;
    settings.destination = outcome.destination;
    // Set in both cases, so a silent source does not inherit an audio source from the batch's
    // shared settings; the same goes for its facts below.
    settings.audioSource = video.hasAudio ? source : QString();
    // What this probe found goes with the job, so that it is not read again at its start.
    settings.sourceFacts = probe.facts();
    settings.audioSourceFacts = video.hasAudio ? settings.sourceFacts : std::nullopt;
    QueueJob job = QueueJob::waitingFor(settings, false);
    job.presetName = m_presetName;
    outcome.id = m_queue.add(std::move(job));
    return outcome;
}

int BatchIntake::addedCount() const
{
    return static_cast<int>(std::count_if(m_outcomes.begin(), m_outcomes.end(),
                                          [](const Outcome &o) { return o.skipped.isEmpty(); }));
}

QString BatchIntake::summaryTitle() const
{
    return QCoreApplication::translate("BatchIntake", "Added %1 of %2 files to the queue")
        .arg(addedCount())
        .arg(total());
}

QString BatchIntake::summaryText() const
{
    QStringList added;
    QStringList skipped;
    for (const Outcome &o : m_outcomes) {
        const QString name = shownName(o.source, m_root);
        // Both values go into one `arg` call, so a file name that contains "%2" is not itself
        // filled in.
        if (o.skipped.isEmpty())
            added << QStringLiteral("• %1 → %2").arg(name, shownName(o.destination, m_folder));
        else
            skipped << QStringLiteral("• %1: %2").arg(name, o.skipped);
    }
    for (const Outcome &o : m_folderNotes) {
        const QString name = shownName(o.source, m_root);
        // The root relative to itself is ".", which would tell the reader nothing, so its full
        // path is shown instead.
        skipped << QStringLiteral("• %1/: %2")
                       .arg(name == QLatin1String(".") ? o.source : name, o.skipped);
    }
    if (m_otherFiles > 0)
        skipped
            << tr("• other files, not videos by their names (pictures, subtitles, notes...): %1")
                   .arg(m_otherFiles);
    // Empty sections are left out, and the destination folder is named only when something was
    // added.
    QStringList parts;
    if (!added.isEmpty())
        parts << QCoreApplication::translate("BatchIntake", "Added:\n") +
                     added.join(QLatin1Char('\n'));
    if (!skipped.isEmpty())
        parts << QCoreApplication::translate("BatchIntake", "Skipped:\n") +
                     skipped.join(QLatin1Char('\n'));
    if (!added.isEmpty())
        parts << QCoreApplication::translate("BatchIntake", "The encoded files go to %1.")
                     .arg(QDir::toNativeSeparators(m_folder));
    return parts.join(QStringLiteral("\n\n"));
}
