#include "common/forms/RoomLayout.h"

#include "RectText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr QSize Least{90, 26};
constexpr int Caption = 15;

std::vector<RoomLayout::Window> Windows(const std::vector<QRect>& own)
{
    std::vector<RoomLayout::Window> windows;
    for (const QRect& r : own)
        windows.push_back({r, Least, Caption});
    return windows;
}

// What a user sees wrong in the laid frames: one outside the room, a caption
// covered by a window whose own frame does not cover it, two windows apart
// laid over each other, two frames alike that were not.
QStringList Faults(const std::vector<QRect>& own, const std::vector<QRect>& laid, const QRect& room,
                   bool roomForLeast = true)
{
    QStringList faults;
    for (size_t i = 0; i < own.size(); ++i) {
        const QString lead = QStringLiteral("window %1 at %2, its own %3").arg(i).arg(RectText(laid[i]), RectText(own[i]));
        if (!room.contains(laid[i]))
            faults << lead + QStringLiteral(": outside the room");
        if (roomForLeast && (laid[i].width() < std::min(Least.width(), own[i].width()) ||
                             laid[i].height() < std::min(Least.height(), own[i].height())))
            faults << lead + QStringLiteral(": below its least frame");
        for (size_t j = 0; j < own.size(); ++j) {
            if (j == i)
                continue;
            if (RoomLayout::CoversCaption(laid[j], laid[i], Caption) && !RoomLayout::CoversCaption(own[j], own[i], Caption))
                faults << lead + QStringLiteral(": its caption under window %1").arg(j);
            if (j > i && !own[i].intersects(own[j]) && laid[i].intersects(laid[j]))
                faults << lead + QStringLiteral(": over window %1, apart from it").arg(j);
            if (j > i && laid[i] == laid[j] && own[i] != own[j])
                faults << lead + QStringLiteral(": at window %1's frame").arg(j);
        }
    }
    return faults;
}

TEST(RoomLayoutTest, WindowsLieAtTheirOwnFramesOrAreCutBeforeTheyAreMovedOntoAnother)
{
    struct Case {
        const char* what;
        std::vector<QRect> own;
        QRect room;
        std::vector<QRect> laid;
    };
    const QRect area(0, 0, 801, 513);
    const Case cases[] = {
        {"every own frame inside the room", {{0, 0, 400, 300}, {100, 50, 600, 400}}, area, {{0, 0, 400, 300}, {100, 50, 600, 400}}},
        {"alone, taller and wider than the room: moved back, then cut",
         {{300, 100, 651, 600}},
         {0, 0, 600, 350},
         {{0, 0, 600, 350}}},
        {"alone, past the room's bottom: moved back whole", {{60, 200, 420, 300}}, {0, 0, 801, 339}, {{60, 39, 420, 300}}},
        // The top tile minimised and the main window made lower: the middle
        // one moves into the top tile's room, the lowest is cut and then
        // moved no further than the middle one's own bottom would allow.
        {"three tiles one above the other, the top one gone, the room lower",
         {{0, 171, 801, 171}, {0, 342, 801, 171}},
         {0, 0, 801, 339},
         {{0, 168, 801, 145}, {0, 313, 801, 26}}},
        {"tiles one above the other with a bar's row below", {{0, 0, 801, 171}, {0, 171, 801, 171}, {0, 342, 801, 171}},
         {0, 0, 801, 487},
         {{0, 0, 801, 171}, {0, 171, 801, 171}, {0, 342, 801, 145}}},
        {"tiles side by side, the room narrower",
         {{0, 0, 200, 513}, {200, 0, 200, 513}, {400, 0, 200, 513}, {600, 0, 201, 513}},
         {0, 0, 600, 513},
         {{0, 0, 200, 513}, {200, 0, 200, 513}, {400, 0, 110, 513}, {510, 0, 90, 513}}},
        {"a cascade whose room is lower: each cut where it is",
         {{0, 0, 500, 400}, {10, 20, 500, 400}, {20, 40, 500, 400}},
         {0, 0, 801, 300},
         {{0, 0, 500, 300}, {10, 20, 500, 280}, {20, 40, 500, 260}}},
        // A row of bars appearing under two windows from one top.
        {"from one top, the longer cut by a bar's row, the shorter fitting above it: the shorter as it is",
         {{0, 0, 500, 600}, {356, 0, 668, 563}},
         {0, 0, 1024, 576},
         {{0, 0, 500, 576}, {356, 0, 668, 563}}},
        {"over another, past a bar's row that a move back keeps it clear of: moved back whole, not cut",
         {{0, 0, 651, 538}, {209, 199, 668, 476}},
         {0, 0, 877, 651},
         {{0, 0, 651, 538}, {209, 175, 668, 476}}},
        {"from one top, the longer cut by a smaller room, the shorter filling it whole: the shorter as it is",
         {{0, 0, 800, 533}, {0, 0, 651, 513}},
         {0, 0, 801, 513},
         {{0, 0, 800, 513}, {0, 0, 651, 513}}},
        {"from one corner, the larger cut by the room to the very frame of the smaller: the smaller ends before it",
         {{0, 0, 701, 446}, {0, 0, 632, 389}},
         {0, 0, 632, 389},
         {{0, 0, 632, 389}, {0, 0, 632, 332}}},
        {"from one top, both cut by a bar's row: the shorter ends the difference of their lengths above",
         {{0, 0, 500, 600}, {100, 0, 500, 590}},
         {0, 0, 1024, 576},
         {{0, 0, 500, 576}, {100, 0, 500, 566}}},
    };
    for (const Case& c : cases) {
        const std::vector<QRect> laid = RoomLayout::Lay(Windows(c.own), c.room);
        EXPECT_EQ(laid, c.laid) << c.what;
        const QStringList faults = Faults(c.own, laid, c.room);
        EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
    }
}

