// Items taken over from data files of another folder: the kind by the
// extension, the name from the file (asked for only when it cannot be used),
// water levels with their boreholes, and every file that cannot be taken
// refused with a message and nothing added.

#include "DerivedSiteTest.h"
#include "LargeFileBound.h"
#include "ReadOnlyFolder.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "exchange/derived/DataConvertDepht1Module.h"
#include "exchange/derived/DataConvertDepht2Module.h"
#include "exchange/derived/DataConvertModule.h"
#include "exchange/derived/DerivedKinds.h"
#include "exchange/derived/FileImpoter.h"
#include "exchange/planview/CrossModule.h"
#include "exchange/planview/PlaneModule.h"
#include "exchange/planview/PlanViewKinds.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/SiteFileState.h"

#include <QInputDialog>
#include <QTest>

#include <functional>

namespace {

// Used for both the file header and the kind's writer, so the two agree on the layout of the body.
const QString CurrentVersion = QString::fromLatin1(FileModule::VersionTable[0]);

// The tests make items in the site, write them out with WriteItem(), usually forget them with
// EmptySite(), and then import the files through Add(). Names, messages and the work folder are
// checked afterwards.
class FileImpoterTest : public DerivedSiteTest {
protected:
    void SetUp() override
    {
        DerivedSiteTest::SetUp();
        RegisterPlanViewKinds();
        // These tables are global, so entries left by one test would count as taken names in the
        // next; they are cleared on both sides.
        PlaneItems.clear();
        CrossItems.clear();
        // The open site's work folder, where companion documents go at once.
        savedWorkFolder = FileModule::WorkFolderPath;
        // A program-wide path, pointed at a folder of this test so that copied companions can be
        // listed exactly. TearDown() puts the earlier path back.
        FileModule::WorkFolderPath = Path(QStringLiteral("work"));
        ASSERT_TRUE(QDir().mkpath(FileModule::WorkFolderPath));
    }
    void TearDown() override
    {
        FileModule::WorkFolderPath = savedWorkFolder;
        PlaneItems.clear();
        CrossItems.clear();
        DerivedSiteTest::TearDown();
    }

    QString WorkFile(const QString& name) const { return FileModule::WorkFolderPath + QLatin1Char('/') + name; }

    // A plan view listing the items, written as `fileName` with the companion
    // `companion` beside it (none when empty), then taken out of the site.
    void WritePlane(const QString& name, const std::vector<ItemRef>& items, const QString& fileName,
                    const QByteArray& companion = {})
    {
        // The record's name may differ from `fileName`. The companion is named after the file, as
        // the import looks for it beside the file: X.pln goes with X.hei.
        PlaneItemRecord& plane = PlaneItems[size_t(PlaneModule::AddPlane(name))];
        plane.CoordType = 2;
        plane.Items = items;
        plane.Count = int32_t(items.size());
        WriteItem(KindPlane, name, fileName);
        if (!companion.isEmpty())
            WriteBytes(QFileInfo(fileName).completeBaseName() + QStringLiteral(".hei"), companion);
    }

    // Writes the item at `slot` of the kind as the data file `fileName`, then
    // takes it out of the site again.
    void WriteItem(int kind, const QString& name, const QString& fileName)
    {
        // Writing leaves the record in the tables. A test that wants the name free again calls
        // EmptySite() or removes the item itself; one that wants a clash just leaves it there.
        const KindDescriptor* ops = KindRegistry::Find(kind);
        ASSERT_NE(ops, nullptr);
        const int32_t slot = ops->Find(name, true);
        ASSERT_GE(slot, 0);
        QFile file(Path(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        BinaryWriter writer(file);
        // The header with the kind's signature and the version comes before the body; the import
        // judges a file by these before it reads the item.
        FileModule::WriteFileHeader(writer, CurrentVersion, KindDataSignature(kind));
        ASSERT_TRUE(ops->Write(writer, slot, CurrentVersion));
        // Checked so that a failed write stops here and does not look like a refusal by the
        // import.
        ASSERT_TRUE(writer.Finish());
    }

    static WaterGaugeRecord& Water(const QString& name, int16_t owner = 0)
    {
        // Without an owner the water level stands alone and imports by itself; with one, its flag
        // is set and the import looks for the partner's file.
        WaterGaugeRecord& w = WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(name))];
        w.OwnerKind = owner;
        w.Header.WaterObserve = owner != 0 ? 1 : 0;
        w.Memo = QStringLiteral("他現場");
        w.Points = {{44000.5, 1.25, QStringLiteral("備考")}, {44001.5, 2.5, {}}};
        w.PointCount = 2;
        return w;
    }

