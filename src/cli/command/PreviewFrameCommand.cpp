/*
 * Encodes a short sample around one moment of the source and writes a single encoded frame as a
 * picture file. Checks that need no encoding come first: the time asked for, the destination, the
 * temporary folder. A PreviewRun then works inside a local event loop, and its two signals report
 * either a failure or the path of a PNG, which is copied to the destination. Every outcome reaches
 * the caller as an exit status, with the words printed here.
 */
#include "command/PreviewFrameCommand.h"

#include "platform/AppTemporaryFolder.h"
#include "platform/TerminationSignals.h"
#include "platform/WholeFile.h"
#include "preview/FrameGrab.h"
#include "preview/PreviewRun.h"
#include "preview/PreviewTexts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace
{

QString translated(const char *text)
{
    return QCoreApplication::translate("PreviewFrameCommand", text);
}

// The text goes to stderr with --json as well, while the event alone goes to stdout for a program
// to read. Returning 1 lets a caller report and leave in one statement.
int refuse(const EncodeOptions &options, const QString &title, const QString &text)
{
    if (options.json) {
        const QJsonObject event{{QStringLiteral("event"), QStringLiteral("failed")},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("error"), text}};
        std::fprintf(stdout, "%s\n",
                     QJsonDocument(event).toJson(QJsonDocument::Compact).constData());
    }
    std::fprintf(stderr, "tessor: %s\n%s\n", title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    return 1;
}

} // namespace

namespace PreviewFrameCommand
{

// options.previewAt must hold a value, since it is read without a test, and `setup` must come from
// checks that passed.
int run(const EncodeOptions &options, const EncodeSetup::Result &setup)
{
    const QString frameFile = options.destination;
    const qint64 position = *options.previewAt;
    const double seconds =
        setup.settings.sourceFacts ? setup.settings.sourceFacts->video.seconds : 0.0;
    // Milliseconds, as the position is: 12.5 seconds become 12500, so a position of 12499 passes
    // and 12500 is refused. An unknown length gives 0, which skips the check.
    const auto duration = static_cast<qint64>(seconds * 1000.0);
    if (duration > 0 && position >= duration)
        return refuse(options, translated("No frame at that time"),
                      translated("The source lasts %1; --preview-at must be earlier.")
                          .arg(PreviewTexts::positionText(duration)));
    // Asked before any encoding, so that a name already taken costs no waiting.
    if (!options.overwrite && QFileInfo::exists(frameFile))
        return refuse(options, translated("Destination file exists"),
                      translated("%1 exists. Add --overwrite to replace it.").arg(frameFile));

    AppTemporaryFolder::removeAbandoned();
    AppTemporaryFolder folder;
    QString why;
    if (!folder.create(&why))
        return refuse(options, translated("No temporary folder"),
                      translated("Tessor's temporary folder could not be made: %1").arg(why));

    // Stays at -1 unless the run reports something, which is how a stop by a signal is told apart
    // after the loop. Status and loop are declared before the run because its handlers hold
    // references to them.
    int status = -1;
    QEventLoop loop;
    {
        // The block ends the run before the function returns its status. The folder is declared
        // outside, so it outlives the run that works in it.
        PreviewRun run(&folder);
        QObject::connect(&run, &PreviewRun::failed, &loop, [&](const QString &error) {
            status = refuse(options, translated("Preview failed"), error);
            loop.quit();
        });
        QObject::connect(
            &run, &PreviewRun::encodedFrameReady, &loop,
            [&](const QString &png, const PreviewRun::Sample &sample) {
                // The whole picture is read into memory here, so the destination is written from
                // these bytes and doesn't depend on the run's own file afterwards.
                QFile file(png);
                const QByteArray bytes =
                    file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                const QString unwritten =
                    bytes.isEmpty() ? file.errorString() : WholeFile::write(frameFile, bytes);
                // A null string means the frame was written; anything else is the reason it was
                // not, from reading the PNG or from writing the destination.
                if (!unwritten.isNull()) {
                    status = refuse(
                        options, translated("Frame not written"),
                        translated("%1 could not be written: %2.").arg(frameFile, unwritten));
                    loop.quit();
                    return;
                }
                // Taken from the PNG itself, so the size reported is that of the file just
                // written.
                const QSize size = FrameGrab::pngSize(bytes);
                if (options.json) {
                    const QJsonObject event{
                        {QStringLiteral("event"), QStringLiteral("preview")},
                        {QStringLiteral("file"), QFileInfo(frameFile).absoluteFilePath()},
                        {QStringLiteral("width"), size.width()},
                        {QStringLiteral("height"), size.height()},
                        {QStringLiteral("sampleSeconds"), sample.seconds},
                        {QStringLiteral("sampleFrames"), sample.frames},
                        {QStringLiteral("kilobitsPerSecond"), sample.kilobitsPerSecond}};
                    std::fprintf(stdout, "%s\n",
                                 QJsonDocument(event).toJson(QJsonDocument::Compact).constData());
                } else if (!options.quiet) {
                    // %4 and %5 are filled by one call with two strings, which replaces both in a
                    // single pass.
                    std::fprintf(stdout, "%s\n",
                                 translated("%1: %2×%3 at %4. %5")
                                     .arg(frameFile)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(PreviewTexts::positionText(position),
                                          PreviewTexts::sampleFigures(
                                              sample.seconds, sample.kilobitsPerSecond, seconds))
                                     .toLocal8Bit()
                                     .constData());
                }
                status = 0;
                loop.quit();
            });
        // The window's quit: the sample's x264 stops and its files go with the run.
        TerminationSignals::quitApplicationOnSignal([&loop] { loop.quit(); });
        PreviewRun::Request request;
        request.settings = setup.settings;
        request.width = setup.width;
        request.height = setup.height;
        request.position = position;
        request.duration = duration;
        // Only the encoded frame is asked for, matching the one frame signal connected above.
        request.sourceFrame = false;
        run.start(request);
        loop.exec();
    }
    // Nothing was reported, so a signal ended the loop: SIGTERM, 15, gives 143.
    if (status < 0)
        return 128 + TerminationSignals::lastSignal();
    return status;
}

} // namespace PreviewFrameCommand
