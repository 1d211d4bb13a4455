/*
 * Builds the crop and size controls, writes them into a PictureSettings and restores them from
 * one, and keeps the background search for black bars in step with both. The popups' tags hold the
 * modes, while the crop's numbers live in m_edges and the text field is only their display. A
 * search starts in lookForBars and ends in detectionFinished or stopLooking; m_foundFor is set
 * only once edges have been found. The handlers therefore go in one order: stop the search, change
 * the popup or source, show the edges, then refresh what is enabled and the size text.
 */
#include "picture/PictureSection.h"

#include "encoder/DecodingPath.h"
#include "encoder/EncodeSettings.h"
#include "picture/PictureGeometry.h"
#include "widgets/PlaceholderField.h"
#include "widgets/PopUp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>

namespace
{

// Hands back the pointer it was given with its own type, so a control can be created, named and
// assigned in one expression.
template <typename Widget> Widget *named(Widget *widget, const char *name, const QString &tip)
{
    widget->setObjectName(QLatin1String(name));
    widget->setToolTip(tip);
    return widget;
}

// The step of 2 keeps an even size even under the arrows: 1280 goes to 1282.
QSpinBox *sideBox(const char *name, const QString &what)
{
    auto *box = named(new QSpinBox, name, what);
    box->setRange(2, 16384);
    box->setSingleStep(2);
    box->setAccessibleName(what);
    return box;
}

// The margins are zero because the layout is nested in a grid cell, where its own margins would
// push the controls out of line with the other rows. Widgets keep the order of the list, left to
// right.
QHBoxLayout *line(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return layout;
}

} // namespace

PictureSection::PictureSection(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("pictureSection"));
    cropPopUp = named(new PopUp, "cropPopUp",
                      tr("Cut the black bars around the picture: found on samples of the "
                         "source, or typed"));
    // The tags are the CropMode values themselves: settings() casts the selected tag back, and
    // setSettings() selects by the same cast.
    cropPopUp->addItem(tr("None"), static_cast<int>(CropMode::None));
    cropPopUp->addItem(tr("Automatic"), static_cast<int>(CropMode::Automatic));
    cropPopUp->addItem(tr("Custom"), static_cast<int>(CropMode::Custom));
    cropPopUp->setAccessibleName(tr("Crop"));
    // Its placeholder says what the automatic crop is doing: read whole where there is room.
    cropEdges = named(new PlaceholderField, "cropEdges", QString());
    cropEdges->setAccessibleName(tr("Crop: left, top, right and bottom, in pixels"));
    // Four whole numbers; blanks after the commas are welcome.
    cropEdges->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^ *\\d{0,5} *(, *\\d{0,5} *){0,3}$")), cropEdges));
    // Room for four numbers of five digits with their separators, 26 characters, and a few blanks
    // more.
    cropEdges->setMaxLength(32);
    showCropState(QString(), QString());
    cropStopButton = named(new QToolButton, "cropStopButton",
                           tr("Stop looking for black bars; the encode looks when it starts"));
    cropStopButton->setText(tr("Stop"));
    cropStopButton->setFocusPolicy(Qt::StrongFocus);
    cropStopButton->setAccessibleName(tr("Stop looking for black bars"));

    sizePopUp = named(new PopUp, "sizePopUp",
                      tr("The height the picture is encoded at, its shape kept; never larger "
                         "than the source unless typed"));
    // Tags carry the meaning of this popup: 0 keeps the source's size, a positive tag is a number
    // of lines, and the negative customSizeTag means the two boxes. A new item must keep to these
    // ranges, as settings() tells them apart by sign.
    sizePopUp->addItem(tr("Source"), 0);
    for (const int lines : PictureSettings::standardLines)
        sizePopUp->addItem(tr("%1 lines").arg(lines), lines);
    sizePopUp->addItem(tr("Custom"), customSizeTag);
    scaleWidth = sideBox("scaleWidth", tr("Width of the encoded picture"));
    scaleHeight = sideBox("scaleHeight", tr("Height of the encoded picture"));
    scaleWidth->setValue(1280);
    scaleHeight->setValue(720);
    sizeStatus = named(new QLabel, "sizeStatus", QString());
    filters = new PictureFilters(this);

    // QComboBox::activated follows a choice by the user, not a change of index made in code. Code
    // that selects an item must do the follow-up work itself, as setSettings() and edgesEdited()
    // do.
    connect(cropPopUp, &QComboBox::activated, this, &PictureSection::cropChosen);
    connect(cropEdges, &QLineEdit::editingFinished, this, &PictureSection::edgesEdited);
    connect(cropStopButton, &QToolButton::clicked, this, &PictureSection::stopLooking);
    connect(&m_detection, &CropDetection::finished, this, &PictureSection::detectionFinished);
    connect(sizePopUp, &QComboBox::activated, this, &PictureSection::sizeChosen);
    // Unlike activated, valueChanged also follows a setValue() from code; m_filling is there to
    // hold it off while both sides are being restored.
    for (QSpinBox *side : {scaleWidth, scaleHeight})
        connect(side, &QSpinBox::valueChanged, this, &PictureSection::updateSizeStatus);
    updateEnabled();
    updateSizeStatus();
}

