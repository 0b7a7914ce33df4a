/*
 * Checks plan views and cross sections: their file bodies, names, order, deletion, and loading and
 * saving within a site. Each record sits in PlaneItems or CrossItems at the same index as its name
 * in OpenGenba.NameList, and adding, removing and moving must keep the two in step. The first
 * tests call PlaneModule and CrossModule directly on bytes in memory, while the last one goes
 * through the site's load and save with real files. The tables, the kind registry and the pending
 * deletions are global, so the fixture empties them before and after each test.
 */
#include "RecordedMessageBoxes.h"
#include "TempSite.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "exchange/planview/CrossModule.h"
#include "exchange/planview/PlanViewKinds.h"
#include "exchange/planview/PlaneModule.h"
#include "files/CGenbaItem.h"
#include "files/GenbaRecord.h"
#include "files/GenbaModule.h"
#include "files/InstModuleMoves.h"
#include "files/KindRegistry.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using TestBytes::FromHex;
using TestBytes::ToHex;

// Message boxes go to a recorder, which keeps their text and gives back the answer a test has
// chosen, so no dialog waits for a user.
class PlanItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KindRegistry::Reset();
        // The site-wide name check, moving, loading and saving reach the two families through the
        // registry, so they must be registered again after the reset.
        RegisterPlanViewKinds();
        OpenGenba = GenbaRecord{};
        PlaneItems.clear();
        CrossItems.clear();
        PendingDeletions::Current().Init();
    }
    void TearDown() override
    {
        // Other tests may run in the same process and should find none of these records or kinds.
        KindRegistry::Reset();
        OpenGenba = GenbaRecord{};
        PlaneItems.clear();
        CrossItems.clear();
        PendingDeletions::Current().Init();
    }

    static PlaneItemRecord& NewPlane(const QString& name, int16_t type, std::vector<ItemRef> items)
    {
        // AddPlane adds the name and the record together and returns their common index. The
        // reference can become invalid with the next plan view added, so use it at once.
        PlaneItemRecord& record = PlaneItems.at(size_t(PlaneModule::AddPlane(name)));
        record.CoordType = type;
        record.Items = std::move(items);
        // Count is stored beside the list and has to be set along with it.
        record.Count = int32_t(record.Items.size());
        return record;
    }

    static QByteArray WritePlane(int32_t index, const char* version)
    {
        BinaryWriter writer;
        // The version chooses the format of the body. Writing also clears the record's Modified
        // flag, so this changes the table.
        EXPECT_TRUE(PlaneModule::WritePlaneRecord(writer, index, QString::fromLatin1(version)));
        return writer.Data();
    }

    RecordedMessageBoxes boxes;
};

