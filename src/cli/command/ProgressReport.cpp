/*
 * Turns an encode job's signals into text or JSON on two streams. follow() connects the handlers;
 * passStarted clears m_figures, outputReceived and progress fill it, and line() or progressEvent()
 * shapes it for print(). Handlers can call event() in any mode, because it drops everything
 * outside Json. In Terminal mode the progress line stays open on screen, so endLine() has to close
 * it before other text. The first failed write to m_out is remembered, told on m_err and announced
 * by outputFailed().
 */
#include "command/ProgressReport.h"

#include "job/EncodeJob.h"
#include "job/JobPercent.h"
#include "job/PausedTime.h"
#include "job/SizeEstimate.h"
#include "platform/ShownNumbers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <cerrno>
#include <cmath>
#include <cstring>

ProgressReport::ProgressReport(Mode mode, std::FILE *out, std::FILE *err, QObject *parent)
    : QObject(parent), m_mode(mode), m_out(out), m_err(err)
{
}

// Flushes after every text, so a full disk or closed pipe shows up here and not at exit. A failure
// on a stream other than m_out is dropped: there is nowhere left to tell it.
void ProgressReport::print(std::FILE *stream, const QString &text)
{
    // Cleared first, so that an old error is not named as the cause; a failure that sets no errno
    // is told as EIO.
    errno = 0;
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0 &&
                         std::fflush(stream) == 0 && !std::ferror(stream);
    if (written || stream != m_out || m_outputLost)
        return;
    // Taken before the calls below can change errno.
    const int cause = errno;
    // Both flags are set before the signal goes out: a slot that prints through this object again
    // then returns early above, without a second message, signal or closing line break.
    m_outputLost = true;
    m_lineOpen = false;
    std::fputs(QCoreApplication::translate("ProgressReport",
                                           "tessor: Standard output could not be written (%1); "
                                           "the job is stopped.\n")
                   .arg(QString::fromLocal8Bit(std::strerror(cause ? cause : EIO)))
                   .toLocal8Bit()
                   .constData(),
               m_err);
    emit outputFailed();
}

// Compact JSON escapes line breaks inside strings, so one object stays on one line even when an
// error text has several.
void ProgressReport::event(const QJsonObject &object)
{
    if (m_mode == Mode::Json)
        print(m_out, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) +
                         QLatin1Char('\n'));
}

// m_lineOpen is set in Terminal mode alone, so in the other modes this does nothing.
void ProgressReport::endLine()
{
    if (m_lineOpen)
        print(m_out, QStringLiteral("\n"));
    m_lineOpen = false;
}

