#include "EmptySiteTest.h"
#include "FakeKinds.h"

#include "files/CItemCol.h"
#include "files/CPlaneMarkCol.h"
#include "files/GenbaModule.h"
#include "files/ItemModule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ::FakeKinds::Table;

// The stand-in kinds with a position per record: a payload "coordN" gives
// coordinate type N; the payload "UNREADABLE" makes a lookup that loads fail.
class ItemListsTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ::FakeKinds::Install();
        for (int kind : ItemModule::ListedKinds) {
            KindDescriptor d = ::FakeKinds::Descriptor(kind);
            d.Find = [kind, find = d.Find](const QString& name, bool load) {
                const int32_t slot = find(name, load);
                // The slot is tested before it is used as an index. An "UNREADABLE" record is
                // still found when load is false; with load true the answer is -1, like a file
                // that is listed but cannot be read.
                return slot >= 0 && load && Table(kind)[size_t(slot)].payload == "UNREADABLE" ? -1 : slot;
            };
            KindRegistry::Register(kind, std::move(d));
            GenbaModule::ItemFieldAccess access;
            access.Position = [kind](int32_t slot) {
                InstPosition position;
                const QByteArray& payload = Table(kind).at(size_t(slot)).payload;
                // The number follows the five letters of "coord", so "coord2" gives 2; any other
                // payload gives type 0. The remaining fields stay at their defaults, which the
                // position test relies on.
                position.CoordType = payload.startsWith("coord") ? int16_t(payload.mid(5).toInt()) : int16_t(0);
                return position;
            };
            GenbaModule::SetItemFieldAccess(kind, std::move(access));
        }
        // The plane marks are shared by the whole program and one test changes a mark in place, so
        // each test starts by replacing them.
        ProgramPlaneMarks::Replace();
    }

    void TearDown() override
    {
        for (int kind : ItemModule::ListedKinds)
            GenbaModule::SetItemFieldAccess(kind, {});
        ::FakeKinds::Uninstall();
        EmptySiteTest::TearDown();
    }

    static void Put(int kind, const QString& name, const QByteArray& payload = "coord0")
    {
        const int32_t slot = KindRegistry::Find(kind)->New(name);
        Table(kind)[size_t(slot)].payload = payload;
    }

    // Builds a list without looking at the site. What AddNew answers is ignored, so a repeated
    // pair or an empty name in refs would silently be missing.
    static CItemCol ListOf(const std::vector<ItemRef>& refs)
    {
        CItemCol list;
        for (const ItemRef& ref : refs)
            list.AddNew(ref.Kind, ref.Name);
        return list;
    }
};

const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");
const QString C = QStringLiteral("C");

TEST_F(ItemListsTest, AListHoldsEachKindAndNameOnce)
{
    CItemCol list;
    EXPECT_TRUE(list.AddNew(KindWater, A));
    EXPECT_FALSE(list.AddNew(KindWater, A));
    EXPECT_TRUE(list.AddNew(KindInclino, A)) << "the same name of another kind is another item";
    EXPECT_FALSE(list.AddNew(KindWater, QString()));
    EXPECT_TRUE(list.AddNew(KindWater, QStringLiteral("a"))) << "names are compared exactly";

    auto shared = std::make_shared<CItem>(KindGps, B);
    EXPECT_TRUE(list.Add(shared));
    EXPECT_FALSE(list.Add(std::make_shared<CItem>(KindGps, B)));
    EXPECT_FALSE(list.Add(nullptr));
    // Positions count from 1: the three accepted AddNew calls fill 1 to 3 and the shared item is
    // number 4. Positions 0 and 5 lie just outside and give a null pointer.
    EXPECT_EQ(list.Item(4), shared) << "the list holds the caller's object";
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(5), nullptr);

    // Removing outside the list does nothing, while Remove(1) takes out the first entry.
    list.Remove(0);
    list.Remove(5);
    EXPECT_EQ(list.count(), 4);
    list.Remove(1);
    EXPECT_TRUE(list.AddNew(KindWater, A)) << "a removed item can come back";
    // The item that came back stands at the end and does not regain its old first place.
    EXPECT_EQ(list.Refs(), (std::vector<ItemRef>{{KindInclino, A}, {KindWater, QStringLiteral("a")}, {KindGps, B},
                                                {KindWater, A}}));
    list.RemoveItemAll();
    EXPECT_EQ(list.count(), 0);
    // Emptying the list also has to forget the pairs used for the duplicate check, or this add
    // would be refused.
    EXPECT_TRUE(list.AddNew(KindGps, B));
}

