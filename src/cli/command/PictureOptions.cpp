/*
 * Turns the picture options of a command line into fields of the picture settings, and fills in
 * the automatic values by looking at the source. The two apply functions check only the text,
 * apart from a subtitle file, which must exist and be readable. findAutomatic comes after them,
 * because it acts on the modes they chose and needs the source and its facts already in the
 * settings. Each function returns false with a sentence for the user in `error`, which must not be
 * null.
 */
#include "command/PictureOptions.h"

#include "picture/CropDetection.h"
#include "picture/InterlaceDetection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace PictureOptions
{

// The crop is written before the scale is looked at, so a refused scale leaves the new crop in
// `picture`. A caller that gets false should not go on with the record.
bool apply(PictureSettings &picture, const std::optional<QString> &crop,
           const std::optional<QString> &scale, QString *error)
{
    if (crop) {
        if (*crop == QLatin1String("auto")) {
            picture.cropMode = CropMode::Automatic;
            picture.crop = CropEdges();
            // A crop found earlier belongs to the old choice. Forgetting the file it was found
            // for, along with the edges, leaves nothing that could pass for a finished detection.
            picture.cropFoundFor.reset();
        } else if (*crop == QLatin1String("none")) {
            picture.cropMode = CropMode::None;
            picture.crop = CropEdges();
            picture.cropFoundFor.reset();
        } else {
            const std::optional<CropEdges> edges = CropEdges::fromText(*crop);
            // Each edge is tested by itself: 0,138,0,138 is taken, while 0,139,0,139 is refused
            // because 139 % 2 is 1.
            if (!edges || edges->left % 2 || edges->top % 2 || edges->right % 2 ||
                edges->bottom % 2) {
                *error =
                    QCoreApplication::translate(
                        "PictureOptions", "--crop takes auto, none or L,T,R,B (four even numbers "
                                          "of pixels), not \"%1\".")
                        .arg(*crop);
                return false;
            }
            picture.cropMode = CropMode::Custom;
            picture.crop = *edges;
            picture.cropFoundFor.reset();
        }
    }
    if (scale) {
        // At most five digits keeps toInt() far from overflow: 99999 still converts and is then
        // refused by the limit of 16384. Signs, spaces and decimals don't match at all.
        static const QRegularExpression lines(QStringLiteral("^[0-9]{1,5}$"));
        static const QRegularExpression size(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
        const QRegularExpressionMatch sized = size.match(*scale);
        if (*scale == QLatin1String("source")) {
            picture.scaleMode = ScaleMode::Source;
            picture.scaleLines = picture.scaleWidth = picture.scaleHeight = 0;
        } else if (lines.match(*scale).hasMatch() && scale->toInt() >= 2 &&
                   scale->toInt() <= 16384) {
            picture.scaleMode = ScaleMode::Lines;
            picture.scaleLines = scale->toInt();
            // Each mode clears the numbers of the others. After 1280x720 and then 720, only the
            // 720 lines remain, with width and height back at 0.
            picture.scaleWidth = picture.scaleHeight = 0;
        } else if (sized.hasMatch() && sized.captured(1).toInt() >= 2 &&
                   sized.captured(2).toInt() >= 2 && sized.captured(1).toInt() <= 16384 &&
                   sized.captured(2).toInt() <= 16384) {
            picture.scaleMode = ScaleMode::Custom;
            picture.scaleWidth = sized.captured(1).toInt();
            picture.scaleHeight = sized.captured(2).toInt();
            picture.scaleLines = 0;
        } else {
            *error =
                QCoreApplication::translate(
                    "PictureOptions", "--scale takes source, a height in lines (720) or a size "
                                      "WIDTHxHEIGHT (1280x720), from 2 to 16384, not \"%1\".")
                    .arg(*scale);
            return false;
        }
    }
    return true;
}

bool applyDecoding(PictureSettings &picture, const std::optional<QString> &deinterlace,
                   const std::optional<QString> &burnSubtitles, QString *error)
{
    if (deinterlace) {
        // The mode is compared in lower case, so "Auto" works too, while the message quotes the
        // value as it was typed.
        const QString mode = deinterlace->toLower();
        if (mode == QLatin1String("auto"))
            picture.deinterlace = DeinterlaceMode::Automatic;
        else if (mode == QLatin1String("on"))
            picture.deinterlace = DeinterlaceMode::On;
        else if (mode == QLatin1String("off"))
            picture.deinterlace = DeinterlaceMode::Off;
        else {
            *error = QCoreApplication::translate("PictureOptions",
                                                 "--deinterlace takes auto, on or off, not \"%1\".")
                         .arg(*deinterlace);
            return false;
        }
        // What was found about the fields, and the file it was found on, go together, so an
        // earlier finding can't be taken for the answer to the new choice.
        picture.fieldsFound.reset();
        picture.fieldsFoundFor.reset();
    }
    if (burnSubtitles) {
        // Only one or two digits count as a track: "3" is track 3, but "100" is looked up as a
        // file. A file named 12 has to be given as ./12.
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,2}$"));
        // Both are cleared first, so that a track and a file are not set at once. For "none" this
        // is all that happens.
        picture.burnTrack = 0;
        picture.burnFile.clear();
        if (number.match(*burnSubtitles).hasMatch()) {
            picture.burnTrack = burnSubtitles->toInt();
            // Catches "0" and "00", which match the pattern but lie below the first track.
            if (picture.burnTrack < 1) {
                *error = QCoreApplication::translate("PictureOptions",
                                                     "--burn-subtitles takes a subtitle track "
                                                     "from 1, or a subtitle file, not \"%1\".")
                             .arg(*burnSubtitles);
                return false;
            }
        } else if (burnSubtitles->compare(QLatin1String("none"), Qt::CaseInsensitive) != 0) {
            const QFileInfo file(*burnSubtitles);
            if (burnSubtitles->isEmpty() || !file.isFile() || !file.isReadable()) {
                *error = QCoreApplication::translate("PictureOptions",
                                                     "--burn-subtitles: \"%1\" is not a "
                                                     "subtitle track number or a subtitle file "
                                                     "that can be read.")
                             .arg(*burnSubtitles);
                return false;
            }
            // Absolute, so that a job run from elsewhere, or later from the queue, finds it,
            // and a name of digits alone is never taken for a track.
            picture.burnFile = file.absoluteFilePath();
        }
    }
    return true;
}

// The fields are looked at before the crop, and only the crop can make this fail. Both checks
// compare with the identity of the file as it is now, so a finding that still fits is not searched
// for again.
bool findAutomatic(EncodeSettings &settings, QString *error)
{
    const std::optional<FileIdentity> identity = FileIdentity::of(settings.source);
    // The chooser's probe read the file just now; it is the one to look at.
    const VideoFacts video = settings.sourceFacts ? settings.sourceFacts->video : VideoFacts();
    if (settings.picture.needsFieldDetection(identity))
        InterlaceDetection::applyToJob(settings.picture, identity,
                                       InterlaceDetection::detect(settings.source, video.seconds));
    if (!settings.picture.needsDetection(identity))
        return true;
    const CropDetection::Result result =
        CropDetection::detect(settings.source, video.width, video.height, video.seconds);
    if (!result.found) {
        *error = result.error;
        return false;
    }
    // Edges and identity are stored together, and only on success: the identity says which file
    // the edges hold for.
    settings.picture.crop = result.crop;
    settings.picture.cropFoundFor = identity;
    return true;
}

} // namespace PictureOptions
