/*
 * Checks ColFigure, the ordered list that owns a sheet's figures: editing by position counted from
 * 1, storage, drawing order, search and layout. A load rebuilds figures through FigureFactory by
 * their type code, so the fixture registers makers of TestFigure and removes them afterwards. The
 * figures share one log, from which the tests read what was drawn and in what order. Failing saves
 * and loads must leave the writer and the list as they were.
 */
#include "DocumentTestSupport.h"
#include "TestFigures.h"

#include "document/CNullFigure.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "drawing/CViewInfo.h"

using namespace DocumentTest;

namespace {

// A title element (type 17), id 5, at Left 12 with the default box, no partner.
const char* const TitleRecordHex = "11 00"
                                   "00 00 00 00 00 00 00 00  00 00 00 00 00 00 28 40"
                                   "00 00 00 00 00 00 59 40  00 00 00 00 00 00 49 40"
                                   "00 00 00 00 00 00 00 00"
                                   "05 00 00 00";
// A blank element (type 18) with its defaults, as older formats get in place of
// figures they cannot hold.
const char* const BlankRecordHex = "12 00"
                                   "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
                                   "00 00 00 00 00 00 59 40  00 00 00 00 00 00 49 40"
                                   "00 00 00 00 00 00 00 00"
                                   "00 00 00 00";

} // namespace

// Enters test classes for the codes these tests store, with a shared Draw log.
class ColFigureTest : public ::testing::Test {
protected:
    // Code 18 has to be among them because saving for an older format builds its blank figures
    // through the factory.
    static constexpr int16_t Codes[] = {0, 1, 2, 11, 16, 17, 18, 22, 23, 24, 150};

    void SetUp() override
    {
        for (const int16_t code : Codes)
            FigureFactory::Register(code, [code, this] { return std::make_unique<TestFigure>(code, 0, &log); });
    }
    // The makers capture this for the log, so they must not stay in the factory once the test
    // object is gone. One test takes 18 out itself, so Unregister has to accept a code that is no
    // longer there.
    void TearDown() override
    {
        for (const int16_t code : Codes)
            FigureFactory::Unregister(code);
    }

    CFigure* Add(ColFigure& list, int16_t type, int16_t id, double left = 0, double bottom = 0, int32_t at = -1)
    {
        auto f = std::make_unique<TestFigure>(type, id, &log);
        f->SetLeft(left);
        f->SetBottom(bottom);
        return list.Add(std::move(f), at);
    }

    // The cast assumes TestFigure objects throughout, so a list that holds a CNullFigure must not
    // be passed in.
    static QList<int> Ids(const ColFigure& list)
    {
        QList<int> ids;
        for (const auto& f : list)
            ids << static_cast<const TestFigure&>(*f).Id();
        return ids;
    }

    static QByteArray Saved(const ColFigure& list, const QString& version = "7.03.000", int16_t mode = 0)
    {
        return Written([&](BinaryWriter& w) { list.FileSave(w, mode, version); });
    }

    QStringList log;
};

TEST_F(ColFigureTest, AddRemoveSwapAndCopy)
{
    // The ids grow as 1, then 1 2, then 3 1 2, then 3 1 2 4. Remove(2) takes out 1 and Swap puts 9
    // in the place of 3; both hand the old figure back to the caller.
    ColFigure list;
    Add(list, 17, 1);
    Add(list, 17, 2, 0, 0, list.count() + 1); // past the end appends
    Add(list, 17, 3, 0, 0, 1);                // position 1 inserts at the front
    Add(list, 17, 4, 0, 0, 0);                // no position: appends
    EXPECT_EQ(Ids(list), (QList<int>{3, 1, 2, 4}));
    EXPECT_EQ(list.Add(nullptr), nullptr);
    EXPECT_EQ(list.count(), 4);

    const auto removed = list.Remove(2);
    EXPECT_EQ(static_cast<TestFigure&>(*removed).Id(), 1);
    EXPECT_EQ(list.Remove(9), nullptr);
    const auto old = list.Swap(std::make_unique<TestFigure>(17, 9), 1);
    EXPECT_EQ(static_cast<TestFigure&>(*old).Id(), 3);
    EXPECT_EQ(Ids(list), (QList<int>{9, 2, 4}));
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(4), nullptr);

    // Copies are new figures; a placeholder cannot be copied and is left out.
    list.Add(std::make_unique<CNullFigure>(), 2);
    const ColFigure copy = list.Copy();
    EXPECT_EQ(Ids(copy), (QList<int>{9, 2, 4}));
    EXPECT_NE(copy.Item(1), list.Item(1));
}