TEST_F(PlanItemsTest, BodiesAreWrittenAndReadByteForByte)
{
    // The body is the name, the coordinate type, the count, and then a kind and a name for each
    // entry.
    NewPlane(QStringLiteral("P1"), 2, {{KindTilt, QStringLiteral("T1")}}).Modified = true;
    const char* planBytes = "02 00 50 31 02 00 01 00 00 00 04 00 02 00 54 31";
    EXPECT_EQ(ToHex(WritePlane(0, "7.03.000")), ToHex(FromHex(planBytes)));
    EXPECT_FALSE(PlaneItems[0].Modified) << "writing clears the flag";

    PlaneItemRecord read;
    BinaryReader reader(FromHex(planBytes));
    ASSERT_TRUE(PlaneModule::ReadPlaneRecord(reader, read, QStringLiteral("7.03.000")));
    // Nothing may be left over: a reader that stopped early could still have filled the fields
    // correctly.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.Name, QStringLiteral("P1"));
    EXPECT_EQ(read.CoordType, 2);
    EXPECT_EQ(read.Count, 1);
    EXPECT_EQ(read.Items, (std::vector<ItemRef>{{KindTilt, QStringLiteral("T1")}}));
    EXPECT_FALSE(read.Modified);

    // Names in the Japanese code page count bytes; a cross section has no type.
    const int32_t cross = CrossModule::AddCross(QStringLiteral("断1"));
    // Only Items is filled, not Count, and the body still has to carry both entries.
    CrossItems[size_t(cross)].Items = {{KindWater, QStringLiteral("孔1")}, {KindInclino, QStringLiteral("B")}};
    BinaryWriter writer;
    ASSERT_TRUE(CrossModule::WriteCrossRecord(writer, cross, QStringLiteral("7.03.000")));
    const QByteArray crossBytes = FromHex("02 00 92 66 31 02 00 00 00 00 00 03 00 8D 45 31 01 00 01 00 42");
    EXPECT_EQ(ToHex(writer.Data()), ToHex(crossBytes));
    CrossItemRecord readCross;
    BinaryReader crossReader(crossBytes);
    ASSERT_TRUE(CrossModule::ReadCrossRecord(crossReader, readCross, QStringLiteral("7.03.000")));
    EXPECT_EQ(readCross.Name, QStringLiteral("断1"));
    EXPECT_EQ(readCross.Items, CrossItems[0].Items);

    // An empty plan view: Count 0 and nothing after it.
    NewPlane(QStringLiteral("空"), 1, {});
    // Index 1, because P1 from the start of the test is still at 0.
    const QByteArray empty = WritePlane(1, "7.03.000");
    EXPECT_EQ(ToHex(empty), ToHex(FromHex("01 00 8B F3 01 00 00 00 00 00")));
    BinaryReader emptyReader(empty);
    PlaneItemRecord readEmpty;
    // Filled beforehand to show that reading replaces the old entries instead of adding to them.
    readEmpty.Items = {{KindTilt, QStringLiteral("old")}};
    ASSERT_TRUE(PlaneModule::ReadPlaneRecord(emptyReader, readEmpty, QStringLiteral("7.03.000")));
    EXPECT_TRUE(readEmpty.Items.empty());
    EXPECT_EQ(readEmpty.Count, 0);
}

TEST_F(PlanItemsTest, TheVersionSixFormatLeavesOutTheNewerKindsWhileMemoryKeepsThem)
{
    // Of the five entries only the tilt one belongs to the version 6 format. It stands in the
    // middle, with entries to leave out on both sides.
    NewPlane(QStringLiteral("P1"), 1,
             {{KindClinoPole, QStringLiteral("C")}, {KindAnchorLdm, QStringLiteral("A")},
              {KindTilt, QStringLiteral("T1")}, {KindFlowMeter, QStringLiteral("F")},
              {KindClinoPole, QStringLiteral("C2")}});
    // The count in the body is that of the entries kept, 1, while the record in memory stays at 5.
    EXPECT_EQ(ToHex(WritePlane(0, "6.00.001")), ToHex(FromHex("02 00 50 31 01 00 01 00 00 00 04 00 02 00 54 31")));
    EXPECT_EQ(PlaneItems[0].Items.size(), 5u);
    EXPECT_EQ(PlaneItems[0].Count, 5);
    PlaneItemRecord v6;
    // Builds the reduced record as a separate one, leaving the original as it was.
    ASSERT_TRUE(PlaneModule::MakeVersion6Record(0, v6));
    EXPECT_EQ(v6.Count, 1);
    // Any later format keeps every entry.
    BinaryReader reader(WritePlane(0, "6.90.009"));
    PlaneItemRecord read;
    ASSERT_TRUE(PlaneModule::ReadPlaneRecord(reader, read, QStringLiteral("6.90.009")));
    EXPECT_EQ(read.Items, PlaneItems[0].Items);
    // Entries are counted from zero: the flow meter is the fourth, so 3. A kind that is not in the
    // list gives -1.
    EXPECT_EQ(PlaneModule::FindItemOfKind(KindFlowMeter, read), 3);
    // Removing moves the later entries up and lowers Count with them, from 5 to 4, so A becomes
    // the first.
    PlaneModule::RemoveItemAt(0, read);
    EXPECT_EQ(read.Count, 4);
    EXPECT_EQ(read.Items[0].Name, QStringLiteral("A"));
    EXPECT_EQ(PlaneModule::FindItemOfKind(KindGps, read), -1);
}

