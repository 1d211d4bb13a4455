#include "app/ApplicationBuilder.h"

#include "encoder/EncoderChoices.h"
#include "form/DepthSection.h"
#include "form/JobEditor.h"
#include "form/OutcomeSection.h"
#include "form/QuitGuard.h"
#include "form/SliderLabelText.h"
#include "form/TessorController.h"
#include "form/TracksSection.h"
#include "form/TypedSourceField.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "panel/PanelCompletion.h"
#include "panel/PanelController.h"
#include "panel/PanelPause.h"
#include "panel/PanelSize.h"
#include "picture/PictureSection.h"
#include "presets/PresetStore.h"
#include "preview/PreviewOpener.h"
#include "queue/AfterQueue.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueWindow.h"
#include "queue/UnsavedQueueGuard.h"
#include "queue/WindowWatch.h"
#include "widgets/AccessibleControls.h"
#include "widgets/DoubleSlider.h"
#include "widgets/Menu.h"
#include "widgets/NumberValidator.h"
#include "widgets/PathField.h"
#include "widgets/PopUp.h"
#include "widgets/RadioGroup.h"
#include "widgets/Stepper.h"
#include "widgets/WindowKeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace
{

// Returns the object it was given, in its own type, so that creating, naming and storing a control
// fit in one expression. The tooltip branch is compiled for widgets alone, which lets the template
// take plain QObjects too: they have no setToolTip().
template <typename T> T *named(T *object, const char *name, const QString &toolTip = {})
{
    object->setObjectName(QLatin1String(name));
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if (!toolTip.isEmpty())
            object->setToolTip(toolTip);
    }
    return object;
}

QLabel *valueLabel(const char *name, const QString &text)
{
    auto *label = named(new QLabel(text), name);
    // Measured from a sample with a sign and six decimals, so the column keeps its width when a
    // reading goes from "Off" to "1.000000" and the slider beside it does not jump.
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance("-0.000000") + 8);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

Menu *menu(QObject *owner, const char *name, const QList<Menu::Item> &items)
{
    auto *m = named(new Menu(owner), name);
    for (const Menu::Item &item : items)
        m->addItem(item.title, item.tag, item.shown);
    return m;
}

// A row of controls inside a form or grid. A layout, not a widget of its own, so that the
// controls stay siblings of the row's label: the label then names its buddy to a screen
// reader.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true)
{
    // Made without a parent: the controls get theirs when the row is added to a layout that
    // already belongs to a group box.
    auto *layout = new QHBoxLayout;
    for (QWidget *child : widgets)
        layout->addWidget(child);
    // The stretch comes last and keeps the controls together on the left. Callers that insert more
    // controls by index have to stay in front of it.
    if (stretch)
        layout->addStretch(1);
    return layout;
}

