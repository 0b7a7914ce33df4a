#include "drawing/classlDrawMarkData.h"

#include "RecordingCadControl.h"
#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"

#include <gtest/gtest.h>

namespace {

QStringList MarkKeysOf(const classlDrawMarkData& list)
{
    QStringList keys;
    for (const auto& entry : list.PCOlMarkDatas())
        keys.append(entry.key);
    return keys;
}

} // namespace

TEST(classlDrawMarkData, NewMemberHasEveryFieldMissing)
{
    classlDrawMarkData list;
    const auto member = list.MCLlAdd(QStringLiteral("Mk1"));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->PINtMark, -32768);
    EXPECT_EQ(member->PDBlRate, -1E+308);
    EXPECT_EQ(member->PDBlPosX, -1E+308);
    EXPECT_EQ(member->PDBlPosY, -1E+308);
    EXPECT_EQ(member->PDBlRadiusSize, -1E+308);
}

TEST(classlDrawMarkData, KeysAreCaseBlindAndNeverEmpty)
{
    struct Case {
        const char* key;
        bool added;
    };
    const Case cases[] = {{"Mk1", true}, {"Mk1", false}, {"MK1", false}, {"mk1", false}, {"", false},
                          {"   ", false}, {"Mk2", true},  {" Mk1", true}};
    classlDrawMarkData list;
    int32_t count = 0;
    for (const Case& c : cases) {
        const bool added = list.MCLlAdd(QString::fromLatin1(c.key)) != nullptr;
        EXPECT_EQ(added, c.added) << '"' << c.key << '"';
        count += added ? 1 : 0;
        EXPECT_EQ(list.PINtCount(), count);
    }
    EXPECT_EQ(MarkKeysOf(list), (QStringList{QStringLiteral("Mk1"), QStringLiteral("Mk2"), QStringLiteral(" Mk1")}));
}

TEST(classlDrawMarkData, ItemRemoveAndClear)
{
    classlDrawMarkData list;
    for (int i = 1; i <= 4; ++i)
        list.MCLlAdd(QStringLiteral("Mk%1").arg(i))->PINtMark = int16_t(i);
    EXPECT_EQ(list.MCLlItem(QStringLiteral("mK3"))->PINtMark, 3);
    EXPECT_EQ(list.MCLlItem(QStringLiteral("Mk9")), nullptr);
    EXPECT_EQ(list.MCLlItem(QStringLiteral("  ")), nullptr);

    const auto kept = list.MCLlItem(QStringLiteral("Mk2"));
    list.MSUbRemove(QStringLiteral("MK2"));
    list.MSUbRemove(QStringLiteral("Mk9"));
    list.MSUbRemove(QString());
    EXPECT_EQ(list.PINtCount(), 3);
    EXPECT_EQ(kept->PINtMark, 2); // a member held outside stays valid
    EXPECT_EQ(list.MCLlItem(QStringLiteral("Mk2")), nullptr);
    EXPECT_NE(list.MCLlAdd(QStringLiteral("Mk2")), nullptr); // the key is free again

    std::vector<int16_t> kinds;
    for (const auto& member : list)
        kinds.push_back(member->PINtMark);
    EXPECT_EQ(kinds, (std::vector<int16_t>{1, 3, 4, -32768}));
    EXPECT_EQ(list.NewEnum().size(), 4u);

    list.MSUbClear();
    EXPECT_EQ(list.PINtCount(), 0);
    EXPECT_TRUE(list.NewEnum().empty());
    EXPECT_NE(list.MCLlAdd(QStringLiteral("Mk1")), nullptr);
}

TEST(classlDrawMarkData, ReplacingTheCollectionKeepsKeysUnique)
{
    classlDrawMarkData list;
    list.MCLlAdd(QStringLiteral("old"));
    auto a = std::make_shared<classlDrawMarkDataMember>();
    auto b = std::make_shared<classlDrawMarkDataMember>();
    list.SetPCOlMarkDatas({{QStringLiteral("A"), a}, {QStringLiteral("a"), b}, {QStringLiteral(" "), b},
                           {QStringLiteral("n"), nullptr}, {QStringLiteral("B"), b}});
    EXPECT_EQ(MarkKeysOf(list), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(list.MCLlItem(QStringLiteral("a")), a);
    EXPECT_EQ(list.MCLlItem(QStringLiteral("old")), nullptr);
    EXPECT_EQ(list.MCLlAdd(QStringLiteral("b")), nullptr);
}

// A series on the CAD target: the line goes out as one polyline, the parked
// marks follow it, and the list is empty for the next series.
TEST(classlDrawMarkData, MarksFollowTheirSeriesLine)
{
    RecordingCadControl control;
    CadControl = &control;
    CadJoinSegments = true;
    CViewInfo view;
    view.SetMode(50);
    classlDrawMarkData marks;
    const QPointF points[] = {{0, 0}, {1, 1}, {2, 0}};
    int counter = 0;
    SaveDXFModule::BeginCadPolyline(0);
    for (const QPointF& p : points) {
        SaveDXFModule::AddCadPoint(1.0, p.x(), p.y());
        if (const auto mark = marks.MCLlAdd(QStringLiteral("Mk%1").arg(++counter))) {
            mark->PINtMark = 0;
            mark->PDBlRate = 1.0;
            mark->PDBlPosX = p.x();
            mark->PDBlPosY = p.y();
            mark->PDBlRadiusSize = 0.5;
        }
    }
    CadJoinCount = 2;
    SaveDXFModule::FlushCadShape(view);
    for (const auto& mark : marks)
        SaveDXFModule::CadCircle(0, mark->PDBlRate, mark->PDBlPosX, mark->PDBlPosY, mark->PDBlRadiusSize);
    marks.MSUbClear();

    const QStringList& log = control.Log();
    const auto entered = log.indexOf(QStringLiteral("EntryShape"));
    ASSERT_GT(entered, 0);
    EXPECT_EQ(log.mid(0, entered).filter(QStringLiteral("CreateCircle")).size(), 0);
    EXPECT_EQ(log.filter(QStringLiteral("CreateCircle")),
              (QStringList{QStringLiteral("CreateCircle 0 0 0.5"), QStringLiteral("CreateCircle 1 1 0.5"),
                           QStringLiteral("CreateCircle 2 0 0.5")}));
    EXPECT_EQ(marks.PINtCount(), 0);

    // A series without a drawable point: the flush sends nothing, nothing is parked.
    control.ClearLog();
    SaveDXFModule::FlushCadShape(view);
    EXPECT_TRUE(control.Log().isEmpty());
    EXPECT_EQ(marks.PINtCount(), 0);
    CadControl = nullptr;
    CadJoinSegments = false;
}
