#include "encoder/EncodeSettings.h"
#include "encoder/EncoderChoices.h"
#include "form/DepthSection.h"
#include "form/OutcomeSection.h"
#include "form/TessorController.h"
#include "form/TracksSection.h"
#include "picture/PictureSection.h"
#include "platform/DiagnosticLog.h"
#include "platform/ShownNumbers.h"
#include "presets/Preset.h"
#include "presets/PresetStore.h"
#include "widgets/Dialogs.h"
#include "widgets/DoubleSlider.h"
#include "widgets/Menu.h"
#include "widgets/PopUp.h"
#include "widgets/RadioGroup.h"
#include "widgets/Stepper.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace
{

// A function, not a constant: a translation is loaded after static initialisation.
QString presetsTitle()
{
    return TessorController::tr("O&wn Presets");
}

// The "Last used" preset is kept under its English name, which its file is named after; it is
// shown in the user's language.
QString shownName(const QString &name)
{
    return name == PresetStore::lastUsedName ? TessorController::tr("Last used") : name;
}

int tagOfTitle(const PopUp *popup, const QString &title)
{
    for (int i = 0; i < popup->count(); ++i) {
        if (popup->titleOfItem(i) == title)
            return popup->itemData(i).toInt();
    }
    return -1;
}

// A typed value is taken as the user's leaving the field takes it; a text the field would
// change when taken ("23.5", "007") is then typed again, as it was when the preset was
// saved.
void typeValue(QLineEdit *field, const QString &text, const std::function<void()> &take)
{
    // The handler is called here because setText does not emit editingFinished. With "007", if
    // take leaves "7" in the field, the texts differ and "007" is put back without take running
    // again.
    field->setText(text);
    take();
    if (field->text() != text)
        field->setText(text);
}

// The menu of the audio mode whose quality items hold this tag and title. ALAC and copy show
// none, yet the popup keeps the items of the mode before.
Menu *menuHolding(const QList<Menu *> &menus, int tag, const QString &title)
{
    // The tag doubles as an index into a menu's items: tag 2 fits only a menu whose third item has
    // that title. Should two menus fit, the earlier in the list wins; a negative tag fits none.
    for (Menu *menu : menus) {
        const QList<Menu::Item> &items = menu->items();
        if (tag >= 0 && tag < items.size() && items.at(tag).title == title)
            return menu;
    }
    return nullptr;
}

// At most about `most` characters of `text`: its start and end, the middle left out.
QString shortened(const QString &text, qsizetype most)
{
    // Of 1000 characters with a bound of 400, the first 300 and the last 100 stay; the mark
    // between them makes the result 403 long.
    if (text.size() <= most)
        return text;
    return text.left(most * 3 / 4) + QStringLiteral(" … ") + text.right(most / 4);
}

} // namespace

// Takes ownership and drops the store held before. The preset actions use m_presetStore without
// testing it, so this has to come first.
void TessorController::setPresetStore(std::unique_ptr<PresetStore> store)
{
    m_presetStore = std::move(store);
}

