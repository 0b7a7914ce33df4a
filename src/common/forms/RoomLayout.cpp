#include "common/forms/RoomLayout.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace RoomLayout {

namespace {

// A window's extent along one direction, its end excluded.
struct Span {
    int start = 0;
    int end = 0;
};

// Two windows whose places along a direction depend on each other: `before`
// starts first. Apart, their own frames do not overlap and `after` may not
// start before `before` ends; otherwise the distance of their starts is kept
// while the room allows, and never shrinks below `least`. Where keeping it
// would cut `after`, it may come as near as `near` to lie whole.
struct Link {
    size_t before = 0;
    size_t after = 0;
    bool apart = false;
    int keep = 0;
    int least = 0;
    int near = 0;
};

// The windows laid along one direction inside [low, high).
std::vector<Span> LayAlong(const std::vector<Span>& own, const std::vector<int>& least,
                           const std::vector<Link>& links, int low, int high)
{
    const size_t count = own.size();
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&own](size_t a, size_t b) { return own[a].start < own[b].start; });
    std::vector<Span> laid(count);
    // Each moved back into the room at its own length as far as it goes
    // without being moved onto the windows before it, its least inside.
    for (const size_t i : order) {
        const int length = own[i].end - own[i].start;
        const int fits = std::max(low, high - length);
        int start = std::clamp(own[i].start, low, fits);
        // Kept at its distance from a window before it, it moves no further
        // than its own start; where that distance would cut it, it comes as
        // near as their least distance allows for it to lie whole.
        int nearest = start;
        for (const Link& link : links)
            if (link.after == i) {
                const int apart = std::min(own[link.before].end, high);
                start = std::max(start, link.apart ? apart
                                                   : std::min(laid[link.before].start + link.keep,
                                                              std::max(own[i].start, low)));
                nearest = std::max(nearest, link.apart ? apart : laid[link.before].start + link.near);
            }
        if (start > fits && nearest <= fits)
            start = fits;
        laid[i].start = std::max(low, std::min(start, high - least[i]));
    }
    // A window held inside the room moves those before it back, the least
    // they need; each move only goes back, so this ends.
    for (size_t pass = 0; pass <= count; ++pass) {
        bool moved = false;
        for (const Link& link : links) {
            const int limit = std::max(low, laid[link.after].start - (link.apart ? least[link.before] : link.least));
            if (laid[link.before].start > limit) {
                laid[link.before].start = limit;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    // Each keeps its own length where the room and the windows after it allow.
    for (size_t i = 0; i < count; ++i) {
        int end = std::min(laid[i].start + (own[i].end - own[i].start), high);
        for (const Link& link : links)
            if (link.apart && link.before == i)
                end = std::min(end, laid[link.after].start);
        laid[i].end = std::max(end, std::min(laid[i].start + least[i], high));
    }
    // Two windows from one start, both cut to one end, keep the difference
    // of their own lengths: the shorter would otherwise lie wholly under the
    // longer. One that lies whole, or still ends before the other, keeps
    // what its room gives it.
    for (const Link& link : links) {
        if (link.apart || link.keep != 0 || laid[link.before].start != laid[link.after].start)
            continue;
        const int beforeLength = own[link.before].end - own[link.before].start;
        const int afterLength = own[link.after].end - own[link.after].start;
        if (beforeLength == afterLength)
            continue;
        const size_t shorter = beforeLength < afterLength ? link.before : link.after;
        const size_t longer = shorter == link.before ? link.after : link.before;
        if (laid[shorter].end < laid[longer].end ||
            laid[shorter].end - laid[shorter].start >= own[shorter].end - own[shorter].start)
            continue;
        const int end = laid[longer].end - std::abs(afterLength - beforeLength);
        if (laid[shorter].end > end)
            laid[shorter].end = std::max(end, std::min(laid[shorter].start + least[shorter], laid[longer].end - 1));
    }
    return laid;
}

// Whether the laid windows keep every link and show their least frames.
bool Holds(const std::vector<Span>& laid, const std::vector<int>& least, const std::vector<Link>& links, int high)
{
    for (size_t i = 0; i < laid.size(); ++i)
        if (laid[i].start + least[i] > high)
            return false;
    return std::all_of(links.begin(), links.end(), [&](const Link& link) {
        return laid[link.after].start - laid[link.before].start >= (link.apart ? least[link.before] : link.least);
    });
}

// The most windows that follow one another along the direction, each kept
// from the start of the one before it.
int LongestChain(const std::vector<Span>& own, const std::vector<Link>& links)
{
    std::vector<size_t> order(own.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&own](size_t a, size_t b) { return own[a].start < own[b].start; });
    std::vector<int> chain(own.size(), 1);
    // A link's window before starts before its window after: in the order of
    // their starts each chain is known before it is followed on.
    for (const size_t i : order)
        for (const Link& link : links)
            if (link.after == i && (link.apart || link.keep > 0))
                chain[i] = std::max(chain[i], chain[link.before] + 1);
    return own.empty() ? 0 : *std::max_element(chain.begin(), chain.end());
}

// Laid as LayAlong does, with no window nor distance between starts asking
// for more than `most`; whether they keep those links and show those frames.
std::pair<std::vector<Span>, bool> LayWithAtMost(const std::vector<Span>& own, const std::vector<int>& least,
                                                 int most, std::vector<Link> links, int low, int high)
{
    std::vector<int> fewer = least;
    for (int& length : fewer)
        length = std::min(length, most);
    for (Link& link : links) {
        link.least = std::min(link.least, most);
        link.near = std::min(link.near, most);
    }
    std::vector<Span> laid = LayAlong(own, fewer, links, low, high);
    const bool holds = Holds(laid, fewer, links, high);
    return {std::move(laid), holds};
}

// Laid with their least frames, or, where the room is too small to hold
// those, with no more than their captions' start showing; in a room too
// small even for that, the windows that follow one another share it, each
// below the one before it.
std::vector<Span> LayCrowded(const std::vector<Span>& own, const std::vector<int>& least, int crowded,
                             const std::vector<Link>& links, int low, int high)
{
    std::vector<Span> laid = LayAlong(own, least, links, low, high);
    if (Holds(laid, least, links, high))
        return laid;
    auto [captions, holds] = LayWithAtMost(own, least, crowded, links, low, high);
    if (holds || own.empty())
        return captions;
    const int share = std::max(1, (high - low) / LongestChain(own, links));
    return share < crowded ? LayWithAtMost(own, least, share, links, low, high).first : captions;
}

Span Across(const QRect& r) { return {r.left(), r.left() + r.width()}; }
Span Down(const QRect& r) { return {r.top(), r.top() + r.height()}; }

bool Overlap(Span a, Span b) { return a.start < b.end && b.start < a.end; }

// The link along a direction of two windows whose own frames overlap there,
// or lie apart in frames that overlap across.
Link Offset(size_t a, size_t b, Span ownA, Span ownB, int least, int near)
{
    const bool aFirst = ownA.start <= ownB.start;
    Link link{aFirst ? a : b, aFirst ? b : a, false, std::abs(ownB.start - ownA.start), 0, 0};
    link.least = std::min(link.keep, least);
    link.near = std::min(link.keep, std::max(least, near));
    return link;
}

} // namespace

