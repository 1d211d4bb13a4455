#include "picture/PictureSection.h"

#include "picture/PictureGeometry.h"
#include "widgets/PopUp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace
{

template <typename Widget> Widget *named(Widget *widget, const char *name, const QString &tip)
{
    widget->setObjectName(QLatin1String(name));
    widget->setToolTip(tip);
    return widget;
}

QSpinBox *edgeBox(const char *name, const QString &edge)
{
    auto *box = named(new QSpinBox, name,
                      PictureSection::tr("Pixels cut at the %1 edge (even numbers)").arg(edge));
    box->setRange(0, 16384);
    box->setSingleStep(2);
    box->setAccessibleName(PictureSection::tr("Crop at the %1").arg(edge));
    return box;
}

QSpinBox *sideBox(const char *name, const QString &what)
{
    auto *box = named(new QSpinBox, name, what);
    box->setRange(2, 16384);
    box->setSingleStep(2);
    box->setAccessibleName(what);
    return box;
}

QLabel *caption(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

PictureSection::PictureSection(QWidget *parent) : QGroupBox(tr("Picture"), parent)
{
    setObjectName(QStringLiteral("pictureSection"));
    cropPopUp = named(new PopUp, "cropPopUp",
                      tr("Cut the black bars around the picture: found on samples of the "
                         "source, or typed"));
    cropPopUp->addItem(tr("None"), static_cast<int>(CropMode::None));
    cropPopUp->addItem(tr("Automatic"), static_cast<int>(CropMode::Automatic));
    cropPopUp->addItem(tr("Custom"), static_cast<int>(CropMode::Custom));
    cropLeft = edgeBox("cropLeft", tr("left"));
    cropTop = edgeBox("cropTop", tr("top"));
    cropRight = edgeBox("cropRight", tr("right"));
    cropBottom = edgeBox("cropBottom", tr("bottom"));
    cropStatus = named(new QLabel, "cropStatus", QString());
    cropStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cropStopButton = named(new QPushButton(tr("Stop")), "cropStopButton",
                           tr("Stop looking for black bars; the encode looks when it starts"));
    cropStopButton->setAccessibleName(tr("Stop looking for black bars"));

    sizePopUp = named(new PopUp, "sizePopUp",
                      tr("The height the picture is encoded at, its shape kept; never larger "
                         "than the source unless typed"));
    sizePopUp->addItem(tr("Source"), 0);
    for (const int lines : PictureSettings::standardLines)
        sizePopUp->addItem(tr("%1 lines").arg(lines), lines);
    sizePopUp->addItem(tr("Custom"), customSizeTag);
    scaleWidth = sideBox("scaleWidth", tr("Width of the encoded picture"));
    scaleHeight = sideBox("scaleHeight", tr("Height of the encoded picture"));
    scaleWidth->setValue(1280);
    scaleHeight->setValue(720);
    sizeStatus = named(new QLabel, "sizeStatus", QString());

    auto *grid = new QGridLayout(this);
    grid->addWidget(caption(tr("Crop:"), cropPopUp), 0, 0, Qt::AlignRight);
    auto *edges = new QHBoxLayout;
    edges->addWidget(cropPopUp);
    for (const auto &[text, box] :
         {std::pair{tr("Left"), cropLeft}, std::pair{tr("Top"), cropTop},
          std::pair{tr("Right"), cropRight}, std::pair{tr("Bottom"), cropBottom}}) {
        edges->addWidget(caption(text, box));
        edges->addWidget(box);
    }
    edges->addWidget(cropStopButton);
    edges->addWidget(cropStatus, 1);
    grid->addLayout(edges, 0, 1);
    grid->addWidget(caption(tr("Si&ze:"), sizePopUp), 1, 0, Qt::AlignRight);
    auto *size = new QHBoxLayout;
    size->addWidget(sizePopUp);
    size->addWidget(scaleWidth);
    size->addWidget(new QLabel(QStringLiteral("×")));
    size->addWidget(scaleHeight);
    size->addWidget(sizeStatus, 1);
    grid->addLayout(size, 1, 1);
    grid->setColumnStretch(1, 1);

    connect(cropPopUp, &QComboBox::activated, this, &PictureSection::cropChosen);
    for (QSpinBox *edge : {cropLeft, cropTop, cropRight, cropBottom}) {
        connect(edge, &QSpinBox::valueChanged, this, [this, edge] { edgeEdited(edge); });
        // Typed odd values give way to the even one below, as the encode takes them.
        connect(edge, &QSpinBox::editingFinished, this, [edge] {
            if (edge->value() % 2)
                edge->setValue(edge->value() - 1);
        });
    }
    connect(cropStopButton, &QPushButton::clicked, this, &PictureSection::stopLooking);
    connect(&m_detection, &CropDetection::finished, this, &PictureSection::detectionFinished);
    connect(sizePopUp, &QComboBox::activated, this, &PictureSection::sizeChosen);
    for (QSpinBox *side : {scaleWidth, scaleHeight})
        connect(side, &QSpinBox::valueChanged, this, &PictureSection::updateSizeStatus);
    updateEnabled();
    updateSizeStatus();
}

PictureSettings PictureSection::settings() const
{
    PictureSettings settings;
    settings.cropMode = static_cast<CropMode>(cropPopUp->selectedTag());
    if (settings.cropMode == CropMode::Custom ||
        (settings.cropMode == CropMode::Automatic && m_foundFor)) {
        settings.crop = shownEdges();
        if (settings.cropMode == CropMode::Automatic)
            settings.cropFoundFor = m_foundFor;
    }
    const int sizeTag = sizePopUp->selectedTag();
    if (sizeTag == customSizeTag) {
        settings.scaleMode = ScaleMode::Custom;
        settings.scaleWidth = scaleWidth->value();
        settings.scaleHeight = scaleHeight->value();
    } else if (sizeTag > 0) {
        settings.scaleMode = ScaleMode::Lines;
        settings.scaleLines = sizeTag;
    }
    return settings;
}

void PictureSection::setSettings(const PictureSettings &settings)
{
    stopLooking();
    m_foundFor.reset();
    m_filling = true;
    cropPopUp->selectItemWithTag(static_cast<int>(settings.cropMode));
    showEdges(settings.cropMode == CropMode::Custom ? settings.crop : CropEdges());
    switch (settings.scaleMode) {
    case ScaleMode::Lines:
        // A height of no popup item is kept as a typed size of the same shape later on.
        if (!sizePopUp->selectItemWithTag(settings.scaleLines)) {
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
    m_filling = false;
    cropStatus->clear();
    updateEnabled();
    updateSizeStatus();
    if (settings.cropMode == CropMode::Automatic)
        lookForBars();
}

void PictureSection::setSource(const QString &path, const std::optional<SourceFacts> &facts)
{
    stopLooking();
    m_source = path;
    m_facts = facts;
    if (cropPopUp->selectedTag() == static_cast<int>(CropMode::Automatic)) {
        m_foundFor.reset();
        m_filling = true;
        showEdges({});
        m_filling = false;
        lookForBars();
    }
    updateSizeStatus();
}

void PictureSection::cropChosen()
{
    stopLooking();
    cropStatus->clear();
    if (cropPopUp->selectedTag() == static_cast<int>(CropMode::Automatic)) {
        m_foundFor.reset();
        m_filling = true;
        showEdges({});
        m_filling = false;
        lookForBars();
    } else if (cropPopUp->selectedTag() == static_cast<int>(CropMode::None)) {
        m_filling = true;
        showEdges({});
        m_filling = false;
    }
    updateEnabled();
    updateSizeStatus();
}

void PictureSection::edgeEdited(QSpinBox *)
{
    if (m_filling)
        return;
    // What was found and then changed by hand is the user's own crop.
    if (cropPopUp->selectedTag() == static_cast<int>(CropMode::Automatic)) {
        stopLooking();
        cropPopUp->selectItemWithTag(static_cast<int>(CropMode::Custom));
        m_foundFor.reset();
        cropStatus->setText(tr("Custom crop, from the one found"));
        updateEnabled();
    }
    updateSizeStatus();
}

void PictureSection::lookForBars()
{
    if (m_source.isEmpty() || !m_facts) {
        cropStatus->setText(tr("Looked for once a source is chosen"));
        return;
    }
    const VideoFacts &video = m_facts->video;
    m_detection.start(m_source, video.width, video.height, video.seconds);
    cropStatus->setText(tr("Looking for black bars…"));
    updateEnabled();
}

void PictureSection::stopLooking()
{
    if (!m_detection.isRunning())
        return;
    m_detection.stop();
    cropStatus->setText(tr("Stopped: the encode looks for black bars when it starts"));
    updateEnabled();
}

void PictureSection::detectionFinished(const QString &source, const CropDetection::Result &result)
{
    if (source != m_source)
        return;
    if (!result.found) {
        cropStatus->setText(
            tr("Not found: %1 The encode looks again when it starts.").arg(result.error));
        updateEnabled();
        return;
    }
    m_foundFor = m_facts ? std::optional(m_facts->identity) : std::nullopt;
    m_filling = true;
    showEdges(result.crop);
    m_filling = false;
    cropStatus->setText(result.crop.isEmpty() ? tr("No black bars found") : tr("Black bars found"));
    updateEnabled();
    updateSizeStatus();
}

void PictureSection::sizeChosen()
{
    updateEnabled();
    updateSizeStatus();
}

void PictureSection::showEdges(const CropEdges &edges)
{
    cropLeft->setValue(edges.left);
    cropTop->setValue(edges.top);
    cropRight->setValue(edges.right);
    cropBottom->setValue(edges.bottom);
}

CropEdges PictureSection::shownEdges() const
{
    return {cropLeft->value(), cropTop->value(), cropRight->value(), cropBottom->value()};
}

void PictureSection::updateEnabled()
{
    const bool cropping = cropPopUp->selectedTag() != static_cast<int>(CropMode::None);
    for (QSpinBox *edge : {cropLeft, cropTop, cropRight, cropBottom})
        edge->setEnabled(cropping && !m_detection.isRunning());
    cropStopButton->setVisible(m_detection.isRunning());
    const bool typed = sizePopUp->selectedTag() == customSizeTag;
    scaleWidth->setEnabled(typed);
    scaleHeight->setEnabled(typed);
}

void PictureSection::updateSizeStatus()
{
    if (m_filling)
        return;
    if (!m_facts || m_facts->video.width <= 0 || m_facts->video.height <= 0) {
        sizeStatus->clear();
        return;
    }
    const PictureSettings chosen = settings();
    const PictureGeometry geometry = PictureGeometry::plan(
        chosen, chosen.appliedCrop(), m_facts->video.width, m_facts->video.height, QString());
    QString text = tr("Encoded at %1×%2").arg(geometry.width).arg(geometry.height);
    if (chosen.scaleMode == ScaleMode::Lines && !geometry.resize)
        text += tr(": the source has no more lines");
    sizeStatus->setText(text);
}