QLabel *caption(const QString &text, QWidget *buddy)
{
    // QFormLayout sets the buddy itself only where it makes the label from a text and the field is
    // a widget. Grid cells and rows made of a layout need it set here, or the letter after the &
    // would lead nowhere.
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// A field with the validator of its rule; Up and Down in it step its stepper.
void pairField(QLineEdit *field, Stepper *stepper, const QString &subject,
               std::function<NumberRule()> rule)
{
    // The range comes as a function because the quantizer's depends on the rate mode. The field is
    // the validator's parent and frees it.
    field->setValidator(new NumberValidator(std::move(rule), field));
    stepper->attachField(field);
    stepper->setSubject(subject);
}

void buildFiles(TessorController *c, QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    auto fileRow = [&](int r, const QString &text, QLineEdit *field, QPushButton *button) {
        grid->addWidget(caption(text, field), r, 0, Qt::AlignRight);
        grid->addWidget(field, r, 1);
        grid->addWidget(button, r, 2);
    };
    c->sourceFileBox =
        named(new PathField, "sourceFileBox",
              TessorController::tr("The video to encode; x264 reads it as its input file"));
    c->sourceBrowseButton =
        named(new QPushButton(TessorController::tr("&Choose…")), "sourceBrowseButton",
              TessorController::tr("Choose the source video"));
    c->sourceBrowseButton->setAccessibleName(TessorController::tr("Choose source video…"));
    c->audioSourceFileBox =
        named(new PathField, "audioSourceFileBox",
              TessorController::tr(
                  "Where the soundtrack comes from (--audiofile); empty means no audio"));
    c->audioSourceBrowseButton =
        named(new QPushButton(TessorController::tr("C&hoose…")), "audioSourceBrowseButton",
              TessorController::tr("Choose a separate audio file"));
    c->audioSourceBrowseButton->setAccessibleName(TessorController::tr("Choose audio source…"));
    c->destFileBox =
        named(new PathField, "destFileBox",
              TessorController::tr("The file x264 writes (-o); it must end in .mkv or .mp4"));
    c->destBrowseButton =
        named(new QPushButton(TessorController::tr("Ch&oose…")), "destBrowseButton",
              TessorController::tr("Choose where to save the encoded file"));
    c->destBrowseButton->setAccessibleName(TessorController::tr("Choose destination…"));
    fileRow(0, TessorController::tr("&Source:"), c->sourceFileBox, c->sourceBrowseButton);
    fileRow(1, TessorController::tr("&Audio source:"), c->audioSourceFileBox,
            c->audioSourceBrowseButton);
    fileRow(2, TessorController::tr("&Destination:"), c->destFileBox, c->destBrowseButton);

    // The container belongs with the destination whose name it sets: on its line.
    c->containerRadio = named(new RadioGroup, "containerRadio");
    c->containerRadio->addOption(TessorController::tr("MP&4"), tagOf(Container::Mp4),
                                 TessorController::tr("Write an MP4 file (-o name.mp4)"));
    c->containerRadio->addOption(TessorController::tr("MK&V"), tagOf(Container::Mkv),
                                 TessorController::tr("Write a Matroska file (-o name.mkv)"));
    // The source's other tracks, read when the source is chosen (TracksSection); picture
    // subtitles are marked as left out while the destination is an .mp4.
    // The track list's button goes on the container's line, which has room to spare: the
    // source's line holds the crop.
    c->tracksSection = new TracksSection(box);
    grid->addWidget(new QLabel(TessorController::tr("Container:")), 2, 3);
    auto *containerLine = new QHBoxLayout;
    containerLine->addWidget(c->containerRadio);
    containerLine->addStretch(1);
    containerLine->addWidget(c->tracksSection->tracksButton);
    grid->addLayout(containerLine, 2, 4);
    grid->setColumnStretch(1, 1);
    const QList<QAbstractButton *> containers = c->containerRadio->group()->buttons();
    QWidget::setTabOrder(containers.last(), c->tracksSection->tracksButton);

    // The picture's crop and size, on the lines above the container (gui/picture).
    c->pictureSection = new PictureSection(c);
    c->pictureSection->addTo(grid, 0, 3, c->sourceBrowseButton, c->audioSourceBrowseButton);
    // Deinterlace and burn-in in a column of their own at the right, which the form's width
    // (set by the boxes below) leaves free; the burn-in offers the tracks the list read.
    PictureFilters *filters = c->pictureSection->filters;
    filters->addTo(grid, 0, 5, c->pictureSection->cropStopButton, c->pictureSection->scaleHeight);
    QObject::connect(c->tracksSection, &TracksSection::factsChanged, filters,
                     [filters, tracks = c->tracksSection] { filters->setTracks(tracks->facts()); });
}

void buildVideo(TessorController *c, QGroupBox *box)
{
    auto *form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight);

    c->encodeMode = named(
        new PopUp, "encodeMode",
        TessorController::tr("Constant quality in one pass (--crf) or an average bitrate in two "
                             "passes (--bitrate, --pass)"));
    c->encodeMode->addItem(TessorController::tr("Constant quality (CRF, one pass)"),
                           tagOf(RateMode::ConstantQuality));
    c->encodeMode->addItem(TessorController::tr("Average bitrate (two passes)"),
                           tagOf(RateMode::Bitrate));
    c->encodeMode->addItem(TessorController::tr("Target size (two passes)"),
                           tagOf(RateMode::TargetSize));
    c->encodeMode->addItem(TessorController::tr("Target quality (SSIM)"),
                           tagOf(RateMode::TargetQuality));
    form->addRow(TessorController::tr("&Rate control:"), c->encodeMode);

    c->quantLabel = named(new QLabel(TessorController::tr("Quantizer:")), "quantLabel");
    c->quantizer =
        named(new QLineEdit("20"), "quantizer",
              TessorController::tr(
                  "The value of --crf (0 to 51, lower is better) or of --bitrate (kbit/s)"));
    // Six digits of a bitrate (a seventh scrolls in): narrower than it was, for a target
    // quality's level on the same line.
    c->quantizer->setMaximumWidth(
        QFontMetrics(c->quantizer->font()).horizontalAdvance(QStringLiteral("000000")) + 12);
    c->quantLabel->setBuddy(c->quantizer);
    c->quantStepper =
        named(new Stepper, "quantStepper", TessorController::tr("Step the rate value"));
    c->quantStepper->setMinValue(0);
    c->quantStepper->setMaxValue(51);
    c->quantStepper->setIncrement(1);
    c->quantStepper->setIntValue(20);
    // The caption says which value the field holds: a constant rate factor, which x264 takes
    // with decimals, or a whole bitrate in kbit/s.
    QLabel *quantLabel = c->quantLabel;
    pairField(c->quantizer, c->quantStepper, TessorController::tr("the rate value"), [quantLabel] {
        if (quantLabel->text() == TessorController::tr("Bitrate:"))
            return NumberRule{1, 1000000, false};
        if (quantLabel->text() == TessorController::tr("Size:"))
            return NumberRule{0.001, 1000000, true};
        if (quantLabel->text() == TessorController::tr("SSIM (dB):"))
            return NumberRule{1, 100, true};
        return NumberRule{0, 51, true};
    });
    c->rateUnitLabel = named(new QLabel(TessorController::tr("kbit/s")), "rateUnitLabel");
    c->sizeEstimateLabel = named(new QLabel, "sizeEstimateLabel");
    // The estimate goes under the bitrate, shown in bitrate mode: beside it, it would widen
    // the form past a small screen, and a row of its own would make it too tall for one.
    // The choice by the outcome: a target's unit or level beside the value, and Estimate on
    // the line under it, which then says what the samples found.
    c->outcomeSection = new OutcomeSection([c] { return c->encodeSettings(); },
                                           c->sizeEstimateLabel, &c->temporaryFolder(), c);
    c->estimateButton = c->outcomeSection->button();
    c->targetSizeUnitPopUp = c->outcomeSection->sizeUnitPopUp();
    c->targetQualityPopUp = c->outcomeSection->qualityPopUp();
    c->crfRangeField = c->outcomeSection->crfRangeField();
    c->outcomeSection->showMode(RateMode::ConstantQuality);
    auto *rate = new QVBoxLayout;
    rate->setSpacing(0);
    auto *rateRow = row({c->quantizer, c->quantStepper, c->rateUnitLabel, c->targetSizeUnitPopUp,
                         c->targetQualityPopUp});
    rate->addLayout(rateRow);
    rate->addWidget(c->sizeEstimateLabel);
    form->addRow(c->quantLabel, rate);

    c->presetMode = named(
        new PopUp, "presetMode",
        TessorController::tr("--preset: slower presets give smaller files at the same quality"));
    int tag = 0;
    for (const EncoderChoices::Preset &preset : EncoderChoices::presets)
        c->presetMode->addItem(QString::fromLatin1(preset.title), tag++,
                               EncoderChoices::shownPresetTitle(QString::fromLatin1(preset.title)));
    c->presetMode->selectItemWithTag(EncoderChoices::defaultPresetTag);

    c->tuneMode = named(
        new PopUp, "tuneMode",
        TessorController::tr("--tune: loads the tune's deblocking, AQ and psy values into Tuning"));
    tag = 0;
    for (const EncoderChoices::Tune &tune : EncoderChoices::tunes)
        c->tuneMode->addItem(QString::fromLatin1(tune.title), tag++,
                             EncoderChoices::shownTuneTitle(QString::fromLatin1(tune.title)));
    // Preset and tune share a line: both are short words, and the form must fit small
    // screens.
    auto *presetAndTune = row({c->presetMode});
    presetAndTune->insertSpacing(1, 6);
    presetAndTune->insertWidget(2, caption(TessorController::tr("&Tune:"), c->tuneMode));
    presetAndTune->insertWidget(3, c->tuneMode);
    form->addRow(caption(TessorController::tr("&Preset:"), c->presetMode), presetAndTune);

    c->levelPopUp =
        named(new PopUp, "levelPopUp",
              TessorController::tr("--level and --profile restrictions for older players"));
    c->levelPopUp->addItem(TessorController::tr("No restriction"), tagOf(Level::Unrestricted));
    c->levelPopUp->addItem(TessorController::tr("Level 4.1 (Blu-ray, most TVs)"),
                           tagOf(Level::Level41));
    c->levelPopUp->addItem(TessorController::tr("Baseline, level 3.0 (old phones)"),
                           tagOf(Level::Baseline30));
    form->addRow(TessorController::tr("Compati&bility:"), c->levelPopUp);
    // The depth goes on the rate's line, the one with room to spare: beside the level popup's
    // long titles it would widen the form past a small screen. Every letter of its caption
    // is another control's key already; Tab reaches it right after the rate.
    c->depthSection = new DepthSection(c->levelPopUp, c);
    c->depthPopUp = c->depthSection->popUp();
    c->sourceColourLabel = c->depthSection->sourceLine();
    rateRow->insertSpacing(5, 12);
    rateRow->insertWidget(6, caption(TessorController::tr("Depth:"), c->depthPopUp));
    rateRow->insertWidget(7, c->depthPopUp);
    QWidget::setTabOrder(c->quantStepper, c->depthPopUp);

    c->onlyKeyframesCheckBox =
        named(new QCheckBox(TessorController::tr("&Keyframes only")), "onlyKeyframesCheckBox",
              TessorController::tr("--keyint 1: every frame is a keyframe (for editing)"));
    c->displayStatsCheckBox =
        named(new QCheckBox(TessorController::tr("Qualit&y statistics")), "displayStatsCheckBox",
              TessorController::tr("--psnr --ssim: report PSNR and SSIM at the end"));
    form->addRow("", row({c->onlyKeyframesCheckBox, c->displayStatsCheckBox}));

    c->customFlags = named(
        new QLineEdit, "customFlags",
        TessorController::tr("Further x264 options, separated by single spaces (e.g. --ref 4)"));
    c->customFlags->setPlaceholderText(TessorController::tr("e.g. --ref 4 --bframes 5"));
    // Estimate closes the box, after everything it estimates, where the field beside it can
    // give it room; what it finds goes on the line under the rate.
    // A target quality's CRF range stands there too, where the field gives it room.
    form->addRow(caption(TessorController::tr("E&xtra options:"), c->customFlags),
                 row({c->customFlags, c->outcomeSection->crfRangeCaption(), c->crfRangeField,
                      c->outcomeSection->crfFoundLabel(), c->estimateButton},
                     false));
    QWidget::setTabOrder(c->customFlags, c->crfRangeField);
    QWidget::setTabOrder(c->crfRangeField, c->estimateButton);
}

