/*
 * Offers the form's two picture choices, deinterlacing and burnt-in subtitles, and carries them to
 * and from PictureSettings. The source, its facts and its tracks arrive through separate setters,
 * in whatever order the form learns them, and each setter brings the controls up to date. With
 * deinterlacing on Automatic, a background detection examines the source, and its result is kept
 * together with the identity of the source it belongs to. The subtitle popup is rebuilt from the
 * stored tracks, file and wanted track whenever one of them changes.
 */
#include "picture/PictureFilters.h"

#include "widgets/Dialogs.h"
#include "widgets/PopUp.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace
{

// Returns the widget under its own type, so that creating, naming and assigning it fit in one
// expression.
template <typename Widget> Widget *named(Widget *widget, const char *name, const QString &tip)
{
    widget->setObjectName(QLatin1String(name));
    widget->setToolTip(tip);
    return widget;
}

} // namespace

PictureFilters::PictureFilters(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("pictureFilters"));
    deinterlacePopUp = named(new PopUp, "deinterlacePopUp",
                             tr("Remove the combing of an interlaced picture (ffmpeg's bwdif): "
                                "when ffmpeg's idet finds it on samples of the source, never, "
                                "or always"));
    // Each item's tag is the enum's own value; fill() casts the selected tag straight back to
    // DeinterlaceMode.
    deinterlacePopUp->addItem(tr("Automatic"), static_cast<int>(DeinterlaceMode::Automatic));
    deinterlacePopUp->addItem(tr("Off"), static_cast<int>(DeinterlaceMode::Off));
    deinterlacePopUp->addItem(tr("On"), static_cast<int>(DeinterlaceMode::On));
    deinterlacePopUp->selectItemWithTag(static_cast<int>(DeinterlaceMode::Off));
    deinterlacePopUp->setAccessibleName(tr("Deinterlace"));
    fieldsStatus = named(new QLabel, "fieldsStatus", QString());
    fieldsStatus->setAccessibleName(tr("Interlacing found"));
    burnPopUp = named(new PopUp, "burnPopUp",
                      tr("Draw subtitles into the picture: a text subtitle track of the "
                         "source, or a .srt or .ass file"));
    burnPopUp->setAccessibleName(tr("Burn in subtitles"));
    // Track titles can be long: the popup keeps the form's width (its list shows them whole).
    burnPopUp->setMaximumWidth(180);
    burnPopUp->view()->setAccessibleName(tr("Subtitles to burn in"));
    refillBurnPopUp(noBurnTag);

    // `activated` comes from the user's choice and not from selecting in code, so rebuilding a
    // popup does not call these slots again.
    connect(deinterlacePopUp, &QComboBox::activated, this, &PictureFilters::deinterlaceChosen);
    connect(burnPopUp, &QComboBox::activated, this, &PictureFilters::burnChosen);
    connect(&m_detection, &InterlaceDetection::finished, this, &PictureFilters::detectionFinished);
    showFields(QString(), QString());
}

void PictureFilters::addTo(QGridLayout *grid, int row, int column, QWidget *beforeDeinterlace,
                           QWidget *beforeBurn)
{
    // Every letter of the form's Alt keys is taken: these are reached with Tab.
    auto *deinterlaceCaption = new QLabel(tr("Deinterlace:"));
    deinterlaceCaption->setBuddy(deinterlacePopUp);
    grid->addWidget(deinterlaceCaption, row, column, Qt::AlignRight);
    grid->addWidget(deinterlacePopUp, row, column + 1);
    auto *burnCaption = new QLabel(tr("Burn in:"));
    burnCaption->setBuddy(burnPopUp);
    grid->addWidget(burnCaption, row + 1, column, Qt::AlignRight);
    grid->addWidget(burnPopUp, row + 1, column + 1);
    // The status line spans both columns, so the whole block takes three rows and two columns from
    // the given cell.
    grid->addWidget(fieldsStatus, row + 2, column, 1, 2);
    // Tab goes as the eye reads, line by line.
    QWidget::setTabOrder(beforeDeinterlace, deinterlacePopUp);
    QWidget::setTabOrder(beforeBurn, burnPopUp);
}