    static InclinoGaugeRecord& Inclino(const QString& name, bool water)
    {
        InclinoGaugeRecord& b = InclinoModule::InclinoRecords[size_t(InclinoModule::NewInclinoGauge(name))];
        b.Header.WaterObserve = water ? 1 : 0;
        InclinoSurvey s;
        s.SurveyDate = 44000;
        b.Surveys = {s};
        b.SurveyCount = 1;
        return b;
    }

    // Forgets the site's items; the files stay.
    void EmptySite()
    {
        // Names and counts live in OpenGenba, apart from the record tables. Both have to go, or a
        // name would remain without its record.
        ClearTables();
        PlaneItems.clear();
        CrossItems.clear();
        OpenGenba = GenbaRecord{};
    }

    bool Add(const QString& fileName) { return FileImpoter::AddFromFile(nullptr, Path(fileName)); }

    // Answers the next name question with `text`, noting its prompt.
    void AnswerName(const QString& text, QStringList& prompts)
    {
        // Arranged before Add(), whose box blocks until it is closed. One call serves one
        // question, and `prompts` is captured by reference, so it has to outlive that box. An
        // empty `text` serves the tests as a cancelled question.
        OnModalOnceShown<QInputDialog>([text, &prompts](QInputDialog& box) {
            prompts << box.windowTitle() + QLatin1Char('|') + box.labelText() + QLatin1Char('|') + box.textValue();
            box.setTextValue(text);
            box.accept();
        });
    }