// The own frame a user's move or resize leaves a window, also one its room
// moved or cut: along a direction resized the edges as seen, along one moved
// the new place with its own length, along the other direction of a resize
// the place seen with its own length.
TEST(RoomLayoutTest, AUsersChangeMakesWhatTheUserSeesTheWindowsOwn)
{
    struct Case {
        const char* what;
        QRect own;
        QRect seen;
        QRect now;
        QRect taken;
    };
    const Case cases[] = {
        {"moved up 24 clear of a bar, its right border dragged out 40", {223, 137, 605, 463}, {223, 113, 605, 463},
         {223, 113, 645, 463}, {223, 113, 645, 463}},
        {"moved left by a narrower room and cut, its bottom border dragged up 30", {300, 100, 651, 300},
         {0, 100, 600, 300}, {0, 100, 600, 270}, {0, 100, 651, 270}},
        {"cut at its bottom, its right border dragged out 60", {0, 0, 400, 500}, {0, 0, 400, 300},
         {0, 0, 460, 300}, {0, 0, 460, 500}},
        {"cut at its bottom, its left border dragged in 20", {40, 0, 400, 500}, {40, 0, 400, 300},
         {60, 0, 380, 300}, {60, 0, 380, 500}},
        {"moved up clear of a bar and cut, dragged by its title bar 60 right", {0, 230, 300, 400}, {0, 100, 300, 300},
         {60, 100, 300, 300}, {60, 230, 300, 400}},
        {"cut, dragged by its title bar 50 down", {0, 0, 400, 500}, {0, 0, 400, 300}, {0, 50, 400, 300},
         {0, 50, 400, 500}},
        {"its corner dragged", {200, 50, 300, 200}, {100, 0, 300, 200}, {100, 0, 200, 150}, {100, 0, 200, 150}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomLayout::OwnAfterUsersChange(c.own, c.seen, c.now), c.taken) << c.what;
}

// Rooms lower than the windows' captions: four tiles one above the other,
// each in turn a bar, three tiles and a cascade of three in rooms of 26, 14
// and 5 pixels. No two windows lie at one frame, each lies inside the room
// below the one before it in their order, and the first row of each caption
// shows under no window whose own frame did not cover it.
TEST(RoomLayoutTest, InARoomLowerThanTheCaptionsEachShowsTheStartOfItsCaption)
{
    std::vector<std::pair<QString, std::vector<QRect>>> sets;
    for (int bar = 0; bar < 4; ++bar) {
        std::vector<QRect> tiles;
        for (int i = 0; i < 4; ++i)
            if (i != bar)
                tiles.emplace_back(0, i * 128, 801, 128);
        sets.emplace_back(QStringLiteral("four tiles, tile %1 a bar").arg(bar + 1), tiles);
    }
    sets.emplace_back(QStringLiteral("three tiles"),
                      std::vector<QRect>{{0, 0, 801, 171}, {0, 171, 801, 171}, {0, 342, 801, 171}});
    sets.emplace_back(QStringLiteral("a cascade of three"),
                      std::vector<QRect>{{0, 0, 500, 400}, {10, 20, 500, 400}, {20, 40, 500, 400}});
    QStringList faults;
    for (const auto& [what, own] : sets)
        for (const int height : {26, 14, 5}) {
            const QRect room(0, 0, 801, height);
            const std::vector<QRect> laid = RoomLayout::Lay(Windows(own), room);
            const QString lead = QStringLiteral("%1 in %2: ").arg(what, RectText(room));
            QStringList frames;
            for (const QRect& r : laid)
                frames << RectText(r);
            for (size_t i = 0; i < own.size(); ++i) {
                if (!room.contains(laid[i]) || laid[i].isEmpty())
                    faults << lead + QStringLiteral("window %1 outside the room | ").arg(i) + frames.join(u' ');
                for (size_t j = 0; j < own.size(); ++j) {
                    if (j == i)
                        continue;
                    const QString all = QStringLiteral(" | ") + frames.join(u' ');
                    if (j > i && laid[i] == laid[j])
                        faults << lead + QStringLiteral("windows %1 and %2 at one frame").arg(i).arg(j) + all;
                    if (own[j].top() > own[i].top() && laid[j].top() <= laid[i].top())
                        faults << lead + QStringLiteral("window %1 not below window %2").arg(j).arg(i) + all;
                    if (RoomLayout::CoversCaption(laid[j], laid[i], 1) && !RoomLayout::CoversCaption(own[j], own[i], 1))
                        faults << lead + QStringLiteral("window %1's caption under window %2").arg(i).arg(j) + all;
                }
            }
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Windows at frames a user, the tiles, the cascade or an opening in the room
// itself may give them, in rooms from the area's size down to one that holds
// no more than the start of each caption: the faults a user sees, none, and
// no window below its least frame where the room holds those; the room back at its size, every window at its
// own frame.
TEST(RoomLayoutTest, NoRoomLaysAWindowOverAnotherOrOverACaptionItDidNotCover)
{
    const QRect area(0, 0, 801, 513);
    QStringList faults;
    for (unsigned seed = 1; seed <= 4000; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        std::vector<QRect> own;
        const int count = pick(2, 5);
        switch (pick(0, 3)) {
        case 0: // one above the other
            for (int i = 0; i < count; ++i)
                own.emplace_back(0, i * (area.height() / count), area.width(), area.height() / count);
            break;
        case 1: // side by side
            for (int i = 0; i < count; ++i)
                own.emplace_back(i * (area.width() / count), 0, area.width() / count, area.height());
            break;
        case 2: // cascaded
            for (int i = 0; i < count; ++i)
                own.emplace_back(i * 10, i * 20, 500, 400);
            break;
        default: // anywhere, apart or over each other
            for (int i = 0; i < count; ++i) {
                const int width = pick(120, 700);
                const int height = pick(60, 500);
                own.emplace_back(pick(0, area.width() - width), pick(0, area.height() - height), width, height);
            }
            break;
        }
        const QRect room(0, 0, pick(count * 3 * Caption, area.width()), pick(count * Caption, area.height()));
        // Now and then one opened while the room was this small, cut to it.
        if (pick(0, 3) == 0)
            own[size_t(pick(0, count - 1))] = room;
        const bool roomForLeast = room.width() >= count * Least.width() && room.height() >= count * Least.height();
        const std::vector<QRect> laid = RoomLayout::Lay(Windows(own), room);
        for (const QString& fault : Faults(own, laid, room, roomForLeast))
            faults << QStringLiteral("seed %1 in %2: ").arg(seed).arg(RectText(room)) + fault;
        if (RoomLayout::Lay(Windows(own), area) != own)
            faults << QStringLiteral("seed %1: not at their own frames in the whole area").arg(seed);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.mid(0, 40).join(u'\n').toStdString();
}

} // namespace
