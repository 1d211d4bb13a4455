/*
 * Runs one size and time estimate from the command line and turns its outcome into text or JSON
 * lines and an exit status. The arguments are parsed, then checked by EncodeSetup::prepare, and
 * the settings that come out go to a SampleEstimation working in a temporary folder. From there
 * control belongs to a local event loop: the handlers for the end of the estimation and for a
 * termination signal each set the shared status and quit the loop. They have to be connected
 * before the estimation starts, or an early result would be lost.
 */
#include "command/EstimateCommand.h"

#include "command/EncodeOptions.h"
#include "command/EncodeSetup.h"
#include "estimate/SampleEstimation.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <unistd.h>

namespace
{

// Converts to the terminal's 8-bit encoding and flushes, so the line shows at once even when the
// stream is a pipe or a file, which stdio buffers in blocks.
void printLine(FILE *stream, const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The compact form holds no line breaks, so each event is exactly one line and a reader can split
// the stream on newlines. The flush hands over progress while the samples still run.
void printJson(const QJsonObject &event)
{
    std::fputs(QJsonDocument(event).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

namespace EstimateCommand
{

int run(const QStringList &arguments)
{
    const QString command = QStringLiteral("estimate");
    const EncodeOptions::Parsed parsed = EncodeOptions::parse(arguments, command);
    if (parsed.result == EncodeOptions::Result::Help) {
        std::fputs(EncodeOptions::helpText(command).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parsed.result == EncodeOptions::Result::Error) {
        std::fprintf(stderr, "tessor estimate: %s\nTry 'tessor estimate --help'.\n",
                     parsed.error.toLocal8Bit().constData());
        return 2;
    }
    const bool json = parsed.options.json;
    EncodeOptions options = parsed.options;
    // Nothing is written: a destination that exists names the container and stays as it is.
    options.overwrite = true;
    const EncodeSetup::Result setup = EncodeSetup::prepare(options);
    if (setup.status != 0) {
        if (json)
            printJson({{QStringLiteral("event"), QStringLiteral("failed")},
                       {QStringLiteral("title"), setup.title},
                       {QStringLiteral("reason"), setup.text}});
        else
            std::fprintf(stderr, "tessor: %s\n%s\n", setup.title.toLocal8Bit().constData(),
                         setup.text.toLocal8Bit().constData());
        // The status from the checks is passed on as it is: 2 for a wrong value on the line, 1 for
        // files that were refused.
        return setup.status;
    }
    AppTemporaryFolder::removeAbandoned();
    AppTemporaryFolder folder;
    folder.create();
    SampleEstimation estimation(&folder);
    // The counter rewrites its own line with a carriage return, which only makes sense on a
    // terminal. With stderr sent to a log, or with --json, this stays false.
    const bool terminal = !json && ::isatty(STDERR_FILENO);
    QObject::connect(&estimation, &SampleEstimation::progressed,
                     [json, terminal](int done, int total) {
                         if (json)
                             printJson({{QStringLiteral("event"), QStringLiteral("progress")},
                                        {QStringLiteral("encodes"), done},
                                        {QStringLiteral("planned"), total}});
                         else if (terminal)
                             std::fputs(QCoreApplication::translate("EstimateCommand",
                                                                    "\rSample encodes: %1 of %2 ")
                                            .arg(done)
                                            .arg(total)
                                            .toLocal8Bit()
                                            .constData(),
                                        stderr);
                     });
    // Below zero means no outcome yet. The handlers put 0, 1 or 128 plus the signal here, and the
    // test before the loop relies on none of these being negative.
    int status = -1;
    QEventLoop loop;
    QObject::connect(&estimation, &SampleEstimation::finished,
                     [&](const SampleEstimation::Result &result) {
                         // Goes back to the first column and erases the counter, so that the
                         // result doesn't land behind its remains.
                         if (terminal)
                             std::fputs("\r\033[K", stderr);
                         if (result.succeeded) {
                             if (json) {
                                 QJsonObject event = result.estimate.toJson();
                                 event.insert(QStringLiteral("event"), QStringLiteral("estimate"));
                                 printJson(event);
                             } else {
                                 printLine(stdout, result.estimate.text());
                             }
                             status = 0;
                         } else {
                             if (json)
                                 printJson({{QStringLiteral("event"), QStringLiteral("failed")},
                                            {QStringLiteral("reason"), result.error}});
                             else
                                 printLine(stderr, QStringLiteral("tessor: ") + result.error);
                             status = 1;
                         }
                         loop.quit();
                     });
    // A signal stops the samples where they stand; their files go with them.
    TerminationSignals::quitApplicationOnSignal([&] {
        estimation.stop();
        if (terminal)
            std::fputs("\r\033[K", stderr);
        // The shell's convention for a process ended by a signal: SIGINT is 2, so Ctrl-C gives
        // 130.
        status = 128 + TerminationSignals::lastSignal();
        loop.quit();
    });
    estimation.start(setup.settings);
    // The outcome may already be there when start() returns. A quit() sent before exec() has no
    // effect, so entering the loop then would wait for an end that has already passed.
    if (status < 0)
        loop.exec();
    return status;
}

} // namespace EstimateCommand
