#include "encoder/EncoderChoices.h"
#include "form/ControllerState.h"
#include "form/OutcomeSection.h"
#include "form/TessorController.h"
#include "platform/DiagnosticLog.h"
#include "platform/TextReadings.h"
#include "widgets/PopUp.h"
#include "widgets/Stepper.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace
{

// The caption names the mode, in the user's language. Functions, not constants: a
// translation is loaded after static initialisation.
QString quantizerCaption()
{
    return TessorController::tr("Quantizer:");
}

QString bitrateCaption()
{
    return TessorController::tr("Bitrate:");
}

QString targetSizeCaption()
{
    return TessorController::tr("Size:");
}

QString targetQualityCaption()
{
    return TessorController::tr("SSIM (dB):");
}

// A stepper action comes either from the stepper or from its field (editingFinished), and
// both read as an integer the same way the form reads any number. Anything else sent it by
// mistake and has no value to offer.
std::optional<int> senderIntValue(QObject *sender)
{
    if (auto *stepper = qobject_cast<Stepper *>(sender))
        return stepper->intValue();
    if (auto *field = qobject_cast<QLineEdit *>(sender))
        return TextReadings::intValue(field->text());
    return std::nullopt;
}

// The value field and its stepper always show the same integer, and the field's text is
// replaced by it, so "23.9" becomes "23" once taken.
void showPairValue(QLineEdit *field, Stepper *stepper, int value)
{
    field->setText(QString::number(value));
    stepper->setIntValue(value);
}

void setRateStepper(Stepper *stepper, double maximum, int value)
{
    stepper->setMaxValue(maximum);
    stepper->setMinValue(0);
    stepper->setIncrement(1);
    stepper->setIntValue(value);
}

} // namespace

// Every rate mode shares one field; the caption says which value the field holds now, so a
// switch puts that value aside and brings back the other mode's. Only a caption naming
// another mode than the one chosen triggers a switch: re-choosing the shown mode, or a
// caption that names none, changes nothing. A field left empty or half typed holds no value:
// what it showed before (its stepper still has it) is put aside, rather than a 0 read from
// nothing (a CRF of 0 is lossless).
void TessorController::changeRateMode(QObject *)
{
    ControllerState &state = controllerState();
    const int tag = encodeMode->selectedTag();
    const bool constantQuality = tag == tagOf(RateMode::ConstantQuality);
    const bool targetSize = tag == tagOf(RateMode::TargetSize);
    const bool targetQuality = tag == tagOf(RateMode::TargetQuality);
    const QString caption = quantLabel->text();

    if (constantQuality && caption == bitrateCaption()) {
        DiagnosticLog::write(QStringLiteral("Shifing to CRF Mode..."));
        const int leftBitrate = quantizer->hasAcceptableInput()
                                    ? TextReadings::intValue(quantizer->text())
                                    : quantStepper->intValue();
        quantLabel->setText(quantizerCaption());
        quantizer->setText(QString::number(state.savedQuantizer));
        setRateStepper(quantStepper, 51, state.savedQuantizer);
        state.savedBitrate = leftBitrate;
    } else if (!constantQuality && !targetSize && !targetQuality && caption == quantizerCaption()) {
        DiagnosticLog::write(QStringLiteral("Shifing to Bitrate Mode..."));
        const int leftQuantizer = quantizer->hasAcceptableInput()
                                      ? TextReadings::intValue(quantizer->text())
                                      : quantStepper->intValue();
        quantLabel->setText(bitrateCaption());
        quantizer->setText(QString::number(state.savedBitrate));
        setRateStepper(quantStepper, 1000000, state.savedBitrate);
        state.savedQuantizer = leftQuantizer;
    } else {
        // The targets, to or from any mode: the same putting aside and bringing back.
        const QString wanted = constantQuality ? quantizerCaption()
                               : targetSize    ? targetSizeCaption()
                               : targetQuality ? targetQualityCaption()
                                               : bitrateCaption();
        const bool known = caption == quantizerCaption() || caption == bitrateCaption() ||
                           caption == targetSizeCaption() || caption == targetQualityCaption();
        if (!known || caption == wanted)
            return;
        const bool acceptable = quantizer->hasAcceptableInput();
        if (caption == quantizerCaption())
            state.savedQuantizer =
                acceptable ? TextReadings::intValue(quantizer->text()) : quantStepper->intValue();
        else if (caption == bitrateCaption())
            state.savedBitrate =
                acceptable ? TextReadings::intValue(quantizer->text()) : quantStepper->intValue();
        else if (caption == targetSizeCaption() && acceptable)
            state.savedTargetSize = quantizer->text();
        else if (caption == targetQualityCaption() && acceptable)
            state.savedTargetQuality = quantizer->text();
        if (wanted == quantizerCaption()) {
            DiagnosticLog::write(QStringLiteral("Shifing to CRF Mode..."));
            quantLabel->setText(quantizerCaption());
            quantizer->setText(QString::number(state.savedQuantizer));
            setRateStepper(quantStepper, 51, state.savedQuantizer);
        } else if (wanted == bitrateCaption()) {
            DiagnosticLog::write(QStringLiteral("Shifing to Bitrate Mode..."));
            quantLabel->setText(bitrateCaption());
            quantizer->setText(QString::number(state.savedBitrate));
            setRateStepper(quantStepper, 1000000, state.savedBitrate);
        } else if (wanted == targetSizeCaption()) {
            DiagnosticLog::write(QStringLiteral("Shifting to Target Size Mode..."));
            quantLabel->setText(targetSizeCaption());
            quantizer->setText(state.savedTargetSize);
            setRateStepper(quantStepper, 1000000, TextReadings::intValue(state.savedTargetSize));
        } else {
            DiagnosticLog::write(QStringLiteral("Shifting to Target Quality Mode..."));
            quantLabel->setText(targetQualityCaption());
            quantizer->setText(state.savedTargetQuality);
            setRateStepper(quantStepper, 100, TextReadings::intValue(state.savedTargetQuality));
        }
    }
    if (outcomeSection)
        outcomeSection->showMode(static_cast<RateMode>(tag));
}