TEST_F(ColFigureTest, RecordMatchesTheFixtureAndReadsBack)
{
    ColFigure empty;
    EXPECT_EQ(TestBytes::ToHex(Saved(empty)), "00 00 00 00");

    ColFigure list;
    Add(list, 17, 5, 12);
    Add(list, 18, 0);
    // A list record is an int32 count followed by the figures, each starting with its int16 type,
    // by which the load picks the class to create.
    const QByteArray expected = TestBytes::FromHex("02 00 00 00") + TestBytes::FromHex(TitleRecordHex)
                              + TestBytes::FromHex(BlankRecordHex);
    EXPECT_EQ(TestBytes::ToHex(Saved(list)), TestBytes::ToHex(expected));
    EXPECT_EQ(Saved(list, "1.00.000", 1), expected) << "the list itself has no mode or version gate";

    ColFigure read;
    Add(read, 17, 7);
    BinaryReader r(expected);
    read.FileLoad(r, 0, 2, "7.03.000");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Ids(read), (QList<int>{5, 0}));
    EXPECT_EQ(read.Item(1)->Left(), 12.0);
    EXPECT_EQ(read.Item(2)->FigType(), 18);

    // A zero count empties whatever the list held.
    BinaryReader zero(TestBytes::FromHex("00 00 00 00"));
    read.FileLoad(zero, 0, 2, "7.03.000");
    EXPECT_EQ(read.count(), 0);
}

TEST_F(ColFigureTest, OlderFormatsGetBlanksForFiguresTheyCannotHold)
{
    struct Case {
        int16_t type;
        const char* version;
        bool blank;
    };
    // Types 22, 23 and 24 are tried on both sides of their version limit: 24 is blanked at
    // 3.99.999 and kept at 4.00.000. A blank is a new type 18 figure with default values, so
    // neither Left 30 nor id 6 survives in it.
    const Case cases[] = {
        {23, "3.01.000", true},  {23, "4.00.007", false}, {24, "3.99.999", true}, {24, "4.00.000", false},
        {22, "1.10.000", true},  {22, "2.01.000", false}, {22, "3.01.000", false}, {17, "1.00.000", false},
    };
    for (const Case& c : cases) {
        ColFigure list;
        Add(list, c.type, 6, 30);
        QByteArray expected = TestBytes::FromHex("01 00 00 00");
        if (c.blank) {
            expected += TestBytes::FromHex(BlankRecordHex);
        } else {
            expected += TestBytes::FromHex(TitleRecordHex);
            // Turns the title record into the expected figure: the type lies at 4, after the
            // count, Left at 14, after the type and one eight-byte field, and the low byte of the
            // id at 46.
            expected[4] = char(c.type);
            expected.replace(2 + 4 + 8, 8, TestBytes::FromHex("00 00 00 00 00 00 3E 40")); // Left 30
            expected[4 + 2 + 40] = 6;
        }
        EXPECT_EQ(TestBytes::ToHex(Saved(list, c.version)), TestBytes::ToHex(expected)) << c.type << " " << c.version;
    }

    // Without a blank class nothing can stand in: the save fails, writing nothing.
    FigureFactory::Unregister(18);
    ColFigure list;
    Add(list, 23, 1);
    BinaryWriter w;
    w.WriteInt16(7);
    EXPECT_THROW(list.FileSave(w, 0, "3.01.000"), DataFileError);
    EXPECT_EQ(w.Size(), 2);
}

// A figure whose record fails after part of it is written: the list is
// written straight into the file's writer, which must be left as it was.
class HalfWrittenFigure : public TestFigure {
public:
    using TestFigure::TestFigure;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override
    {
        // Writes a complete base record before throwing, so the writer really holds bytes that the
        // list has to take back, besides those of the figure before it.
        CFigure::FileSave(fn, Mode, SaveVersion);
        throw DataFileError(QStringLiteral("halfway"));
    }
};

TEST_F(ColFigureTest, AFigureThatFailsHalfwayLeavesNothingOfTheListBehind)
{
    ColFigure list;
    Add(list, 17, 1, 12);
    list.Add(std::make_unique<HalfWrittenFigure>(17, 2));
    Add(list, 17, 3);
    BinaryWriter w;
    w.WriteInt16(7);
    EXPECT_THROW(list.FileSave(w, 0, "7.03.000"), DataFileError);
    // Writing on shows that the writer's end was moved back too: 9 follows 7 directly.
    w.WriteInt16(9);
    EXPECT_EQ(TestBytes::ToHex(w.Data()), "07 00 09 00");
}