void buildTuning(TessorController *c, QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    int r = 0;
    auto sliderRow = [&](const QString &text, DoubleSlider *slider, QLabel *label,
                         QWidget *extra = nullptr) {
        grid->addWidget(caption(text, slider), r, 0, Qt::AlignRight);
        grid->addWidget(slider, r, 1);
        grid->addWidget(label, r, 2);
        if (extra)
            grid->addWidget(extra, r, 3);
        ++r;
    };

    c->deblockASlider = named(new DoubleSlider(-6, 6, 1), "deblockASlider",
                              TessorController::tr("--filter: deblocking strength (alpha)"));
    c->deblockASlider->setDoubleValue(0);
    c->deblockALabel = valueLabel("deblockALabel", "0");
    sliderRow(TessorController::tr("Deblock stre&ngth:"), c->deblockASlider, c->deblockALabel);
    c->deblockBSlider = named(new DoubleSlider(-6, 6, 1), "deblockBSlider",
                              TessorController::tr("--filter: deblocking threshold (beta)"));
    c->deblockBSlider->setDoubleValue(0);
    c->deblockBLabel = valueLabel("deblockBLabel", "0");
    sliderRow(TessorController::tr("Deb&lock threshold:"), c->deblockBSlider, c->deblockBLabel);

    c->VAQSlider = named(
        new DoubleSlider(0, 2, 0.05), "VAQSlider",
        TessorController::tr("--aq-strength: adaptive quantization strength; Off is --aq-mode 0"));
    c->VAQSlider->setDoubleValue(1.0);
    c->VAQLabel = valueLabel("VAQLabel", SliderLabelText::shown(QStringLiteral("1.000000")));
    c->VAQAutoCheckBox =
        named(new QCheckBox(TessorController::tr("Auto")), "VAQAutoCheckBox",
              TessorController::tr("--aq-mode 2 --aq-strength 1: automatic variance AQ"));
    c->VAQAutoCheckBox->setAccessibleName(TessorController::tr("Automatic AQ strength"));
    sliderRow(TessorController::tr("AQ stren&gth:"), c->VAQSlider, c->VAQLabel, c->VAQAutoCheckBox);

    c->RDSlider = named(new DoubleSlider(0, 2, 0.05), "RDSlider",
                        TessorController::tr("--psy-rd: psychovisual rate-distortion strength"));
    c->RDSlider->setDoubleValue(1.0);
    c->RDLabel = valueLabel("RDLabel", SliderLabelText::shown(QStringLiteral("1.000000")));
    sliderRow(TessorController::tr("Psy-RD:"), c->RDSlider, c->RDLabel);

    c->TrellisSlider =
        named(new DoubleSlider(0, 1, 0.05), "TrellisSlider",
              TessorController::tr("--psy-rd: psychovisual trellis strength (second value)"));
    c->TrellisSlider->setDoubleValue(0);
    c->TrellisLabel = valueLabel("TrellisLabel", SliderLabelText::shown(QStringLiteral("Off")));
    sliderRow(TessorController::tr("Psy-trellis:"), c->TrellisSlider, c->TrellisLabel);

    c->fadeCompensationSlider = named(
        new DoubleSlider(0, 1, 0.05), "fadeCompensationSlider",
        TessorController::tr("Fade compensation has no effect with this encoder: x264's weighted "
                             "prediction (--weightp, on by default in most presets) "
                             "handles fades."));
    c->fadeCompensationSlider->setDoubleValue(0);
    c->fadeCompLabel = valueLabel("fadeCompLabel", SliderLabelText::shown(QStringLiteral("Off")));
    sliderRow(TessorController::tr("&Fade compensation:"), c->fadeCompensationSlider,
              c->fadeCompLabel);

    c->SARXField =
        named(new QLineEdit("1"), "SARXField", TessorController::tr("--sar: horizontal term"));
    c->SARYField =
        named(new QLineEdit("1"), "SARYField", TessorController::tr("--sar: vertical term"));
    c->SARXField->setAccessibleName(TessorController::tr("Sample aspect, horizontal term"));
    c->SARYField->setAccessibleName(TessorController::tr("Sample aspect, vertical term"));
    c->SARXStepper =
        named(new Stepper, "SARXStepper", TessorController::tr("Step the horizontal term"));
    c->SARYStepper =
        named(new Stepper, "SARYStepper", TessorController::tr("Step the vertical term"));
    for (QLineEdit *field : {c->SARXField, c->SARYField})
        field->setMaximumWidth(60);
    for (Stepper *stepper : {c->SARXStepper, c->SARYStepper}) {
        stepper->setMinValue(1);
        stepper->setMaxValue(65535);
        stepper->setIncrement(1);
        stepper->setIntValue(1);
    }
    // The terms an H.264 stream can carry.
    const auto sarRule = [] { return NumberRule{1, 65535, false}; };
    pairField(c->SARXField, c->SARXStepper, TessorController::tr("the horizontal term"), sarRule);
    pairField(c->SARYField, c->SARYStepper, TessorController::tr("the vertical term"), sarRule);
    c->ARAutoCalc = named(
        new PopUp, "ARAutoCalc",
        TessorController::tr("Compute --sar from the source size for this display aspect ratio"));
    c->ARAutoCalc->setAccessibleName(TessorController::tr("Sample aspect for a display shape"));
    c->ARAutoCalc->addItem(TessorController::tr("Square pixels"), tagOf(DisplayAspect::Square));
    c->ARAutoCalc->addItem(TessorController::tr("Display 4:3"), tagOf(DisplayAspect::Ratio4x3));
    c->ARAutoCalc->addItem(TessorController::tr("Display 16:9"), tagOf(DisplayAspect::Ratio16x9));
    c->ARAutoCalc->addItem(TessorController::tr("Display 1.78:1"), tagOf(DisplayAspect::Ratio178));
    c->ARAutoCalc->addItem(TessorController::tr("Display 2.35:1"), tagOf(DisplayAspect::Ratio235));
    c->ARAutoCalc->addItem(TessorController::tr("Display 1:1"), tagOf(DisplayAspect::Ratio1x1));
    grid->addWidget(caption(TessorController::tr("Sample aspect:"), c->SARXField), r, 0,
                    Qt::AlignRight);
    // The two terms and their steppers read as one ratio, closer together than other rows.
    QHBoxLayout *sar = row({c->SARXField, c->SARXStepper, new QLabel(":"), c->SARYField,
                            c->SARYStepper, c->ARAutoCalc});
    sar->setSpacing(3);
    grid->addLayout(sar, r, 1, 1, 3);
    grid->setColumnStretch(1, 1);
}