// Places controls the constructor has already made and connected. The layout gives them their
// parent widget, so until this call they belong to no window.
void PictureSection::addTo(QGridLayout *grid, int row, int column, QWidget *beforeCrop,
                           QWidget *beforeSize)
{
    auto *cropCaption = new QLabel(tr("Crop:"));
    cropCaption->setBuddy(cropPopUp);
    grid->addWidget(cropCaption, row, column, Qt::AlignRight);
    QHBoxLayout *crop = line({cropPopUp, cropEdges, cropStopButton});
    // The field takes all the spare width of its row, so its longer placeholder texts can be read.
    crop->setStretchFactor(cropEdges, 1);
    grid->addLayout(crop, row, column + 1);
    auto *sizeCaption = new QLabel(tr("Si&ze:"));
    sizeCaption->setBuddy(sizePopUp);
    grid->addWidget(sizeCaption, row + 1, column, Qt::AlignRight);
    // Made here and not in the constructor, which is why updateEnabled() tests it for null.
    m_times = new QLabel(QStringLiteral("×"));
    grid->addLayout(line({sizePopUp, scaleWidth, m_times, scaleHeight, sizeStatus}), row + 1,
                    column + 1);
    // Tab goes as the eye reads, line by line.
    QWidget::setTabOrder(beforeCrop, cropPopUp);
    QWidget::setTabOrder(cropPopUp, cropEdges);
    QWidget::setTabOrder(cropEdges, cropStopButton);
    // The size row starts a chain of its own after `beforeSize`, since controls of other columns
    // may stand between the two rows.
    QWidget::setTabOrder(beforeSize, sizePopUp);
    QWidget::setTabOrder(sizePopUp, scaleWidth);
    QWidget::setTabOrder(scaleWidth, scaleHeight);
    // Run again after the constructor's call, now that the multiplication sign exists and has to
    // be hidden with the typed size.
    updateEnabled();
}

// Reads the popups and m_edges, never the crop field's text, so a half-typed crop does not count
// until editing ends.
PictureSettings PictureSection::settings() const
{
    PictureSettings settings;
    settings.cropMode = static_cast<CropMode>(cropPopUp->selectedTag());
    if (settings.cropMode == CropMode::Custom ||
        (settings.cropMode == CropMode::Automatic && m_foundFor)) {
        // An automatic crop brings edges only together with the identity of the file they were
        // found on. With nothing found, the mode goes out alone and the crop stays at its default.
        settings.crop = shownEdges();
        if (settings.cropMode == CropMode::Automatic)
            settings.cropFoundFor = m_foundFor;
    }
    // A tag of 720 gives ScaleMode::Lines with 720 lines and customSizeTag takes both boxes; 0
    // matches neither branch and leaves the default scale mode.
    const int sizeTag = sizePopUp->selectedTag();
    if (sizeTag == customSizeTag) {
        settings.scaleMode = ScaleMode::Custom;
        settings.scaleWidth = scaleWidth->value();
        settings.scaleHeight = scaleHeight->value();
    } else if (sizeTag > 0) {
        settings.scaleMode = ScaleMode::Lines;
        settings.scaleLines = sizeTag;
    }
    filters->fill(settings);
    return settings;
}

