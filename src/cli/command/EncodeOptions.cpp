/*
 * Turns the words after `encode`, `estimate` or `queue add` into an EncodeOptions, and writes the
 * help for the same three. Both start from the table in optionRows, filtered by offered, so an
 * option the help lists for a command is one its parser takes. Parsing stops at the first thing
 * wrong; apart from the time of --preview-at, values are passed on as text, and EncodeSetup
 * settles whether they make sense. A new option needs a row in the table and a line in parse that
 * copies it out.
 */
#include "command/EncodeOptions.h"

#include "encoder/EncodeSettings.h"
#include "encoder/EncoderChoices.h"
#include "encoder/FormDefaults.h"

#include "preview/PreviewTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{

// The last two fields decide by command: queue add leaves out rows with encodeOnly set, while
// estimate looks at estimateToo alone. So --json (true, then the default true) goes to encode and
// estimate, --overwrite (false, false) to encode and queue add, and --quiet (true, false) to
// encode only.
struct OptionRow {
    QStringList names;
    QString valueName; // empty for a flag
    QString description;
    // Goes into the help text only. The parser is not given it, so an option left out stays
    // distinct from one given with its default value.
    QString defaultText; // empty when the option has no default to tell
    bool encodeOnly;     // not offered by `queue add`, which runs nothing
    // Offered by `estimate` too, which writes no file and runs no job.
    bool estimateToo = true;
};

// Works for a table whose rows have a `keyword`. EncodeSetup::applyValues compares --preset and
// --tune with these same keywords, so the help and the accepted values come from one place.
QString keywords(const auto &table)
{
    QStringList words;
    for (const auto &row : table)
        words << QString::fromLatin1(row.keyword);
    return words.join(QLatin1Char('|'));
}

// Keeps each title up to its first blank, so a title reading "N some words" is offered as N.
// indexOfTitle in EncodeSetup.cpp cuts titles the same way before comparing; if only one of the
// two changed, the help would list values that are refused. Two titles of one table must differ in
// their first word, or the second could not be chosen.
QString titles(const auto &table)
{
    QStringList words;
    for (const char *title : table)
        words << QString::fromLatin1(title).section(QLatin1Char(' '), 0, 0);
    return words.join(QLatin1Char('|'));
}

QString aacQualityValues()
{
    QStringList words;
    for (const EncoderChoices::AacQuality &row : EncoderChoices::aacQualities)
        words << QString::fromLatin1(row.value);
    return words.join(QLatin1Char('|'));
}