void buildAudio(TessorController *c, QGroupBox *box)
{
    auto *layout = new QHBoxLayout(box);
    c->audioMode =
        named(new PopUp, "audioMode",
              TessorController::tr("--acodec: how the soundtrack is written into the destination"));
    c->audioMode->addItem(TessorController::tr("AAC, by quality"), tagOf(AudioMode::AacByQuality));
    c->audioMode->addItem(TessorController::tr("AAC, by bitrate"), tagOf(AudioMode::AacByBitrate));
    c->audioMode->addItem(TessorController::tr("MP3, by quality"), tagOf(AudioMode::Mp3ByQuality));
    c->audioMode->addItem(TessorController::tr("MP3, by bitrate"), tagOf(AudioMode::Mp3ByBitrate));
    c->audioMode->addItem(TessorController::tr("Apple Lossless (ALAC)"), tagOf(AudioMode::Alac));
    c->audioMode->addItem(TessorController::tr("Copy unchanged"), tagOf(AudioMode::Copy));
    c->audioMode->selectItemWithTag(tagOf(AudioMode::Mp3ByQuality));
    layout->addWidget(caption(TessorController::tr("Aud&io:"), c->audioMode));
    layout->addWidget(c->audioMode, 1);

    QObject *owner = box;
    QList<Menu::Item> aacQualityItems;
    for (const EncoderChoices::AacQuality &quality : EncoderChoices::aacQualities)
        aacQualityItems.append(
            {QString::fromLatin1(quality.title), int(aacQualityItems.size()),
             EncoderChoices::shownAudioQualityTitle(QString::fromLatin1(quality.title))});
    c->aacqualityMenu = menu(owner, "aacqualityMenu", aacQualityItems);
    // The menus' titles are the core's tables, which the command line reads as well.
    auto titles = [](const auto &table) {
        QList<Menu::Item> items;
        for (const char *title : table)
            items.append({QString::fromLatin1(title), int(items.size()),
                          EncoderChoices::shownAudioQualityTitle(QString::fromLatin1(title))});
        return items;
    };
    c->aacqualityMenu->setDefaultTag(EncoderChoices::defaultAacQualityTag);
    c->aacbitrateMenu = menu(owner, "aacbitrateMenu", titles(EncoderChoices::aacBitrates));
    c->aacbitrateMenu->setDefaultTag(EncoderChoices::defaultAacBitrateTag);
    c->mp3QualityMenu = menu(owner, "mp3QualityMenu", titles(EncoderChoices::mp3Qualities));
    c->mp3QualityMenu->setDefaultTag(EncoderChoices::defaultMp3QualityTag);
    c->mp3bitrateMenu = menu(owner, "mp3bitrateMenu", titles(EncoderChoices::mp3Bitrates));
    c->mp3bitrateMenu->setDefaultTag(EncoderChoices::defaultMp3BitrateTag);
    c->audioQualityLabel = named(new QLabel(TessorController::tr("Quality:")), "audioQualityLabel");
    c->audioQuality = named(
        new PopUp, "audioQuality",
        TessorController::tr("--aquality (MP3 VBR quality) or --abitrate (kbit/s); AAC is made "
                             "before encoding"));
    c->audioQualityLabel->setBuddy(c->audioQuality);
    layout->addSpacing(6);
    layout->addWidget(c->audioQualityLabel);
    layout->addWidget(c->audioQuality, 1);

    QObject::connect(c->sourceFileBox, &QLineEdit::textChanged, c->tracksSection,
                     &TracksSection::setSource);
    QObject::connect(c->destFileBox, &QLineEdit::textChanged, c->tracksSection,
                     [section = c->tracksSection](const QString &destination) {
                         section->setIntoMp4(
                             !destination.endsWith(QLatin1String(".mkv"), Qt::CaseInsensitive));
                     });
}

