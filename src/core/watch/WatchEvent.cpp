/*
 * Gives each kind a fixed, untranslated word. The switch has no default, so compilers that check
 * enumerators can warn when a new kind is not handled; Problem leaves it for the last return.
 */
#include "watch/WatchEvent.h"

QString WatchEvent::name(Kind kind)
{
    switch (kind) {
    case Kind::Watching:
        return QStringLiteral("watching");
    case Kind::Arrived:
        return QStringLiteral("arrived");
    case Kind::Writing:
        return QStringLiteral("writing");
    case Kind::Gone:
        return QStringLiteral("gone");
    case Kind::Queued:
        return QStringLiteral("queued");
    case Kind::Skipped:
        return QStringLiteral("skipped");
    case Kind::Started:
        return QStringLiteral("started");
    case Kind::Problem:
        break;
    }
    return QStringLiteral("problem");
}
