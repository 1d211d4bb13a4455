#include "encoder/EncoderChoices.h"
#include "form/ControllerState.h"
#include "form/SliderLabelText.h"
#include "form/TessorController.h"
#include "platform/TextReadings.h"
#include "widgets/DoubleSlider.h"
#include "widgets/PopUp.h"

#include <QCheckBox>
#include <QLabel>

namespace
{

// The command-line builder copies these label texts into the encoder's arguments, so a
// slider at zero must read "Off" and any other value exactly six decimals (shown in the
// user's language, read back as they are: SliderLabelText). NaN is not zero.
void showStrength(const DoubleSlider *slider, QLabel *label)
{
    const double value = slider->doubleValue();
    label->setText(SliderLabelText::shown(value == 0.0 ? QStringLiteral("Off")
                                                       : TextReadings::formatFixed(value)));
}

} // namespace

// A tune choice loads that tune's values and makes them the baseline again: the labels are
// refreshed (which marks every slider as moved) and only then are the changed-flags cleared,
// so the builder leaves the tune's own values to x264.
void TessorController::changeTune(QObject *)
{
    // A tag without a row leaves the sliders as they are; the rest still happens.
    if (const EncoderChoices::Tune *tune = EncoderChoices::tuneWithTag(tuneMode->selectedTag())) {
        deblockASlider->setIntValue(tune->deblockA);
        deblockBSlider->setIntValue(tune->deblockB);
        VAQSlider->setDoubleValue(tune->vaq);
        RDSlider->setDoubleValue(tune->psyRD);
        TrellisSlider->setDoubleValue(tune->psyTrellis);
    }

    updateVAQSlider(VAQSlider);
    updateRDSlider(RDSlider);
    updateTrellisSlider(TrellisSlider);
    updateDeblockSlider(deblockASlider);

    ControllerState &state = controllerState();
    state.deblockChanged = false;
    state.vaqChanged = false;
    state.psyRDChanged = false;
}

void TessorController::updateVAQSlider(QObject *)
{
    showStrength(VAQSlider, VAQLabel);
    controllerState().vaqChanged = true;
}

void TessorController::updateRDSlider(QObject *)
{
    showStrength(RDSlider, RDLabel);
    controllerState().psyRDChanged = true;
}

void TessorController::updateTrellisSlider(QObject *)
{
    showStrength(TrellisSlider, TrellisLabel);
    controllerState().psyRDChanged = true;
}

// Fade compensation is not part of any tune, so it has no changed-flag.
void TessorController::updateFadeCompSlider(QObject *)
{
    showStrength(fadeCompensationSlider, fadeCompLabel);
}

// The two deblock values travel together as one --filter argument, so moving either slider
// refreshes both labels. They hold whole numbers and have no "Off" state.
void TessorController::updateDeblockSlider(QObject *)
{
    deblockALabel->setText(deblockASlider->stringValue());
    deblockBLabel->setText(deblockBSlider->stringValue());
    controllerState().deblockChanged = true;
}

// Automatic AQ picks its own strength, so the slider is only live while the box is clear;
// the slider keeps its value and label for when the box is cleared again.
void TessorController::vaqCheck(QObject *)
{
    VAQSlider->setEnabled(VAQAutoCheckBox->checkState() == Qt::Unchecked);
}