// The form's way into the queue: "Add to Queue" beside Encode, and the queue button that
// shows how many jobs wait. Both go dim when another app holds the queue.
void connectQueue(TessorController *c, QWidget *panel, QPushButton *addButton,
                  QPushButton *queueButton)
{
    QueueRunner *runner = c->queueRunner;
    auto *panelButton = panel->findChild<QPushButton *>("queuePanelButton");
    const auto update = [runner, queueButton, panelButton] {
        queueButton->setText(
            TessorController::tr("Q&ueue (%1)").arg(runner->queue().waitingCount()));
        panelButton->setVisible(runner->isRunning());
    };
    QObject::connect(&runner->queue(), &JobQueue::changed, queueButton, update);
    QObject::connect(&runner->queue(), &JobQueue::restored, queueButton, update);
    QObject::connect(runner, &QueueRunner::runStateChanged, queueButton, update);
    QObject::connect(runner, &QueueRunner::opened, queueButton, [=] {
        for (QPushButton *b : {addButton, queueButton}) {
            b->setEnabled(runner->isAvailable());
            if (!runner->isAvailable())
                b->setToolTip(runner->unavailableReason());
        }
        update();
    });
    QObject::connect(addButton, &QPushButton::clicked, c,
                     [c, addButton] { c->addToQueue(addButton); });
    QObject::connect(queueButton, &QPushButton::clicked, c,
                     [c, queueButton] { c->showQueue(queueButton); });
    QObject::connect(panelButton, &QPushButton::clicked, c,
                     [c, panelButton] { c->showQueue(panelButton); });
    update();
}