bool TessorController::applyPreset(const Preset &preset)
{
    const EncodeSettings &s = preset.settings;
    if (const QString unfit = Preset::check(s); !unfit.isEmpty()) {
        Dialogs::alert(
            tr("The preset cannot be applied"),
            tr("In the preset \"%1\", %2. The form was not changed.").arg(preset.name, unfit));
        return false;
    }

    auto choose = [](PopUp *popup, int tag) { popup->selectItemWithTag(tag); };

    choose(encodeMode, tagOf(s.rateMode));
    changeRateMode(encodeMode);
    // A CRF's point is shown as the locale's separator, which reads back as the point; a
    // target size's unit goes to its popup.
    typeValue(quantizer,
              ShownNumbers::fromC(outcomeSection
                                      ? outcomeSection->fieldText(s.rateMode, s.rateValue)
                                      : s.rateValue),
              [this] { quantStepperSet(quantizer); });
    if (outcomeSection)
        outcomeSection->setCrfRange(s.crfLow, s.crfHigh);

    choose(presetMode, tagOfTitle(presetMode, s.presetTitle));
    choose(tuneMode, tagOfTitle(tuneMode, s.tuneTitle));
    changeTune(tuneMode);
    // Only what was moved after the tune is moved again; the rest is the tune's own.
    if (s.deblockChanged) {
        deblockASlider->setIntValue(s.deblockA.toInt());
        deblockBSlider->setIntValue(s.deblockB.toInt());
        updateDeblockSlider(deblockASlider);
    }
    if (s.vaqChanged) {
        VAQSlider->setDoubleValue(s.vaqStrength);
        updateVAQSlider(VAQSlider);
    }
    if (s.psyRDChanged) {
        const auto strength = [](const QString &text) {
            return text == QLatin1String("Off") ? 0.0 : text.toDouble();
        };
        RDSlider->setDoubleValue(strength(s.psyRDText));
        updateRDSlider(RDSlider);
        TrellisSlider->setDoubleValue(strength(s.psyTrellisText));
        updateTrellisSlider(TrellisSlider);
    }
    VAQAutoCheckBox->setCheckState(s.vaqAuto ? Qt::Checked : Qt::Unchecked);
    vaqCheck(VAQAutoCheckBox);
    fadeCompensationSlider->setDoubleValue(s.fadeCompensation);
    updateFadeCompSlider(fadeCompensationSlider);

    // Before the level, so that Baseline never meets a depth it cannot hold.
    if (depthSection)
        depthSection->applyDepth(s.outputDepth);
    choose(levelPopUp, tagOf(s.level));
    typeValue(SARXField, s.sarX, [this] { sarxStepperSet(SARXField); });
    typeValue(SARYField, s.sarY, [this] { saryStepperSet(SARYField); });
    onlyKeyframesCheckBox->setCheckState(s.onlyKeyframes ? Qt::Checked : Qt::Unchecked);
    displayStatsCheckBox->setCheckState(s.displayStats ? Qt::Checked : Qt::Unchecked);
    customFlags->setText(s.customFlags);
    if (pictureSection)
        pictureSection->setSettings(s.picture);

    containerRadio->selectTag(tagOf(preset.container));
    changeContainer(containerRadio);

    // The quality is chosen in the mode that shows it; ALAC and copy come after, keeping it.
    const QList<Menu *> menus{aacqualityMenu, aacbitrateMenu, mp3QualityMenu, mp3bitrateMenu};
    Menu *qualityMenu = menuHolding(menus, s.audioQualityTag, s.audioQualityTitle);
    if (qualityMenu) {
        choose(audioMode, static_cast<int>(menus.indexOf(qualityMenu)));
        changeAudioMode(audioMode);
        audioQuality->selectItemWithTag(s.audioQualityTag);
    }
    if (audioMode->selectedTag() != tagOf(s.audioMode)) {
        choose(audioMode, tagOf(s.audioMode));
        changeAudioMode(audioMode);
    }
    if (tracksSection)
        tracksSection->setChoice(s.tracks);
    return true;
}

void TessorController::showSelectedPreset()
{
    if (!presetsButton)
        return;
    // The name is data: a "&" in it is shown, not taken as a key. A long one is cut short, so
    // that it cannot widen the form past a small screen; the description has it whole.
    QString name = presetsButton->fontMetrics().elidedText(
        shownName(selectedPreset), Qt::ElideMiddle,
        presetsButton->fontMetrics().averageCharWidth() * 28);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    //: The presets button with the preset chosen; its key as in "O&wn Presets"
    presetsButton->setText(selectedPreset.isEmpty() ? presetsTitle()
                                                    : tr("O&wn Presets: %1").arg(name));
    presetsButton->setAccessibleDescription(selectedPreset.isEmpty()
                                                ? tr("No preset chosen")
                                                : tr("Chosen: %1").arg(shownName(selectedPreset)));
}