// Restores the choices in an order that matters: the old search ends first, the crop popup is set
// before the edges because showEdges() looks at it, and a new search starts only when everything
// else is in place.
void PictureSection::setSettings(const PictureSettings &settings)
{
    stopLooking();
    m_foundFor.reset();
    // Holds off updateSizeStatus() while the boxes change one at a time; otherwise it would plan a
    // size from the new width and the old height.
    m_filling = true;
    cropPopUp->selectItemWithTag(static_cast<int>(settings.cropMode));
    showEdges(settings.cropMode == CropMode::Custom ? settings.crop : CropEdges());
    switch (settings.scaleMode) {
    case ScaleMode::Lines:
        // A height no item offers is kept as a typed size of the source's shape.
        if (!sizePopUp->selectItemWithTag(settings.scaleLines)) {
            // With no item for, say, 600 lines, the popup goes to Custom and 600 goes into the
            // height box.
            sizePopUp->selectItemWithTag(customSizeTag);
            scaleHeight->setValue(settings.scaleLines);
        }
        break;
    case ScaleMode::Custom:
        sizePopUp->selectItemWithTag(customSizeTag);
        scaleWidth->setValue(settings.scaleWidth);
        scaleHeight->setValue(settings.scaleHeight);
        break;
    default:
        sizePopUp->selectItemWithTag(0);
        break;
    }
    // Must be cleared before updateSizeStatus() below, which returns at once while it is set.
    m_filling = false;
    // Clears the "stopped" words that stopLooking() may have left; for an automatic crop
    // lookForBars() then writes its own.
    showCropState(QString(), QString());
    updateEnabled();
    updateSizeStatus();
    if (settings.cropMode == CropMode::Automatic)
        lookForBars();
    filters->setSettings(settings);
}

// The old search is stopped before m_source changes. A custom crop stays as typed for the new
// source, while an automatic one is forgotten and looked for again.
void PictureSection::setSource(const QString &path, const std::optional<SourceFacts> &facts)
{
    stopLooking();
    m_source = path;
    m_facts = facts;
    filters->setSource(path, facts);
    if (cropPopUp->selectedTag() == static_cast<int>(CropMode::Automatic)) {
        // Edges found on the previous file say nothing about this one; kept, they would go out
        // through settings() as a finding.
        m_foundFor.reset();
        showEdges({});
        lookForBars();
    }
    updateSizeStatus();
}

// The popup reports a choice even when the same item is picked again, so choosing Automatic a
// second time starts a fresh search.
void PictureSection::cropChosen()
{
    stopLooking();
    showCropState(QString(), QString());
    if (cropPopUp->selectedTag() == static_cast<int>(CropMode::Automatic)) {
        m_foundFor.reset();
        showEdges({});
        lookForBars();
    } else if (cropPopUp->selectedTag() == static_cast<int>(CropMode::None)) {
        showEdges({});
    } else {
        // A custom crop starts from what is shown, the edges found included.
        m_foundFor.reset();
        // The edges do not change here, but the text does: showEdges() decides by the popup's
        // mode, and a field left blank by None is filled in under Custom.
        showEdges(m_edges);
    }
    updateEnabled();
    updateSizeStatus();
}

