#include "encoder/EncoderChoices.h"
#include "form/ControllerState.h"
#include "form/DepthSection.h"
#include "form/TessorController.h"
#include "media/FileIdentity.h"
#include "media/ProbeDocument.h"
#include "media/SourceChecks.h"
#include "media/SourceFacts.h"
#include "picture/PictureSection.h"
#include "platform/TextReadings.h"
#include "widgets/Dialogs.h"
#include "widgets/RadioGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

namespace
{

// Any tag of the container choice other than MP4 means Matroska.
bool mp4Chosen(const RadioGroup *containerRadio)
{
    return containerRadio->selectedTag() == tagOf(Container::Mp4);
}

// A missing or broken bundled tool is something the user can repair, so it is said rather
// than passed over; the action still changes nothing.
void alertProbeFailure(const QString &why)
{
    Dialogs::alert(TessorController::tr("Could not read the file"), why);
}

} // namespace

std::shared_ptr<ProbeDocument> TessorController::probeChosen(const QString &path)
{
    std::shared_ptr<ProbeDocument> document = probeMedia(path);
    if (!document)
        alertProbeFailure(m_probeFailure);
    return document;
}

void TessorController::sourceBrowse(QObject *)
{
    const QString path = Dialogs::openFile(Dialogs::Panel::Source);
    if (!path.isNull())
        openSource(path);
}

void TessorController::openSource(const QString &path)
{
    // Noted before the probe reads the file: a change during the read shows at the job.
    const std::optional<FileIdentity> identity = FileIdentity::of(path);
    const std::shared_ptr<ProbeDocument> document = probeChosen(path);
    if (!document)
        return;
    // Both sizes are looked at before either is stored, so a refused file leaves the stored
    // size of the previous source whole.
    const SourceChecks::VideoSource video = SourceChecks::readVideoSource(path, *document);
    if (video.refusal) {
        Dialogs::alert(video.refusal->title, video.refusal->text);
        return;
    }
    ControllerState &state = controllerState();
    state.sourceHeight = video.height;
    state.sourceWidth = video.width;
    // Stored before the fields change, whose signals already ask for the estimate.
    state.probedSource = path;
    state.sourceFacts =
        identity ? std::optional(SourceFacts::read(*identity, *document)) : std::nullopt;
    // The picture's depth and colours: one run of ffprobe when mediainfo found tags at all.
    const ColourFacts colour = ColourFacts::read(path, *document);
    if (state.sourceFacts)
        state.sourceFacts->colour = colour;
    if (depthSection)
        depthSection->sourceChosen(colour);
    if (video.hasAudio) {
        state.probedAudioSource = path;
        state.audioSourceFacts = state.sourceFacts;
    }

    const QString previousSource = sourceFileBox->text();
    sourceFileBox->setText(path);
    // Without audio in the source, an audio file the user chose stays; the previous
    // source's own soundtrack does not, or it would be muxed onto the new video.
    if (video.hasAudio)
        audioSourceFileBox->setText(path);
    else if (!previousSource.isEmpty() && audioSourceFileBox->text() == previousSource)
        audioSourceFileBox->clear();
    const QString base = TextReadings::pathWithoutExtension(path);
    destFileBox->setText(base + (mp4Chosen(containerRadio) ? QStringLiteral("-export.mp4")
                                                           : QStringLiteral("-export.mkv")));
    if (pictureSection)
        pictureSection->setSource(path, state.sourceFacts);
}

void TessorController::commitTypedSource()
{
    // Only what the user typed or pasted: a path the form set itself was taken already.
    if (!sourceFileBox->isModified())
        return;
    // Cleared first: the alerts below take the focus away, which ends the editing once more.
    sourceFileBox->setModified(false);
    const QString path = typedPath(sourceFileBox->text());
    // The field shows the source the form holds until the typed one is accepted, exactly as
    // while the open panel is up: a refused path never stays there, or Encode would take it
    // with the previous source's picture size and soundtrack.
    sourceFileBox->setText(m_sourceShown);
    if (!path.isEmpty())
        openSource(path);
}

void TessorController::sourceFieldChanged()
{
    // Typing marks the field modified before it says that its text changed.
    if (!sourceFileBox->isModified())
        m_sourceShown = sourceFileBox->text();
}

QString TessorController::typedPath(const QString &typed)
{
    QString path = typed;
    // A pasted line often brings its line break or blanks; a name that really ends in a blank
    // is still found as typed.
    if (!QFileInfo::exists(path))
        path = path.trimmed();
    // What a file manager puts on the clipboard.
    if (path.startsWith(QLatin1String("file://")))
        path = QUrl(path).toLocalFile();
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    if (path.isEmpty())
        return {};
    return QFileInfo(path).absoluteFilePath();
}

void TessorController::audioSourceBrowse(QObject *)
{
    const QString path = Dialogs::openFile(Dialogs::Panel::AudioSource);
    if (!path.isNull())
        openAudioSource(path);
}

void TessorController::openAudioSource(const QString &path)
{
    const std::optional<FileIdentity> identity = FileIdentity::of(path);
    const std::shared_ptr<ProbeDocument> document = probeChosen(path);
    if (!document)
        return;
    if (const auto refusal = SourceChecks::checkAudioSource(*document)) {
        Dialogs::alert(refusal->title, refusal->text);
        return;
    }
    controllerState().probedAudioSource = path;
    controllerState().audioSourceFacts =
        identity ? std::optional(SourceFacts::read(*identity, *document)) : std::nullopt;
    audioSourceFileBox->setText(path);
}

void TessorController::destBrowse(QObject *)
{
    // The name is taken as typed: the container is checked when an encode starts.
    const QString path = Dialogs::saveFile(Dialogs::Panel::Destination);
    if (path.isNull())
        return;
    destFileBox->setText(path);
}

void TessorController::changeContainer(QObject *)
{
    const QString destination = destFileBox->text();
    if (destination.isEmpty())
        return;
    destFileBox->setText(
        TextReadings::pathWithoutExtension(destination) +
        (mp4Chosen(containerRadio) ? QStringLiteral(".mp4") : QStringLiteral(".mkv")));
}