void PictureFilters::fill(PictureSettings &settings) const
{
    settings.deinterlace = static_cast<DeinterlaceMode>(deinterlacePopUp->selectedTag());
    // A detection result goes along only in Automatic, with no detection under way, and paired
    // with the identity of its source, so that it can be told from a result for another source.
    if (settings.deinterlace == DeinterlaceMode::Automatic && m_found && m_foundFor &&
        !m_detection.isRunning()) {
        settings.fieldsFound = m_found;
        settings.fieldsFoundFor = m_foundFor;
    }
    const int tag = burnPopUp->selectedTag();
    // Positive tags are track numbers, so the special tags must stay at zero or below. With "No
    // subtitles" selected, neither burn field is written and the caller's values remain.
    if (tag > 0)
        settings.burnTrack = tag;
    else if (tag == fileTag)
        settings.burnFile = m_burnFile;
}

// Forgets any detection result, so Automatic starts a fresh look. The wanted track and the file
// are stored before the popup is rebuilt, because refillBurnPopUp() reads both. If the settings
// name a track and a file, the track is selected and the file is merely listed.
void PictureFilters::setSettings(const PictureSettings &settings)
{
    m_detection.stop();
    m_found.reset();
    m_foundFor.reset();
    deinterlacePopUp->selectItemWithTag(static_cast<int>(settings.deinterlace));
    m_burnFile = settings.burnFile;
    m_wantedTrack = settings.burnTrack;
    refillBurnPopUp(settings.burnTrack > 0         ? settings.burnTrack
                    : !settings.burnFile.isEmpty() ? fileTag
                                                   : noBurnTag);
    showFields(QString(), QString());
    if (settings.deinterlace == DeinterlaceMode::Automatic)
        lookForFields();
}

void PictureFilters::setSource(const QString &path, const std::optional<SourceFacts> &facts)
{
    // Stopped before the source changes, so that a run on the old source does not go on for
    // nothing.
    m_detection.stop();
    m_source = path;
    m_facts = facts;
    m_found.reset();
    m_foundFor.reset();
    showFields(QString(), QString());
    if (deinterlacePopUp->selectedTag() == static_cast<int>(DeinterlaceMode::Automatic))
        lookForFields();
}

void PictureFilters::setTracks(const std::optional<TrackFacts> &tracks)
{
    m_tracks = tracks;
    const int tag = burnPopUp->selectedTag();
    // A selected track or file is kept if it is still offered; otherwise the wanted track gets its
    // turn. With track 3 wanted and only 1 and 2 known, the popup stands at "No subtitles", yet 3
    // is selected once a later list has it as a text track.
    refillBurnPopUp(tag > 0 ? tag : tag == fileTag ? fileTag : m_wantedTrack);
}

// Clearing the popup loses its selection, so callers read the tag first and pass in the one to
// select.
void PictureFilters::refillBurnPopUp(int selectTag)
{
    burnPopUp->clear();
    burnPopUp->addItem(tr("No subtitles"), noBurnTag);
    if (m_tracks) {
        for (const TrackFacts::Track &track : m_tracks->subtitles) {
            // ffmpeg's subtitles filter draws text; a picture subtitle is not offered.
            if (track.picture)
                continue;
            QString title = tr("Track %1").arg(track.number);
            if (!track.language.isEmpty())
                title += QStringLiteral(" (%1)").arg(track.language);
            if (!track.title.isEmpty())
                title += QStringLiteral(" “%1”").arg(track.title);
            burnPopUp->addItem(title, track.number);
        }
    } else if (m_wantedTrack > 0) {
        // What a record asks for stands until the source's tracks are known.
        burnPopUp->addItem(tr("Track %1").arg(m_wantedTrack), m_wantedTrack);
    }
    if (!m_burnFile.isEmpty())
        burnPopUp->addItem(QFileInfo(m_burnFile).fileName(), fileTag);
    burnPopUp->addItem(tr("Choose File…"), chooseFileTag);
    // The asked-for tag may be missing, for instance a track the new source lacks or one that
    // holds pictures; the popup then falls back to "No subtitles".
    if (!burnPopUp->selectItemWithTag(selectTag))
        burnPopUp->selectItemWithTag(noBurnTag);
    // The item shows just the file's name, so the tooltip gives its full path while the file is
    // selected.
    burnPopUp->setToolTip(burnPopUp->selectedTag() == fileTag
                              ? m_burnFile
                              : tr("Draw subtitles into the picture: a text subtitle track of "
                                   "the source, or a .srt or .ass file"));
}

