/*
 * Plans the size x264 encodes and writes the matching filter chain. Each step works on what the
 * one before left: the user's crop comes off the source, the odd-size crop off that, and the
 * resize is measured against the cropped picture. filterChain() lists the filters in the same
 * order, so the edges count in source pixels and not in resized ones.
 */
#include "picture/PictureGeometry.h"

#include "encoder/OddSizeCrop.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{

int evenDown(int value)
{
    return std::max(0, value - value % 2);
}

int evenNearest(double value)
{
    // Halving, rounding and doubling gives the nearest even number: 853.3 becomes 427 pairs, so
    // 854. The floor of 2 keeps a tiny value from becoming a side of 0.
    return std::max(2, 2 * static_cast<int>(std::lround(value / 2.0)));
}

} // namespace

int PictureGeometry::evenWidthFor(int width, int height, int lines)
{
    // 1920x1080 at 480 lines gives 853.3 and so 854. `height` must not be 0; plan() gets here only
    // with a known source size and at least 2 lines left after the user's crop.
    return evenNearest(static_cast<double>(width) * lines / height);
}

PictureGeometry PictureGeometry::plan(const PictureSettings &settings,
                                      const std::optional<CropEdges> &crop, int sourceWidth,
                                      int sourceHeight, const QString &customFlags)
{
    PictureGeometry geometry;
    if (OddSizeCrop::hasOwnFilterChain(customFlags))
        return geometry;
    const bool known = sourceWidth > 0 && sourceHeight > 0;
    if (crop) {
        // Even edges keep the chroma planes aligned; each is rounded towards less cut, so a
        // crop never takes picture that was asked to stay.
        geometry.crop = {evenDown(crop->left), evenDown(crop->top), evenDown(crop->right),
                         evenDown(crop->bottom)};
        // A crop that leaves less than 2x2 to encode is left out; x264 would refuse it.
        if (known && (sourceWidth - geometry.crop.left - geometry.crop.right < 2 ||
                      sourceHeight - geometry.crop.top - geometry.crop.bottom < 2))
            geometry.crop = CropEdges();
    }
    // Without a source size the user's crop still goes into the filter chain, but nothing can be
    // checked or scaled against it, so width and height stay -1.
    if (!known)
        return geometry;
    int width = sourceWidth - geometry.crop.left - geometry.crop.right;
    int height = sourceHeight - geometry.crop.top - geometry.crop.bottom;
    // Measured on the picture left by the user's crop, then added to the same edges, so that one
    // crop filter does both.
    const OddSizeCrop odd = OddSizeCrop::forSource(width, height, customFlags);
    geometry.crop.right += odd.right;
    geometry.crop.bottom += odd.bottom;
    width -= odd.right;
    height -= odd.bottom;
    geometry.width = width;
    geometry.height = height;

    int targetWidth = width;
    int targetHeight = height;
    // Compared with the cropped height: a 1080-line source cropped to 800 lines is not enlarged by
    // a setting of 1080, while 720 makes 1920x800 into 1728x720.
    if (settings.scaleMode == ScaleMode::Lines && settings.scaleLines >= 2 &&
        settings.scaleLines < height) {
        targetHeight = evenNearest(settings.scaleLines);
        targetWidth = evenWidthFor(width, height, targetHeight);
    } else if (settings.scaleMode == ScaleMode::Custom && settings.scaleWidth >= 2 &&
               settings.scaleHeight >= 2) {
        targetWidth = evenNearest(settings.scaleWidth);
        targetHeight = evenNearest(settings.scaleHeight);
    }
    // A target equal to the cropped size adds no resize filter.
    if (targetWidth != width || targetHeight != height) {
        geometry.resize = true;
        geometry.width = targetWidth;
        geometry.height = targetHeight;
    }
    return geometry;
}

QString PictureGeometry::filterChain() const
{
    QStringList filters;
    if (!crop.isEmpty())
        filters << QStringLiteral("crop:") + crop.text();
    if (resize)
        filters << QStringLiteral("resize:width=%1,height=%2,method=spline").arg(width).arg(height);
    return filters.join(QLatin1Char('/'));
}
