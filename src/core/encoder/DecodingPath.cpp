/*
 * Decides from a picture's sides and chroma subsampling whether a pass needs ffmpeg in front of
 * x264. Deinterlacing or a burned-in subtitle settles it first; otherwise the size rule does, with
 * unknown sizes left to x264.
 */
#include "encoder/DecodingPath.h"

#include "encoder/EncodeSettings.h"

namespace DecodingPath
{

bool readsDirectly(int width, int height, const QString &chromaSubsampling)
{
    if (width < 1 || height < 1)
        return true;
    const bool oddWidth = width % 2 != 0;
    const bool oddHeight = height % 2 != 0;
    if (chromaSubsampling == QLatin1String("4:2:0") || chromaSubsampling == QLatin1String("4:1:0"))
        return !oddWidth && !oddHeight;
    if (chromaSubsampling == QLatin1String("4:2:2") || chromaSubsampling == QLatin1String("4:1:1"))
        return !oddWidth;
    return true;
}

QString sourceSubsampling(const EncodeSettings &settings)
{
    return settings.sourceFacts ? settings.sourceFacts->video.chromaSubsampling : QString();
}

bool decodesForSize(const EncodeSettings &settings, int width, int height)
{
    return !readsDirectly(width, height, sourceSubsampling(settings));
}

bool isTaken(const EncodeSettings &settings, int width, int height)
{
    return settings.picture.deinterlaces() || !settings.picture.burnSpec().isEmpty() ||
           decodesForSize(settings, width, height);
}

int decodedSide(int side)
{
    // Only a positive side is rounded down: 719 gives 719 - 1 = 718, 720 stays 720, and -1 comes
    // back as -1.
    return side > 0 ? side - side % 2 : side;
}

} // namespace DecodingPath
