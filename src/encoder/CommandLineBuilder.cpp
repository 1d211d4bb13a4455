#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "platform/DoubleSlider.h"
#include "platform/PopUp.h"
#include "platform/TextReadings.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace
{

// The popups' titles mapped to x264's keywords. A title not listed gives no option at all:
// a bare "--preset" would swallow the next argument as its value.
const QHash<QString, QString> &presetKeywords()
{
    static const QHash<QString, QString> table{
        {"Placebo", "placebo"},     {"Very Slow", "veryslow"}, {"Slower", "slower"},
        {"Slow", "slow"},           {"Medium", "medium"},      {"Fast", "fast"},
        {"Faster", "faster"},       {"Very Fast", "veryfast"}, {"Super Fast", "superfast"},
        {"Ultra Fast", "ultrafast"}};
    return table;
}

const QHash<QString, QString> &tuneKeywords()
{
    static const QHash<QString, QString> table{{"Default", "default"},
                                               {"Animation", "animation"},
                                               {"Film", "film"},
                                               {"Grain", "grain"},
                                               {"Fastdecode", "fastdecode"}};
    return table;
}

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
    const bool crf = encodeMode->selectedTag() == 0;
    state.totalPasses = crf ? 1 : 2;
    if (x264Path().isEmpty())
        return {};

    QStringList args{x264Path()};
    if (crf)
        args << "--crf" << quantizer->text();
    else
        args << "--bitrate" << quantizer->text() << "--pass" << QString::number(state.currentPass);

    if (const auto preset = presetKeywords().find(presetMode->titleOfSelectedItem());
        preset != presetKeywords().cend())
        args << "--preset" << *preset;
    if (const auto tune = tuneKeywords().find(tuneMode->titleOfSelectedItem());
        tune != tuneKeywords().cend())
        args << "--tune" << *tune;

    switch (levelPopUp->selectedTag()) {
    case 1:
        args << "--level"
             << "4.1";
        break;
    case 2:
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
        switch (audioMode->selectedTag()) {
        case 0:
        case 1: {
            // A job converts once and gives every pass that file.
            const QString aac =
                m_jobAudioFile.isEmpty() ? audioEncode(audioSource) : m_jobAudioFile;
            // The conversion could not run and has told the user why; no pass can start.
            if (aac.isEmpty())
                return {};
            args << "--acodec"
                 << "copy"
                 << "--audiofile" << aac;
            break;
        }
        case 2:
            args << "--acodec"
                 << "mp3"
                 << "--aquality" << QString::number(audioQuality->selectedTag());
            break;
        case 3:
            args << "--acodec"
                 << "mp3"
                 << "--abitrate" << audioQuality->titleOfSelectedItem();
            break;
        case 4:
            args << "--acodec"
                 << "alac";
            break;
        case 5:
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