void TessorController::quantStepperSet(QObject *sender)
{
    // A target's size or SSIM keeps its decimals as typed ("4.7" GB); the stepper steps whole
    // units of it.
    const QString caption = quantLabel->text();
    if (caption == targetSizeCaption() || caption == targetQualityCaption()) {
        if (auto *stepper = qobject_cast<Stepper *>(sender))
            quantizer->setText(QString::number(stepper->intValue()));
        else
            quantStepper->setIntValue(TextReadings::intValue(quantizer->text()));
        if (outcomeSection && caption == targetQualityCaption())
            outcomeSection->rateTyped(quantizer->text());
        return;
    }
    const std::optional<int> value = senderIntValue(sender);
    if (!value)
        return;
    controllerState().quantStepperValue = *value;
    updateQuantStepper();
}

void TessorController::updateQuantStepper()
{
    showPairValue(quantizer, quantStepper, controllerState().quantStepperValue);
}

void TessorController::sarxStepperSet(QObject *sender)
{
    const std::optional<int> value = senderIntValue(sender);
    if (!value)
        return;
    controllerState().sarXValue = *value;
    updateSARXStepper();
}

void TessorController::updateSARXStepper()
{
    showPairValue(SARXField, SARXStepper, controllerState().sarXValue);
}

void TessorController::saryStepperSet(QObject *sender)
{
    const std::optional<int> value = senderIntValue(sender);
    if (!value)
        return;
    controllerState().sarYValue = *value;
    updateSARYStepper();
}

void TessorController::updateSARYStepper()
{
    showPairValue(SARYField, SARYStepper, controllerState().sarYValue);
}

void TessorController::estimate(QObject *)
{
    if (outcomeSection)
        outcomeSection->estimateOrStop();
}

void TessorController::changeTargetQuality(QObject *)
{
    if (outcomeSection)
        outcomeSection->levelPicked(quantizer);
}