// The estimate beside the bitrate follows everything it is made of, and so does the one by
// samples, which goes once the form is no longer what it was made for.
void connectSizeEstimate(TessorController *c)
{
    const auto update = [c] { c->updateSizeEstimate(); };
    for (QLineEdit *field : {c->quantizer, c->sourceFileBox, c->audioSourceFileBox, c->destFileBox,
                             c->customFlags, c->SARXField, c->SARYField})
        QObject::connect(field, &QLineEdit::textChanged, c, update);
    for (PopUp *popup : {c->encodeMode, c->audioMode, c->audioQuality, c->presetMode, c->tuneMode,
                         c->levelPopUp, c->depthPopUp, c->ARAutoCalc})
        QObject::connect(popup, &QComboBox::currentIndexChanged, c, update);
    for (QCheckBox *box : {c->onlyKeyframesCheckBox, c->displayStatsCheckBox, c->VAQAutoCheckBox})
        QObject::connect(box, &QCheckBox::toggled, c, update);
    for (DoubleSlider *slider : {c->deblockASlider, c->deblockBSlider, c->VAQSlider, c->RDSlider,
                                 c->TrellisSlider, c->fadeCompensationSlider})
        QObject::connect(slider, &DoubleSlider::moved, c, update);
    QObject::connect(c->outcomeSection, &OutcomeSection::lineChanged, c, update);
    update();
}

