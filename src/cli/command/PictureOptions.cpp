#include "command/PictureOptions.h"

#include "picture/CropDetection.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace PictureOptions
{

bool apply(PictureSettings &picture, const std::optional<QString> &crop,
           const std::optional<QString> &scale, QString *error)
{
    if (crop) {
        if (*crop == QLatin1String("auto")) {
            picture.cropMode = CropMode::Automatic;
            picture.crop = CropEdges();
            picture.cropFoundFor.reset();
        } else if (*crop == QLatin1String("none")) {
            picture.cropMode = CropMode::None;
            picture.crop = CropEdges();
            picture.cropFoundFor.reset();
        } else {
            const std::optional<CropEdges> edges = CropEdges::fromText(*crop);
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

bool findCrop(EncodeSettings &settings, QString *error)
{
    const std::optional<FileIdentity> identity = FileIdentity::of(settings.source);
    if (!settings.picture.needsDetection(identity))
        return true;
    // The chooser's probe read the file just now; it is the one to look at.
    const VideoFacts video = settings.sourceFacts ? settings.sourceFacts->video : VideoFacts();
    const CropDetection::Result result =
        CropDetection::detect(settings.source, video.width, video.height, video.seconds);
    if (!result.found) {
        *error = result.error;
        return false;
    }
    settings.picture.crop = result.crop;
    settings.picture.cropFoundFor = identity;
    return true;
}

} // namespace PictureOptions