TEST_F(ItemListsTest, MoveKeepsTheEntryInsideTheList)
{
    struct Case {
        int32_t position;
        int32_t offset;
        const char* order;
    };
    // An offset that leads too far stops at the end of the list: A moved by +5 gives BCA, C moved
    // by -9 gives CAB. The entries in between shift by one instead of changing places with the
    // moved one. Positions 0 and 4 name no entry, so nothing moves.
    const Case cases[] = {
        {1, -1, "ABC"}, {3, +1, "ABC"}, {2, -1, "BAC"}, {1, +1, "BAC"}, {1, +5, "BCA"},
        {3, -9, "CAB"}, {2, 0, "ABC"},  {0, +1, "ABC"}, {4, -1, "ABC"},
    };
    for (const Case& c : cases) {
        CItemCol list = ListOf({{KindWater, A}, {KindWater, B}, {KindWater, C}});
        list.Move(c.position, c.offset);
        QString order;
        for (const ItemRef& ref : list.Refs())
            order += ref.Name;
        EXPECT_EQ(order, QString::fromLatin1(c.order)) << c.position << " by " << c.offset;
        EXPECT_FALSE(list.AddNew(KindWater, A)) << "moving keeps the duplicate check";
    }
}

TEST_F(ItemListsTest, CopyMakesNewUnselectedItems)
{
    CItemCol source = ListOf({{KindWater, A}, {KindRain, B}});
    source.Item(1)->Selected = true;
    // Starts with an entry of its own to show that Copy replaces the contents and does not append.
    CItemCol copy = ListOf({{KindTilt, C}});
    copy.Copy(source);
    EXPECT_EQ(copy.Refs(), source.Refs());
    EXPECT_NE(copy.Item(1), source.Item(1));
    EXPECT_FALSE(copy.Item(1)->Selected);
    // Emptying the target before reading the source would lose everything here, as both are the
    // same list.
    copy.Copy(copy);
    EXPECT_EQ(copy.Refs(), source.Refs()) << "a list copied onto itself keeps its entries";

    CItem item(KindRain, A);
    item.Selected = true;
    // Copying a single item takes over kind and name but leaves the target's own selection as it
    // was.
    item.Copy(CItem(KindGps, B));
    EXPECT_EQ(item.Kind, KindGps);
    EXPECT_EQ(item.name, B);
    EXPECT_TRUE(item.Selected);
}

TEST_F(ItemListsTest, KindNamesIconsMarksAndSavedLine)
{
    struct Case {
        int16_t kind;
        int16_t icon;
        const char* kindName;
    };
    const Case cases[] = {
        {KindWater, 2, "孔内水位"},      {KindOther, 8, "その他時系列"}, {KindRain, 9, "降水量"},
        {KindTemperat, 12, "気温"},      {KindGps, 13, "ＧＰＳ"},         {KindClinoPole, 14, "クリノポール"},
        {KindAnchorLdm, 15, "アンカー荷重計"}, {KindFlowMeter, 16, "流量計"},
    };
    for (const Case& c : cases) {
        CItem item(c.kind, A);
        EXPECT_EQ(item.IconNo(), c.icon) << c.kind;
        EXPECT_EQ(item.KindName(), QString::fromUtf8(c.kindName));
        // The names work in both directions, from kind to text and back, so two kinds must not
        // share one.
        CItem named;
        named.SetKindName(QString::fromUtf8(c.kindName));
        EXPECT_EQ(named.Kind, c.kind);
    }
    CItem gps(KindGps, QStringLiteral("G,1"));
    // The saved line is the kind code, a comma and the name as it stands. A name may contain
    // commas itself, so only the first comma separates.
    EXPECT_EQ(gps.SaveStr(), QStringLiteral("12,G,1"));
    gps.SetKindName(QStringLiteral("なし"));
    // An unknown kind name sets code 0, which is also the code of 孔内水位, so the kind alone does not
    // reveal the failure.
    EXPECT_EQ(gps.Kind, 0);

    // The pointer leads into the program-wide marks. The item created afterwards stores no mark of
    // its own but shows the changed values.
    CPlaneMark* mark = ProgramPlaneMarks::Current().Item(ProgramPlaneMarks::Current().itemIndex(KindFlowMeter));
    mark->Mark = 7;
    mark->Color = 0x123456;
    const CItem flow(KindFlowMeter, A);
    EXPECT_EQ(flow.MarkTypeNo(), 7);
    EXPECT_EQ(flow.MarkColor(), 0x123456);
    // A kind without a plane mark answers 0.
    EXPECT_EQ(CItem(KindGraph, A).MarkTypeNo(), 0);
}

