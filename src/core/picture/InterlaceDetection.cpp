/*
 * Adds up idet's frame counts over the samples of a source and decides its field order from the
 * sums. detect does this while the caller waits; start collects into m_counts and samplesRead
 * answers through finished, with the same rules for errors and empty counts. applyToJob records
 * the order in a job's settings together with the identity of the file it was found on.
 */
#include "picture/InterlaceDetection.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace
{

QString nothingJudged()
{
    return QCoreApplication::translate("InterlaceDetection",
                                       "ffmpeg found no picture to look at in the source.");
}

} // namespace

InterlaceDetection::Counts InterlaceDetection::Counts::plus(const Counts &other) const
{
    return {topFirst + other.topFirst, bottomFirst + other.bottomFirst,
            progressive + other.progressive, undetermined + other.undetermined};
}

InterlaceDetection::Counts InterlaceDetection::readCounts(const QByteArray &output)
{
    static const QRegularExpression line(
        QStringLiteral("\\[Parsed_idet[^\\]]*\\] Multi frame detection: TFF: *(\\d+) BFF: *(\\d+) "
                       "Progressive: *(\\d+) Undetermined: *(\\d+)"));
    Counts counts;
    // One line at the end of each run; the last one holds the whole sample.
    auto matches = line.globalMatch(QString::fromUtf8(output));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Assigned, not added: the sums across samples are made by plus in the callers, and adding
        // here would count frames twice when a sample prints several of these lines.
        counts = {match.captured(1).toLongLong(), match.captured(2).toLongLong(),
                  match.captured(3).toLongLong(), match.captured(4).toLongLong()};
    }
    return counts;
}

FieldOrder InterlaceDetection::verdict(const Counts &counts)
{
    const qint64 woven = counts.topFirst + counts.bottomFirst;
    // Undetermined frames have no vote, and a tie stays progressive. With 60 top, 10 bottom and 50
    // progressive, 70 beats 50 and the answer is top first; 30, 20 and 50 tie at 50 and count as
    // progressive.
    if (woven <= counts.progressive)
        return FieldOrder::Progressive;
    // Equal counts of both orders give top first.
    return counts.bottomFirst > counts.topFirst ? FieldOrder::BottomFirst : FieldOrder::TopFirst;
}

InterlaceDetection::Result InterlaceDetection::detect(const QString &source, double durationSeconds)
{
    Result result;
    Counts counts;
    result.error = SampleRunner::runAll(
        source, durationSeconds, filter(),
        [&counts](const QByteArray &output) { counts = counts.plus(readCounts(output)); });
    if (!result.error.isEmpty())
        return result;
    // Undetermined frames count here, so samples with nothing else still give a found result,
    // which verdict calls progressive. The error is for output without a single counted frame.
    if (!counts.any()) {
        result.error = nothingJudged();
        return result;
    }
    result.found = true;
    result.fields = verdict(counts);
    return result;
}

QString InterlaceDetection::applyToJob(PictureSettings &picture,
                                       const std::optional<FileIdentity> &identity,
                                       const Result &result)
{
    // Both are cleared before the check, so a failed look cannot leave another file's field order
    // in the job.
    picture.fieldsFound.reset();
    picture.fieldsFoundFor.reset();
    if (!result.found || !identity)
        return QCoreApplication::translate("InterlaceDetection",
                                           "The automatic deinterlace could not look at the "
                                           "source: %1 The picture is encoded as it is.\n")
            .arg(result.error);
    picture.fieldsFound = result.fields;
    // needsFieldDetection asks for detection again unless both the order and a matching identity
    // are there.
    picture.fieldsFoundFor = identity;
    return QString();
}

QString InterlaceDetection::describe(FieldOrder fields)
{
    switch (fields) {
    case FieldOrder::TopFirst:
        return QCoreApplication::translate("InterlaceDetection", "Interlaced, top field first");
    case FieldOrder::BottomFirst:
        return QCoreApplication::translate("InterlaceDetection", "Interlaced, bottom field first");
    case FieldOrder::Progressive:
        break;
    }
    return QCoreApplication::translate("InterlaceDetection", "Progressive");
}

InterlaceDetection::InterlaceDetection(QObject *parent) : QObject(parent)
{
    connect(&m_runner, &SampleRunner::finished, this, &InterlaceDetection::samplesRead);
}

void InterlaceDetection::start(const QString &source, double durationSeconds)
{
    // Counts are summed across samples, so those of an earlier source would sway this verdict.
    m_counts = Counts();
    m_runner.start(source, durationSeconds, filter(), [this](const QByteArray &output) {
        m_counts = m_counts.plus(readCounts(output));
    });
}

void InterlaceDetection::stop()
{
    m_runner.stop();
}

void InterlaceDetection::samplesRead(const QString &error)
{
    Result result;
    result.error = error;
    // An error from the runner is passed on as it is, even when some samples were already counted.
    if (error.isEmpty() && m_counts.any()) {
        result.found = true;
        result.fields = verdict(m_counts);
    } else if (error.isEmpty()) {
        result.error = nothingJudged();
    }
    emit finished(m_runner.source(), result);
}
