/*
 * Joins a source path and a track choice into what one button says and opens. A new path is probed
 * on a later turn of the event loop, and the facts found feed the summary that refresh() puts on
 * the button; a new choice goes straight to refresh(). A click probes at once, then hands facts
 * and choice to a modal dialog, whose accepted result returns through setChoice().
 */
#include "form/TracksSection.h"

#include "encoder/TrackSelection.h"
#include "form/TracksDialog.h"

#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

TracksSection::TracksSection(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("tracksSection"));
    tracksButton = new QPushButton(tr("Ad&just Tracks…"));
    tracksButton->setObjectName(QStringLiteral("tracksButton"));
    connect(tracksButton, &QPushButton::clicked, this, &TracksSection::openTracks);
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), tracksButton);
    connect(key, &QShortcut::activated, tracksButton, &QPushButton::click);
    refresh();
}

void TracksSection::setSource(const QString &path)
{
    m_source = path;
    // Calls made before the timer fires share its single probe, which reads m_source as it stands
    // by then: three paths set in one turn probe only the third.
    if (m_probeScheduled)
        return;
    m_probeScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_probeScheduled = false;
        probeSource();
    });
}

void TracksSection::setIntoMp4(bool intoMp4)
{
    // No refresh is needed: the summary does not depend on this value, which is read when the
    // dialog opens.
    m_intoMp4 = intoMp4;
}

void TracksSection::setChoice(const TrackChoice &choice)
{
    m_choice = choice;
    refresh();
}

void TracksSection::probeSource()
{
    const std::optional<FileIdentity> identity =
        QFileInfo(m_source).isFile() ? FileIdentity::of(m_source) : std::nullopt;
    // m_probedPath may stay, because the cleared identity cannot match a real one: the same file
    // is probed again once it is back.
    if (!identity) {
        m_facts.reset();
        m_probedIdentity.reset();
        refresh();
        emit factsChanged();
        return;
    }
    // A probe that gave no facts counts as done too, so it is not repeated while path and identity
    // stay the same.
    if (m_probedPath == m_source && m_probedIdentity == identity)
        return;
    m_probedPath = m_source;
    m_probedIdentity = identity;
    // A file ffprobe cannot read is the source chooser's to tell; here it has no tracks.
    m_facts = TrackFacts::probe(m_source, nullptr);
    refresh();
    emit factsChanged();
}

QString TracksSection::summary() const
{
    const QString chapters = m_choice.chapters ? tr("chapters") : tr("no chapters");
    if (!m_facts)
        return tr("Keeps audio: %1, subtitles: %2, %3")
            .arg(m_choice.audio, m_choice.subtitles, chapters);
    // The rule yields one flag per track; flags of true, false, true count as 2.
    auto count = [](const QString &rule, const QList<TrackFacts::Track> &tracks) {
        const QList<bool> kept = TrackSelection::kept(rule, tracks);
        return static_cast<int>(std::count(kept.begin(), kept.end(), true));
    };
    return tr("Keeps %1 of %2 audio, %3 of %4 subtitles, %5")
        .arg(count(m_choice.audio, m_facts->audio))
        .arg(m_facts->audio.size())
        .arg(count(m_choice.subtitles, m_facts->subtitles))
        .arg(m_facts->subtitles.size())
        .arg(m_facts->chapters > 0 ? chapters : tr("no chapters in the source"));
}

void TracksSection::refresh()
{
    tracksButton->setToolTip(tr("Which audio tracks, subtitles and chapters of the source the "
                                "file keeps (Ctrl+T). %1.")
                                 .arg(summary()));
    tracksButton->setAccessibleDescription(summary());
}

void TracksSection::openTracks()
{
    // The dialog shows the file as it is now.
    probeSource();
    // A probe still scheduled may run inside exec(); it returns early if the file is unchanged.
    TracksDialog dialog(m_facts, m_choice, m_intoMp4, tracksButton->window());
    if (dialog.exec() == QDialog::Accepted)
        setChoice(dialog.choice());
}
