/*
 * Words an encode's estimated size and time for the user, and carries the estimate through JSON.
 * Sizes go through unitFor, which picks the unit, and number, which picks the decimals, so every
 * size shown rounds alike. Numbers follow the user's locale in the texts but stay plain numbers in
 * the JSON. fromJson hands back an estimate only when every value it reads is usable.
 */
#include "estimate/Estimate.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace
{

struct Unit {
    double size;
    const char *name;
};
// Largest first: unitFor takes the first unit that fits.
constexpr Unit units[] = {{1e9, "GB"}, {1e6, "MB"}, {1e3, "kB"}};

// Returns the row of the table itself, not a copy, since Estimate::text compares units by address.
const Unit &unitFor(qint64 bytes)
{
    for (const Unit &unit : units) {
        // 999.6 MB reads "1.00 GB", not "1000 MB".
        if (static_cast<double>(bytes) / unit.size >= 0.9995)
            return unit;
    }
    // Anything smaller stays in kB: 400 bytes read "0.40 kB". The index must keep naming the
    // smallest unit if the table changes.
    return units[2];
}

QString number(double value)
{
    // Three significant digits from 1 up. The limits sit where rounding would add a digit: 9.996
    // reads "10.0", not "10.00", and 99.96 reads "100".
    const int decimals = value >= 99.95 ? 0 : value >= 9.995 ? 1 : 2;
    return QLocale().toString(value, 'f', decimals);
}

QString inUnit(qint64 bytes, const Unit &unit)
{
    return number(static_cast<double>(bytes) / unit.size);
}

} // namespace

namespace EstimateTexts
{

QString size(qint64 bytes)
{
    const Unit &unit = unitFor(bytes);
    return inUnit(bytes, unit) + QLatin1Char(' ') + QLatin1String(unit.name);
}

QString duration(double seconds)
{
    // NaN, infinite and negative times all read as 0 s. Rounding comes before the choice of unit,
    // so 59.6 s becomes "1 min", never "60 s".
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds) : 0;
    if (whole < 60)
        return QCoreApplication::translate("Estimate", "%1 s").arg(QLocale().toString(whole));
    // Rounds to the nearest minute: 89 s gives 1, 90 s gives 2. From 3570 s this reaches 60, which
    // the hours branch shows as "1 h 0 min".
    const qint64 minutes = (whole + 30) / 60;
    if (minutes < 60)
        return QCoreApplication::translate("Estimate", "%1 min").arg(QLocale().toString(minutes));
    return QCoreApplication::translate("Estimate", "%1 h %2 min")
        .arg(QLocale().toString(minutes / 60), QLocale().toString(minutes % 60));
}

QString predictedAgainstActual(qint64 estimatedBytes, qint64 actualBytes)
{
    // Each size picks its own unit, so the line can read "Estimated 998 MB, got 1.02 GB".
    return QCoreApplication::translate("Estimate", "Estimated %1, got %2")
        .arg(size(estimatedBytes), size(actualBytes));
}

} // namespace EstimateTexts

QString Estimate::text() const
{
    const Unit &unit = unitFor(bytes);
    // Both ends in the estimate's own unit, unless an end needs another one.
    const bool oneUnit = &unitFor(lowBytes) == &unit && &unitFor(highBytes) == &unit;
    // In one unit the band leaves its name out, as the size before it has it: 700 MB between 600
    // and 800 reads "700 MB (600–800)". With a high end of 1.1 GB both ends carry their units:
    // "600 MB–1.10 GB".
    const QString band =
        oneUnit ? inUnit(lowBytes, unit) + QChar(0x2013) + inUnit(highBytes, unit)
                : EstimateTexts::size(lowBytes) + QChar(0x2013) + EstimateTexts::size(highBytes);
    QString text = QCoreApplication::translate("Estimate", "\u2248 %1 (%2), \u2248 %3")
                       .arg(EstimateTexts::size(bytes), band, EstimateTexts::duration(seconds));
    if (crf)
        text = QCoreApplication::translate("Estimate", "CRF %1, %2")
                   .arg(QLocale().toString(*crf, 'g', 3), text);
    return text;
}

QString Estimate::timeBandText() const
{
    // The ends are rounded separately and can read the same: 65 s and 80 s are both "1 min".
    return QCoreApplication::translate("Estimate", "The encode takes %1 to %2 on this computer.")
        .arg(EstimateTexts::duration(lowSeconds), EstimateTexts::duration(highSeconds));
}

QJsonObject Estimate::toJson() const
{
    QJsonObject json{{QStringLiteral("bytes"), bytes},
                     {QStringLiteral("lowBytes"), lowBytes},
                     {QStringLiteral("highBytes"), highBytes},
                     {QStringLiteral("seconds"), seconds},
                     {QStringLiteral("lowSeconds"), lowSeconds},
                     {QStringLiteral("highSeconds"), highSeconds},
                     {QStringLiteral("videoBytes"), videoBytes},
                     {QStringLiteral("audioBytes"), audioBytes},
                     {QStringLiteral("overheadBytes"), overheadBytes},
                     {QStringLiteral("samples"), samples},
                     {QStringLiteral("encodes"), encodes},
                     {QStringLiteral("costSeconds"), costSeconds}};
    // The two optional values are left out when unset, and fromJson takes a missing key as unset.
    if (crf)
        json.insert(QStringLiteral("crf"), *crf);
    if (ssimDecibels)
        json.insert(QStringLiteral("ssimDecibels"), *ssimDecibels);
    return json;
}

std::optional<Estimate> Estimate::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    Estimate estimate;
    bool ok = true;
    // A missing, non-numeric or negative value only clears ok and leaves the field alone; the
    // remaining reads still run, and the check at the end refuses the whole estimate. Fractions
    // are dropped where the field is an integer.
    const auto read = [&](const char *key, auto &field) {
        const QJsonValue v = json.value(QLatin1String(key));
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < 0) {
            ok = false;
            return;
        }
        using Field = std::remove_reference_t<decltype(field)>;
        field = static_cast<Field>(v.toDouble());
    };
    read("bytes", estimate.bytes);
    read("lowBytes", estimate.lowBytes);
    read("highBytes", estimate.highBytes);
    read("seconds", estimate.seconds);
    read("lowSeconds", estimate.lowSeconds);
    read("highSeconds", estimate.highSeconds);
    read("videoBytes", estimate.videoBytes);
    read("audioBytes", estimate.audioBytes);
    read("overheadBytes", estimate.overheadBytes);
    read("samples", estimate.samples);
    read("encodes", estimate.encodes);
    read("costSeconds", estimate.costSeconds);
    // Absent is fine, but present and malformed refuses the estimate like a required key.
    if (json.contains(QStringLiteral("crf"))) {
        double crf = 0;
        read("crf", crf);
        estimate.crf = crf;
    }
    if (json.contains(QStringLiteral("ssimDecibels"))) {
        double db = 0;
        read("ssimDecibels", db);
        estimate.ssimDecibels = db;
    }
    // The size must lie within its band, ends included, so a band of zero width passes.
    if (!ok || estimate.lowBytes > estimate.bytes || estimate.bytes > estimate.highBytes)
        return std::nullopt;
    return estimate;
}
