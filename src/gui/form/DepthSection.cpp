#include "form/DepthSection.h"

#include "encoder/ColourOptions.h"
#include "encoder/EncodeSettings.h"
#include "form/TessorController.h"
#include "widgets/Dialogs.h"
#include "widgets/PopUp.h"

#include <QLabel>

namespace
{

// The title of the refusal every front end gives.
QString refusalTitle()
{
    EncodeSettings settings;
    settings.level = Level::Baseline30;
    settings.outputDepth = 10;
    return ColourOptions::depthRefusal(settings)->title;
}

} // namespace

DepthSection::DepthSection(PopUp *levelPopUp, QObject *parent)
    : QObject(parent), m_levelPopUp(levelPopUp), m_popUp(new PopUp), m_sourceLine(new QLabel)
{
    m_popUp->setObjectName(QStringLiteral("depthPopUp"));
    m_popUp->addItem(ColourOptions::depthTitle(8), 8);
    m_popUp->addItem(ColourOptions::depthTitle(10), 10);
    m_popUp->setToolTip(tr("--output-depth: 10-bit (High 10) keeps a 10-bit or HDR source's "
                           "picture and shows less banding; 8-bit plays everywhere"));
    m_popUp->setAccessibleName(tr("Depth"));
    m_sourceLine->setObjectName(QStringLiteral("sourceColourLabel"));
    m_sourceLine->setAccessibleName(tr("Source picture"));
    // A line under the files that never widens the form, which must fit a small screen; it
    // is there only while a source is described, so the empty form keeps its least height.
    m_sourceLine->setWordWrap(true);
    m_sourceLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_sourceLine->setVisible(false);
    m_level = m_previousLevel = m_levelPopUp->selectedTag();
    // Every change of the level, by hand or by a preset, so that a refused pick goes back to
    // the level before it.
    connect(m_levelPopUp, &PopUp::currentIndexChanged, this, [this] {
        m_previousLevel = m_level;
        m_level = m_levelPopUp->selectedTag();
    });
}

int DepthSection::depth() const
{
    return m_popUp->selectedTag() == 10 ? 10 : 8;
}

bool DepthSection::baseline() const
{
    return m_levelPopUp->selectedTag() == tagOf(Level::Baseline30);
}

void DepthSection::show(int depth)
{
    m_popUp->selectItemWithTag(depth);
    updateLine();
}

void DepthSection::sourceChosen(const std::optional<ColourFacts> &colour)
{
    m_colour = colour;
    if (!m_pickedByUser) {
        if (colour && colour->wantsTenBits() && !baseline()) {
            m_proposed = depth() != 10 || m_proposed;
            m_popUp->selectItemWithTag(10);
        } else if (m_proposed) {
            // The 10 bits were for the source before; this one does not need them.
            m_proposed = false;
            m_popUp->selectItemWithTag(8);
        }
    }
    updateLine();
}

void DepthSection::applyDepth(int depth)
{
    m_proposed = false;
    m_pickedByUser = false;
    show(depth);
}

void DepthSection::depthPicked()
{
    if (depth() == 10 && baseline()) {
        Dialogs::alert(refusalTitle(),
                       tr("The Baseline profile (for old phones) can only hold 8-bit video. "
                          "Choose another compatibility setting first to encode in 10 bits."));
        m_popUp->selectItemWithTag(8);
    } else {
        m_pickedByUser = true;
    }
    m_proposed = false;
    updateLine();
}

void DepthSection::levelPicked()
{
    if (depth() == 10 && baseline()) {
        Dialogs::alert(refusalTitle(),
                       tr("The Baseline profile (for old phones) can only hold 8-bit video, "
                          "and the depth is 10-bit. Choose 8-bit depth first to use Baseline."));
        m_levelPopUp->selectItemWithTag(m_previousLevel);
    }
    updateLine();
}

void DepthSection::updateLine()
{
    // The line stands under the files only while there is a source to describe.
    m_sourceLine->setVisible(m_colour.has_value());
    if (!m_colour) {
        m_sourceLine->clear();
        m_sourceLine->setToolTip(QString());
        return;
    }
    QString text = m_colour->description();
    QString why;
    if (m_colour->wantsTenBits() && depth() == 10 && m_proposed)
        why = m_colour->isHdr() ? tr("10-bit proposed for HDR") : tr("10-bit proposed to keep it");
    else if (m_colour->isHdr() && depth() == 8)
        why = tr("8 bits will wash it out");
    else if (m_colour->wantsTenBits() && depth() == 8 && baseline())
        why = tr("8-bit: Baseline has no 10-bit");
    if (!why.isEmpty())
        text = tr("%1 — %2").arg(text, why);
    m_sourceLine->setText(tr("Source picture: %1").arg(text));
    m_sourceLine->setToolTip(tr("The source's picture as its file describes it; Tessor keeps "
                                "its colour description in the encode, and does not tone-map"));
}

bool DepthSection::passesChecks(const EncodeSettings &settings) const
{
    if (const auto refused = ColourOptions::depthRefusal(settings)) {
        Dialogs::alert(refused->title, refused->text);
        return false;
    }
    const QString warning = ColourOptions::hdrWarning(settings);
    if (warning.isEmpty())
        return true;
    return Dialogs::question(tr("The picture will look washed out"),
                             warning + QLatin1Char(' ') + tr("Encode in 8 bits anyway?"));
}

void TessorController::changeDepth(QObject *)
{
    if (depthSection)
        depthSection->depthPicked();
}
