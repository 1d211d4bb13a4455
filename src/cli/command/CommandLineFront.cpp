#include "command/CommandLineFront.h"

#include "BuildConfig.h"
#include "command/EncodeCommand.h"
#include "command/EstimateCommand.h"
#include "command/QueueCommand.h"
#include "command/WatchCommand.h"
#include "platform/Translations.h"
#include "queue/QueueStore.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace CommandLineFront
{

bool handles(int argc, char *argv[])
{
    return argc > 1 &&
           (std::strcmp(argv[1], "encode") == 0 || std::strcmp(argv[1], "queue") == 0 ||
            std::strcmp(argv[1], "watch") == 0 || std::strcmp(argv[1], "estimate") == 0);
}

int run(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The same data folder as the window: one queue for both.
    QCoreApplication::setApplicationName(QStringLiteral("Tessor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSOR_VERSION));
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The JSON events are for programs: the same bytes in every locale, English words and C
    // numbers. Everything else speaks the user's language.
    const qsizetype optionsEnd = arguments.indexOf(QStringLiteral("--"));
    if (arguments.mid(0, optionsEnd).contains(QStringLiteral("--json")))
        Translations::installNone();
    else
        Translations::install();
    int status = std::strcmp(argv[1], "encode") == 0     ? EncodeCommand::run(arguments)
                 : std::strcmp(argv[1], "estimate") == 0 ? EstimateCommand::run(arguments)
                 : std::strcmp(argv[1], "watch") == 0
                     ? WatchCommand::run(arguments, QueueStore::defaultDirectory())
                     : QueueCommand::run(arguments, QueueStore::defaultDirectory());
    // What was printed is the command's answer: output that never arrived (a full disk, a
    // closed pipe) is a failure, not a success with nothing said.
    // A command that failed has said why already (a job's report says a lost output itself).
    errno = 0;
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == 0) {
        const int cause = errno ? errno : EIO;
        std::fputs(QCoreApplication::translate("CommandLineFront",
                                               "tessor: Standard output could not be written "
                                               "(%1).\n")
                       .arg(QString::fromLocal8Bit(std::strerror(cause)))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        status = 1;
    }
    return status;
}

} // namespace CommandLineFront
