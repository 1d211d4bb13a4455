#include "job/EarlyEnd.h"
#include "platform/ShownNumbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace EarlyEnd
{

std::optional<qint64> encodedFrames(const QString &x264Output)
{
    static const QRegularExpression figures(QStringLiteral("encoded (\\d+) frames"));
    std::optional<qint64> last;
    for (const QRegularExpressionMatch &match : figures.globalMatch(x264Output))
        last = match.captured(1).toLongLong();
    return last;
}

QString note(qint64 encoded, qint64 announced)
{
    // Containers round their announced count, and x264 may drop a frame or two at the end:
    // only a clear shortfall is worth a word.
    if (announced <= 0 || encoded < 0 || encoded * 100 >= announced * 95)
        return {};
    return QCoreApplication::translate("EarlyEnd",
                                       "Done, but the source ended early: %1 of %2 frames")
        .arg(ShownNumbers::whole(encoded), ShownNumbers::whole(announced));
}

} // namespace EarlyEnd