TEST_F(ItemListsTest, SelectingByKindCodeAndByKindName)
{
    CItemCol list = ListOf({{KindWater, A}, {KindInclino, A}, {KindRain, B}});
    EXPECT_TRUE(list.SelectItemByID(A, KindInclino, true));
    // The answer tells whether the entry was found, not whether its selection changed.
    EXPECT_FALSE(list.SelectItemByID(A, KindTilt, true));
    EXPECT_TRUE(list.SelectItem(B, QStringLiteral("降水量"), true));
    EXPECT_FALSE(list.SelectItem(B, QStringLiteral("積雪量"), true));
    // The first entry has the same name A as the selected one, so it stays unselected only because
    // the kind is compared too.
    EXPECT_FALSE(list.Item(1)->Selected);
    EXPECT_EQ(list.GetSelectNum(), 2);
    EXPECT_TRUE(list.SelectItemByID(A, KindInclino, false));
    EXPECT_EQ(list.GetSelectNum(), 1);
}

// Clinopoles, anchor load meters and flow meters that are gone left the lists
// only once they were looked up like the other instruments.
TEST_F(ItemListsTest, OnlyItemsTheSiteStillHoldsExist)
{
    for (int kind : ItemModule::ListedKinds)
        Put(kind, A);
    // This record is in the table but fails to load. It has to drop out of the list below, which
    // shows that the existence check loads the item and does not just look up its name.
    Put(KindOther, QStringLiteral("unreadable"), "UNREADABLE");
    CItemCol list;
    for (int kind : ItemModule::ListedKinds) {
        list.AddNew(int16_t(kind), A);
        list.AddNew(int16_t(kind), B);
    }
    list.AddNew(KindOther, QStringLiteral("unreadable"));
    // Neither the graph sheet nor the plan was put into the site, yet both survive the pruning:
    // kinds that are not looked up there are kept.
    list.AddNew(KindGraph, QStringLiteral("sheet"));
    list.AddNew(KindPlane, QStringLiteral("plan"));

    for (int kind : ItemModule::ListedKinds) {
        EXPECT_TRUE(CItem(int16_t(kind), A).IsExistData()) << kind;
        EXPECT_FALSE(CItem(int16_t(kind), B).IsExistData()) << kind;
    }
    list.GetExistDataCol();
    // Pruning keeps the remaining entries in their former order, so the expected list follows the
    // order in which they were added.
    std::vector<ItemRef> expected;
    for (int kind : ItemModule::ListedKinds)
        expected.push_back(ItemRef{int16_t(kind), A});
    expected.push_back(ItemRef{KindGraph, QStringLiteral("sheet")});
    expected.push_back(ItemRef{KindPlane, QStringLiteral("plan")});
    EXPECT_EQ(list.Refs(), expected);
}