void connectActions(TessorController *c, QPushButton *encodeButton)
{
    auto click = [c](QPushButton *button, void (TessorController::*action)(QObject *)) {
        QObject::connect(button, &QPushButton::clicked, c,
                         [c, button, action] { (c->*action)(button); });
    };
    click(c->sourceBrowseButton, &TessorController::sourceBrowse);
    click(c->audioSourceBrowseButton, &TessorController::audioSourceBrowse);
    click(c->destBrowseButton, &TessorController::destBrowse);
    click(encodeButton, &TessorController::encode);

    auto popup = [c](PopUp *p, void (TessorController::*action)(QObject *)) {
        QObject::connect(p, &QComboBox::activated, c, [c, p, action] { (c->*action)(p); });
    };
    popup(c->encodeMode, &TessorController::changeRateMode);
    popup(c->tuneMode, &TessorController::changeTune);
    popup(c->audioMode, &TessorController::changeAudioMode);
    popup(c->ARAutoCalc, &TessorController::changeSAR);
    popup(c->depthPopUp, &TessorController::changeDepth);
    popup(c->targetQualityPopUp, &TessorController::changeTargetQuality);
    click(c->estimateButton, &TessorController::estimate);
    QObject::connect(c->levelPopUp, &QComboBox::activated, c->depthSection,
                     &DepthSection::levelPicked);

    QObject::connect(c->containerRadio, &RadioGroup::activated, c,
                     [c] { c->changeContainer(c->containerRadio); });

    auto slider = [c](DoubleSlider *s, void (TessorController::*action)(QObject *)) {
        QObject::connect(s, &DoubleSlider::moved, c, [c, s, action] { (c->*action)(s); });
    };
    slider(c->deblockASlider, &TessorController::updateDeblockSlider);
    slider(c->deblockBSlider, &TessorController::updateDeblockSlider);
    slider(c->VAQSlider, &TessorController::updateVAQSlider);
    slider(c->RDSlider, &TessorController::updateRDSlider);
    slider(c->TrellisSlider, &TessorController::updateTrellisSlider);
    slider(c->fadeCompensationSlider, &TessorController::updateFadeCompSlider);

    QObject::connect(c->VAQAutoCheckBox, &QCheckBox::stateChanged, c,
                     [c] { c->vaqCheck(c->VAQAutoCheckBox); });

    auto pair = [c](QLineEdit *field, Stepper *stepper,
                    void (TessorController::*action)(QObject *)) {
        QObject::connect(stepper, &Stepper::activated, c,
                         [c, stepper, action] { (c->*action)(stepper); });
        QObject::connect(field, &QLineEdit::editingFinished, c,
                         [c, field, action] { (c->*action)(field); });
        // A click on the arrows ends no editing: take the typed text first, when it is a
        // value at all (an emptied field steps from the value shown before).
        QObject::connect(stepper, &Stepper::aboutToStep, c, [c, field, action] {
            if (field->isModified() && field->hasAcceptableInput())
                (c->*action)(field);
        });
    };
    pair(c->quantizer, c->quantStepper, &TessorController::quantStepperSet);
    pair(c->SARXField, c->SARXStepper, &TessorController::sarxStepperSet);
    pair(c->SARYField, c->SARYStepper, &TessorController::saryStepperSet);
}

} // namespace

