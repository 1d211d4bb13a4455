/*
 * Works out how many columns and rows an odd-sized source loses before encoding, and words that
 * for x264 and for the panel. forSource reads the custom flags first, because a filter chain or
 * colour format named there changes the answer; decoded looks at the size alone. The resulting
 * crop then feeds filterArgument or one of the panel lines, which expect the same width and height
 * it was made from.
 */
#include "encoder/OddSizeCrop.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace
{

// The value of the last "--NAME VALUE" or "--NAME=VALUE" among the custom flags, as x264's
// option parser would keep it; null when the option is not there.
QString lastOption(const QStringList &flags, const QString &name)
{
    // Stays null until the option is seen, so callers can tell an absent option from one without a
    // value. The loop runs to the end so that a later occurrence replaces an earlier one.
    QString value;
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const QString &flag = flags.at(i);
        if (flag == name)
            value = i + 1 < flags.size() ? flags.at(i + 1) : QString(QLatin1String(""));
        else if (flag.startsWith(name + QLatin1Char('=')))
            value = flag.mid(name.size() + 1);
    }
    return value;
}

QStringList splitFlags(const QString &customFlags)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return customFlags.split(blanks, Qt::SkipEmptyParts);
}

} // namespace

bool OddSizeCrop::hasOwnFilterChain(const QString &customFlags)
{
    const QStringList flags = splitFlags(customFlags);
    return !lastOption(flags, QStringLiteral("--vf")).isNull() ||
           !lastOption(flags, QStringLiteral("--video-filter")).isNull();
}

OddSizeCrop OddSizeCrop::forSource(int width, int height, const QString &customFlags)
{
    OddSizeCrop crop;
    // A side of 1 would be cropped to 0, and an unknown size has nothing to compute from.
    if (width < 2 || height < 2)
        return crop;
    if (hasOwnFilterChain(customFlags))
        return crop;
    const QStringList flags = splitFlags(customFlags);
    const QString csp = lastOption(flags, QStringLiteral("--output-csp"));
    if (csp == QLatin1String("i444") || csp == QLatin1String("rgb"))
        return crop;
    // The remainder is the cut: 853x481 gives 1 and 1, leaving 852x480. With i422 the row stays,
    // leaving 852x481.
    crop.right = width % 2;
    if (csp != QLatin1String("i422"))
        crop.bottom = height % 2;
    return crop;
}

QString OddSizeCrop::filterArgument() const
{
    return QStringLiteral("crop:0,0,%1,%2").arg(right).arg(bottom);
}

// Call only when something is cut: with both cuts at 0 it would still name the last row.
QString OddSizeCrop::cutText() const
{
    if (right > 0 && bottom > 0)
        return QCoreApplication::translate("OddSizeCrop", "its last column and row are");
    if (right > 0)
        return QCoreApplication::translate("OddSizeCrop", "its last column is");
    return QCoreApplication::translate("OddSizeCrop", "its last row is");
}

QString OddSizeCrop::panelLine(int width, int height) const
{
    const QString what = cutText();
    // Each arg call fills the lowest number still open, so the calls must keep the order %1 to %5.
    return QCoreApplication::translate(
               "OddSizeCrop", "The source is %1x%2, an odd size x264 cannot encode in 4:2:0: %3 "
                              "cropped, and the video is %4x%5.\n")
        .arg(width)
        .arg(height)
        .arg(what)
        .arg(width - right)
        .arg(height - bottom);
}

OddSizeCrop OddSizeCrop::decoded(int width, int height)
{
    OddSizeCrop crop;
    // The remainder of a negative odd size is -1, so sizes that are not positive get no crop.
    if (width > 0 && height > 0) {
        crop.right = width % 2;
        crop.bottom = height % 2;
    }
    return crop;
}

QString OddSizeCrop::decodedPanelLine(int width, int height) const
{
    //: %3 is "its last column and row are" or one of its kind.
    return QCoreApplication::translate("OddSizeCrop", "The source is %1x%2, an odd size: ffmpeg "
                                                      "decodes it for x264, %3 cropped, and the "
                                                      "video is %4x%5.\n")
        .arg(width)
        .arg(height)
        .arg(cutText())
        .arg(width - right)
        .arg(height - bottom);
}
