/*
 * Builds the settings of one job from an EncodeOptions, or a refusal with a status, a title and a
 * text. prepare lays values over each other in a fixed order: start-up values, the settings file,
 * the source with what its probe found, the destination and audio file named on the line, and at
 * last the other options through applyValues, so that the line wins. The checks on the finished
 * settings follow, since they must see the final values. No job is started here; the caller gets
 * the settings to use.
 */
#include "command/EncodeSetup.h"
#include "command/PictureOptions.h"

#include "command/TrackOptions.h"

#include "encoder/ColourOptions.h"
#include "encoder/EncodeChecks.h"
#include "encoder/EncoderChoices.h"
#include "encoder/FormDefaults.h"
#include "estimate/TargetSize.h"
#include "media/MediaProbe.h"
#include "media/SourceChecks.h"
#include "platform/Bundle.h"
#include "platform/TextReadings.h"
#include "platform/WholeFile.h"
#include "presets/Preset.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace
{

// The index of `value` among the titles of a quality menu, -1 when none has it.
template <typename Table> int indexOfTitle(const Table &table, const QString &value)
{
    int index = 0;
    for (const char *title : table) {
        // Compares with the title cut at its first blank, as the help lists it; the first hit
        // wins.
        if (QString::fromLatin1(title).section(QLatin1Char(' '), 0, 0) == value)
            return index;
        ++index;
    }
    return -1;
}

// Reads `none`, `copy` or `alac`, or a mode and a level joined by a colon. The level picks a row
// of the mode's table, and the row's index and full title are stored together. On false the mode
// may have been changed already, so `s` must not be used then.
bool applyAudio(EncodeSettings &s, const QString &value, QString *error)
{
    const QString mode = value.section(QLatin1Char(':'), 0, 0);
    const QString level = value.section(QLatin1Char(':'), 1);
    // Needed besides `level`, which is empty both for `mp3-quality` and for `mp3-quality:`. It
    // splits the modes into two groups: `copy:5` goes on to the modes with a table, matches none
    // and is refused, as is `aac-bitrate` without a level.
    const bool hasLevel = value.contains(QLatin1Char(':'));
    auto wrong = [&]() {
        *error = QCoreApplication::translate(
                     "EncodeSetup", "--audio %1 is not an audio mode; see tessor encode --help.")
                     .arg(value);
        return false;
    };
    if (!hasLevel) {
        if (mode == QLatin1String("none")) {
            // No audio is expressed by an empty source, so audioMode stays as it was. prepare
            // applies this after --audio-source, so `none` also wins over a file named there.
            s.audioSource.clear();
            return true;
        }
        if (mode == QLatin1String("copy"))
            s.audioMode = AudioMode::Copy;
        else if (mode == QLatin1String("alac"))
            s.audioMode = AudioMode::Alac;
        else
            return wrong();
        return true;
    }
    int tag = -1;
    QString title;
    if (mode == QLatin1String("aac-quality")) {
        int index = 0;
        for (const EncoderChoices::AacQuality &row : EncoderChoices::aacQualities) {
            if (level == QLatin1String(row.value)) {
                tag = index;
                title = QString::fromLatin1(row.title);
            }
            ++index;
        }
        s.audioMode = AudioMode::AacByQuality;
    } else if (mode == QLatin1String("aac-bitrate")) {
        tag = indexOfTitle(EncoderChoices::aacBitrates, level);
        if (tag >= 0)
            title = QString::fromLatin1(EncoderChoices::aacBitrates[tag]);
        s.audioMode = AudioMode::AacByBitrate;
    } else if (mode == QLatin1String("mp3-quality")) {
        tag = indexOfTitle(EncoderChoices::mp3Qualities, level);
        if (tag >= 0)
            title = QString::fromLatin1(EncoderChoices::mp3Qualities[tag]);
        s.audioMode = AudioMode::Mp3ByQuality;
    } else if (mode == QLatin1String("mp3-bitrate")) {
        tag = indexOfTitle(EncoderChoices::mp3Bitrates, level);
        if (tag >= 0)
            title = QString::fromLatin1(EncoderChoices::mp3Bitrates[tag]);
        s.audioMode = AudioMode::Mp3ByBitrate;
    } else {
        return wrong();
    }
    if (tag < 0)
        return wrong();
    s.audioQualityTag = tag;
    s.audioQualityTitle = title;
    return true;
}

// A whole number at or above zero, as the line gave it.
bool isCount(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// prepare passes 2 for a bad value on the line or in the settings file, and 1 when a file or a
// check stands in the way. The settings in a refusal are left at their defaults and mean nothing.
EncodeSetup::Result refusal(int status, const QString &title, const QString &text)
{
    EncodeSetup::Result result;
    result.status = status;
    result.title = title;
    result.text = text;
    return result;
}

// Takes the first video track and gives 0.0 when there is none or it has no Frame_rate;
// ReportedJobs takes 0 for an unknown rate. The path starts at that track's node, so another
// track's rate is not picked up.
double frameRateOf(const ProbeDocument &document)
{
    const QList<ProbeDocument::Node> video = document.nodesForXPath(ProbeQuery::videoTracks);
    if (video.isEmpty())
        return 0.0;
    const QList<ProbeDocument::Node> rate =
        video.constFirst().nodesForXPath(QStringLiteral("./Frame_rate"));
    return rate.isEmpty() ? 0.0 : TextReadings::doubleValue(rate.constFirst().stringValue());
}

} // namespace

namespace EncodeSetup
{

// Lays the options that were given over `s` and leaves the rest, so a settings file's values show
// through. It stops at the first bad value with a message in `error`, which must not be null.
// Earlier options have been stored by then, so the caller has to discard `s` on false, as prepare
// does.
bool applyValues(EncodeSettings &s, const EncodeOptions &o, QString *error)
{
    if (o.crf) {
        // isCount comes first, as toInt alone would let a sign through: -1 is not above 51. Both
        // ends, 0 and 51, are taken.
        if (!isCount(*o.crf) || o.crf->toInt() > 51) {
            *error = QCoreApplication::translate(
                         "EncodeSetup", "--crf takes a whole number from 0 to 51, not \"%1\".")
                         .arg(*o.crf);
            return false;
        }
        // What rateValue means, a CRF, a bitrate, a size or decibels, depends on rateMode, so the
        // two are set together in each of these blocks.
        s.rateMode = RateMode::ConstantQuality;
        s.rateValue = *o.crf;
    }
    if (o.bitrate) {
        // toInt gives 0 for a number too large for an int, so 99999999999 is refused here just as
        // 0 is.
        if (!isCount(*o.bitrate) || o.bitrate->toInt() < 1) {
            *error = QCoreApplication::translate("EncodeSetup",
                                                 "--bitrate takes a bitrate in kbit/s, not \"%1\".")
                         .arg(*o.bitrate);
            return false;
        }
        s.rateMode = RateMode::Bitrate;
        s.rateValue = *o.bitrate;
    }
    if (o.targetSize) {
        if (!TargetSize::parse(*o.targetSize)) {
            *error =
                QCoreApplication::translate(
                    "EncodeSetup", "--target-size takes a size in megabytes or gigabytes, such "
                                   "as 700M or 4.7G, not \"%1\".")
                    .arg(*o.targetSize);
            return false;
        }
        s.rateMode = RateMode::TargetSize;
        // Brings the size to one spelling before it is stored: "700 mb" becomes 700MB, then the
        // final B is cut and 700M remains.
        s.rateValue = o.targetSize->trimmed().toUpper().remove(QLatin1Char(' '));
        if (s.rateValue.endsWith(QLatin1Char('B')))
            s.rateValue.chop(1);
    }
    if (o.targetSsim) {
        bool ok = false;
        const double decibels = o.targetSsim->toDouble(&ok);
        if (!ok || !(decibels > 0) || decibels > 100) {
            *error = QCoreApplication::translate(
                         "EncodeSetup", "--target-ssim takes an SSIM in dB as x264 prints it, such "
                                        "as 20, not \"%1\".")
                         .arg(*o.targetSsim);
            return false;
        }
        s.rateMode = RateMode::TargetQuality;
        s.rateValue = o.targetSsim->trimmed();
    }
    if (o.crfRange) {
        static const QRegularExpression range(QStringLiteral("^([0-9]+)-([0-9]+)$"));
        const QRegularExpressionMatch match = range.match(*o.crfRange);
        // Without a match both are -1 and the check below refuses. 16-30 gives 16 and 30; 30-16
        // and 20-20 match the pattern but are refused, since the lower CRF has to be strictly
        // below the higher.
        const int low = match.hasMatch() ? match.captured(1).toInt() : -1;
        const int high = match.hasMatch() ? match.captured(2).toInt() : -1;
        if (low < 0 || high > 51 || low >= high) {
            *error = QCoreApplication::translate(
                         "EncodeSetup", "--crf-range takes two CRFs from 0 to 51, the lower first, "
                                        "such as 16-30, not \"%1\".")
                         .arg(*o.crfRange);
            return false;
        }
        s.crfLow = low;
        s.crfHigh = high;
    }
    if (o.preset) {
        const EncoderChoices::Preset *found = nullptr;
        for (const EncoderChoices::Preset &preset : EncoderChoices::presets) {
            if (*o.preset == QLatin1String(preset.keyword))
                found = &preset;
        }
        if (!found) {
            *error = QCoreApplication::translate(
                         "EncodeSetup", "--preset %1 is not one of x264's presets; see tessor "
                                        "encode --help.")
                         .arg(*o.preset);
            return false;
        }
        s.presetTitle = QString::fromLatin1(found->title);
    }
    if (o.tune) {
        int tag = 0;
        bool found = false;
        for (const EncoderChoices::Tune &tune : EncoderChoices::tunes) {
            if (*o.tune == QLatin1String(tune.keyword)) {
                // `tag` has counted the rows passed, so it is the index of the matching tune.
                // `found` takes applyTune's answer, so a tune it turns down is reported like an
                // unknown one.
                found = FormDefaults::applyTune(s, tag);
                break;
            }
            ++tag;
        }
        if (!found) {
            *error = QCoreApplication::translate(
                         "EncodeSetup", "--tune %1 is not one of the tunes; see tessor encode "
                                        "--help.")
                         .arg(*o.tune);
            return false;
        }
    }
    if (o.level) {
        if (*o.level == QLatin1String("none"))
            s.level = Level::Unrestricted;
        else if (*o.level == QLatin1String("4.1"))
            s.level = Level::Level41;
        else if (*o.level == QLatin1String("baseline-3.0"))
            s.level = Level::Baseline30;
        else {
            *error = QCoreApplication::translate(
                         "EncodeSetup", "--level takes none, 4.1 or baseline-3.0, not \"%1\".")
                         .arg(*o.level);
            return false;
        }
    }
    if (o.sar) {
        const QStringList terms = o.sar->split(QLatin1Char(':'));
        // The number of terms is tested first, since at(1) would be out of range for `16`, which
        // gives one term. A number too large for an int reads as 0 and fails the lower bound.
        if (terms.size() != 2 || !isCount(terms.at(0)) || !isCount(terms.at(1)) ||
            terms.at(0).toInt() < 1 || terms.at(1).toInt() < 1 || terms.at(0).toInt() > 65535 ||
            terms.at(1).toInt() > 65535) {
            *error = QCoreApplication::translate(
                         "EncodeSetup", "--sar takes X:Y, two whole numbers from 1 to 65535, not "
                                        "\"%1\".")
                         .arg(*o.sar);
            return false;
        }
        s.sarX = terms.at(0);
        s.sarY = terms.at(1);
    }
    if (o.extra)
        s.customFlags = *o.extra;
    if (!PictureOptions::apply(s.picture, o.crop, o.scale, error) ||
        !PictureOptions::applyDecoding(s.picture, o.deinterlace, o.burnSubtitles, error))
        return false;
    if (o.depth) {
        const std::optional<int> depth = ColourOptions::depthFromText(*o.depth);
        if (!depth) {
            *error =
                QCoreApplication::translate("EncodeSetup", "--depth takes 8 or 10, not \"%1\".")
                    .arg(*o.depth);
            return false;
        }
        s.outputDepth = *depth;
    }
    // The line can only switch these two on. A true from the settings file stays, as there is no
    // option to turn it off.
    if (o.keyframesOnly)
        s.onlyKeyframes = true;
    if (o.qualityStats)
        s.displayStats = true;
    if (o.audio && !applyAudio(s, *o.audio, error))
        return false;
    if (!TrackOptions::apply(s, o.audioTracks, o.subtitles, o.noChapters, error))
        return false;
    return true;
}

// Each step that fails returns at once, so later steps may rely on a source that exists, was
// probed and was not refused as video. The files are looked at before applyValues runs: with a
// missing source and a bad --crf, the source is what gets reported.
Result prepare(const EncodeOptions &o)
{
    EncodeSettings s = FormDefaults::settings();
    // The container of a proposed destination: a preset's, else the record's (below).
    QString containerExtension;
    if (!o.settingsFile.isEmpty()) {
        QString unread;
        // Preset::largestFile is the limit for records as well, because the two kinds can be told
        // apart only once the JSON is parsed.
        const std::optional<QByteArray> bytes =
            WholeFile::readSmall(o.settingsFile, Preset::largestFile, &unread);
        if (!bytes)
            return refusal(2, QCoreApplication::translate("EncodeSetup", "Settings file not read"),
                           QCoreApplication::translate("EncodeSetup", "%1 could not be read: %2.")
                               .arg(o.settingsFile, unread));
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
        QString why;
        std::optional<EncodeSettings> read;
        if (document.isObject() && Preset::isPresetDocument(document.object())) {
            // A preset the window saved or exported: its choices over the start-up values;
            // it names no file, and its container is that of the destination proposed.
            if (const std::optional<Preset> preset = Preset::fromJson(document.object(), &why)) {
                read = preset->appliedTo(s);
                containerExtension = preset->extension();
            } else {
                return refusal(2, QCoreApplication::translate("EncodeSetup", "Preset not read"),
                               QCoreApplication::translate("EncodeSetup",
                                                           "%1 is not a preset Tessor can use: %2.")
                                   .arg(o.settingsFile, why));
            }
        } else if (document.isObject()) {
            read = EncodeSettings::fromJson(document.object(), &why);
            // The same values as a preset's: the record may come from anywhere, and a value
            // no control could hold would reach x264 as it stands, or drop an option.
            if (read) {
                // Emptying `read` sends an unfit record to the same refusal as one that could not
                // be read. The full stop is added because that message ends with `why`.
                if (const QString unfit = Preset::check(*read); !unfit.isEmpty()) {
                    read.reset();
                    why = unfit + QLatin1Char('.');
                }
            }
        } else
            why = parseError.error != QJsonParseError::NoError
                      ? parseError.errorString()
                      : QCoreApplication::translate("EncodeSetup", "it holds no JSON object");
        // Three ways lead here: fromJson gave nothing, a value was unfit, or the file holds no
        // JSON object. An array such as [1] parses without an error, hence the separate text for
        // that case.
        if (!read)
            return refusal(
                2, QCoreApplication::translate("EncodeSetup", "Settings file not read"),
                QCoreApplication::translate("EncodeSetup", "%1 is not a settings record: %2")
                    .arg(o.settingsFile, why));
        s = std::move(*read);
    }
    // This installation's encoder, wherever the one of the day the record was made lived.
    s.x264Path = Bundle::pathForResource(QStringLiteral("x264"));

    // Choosing the source, as the form's chooser does: its audio becomes the audio source,
    // and the destination is proposed beside it.
    const bool newSource = !o.source.isEmpty();
    // Kept before `s.source` is overwritten: further down it tells whether the record's audio came
    // from its own video file.
    const QString previousSource = s.source;
    if (newSource)
        s.source = o.source;
    // EncodeOptions::parse lets a line without a source through only with --settings, so this is
    // for a file that names none, such as a preset.
    if (s.source.isEmpty())
        return refusal(
            1, QCoreApplication::translate("EncodeSetup", "No source file"),
            QCoreApplication::translate("EncodeSetup", "You have not selected a source file."));
    if (!QFileInfo::exists(s.source))
        return refusal(
            1, QCoreApplication::translate("EncodeSetup", "Source File Not Found"),
            QCoreApplication::translate("EncodeSetup", "The source file could not be found."));
    const MediaProbe::Result probe = MediaProbe::probe(s.source);
    if (!probe.document)
        return refusal(1, QCoreApplication::translate("EncodeSetup", "Could not read the file"),
                       probe.failure);
    const SourceChecks::VideoSource video =
        SourceChecks::readVideoSource(s.source, *probe.document);
    if (video.refusal)
        return refusal(1, video.refusal->title, video.refusal->text);
    // The job takes what this probe found rather than read the file again; whatever a
    // settings file said of its own source gives way to it.
    s.sourceFacts = probe.facts();
    // The facts can be missing although there is a document, so they are tested first. The colour
    // has to be in place before the facts are handed on to the audio source below.
    if (s.sourceFacts)
        s.sourceFacts->colour = ColourFacts::read(s.source, *probe.document);
    if (s.audioSource == s.source)
        s.audioSourceFacts = s.sourceFacts;
    if (newSource) {
        // A source with audio becomes the audio source, whatever file the record named. A source
        // without audio drops audio that came from the record's own source: if the record took
        // both from a.mkv, a silent b.mkv leaves none. Audio from a separate file, say c.flac,
        // stays with the silent b.mkv.
        if (video.hasAudio) {
            s.audioSource = s.source;
            s.audioSourceFacts = s.sourceFacts;
        } else if (s.audioSource == previousSource) {
            s.audioSource.clear();
            s.audioSourceFacts.reset();
        }
        // -o of a preview is its frame's file; the job's destination is only proposed.
        if (o.destination.isEmpty() || o.previewAt) {
            // The container of the record's destination, as the form's choice would stand.
            const bool mkv = s.destination.endsWith(QLatin1String(".mkv"), Qt::CaseInsensitive);
            // A preset's container stands. Otherwise a record's destination such as old.MKV keeps
            // .mkv for the new source, and another ending, or none, gives the form's default.
            if (containerExtension.isEmpty())
                containerExtension = mkv ? QStringLiteral(".mkv")
                                         : QString::fromLatin1(FormDefaults::containerExtension);
            s.destination = FormDefaults::destinationFor(s.source, containerExtension);
        }
    }
    if (!o.destination.isEmpty() && !o.previewAt)
        s.destination = o.destination;

    // Comes after the source's own audio was chosen, so that the named file replaces it. The file
    // has to exist, be probed and pass the audio check before the settings are touched.
    if (o.audioSource) {
        if (!QFileInfo::exists(*o.audioSource))
            return refusal(1, QCoreApplication::translate("EncodeSetup", "Audio File Not Found"),
                           QCoreApplication::translate("EncodeSetup",
                                                       "The audio source %1 could not be found.")
                               .arg(*o.audioSource));
        const MediaProbe::Result audio = MediaProbe::probe(*o.audioSource);
        if (!audio.document)
            return refusal(1, QCoreApplication::translate("EncodeSetup", "Could not read the file"),
                           audio.failure);
        if (const auto refused = SourceChecks::checkAudioSource(*audio.document))
            return refusal(1, refused->title, refused->text);
        s.audioSource = *o.audioSource;
        s.audioSourceFacts = audio.facts();
    }

    QString error;
    if (!applyValues(s, o, &error))
        return refusal(2, QCoreApplication::translate("EncodeSetup", "Bad value"), error);
    // The depth the form proposes for the source, unless the line or a record chose one.
    const std::optional<ColourFacts> colour = ColourOptions::sourceColour(s);
    // The level is read after applyValues, so `--level baseline-3.0` on the line keeps the depth
    // from being raised; Baseline has no 10-bit. With a settings file, preset or record, the depth
    // is left as the file gave it.
    if (!o.depth && o.settingsFile.isEmpty() && colour && colour->wantsTenBits() &&
        s.level != Level::Baseline30)
        s.outputDepth = 10;
    // Comes after the places that can set the depth, so a 10 from a settings file is also judged
    // together with a level from the line.
    if (const auto refused = ColourOptions::depthRefusal(s))
        return refusal(2, refused->title, refused->text);

    // Printed commands show what the automatic crop and deinterlace find; a job that runs
    // looks at its source itself as it starts, beside its event loop.
    if (o.printCommand && !PictureOptions::findAutomatic(s, &error))
        return refusal(1, QCoreApplication::translate("EncodeSetup", "Automatic crop failed"),
                       error);

    EncodeChecks::Request request;
    request.source = s.source;
    request.destination = s.destination;
    request.audioSource = s.audioSource;
    request.x264Path = s.x264Path;
    // A source whose reported width or height is below one pixel counts as not accepted, even
    // though readVideoSource did not refuse it.
    request.sourceAccepted = video.width >= 1 && video.height >= 1;
    if (const auto refused = EncodeChecks::check(request))
        return refusal(1, refused->title, refused->text);
    // Printing commands or writing a preview frame does not write the job's destination, so an
    // existing file is no obstacle to them.
    if (!o.overwrite && !o.printCommand && !o.previewAt && QFileInfo::exists(s.destination))
        return refusal(
            1, QCoreApplication::translate("EncodeSetup", "Destination file exists"),
            QCoreApplication::translate("EncodeSetup", "%1 exists. Add --overwrite to replace it.")
                .arg(s.destination));

    Result result;
    // `s` is moved away here, so the warning below has to read result.settings. The width and
    // height that follow are the source's, before crop and scale.
    result.settings = std::move(s);
    result.width = video.width;
    result.height = video.height;
    result.frameRate = frameRateOf(*probe.document);
    result.warning = ColourOptions::hdrWarning(result.settings);
    return result;
}

} // namespace EncodeSetup
