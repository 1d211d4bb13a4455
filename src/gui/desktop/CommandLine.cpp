/*
 * Turns the argument list into one Request and supplies the help and version texts. parse() only
 * decides and prints nothing: a single pass collects the files and the first refusal, and the
 * checks after the loop settle on Error or Run. FILE is handed on as typed, without a look at the
 * disk.
 */
#include "desktop/CommandLine.h"

#include "BuildConfig.h"
#include <QCoreApplication>

namespace CommandLine
{

Request parse(const QStringList &arguments)
{
    Request request;
    QStringList files;
    QString refusal;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A lone "-" and everything after "--" count as files: with `-- -v` the file is "-v" and
        // no version is shown.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == "-") {
            files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            return Request{Request::Action::Help, {}, {}};
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            return Request{Request::Action::Version, {}, {}};
        } else if (refusal.isEmpty()) {
            // Noted rather than returned, so `-x --help` still reaches Help; with `-x -y` the
            // message names -x.
            refusal =
                QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument);
        }
    }
    // An unknown option goes before the file count: `-x a b` is refused for -x, `a b` for giving 2
    // files.
    if (refusal.isEmpty() && files.size() > 1)
        refusal = QCoreApplication::translate("CommandLine", "one file at a time, %1 were given")
                      .arg(files.size());
    if (!refusal.isEmpty())
        return Request{Request::Action::Error, {}, refusal};
    if (!files.isEmpty())
        request.file = files.constFirst();
    return request;
}

QString helpText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: tessor [FILE]\n"
        "       tessor encode [options] SOURCE   (without a window: tessor encode --help)\n"
        "       tessor estimate [options] SOURCE (size and time first: tessor estimate --help)\n"
        "       tessor queue list|add|run|export (the saved queue: tessor queue --help)\n"
        "       tessor watch [add|list|remove]   (watched folders: tessor watch --help)\n"
        "Encode videos to H.264 with x264.\n"
        "\n"
        "FILE is taken as the source video, exactly as if it had been chosen with the\n"
        "source's Choose... button: it is probed, the form is filled and a destination\n"
        "is proposed. It may be a path or a file:// address.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "  --             take what follows as FILE even if it starts with '-'\n");
}

// TESSOR_VERSION must be a string literal, as it is joined to its neighbours at compile time.
QString versionText()
{
    return QStringLiteral("Tessor " TESSOR_VERSION "\n");
}

} // namespace CommandLine
