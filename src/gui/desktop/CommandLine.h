#pragma once

#include <QString>
#include <QStringList>

// What `tessor [options] [FILE]` asks for. Read before any window exists, so --help and
// --version work without a display.
namespace CommandLine
{

struct Request {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString file;    // the FILE argument as given (a path or a file: address); empty for none
    QString message; // why the arguments were refused, for Action::Error
};

// `arguments` starts with the program's name. --help and --version win over anything else on
// the line; "--" ends the options.
Request parse(const QStringList &arguments);

QString helpText();
QString versionText();

} // namespace CommandLine
