/*
 * Pure geometry for putting a window back, with no access to widgets or real screens. screenFor
 * picks the screen, and fit then shrinks and shifts the saved rectangle into that screen's
 * available area. firstSize serves a window with nothing saved.
 */
#include "desktop/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement
{

Screen screenFor(const Saved &saved, const QList<Screen> &screens, const Screen &primary)
{
    if (!saved.screen.isEmpty()) {
        for (const Screen &screen : screens) {
            if (screen.name == saved.screen)
                return screen;
        }
        // That screen is gone: its coordinates say nothing about the screens left.
        return primary;
    }
    for (const Screen &screen : screens) {
        if (screen.available.contains(saved.geometry.center()))
            return screen;
    }
    return primary;
}

QRect fit(const Saved &saved, const Screen &screen, const QSize &minimum)
{
    const QRect area = screen.available;
    const QMargins frame = saved.frame;
    const int roomWidth = area.width() - frame.left() - frame.right();
    const int roomHeight = area.height() - frame.top() - frame.bottom();
    QSize size = saved.geometry.size();
    // The minimum is applied last, so on a very small screen the window may stay larger than the
    // room.
    size = size.boundedTo(QSize(roomWidth, roomHeight)).expandedTo(minimum);
    // The frame's top left corner, kept inside the area; the far edges too where it fits.
    const int frameWidth = size.width() + frame.left() + frame.right();
    const int frameHeight = size.height() + frame.top() + frame.bottom();
    int x = saved.geometry.x() - frame.left();
    int y = saved.geometry.y() - frame.top();
    // With an area from 0 to 1920 and a frame 1000 wide, x = 1500 moves to 920. A frame 2000 wide
    // would give -80, and the outer max brings it back to 0, keeping the top left corner
    // reachable.
    x = std::max(area.left(), std::min(x, area.left() + area.width() - frameWidth));
    y = std::max(area.top(), std::min(y, area.top() + area.height() - frameHeight));
    return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}

QSize firstSize(const QSize &hint, const QSize &minimum, const QSize &room)
{
    // Half as wide again as the hint, but at most four fifths of the room and never below the
    // hint: 800 in a room of 1920 gives min(1536, 1200) = 1200.
    const int wide = std::max(hint.width(), std::min(room.width() * 4 / 5, hint.width() * 3 / 2));
    return QSize(wide, hint.height()).boundedTo(room).expandedTo(minimum);
}

} // namespace WindowPlacement
