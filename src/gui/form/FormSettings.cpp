#include "form/TessorController.h"

#include "encoder/EncodeSettings.h"
#include "form/ControllerState.h"
#include "form/DepthSection.h"
#include "form/OutcomeSection.h"
#include "form/SliderLabelText.h"
#include "form/TracksSection.h"
#include "picture/PictureSection.h"
#include "platform/ShownNumbers.h"
#include "presets/Preset.h"
#include "presets/PresetStore.h"
#include "widgets/DoubleSlider.h"
#include "widgets/PopUp.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace
{

// Only a fully ticked box counts; a partly checked one does not.
bool ticked(const QCheckBox *box)
{
    return box->checkState() == Qt::Checked;
}

} // namespace

// The one place the form is read for an encode: every control the vector depends on, plus
// the changed-flags kept beside the sliders.
EncodeSettings TessorController::encodeSettings() const
{
    const ControllerState &state = controllerState();
    EncodeSettings s;
    s.x264Path = x264Path();
    s.source = sourceFileBox->text();
    s.destination = destFileBox->text();
    s.audioSource = audioSourceFileBox->text();
    if (!s.source.isEmpty() && s.source == state.probedSource)
        s.sourceFacts = state.sourceFacts;
    if (!s.audioSource.isEmpty() && s.audioSource == state.probedAudioSource)
        s.audioSourceFacts = state.audioSourceFacts;

    s.rateMode = static_cast<RateMode>(encodeMode->selectedTag());
    // As typed, with the locale's decimal separator made a point for x264 and the files; a
    // target size with its unit.
    s.rateValue = ShownNumbers::toC(quantizer->text());
    if (outcomeSection)
        s.rateValue = outcomeSection->rateValue(s.rateMode, s.rateValue);
    if (outcomeSection && s.rateMode == RateMode::TargetQuality)
        std::tie(s.crfLow, s.crfHigh) = outcomeSection->crfRange();
    s.presetTitle = presetMode->titleOfSelectedItem();
    s.tuneTitle = tuneMode->titleOfSelectedItem();
    s.level = static_cast<Level>(levelPopUp->selectedTag());

    s.deblockA = deblockALabel->text();
    s.deblockB = deblockBLabel->text();
    s.deblockChanged = state.deblockChanged;
    s.vaqAuto = ticked(VAQAutoCheckBox);
    s.vaqStrength = VAQSlider->doubleValue();
    s.vaqText = SliderLabelText::recorded(VAQLabel->text());
    s.vaqChanged = state.vaqChanged;
    s.psyRDText = SliderLabelText::recorded(RDLabel->text());
    s.psyTrellisText = SliderLabelText::recorded(TrellisLabel->text());
    s.psyRDChanged = state.psyRDChanged;
    s.fadeCompensation = fadeCompensationSlider->doubleValue();
    s.fadeCompensationText = SliderLabelText::recorded(fadeCompLabel->text());

    s.sarX = SARXField->text();
    s.sarY = SARYField->text();
    s.onlyKeyframes = ticked(onlyKeyframesCheckBox);
    s.displayStats = ticked(displayStatsCheckBox);
    s.customFlags = customFlags->text();
    if (depthSection)
        s.outputDepth = depthSection->depth();

    s.audioMode = static_cast<AudioMode>(audioMode->selectedTag());
    s.audioQualityTag = audioQuality->selectedTag();
    s.audioQualityTitle = audioQuality->titleOfSelectedItem();
    if (pictureSection)
        s.picture = pictureSection->settings();
    if (tracksSection)
        s.tracks = tracksSection->choice();
    return s;
}

Preset TessorController::formPreset() const
{
    Preset preset = Preset::fromSettings(QString(), encodeSettings());
    // The radio buttons, not the destination's name: the form may have no destination yet.
    preset.container =
        containerRadio->selectedTag() == tagOf(Container::Mp4) ? Container::Mp4 : Container::Mkv;
    // Named after the preset chosen last while the form still holds exactly that preset; a
    // control changed since makes it the form's own settings again.
    if (!selectedPreset.isEmpty() && m_presetStore) {
        QString ignored;
        const std::optional<Preset> chosen = m_presetStore->load(selectedPreset, &ignored);
        if (chosen && chosen->settings == preset.settings && chosen->container == preset.container)
            preset.name = chosen->name;
    }
    return preset;
}