TEST_F(PlanItemsTest, FilesOlderThanTheCurrentLayoutAreMarkedForRewriting)
{
    const QByteArray body = FromHex("02 00 50 31 00 00 00 00 00 00");
    // The limit is 5.90.000: 5.89.999 is marked and 5.90.000 is not. The body is the same for all
    // four, so only the version decides.
    for (const auto& [version, modified] : {std::pair{"5.89.999", true}, std::pair{"5.02.000", true},
                                            std::pair{"5.90.000", false}, std::pair{"7.03.000", false}}) {
        BinaryReader reader(body);
        PlaneItemRecord read;
        ASSERT_TRUE(PlaneModule::ReadPlaneRecord(reader, read, QString::fromLatin1(version)));
        EXPECT_EQ(read.Modified, modified) << version;
    }
}

TEST_F(PlanItemsTest, ADamagedBodyIsRefusedBeforeAnythingIsSizedByIt)
{
    // Counts and name lengths come from the file itself, so they have to be checked against the
    // bytes that remain before room is made for them.
    const struct {
        const char* bytes;
        const char* what;
    } cases[] = {
        {"02 00 50 31 02 00 FF FF FF 7F", "a count no file can hold"},
        {"02 00 50 31 02 00 FF FF FF FF", "a negative count"},
        {"02 00 50 31 02 00 02 00 00 00 04 00 02 00 54 31", "fewer entries than counted"},
        {"02 00 50 31 02 00 01 00 00 00 04 00 FF 7F 54 31", "a name longer than the rest"},
        {"02 00 50 31 02 00 01 00 00 00 04 00 FE FF 54 31", "a negative name length"},
        {"02 00 50 31 02 00 01 00", "a cut count"},
        {"05 00 50 31", "a cut name"},
    };
    for (const auto& c : cases) {
        BinaryReader reader(FromHex(c.bytes));
        PlaneItemRecord read;
        EXPECT_FALSE(PlaneModule::ReadPlaneRecord(reader, read, QStringLiteral("7.03.000"))) << c.what;
    }
    // Every cut or scrambled copy ends in an answer, never a crash.
    TestBytes::ForEachDamagedCopy(FromHex("02 00 50 31 02 00 02 00 00 00 04 00 02 00 54 31 01 00 01 00 42"), 300,
                                  [](const QByteArray& bytes) {
                                      // A damaged copy may still happen to be readable, so the
                                      // answer itself is not checked. Each copy gets a new reader
                                      // and record, so nothing carries over.
                                      BinaryReader reader(bytes);
                                      PlaneItemRecord read;
                                      (void)PlaneModule::ReadPlaneRecord(reader, read, QStringLiteral("7.03.000"));
                                  });
}