void TessorController::presetChosen(const QString &name)
{
    QString error;
    const std::optional<Preset> preset = m_presetStore->load(name, &error);
    if (!preset) {
        Dialogs::alert(tr("The preset could not be read"),
                       error + tr(" The form was not changed."));
        return;
    }
    if (!applyPreset(*preset))
        return;
    selectedPreset = preset->name;
    showSelectedPreset();
}

std::optional<Preset> TessorController::formAsPreset(const QString &name)
{
    Preset preset = formPreset();
    preset.name = name;
    if (const QString unfit = Preset::check(preset.settings); !unfit.isEmpty()) {
        Dialogs::alert(tr("The preset was not saved"),
                       tr("On the form, %1. Correct it, then save again.").arg(unfit));
        return std::nullopt;
    }
    return preset;
}

QString TessorController::askPresetName(const QString &title, const QString &initial,
                                        const QString &keep)
{
    QString offered = initial;
    for (;;) {
        const QString typed = Dialogs::askText(title, tr("Preset name:"), offered);
        if (typed.isNull())
            return {};
        QString name = typed.simplified();
        // A rename that cannot take the name goes back to its dialog with the text as typed,
        // so that one letter can be changed rather than the whole name typed again.
        const bool again = !keep.isEmpty();
        offered = typed;
        if (name.isEmpty()) {
            Dialogs::alert(tr("The preset needs a name"),
                           tr("Type a name for the preset, then try again."));
            if (again)
                continue;
            return {};
        }
        if (name.compare(PresetStore::lastUsedName, Qt::CaseInsensitive) == 0 ||
            name.compare(shownName(PresetStore::lastUsedName), Qt::CaseInsensitive) == 0) {
            Dialogs::alert(tr("That name is taken"),
                           tr("\"%1\" is kept for the settings of the last job "
                              "Tessor started. Choose another name.")
                               .arg(shownName(PresetStore::lastUsedName)));
            if (again)
                continue;
            return {};
        }
        const std::optional<QString> existing = m_presetStore->existingName(name);
        const bool sameFile =
            !keep.isEmpty() && m_presetStore->filePath(keep) == m_presetStore->filePath(name);
        if (existing && !sameFile &&
            !Dialogs::question(tr("Replace the preset?"),
                               tr("A preset named \"%1\" exists. Do you want to "
                                  "replace it?")
                                   .arg(*existing))) {
            if (again)
                continue;
            return {};
        }
        return name;
    }
}

void TessorController::presetSaveAs(QObject *)
{
    // The form is checked before a name is asked for: no name is typed in vain.
    if (!formAsPreset(QStringLiteral("-")))
        return;
    const QString name = askPresetName(tr("Save Preset"), {}, {});
    if (name.isNull())
        return;
    const std::optional<Preset> preset = formAsPreset(name);
    QString error;
    if (!m_presetStore->save(*preset, &error)) {
        Dialogs::alert(tr("The preset was not saved"),
                       tr("%1 could not be written: %2.")
                           .arg(QDir::toNativeSeparators(m_presetStore->filePath(name)), error));
        return;
    }
    selectedPreset = name;
    showSelectedPreset();
    emit presetsChanged();
}

void TessorController::presetUpdate(QObject *)
{
    if (selectedPreset.isEmpty())
        return;
    const std::optional<Preset> preset = formAsPreset(selectedPreset);
    if (!preset)
        return;
    QString error;
    if (!m_presetStore->save(*preset, &error))
        Dialogs::alert(
            tr("The preset was not updated"),
            tr("%1 could not be written: %2.")
                .arg(QDir::toNativeSeparators(m_presetStore->filePath(selectedPreset)), error));
}

void TessorController::presetRename(QObject *)
{
    if (selectedPreset.isEmpty())
        return;
    const QString name = askPresetName(tr("Rename Preset"), selectedPreset, selectedPreset);
    if (name.isNull() || name == selectedPreset)
        return;
    QString error;
    if (!m_presetStore->rename(selectedPreset, name, &error)) {
        Dialogs::alert(tr("The preset was not renamed"), error);
        return;
    }
    selectedPreset = name;
    showSelectedPreset();
    emit presetsChanged();
}

