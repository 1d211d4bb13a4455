#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "encoder/EncoderChoices.h"
#include "platform/DoubleSlider.h"
#include "platform/PopUp.h"
#include "platform/TextReadings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace
{

bool ticked(const QCheckBox *box)
{
    return box->checkState() == Qt::Checked;
}

// A psy label reads "Off" at zero; x264 wants the number.
QString psyValue(const QLabel *label)
{
    const QString text = label->text();
    return text == QLatin1String("Off") ? QStringLiteral("0") : text;
}

} // namespace

QStringList TessorController::buildCommandLine()
{
    ControllerState &state = controllerState();
    const bool crf = encodeMode->selectedTag() == tagOf(RateMode::ConstantQuality);
    state.totalPasses = crf ? 1 : 2;
    if (x264Path().isEmpty())
        return {};

    QStringList args{x264Path()};
    if (crf)
        args << "--crf" << quantizer->text();
    else
        args << "--bitrate" << quantizer->text() << "--pass" << QString::number(state.currentPass);

    // A title not in the tables gives no option at all: a bare "--preset" would swallow the
    // next argument as its value.
    if (const auto *preset = EncoderChoices::presetWithTitle(presetMode->titleOfSelectedItem()))
        args << "--preset" << QString::fromLatin1(preset->keyword);
    if (const auto *tune = EncoderChoices::tuneWithTitle(tuneMode->titleOfSelectedItem()))
        args << "--tune" << QString::fromLatin1(tune->keyword);

    switch (static_cast<Level>(levelPopUp->selectedTag())) {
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

    if ((TextReadings::intValue(deblockALabel->text()) != 0 ||
         TextReadings::intValue(deblockBLabel->text()) != 0) &&
        state.deblockChanged)
        args << "--filter" << deblockALabel->text() + ':' + deblockBLabel->text();

    // Adaptive quantization is decided on its own controls alone, whatever the deblock
    // values are.
    if (ticked(VAQAutoCheckBox))
        args << "--aq-mode"
             << "2"
             << "--aq-strength"
             << "1";
    else if (VAQSlider->doubleValue() == 0.0)
        args << "--aq-mode"
             << "0";
    else if (state.vaqChanged)
        args << "--aq-strength" << VAQLabel->text();

    if (state.psyRDChanged)
        args << "--psy-rd" << psyValue(RDLabel) + ':' + psyValue(TrellisLabel);

    if (fadeCompensationSlider->doubleValue() > 0.0)
        args << "--fade-compensation" << fadeCompLabel->text();

    if (TextReadings::intValue(SARXField->text()) > 1 ||
        TextReadings::intValue(SARYField->text()) > 1)
        args << "--sar" << SARXField->text() + ':' + SARYField->text();

    if (ticked(onlyKeyframesCheckBox))
        args << "--keyint"
             << "1";
    if (ticked(displayStatsCheckBox))
        args << "--psnr"
             << "--ssim";

    // Split at every single blank: two blanks in a row deliberately give an empty argument.
    if (const QString flags = customFlags->text(); !flags.isEmpty())
        args << flags.split(QLatin1Char(' '), Qt::KeepEmptyParts);

    const QString audioSource = audioSourceFileBox->text();
    const QString source = sourceFileBox->text();
    if (audioSource.isEmpty()) {
        args << "--acodec"
             << "none";
    } else {
        switch (static_cast<AudioMode>(audioMode->selectedTag())) {
        case AudioMode::AacByQuality:
        case AudioMode::AacByBitrate: {
            const QString aac = audioEncode(audioSource);
            // The conversion could not run and has told the user why; no pass can start.
            if (aac.isEmpty())
                return {};
            args << "--acodec"
                 << "copy"
                 << "--audiofile" << aac;
            break;
        }
        case AudioMode::Mp3ByQuality:
            args << "--acodec"
                 << "mp3"
                 << "--aquality" << QString::number(audioQuality->selectedTag());
            break;
        case AudioMode::Mp3ByBitrate:
            args << "--acodec"
                 << "mp3"
                 << "--abitrate" << audioQuality->titleOfSelectedItem();
            break;
        case AudioMode::Alac:
            args << "--acodec"
                 << "alac";
            break;
        case AudioMode::Copy:
            args << "--acodec"
                 << "copy";
            // x264 takes the audio of its own input unless told otherwise; a .wmv source
            // is passed explicitly as well.
            if (audioSource != source || source.endsWith(QLatin1String(".wmv")))
                args << "--audiofile" << audioSource;
            break;
        default:
            break;
        }
    }

    args << "-o" << destFileBox->text() << source;
    return args;
}