QRect OwnAfterUsersChange(const QRect& own, const QRect& seen, const QRect& now)
{
    const bool resized = now.size() != seen.size();
    auto take = [resized](int& ownStart, int& ownLength, int seenStart, int seenLength, int start, int length) {
        if (length != seenLength) {
            ownStart = start;
            ownLength = length;
        } else if (start != seenStart || resized) {
            ownStart = start;
        }
    };
    int x = own.x();
    int width = own.width();
    int y = own.y();
    int height = own.height();
    take(x, width, seen.x(), seen.width(), now.x(), now.width());
    take(y, height, seen.y(), seen.height(), now.y(), now.height());
    return {x, y, width, height};
}

bool CoversCaption(const QRect& over, const QRect& under, int captionRows)
{
    return over.intersects(QRect(under.topLeft(), QSize(under.width(), std::min(captionRows, under.height()))));
}

std::vector<QRect> Lay(const std::vector<Window>& windows, const QRect& room)
{
    std::vector<QRect> frames;
    for (const Window& w : windows)
        frames.push_back(w.own);
    if (room.isEmpty())
        return frames;
    const size_t count = windows.size();
    std::vector<int> leastWide(count);
    std::vector<int> leastHigh(count);
    std::vector<Span> ownAcross(count);
    std::vector<Span> ownDown(count);
    for (size_t i = 0; i < count; ++i) {
        const QRect& own = windows[i].own;
        ownAcross[i] = Across(own);
        ownDown[i] = Down(own);
        leastWide[i] = std::clamp(windows[i].least.width(), 1, std::max(own.width(), 1));
        leastHigh[i] = std::clamp(windows[i].least.height(), 1, std::max(own.height(), 1));
    }
    int captionRows = 1;
    for (const Window& w : windows)
        captionRows = std::max(captionRows, w.captionRows);
    // The width that shows the start of a caption beside the window's icon.
    const int captionStart = 3 * captionRows;
    // Across: windows side by side keep their order and stay apart; one over
    // another comes no nearer than the start of its caption to lie whole.
    std::vector<Link> across;
    for (size_t a = 0; a < count; ++a)
        for (size_t b = a + 1; b < count; ++b) {
            if (!Overlap(ownDown[a], ownDown[b]))
                continue;
            if (ownAcross[a].end <= ownAcross[b].start)
                across.push_back({a, b, true});
            else if (ownAcross[b].end <= ownAcross[a].start)
                across.push_back({b, a, true});
            else
                across.push_back(Offset(a, b, ownAcross[a], ownAcross[b], 1, captionStart));
        }
    const std::vector<Span> laidAcross =
        LayCrowded(ownAcross, leastWide, captionStart, across, room.left(), room.left() + room.width());
    // Down: windows that now share columns keep their order, those apart
    // stay apart, and none comes over a caption it did not cover.
    std::vector<Link> down;
    for (size_t a = 0; a < count; ++a)
        for (size_t b = a + 1; b < count; ++b) {
            if (!Overlap(laidAcross[a], laidAcross[b]))
                continue;
            const QRect& ownA = windows[a].own;
            const QRect& ownB = windows[b].own;
            if (ownDown[a].end <= ownDown[b].start) {
                down.push_back({a, b, true});
            } else if (ownDown[b].end <= ownDown[a].start) {
                down.push_back({b, a, true});
            } else {
                const bool aFirst = ownA.top() <= ownB.top();
                const size_t first = aFirst ? a : b;
                const QRect& upper = aFirst ? ownA : ownB;
                const QRect& lower = aFirst ? ownB : ownA;
                const int rows = windows[first].captionRows;
                // Windows side by side squeezed into one column keep clear of
                // the upper caption as overlapping ones that did not cover it.
                const bool covers = ownA.intersects(ownB) && CoversCaption(lower, upper, rows);
                down.push_back(Offset(a, b, ownDown[a], ownDown[b], covers ? 1 : rows, 0));
            }
        }
    const std::vector<Span> laidDown =
        LayCrowded(ownDown, leastHigh, captionRows, down, room.top(), room.top() + room.height());
    for (size_t i = 0; i < count; ++i)
        frames[i] = QRect(laidAcross[i].start, laidDown[i].start, laidAcross[i].end - laidAcross[i].start,
                          laidDown[i].end - laidDown[i].start);
    // A window whose own frame the room holds keeps it, but never where the
    // room cut another to the very same frame: the one smaller of its own
    // then ends the difference of their lengths before the other, down, or
    // else across.
    for (size_t a = 0; a < count; ++a)
        for (size_t b = a + 1; b < count; ++b) {
            if (frames[a] != frames[b] || windows[a].own == windows[b].own)
                continue;
            const QRect& ownA = windows[a].own;
            const QRect& ownB = windows[b].own;
            const bool down = ownA.height() != ownB.height();
            const int lengthA = down ? ownA.height() : ownA.width();
            const int lengthB = down ? ownB.height() : ownB.width();
            if (lengthA == lengthB)
                continue;
            const size_t shorter = lengthA < lengthB ? a : b;
            QRect& frame = frames[shorter];
            const int length = down ? frame.height() : frame.width();
            const int least = down ? leastHigh[shorter] : leastWide[shorter];
            const int cut = std::max(length - std::abs(lengthA - lengthB), std::min(least, length - 1));
            if (down)
                frame.setHeight(cut);
            else
                frame.setWidth(cut);
        }
    return frames;
}

} // namespace RoomLayout
