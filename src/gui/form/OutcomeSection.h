#pragma once

#include "encoder/EncodeSettings.h"
#include "estimate/Estimate.h"
#include "estimate/SampleEstimation.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class AppTemporaryFolder;
class PopUp;
class QLabel;
class QLineEdit;
class QPushButton;

// The form's choice by the outcome, in the Video box: the Estimate button and the line under
// the rate that says what it found ("≈ 1.21 GB (1.12–1.30), ≈ 42 min"), the unit of a target
// size (MB or GB), the named levels of a target quality's SSIM and its CRF range. The estimate
// runs by samples in the background at a low priority; Stop (the same button) drops it. An
// estimate stays shown, and goes with an Encode or Add to Queue, only while the form's
// settings are the ones it was made for.
class OutcomeSection : public QObject
{
    Q_OBJECT
public:
    // `settings` reads the form as it stands; `line` is the line under the rate, which the
    // form's planned size shares.
    OutcomeSection(std::function<EncodeSettings()> settings, QLabel *line,
                   AppTemporaryFolder *folder, QObject *parent = nullptr);

    QPushButton *button() const { return m_button; }
    PopUp *sizeUnitPopUp() const { return m_sizeUnit; }
    PopUp *qualityPopUp() const { return m_quality; }
    QLineEdit *crfRangeField() const { return m_crfRange; }
    QLabel *crfRangeCaption() const { return m_crfRangeCaption; }
    QLabel *crfFoundLabel() const { return m_crfFound; }

    // Shows the controls of the rate mode the form shows now.
    void showMode(RateMode mode);
    // The record's rate value from the field's text: a target size with its unit ("4.7G").
    QString rateValue(RateMode mode, const QString &fieldText) const;
    // The field's text for a record's value, the unit popup set from it ("4.7G" gives "4.7").
    QString fieldText(RateMode mode, const QString &rateValue);
    // The CRF range the field holds; the record's defaults when it holds none.
    std::pair<int, int> crfRange() const;
    void setCrfRange(int low, int high);
    // A level picked: its SSIM into the rate field. A value typed: its level, or Custom.
    void levelPicked(QLineEdit *rateField);
    void rateTyped(const QString &text);

    // The button's action: starts the estimate of the form as it stands, or stops it.
    void estimateOrStop();
    bool isRunning() const { return m_estimation.isRunning(); }
    // The estimate made for exactly these settings, and the rate it settled for a target;
    // none once the form has changed since.
    std::optional<Estimate> estimateFor(const EncodeSettings &settings) const;
    std::optional<EncodeSettings> resolvedFor(const EncodeSettings &settings) const;
    // The line's text when it shows no planned size: the estimate, the estimate under way, or
    // what a target quality's search will cost; empty for none.
    QString lineText(const EncodeSettings &settings, double seconds) const;
    QString lineToolTip(const EncodeSettings &settings) const;

signals:
    // The line's text changed (an estimate began, moved, ended or went stale).
    void lineChanged();

private:
    static QByteArray keyOf(const EncodeSettings &settings);
    void finished(const SampleEstimation::Result &result);

    std::function<EncodeSettings()> m_settings;
    QLabel *m_line;
    SampleEstimation m_estimation;
    QPushButton *m_button;
    PopUp *m_sizeUnit;
    PopUp *m_quality;
    QLineEdit *m_crfRange;
    QLabel *m_crfRangeCaption;
    QLabel *m_crfFound;
    QString m_progress;
    QByteArray m_key;
    std::optional<Estimate> m_estimate;
    std::optional<EncodeSettings> m_resolved;
};
