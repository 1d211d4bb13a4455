#pragma once

#include "media/SourceFacts.h"
#include "media/TrackFacts.h"
#include "picture/InterlaceDetection.h"
#include "picture/PictureSettings.h"

#include <QObject>
#include <optional>

class PopUp;
class QGridLayout;
class QLabel;
class QWidget;

// The form's picture filters that only ffmpeg applies, in the Files box beside the crop and
// size: "Deinterlace: Automatic / Off / On", with what the automatic look found said under it
// ("Interlaced, top field first", "Progressive"), and "Burn in:" one text subtitle track of
// the source or a chosen subtitle file. The automatic look runs idet in the background as
// soon as it is asked for and a source is known; a new source or another choice drops it, and
// the job looks when it starts if nothing was found yet. Picture subtitles are not offered:
// ffmpeg's subtitles filter draws text.
class PictureFilters : public QObject
{
    Q_OBJECT
public:
    explicit PictureFilters(QObject *parent = nullptr);
    // Deinterlace at `row`, burn-in under it, and what the automatic look found under that:
    // each a caption in `column` and its control in the column after. Tab reaches them after
    // `beforeDeinterlace` and `beforeBurn`, the last controls to their left.
    void addTo(QGridLayout *grid, int row, int column, QWidget *beforeDeinterlace,
               QWidget *beforeBurn);

    // The choices into `settings`, the automatic look's finding with the file it was made on.
    void fill(PictureSettings &settings) const;
    // A preset, the last used settings or a queued job: their choices; an automatic
    // deinterlace looks at the form's source again.
    void setSettings(const PictureSettings &settings);
    // The source the form holds now, with what its probe found (its duration).
    void setSource(const QString &path, const std::optional<SourceFacts> &facts);
    // The source's other tracks, as the track list read them; none while unknown.
    void setTracks(const std::optional<TrackFacts> &tracks);

    PopUp *deinterlacePopUp = nullptr;
    QLabel *fieldsStatus = nullptr;
    PopUp *burnPopUp = nullptr;

    // The burn-in popup's tags beside the track numbers.
    static constexpr int noBurnTag = 0;
    static constexpr int chooseFileTag = -1;
    static constexpr int fileTag = -2;

    InterlaceDetection &detection() { return m_detection; }

public slots:
    // Opens the file panel for a subtitle file to burn in (also the popup's "Choose File…").
    void chooseSubtitleFile();

private:
    void deinterlaceChosen();
    void burnChosen();
    void lookForFields();
    void detectionFinished(const QString &source, const InterlaceDetection::Result &result);
    void showFields(const QString &text, const QString &why);
    void refillBurnPopUp(int selectTag);

    QString m_source;
    std::optional<SourceFacts> m_facts;
    std::optional<TrackFacts> m_tracks;
    // What the automatic look found, and on which file; none while nothing was found.
    std::optional<FieldOrder> m_found;
    std::optional<FileIdentity> m_foundFor;
    InterlaceDetection m_detection;
    // The chosen subtitle file, and the track a record asked for that the source may not
    // (yet) be known to hold.
    QString m_burnFile;
    int m_wantedTrack = 0;
};