// Runs when the field is left or Enter is pressed, with or without a change. Blank terms count as
// 0 and odd numbers are rounded down: "7, 20, , 21" becomes 6, 20, 0, 20. The validator's five
// digits keep each number well inside an int.
void PictureSection::edgesEdited()
{
    const QStringList terms = cropEdges->text().split(QLatin1Char(','));
    CropEdges edges;
    int *targets[] = {&edges.left, &edges.top, &edges.right, &edges.bottom};
    for (qsizetype i = 0; i < terms.size() && i < 4; ++i) {
        const int value = terms.at(i).trimmed().toInt();
        // Odd values give way to the even one below, as the encode takes them.
        *targets[i] = value - value % 2;
    }
    // Leaving the field untouched must not turn an automatic crop into a custom one. The text is
    // still rewritten in its normal form, so typing 7 over a 6 puts the 6 back.
    if (edges == m_edges) {
        showEdges(edges);
        return;
    }
    // What was found and then changed by hand is the user's own crop.
    if (cropPopUp->selectedTag() == static_cast<int>(CropMode::Automatic)) {
        stopLooking();
        // Selecting in code does not run cropChosen(), so the finding is dropped and the controls
        // are refreshed here. It comes before showEdges(), which shows text for a custom crop
        // without needing a finding.
        cropPopUp->selectItemWithTag(static_cast<int>(CropMode::Custom));
        m_foundFor.reset();
        updateEnabled();
    }
    showEdges(edges);
    showCropState(QString(), QString());
    updateSizeStatus();
}

// Callers have already stopped the previous search and cleared its finding and edges. Starting
// comes before updateEnabled(), which asks the detection whether it is running.
void PictureSection::lookForBars()
{
    // Without a source or its facts nothing starts; setSource() calls again when they arrive, as
    // long as the popup still says Automatic.
    if (m_source.isEmpty() || !m_facts) {
        showCropState(tr("once a source is chosen"), QString());
        return;
    }
    const VideoFacts &video = m_facts->video;
    m_detection.start(m_source, video.width, video.height, video.seconds);
    showCropState(tr("looking for black bars…"), QString());
    updateEnabled();
}

// Does nothing when no search is running, so callers can use it freely without disturbing the text
// shown. The mode stays Automatic with no finding, which settings() passes on as the mode alone.
void PictureSection::stopLooking()
{
    if (!m_detection.isRunning())
        return;
    m_detection.stop();
    showCropState(tr("stopped: looked for at the encode"),
                  tr("The encode looks for black bars when it starts."));
    updateEnabled();
}

// A result for a file the form no longer holds is dropped. `found` tells whether the search
// succeeded, not whether there are bars: a source without bars is found with an empty crop.
void PictureSection::detectionFinished(const QString &source, const CropDetection::Result &result)
{
    if (source != m_source)
        return;
    if (!result.found) {
        showCropState(tr("not found: looked for again at the encode"),
                      result.error + QLatin1Char(' ') +
                          tr("The encode looks again when it starts."));
        updateEnabled();
        return;
    }
    // Set before showEdges(), which leaves the field blank for an automatic crop until there is a
    // finding.
    m_foundFor = m_facts ? std::optional(m_facts->identity) : std::nullopt;
    showEdges(result.crop);
    showCropState(QString(), result.crop.isEmpty() ? tr("No black bars were found.")
                                                   : tr("The black bars found on the source."));
    updateEnabled();
    updateSizeStatus();
}

// The typed width and height stay in their boxes while hidden, so returning to Custom brings them
// back.
void PictureSection::sizeChosen()
{
    updateEnabled();
    updateSizeStatus();
}