// The help lists the rows in this order. They are built anew on each call, so the texts follow the
// translator installed by then. The trailing values of a row are encodeOnly and, where it is not
// left at true, estimateToo; both are bool, so swapping them still compiles.
QList<OptionRow> optionRows()
{
    // defaultPresetTag is an index into `presets`, so it has to move along when rows are inserted
    // or reordered.
    const QString defaultPreset =
        QString::fromLatin1(EncoderChoices::presets[EncoderChoices::defaultPresetTag].keyword);
    return {
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("DEST"),
         QCoreApplication::translate("EncodeOptions", "The destination, ending in .mkv or .mp4."),
         QCoreApplication::translate("EncodeOptions",
                                     "SOURCE's name without its extension, then \"%1%2\"")
             .arg(QLatin1String(FormDefaults::destinationSuffix),
                  QLatin1String(FormDefaults::containerExtension)),
         false},
        {{QStringLiteral("settings")},
         QStringLiteral("FILE"),
         QCoreApplication::translate(
             "EncodeOptions", "Start from a settings record (JSON, as the queue stores it) or a "
                              "preset file the window saved or exported; an option on the line "
                              "wins over the file."),
         QCoreApplication::translate("EncodeOptions", "the form's settings when Tessor starts"),
         false},
        {{QStringLiteral("crf")},
         QStringLiteral("N"),
         QCoreApplication::translate("EncodeOptions",
                                     "Constant quality in one pass (0 to 51, lower is better)."),
         QString::number(FormDefaults::quantizer),
         false},
        {{QStringLiteral("bitrate")},
         QStringLiteral("N"),
         QCoreApplication::translate("EncodeOptions", "Average bitrate in kbit/s, in two passes."),
         QCoreApplication::translate("EncodeOptions", "none: constant quality"),
         false},
        {{QStringLiteral("target-size")},
         QStringLiteral("SIZE"),
         QCoreApplication::translate(
             "EncodeOptions",
             "Make the whole file SIZE (700M, 4.7G; a megabyte is 10^6 bytes): two "
             "passes at the video bitrate that the size leaves once the audio and "
             "the container, measured on samples, are counted."),
         QString(),
         false},
        {{QStringLiteral("target-ssim")},
         QStringLiteral("DB"),
         QCoreApplication::translate(
             "EncodeOptions", "Make the picture reach an SSIM of DB decibels as x264 measures it "
                              "(20 is visually lossless, 17 high, 15 good, 13 acceptable): the CRF "
                              "is searched on samples of the source, then the file encoded at it."),
         QString(),
         false},
        {{QStringLiteral("crf-range")},
         QStringLiteral("LOW-HIGH"),
         QCoreApplication::translate("EncodeOptions",
                                     "The CRFs the --target-ssim search may choose between."),
         QStringLiteral("%1-%2")
             .arg(EncodeSettings::defaultCrfLow)
             .arg(EncodeSettings::defaultCrfHigh),
         false},
        {{QStringLiteral("preset")},
         keywords(EncoderChoices::presets),
         QCoreApplication::translate("EncodeOptions", "x264's preset."),
         defaultPreset,
         false},
        {{QStringLiteral("tune")},
         keywords(EncoderChoices::tunes),
         QCoreApplication::translate("EncodeOptions",
                                     "x264's tune, with its deblocking, AQ and psy values."),
         QString::fromLatin1(EncoderChoices::tunes[0].keyword),
         false},
        {{QStringLiteral("level")},
         QStringLiteral("none|4.1|baseline-3.0"),
         QCoreApplication::translate(
             "EncodeOptions", "Level 4.1, or baseline profile at level 3.0, for older players."),
         QStringLiteral("none"),
         false},
        {{QStringLiteral("depth")},
         QStringLiteral("8|10"),
         QCoreApplication::translate(
             "EncodeOptions",
             "The bit depth x264 writes; 10 is High 10, which keeps an HDR or 10-bit "
             "source's picture (Baseline has no 10-bit)."),
         QCoreApplication::translate("EncodeOptions",
                                     "10 for a source of more than 8 bits or HDR, else 8"),
         false},
        {{QStringLiteral("audio")},
         QStringLiteral("MODE"),
         QCoreApplication::translate(
             "EncodeOptions", "none, copy, alac, aac-quality:%1, aac-bitrate:%2, mp3-quality:%3 or "
                              "mp3-bitrate:%4.")
             .arg(aacQualityValues(), titles(EncoderChoices::aacBitrates),
                  titles(EncoderChoices::mp3Qualities), titles(EncoderChoices::mp3Bitrates)),
         QCoreApplication::translate("EncodeOptions",
                                     "mp3-quality:%1, from the source's own audio when it has any")
             .arg(EncoderChoices::defaultMp3QualityTag),
         false},
        {{QStringLiteral("audio-source")},
         QStringLiteral("FILE"),
         QCoreApplication::translate("EncodeOptions",
                                     "Take the audio from FILE instead of the source."),
         QCoreApplication::translate("EncodeOptions", "the source"),
         false},
        {{QStringLiteral("sar")},
         QStringLiteral("X:Y"),
         QCoreApplication::translate("EncodeOptions", "The sample aspect ratio."),
         QStringLiteral("1:1"),
         false},
        {{QStringLiteral("crop")},
         QStringLiteral("auto|none|L,T,R,B"),
         QCoreApplication::translate(
             "EncodeOptions", "Crop the picture: the black bars found on samples of the source, or "
                              "even numbers of pixels at the left, top, right and bottom."),
         QStringLiteral("none"),
         false},
        {{QStringLiteral("scale")},
         QStringLiteral("source|LINES|WxH"),
         QCoreApplication::translate(
             "EncodeOptions", "Resize the cropped picture to LINES lines (never up), or to WxH, "
                              "keeping its display aspect."),
         QStringLiteral("source"),
         false},
        {{QStringLiteral("deinterlace")},
         QStringLiteral("auto|on|off"),
         QCoreApplication::translate("EncodeOptions",
                                     "Deinterlace the picture with ffmpeg's bwdif: always, or "
                                     "when ffmpeg's idet finds the source interlaced on samples "
                                     "of it."),
         QStringLiteral("off"),
         false},
        {{QStringLiteral("burn-subtitles")},
         QStringLiteral("N|FILE"),
         QCoreApplication::translate("EncodeOptions",
                                     "Burn a subtitle into the picture: the source's text "
                                     "subtitle track N (as --probe numbers them), or a .srt or "
                                     ".ass file."),
         QStringLiteral("none"),
         false},
        {{QStringLiteral("extra")},
         QStringLiteral("OPTIONS"),
         QCoreApplication::translate("EncodeOptions",
                                     "Further x264 options, separated by blanks (e.g. '--ref 4')."),
         QStringLiteral("none"),
         false},
        {{QStringLiteral("audio-tracks")},
         QStringLiteral("all|first|none|LIST"),
         QCoreApplication::translate(
             "EncodeOptions",
             "The source's audio tracks to keep, each in the --audio mode; LIST is "
             "track numbers as --probe prints them and languages, e.g. '2' or "
             "'eng,jpn'. A language the source lacks keeps nothing."),
         QStringLiteral("first"),
         false},
        {{QStringLiteral("subtitles")},
         QStringLiteral("all|none|LIST"),
         QCoreApplication::translate(
             "EncodeOptions",
             "The source's subtitle tracks to keep: copied into .mkv, as text into "
             ".mp4 (which cannot hold picture subtitles)."),
         QStringLiteral("all"),
         false},
        {{QStringLiteral("no-chapters")},
         QString(),
         QCoreApplication::translate("EncodeOptions", "Leave the source's chapters out."),
         QString(),
         false},
        {{QStringLiteral("keyframes-only")},
         QString(),
         QCoreApplication::translate("EncodeOptions",
                                     "Make every frame a keyframe (--keyint 1), for editing."),
         QString(),
         false},
        {{QStringLiteral("quality-stats")},
         QString(),
         QCoreApplication::translate("EncodeOptions",
                                     "Report PSNR and SSIM at the end (--psnr --ssim)."),
         QString(),
         false},
        {{QStringLiteral("overwrite")},
         QString(),
         QCoreApplication::translate("EncodeOptions", "Replace a destination that exists."),
         QString(),
         false,
         false},
        {{QStringLiteral("print-command")},
         QString(),
         QCoreApplication::translate(
             "EncodeOptions",
             "Print the commands the encode would run, as Copy Command gives them, "
             "and do nothing else."),
         QString(),
         true,
         false},
        {{QStringLiteral("json")},
         QString(),
         QCoreApplication::translate(
             "EncodeOptions", "Report each event as one JSON object a line on standard output."),
         QString(),
         true},
        {{QStringLiteral("quiet")},
         QString(),
         QCoreApplication::translate("EncodeOptions", "Print errors only."),
         QString(),
         true,
         false},
        {{QStringLiteral("probe")},
         QString(),
         QCoreApplication::translate(
             "EncodeOptions",
             "Print the source's audio and subtitle tracks, chapters and title (as "
             "JSON with --json), and do nothing else."),
         QString(),
         true,
         false},
        {{QStringLiteral("preview-at")},
         QStringLiteral("TIME"),
         QCoreApplication::translate(
             "EncodeOptions",
             "Write the frame at TIME (HH:MM:SS[.s], or seconds) as these settings encode it, "
             "as a PNG at -o, and do nothing else: x264 encodes a 2-second sample around it (a "
             "bitrate in both its passes), and the frame is decoded back."),
         QString(),
         true,
         false},
        {{QStringLiteral("h"), QStringLiteral("help")},
         QString(),
         QCoreApplication::translate("EncodeOptions", "Show this help."),
         QString(),
         false},
    };
}

