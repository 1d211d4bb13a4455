// The app as a user drives it to an encode, for the tests that kill it or signal it in the
// middle of a job. It starts exactly as the app does (runApplication), then chooses the
// source and the audio source through the real open panels, types the destination, sets the
// rate mode, preset and audio mode on the form and clicks Encode. It is the app: the tests
// kill this process. With "queue" it opens the saved queue as the app does, adds the job to
// it with Add to Queue and runs it with the queue window's Start Queue. A line "pause" on its
// standard input presses the panel's Pause, as a user would once the job runs; "close" closes
// the main window and "quit" presses Ctrl+Q on the panel, each answering Yes to the question.
// With "deinterlace" it sets Deinterlace to On, so the job takes the decoding path (ffmpeg
// decoding into a pipe that x264 reads).
//
//   tessor_jobdriver SOURCE AUDIO DESTINATION crf|bitrate PRESET AUDIO_MODE_TAG
//                    [queue|deinterlace]

#include "app/ApplicationBuilder.h"
#include "app/ApplicationRun.h"
#include "form/TessorController.h"
#include "picture/PictureFilters.h"
#include "picture/PictureSection.h"
#include "queue/QueueRunner.h"
#include "widgets/PopUp.h"

#include "ModalAnswerer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool queued = args.size() == 8 && args[7] == QLatin1String("queue");
    const bool deinterlaced = args.size() == 8 && args[7] == QLatin1String("deinterlace");
    if (args.size() != 7 && !queued && !deinterlaced) {
        std::fputs("usage: tessor_jobdriver SOURCE AUDIO DESTINATION crf|bitrate PRESET "
                   "AUDIO_MODE_TAG [queue|deinterlace]\n",
                   stderr);
        return 2;
    }
    // The app's own data folder, under the XDG_DATA_HOME the test gives.
    QApplication::setApplicationName(QStringLiteral("Tessor"));
    return runApplication([&args, queued, deinterlaced](Application &app) {
        QTimer::singleShot(0, app.controller, [&args, queued, deinterlaced, app] {
            TessorController *c = app.controller;
            if (queued)
                c->queueRunner->open();
            QPointer<ModalAnswerer> answerer = new ModalAnswerer(c);
            answerer->chooseFile(args[1]);
            c->sourceBrowseButton->click();
            answerer->chooseFile(args[2]);
            c->audioSourceBrowseButton->click();
            c->destFileBox->setText(args[3]);
            c->encodeMode->selectItemWithTag(args[4] == QLatin1String("bitrate") ? 1 : 0);
            c->changeRateMode(c->encodeMode);
            c->presetMode->setCurrentText(args[5]);
            c->audioMode->selectItemWithTag(args[6].toInt());
            c->changeAudioMode(c->audioMode);
            if (deinterlaced)
                c->pictureSection->filters->deinterlacePopUp->selectItemWithTag(
                    static_cast<int>(DeinterlaceMode::On));
            // Alerts would show a failure the test then sees as a job that never came.
            answerer->clickButton(QStringLiteral("OK"));
            auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, c);
            QObject::connect(input, &QSocketNotifier::activated, c, [input, app, answerer] {
                char line[64];
                const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
                if (n <= 0) {
                    input->setEnabled(false);
                    return;
                }
                const QByteArray command(line, n);
                if (command.startsWith("pause")) {
                    app.encodePanel->findChild<QPushButton *>(QStringLiteral("pausePanelButton"))
                        ->click();
                    return;
                }
                if (!command.startsWith("close") && !command.startsWith("quit"))
                    return;
                // The start's answers are spent or no longer wanted: the question gets "Yes".
                delete answerer.data();
                (new ModalAnswerer(app.controller))->clickButton(QStringLiteral("Yes"));
                if (command.startsWith("close")) {
                    app.window->close();
                } else {
                    app.encodePanel->activateWindow();
                    if (!QTest::qWaitForWindowActive(app.encodePanel))
                        std::fputs("tessor_jobdriver: the panel never became active\n", stderr);
                    QTest::keySequence(app.encodePanel, QKeySequence(QStringLiteral("Ctrl+Q")));
                }
            });
            if (!queued) {
                app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
                return;
            }
            app.window->findChild<QPushButton *>(QStringLiteral("addToQueueButton"))->click();
            app.queueWindow->findChild<QPushButton *>(QStringLiteral("startQueueButton"))->click();
        });
    });
}
