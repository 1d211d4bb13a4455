#include "command/CommandLineFront.h"

#include "BuildConfig.h"
#include "command/EncodeCommand.h"
#include "command/QueueCommand.h"
#include "queue/QueueStore.h"

#include <QCoreApplication>
#include <cstring>

namespace CommandLineFront
{

bool handles(int argc, char *argv[])
{
    return argc > 1 && (std::strcmp(argv[1], "encode") == 0 || std::strcmp(argv[1], "queue") == 0);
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
    if (std::strcmp(argv[1], "encode") == 0)
        return EncodeCommand::run(arguments);
    return QueueCommand::run(arguments, QueueStore::defaultDirectory());
}

} // namespace CommandLineFront