// Gives `-o, --output DEST` for the first row and `--json` for a flag: a name of one character
// gets one dash, a longer one two, and the value name follows once, after all the names.
QString spelled(const OptionRow &row)
{
    QStringList names;
    for (const QString &name : row.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!row.valueName.isEmpty())
        text += QLatin1Char(' ') + row.valueName;
    return text;
}

bool isEncode(const QString &command)
{
    return command == QLatin1String("encode");
}

bool isEstimate(const QString &command)
{
    return command == QLatin1String("estimate");
}

// For estimate, encodeOnly is not looked at, which is how --json reaches it although that row has
// the flag set. A command that is neither encode nor estimate is handled as queue add, here and in
// helpText. The help and the parser both have to ask this function, or they would disagree about
// what a command takes.
bool offered(const OptionRow &row, const QString &command)
{
    if (isEstimate(command))
        return row.estimateToo;
    return !row.encodeOnly || isEncode(command);
}

} // namespace

QString EncodeOptions::helpText(const QString &command)
{
    QString text;
    if (isEncode(command))
        text = QCoreApplication::translate(
            "EncodeOptions", "Usage: tessor encode [options] SOURCE\n"
                             "       tessor encode --settings FILE [options] [SOURCE]\n"
                             "Encode SOURCE with x264 as the form would, without a window.\n\n");
    else if (isEstimate(command))
        text = QCoreApplication::translate(
            "EncodeOptions",
            "Usage: tessor estimate [options] SOURCE\n"
            "       tessor estimate --settings FILE [options] [SOURCE]\n"
            "Estimate the size of the file an encode of SOURCE would make, with its band, and "
            "the encode's time here:\nshort samples spread over SOURCE are encoded as the job "
            "would encode them, at a low priority.\nWith --target-ssim, the CRF found as "
            "well.\n\n");
    else
        text = QCoreApplication::translate(
            "EncodeOptions", "Usage: tessor queue add [options] SOURCE\n"
                             "Add an encode to the saved queue, as Add to Queue does.\n\n");
    text += QCoreApplication::translate("EncodeOptions", "Options:\n");
    for (const OptionRow &row : optionRows()) {
        if (!offered(row, command))
            continue;
        // An option takes two or three lines: its spelling indented by two blanks, then the
        // description and, when there is one to tell, the default, each by six. For --no-chapters
        // the third line is left out.
        text += QStringLiteral("  ") + spelled(row) + QLatin1Char('\n');
        text += QStringLiteral("      ") + row.description + QLatin1Char('\n');
        if (!row.defaultText.isEmpty())
            text +=
                QStringLiteral("      ") +
                QCoreApplication::translate("EncodeOptions", "Default: %1").arg(row.defaultText) +
                QLatin1Char('\n');
    }
    if (isEncode(command))
        text += QCoreApplication::translate(
            "EncodeOptions",
            "\nProgress: one line redrawn on a terminal, otherwise one line per percent.\n"
            "\nExit status: 0 done; 1 the encode was refused or failed (the reason on standard "
            "error); 2 bad usage; 130 or 143 stopped by SIGINT or SIGTERM.\n");
    if (isEstimate(command))
        text += QCoreApplication::translate(
            "EncodeOptions",
            "\nOutput: one line, \"\u2248 1.21 GB (1.12\u20131.30), \u2248 42 min\", or with "
            "--json "
            "one JSON object a line: \"progress\" events, then \"estimate\" (sizes in bytes, "
            "times in seconds) or \"failed\".\n"
            "\nExit status: 0 estimated; 1 no estimate could be made (the reason on standard "
            "error); 2 bad usage; 130 or 143 stopped by SIGINT or SIGTERM.\n");
    return text;
}

