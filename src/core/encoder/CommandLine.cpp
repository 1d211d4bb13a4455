#include "encoder/CommandLine.h"

#include "encoder/ColourOptions.h"
#include "encoder/DecodingPath.h"
#include "picture/PictureGeometry.h"
#include "platform/TextReadings.h"

#include <QRegularExpression>

namespace
{

// A psy label reads "Off" at zero; x264 wants the number.
QString psyValue(const QString &text)
{
    return text == QLatin1String("Off") ? QStringLiteral("0") : text;
}

} // namespace

QStringList CommandLine::build(const EncodeSettings &s, int pass, const QString &aacPath,
                               int sourceWidth, int sourceHeight, const QStringList &moreAacPaths)
{
    if (s.x264Path.isEmpty())
        return {};
    // The conversion could not run and has told the user why; no pass can start.
    if (s.needsAacPreEncode() && aacPath.isEmpty())
        return {};

    QStringList args{s.x264Path};
    if (s.rateMode == RateMode::ConstantQuality)
        args << "--crf" << s.rateValue;
    else
        args << "--bitrate" << s.rateValue << "--pass" << QString::number(pass);

    // A title not in the tables gives no option at all: a bare "--preset" would swallow the
    // next argument as its value.
    if (const auto *preset = EncoderChoices::presetWithTitle(s.presetTitle))
        args << "--preset" << QString::fromLatin1(preset->keyword);
    if (const auto *tune = EncoderChoices::tuneWithTitle(s.tuneTitle))
        args << "--tune" << QString::fromLatin1(tune->keyword);

    switch (s.level) {
    case Level::Level41:
        args << "--level"
             << "4.1";
        break;
    case Level::Baseline30:
        args << "--profile"
             << "baseline"
             << "--level"
             << "3.0";
        break;
    default:
        break;
    }

    if ((TextReadings::intValue(s.deblockA) != 0 || TextReadings::intValue(s.deblockB) != 0) &&
        s.deblockChanged)
        args << "--filter" << s.deblockA + ':' + s.deblockB;

    // Adaptive quantization is decided on its own controls alone, whatever the deblock
    // values are.
    if (s.vaqAuto)
        args << "--aq-mode"
             << "2"
             << "--aq-strength"
             << "1";
    else if (s.vaqStrength == 0.0)
        args << "--aq-mode"
             << "0";
    else if (s.vaqChanged)
        args << "--aq-strength" << s.vaqText;

    if (s.psyRDChanged)
        args << "--psy-rd" << psyValue(s.psyRDText) + ':' + psyValue(s.psyTrellisText);

    if (s.fadeCompensation > 0.0)
        args << "--fade-compensation" << s.fadeCompensationText;

    if (TextReadings::intValue(s.sarX) > 1 || TextReadings::intValue(s.sarY) > 1)
        args << "--sar" << s.sarX + ':' + s.sarY;

    if (s.onlyKeyframes)
        args << "--keyint"
             << "1";
    if (s.displayStats)
        args << "--psnr"
             << "--ssim";

    args << ColourOptions::arguments(s);

    // The picture's crop and size, the odd-size crop among them, as one chain. Through
    // ffmpeg, x264 gets the picture already cut to even sides.
    const bool decoding = DecodingPath::isTaken(s, sourceWidth, sourceHeight);
    const int width = decoding ? DecodingPath::decodedSide(sourceWidth) : sourceWidth;
    const int height = decoding ? DecodingPath::decodedSide(sourceHeight) : sourceHeight;
    if (const QString chain =
            PictureGeometry::plan(s.picture, s.picture.appliedCrop(), width, height, s.customFlags)
                .filterChain();
        !chain.isEmpty())
        args << "--vf" << chain;
    // What only ffmpeg does, through the bundled x264's decoding path; nothing for a picture
    // that asks neither, which x264 goes on reading itself. bwdif takes the field order the
    // source declares, and an unflagged source declares none: the order idet found is given.
    if (s.picture.deinterlaces()) {
        args << "--deinterlace";
        if (s.picture.deinterlace == DeinterlaceMode::Automatic && s.picture.fieldsFound) {
            if (*s.picture.fieldsFound == FieldOrder::TopFirst)
                args << "tff";
            else if (*s.picture.fieldsFound == FieldOrder::BottomFirst)
                args << "bff";
        }
    }
    if (const QString burn = s.picture.burnSpec(); !burn.isEmpty())
        args << "--burn-subtitles" << burn;
    // A size x264 cannot read goes through ffmpeg too, with no filter of its own.
    if (DecodingPath::decodesForSize(s, sourceWidth, sourceHeight) && !s.picture.deinterlaces() &&
        s.picture.burnSpec().isEmpty())
        args << "--decode";

    // Split at runs of blanks: a stray or doubled blank must not become an empty argument,
    // which x264 would take for an input file named ''.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    args << s.customFlags.split(blanks, Qt::SkipEmptyParts);

    // x264 takes the audio of its own input unless told otherwise.
    const bool separateAudio = s.audioSource != s.source;
    if (s.audioSource.isEmpty()) {
        args << "--acodec"
             << "none";
    } else {
        switch (s.audioMode) {
        case AudioMode::AacByQuality:
        case AudioMode::AacByBitrate:
            args << "--acodec"
                 << "copy"
                 << "--audiofile" << aacPath;
            for (const QString &more : moreAacPaths)
                args << "--audiofile" << more;
            break;
        case AudioMode::Mp3ByQuality:
            args << "--acodec"
                 << "mp3"
                 << "--aquality" << QString::number(s.audioQualityTag);
            if (separateAudio)
                args << "--audiofile" << s.audioSource;
            break;
        case AudioMode::Mp3ByBitrate:
            args << "--acodec"
                 << "mp3"
                 << "--abitrate" << s.audioQualityTitle;
            if (separateAudio)
                args << "--audiofile" << s.audioSource;
            break;
        case AudioMode::Alac:
            args << "--acodec"
                 << "alac";
            if (separateAudio)
                args << "--audiofile" << s.audioSource;
            break;
        case AudioMode::Copy:
            args << "--acodec"
                 << "copy";
            // A .wmv source is passed explicitly as well.
            if (separateAudio || s.source.endsWith(QLatin1String(".wmv")))
                args << "--audiofile" << s.audioSource;
            break;
        default:
            break;
        }
    }

    // The source's other tracks: nothing for the default choice, so the vector stays as it was.
    // A separate audio file replaces the source's audio, so no rule picks among its tracks;
    // with the rule, the encoder takes its audio files for the kept tracks of the source.
    args << s.tracks.encoderArguments(!separateAudio || s.audioSource.isEmpty());

    args << "-o" << s.destination << s.source;
    return args;
}