void PictureFilters::burnChosen()
{
    const int tag = burnPopUp->selectedTag();
    if (tag == chooseFileTag) {
        // The popup's list has closed by now: `activated` comes after it.
        chooseSubtitleFile();
        return;
    }
    // Choosing no subtitles or the file also drops the wanted track, or the next setTracks() could
    // select it again. The file is kept and stays in the list.
    m_wantedTrack = tag > 0 ? tag : 0;
    refillBurnPopUp(tag);
}

void PictureFilters::chooseSubtitleFile()
{
    const QString path = Dialogs::openFile(Dialogs::Panel::Subtitles);
    if (path.isEmpty()) {
        // Nothing chosen: what was chosen before stands.
        refillBurnPopUp(!m_burnFile.isEmpty() ? fileTag : m_wantedTrack);
        return;
    }
    // Stored as an absolute path, so it does not depend on the working directory later on.
    m_burnFile = QFileInfo(path).absoluteFilePath();
    m_wantedTrack = 0;
    refillBurnPopUp(fileTag);
}

void PictureFilters::deinterlaceChosen()
{
    // Only the run is stopped; a result already found is kept, so going to Off and back to
    // Automatic shows it again without another detection.
    m_detection.stop();
    showFields(QString(), QString());
    if (deinterlacePopUp->selectedTag() == static_cast<int>(DeinterlaceMode::Automatic))
        lookForFields();
}

void PictureFilters::lookForFields()
{
    // Both are needed: the facts supply the duration for the detection and the identity that its
    // result is filed under.
    if (m_source.isEmpty() || !m_facts) {
        showFields(tr("Looked at once a source is chosen"), QString());
        return;
    }
    // The identity is compared rather than the path, so a result is reused only for the very
    // source it was found on.
    if (m_found && m_foundFor && *m_foundFor == m_facts->identity) {
        showFields(InterlaceDetection::describe(*m_found), QString());
        return;
    }
    m_detection.start(m_source, m_facts->video.seconds);
    showFields(tr("Looking for interlacing…"), QString());
}

void PictureFilters::detectionFinished(const QString &source,
                                       const InterlaceDetection::Result &result)
{
    // A report can name a source that has been replaced meanwhile; it must not be stored as the
    // present one's.
    if (source != m_source)
        return;
    // A failed look stores nothing, so fill() passes no finding on and choosing Automatic again
    // starts another detection.
    if (!result.found) {
        showFields(tr("Not found: looked for at the encode"),
                   result.error + QLatin1Char(' ') + tr("The encode looks again when it starts."));
        return;
    }
    m_found = result.fields;
    // Without facts there is no identity to file the result under; fill() and lookForFields() then
    // treat it as not found, though its text is still shown.
    m_foundFor = m_facts ? std::optional(m_facts->identity) : std::nullopt;
    showFields(InterlaceDetection::describe(result.fields),
               result.fields == FieldOrder::Progressive
                   ? tr("ffmpeg's idet found whole frames: nothing is deinterlaced")
                   : tr("ffmpeg's idet found frames woven from two fields: they are "
                        "deinterlaced"));
}

void PictureFilters::showFields(const QString &text, const QString &why)
{
    // Reads the popup as it stands, so a new mode must be selected before this is called, as
    // setSettings() does. In Off and On the status text stays empty, whatever text is passed.
    const bool automatic =
        deinterlacePopUp->selectedTag() == static_cast<int>(DeinterlaceMode::Automatic);
    fieldsStatus->setText(automatic ? text : QString());
    fieldsStatus->setToolTip(why);
}