// Returns at the first failure, so with Result::Error the options may be partly filled and only
// `error` counts; with Result::Help they are untouched. The result stays Ok unless a step changes
// it. An option the command does not offer is unknown to the parser, so `queue add --json` fails
// there.
EncodeOptions::Parsed EncodeOptions::parse(const QStringList &arguments, const QString &command)
{
    Parsed parsed;
    QCommandLineParser parser;
    // Lets long names be written with one dash too: `-crf 20` is read as `--crf 20`. In the
    // parser's default mode it would be the short options c, r and f.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow &row : optionRows()) {
        if (!offered(row, command))
            continue;
        parser.addOption(QCommandLineOption(row.names, row.description, row.valueName));
    }
    auto fail = [&parsed](const QString &why) {
        parsed.result = Result::Error;
        parsed.error = why;
        return parsed;
    };
    // QCommandLineParser takes the first entry for the program's name and skips it, so without
    // "tessor" in front the first real argument would be lost. parse() reports an error through
    // its result, where process() would print it and end the program.
    if (!parser.parse(QStringList{QStringLiteral("tessor")} + arguments))
        return fail(parser.errorText());
    // Asked before the source and the values are looked at, so `tessor encode --help` works
    // without a source and next to options that contradict each other. An unknown option still
    // comes first, as the parser has failed on it by now.
    if (parser.isSet(QStringLiteral("help"))) {
        parsed.result = Result::Help;
        return parsed;
    }
    // An option given twice would leave one of the two silently unused.
    for (const QString &name : parser.optionNames()) {
        // optionNames() lists a name once for each time it was used: `--crf 18 --crf 20` gives crf
        // twice, the count is 2 and parsing ends here. A repeated flag is refused the same way.
        if (parser.optionNames().count(name) > 1)
            return fail(
                QCoreApplication::translate("EncodeOptions",
                                            "The option %1 was given more than once.")
                    .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    }
    EncodeOptions &o = parsed.options;
    const QStringList positional = parser.positionalArguments();
    // With `a.mkv b.mkv` the message names b.mkv. A file name with an unquoted blank ends here
    // too, since the shell hands it over as two arguments.
    if (positional.size() > 1)
        return fail(QCoreApplication::translate(
                        "EncodeOptions", "Only one source can be given; \"%1\" is one too many.")
                        .arg(positional.at(1)));
    if (!positional.isEmpty())
        o.source = positional.constFirst();
    o.settingsFile = parser.value(QStringLiteral("settings"));
    // The source may be missing only when a settings file is given, since a record can name its
    // own; whether it does is found out in EncodeSetup::prepare. An empty string counts as not
    // given for both.
    if (o.source.isEmpty() && o.settingsFile.isEmpty())
        return fail(QCoreApplication::translate("EncodeOptions", "No source was given."));
    o.destination = parser.value(QStringLiteral("output"));
    // Keeps an option that was left out apart from one given an empty value, which comes back as
    // an empty string: `--extra ""` replaces the flags of a settings file, while leaving --extra
    // out keeps them. Ask only for options the command offers, since the parser warns about a name
    // it was not given; that is why preview-at is read under a check of the command.
    auto optional = [&parser](const char *name) -> std::optional<QString> {
        const QString key = QLatin1String(name);
        if (!parser.isSet(key))
            return std::nullopt;
        return parser.value(key);
    };
    o.crf = optional("crf");
    o.bitrate = optional("bitrate");
    o.targetSize = optional("target-size");
    o.targetSsim = optional("target-ssim");
    o.crfRange = optional("crf-range");
    {
        // These four all set the one rate mode, and applyValues would let the last of them win.
        // With `--crf 20 --bitrate 1500` the list holds two names and the error reads "--crf and
        // --bitrate cannot be used together." --crf-range is not counted, as it sets bounds and no
        // mode.
        QStringList rates;
        for (const auto &[name, given] :
             {std::pair{"--crf", o.crf.has_value()}, std::pair{"--bitrate", o.bitrate.has_value()},
              std::pair{"--target-size", o.targetSize.has_value()},
              std::pair{"--target-ssim", o.targetSsim.has_value()}}) {
            if (given)
                rates << QLatin1String(name);
        }
        if (rates.size() > 1)
            return fail(
                QCoreApplication::translate("EncodeOptions", "%1 cannot be used together.")
                    .arg(rates.join(QCoreApplication::translate("EncodeOptions", " and "))));
    }
    o.preset = optional("preset");
    o.tune = optional("tune");
    o.level = optional("level");
    o.audio = optional("audio");
    o.audioSource = optional("audio-source");
    o.sar = optional("sar");
    o.extra = optional("extra");
    o.crop = optional("crop");
    o.scale = optional("scale");
    o.deinterlace = optional("deinterlace");
    o.burnSubtitles = optional("burn-subtitles");
    o.depth = optional("depth");
    // False means only that the line did not ask for it; applyValues then leaves the settings
    // file's value alone.
    o.keyframesOnly = parser.isSet(QStringLiteral("keyframes-only"));
    o.qualityStats = parser.isSet(QStringLiteral("quality-stats"));
    // estimate does not offer this option, and asking the parser for one it does not know prints a
    // warning. The member keeps its false instead. The checks of the command further down spare
    // the parser such questions in the same way.
    if (!isEstimate(command))
        o.overwrite = parser.isSet(QStringLiteral("overwrite"));
    o.audioTracks = optional("audio-tracks");
    o.subtitles = optional("subtitles");
    o.noChapters = parser.isSet(QStringLiteral("no-chapters"));
    if (isEncode(command))
        o.probe = parser.isSet(QStringLiteral("probe"));
    if (isEstimate(command))
        o.json = parser.isSet(QStringLiteral("json"));
    if (isEncode(command)) {
        o.printCommand = parser.isSet(QStringLiteral("print-command"));
        o.json = parser.isSet(QStringLiteral("json"));
        o.quiet = parser.isSet(QStringLiteral("quiet"));
        // One asks for each event on standard output, the other for errors only, so no output
        // could satisfy both.
        if (o.json && o.quiet)
            return fail(QCoreApplication::translate("EncodeOptions",
                                                    "--json and --quiet cannot be used together."));
        if (const std::optional<QString> at = optional("preview-at")) {
            // The only value converted here. The test below asks whether a time is absent, not
            // whether it is zero, so a frame at 0 ms passes once readPosition returns it.
            o.previewAt = PreviewTexts::readPosition(*at);
            if (!o.previewAt)
                return fail(QCoreApplication::translate("EncodeOptions",
                                                        "--preview-at takes a time as "
                                                        "HH:MM:SS[.s] or seconds, not \"%1\".")
                                .arg(*at));
            // For a preview, -o names the picture. prepare proposes a destination for the job
            // only, so there is no default to fall back on.
            if (o.destination.isEmpty())
                return fail(QCoreApplication::translate(
                    "EncodeOptions", "--preview-at needs -o FILE.png, where the frame goes."));
            if (o.printCommand || o.probe)
                return fail(QCoreApplication::translate(
                                "EncodeOptions", "--preview-at and %1 cannot be used together.")
                                .arg(o.printCommand ? QStringLiteral("--print-command")
                                                    : QStringLiteral("--probe")));
        }
    }
    // Ok means that the line could be read, not that its values are good: `--crf 99` gets this far
    // and is refused by applyValues.
    return parsed;
}