TEST_F(ColFigureTest, UnknownOrUncreatableTypesFailNamingTheType)
{
    ColFigure list;
    Add(list, 17, 1);
    // One figure of type 7, 152, 25 and -100 in turn. The type is little-endian, and uint8_t keeps
    // a byte such as 9C from being sign-extended before the two are joined: 9C FF gives 65436,
    // which is -100 as int16.
    for (const char* hex : {"01 00 00 00 07 00", "01 00 00 00 98 00", "01 00 00 00 19 00", "01 00 00 00 9C FF"}) {
        const QByteArray bytes = TestBytes::FromHex(hex);
        const int16_t type = int16_t(uint8_t(bytes[4]) | (uint8_t(bytes[5]) << 8));
        // Enough bytes follow the type, so the failure is due to the type and not to a record that
        // ends too soon.
        BinaryReader r(bytes + TestBytes::FromHex(BlankRecordHex));
        try {
            list.FileLoad(r, 0, 2, "7.03.000");
            ADD_FAILURE() << hex;
        } catch (const DataFileError& e) {
            EXPECT_TRUE(e.Message().contains(QString::number(type))) << e.Message().toStdString();
        }
        EXPECT_EQ(Ids(list), QList<int>{1}) << "the list stays as it was";
    }
}

TEST_F(ColFigureTest, DamagedListsFailCleanlyAndChangeNothing)
{
    ColFigure source;
    Add(source, 17, 1, 5);
    auto owner = std::make_unique<TestFigure>(0, 2, &log);
    owner->SetFigShare(std::make_unique<TestFigure>(11, 3, &log));
    source.Add(std::move(owner));
    Add(source, 150, 4, 7);
    const QByteArray valid = Saved(source);

    ColFigure list;
    Add(list, 18, 8);
    ExpectCleanFailures(
        valid, [&](BinaryReader& r) { list.FileLoad(r, 0, 2, "7.03.000"); }, [&] { return Saved(list); });

    // A count beyond what the record can hold fails before anything is read.
    BinaryReader r(TestBytes::FromHex("FF FF FF 7F 11 00"));
    EXPECT_THROW(list.FileLoad(r, 0, 2, "7.03.000"), DataFileError);
}

TEST_F(ColFigureTest, DrawsLastToFirstAndSkipsFiguresOutsideTheView)
{
    ColFigure list;
    Add(list, 17, 1, 0, 0);
    Add(list, 17, 2, 500, 0); // wholly right of the view
    Add(list, 17, 3, 50, 20);
    Add(list, 17, 4, -100, 0); // touches the view's left edge only
    Add(list, 17, 5, 150, -40);
    // With the default box of 100 by 50, figure 4 ends at x 0 and merely touches the view, while
    // figure 5 spans x 150 to 250 and y -40 to 10 and is partly inside. Drawing from last to first
    // leaves figure 1 on top.
    CViewInfo view; // x 0 to 200, y 0 to 100 at rate 1
    view.Left = 0;
    view.Top = 100;
    view.Width = 200;
    view.Height = 100;
    CGraphInfo ginfo;
    ginfo.LstInpDate.Add(45000.0);
    list.Draw(view, ginfo, 1.0);
    EXPECT_EQ(log, (QStringList{"5", "3", "1"}));
    EXPECT_EQ(ginfo.LstInpDate.count(), 0);
}

