#include "controller/ControllerState.h"
#include "controller/TessorController.h"
#include "platform/DoubleSlider.h"
#include "platform/PopUp.h"
#include "platform/TextReadings.h"

#include <QCheckBox>
#include <QLabel>
#include <iterator>

namespace
{

// x264's defaults for each tune, as the form's sliders show them.
struct TuneDefaults {
    int deblockA;
    int deblockB;
    double vaq;
    double psyRD;
    double psyTrellis;
};

constexpr TuneDefaults tuneTable[] = {
    {0, 0, 1.0, 1.0, 0.0},    // Default
    {1, 1, 0.6, 0.4, 0.0},    // Animation
    {-1, -1, 1.0, 1.0, 0.15}, // Film
    {-2, -2, 0.5, 1.0, 0.25}, // Grain
    {0, 0, 0.6, 0.4, 0.0},    // Fastdecode
};

// The command-line builder copies these label texts into the encoder's arguments, so a
// slider at zero must read "Off" and any other value exactly six decimals. NaN is not zero.
void showStrength(const DoubleSlider *slider, QLabel *label)
{
    const double value = slider->doubleValue();
    label->setText(value == 0.0 ? QStringLiteral("Off") : TextReadings::formatFixed(value));
}

} // namespace

// A tune choice loads that tune's values and makes them the baseline again: the labels are
// refreshed (which marks every slider as moved) and only then are the changed-flags cleared,
// so the builder leaves the tune's own values to x264.
void TessorController::changeTune(QObject *)
{
    const int tag = tuneMode->selectedTag();
    if (tag >= 0 && tag < static_cast<int>(std::size(tuneTable))) {
        const TuneDefaults &row = tuneTable[tag];
        deblockASlider->setIntValue(row.deblockA);
        deblockBSlider->setIntValue(row.deblockB);
        VAQSlider->setDoubleValue(row.vaq);
        RDSlider->setDoubleValue(row.psyRD);
        TrellisSlider->setDoubleValue(row.psyTrellis);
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
