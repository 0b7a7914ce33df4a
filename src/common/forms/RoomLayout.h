#pragma once

#include <QRect>

#include <vector>

// Where the normal windows of a document area lie, from three things only:
// each window's own frame (the one the user, an arrangement or its opening
// gave it), the room (the area less the rows of minimised windows' bars) and
// the windows' order. The same three give the same frames, however the
// windows were stacked or activated on the way.
//
// A window whose own frame lies inside the room is at its own frame as long
// as no other window needs its room. One that does not fit is moved back
// towards the room's top left as far as it goes without being moved onto a
// window apart from it, and then cut where it still does not fit; where even
// its least frame does not fit, the windows in its way are cut or moved back
// to make room for it. Two windows whose own frames lie apart never overlap,
// and no window covers the caption of another that its own frame does not
// cover, wherever the room holds their least frames. In a room too small even
// for their captions, the windows that follow one another share it, each
// below the one before it; no two ever lie at one frame.
namespace RoomLayout {

struct Window {
    QRect own;
    // The least frame the window may be cut to: its title bar and borders.
    QSize least;
    // The top rows of its frame that show its caption, to be read and taken hold of.
    int captionRows = 0;
};

// The frames of `windows`, given in the area's order of opening, inside `room`.
std::vector<QRect> Lay(const std::vector<Window>& windows, const QRect& room);

// The window's own frame once the user moved or resized it from `seen` to
// `now`, `own` its own frame before. Along a direction resized, the edges as
// the user sees them now; along one only moved, the new place with its own
// length; along the other direction of a resize, the place the user sees with
// its own length: a window its room moved and the user then resized stays
// where the user saw it.
QRect OwnAfterUsersChange(const QRect& own, const QRect& seen, const QRect& now);

// Whether frame `over` covers any of the caption rows of frame `under`.
bool CoversCaption(const QRect& over, const QRect& under, int captionRows);

} // namespace RoomLayout
