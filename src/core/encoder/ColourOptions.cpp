/*
 * Turns the output depth and the source's colour facts into x264 options, and handles the depth as
 * JSON, as text and in messages. Eight bits is the unstated default: it adds no option and no JSON
 * key, and a missing key reads back as 8. The colour tags and the HDR warning both rest on
 * sourceColour(), so a source without facts gets neither.
 */
#include "encoder/ColourOptions.h"

#include "encoder/EncodeSettings.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QRegularExpression>

namespace
{

// Whether the extra options give `option` themselves ("--range pc" or "--range=pc"); the
// user's word on a tag stands, and x264 is not told it twice.
bool setByUser(const QString &customFlags, const QString &option)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    const QStringList words = customFlags.split(blanks, Qt::SkipEmptyParts);
    for (const QString &word : words) {
        // The equals sign is part of the comparison so that a longer option sharing the same
        // beginning does not count: "--range=pc" matches "--range", "--ranges" would not.
        if (word == option || word.startsWith(option + QLatin1Char('=')))
            return true;
    }
    return false;
}

} // namespace

namespace ColourOptions
{

std::optional<ColourFacts> sourceColour(const EncodeSettings &settings)
{
    return settings.sourceFacts ? settings.sourceFacts->colour : std::nullopt;
}

QStringList arguments(const EncodeSettings &settings)
{
    QStringList args;
    // Each option passes through here, so an empty value (a fact the source does not state) drops
    // the whole option instead of leaving a name with no value after it.
    auto add = [&](const char *option, const QString &value) {
        const QString name = QLatin1String(option);
        if (!value.isEmpty() && !setByUser(settings.customFlags, name))
            args << name << value;
    };
    if (settings.outputDepth != 8)
        add("--output-depth", QString::number(settings.outputDepth));
    if (const std::optional<ColourFacts> colour = sourceColour(settings)) {
        add("--colorprim", colour->primaries);
        add("--transfer", colour->transfer);
        add("--colormatrix", colour->matrix);
        add("--range", colour->range);
        // 0 is x264's own default, and what an untagged source reads as.
        if (colour->chromaLocation > 0)
            add("--chromaloc", QString::number(colour->chromaLocation));
        add("--mastering-display", colour->masteringDisplay);
        add("--cll", colour->contentLight);
    }
    return args;
}

void writeDepth(QJsonObject &json, int depth)
{
    if (depth != 8)
        json.insert(QLatin1String(depthKey), depth);
}

std::optional<int> readDepth(const QJsonObject &json, QString *error)
{
    const QLatin1String key(depthKey);
    if (!json.contains(key))
        return 8;
    const QJsonValue value = json.value(key);
    // JSON numbers are doubles, so the value is compared before it is narrowed: 10.0 is accepted,
    // while 8.5 is refused rather than cut to 8. A string "10" or a null is refused too, since the
    // key is there but holds no number.
    if (value.isDouble() && (value.toDouble() == 8 || value.toDouble() == 10))
        return value.toInt();
    if (error)
        *error = QCoreApplication::translate("ColourOptions",
                                             "The encode settings' \"%1\" must be 8 or 10.")
                     .arg(key);
    return std::nullopt;
}

QString depthTitle(int depth)
{
    return QCoreApplication::translate("ColourOptions", "%1-bit").arg(depth);
}

// Only the exact texts pass: " 10" or "010" gives nullopt, which leaves the caller to report it.
std::optional<int> depthFromText(const QString &text)
{
    if (text == QLatin1String("8"))
        return 8;
    if (text == QLatin1String("10"))
        return 10;
    return std::nullopt;
}

std::optional<EncodeChecks::Refusal> depthRefusal(const EncodeSettings &settings)
{
    // Every other level accepts both depths; the refusal needs Baseline together with a depth
    // other than 8.
    if (settings.outputDepth == 8 || settings.level != Level::Baseline30)
        return std::nullopt;
    return EncodeChecks::Refusal{
        QCoreApplication::translate("ColourOptions", "Baseline has no 10-bit"),
        QCoreApplication::translate(
            "ColourOptions",
            "The Baseline profile (for old phones) can only hold 8-bit video. Choose 8-bit "
            "depth, or another compatibility setting for 10-bit.")};
}

QString hdrWarning(const EncodeSettings &settings)
{
    const std::optional<ColourFacts> colour = sourceColour(settings);
    // At 10 bits even an HDR source gets the empty string, which means there is nothing to warn
    // about.
    if (settings.outputDepth != 8 || !colour || !colour->isHdr())
        return {};
    return QCoreApplication::translate(
               "ColourOptions",
               "This source is %1. Encoded in 8 bits, the picture will look washed out: "
               "Tessor does not tone-map. Choose 10-bit depth to keep its HDR picture.")
        .arg(colour->description());
}

} // namespace ColourOptions
