#pragma once

#include "encoder/TrackChoice.h"
#include "media/FileIdentity.h"
#include "media/TrackFacts.h"

#include <QObject>
#include <optional>

class QPushButton;

// The form's part for the source's other tracks: "Adjust Tracks…" (`tracksButton`, on the
// source's line, placed by the form's builder), which opens the track list (TracksDialog), and
// what the chosen source holds and keeps in one short text, its tooltip and description (the
// form has no room for it on a small screen). The source is read with ffprobe once when it is
// chosen, again only when the file changes.
class TracksSection : public QObject
{
    Q_OBJECT
public:
    explicit TracksSection(QObject *parent = nullptr);

    // The source field's path; probed at the next turn of the event loop, so a path typed
    // letter by letter is read once it stands.
    void setSource(const QString &path);
    // Whether the destination is an .mp4, where picture subtitles cannot go.
    void setIntoMp4(bool intoMp4);

    TrackChoice choice() const { return m_choice; }
    void setChoice(const TrackChoice &choice);
    const std::optional<TrackFacts> &facts() const { return m_facts; }

    // The summary beside the button, e.g. "Keeps 1 of 2 audio, 3 of 3 subtitles, chapters".
    QString summary() const;

    QPushButton *tracksButton = nullptr;

public slots:
    void openTracks();

signals:
    // The source's tracks were read anew (or the source has none to read).
    void factsChanged();

private:
    void probeSource();
    void refresh();

    TrackChoice m_choice;
    QString m_source;
    std::optional<FileIdentity> m_probedIdentity;
    QString m_probedPath;
    std::optional<TrackFacts> m_facts;
    bool m_intoMp4 = true;
    bool m_probeScheduled = false;
};