TEST_F(ColFigureTest, DepthFiguresGetTheDepthsOfTheirChartAndTheScaleTop)
{
    const auto chart = [&](const QString& instrument) {
        auto c = std::make_unique<TestInstrumentFigure>(2, 2, instrument, &log);
        // The depths are given out of order and with a gap. The frame gets them sorted as 5, 10,
        // 20.5, and the unset slots 2 to 98 do not appear.
        c->SetDepth(0, 10.0);
        c->SetDepth(1, 5.0);
        c->SetDepth(99, 20.5);
        return c;
    };
    for (const QString& chartInstrument : {QString("BV-1"), QString("BV-2")}) {
        log.clear();
        ColFigure list;
        auto scale = std::make_unique<TestFigure>(16, 1, &log);
        scale->SetBottom(60);
        scale->SetHeight(15);
        list.Add(std::move(scale));
        list.Add(chart(chartInstrument));
        // This depth figure is drawn before the chart, as the list runs backwards. It gets the
        // depths of the chart with its own instrument name and the scale's upper edge, 60 + 15 =
        // 75. When the chart is BV-2 nothing matches, and the list ends up empty, without the 99
        // put in below.
        list.Add(std::make_unique<TestInstrumentFigure>(1, 3, "BV-1", &log));
        auto outside = std::make_unique<TestInstrumentFigure>(1, 4, "BV-1", &log);
        outside->SetLeft(1000);
        list.Add(std::move(outside));

        CViewInfo view;
        view.Left = 0;
        view.Top = 100;
        view.Width = 200;
        view.Height = 100;
        CGraphInfo ginfo;
        ginfo.LstDepth.Add(99.0);
        list.Draw(view, ginfo, 1.0);
        const QString depths = chartInstrument == "BV-1" ? "5,10,20.5" : "";
        // The chart itself is drawn with the frame as the depth figure left it.
        EXPECT_EQ(log, (QStringList{"3", "depths " + depths + " top 75", "2", "depths " + depths + " top 75", "1"}))
            << chartInstrument.toStdString();
    }

    // A skipped depth figure leaves the frame alone.
    log.clear();
    ColFigure list;
    auto outside = std::make_unique<TestInstrumentFigure>(1, 4, "BV-1", &log);
    outside->SetLeft(1000);
    list.Add(std::move(outside));
    CViewInfo view;
    view.Width = view.Height = 10;
    CGraphInfo ginfo;
    ginfo.LstDepth.Add(99.0);
    ginfo.SurveyDateTop = 3;
    list.Draw(view, ginfo, 1.0);
    EXPECT_EQ(ginfo.LstDepth.count(), 1);
    EXPECT_EQ(ginfo.SurveyDateTop, 3.0);
}

TEST_F(ColFigureTest, SearchAsTypeFindsPartnersAndPositions)
{
    ColFigure list;
    Add(list, 17, 1);
    auto owner = std::make_unique<TestFigure>(0, 2, &log);
    owner->SetFigShare(std::make_unique<TestFigure>(11, 3, &log));
    list.Add(std::move(owner));
    Add(list, 11, 4);

    // The search runs from the given position down to 1 and looks at partners as well. From 3 it
    // finds figure 4, from 2 the partner held by the owner, and from 1 nothing, which sets the
    // position to -1. A start past the end, such as 99, is allowed.
    int32_t at = 0;
    EXPECT_EQ(static_cast<TestFigure*>(list.FCLsSearchAsTypeAndFigIndex(11, 3, at))->Id(), 4);
    EXPECT_EQ(at, 3);
    EXPECT_EQ(static_cast<TestFigure*>(list.FCLsSearchAsTypeAndFigIndex(11, 2, at))->Id(), 3) << "the partner";
    EXPECT_EQ(at, 2) << "the owner's position";
    EXPECT_EQ(list.FCLsSearchAsTypeAndFigIndex(11, 1, at), nullptr);
    EXPECT_EQ(at, -1);
    EXPECT_EQ(list.SearchAsType(17, 0), nullptr);
    EXPECT_EQ(static_cast<TestFigure*>(list.SearchAsType(17, 99))->Id(), 1);
}

TEST_F(ColFigureTest, GraphLayoutLeavesElementsAlone)
{
    ColFigure list;
    // Types 0 and 11 are graphs, 150 and 151 elements. Graphs are stacked from 0 in list order: a,
    // 50 high, moves from 40 down to 0, b with its 30 goes on top at 50, and the returned sum is
    // 80.
    CFigure* a = Add(list, 0, 1, 0, 40);
    CFigure* text = Add(list, 151, 2, 5, 7);
    CFigure* b = Add(list, 11, 3);
    b->SetHeight(30);
    CFigure* line = Add(list, 150, 4);
    EXPECT_EQ(list.SetGraphsHeight(), 80.0);
    EXPECT_EQ(a->Bottom(), 0.0);
    EXPECT_EQ(b->Bottom(), 50.0);
    EXPECT_EQ(text->Bottom(), 7.0);

    list.SetGraphWidth(250);
    EXPECT_EQ(a->Width(), 250.0);
    EXPECT_EQ(b->Width(), 250.0);
    EXPECT_EQ(line->Width(), 100.0);

    // The graphs set the upper limits, 250 across and 50 + 30 = 80 up, as the text ends at 5 + 100
    // = 105 and 7 + 50 = 57.
    double minX = 1, minY = 1, maxX = 1, maxY = 1;
    list.GetMinMax(minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(minY, 0.0);
    EXPECT_EQ(maxX, 250.0);
    EXPECT_EQ(maxY, 80.0);
}