TEST_F(PlanItemsTest, FindingTellsLetterCaseApartWhileTheNameCheckDoesNot)
{
    NewPlane(QStringLiteral("ABC"), 0, {});
    NewPlane(QStringLiteral("def"), 0, {});
    EXPECT_EQ(PlaneModule::FindPlane(QStringLiteral("ABC")), 0);
    EXPECT_EQ(PlaneModule::FindPlane(QStringLiteral("abc")), -1);
    // The second argument is the index of the plan view being renamed, which is left out of the
    // comparison. With -1, as for a new one, every name counts.
    EXPECT_FALSE(PlaneModule::IsPlaneNameUsed(QStringLiteral("abc"), 0)) << "its own name in another case";
    EXPECT_TRUE(boxes.boxes.empty());
    // Index 1 is "def", so "abc" now clashes with the "ABC" at 0. The check shows the warning
    // itself, and callers need no message of their own.
    EXPECT_TRUE(PlaneModule::IsPlaneNameUsed(QStringLiteral("abc"), 1));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("この名称はすでに存在するので使用できません。"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_TRUE(PlaneModule::IsPlaneNameUsed(QStringLiteral("Def"), -1));
    // The site-wide check reaches both families; a cross section's names are its own.
    CrossModule::AddCross(QStringLiteral("XS"));
    EXPECT_TRUE(GenbaModule::ExistItemName(QStringLiteral("xs")));
    EXPECT_FALSE(CrossModule::IsCrossNameUsed(QStringLiteral("abc"), -1));
}

TEST_F(PlanItemsTest, RecordsStayBesideTheirNamesThroughAddsRemovesAndMoves)
{
    NewPlane(QStringLiteral("A"), 1, {{KindTilt, QStringLiteral("T1")}});
    NewPlane(QStringLiteral("B"), 2, {});
    NewPlane(QStringLiteral("C"), 0, {});
    // Returns the name it changed places with: A goes below B, and the order becomes B, A, C.
    EXPECT_EQ(InstModule::MoveItemDown(KindPlane, QStringLiteral("A")), QStringLiteral("B"));
    EXPECT_EQ(OpenGenba.NameList[KindPlane], (QStringList{"B", "A", "C"}));
    PlaneModule::RemovePlane(QStringLiteral("B"));
    // An unknown name must change nothing, neither the names nor the records.
    PlaneModule::RemovePlane(QStringLiteral("none"));
    ASSERT_EQ(OpenGenba.NameList[KindPlane], (QStringList{"A", "C"}));
    ASSERT_EQ(PlaneItems.size(), 2u);
    for (size_t i = 0; i < PlaneItems.size(); ++i)
        EXPECT_EQ(PlaneItems[i].Name, OpenGenba.NameList[KindPlane].at(qsizetype(i)));
    // A was created with type 1 and B with type 2, so this shows that the whole record moved and
    // not just its name.
    EXPECT_EQ(PlaneItems[0].CoordType, 1);

    PlaneItemRecord copy;
    PlaneModule::CopyPlaneRecord(copy, PlaneItems[0]);
    // Emptying the original after the copy would empty the copy too if they shared their list.
    PlaneItems[0].Items.clear();
    EXPECT_EQ(copy.Items.size(), 1u) << "a copy shares nothing";
    PlaneModule::ClearPlaneRecord(copy);
    EXPECT_TRUE(copy.Name.isEmpty() && copy.Items.empty() && copy.Count == 0 && copy.CoordType == 0);

    // Creating the plan views may have set the flag already. Cleared here, it can only come from
    // the call below.
    OpenGenba.Changed = false;
    PlaneModule::MarkPlaneModified(PlaneItems[1]);
    EXPECT_TRUE(PlaneItems[1].Modified);
    EXPECT_TRUE(OpenGenba.Changed);
}

TEST_F(PlanItemsTest, DeletingAsksAndCancelChangesNothing)
{
    NewPlane(QStringLiteral("P1"), 0, {});
    NewPlane(QStringLiteral("P2"), 0, {});
    std::vector<int32_t> treeCalls;
    // The caller's tree is updated through this callback, which gets the number of plan views
    // still left.
    const auto tree = [&treeCalls](int32_t remaining) { treeCalls.push_back(remaining); };

    // After Cancel the names, the tree and the list of pending deletions must all be as before.
    boxes.answer = QMessageBox::Cancel;
    EXPECT_FALSE(PlaneModule::DeletePlane(nullptr, QStringLiteral("P1"), tree));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("平面図「P1」を現場から削除します。よろしいですか？"));
    EXPECT_EQ(boxes.boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // Cancel is the default button, so pressing Enter by mistake deletes nothing.
    EXPECT_EQ(boxes.boxes[0].defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(OpenGenba.Count(KindPlane), 2);
    EXPECT_TRUE(treeCalls.empty());
    EXPECT_TRUE(PendingDeletions::Current().Items().isEmpty());

    boxes.answer = QMessageBox::Ok;
    EXPECT_TRUE(PlaneModule::DeletePlane(nullptr, QStringLiteral("P1"), tree));
    EXPECT_TRUE(PlaneModule::DeletePlane(nullptr, QStringLiteral("P2"), tree));
    // The first deletion leaves one plan view and the second none, so the calls bring 1 and then
    // 0.
    EXPECT_EQ(treeCalls, (std::vector<int32_t>{1, 0})) << "the last one takes the folder";
    EXPECT_TRUE(PlaneItems.empty());
    // The file names are noted as pending under the item's name with the extension of its kind.
    EXPECT_EQ(PendingDeletions::Current().Items(), (QStringList{"P1.pln", "P2.pln"}));

    CrossModule::AddCross(QStringLiteral("X1"));
    // An empty callback is accepted here. The recorder still answers Ok, as set above.
    EXPECT_TRUE(CrossModule::DeleteCross(nullptr, QStringLiteral("X1"), {}));
    EXPECT_EQ(boxes.boxes.back().text, QStringLiteral("断面図「X1」を現場から削除します。よろしいですか？"));
}

// Runs on a temporary site folder on top of the set-up above, for the test that needs real files.
class PlanItemsSiteTest : public TempSiteTest<PlanItemsTest> {
protected:
    QString SitePath(const QString& file) const { return SiteFolder() + QLatin1Char('/') + file; }
    static QByteArray Header(const char* kind, const char* version = "7.03.000")
    {
        // Text of 33 characters, a kind padded to 12 and a version of 8 make 53. So the version
        // starts at 45 and the body at 53, the offsets used when the saved file is checked.
        return QByteArray("Korva_Development_Corp.__Tervix__") + kind + version;
    }
};

TEST_F(PlanItemsSiteTest, ASiteKeepsItsPlanViewsAndCrossSectionsAndDropsABadBodyWithTheLoadersMessage)
{
    const QByteArray plan = FromHex("02 00 50 31 02 00 01 00 00 00 04 00 02 00 54 31");
    const QByteArray cross = FromHex("02 00 58 31 01 00 00 00 00 00 02 00 42 31");
    // The load finds its files through these names, so they are set by hand in place of a site
    // file.
    OpenGenba.NameList[KindPlane] = QStringList{"地図", "壊れ"};
    OpenGenba.NameList[KindCross] = QStringList{"X1"};
    WriteFile(SitePath(QStringLiteral("地図.pln")), Header("Plane_______") + plan);
    // The header is whole and only the body is damaged, so the refusal comes from reading the
    // record.
    WriteFile(SitePath(QStringLiteral("壊れ.pln")), Header("Plane_______") + FromHex("02 00 50 31 02 00 FF FF FF 7F"));
    WriteFile(SitePath(QStringLiteral("X1.crs")), Header("Cross_______", "5.02.000") + cross);

    // One bad file does not fail the load. The item is reported and left out, and the others still
    // load.
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    ASSERT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join('|').toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains(QStringLiteral("壊れ"))) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains(QStringLiteral("読み込みに失敗しました。")));
    // The name has to go along with the record, or every later index would point to the wrong one.
    ASSERT_EQ(OpenGenba.NameList[KindPlane], QStringList{"地図"});
    ASSERT_EQ(PlaneItems.size(), 1u);
    EXPECT_EQ(PlaneItems[0].Name, QStringLiteral("地図")) << "the site's name wins over the body's";
    EXPECT_EQ(PlaneItems[0].Items, (std::vector<ItemRef>{{KindTilt, QStringLiteral("T1")}}));
    EXPECT_FALSE(PlaneItems[0].Modified);
    ASSERT_EQ(CrossItems.size(), 1u);
    EXPECT_TRUE(CrossItems[0].Modified) << "an older file is rewritten at the next save";

    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    EXPECT_FALSE(CrossItems[0].Modified);
    const QByteArray crossOut = ReadFile(SitePath(QStringLiteral("X1.crs")));
    EXPECT_EQ(ToHex(crossOut.mid(45, 8)), ToHex(QByteArray("7.03.000")));
    // Only the version in the header is renewed; the body is the same in both formats.
    EXPECT_EQ(ToHex(crossOut.mid(53)), ToHex(cross));
    // The record is now called 地図 while the body still says P1. Finding the old bytes shows that
    // an unmodified plan view was not written again.
    EXPECT_EQ(ToHex(ReadFile(SitePath(QStringLiteral("地図.pln")))), ToHex(Header("Plane_______") + plan));
}

} // namespace
