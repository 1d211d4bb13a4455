#pragma once

#include <QDebug>
#include <QString>

namespace DiagnosticLog
{
// One line on standard error.
inline void write(const QString &line)
{
    qInfo().noquote() << line;
}
} // namespace DiagnosticLog
