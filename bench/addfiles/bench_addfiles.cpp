// Add Files of N videos through the real app (queue window, bundled prober), answered as a
// user would: the folder panel and the summary. Prints "wall_ms added rss_before_kb
// rss_after_kb": the time from the call to the summary, probes included, and the app's RSS
// before and after.
//
//   bench_addfiles FOLDER OUTDIR       every file in FOLDER, destinations in OUTDIR
//
// The queue's file lives under XDG_DATA_HOME, which the script points at a scratch folder.
#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "queue/QueueRunner.h"
#include "queue/QueueWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace
{

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Only the queue window is shown, and it does not end the app; the panels' closing must
    // not either.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_addfiles FOLDER OUTDIR\n");
        return 2;
    }
    const QDir folder(QFile::decodeName(argv[1]));
    const QString out = QFile::decodeName(argv[2]);
    QStringList files;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        files << folder.filePath(name);

    Application app = buildApplication();
    app.controller->queueRunner->open();
    auto *window = static_cast<QueueWindow *>(app.queueWindow);
    window->show();
    // The folder panel and the summary, answered as they come.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            dialog->selectFile(out);
            static_cast<QDialog *>(dialog)->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->accept();
        }
    });
    answer.start();

    const long before = rssKb();
    QElapsedTimer timer;
    qint64 wall = -1;
    QObject::connect(window, &QueueWindow::filesAdded, [&] {
        wall = timer.elapsed();
        QCoreApplication::quit();
    });
    timer.start();
    QTimer::singleShot(0, window, [&] { window->addFilesFrom(files); });
    application.exec();
    const long after = rssKb();
    std::printf("%lld %lld %ld %ld\n", static_cast<long long>(wall),
                static_cast<long long>(app.controller->queueRunner->queue().jobs().size()), before,
                after);
    destroyApplication(app);
    return 0;
}
