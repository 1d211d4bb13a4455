/*
 * Holds the form's controls for target size and target quality, and runs the sample encodes that
 * tell a job's size and time. A run records a key of the settings it was given; its progress and
 * result come back by signals and are kept here, and lineChanged() tells the owner to ask for the
 * line again. The owner passes its present settings to lineText() and lineToolTip(), which show an
 * estimate just while those settings give the recorded key. A changed form thus hides the
 * estimate, and the form put back shows it again.
 */
#include "form/OutcomeSection.h"

#include "encoder/EncoderChoices.h"
#include "estimate/TargetSize.h"
#include "widgets/Dialogs.h"
#include "widgets/PopUp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace
{

constexpr int megabytesTag = 0;
constexpr int gigabytesTag = 1;
// One past the table's last index: the tags below it are indexes into qualityLevels.
constexpr int customLevelTag = static_cast<int>(std::size(EncoderChoices::qualityLevels));

} // namespace

// The settings are taken as a function, so each estimate reads the form as it is when the button
// is pressed.
OutcomeSection::OutcomeSection(std::function<EncodeSettings()> settings, QLabel *line,
                               AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_line(line), m_estimation(folder)
{
    // Its key is the sample aspect's, whose caption leaves it: every letter of the form is
    // another control's already, and the estimate is the one more often wanted.
    m_button = new QPushButton(tr("Esti&mate"));
    m_button->setObjectName(QStringLiteral("estimateButton"));
    // As wide as either of its words, so the line does not move as it changes.
    {
        const int estimateWidth = m_button->sizeHint().width();
        m_button->setText(tr("Stop"));
        m_button->setMinimumWidth(std::max(estimateWidth, m_button->sizeHint().width()));
        m_button->setText(tr("Esti&mate"));
    }
    m_button->setToolTip(tr("Encode short samples spread over the source exactly as this job "
                            "would, in the background, and tell the file's size with its "
                            "error and the encode's time"));
    m_sizeUnit = new PopUp;
    m_sizeUnit->setObjectName(QStringLiteral("targetSizeUnitPopUp"));
    m_sizeUnit->setToolTip(tr("The target size's unit: 1 MB is 10^6 bytes, 1 GB 10^9"));
    m_sizeUnit->setAccessibleName(tr("Target size unit"));
    m_sizeUnit->addItem(QStringLiteral("MB"), megabytesTag);
    m_sizeUnit->addItem(QStringLiteral("GB"), gigabytesTag);
    m_quality = new PopUp;
    m_quality->setObjectName(QStringLiteral("targetQualityPopUp"));
    m_quality->setToolTip(tr("The SSIM the whole file is to reach, in dB as x264 measures it "
                             "(--ssim): 20 dB is SSIM 0.99"));
    m_quality->setAccessibleName(tr("Target quality level"));
    // Counts along with the table, so levelPicked() can use a tag as an index.
    int tag = 0;
    for (const EncoderChoices::QualityLevel &level : EncoderChoices::qualityLevels)
        m_quality->addItem(QCoreApplication::translate("QualityLevels", level.title), tag++);
    m_quality->addItem(tr("Your own"), customLevelTag);
    // Narrow on the rate's line (a long title is cut short there), whole in its list: the
    // form must fit a small screen.
    m_quality->setMaximumWidth(
        QFontMetrics(m_quality->font()).horizontalAdvance(QStringLiteral("Accepta")) + 36);
    m_crfRange = new QLineEdit(QStringLiteral("%1-%2")
                                   .arg(EncodeSettings::defaultCrfLow)
                                   .arg(EncodeSettings::defaultCrfHigh));
    m_crfRange->setObjectName(QStringLiteral("crfRangeField"));
    m_crfRange->setToolTip(tr("The CRFs the search may choose between, the lower first"));
    // Both numbers may be missing, so "18-" can stand while the user types; crfRange() deals with
    // such text.
    m_crfRange->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(-[0-9]{0,2})?")), m_crfRange));
    m_crfRange->setFixedWidth(QFontMetrics(m_crfRange->font()).horizontalAdvance("00-00") + 16);
    // Every letter of its caption is another control's key already; Tab reaches it after
    // Estimate.
    m_crfRangeCaption = new QLabel(tr("CRF range:"));
    m_crfRangeCaption->setBuddy(m_crfRange);
    // The CRF an Estimate found, beside the range it was found in.
    m_crfFound = new QLabel;
    m_crfFound->setObjectName(QStringLiteral("crfFoundLabel"));

    // The text is kept, not written to the line: lineText() hands it out while the run lasts.
    connect(&m_estimation, &SampleEstimation::progressed, this, [this](int done, int total) {
        m_progress = tr("Estimating\u2026 %1 of %2 sample encodes").arg(done).arg(total);
        emit lineChanged();
    });
    connect(&m_estimation, &SampleEstimation::finished, this, &OutcomeSection::finished);
    // These fire for changes made by code too, so filling the form also renews the line. The
    // quality levels are not connected here, since levelPicked() needs the rate field from its
    // caller.
    connect(m_crfRange, &QLineEdit::textChanged, this, &OutcomeSection::lineChanged);
    connect(m_sizeUnit, &QComboBox::currentIndexChanged, this, &OutcomeSection::lineChanged);
}

// The controls must be in the form by now: Qt shows a widget without a parent as a window of its
// own.
void OutcomeSection::showMode(RateMode mode)
{
    m_sizeUnit->setVisible(mode == RateMode::TargetSize);
    m_quality->setVisible(mode == RateMode::TargetQuality);
    m_crfRange->setVisible(mode == RateMode::TargetQuality);
    m_crfRangeCaption->setVisible(mode == RateMode::TargetQuality);
    m_crfFound->setVisible(mode == RateMode::TargetQuality && !m_crfFound->text().isEmpty());
}

// The way from the form to the settings, which fieldText() reverses. Modes other than target size
// have no unit and pass through unchanged.
QString OutcomeSection::rateValue(RateMode mode, const QString &fieldText) const
{
    if (mode != RateMode::TargetSize)
        return fieldText;
    return TargetSize::spelled(fieldText, m_sizeUnit->selectedTag() == gigabytesTag);
}

// Also sets the unit beside the field: "1.5G" selects GB and returns "1.5", "700M" selects MB and
// returns "700". A number without a unit counts as megabytes.
QString OutcomeSection::fieldText(RateMode mode, const QString &rateValue)
{
    if (mode != RateMode::TargetSize)
        return rateValue;
    QString number = rateValue.trimmed();
    const bool gigabytes = number.endsWith(QLatin1Char('G'), Qt::CaseInsensitive);
    if (gigabytes || number.endsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        number.chop(1);
    m_sizeUnit->selectItemWithTag(gigabytes ? gigabytesTag : megabytesTag);
    return number;
}

// "16-30" gives 16 and 30, in the order typed. Text without both numbers, such as "18-" or an
// empty field, gives the default range.
std::pair<int, int> OutcomeSection::crfRange() const
{
    static const QRegularExpression range(QStringLiteral("^([0-9]+)-([0-9]+)$"));
    const QRegularExpressionMatch match = range.match(m_crfRange->text());
    if (!match.hasMatch())
        return {EncodeSettings::defaultCrfLow, EncodeSettings::defaultCrfHigh};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void OutcomeSection::setCrfRange(int low, int high)
{
    m_crfRange->setText(QStringLiteral("%1-%2").arg(low).arg(high));
}

// The last entry, the user's own value, has no decibels in the table, so picking it leaves the
// field as it is.
void OutcomeSection::levelPicked(QLineEdit *rateField)
{
    const int tag = m_quality->selectedTag();
    if (tag >= 0 && tag < customLevelTag)
        rateField->setText(QString::fromLatin1(EncoderChoices::qualityLevels[tag].decibels));
}

void OutcomeSection::rateTyped(const QString &text)
{
    int tag = 0;
    for (const EncoderChoices::QualityLevel &level : EncoderChoices::qualityLevels) {
        if (text.trimmed().toDouble() == QString::fromLatin1(level.decibels).toDouble()) {
            m_quality->selectItemWithTag(tag);
            return;
        }
        ++tag;
    }
    m_quality->selectItemWithTag(customLevelTag);
}

// One button does both, and whether an estimation is running decides which. Stopping leaves no
// estimate, since the start had already dropped the one before.
void OutcomeSection::estimateOrStop()
{
    if (m_estimation.isRunning()) {
        m_estimation.stop();
        m_button->setText(tr("Esti&mate"));
        m_progress.clear();
        emit lineChanged();
        return;
    }
    const EncodeSettings settings = m_settings();
    if (settings.source.isEmpty() || !QFileInfo(settings.source).isFile()) {
        Dialogs::alert(tr("No source file"),
                       tr("Choose a source first: the estimate encodes samples of it."));
        return;
    }
    // The old result goes first, so a run that fails or is stopped cannot leave it to be shown
    // under the new key.
    m_estimate.reset();
    m_resolved.reset();
    m_key = keyOf(settings);
    m_progress = tr("Estimating\u2026");
    m_button->setText(tr("Stop"));
    // The key and the texts are set before this, so a signal sent during the start finds them
    // ready. lineChanged() comes after it, because lineText() gives the progress only while the
    // estimation runs.
    m_estimation.start(settings);
    emit lineChanged();
}

// The line is renewed before the alert, so it no longer says "Estimating" while the user reads the
// error.
void OutcomeSection::finished(const SampleEstimation::Result &result)
{
    m_button->setText(tr("Esti&mate"));
    m_progress.clear();
    if (result.succeeded) {
        m_estimate = result.estimate;
        m_resolved = result.resolved;
    }
    emit lineChanged();
    if (!result.succeeded)
        Dialogs::alert(tr("No estimate"), result.error);
}

QByteArray OutcomeSection::keyOf(const EncodeSettings &settings)
{
    // What the file is made of: every choice and the files, but not the encoder's path nor
    // the destination's folder and name (only its container).
    EncodeSettings key = settings;
    key.x264Path.clear();
    // "/a/Film.MKV" and "/b/other.mkv" both become "mkv", so renaming the output keeps the
    // estimate, while another container drops it.
    key.destination = QFileInfo(settings.destination).suffix().toLower();
    return QJsonDocument(key.toJson()).toJson(QJsonDocument::Compact);
}

// The one test of whether the estimate still holds; the line, the tooltip and resolvedFor() all go
// through it. The key is built last, as it turns all the settings into JSON.
std::optional<Estimate> OutcomeSection::estimateFor(const EncodeSettings &settings) const
{
    if (!m_estimate || m_estimation.isRunning() || keyOf(settings) != m_key)
        return std::nullopt;
    return m_estimate;
}

// The settings the run resolved, under the same condition as the estimate they came with.
std::optional<EncodeSettings> OutcomeSection::resolvedFor(const EncodeSettings &settings) const
{
    if (!estimateFor(settings))
        return std::nullopt;
    return m_resolved;
}

// Besides returning the line, this sets the label of the CRF found, so that label is only as fresh
// as the last call. A running estimation comes first, then a matching estimate, then the cost of a
// search; otherwise the line is empty.
QString OutcomeSection::lineText(const EncodeSettings &settings, double seconds) const
{
    const std::optional<Estimate> estimate = estimateFor(settings);
    // The CRF found goes beside its range; the line keeps to the size and the time.
    m_crfFound->setText(estimate && estimate->crf
                            ? tr("\u2192 %1").arg(QLocale().toString(*estimate->crf, 'g', 3))
                            : QString());
    m_crfFound->setVisible(settings.rateMode == RateMode::TargetQuality &&
                           !m_crfFound->text().isEmpty());
    if (m_estimation.isRunning())
        return m_progress;
    if (estimate) {
        // A copy, so that leaving the CRF out of the text does not take it from the stored
        // estimate.
        Estimate shown = *estimate;
        shown.crf.reset();
        return shown.text();
    }
    // Without a known duration there is no cost to tell.
    if (settings.rateMode == RateMode::TargetQuality && seconds > 0)
        return tr("The search: %1").arg(SampleEstimation::searchCostText(settings, seconds));
    return {};
}

QString OutcomeSection::lineToolTip(const EncodeSettings &settings) const
{
    const std::optional<Estimate> estimate = estimateFor(settings);
    if (!estimate)
        return settings.rateMode == RateMode::TargetQuality
                   ? tr("Estimate searches the CRF on samples of the source; Encode searches "
                        "it again unless the form is as it was for the estimate")
                   : QString();
    // Each arg() call fills the lowest places still open: the three sizes take %1 to %3, the
    // samples %4, the last two %5 and %6. The calls must keep this order.
    QString text =
        tr("Video %1, audio %2, container %3, from %4 samples in %5. %6")
            .arg(EstimateTexts::size(estimate->videoBytes),
                 EstimateTexts::size(estimate->audioBytes),
                 EstimateTexts::size(estimate->overheadBytes))
            .arg(estimate->samples)
            .arg(EstimateTexts::duration(estimate->costSeconds), estimate->timeBandText());
    if (estimate->ssimDecibels)
        text += QLatin1Char(' ') + tr("The samples' SSIM at that CRF: %1 dB.")
                                       .arg(QLocale().toString(*estimate->ssimDecibels, 'f', 2));
    return text;
}