TEST_F(ItemListsTest, SiteItemsComeInListOrderThroughTheCoordinateFilter)
{
    // Added in a scrambled order on purpose. The result is grouped by the fixed order of kinds,
    // and within a kind it follows the table, so W2 stays ahead of W1.
    Put(KindTemperat, QStringLiteral("T"), "coord2");
    Put(KindRain, QStringLiteral("R1"), "coord2");
    Put(KindRain, QStringLiteral("R2"), "coord1");
    Put(KindOther, QStringLiteral("O"), "coord2");
    Put(KindFlowMeter, QStringLiteral("F"), "coord1");
    Put(KindGps, QStringLiteral("G"), "coord2");
    Put(KindWater, QStringLiteral("W2"), "coord2");
    Put(KindWater, QStringLiteral("W1"), "coord0");

    const std::vector<ItemRef> all = {{KindWater, QStringLiteral("W2")}, {KindWater, QStringLiteral("W1")},
                                      {KindGps, QStringLiteral("G")},    {KindFlowMeter, QStringLiteral("F")},
                                      {KindOther, QStringLiteral("O")},  {KindRain, QStringLiteral("R1")},
                                      {KindRain, QStringLiteral("R2")},  {KindTemperat, QStringLiteral("T")}};
    // -1 switches the coordinate filter off; any other value used here keeps just the items of
    // that coordinate type.
    EXPECT_EQ(ItemModule::SiteItems(-1), all);
    const std::vector<ItemRef> plane = {{KindWater, QStringLiteral("W2")}, {KindGps, QStringLiteral("G")},
                                        {KindOther, QStringLiteral("O")},  {KindRain, QStringLiteral("R1")},
                                        {KindTemperat, QStringLiteral("T")}};
    EXPECT_EQ(ItemModule::SiteItems(2), plane);

    // G has type 2 and would not pass filter 1. It stays because filling adds to the list without
    // testing what is already in it.
    CItemCol list = ListOf({{KindGps, QStringLiteral("G")}});
    ItemModule::FillItemCol(list, 1);
    EXPECT_EQ(list.Refs(), (std::vector<ItemRef>{{KindGps, QStringLiteral("G")}, {KindFlowMeter, QStringLiteral("F")},
                                                {KindRain, QStringLiteral("R2")}}))
        << "appended, the list not emptied";
}

TEST_F(ItemListsTest, KindFilterEntries)
{
    const QStringList texts = ItemModule::KindFilterTexts();
    ASSERT_EQ(texts.size(), 18);
    EXPECT_EQ(texts[0], QStringLiteral("すべてのデータ"));
    EXPECT_EQ(texts[2], QStringLiteral("気象データ"));
    EXPECT_EQ(texts[9], QStringLiteral("ＧＰＳ"));
    EXPECT_EQ(texts[13], QStringLiteral("その他時系列"));
    EXPECT_EQ(texts[17], QStringLiteral("気温"));

    struct Case {
        int filter;
        std::vector<int> shown;
    };
    // A filter number is a row of the text list, not a kind code: row 9 shows the GPS kind, whose
    // code is 12. Rows 1 and 2 split row 0 into 11 instrument kinds and 4 weather kinds. Kinds 11,
    // 13 and 14 appear under no filter listed here, and numbers outside the rows show nothing.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17}},
        {1, {0, 1, 2, 3, 4, 5, 6, 12, 15, 16, 17}},
        {2, {7, 8, 9, 10}},
        {3, {KindWater}},
        {9, {KindGps}},
        {12, {KindFlowMeter}},
        {13, {KindOther}},
        {17, {KindTemperat}},
        {18, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> shown;
        for (int kind = 0; kind < InstrumentKindCount; ++kind)
            if (ItemModule::KindFilterShows(c.filter, kind))
                shown.push_back(kind);
        EXPECT_EQ(shown, c.shown) << c.filter;
    }
}

