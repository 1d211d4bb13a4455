#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Files handed to the form from outside its panels: dropped on it, or named on the command
// line. One local file is taken; anything else is refused with an alert that says what the
// form accepts.
namespace FileIntake
{

struct Intake {
    QString path; // the local file to take; empty when refused
    QString refusalTitle;
    QString refusalText;
    bool accepted() const { return !path.isEmpty(); }
};

Intake fromUrls(const QList<QUrl> &urls);

// A command-line argument: a path (relative to `workingDirectory`) or an address.
Intake fromArgument(const QString &argument, const QString &workingDirectory);

// The address a command-line argument stands for, made whole where it was given, so that
// another process (the running window) can take it whatever its own working directory.
QUrl urlFromArgument(const QString &argument, const QString &workingDirectory);

} // namespace FileIntake