    QString savedWorkFolder;
};

TEST_F(FileImpoterTest, AFileIsAddedUnderItsOwnNameWhenThatIsFree)
{
    Water("A");
    // The extension is in capitals here and in small letters for the tilt gauge below; both are
    // recognised.
    WriteItem(KindWater, "A", "A.WAT");
    TiltGaugeRecord& t = TiltGauges[size_t(TiltModule::NewTiltGauge("T"))];
    // The second, empty entry lies beyond PointCount: one reading counts, and the entry behind it
    // is spare.
    t.Points = {{44000.25, 3, 4, {}}, {}};
    t.PointCount = 1;
    WriteItem(KindTilt, "T", "T.tlt");
    EmptySite();
    // An item already in the site shows that the import appends: the new water level comes second
    // in the list and last in the table.
    WaterModule::NewWaterGauge("既存");

    ASSERT_TRUE(Add("A.WAT"));
    ASSERT_TRUE(Add("T.tlt"));
    EXPECT_EQ(OpenGenba.NameList[KindWater], (QStringList{"既存", "A"}));
    const WaterGaugeRecord& a = WaterModule::WaterRecords.back();
    EXPECT_EQ(a.Header.Name, QStringLiteral("A"));
    EXPECT_EQ(a.Memo, QStringLiteral("他現場"));
    ASSERT_EQ(a.PointCount, 2);
    EXPECT_EQ(a.Points[0].remark, QStringLiteral("備考"));
    // The item is complete in memory and marked for saving, but has no data file of this site yet.
    EXPECT_TRUE(a.Unsaved);
    EXPECT_TRUE(a.Loaded);
    EXPECT_TRUE(a.DataPath.isEmpty());
    ASSERT_EQ(TiltGauges.size(), 1u);
    EXPECT_EQ(TiltGauges[0].Points[0].TiltEW, 4);
    EXPECT_TRUE(TiltGauges[0].UnsavedFlg);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(FileImpoterTest, ATakenOrUnusableNameIsAskedFor)
{
    // W stays in the site, so importing W.wat meets its own name as taken.
    Water("W");
    WriteItem(KindWater, "W", "W.wat");
    // The same record under a file name with a semicolon: the name tried is that of the file, not
    // the usable W stored inside.
    WriteItem(KindWater, "W", "a;b.wat");
    QStringList prompts;
    AnswerName(QStringLiteral("W2"), prompts);
    ASSERT_TRUE(Add("W.wat"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
    EXPECT_EQ(prompts, QStringList{QStringLiteral("新規登録|新しい計器名を入力して下さい。|W")});
    EXPECT_EQ(OpenGenba.NameList[KindWater].last(), QStringLiteral("W2"));

    // A name taken from the file gets the checks of a typed one.
    messages.clear();
    prompts.clear();
    AnswerName(QStringLiteral("ab"), prompts);
    ASSERT_TRUE(Add("a;b.wat"));
    EXPECT_EQ(messages, QStringList{FileModule::InvalidNameMessage()});
    EXPECT_EQ(OpenGenba.NameList[KindWater].last(), QStringLiteral("ab"));

    // A cancelled question adds nothing.
    AnswerName(QString(), prompts);
    EXPECT_FALSE(Add("W.wat"));
    // W, W2 and ab; the cancelled import left no fourth record.
    EXPECT_EQ(OpenGenba.Count(KindWater), 3);
}

TEST_F(FileImpoterTest, AWaterLevelComesWithItsBoreholeInstrumentFirst)
{
    // Four cases are written: B with both files of the pair, X with no water level, Y whose water
    // file is missing and Z whose inclinometer file is missing.
    Water("B", KindInclino);
    Inclino("B", true);
    WriteItem(KindWater, "B", "B.wat");
    WriteItem(KindInclino, "B", "B.icl");
    Inclino("X", false);
    WriteItem(KindInclino, "X", "X.icl");
    Inclino("Y", true);
    WriteItem(KindInclino, "Y", "Y.icl");
    Water("Z", KindInclino);
    WriteItem(KindWater, "Z", "Z.wat");
    EmptySite();

    // Just the water file is named; B.icl is found beside it, and both items join the site.
    ASSERT_TRUE(Add("B.wat"));
    EXPECT_EQ(OpenGenba.NameList[KindInclino], QStringList{"B"});
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{"B"});
    EXPECT_EQ(WaterModule::WaterRecords[0].OwnerKind, KindInclino);
    EXPECT_EQ(InclinoModule::InclinoRecords[0].Header.WaterObserve, 1);
    ASSERT_TRUE(Add("X.icl"));
    EXPECT_EQ(OpenGenba.NameList[KindInclino], (QStringList{"B", "X"}));
    EXPECT_TRUE(messages.isEmpty());

    // A partner file that is not there: nothing is added.
    EXPECT_FALSE(Add("Y.icl"));
    EXPECT_EQ(messages.last(), QStringLiteral("孔内傾斜計ファイルに対応する孔内水位ファイルが存在しません。"));
    EXPECT_FALSE(Add("Z.wat"));
    EXPECT_EQ(messages.last(), QStringLiteral("孔内水位ファイルに対応する孔内傾斜計ファイルが存在しません。"));
    // Partners of different names do not belong together.
    QFile::copy(Path("B.icl"), Path("Z.icl"));
    EXPECT_FALSE(Add("Z.wat"));
    EXPECT_EQ(messages.last(), QStringLiteral("計器データファイルと水位データファイルとの整合性が取れませんでした。"));
    // B and X, with B's water level: none of the three refused imports left half a pair behind.
    EXPECT_EQ(OpenGenba.Count(KindInclino), 2);
    EXPECT_EQ(OpenGenba.Count(KindWater), 1);
}

TEST_F(FileImpoterTest, AFileThatCannotBeTakenIsRefusedByName)
{
    Water("W");
    WriteItem(KindWater, "W", "W.wat");
    TiltGaugeRecord& t = TiltGauges[size_t(TiltModule::NewTiltGauge("T"))];
    t.PointCount = 0;
    WriteItem(KindTilt, "T", "T.tlt");
    EmptySite();
    const QByteArray whole = ReadBytes("W.wat");
    QByteArray otherVersion = whole;
    // The eight version characters at offset 45 are overwritten by eight others, so nothing behind
    // them shifts and the version is the sole difference.
    otherVersion.replace(45, 8, "9.99.999");
    // The cuts fail at different stages. Twenty bytes off the end leave the header whole, so the
    // body fails to read; a file of 30 bytes ends before the version at offset 45 and is not
    // recognised as a data file at all.
    const struct {
        const char* file;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"tilt.wat", ReadBytes("T.tlt"), "は孔内水位のデータファイルではありません。"},
        {"new.wat", otherVersion, "はこのプログラムでは読めないバージョン(9.99.999)のデータファイルです。"},
        {"cut.wat", whole.left(whole.size() - 20), "のデータを読み込めませんでした。"},
        {"header.wat", whole.left(30), "は孔内水位のデータファイルではありません。"},
        {"garbage.wat", QByteArray(200, '\x7f'), "は孔内水位のデータファイルではありません。"},
        {"empty.wat", QByteArray(), "は孔内水位のデータファイルではありません。"},
        {"notes.txt", QByteArray("text"), "は取り込めるデータファイルではありません。"},
    };
    for (const auto& c : cases) {
        const QString path = WriteBytes(QString::fromLatin1(c.file), c.bytes);
        messages.clear();
        EXPECT_FALSE(Add(QString::fromLatin1(c.file))) << c.file;
        // Each refusal gives exactly one message, which begins with the full path in the
        // platform's own notation.
        EXPECT_EQ(messages, QStringList{QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + c.message}) << c.file;
    }
    messages.clear();
    const QString plan = WriteBytes("P.pln", "x");
    EXPECT_FALSE(Add("P.pln"));
    EXPECT_EQ(messages, QStringList{QDir::toNativeSeparators(plan) + QStringLiteral("\r\nは平面図のデータファイルではありません。")});
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        EXPECT_EQ(OpenGenba.Count(kind), 0) << kind;
}

TEST_F(FileImpoterTest, APlanViewIsAddedWithItsCompanionCopiedIntoTheWorkFolderAtOnce)
{
    // Neither instrument exists in the receiving site, which must not keep the plan view from
    // being taken.
    const std::vector<ItemRef> entries = {{KindTilt, QStringLiteral("T1")}, {KindWater, QStringLiteral("他現場の孔")}};
    // The stored name differs from the file's, so the X expected below can come from the file name
    // alone. The length 12 is given because the bytes contain a NUL, at which a plain string would
    // end after "map".
    WritePlane(QStringLiteral("元の名"), entries, QStringLiteral("X.pln"), QByteArray("map\0document", 12));
    EmptySite();
    TiltModule::NewTiltGauge("X");
    // A stale document of that name in the work folder is replaced whole.
    ASSERT_FALSE(WriteBytes(QStringLiteral("work/X.hei"), QByteArray(100, 'o')).isEmpty());

    // Plan-view names are compared with plan-view names only.
    ASSERT_TRUE(Add("X.pln"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindPlane], QStringList{"X"});
    ASSERT_EQ(PlaneItems.size(), 1u);
    const PlaneItemRecord& x = PlaneItems[0];
    EXPECT_EQ(x.Name, QStringLiteral("X"));
    EXPECT_EQ(x.CoordType, 2);
    EXPECT_EQ(x.Count, 2);
    // Entries of the other site's instruments stay in the record.
    EXPECT_EQ(x.Items, entries);
    EXPECT_TRUE(x.Modified);
    EXPECT_TRUE(x.FilePath.isEmpty());
    EXPECT_EQ(ReadBytes(QStringLiteral("work/X.hei")), QByteArray("map\0document", 12));
    // Only the companion reaches the disk now; the item waits for the next save.
    EXPECT_FALSE(QFileInfo::exists(WorkFile(QStringLiteral("X.pln"))));
    // Hidden files are listed too, so a temporary file left by the copying would show.
    EXPECT_EQ(QDir(FileModule::WorkFolderPath).entryList(QDir::Files | QDir::Hidden), QStringList{"X.hei"});

    // Without a companion, only the item is added.
    WritePlane(QStringLiteral("Y"), {}, QStringLiteral("Y.pln"));
    // Removed singly because X has to stay for the list checked below; EmptySite() would take
    // both.
    PlaneModule::RemovePlane(QStringLiteral("Y"));
    ASSERT_TRUE(Add("Y.pln"));
    EXPECT_EQ(OpenGenba.NameList[KindPlane], (QStringList{"X", "Y"}));
    EXPECT_EQ(PlaneItems[1].Count, 0);
    EXPECT_FALSE(QFileInfo::exists(WorkFile(QStringLiteral("Y.hei"))));
}

TEST_F(FileImpoterTest, PlanViewAndInstrumentNamesAreAskedForWhereTheyClash)
{
    WritePlane(QStringLiteral("P"), {}, QStringLiteral("abc.pln"), "hei");
    WritePlane(QStringLiteral("P"), {}, QStringLiteral("a;b.pln"), "semi");
    Water("X");
    WriteItem(KindWater, "X", "X.wat");
    EmptySite();
    PlaneModule::AddPlane(QStringLiteral("X"));
    PlaneModule::AddPlane(QStringLiteral("ABC"));
    // Its wording differs from the message for a clash between instruments, so the checks below
    // also tell which comparison refused the name.
    const QString taken = QStringLiteral("この名称はすでに存在するので使用できません。");

    // An instrument's name is compared with the plan views too.
    QStringList prompts;
    AnswerName(QStringLiteral("X2"), prompts);
    ASSERT_TRUE(Add("X.wat"));
    EXPECT_EQ(messages, QStringList{taken});
    EXPECT_EQ(prompts, QStringList{QStringLiteral("新規登録|新しい計器名を入力して下さい。|X")});
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{"X2"});

    // A plan view's name, in any letter case, among the plan views.
    messages.clear();
    prompts.clear();
    // The file gives "abc" and the site has "ABC", which already counts as taken.
    AnswerName(QStringLiteral("abc2"), prompts);
    ASSERT_TRUE(Add("abc.pln"));
    EXPECT_EQ(messages, QStringList{taken});
    EXPECT_EQ(prompts, QStringList{QStringLiteral("新規登録|新しい平面図名を入力して下さい。|abc")});
    EXPECT_EQ(OpenGenba.NameList[KindPlane], (QStringList{"X", "ABC", "abc2"}));
    // The companion is stored under the name finally chosen, not under that of the source file, so
    // the two stay together.
    EXPECT_EQ(ReadBytes(QStringLiteral("work/abc2.hei")), QByteArray("hei"));

    // A name no file may carry never becomes the companion's path.
    messages.clear();
    prompts.clear();
    AnswerName(QStringLiteral("ab"), prompts);
    ASSERT_TRUE(Add("a;b.pln"));
    EXPECT_EQ(messages, QStringList{FileModule::InvalidNameMessage()});
    EXPECT_EQ(prompts, QStringList{QStringLiteral("新規登録|新しい平面図名を入力して下さい。|a;b")});
    EXPECT_EQ(OpenGenba.NameList[KindPlane].last(), QStringLiteral("ab"));
    // The exact list shows that neither "abc.hei" nor "a;b.hei" was written on the way to the
    // accepted names.
    EXPECT_EQ(QDir(FileModule::WorkFolderPath).entryList(QDir::Files), (QStringList{"ab.hei", "abc2.hei"}));

    // Nor does a blank one: it is asked for, without a message.
    QFile::copy(Path("abc.pln"), Path(" .pln"));
    messages.clear();
    prompts.clear();
    AnswerName(QStringLiteral("空白"), prompts);
    ASSERT_TRUE(Add(" .pln"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(prompts, QStringList{QStringLiteral("新規登録|新しい平面図名を入力して下さい。| ")});
    EXPECT_EQ(OpenGenba.NameList[KindPlane].last(), QStringLiteral("空白"));

    // A cancelled question adds nothing and copies nothing.
    AnswerName(QString(), prompts);
    EXPECT_FALSE(Add("abc.pln"));
    // X and ABC from the start, then abc2, ab and 空白; the cancelled import adds no sixth.
    EXPECT_EQ(OpenGenba.Count(KindPlane), 5);
    EXPECT_EQ(PlaneItems.size(), 5u);
    EXPECT_EQ(QDir(FileModule::WorkFolderPath).entryList(QDir::Files).size(), 2);
}

TEST_F(FileImpoterTest, ACrossSectionComesWithItsDrawing)
{
    CrossItemRecord& cross = CrossItems[size_t(CrossModule::AddCross(QStringLiteral("A-A'")))];
    cross.Items = {{KindInclino, QStringLiteral("B-1")}, {KindWater, QStringLiteral("B-1")}};
    cross.Count = 2;
    WriteItem(KindCross, "A-A'", "A-A'.crs");
    // The companion's extension is in capitals here, yet it is found and arrives in the work
    // folder as ".dan".
    WriteBytes(QStringLiteral("A-A'.DAN"), "drawing");
    EmptySite();
    // A cross section's name is free beside a plan view's.
    PlaneModule::AddPlane(QStringLiteral("A-A'"));

    ASSERT_TRUE(Add("A-A'.crs"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindCross], QStringList{"A-A'"});
    ASSERT_EQ(CrossItems.size(), 1u);
    EXPECT_EQ(CrossItems[0].Items, (std::vector<ItemRef>{{KindInclino, "B-1"}, {KindWater, "B-1"}}));
    EXPECT_TRUE(CrossItems[0].Modified);
    EXPECT_EQ(ReadBytes(QStringLiteral("work/A-A'.dan")), QByteArray("drawing"));

    // Its name among the cross sections, with their prompt.
    QStringList prompts;
    // The first import now holds the name, so the same file asks this time. Its drawing follows
    // the new name, and the first drawing stays under the old one.
    AnswerName(QStringLiteral("B-B'"), prompts);
    ASSERT_TRUE(Add("A-A'.crs"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("新規登録|新しい断面図名を入力して下さい。|A-A'")});
    EXPECT_EQ(OpenGenba.NameList[KindCross], (QStringList{"A-A'", "B-B'"}));
    EXPECT_EQ(ReadBytes(QStringLiteral("work/B-B'.dan")), QByteArray("drawing"));
}

TEST_F(FileImpoterTest, ACompanionThatCannotBeCopiedIsToldAndThePlanViewStillAdded)
{
    WritePlane(QStringLiteral("P"), {}, QStringLiteral("P.pln"), "hei");
    EmptySite();
    // Held until the end of the test, so the folder refuses new files while Add() runs.
    const ReadOnlyFolder work(FileModule::WorkFolderPath);
    // Some accounts can write in spite of the folder's permissions; the failure cannot be brought
    // about there, so the test is skipped.
    if (!work.Held())
        GTEST_SKIP() << "the work folder cannot be made read-only here";
    // The import succeeds although the companion is lost: the plan view is added, and the failed
    // copy is reported in one message.
    ASSERT_TRUE(Add("P.pln"));
    EXPECT_EQ(OpenGenba.NameList[KindPlane], QStringList{"P"});
    ASSERT_EQ(messages.size(), 1);
    // Only the beginning is compared, which leaves open what the message may add after it.
    EXPECT_TRUE(messages[0].startsWith(QDir::toNativeSeparators(Path("P.hei")) + QStringLiteral("\r\nを\r\n") +
                                       QDir::toNativeSeparators(WorkFile(QStringLiteral("P.hei"))) +
                                       QStringLiteral("\r\nへコピーできませんでした。")))
        << messages[0].toStdString();
}

TEST_F(FileImpoterTest, ADamagedPlanViewOrCrossSectionAddsNothing)
{
    WritePlane(QStringLiteral("P"), {{KindTilt, QStringLiteral("T1")}}, QStringLiteral("P.pln"), "hei");
    CrossModule::AddCross(QStringLiteral("C"));
    WriteItem(KindCross, "C", "C.crs");
    EmptySite();
    const QByteArray plan = ReadBytes("P.pln");
    const QByteArray cross = ReadBytes("C.crs");
    // The body: name "P" (2 + 1 bytes), type, count, then the entries.
    const qsizetype body = plan.size() - (3 + 2 + 4 + 2 + 2 + 2);
    QByteArray hugeCount = plan;
    // The count begins after the name and type, at 3 + 2 = 5. These bytes read as 2147483647
    // entries, lowest byte first, where the file holds one.
    hugeCount.replace(body + 5, 4, QByteArray("\xff\xff\xff\x7f", 4));
    QByteArray longName = plan;
    // The entry's name length follows the count and kind, at 5 + 4 + 2 = 11. It becomes 0x4000, or
    // 16384 bytes, far past the end of the file. The explicit size 2 keeps the leading NUL byte.
    longName.replace(body + 11, 2, QByteArray("\x00\x40", 2));
    const struct {
        const char* file;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"cut.pln", plan.left(plan.size() - 1), "のデータを読み込めませんでした。"},
        {"count.pln", hugeCount, "のデータを読み込めませんでした。"},
        {"name.pln", longName, "のデータを読み込めませんでした。"},
        {"cross.pln", cross, "は平面図のデータファイルではありません。"},
        {"cut.crs", cross.left(cross.size() - 2), "のデータを読み込めませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = WriteBytes(QString::fromLatin1(c.file), c.bytes);
        // Every damaged file gets a companion that could be copied, so the empty work folder at
        // the end shows that nothing is copied for a refused item.
        WriteBytes(QFileInfo(path).completeBaseName() + QStringLiteral(".hei"), "hei");
        messages.clear();
        EXPECT_FALSE(Add(QString::fromLatin1(c.file)));
        EXPECT_EQ(messages, QStringList{QDir::toNativeSeparators(path) + QStringLiteral("\r\n") +
                                        QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(OpenGenba.Count(KindPlane), 0);
    EXPECT_EQ(OpenGenba.Count(KindCross), 0);
    EXPECT_TRUE(PlaneItems.empty());
    EXPECT_TRUE(CrossItems.empty());
    EXPECT_TRUE(QDir(FileModule::WorkFolderPath).entryList(QDir::Files).isEmpty());
}

TEST_F(FileImpoterTest, AFileLargerThanItsFormatHoldsIsRefusedBeforeAnyOfItIsRead)
{
    TiltGauges[size_t(TiltModule::NewTiltGauge("T"))].PointCount = 0;
    WriteItem(KindTilt, "T", "T.tlt");
    Water("B", KindInclino);
    Inclino("B", true);
    WriteItem(KindWater, "B", "B.wat");
    WriteItem(KindInclino, "B", "B.icl");
    EmptySite();
    // Whole heads the readers would take, with nothing but a hole behind them.
    for (const char* file : {"T.tlt", "B.icl"})
        ASSERT_TRUE(QFile::resize(Path(QString::fromLatin1(file)), FileImpoter::MaxFileBytes + 1));
    // The water level is read whole; its borehole partner is refused by its size.
    for (const char* file : {"T.tlt", "B.wat"}) {
        SCOPED_TRACE(file);
        messages.clear();
        const int64_t before = LargeFileBound::BytesReadSoFar();
        EXPECT_FALSE(Add(QString::fromLatin1(file)));
        // A negative figure means the bytes read cannot be measured here; the refusal and its
        // message are still checked.
        if (before >= 0) {
            // Less than 1 MiB may be read for a file of over 2 GB, so reading it first and
            // refusing it afterwards would fail here.
            EXPECT_LT(LargeFileBound::BytesReadSoFar() - before, 1 << 20);
        }
        // For B.wat the message names B.icl: the file that is too large is reported, not the one
        // the caller asked for.
        const QString big = QDir::toNativeSeparators(Path(QString::fromLatin1(file[0] == 'T' ? "T.tlt" : "B.icl")));
        EXPECT_EQ(messages, QStringList{big + QStringLiteral("\r\nは大きすぎるため読み込めません（2 GB まで）。")});
    }
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        EXPECT_EQ(OpenGenba.Count(kind), 0) << kind;
}

// A daily set of every kind is written by the kind's own writer and taken
// back from its file whole: what the conversion makes is a valid item.
template <class K>
void FillHourlyReadings(const QString& name)
{
    // K supplies the table, columns and accessors of a kind, so one function fills them all. The
    // interval 1 set below is the hourly one; the converted set is expected to have 0.
    typename K::Record& r = K::Table()[size_t(K::New(name))];
    K::SetInterval(r, 1);
    auto& points = K::Readings(r);
    points.clear();
    // Hours 1 and 5 fall on day 44000, hours 25 and 30 on day 44001, so a daily set has to come
    // down from four readings to two.
    for (int h : {1, 5, 25, 30}) {
        typename std::remove_reference_t<decltype(points)>::value_type p{};
        // The kinds spell their date member differently; the branch that does not fit is discarded
        // at compile time and need not compile for that kind.
        if constexpr (requires { p.Date; })
            p.Date = 44000 + h / 24.0;
        else
            p.date = 44000 + h / 24.0;
        for (auto column : K::Columns)
            p.*column = h;
        points.push_back(p);
    }
    // Counts the real readings alone. Kinds with a spare entry get it appended afterwards, so
    // their vector holds five elements while the count stays 4.
    K::Count(r) = 4;
    if constexpr (K::Spare)
        points.emplace_back();
}

// The counterpart for kinds measured as whole surveys. Hours 1, 5 and 25 give two surveys on day
// 44000 and one on 44001; the surveys hold no depth values beyond what a new one starts with.
template <class K>
void FillHourlySurveys(const QString& name)
{
    typename K::Record& r = K::Table()[size_t(K::New(name))];
    K::SetInterval(r, 1);
    for (int h : {1, 5, 25}) {
        typename std::remove_reference_t<decltype(K::Readings(r))>::value_type s{};
        s.SurveyDate = 44000 + h / 24.0;
        K::Readings(r).push_back(s);
    }
    K::Count(r) = 3;
}

TEST_F(FileImpoterTest, EveryKindsDailySetIsWrittenAndTakenBackWhole)
{
    using namespace DerivedKinds;
    using namespace DataConvertModule;
    // Each row pairs a kind with its filling and its conversion. Both work on slot 0, where the
    // hourly source S stands after EmptySite(), and the conversion makes the daily set D.
    const struct {
        int kind;
        std::function<void()> fill;
        std::function<int16_t()> convert;
    } kinds[] = {
        {KindWater, [] { FillHourlyReadings<WaterKind>("S"); }, [] { return ConvertWaterToDaily(0, 0, 0, "D", 0); }},
        {KindTilt, [] { FillHourlyReadings<TiltKind>("S"); }, [] { return ConvertTiltToDaily(0, 0, 3, "D", 0); }},
        {KindExpand, [] { FillHourlyReadings<ExpandKind>("S"); }, [] { return ConvertExpandToDaily(0, 1, 0, "D", 0); }},
        {KindOther, [] { FillHourlyReadings<OtherKind>("S"); }, [] { return ConvertOtherToDaily(0, 0, 1, "D", 0); }},
        {KindGps, [] { FillHourlyReadings<GpsKind>("S"); }, [] { return ConvertGpsToDaily(0, 0, 2, "D", 0); }},
        {KindClinoPole, [] { FillHourlyReadings<ClinoPoleKind>("S"); },
         [] { return ConvertClinoPoleToDaily(0, 0, 0, "D", 0); }},
        {KindAnchorLdm, [] { FillHourlyReadings<AnchorLdmKind>("S"); },
         [] { return ConvertAnchorLdmToDaily(0, 0, 0, "D", 0); }},
        {KindFlowMeter, [] { FillHourlyReadings<FlowMeterKind>("S"); },
         [] { return ConvertFlowMeterToDaily(0, 0, 0, "D", 0); }},
        {KindRain, [] { FillHourlyReadings<WeatherKind<KindRain>>("S"); },
         [] { return ConvertWeatherToDaily(KindRain, 0, 0, 3, "D", 0); }},
        {KindTemperat, [] { FillHourlyReadings<WeatherKind<KindTemperat>>("S"); },
         [] { return ConvertWeatherToDaily(KindTemperat, 0, 0, 0, "D", 0); }},
        {KindInclino, [] { FillHourlySurveys<InclinoKind>("S"); },
         [] { return DataConvertDepht1Module::ConvertInclinoToDaily(0, 2, 0, "D", 23); }},
        {KindDist, [] { FillHourlySurveys<DistKind>("S"); },
         [] { return DataConvertDepht2Module::ConvertDistToDaily(0, 2, 0, "D", 23); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        EmptySite();
        k.fill();
        // A conversion returns 0 when it succeeded; going on without D would just make WriteItem()
        // fail.
        ASSERT_EQ(k.convert(), 0);
        const QString file = QStringLiteral("D") + GenbaModule::GetKindExt(k.kind);
        WriteItem(k.kind, "D", file);
        // Source and result are both forgotten, so D is free and the import runs without a name
        // question, which this test does not answer.
        EmptySite();
        ASSERT_TRUE(Add(file)) << messages.join('|').toStdString();
        ASSERT_EQ(OpenGenba.NameList[k.kind], QStringList{"D"});
        EXPECT_EQ(GenbaModule::GetInpType(k.kind, "D"), 0);
        const std::vector<double> dates = GenbaModule::FindItemFieldAccess(k.kind)->ReadingDates(
            GenbaModule::FindItemIndex(k.kind, "D", false));
        // Whole days remain: 44000 for hours 1 and 5, 44001 for the later ones. The dates have
        // passed through the conversion, the kind's writer and its reader.
        EXPECT_EQ(dates, (std::vector<double>{44000, 44001}));
    }
}

} // namespace