// Keeps the edges even when the field stays blank, so m_edges and the text can differ. Setting the
// text from code does not raise editingFinished, so edgesEdited() is not entered again.
void PictureSection::showEdges(const CropEdges &edges)
{
    m_edges = edges;
    const bool shown = cropPopUp->selectedTag() == static_cast<int>(CropMode::Custom) ||
                       (cropPopUp->selectedTag() == static_cast<int>(CropMode::Automatic) &&
                        !m_detection.isRunning() && m_foundFor);
    cropEdges->setText(shown ? QStringLiteral("%1, %2, %3, %4")
                                   .arg(edges.left)
                                   .arg(edges.top)
                                   .arg(edges.right)
                                   .arg(edges.bottom)
                             : QString());
}

// An empty argument restores the standard placeholder or tooltip. The placeholder can be seen only
// while the field has no text, so it serves for the states without edges.
void PictureSection::showCropState(const QString &placeholder, const QString &why)
{
    cropEdges->setPlaceholderText(placeholder.isEmpty() ? tr("left, top, right, bottom")
                                                        : placeholder);
    // Its room follows the words.
    cropEdges->updateGeometry();
    cropEdges->setToolTip(
        why.isEmpty() ? tr("Pixels cut at the left, top, right and bottom (even numbers)") : why);
}

CropEdges PictureSection::shownEdges() const
{
    return m_edges;
}

// Has to follow each change of the crop mode, the size choice or the search's running state,
// because it reads all three afresh.
void PictureSection::updateEnabled()
{
    const bool cropping = cropPopUp->selectedTag() != static_cast<int>(CropMode::None);
    cropEdges->setEnabled(cropping && !m_detection.isRunning());
    cropStopButton->setVisible(m_detection.isRunning());
    const bool typed = sizePopUp->selectedTag() == customSizeTag;
    // The typed size's fields take room only when a size is typed.
    scaleWidth->setVisible(typed);
    scaleHeight->setVisible(typed);
    if (m_times)
        m_times->setVisible(typed);
}

// Runs the chosen settings through PictureGeometry so the label shows the size as planned, not as
// asked for. It stays blank until the source's width and height are known.
void PictureSection::updateSizeStatus()
{
    if (m_filling)
        return;
    if (!m_facts || m_facts->video.width <= 0 || m_facts->video.height <= 0) {
        sizeStatus->clear();
        return;
    }
    const PictureSettings chosen = settings();
    const int width = m_facts->video.width;
    const int height = m_facts->video.height;
    const PictureGeometry geometry =
        PictureGeometry::plan(chosen, chosen.appliedCrop(), width, height, QString());
    sizeStatus->setText(tr("%1×%2").arg(geometry.width).arg(geometry.height));
    // Asking for 1080 lines of a 720-line source leaves nothing to resize, and the tooltip
    // explains why the size shown is not the one chosen.
    QString tip = chosen.scaleMode == ScaleMode::Lines && !geometry.resize
                      ? tr("The size encoded: the source has no more lines")
                      : tr("The size encoded");
    // An odd source is encoded all the same: what is cut, and by whom, is said here.
    EncodeSettings record;
    // A throwaway record, filled only with the picture and the source facts to put the question to
    // DecodingPath.
    record.picture = chosen;
    record.sourceFacts = m_facts;
    // One odd side is enough, as in 1919×1080. The two texts differ in whether ffmpeg has to
    // decode for x264.
    if (width % 2 != 0 || height % 2 != 0) {
        const QString subsampling = DecodingPath::sourceSubsampling(record);
        if (DecodingPath::decodesForSize(record, width, height))
            tip = tr("%1. The source is %2×%3, an odd size that x264 cannot read in %4 colour: "
                     "ffmpeg decodes it for x264 and cuts its odd side's last column or row.")
                      .arg(tip)
                      .arg(width)
                      .arg(height)
                      .arg(subsampling);
        else
            tip = tr("%1. The source is %2×%3, an odd size: its odd side's last column or row "
                     "is cut.")
                      .arg(tip)
                      .arg(width)
                      .arg(height);
    }
    sizeStatus->setToolTip(tip);
    sizeStatus->setAccessibleDescription(tip);
}