void TessorController::presetDelete(QObject *)
{
    if (selectedPreset.isEmpty())
        return;
    if (!Dialogs::question(tr("Delete the preset?"),
                           tr("The preset \"%1\" will be deleted. The form keeps "
                              "its settings.")
                               .arg(selectedPreset)))
        return;
    QString error;
    if (!m_presetStore->remove(selectedPreset, &error)) {
        Dialogs::alert(tr("The preset was not deleted"), error);
        return;
    }
    selectedPreset.clear();
    showSelectedPreset();
    emit presetsChanged();
}

void TessorController::presetImport(QObject *)
{
    const QString path = Dialogs::openFile(Dialogs::Panel::Preset);
    if (path.isNull())
        return;
    QString error;
    std::optional<Preset> preset = PresetStore::importFile(path, &error);
    if (!preset) {
        Dialogs::alert(
            tr("The preset could not be imported"),
            tr("%1: %2. Nothing was changed.").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // Extra options reach x264 as they stand, and some of them write files (--output,
    // --dump-yuv, --stats): a preset from elsewhere shows them before it is taken. Long ones
    // are cut short in the question and shown whole (up to a bound) in a scrolling view:
    // laying out a megabyte as one label held the window for many seconds.
    const QString &flags = preset->settings.customFlags;
    if (!flags.trimmed().isEmpty()) {
        constexpr qsizetype shownInline = 400;
        constexpr qsizetype shownInView = 20000;
        const bool elided = flags.size() > shownInline;
        const QString inlineFlags = shortened(flags, shownInline);
        QString text = tr("The preset \"%1\" passes these options to x264 as they "
                          "stand:\n\n%2\n\nImport it only if you trust where it "
                          "came from.")
                           .arg(shortened(preset->name, 200), inlineFlags);
        QString whole;
        if (elided) {
            text += QLatin1Char(' ') + tr("They are %1 characters long; Show Details… shows "
                                          "them.")
                                           .arg(flags.size());
            whole = flags.size() > shownInView
                        ? flags.left(shownInView) +
                              tr("\n… and %1 more characters.").arg(flags.size() - shownInView)
                        : flags;
        }
        if (!Dialogs::question(tr("Import a preset with extra options?"), text, whole))
            return;
    }
    if (preset->name.compare(PresetStore::lastUsedName, Qt::CaseInsensitive) == 0)
        preset->name = QFileInfo(path).completeBaseName();
    if (const std::optional<QString> existing = m_presetStore->existingName(preset->name);
        existing && !Dialogs::question(tr("Replace the preset?"),
                                       tr("A preset named \"%1\" exists. Do you want to replace "
                                          "it with the imported one?")
                                           .arg(*existing)))
        return;
    if (!m_presetStore->save(*preset, &error)) {
        Dialogs::alert(
            tr("The preset could not be imported"),
            tr("%1 could not be written: %2.")
                .arg(QDir::toNativeSeparators(m_presetStore->filePath(preset->name)), error));
        return;
    }
    emit presetsChanged();
    // Kept, then shown: what was imported is what the form now holds.
    presetChosen(preset->name);
}

void TessorController::presetExport(QObject *)
{
    if (selectedPreset.isEmpty())
        return;
    QString error;
    const std::optional<Preset> preset = m_presetStore->load(selectedPreset, &error);
    if (!preset) {
        Dialogs::alert(tr("The preset could not be read"), error);
        return;
    }
    const QString path =
        Dialogs::saveFile(Dialogs::Panel::PresetExport, preset->name + QStringLiteral(".json"));
    if (path.isNull())
        return;
    if (!PresetStore::exportFile(*preset, path, &error))
        Dialogs::alert(
            tr("The preset was not exported"),
            tr("%1 could not be written: %2.").arg(QDir::toNativeSeparators(path), error));
}

void TessorController::toggleStartWithLastUsed(QObject *)
{
    const bool on = !m_presetStore->startsWithLastUsed();
    QString error;
    if (!m_presetStore->setStartsWithLastUsed(on, &error))
        Dialogs::alert(tr("The setting was not saved"),
                       tr("%1 Tessor starts as before.").arg(error));
}

// Silent when the setting is off or no last-used preset is stored. Otherwise it goes the way of a
// choice in the menu, alerts included.
void TessorController::startFromLastUsed()
{
    if (!m_presetStore->startsWithLastUsed() ||
        !m_presetStore->existingName(PresetStore::lastUsedName))
        return;
    presetChosen(PresetStore::lastUsedName);
}

void TessorController::rememberLastUsed(const EncodeSettings &settings)
{
    const Preset preset = Preset::fromSettings(PresetStore::lastUsedName, settings);
    // A job from an older queue may hold values the form cannot show; the form could not
    // start from them, so the last ones it could stay.
    if (const QString unfit = Preset::check(preset.settings); !unfit.isEmpty()) {
        DiagnosticLog::write(
            tr("The \"Last used\" preset was kept as it was: in the job's settings, %1")
                .arg(unfit));
        return;
    }
    if (m_presetStore->holds(preset))
        return;
    QString error;
    if (!m_presetStore->save(preset, &error))
        DiagnosticLog::write(tr("The \"Last used\" preset could not be written: %1").arg(error));
}

void TessorController::refreshPresetsMenu()
{
    if (!presetsMenu)
        return;
    presetsMenu->clear();
    // The menu is rebuilt at each opening; clear() takes its actions, not the group that made
    // them exclusive.
    qDeleteAll(presetsMenu->findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
    const PresetStore::Listing listing = m_presetStore->list();
    QActionGroup *group = nullptr;
    // A long name is cut short in the menu, whole in its tooltip: the menu keeps to a width a
    // small screen shows beside the button.
    const QFontMetrics metrics(presetsMenu->font());
    presetsMenu->setToolTipsVisible(true);
    for (const Preset &preset : listing.presets) {
        QString label = metrics.elidedText(shownName(preset.name), Qt::ElideMiddle,
                                           metrics.averageCharWidth() * 40);
        const bool elided = label != shownName(preset.name);
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = presetsMenu->addAction(label);
        if (elided)
            action->setToolTip(preset.name);
        action->setCheckable(true);
        action->setChecked(preset.name == selectedPreset);
        if (!group)
            group = new QActionGroup(presetsMenu);
        group->addAction(action);
        const QString name = preset.name;
        connect(action, &QAction::triggered, this, [this, name] { presetChosen(name); });
    }
    if (listing.presets.isEmpty())
        presetsMenu->addAction(tr("No presets yet"))->setEnabled(false);
    for (const QString &problem : listing.problems) {
        QAction *broken = presetsMenu->addAction(
            tr("Unreadable preset file: %1")
                .arg(QFileInfo(problem.section(QLatin1Char(':'), 0, 0)).fileName()));
        broken->setEnabled(false);
        broken->setToolTip(problem);
    }
    presetsMenu->addSeparator();
    const bool chosen = !selectedPreset.isEmpty();
    auto item = [this](const QString &text, void (TessorController::*action)(QObject *),
                       bool enabled) {
        QAction *a = presetsMenu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, action, a] { (this->*action)(a); });
        return a;
    };
    item(tr("&Save As…"), &TessorController::presetSaveAs, true);
    item(tr("&Update"), &TessorController::presetUpdate, chosen);
    item(tr("&Rename…"), &TessorController::presetRename, chosen);
    item(tr("&Delete"), &TessorController::presetDelete, chosen);
    presetsMenu->addSeparator();
    item(tr("&Import…"), &TessorController::presetImport, true);
    item(tr("&Export…"), &TessorController::presetExport, chosen);
    presetsMenu->addSeparator();
    QAction *start = item(tr("Start With &Last Used Settings"),
                          &TessorController::toggleStartWithLastUsed, true);
    start->setCheckable(true);
    start->setChecked(m_presetStore->startsWithLastUsed());
}