Application buildApplication()
{
    AccessibleControls::install();
    Application app;
    auto *window = named(new QWidget(nullptr, Qt::Window), "window");
    window->setWindowTitle("Tessor");
    window->setWindowRole("form");
    auto *c = named(new TessorController(window), "controller");

    auto *layout = new QVBoxLayout(window);
    c->textLabel = named(
        new QLabel(TessorController::tr("Choose a source, set the options, then press Encode.")),
        "textLabel");
    // The user's presets sit above the form they fill in.
    c->presetsButton =
        named(new QPushButton(TessorController::tr("O&wn Presets")), "presetsButton",
              TessorController::tr("Presets you keep: apply one to the form, save the form as one, "
                                   "import or export them as files"));
    c->presetsButton->setAccessibleName(TessorController::tr("Own presets"));
    c->presetsMenu = named(new QMenu(c->presetsButton), "presetsMenu");
    c->presetsButton->setMenu(c->presetsMenu);
    QObject::connect(c->presetsMenu, &QMenu::aboutToShow, c, [c] { c->refreshPresetsMenu(); });
    auto *top = new QHBoxLayout;
    top->addWidget(c->textLabel, 1);
    top->addWidget(c->presetsButton);
    layout->addLayout(top);

    auto *files = new QGroupBox(TessorController::tr("Files"));
    buildFiles(c, files);
    layout->addWidget(files);

    auto *middle = new QHBoxLayout;
    auto *video = new QGroupBox(TessorController::tr("Video"));
    buildVideo(c, video);
    // What the chosen source's picture is: a line of its own under the files, there only
    // once a source says it.
    static_cast<QGridLayout *>(files->layout())->addWidget(c->sourceColourLabel, 3, 1, 1, 4);
    auto *tuning = new QGroupBox(TessorController::tr("Tuning"));
    buildTuning(c, tuning);
    middle->addWidget(video, 1);
    middle->addWidget(tuning, 1);
    layout->addLayout(middle);

    auto *audio = new QGroupBox(TessorController::tr("Audio"));
    buildAudio(c, audio);

    auto *encodeButton = named(new QPushButton(TessorController::tr("&Encode")), "encodeButton",
                               TessorController::tr("Check the files and start x264"));
    auto *addToQueueButton =
        named(new QPushButton(TessorController::tr("Add to &Queue")), "addToQueueButton",
              TessorController::tr("Check the files and put this encode in the queue; the "
                                   "form stays as it is for the next one"));
    auto *queueButton = named(new QPushButton(TessorController::tr("Q&ueue")), "queueButton",
                              TessorController::tr("Show the queue of waiting jobs"));
    // Return in any field presses Encode, as in a dialog.
    (new WindowKeys(window))->setDefaultButton(encodeButton);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(audio, 1);
    // A frame as these settings encode it, in a window of its own (gui/preview).
    new PreviewOpener(c, window, bottom, queueButton);
    bottom->addWidget(queueButton, 0, Qt::AlignBottom);
    bottom->addWidget(addToQueueButton, 0, Qt::AlignBottom);
    bottom->addWidget(encodeButton, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    // The panel follows the runner's jobs first, then the form's view of them: see setPanel.
    auto *panel = new PanelController(c->jobRunner());
    panel->setForm(window);
    QPointer<TessorController> guarded(c);
    panel->setAppEnding([guarded] { return !guarded || guarded->isEnding(); });
    c->setPanel(panel);
    c->setWindow(window);
    connectActions(c, encodeButton);
    new TypedSourceField(c);
    auto *quitGuard = new QuitGuard(c, window, panel->encodePanel);
    auto *chooseSource = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), window);
    QObject::connect(chooseSource, &QShortcut::activated, c,
                     [c] { c->sourceBrowse(c->sourceBrowseButton); });
    QWidget *panelWindow = panel->encodePanel;
    new PanelPause(c->jobRunner(), panel,
                   panelWindow->findChild<QPushButton *>("pausePanelButton"));
    new PanelSize(c->jobRunner(), panelWindow->findChild<QLabel *>("sizeLabel"));
    new PanelCompletion(c->jobRunner(), panelWindow, panel->completeLabel);

    // The queue is read from the user's data folder only by open(), which main() calls once
    // the form is up; until then it is empty and nothing is written.
    c->queueRunner = new QueueRunner(c->jobRunner(), QueueStore::defaultDirectory(), c);
    c->queueWindow = new QueueWindow(c->queueRunner);
    // While the window holds the queue it watches the watched folders itself.
    new WindowWatch(c->queueRunner);
    connectQueue(c, panelWindow, addToQueueButton, queueButton);
    // "Stop Queue" in a queued job's cancel question.
    QObject::connect(panel, &PanelController::queueStopRequested, c->queueRunner,
                     &QueueRunner::requestStop);
    // Installed after the quit guard, its filter sees the close box first; Ctrl+Q asks it last.
    auto *unsavedQueue = new UnsavedQueueGuard(window, c->queueRunner);
    quitGuard->setAlsoAsk([unsavedQueue] { return unsavedQueue->mayQuit(); });

    c->setPresetStore(std::make_unique<PresetStore>(PresetStore::defaultDirectory()));
    // Every job the app starts, the form's or the queue's, is the last one used.
    QObject::connect(c->jobRunner(), &JobRunner::jobStarted, c,
                     [c](EncodeJob *job) { c->rememberLastUsed(job->settings()); });
    auto *queueWindow = static_cast<QueueWindow *>(c->queueWindow);
    // "Quit Tessor" once the queue is done quits as Ctrl+Q does.
    queueWindow->afterQueue()->setQuit([quitGuard] { quitGuard->quit(); });
    queueWindow->setIntakeSources(&c->presetStore(), [c] { return c->formPreset(); });
    QObject::connect(c, &TessorController::presetsChanged, queueWindow,
                     &QueueWindow::refreshPresetChoice);
    // Edit in the queue window: a waiting job onto the form and back (form/JobEditor).
    new JobEditor(c, queueWindow);

    app.window = window;
    app.encodePanel = panelWindow;
    app.panel = panel;
    app.queueWindow = c->queueWindow;
    app.controller = c;
    c->awakeFromNib();
    connectSizeEstimate(c);
    c->startFromLastUsed();
    return app;
}

void destroyApplication(Application &app)
{
    // The queue window watches the queue, which the controller owns: it goes first. The window
    // owns the controller, which may still stop a running pass: the panel goes last.
    delete app.queueWindow;
    delete app.window;
    delete app.encodePanel;
    // Blanks the caller's copy, so that no pointer to a deleted object stays in it, the
    // controller's included, which went with the window.
    app = Application{};
}
