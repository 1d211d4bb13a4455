#include "encoder/EncoderChoices.h"
#include "encoder/OddSizeCrop.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "media/ProbeDocument.h"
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
    const QString name = QFileInfo(path).fileName();
    if (OddSizeCrop::isTooSmall(width, height)) {
        Dialogs::alert(QStringLiteral("Picture too small"),
                       QStringLiteral("%1 is %2x%3 pixels. x264 needs a picture of at least "
                                      "2x2 pixels; choose another source.")
                           .arg(name)
                           .arg(width)
                           .arg(height));
        return false;
    }
    // An odd size is cropped by x264's own filter, but x264 reads subsampled colour only at
    // the sizes that subsampling allows, so such a file fails before any filter runs.
    const QList<ProbeDocument::Node> chroma =
        videoTrack.nodesForXPath(QStringLiteral("./Chroma_subsampling"));
    const QString subsampling = chroma.isEmpty() ? QString() : chroma.constFirst().stringValue();
    const bool oddWidth = width % 2 != 0;
    const bool oddHeight = height % 2 != 0;
    if ((subsampling == QLatin1String("4:2:0") && (oddWidth || oddHeight)) ||
        (subsampling == QLatin1String("4:2:2") && oddWidth)) {
        Dialogs::alert(QStringLiteral("Odd picture size"),
                       QStringLiteral("%1 is %2x%3 pixels with %4 colour, which x264 cannot read "
                                      "at an odd size. Convert it to an even size first (for "
                                      "example with ffmpeg's crop filter), then choose the "
                                      "converted file.")
                           .arg(name)
                           .arg(width)
                           .arg(height)
                           .arg(subsampling));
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
    const QList<ProbeDocument::Node> videoTracks = document->nodesForXPath(ProbeQuery::videoTracks);
    const QList<ProbeDocument::Node> audioTracks = document->nodesForXPath(ProbeQuery::audioTracks);
    if (videoTracks.isEmpty()) {
        Dialogs::alert(QStringLiteral("No video stream found"),
                       QStringLiteral("No video stream was found in the file."));
        return;
    }

    // Both sizes are looked at before either is stored, so a track without one leaves the
    // stored size of the previous source whole.
    const ProbeDocument::Node &firstVideo = videoTracks.constFirst();
    const QList<ProbeDocument::Node> heights = firstVideo.nodesForXPath(ProbeQuery::height);
    const QList<ProbeDocument::Node> widths = firstVideo.nodesForXPath(ProbeQuery::width);
    if (heights.isEmpty() || widths.isEmpty()) {
        Dialogs::alert(QStringLiteral("No video size found"),
                       QStringLiteral("The size of the video stream could not be read."));
        return;
    }
    const int height = pixelSize(heights.constFirst().stringValue());
    const int width = pixelSize(widths.constFirst().stringValue());
    if (width >= 1 && height >= 1 && !acceptsPictureSize(path, width, height, firstVideo))
        return;
    ControllerState &state = controllerState();
    state.sourceHeight = height;
    state.sourceWidth = width;

    const QString previousSource = sourceFileBox->text();
    sourceFileBox->setText(path);
    // Without audio in the source, an audio file the user chose stays; the previous
    // source's own soundtrack does not, or it would be muxed onto the new video.
    if (!audioTracks.isEmpty())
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
    if (document->nodesForXPath(ProbeQuery::audioTracks).isEmpty()) {
        Dialogs::alert(QStringLiteral("No audio stream found"),
                       QStringLiteral("No audio stream was found in the file."));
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