// The open line is closed on m_out first, since both streams may show on the same terminal.
void ProgressReport::error(const QString &text)
{
    endLine();
    print(m_err, text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n'));
}

// Units are decimal and chosen before rounding: 1'250'000 bytes go on as 1.25 MB with one decimal
// asked for, 999'999 bytes still as 999.999 kB with none. Sizes under 1000 bytes are in kB too.
QString ProgressReport::sizeText(qint64 bytes)
{
    if (bytes >= 1'000'000'000)
        return QCoreApplication::translate("ProgressReport", "%1 GB")
            .arg(ShownNumbers::decimal(bytes / 1e9, 2));
    if (bytes >= 1'000'000)
        return QCoreApplication::translate("ProgressReport", "%1 MB")
            .arg(ShownNumbers::decimal(bytes / 1e6, 1));
    return QCoreApplication::translate("ProgressReport", "%1 kB")
        .arg(ShownNumbers::decimal(bytes / 1e3, 0));
}

// Parts not known yet are left out. The whole job's figure is rounded down, so 99.6 shows as 99
// and 100 appears only once it is reached.
QString ProgressReport::line(const Figures &f)
{
    QString text = QCoreApplication::translate("ProgressReport", "%1%  pass %2/%3")
                       .arg(ShownNumbers::decimal(f.percent, 1))
                       .arg(f.pass)
                       .arg(f.passes);
    if (!f.fps.isEmpty())
        text += QCoreApplication::translate("ProgressReport", "  %1 fps")
                    .arg(ShownNumbers::fromC(f.fps));
    if (!f.eta.isEmpty())
        text += QCoreApplication::translate("ProgressReport", "  eta %1").arg(f.eta);
    if (f.estimatedBytes)
        text += QCoreApplication::translate("ProgressReport", "  est. size %1")
                    .arg(sizeText(*f.estimatedBytes));
    // Pass 2 starts again at 0 %: the whole job's figure says how far the encode is.
    if (f.passes > 1)
        text += QCoreApplication::translate("ProgressReport", "  %1 % of the job")
                    .arg(int(std::floor(wholeJobPercent(f.pass, f.passes, f.percent))));
    return text;
}

std::optional<qint64> ProgressReport::estimatedBytes(const QString &chunk, double frameRate)
{
    // The panel's running estimate, the same figure.
    return SizeEstimate::running(chunk, frameRate);
}

// Percentages go out unrounded. The fps, eta and estimatedBytes keys are absent when unknown, so a
// reader must not count on them.
QJsonObject ProgressReport::progressEvent(const Figures &f)
{
    QJsonObject object{
        {QStringLiteral("event"), QStringLiteral("progress")},
        {QStringLiteral("pass"), f.pass},
        {QStringLiteral("passes"), f.passes},
        {QStringLiteral("percent"), f.percent},
        {QStringLiteral("jobPercent"), wholeJobPercent(f.pass, f.passes, f.percent)}};
    if (!f.fps.isEmpty())
        object.insert(QStringLiteral("fps"), f.fps.toDouble());
    // Seconds, for a program to count with; x264's "h:mm:ss" is for people.
    if (const std::optional<double> eta = PausedTime::etaSeconds(f.eta))
        object.insert(QStringLiteral("eta"), *eta);
    if (f.estimatedBytes)
        object.insert(QStringLiteral("estimatedBytes"), double(*f.estimatedBytes));
    return object;
}

// To be called before the job starts: the time in the "done" event counts from here, and signals
// sent earlier are not heard.
void ProgressReport::follow(EncodeJob *job, double frameRate)
{
    m_frameRate = frameRate;
    m_elapsed.start();
    const EncodeSettings &s = job->settings();
    m_figures.passes = s.passes();
    event({{QStringLiteral("event"), QStringLiteral("start")},
           {QStringLiteral("source"), s.source},
           {QStringLiteral("destination"), s.destination},
           {QStringLiteral("passes"), s.passes()}});
    // A target's samples: what they settled, and later the estimate against the file.
    connect(job, &EncodeJob::logged, this, [this](const QString &text) {
        if (m_mode == Mode::Terminal || m_mode == Mode::Plain) {
            // The text is printed as it comes, with no line break added.
            endLine();
            print(m_out, text);
        }
    });
    connect(job, &EncodeJob::estimated, this, [this](const Estimate &estimate) {
        QJsonObject json = estimate.toJson();
        json.insert(QStringLiteral("event"), QStringLiteral("estimate"));
        event(json);
    });
    connect(job, &EncodeJob::phaseChanged, this, [this](JobPhase phase) {
        if (phase == JobPhase::Sampling)
            event({{QStringLiteral("event"), QStringLiteral("sampling")}});
        if (phase != JobPhase::Audio)
            return;
        event({{QStringLiteral("event"), QStringLiteral("audio")}});
        if (m_mode == Mode::Terminal || m_mode == Mode::Plain)
            print(m_out,
                  QCoreApplication::translate("ProgressReport", "Converting the audio...\n"));
    });
    connect(job, &EncodeJob::passStarted, this, [this](int pass, int passes) {
        endLine();
        // Speed and estimate of the pass before must not show in the new one. With the last step
        // at -1, a first progress of 0.3 % (step 0) is already reported.
        m_figures = Figures{};
        m_figures.pass = pass;
        m_figures.passes = passes;
        m_lastStep = -1;
        event({{QStringLiteral("event"), QStringLiteral("pass")},
               {QStringLiteral("pass"), pass},
               {QStringLiteral("passes"), passes}});
    });
    connect(job, &EncodeJob::outputReceived, this, [this](const QString &chunk) {
        // A chunk without a usable rate leaves the last estimate standing.
        if (const std::optional<qint64> bytes = estimatedBytes(chunk, m_frameRate))
            m_figures.estimatedBytes = bytes;
    });
    connect(job, &EncodeJob::progress, this,
            [this](int pass, int passes, double percent, const QString &fps, const QString &eta) {
                m_figures.pass = pass;
                m_figures.passes = passes;
                m_figures.percent = percent;
                // A null fps keeps the last known speed, while an empty one clears it; the eta is
                // replaced every time.
                if (!fps.isNull())
                    m_figures.fps = fps;
                m_figures.eta = eta.trimmed();
                // Plain and Json report once per whole percent: after 41.2, 41.9 prints nothing,
                // and a jump to 45.0 prints one line, not four. Terminal redraws on every signal.
                const int step = static_cast<int>(std::floor(percent));
                switch (m_mode) {
                case Mode::Terminal:
                    // \e[K clears what a longer line before left.
                    print(m_out, QStringLiteral("\r") + line(m_figures) + QStringLiteral("\x1b[K"));
                    m_lineOpen = true;
                    break;
                case Mode::Plain:
                    if (step > m_lastStep)
                        print(m_out, line(m_figures) + QLatin1Char('\n'));
                    break;
                case Mode::Json:
                    if (step > m_lastStep)
                        event(progressEvent(m_figures));
                    break;
                case Mode::Quiet:
                    break;
                }
                // The maximum keeps a percentage that falls back from repeating steps already
                // reported.
                m_lastStep = std::max(m_lastStep, step);
            });
    connect(job, &EncodeJob::alertRequested, this,
            [this](const QString &title, const QString &text) {
                error(QStringLiteral("tessor: %1\n%2").arg(title, text));
            });
    connect(job, &EncodeJob::finished, this, [this, job](JobEnd end, const QString &line) {
        endLine();
        switch (end) {
        case JobEnd::Done: {
            // The size is read from the finished file. The elapsed time is in seconds to one
            // decimal: 12'345 ms becomes 123.45, then 123, then 12.3.
            QJsonObject done{
                {QStringLiteral("event"), QStringLiteral("done")},
                {QStringLiteral("destination"), job->settings().destination},
                {QStringLiteral("remark"), line},
                {QStringLiteral("size"), double(QFileInfo(job->settings().destination).size())},
                {QStringLiteral("elapsed"), std::round(m_elapsed.elapsed() / 100.0) / 10.0}};
            if (job->estimate())
                done.insert(QStringLiteral("estimatedSize"), double(job->estimate()->bytes));
            event(done);
        }
            // In Quiet mode a remark goes to standard error, and without one nothing is printed;
            // Json has it in the event above.
            if (!line.isEmpty() && m_mode != Mode::Json)
                print(m_mode == Mode::Quiet ? m_err : m_out, line + QLatin1Char('\n'));
            else if (m_mode == Mode::Terminal || m_mode == Mode::Plain)
                print(m_out, QCoreApplication::translate("ProgressReport", "Done: %1\n")
                                 .arg(job->settings().destination));
            break;
        case JobEnd::Failed:
            event({{QStringLiteral("event"), QStringLiteral("failed")},
                   {QStringLiteral("error"), line}});
            // A job that ran no pass has said why in its alert already.
            if (!job->ranNoPass())
                error(QStringLiteral("tessor: %1").arg(line));
            break;
        case JobEnd::Cancelled:
            event({{QStringLiteral("event"), QStringLiteral("cancelled")}});
            break;
        }
    });
}

void ProgressReport::refused(const QString &title, const QString &text)
{
    // Unlike the event for a job that failed on its way, this one carries a title as well.
    event({{QStringLiteral("event"), QStringLiteral("failed")},
           {QStringLiteral("title"), title},
           {QStringLiteral("error"), text}});
    error(QStringLiteral("tessor: %1\n%2").arg(title, text));
}

void ProgressReport::stoppedBySignal(int signal)
{
    // The open line is closed before the event and the message, which names the signal in every
    // mode.
    endLine();
    event({{QStringLiteral("event"), QStringLiteral("cancelled")},
           {QStringLiteral("signal"), signal}});
    error(QCoreApplication::translate("ProgressReport",
                                      "tessor: stopped by signal %1; nothing was written.")
              .arg(signal));
}