TEST_F(ItemListsTest, ArraysOfItemRefAndLists)
{
    Put(KindWater, A);
    Put(KindRain, B);
    CItemCol list = ListOf({{KindWater, A}, {KindRain, B}, {KindTilt, C}});

    // These arrays carry one empty entry after the real ones. The stale entry shows that the
    // output array is replaced, not extended.
    std::vector<ItemRef> refs{{KindWater, QStringLiteral("stale")}};
    EXPECT_EQ(ItemModule::GetSelectedItems(list, refs), 0);
    EXPECT_EQ(refs, std::vector<ItemRef>{ItemRef{}}) << "only the empty last entry";
    CItemCol fromEmpty = ListOf({{KindWater, A}});
    EXPECT_EQ(ItemModule::SetItemColFromList(refs, fromEmpty), 0);
    EXPECT_EQ(fromEmpty.count(), 0);

    // The answer is the array's size less the closing entry, not the number of matches: four
    // entries give 3, although the tiltmeter A is not in the list. By the same count an array of
    // one gives 0 and an empty one -1.
    EXPECT_EQ(ItemModule::SelectItemColFromList({{KindRain, B}, {KindTilt, C}, {KindTilt, A}, {}}, list), 3);
    EXPECT_EQ(ItemModule::GetSelectedItems(list, refs), 2);
    EXPECT_EQ(refs, (std::vector<ItemRef>{{KindRain, B}, {KindTilt, C}, {}}));

    CItemCol rebuilt;
    // Rebuilding checks each entry against the site, whereas selecting looked only at the list. So
    // C was selected above but is dropped here, while the answer still counts it.
    EXPECT_EQ(ItemModule::SetItemColFromList(refs, rebuilt), 2);
    EXPECT_EQ(rebuilt.Refs(), (std::vector<ItemRef>{{KindRain, B}})) << "the tiltmeter is not in the site";
    EXPECT_EQ(ItemModule::SetItemColFromList({}, rebuilt), -1);
    EXPECT_EQ(rebuilt.count(), 0);
}

TEST_F(ItemListsTest, ItemPositions)
{
    Put(KindGps, A, "coord2");
    Put(KindSnow, B, "coord1");
    Put(KindOther, C, "UNREADABLE");
    InstPosition position;
    position.Elevation = 12.5;
    EXPECT_TRUE(ItemModule::GetItemPosition(KindGps, A, position));
    EXPECT_EQ(position.CoordType, 2);
    EXPECT_EQ(position.Elevation, MissingValue) << "the whole block is copied";
    EXPECT_TRUE(ItemModule::GetItemPosition(KindSnow, B, position));
    EXPECT_EQ(position.CoordType, 1);

    // 9 marks the position as untouched. The two failed lookups must leave it alone, and a plan
    // view, which has no position to copy, answers true and leaves it as well.
    position.CoordType = 9;
    EXPECT_FALSE(ItemModule::GetItemPosition(KindGps, B, position));
    EXPECT_FALSE(ItemModule::GetItemPosition(KindOther, C, position));
    EXPECT_TRUE(ItemModule::GetItemPosition(KindPlane, A, position));
    EXPECT_EQ(position.CoordType, 9);
}

TEST(IsOwnItemName, ReferencesAndUnusablePathsAreNotOwnNames)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("sites/北"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The current directory belongs to the whole process, so it is remembered here and put back at
    // the end, before the temporary folder is deleted.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(temp.path()));
    // Read back instead of taken from temp.path(), since the system may report the same directory
    // under another spelling, for instance with links resolved.
    const QString current = QDir::currentPath();
    // An entry of the current directory named like the tail of an own name.
    QFile(temp.filePath(QStringLiteral("1"))).open(QIODevice::WriteOnly);

    struct Case {
        QString name;
        bool own;
    };
    // Names are judged by their form, not by what exists: "sites" is a folder in the current
    // directory and still an own name, while a reference to a site that does not exist is still no
    // own name. A path counts even when it does not start the name, as in "x" followed by the
    // folder.
    const Case cases[] = {
        {QStringLiteral("B-1"), true},
        {QStringLiteral("No.1"), true},
        {QStringLiteral("sites"), true},
        {QStringLiteral("<B-1> ") + folder, false},
        {QStringLiteral("<B-1> /no/such/site"), false},
        {QStringLiteral("x") + folder, false},
        {QStringLiteral("a?b"), false},
        {QStringLiteral("a\tb"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenbaModule::IsOwnItemName(c.name), c.own) << c.name.toStdString();
    // The check must not leave the process in another directory, or relative paths used later
    // would point elsewhere.
    EXPECT_EQ(QDir::currentPath(), current);
    QDir::setCurrent(before);
}

} // namespace
