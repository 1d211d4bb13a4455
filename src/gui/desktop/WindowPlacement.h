#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

// Where a window saved on one screen comes back, now that the screens may be others: on the
// screen it was on when that screen is still there, else on the primary one; moved and, if
// need be, shrunk until its frame lies wholly inside the part of that screen windows may use.
namespace WindowPlacement
{

struct Screen {
    QString name;
    QRect available; // the screen less its panels and docks, in desktop coordinates
};

struct Saved {
    QRect geometry; // the window's inside, in desktop coordinates
    QMargins frame; // the window manager's frame around it when it was saved
    QString screen; // the screen it was on; empty when not known
};

// The screen the window comes back on: the saved one by name, else the one holding the
// centre of the saved geometry, else `primary`.
Screen screenFor(const Saved &saved, const QList<Screen> &screens, const Screen &primary);

// The geometry of the window's inside on `screen`. A window whose `minimum` size is larger
// than the screen keeps that size and is put in the screen's top left corner.
QRect fit(const Saved &saved, const Screen &screen, const QSize &minimum);

// The size of a window seen for the first time, whose inside may take `room`: wider than its
// size `hint` where the room allows (4/5 of it, at most half as wide again as the hint), as
// tall as the hint, within the room, never below `minimum`.
QSize firstSize(const QSize &hint, const QSize &minimum, const QSize &room);

} // namespace WindowPlacement
