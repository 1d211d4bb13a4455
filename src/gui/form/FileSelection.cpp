#include "encoder/EncoderChoices.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "media/ProbeDocument.h"
#include "media/SourceChecks.h"
#include "platform/TextReadings.h"
#include "widgets/Dialogs.h"
#include "widgets/RadioGroup.h"

#include <QFileInfo>
#include <QLineEdit>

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
    Dialogs::alert(QStringLiteral("Could not read the file"), why);
}

} // namespace

bool TessorController::acceptsPictureSize(const QString &path, int width, int height,
                                          const ProbeDocument::Node &videoTrack)
{
    if (const auto refusal = SourceChecks::checkPictureSize(path, width, height, videoTrack)) {
        Dialogs::alert(refusal->title, refusal->text);
        return false;
    }
    return true;
}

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
}

void TessorController::audioSourceBrowse(QObject *)
{
    const QString path = Dialogs::openFile(Dialogs::Panel::AudioSource);
    if (!path.isNull())
        openAudioSource(path);
}

void TessorController::openAudioSource(const QString &path)
{
    const std::shared_ptr<ProbeDocument> document = probeChosen(path);
    if (!document)
        return;
    if (const auto refusal = SourceChecks::checkAudioSource(*document)) {
        Dialogs::alert(refusal->title, refusal->text);
        return;
    }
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
