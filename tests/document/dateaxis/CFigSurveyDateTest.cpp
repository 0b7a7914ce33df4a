/*
 * Checks the date scale element CFigSurveyDate as a stored record, as a drawing and as something
 * edited through its dialog. The record tests save and load through SavedAt and LoadAt and compare
 * either raw bytes or the tuple that Settings builds. The drawing tests run the element against a
 * recording CAD control; ReadCadLog turns the control's log back into lines and texts, whose
 * positions are then compared exactly. The last two tests draw through the real back ends, to a
 * picture and to a DXF file. Device factors, the CAD origin and the CAD control are global, so
 * tests that change them put them back.
 */
#include "document/dateaxis/CFigSurveyDate.h"

#include "../../drawing/RecordingCadControl.h"
#include "../DocumentTestSupport.h"
#include "DateAxisTestSupport.h"

#include "common/OleDate.h"
#include "document/CGraphInfo.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "document/dateaxis/DateCtlForm.h"
#include "drawing/CViewInfo.h"
#include "drawing/CadWriteSession.h"
#include "drawing/FontsModule.h"
#include "drawing/PaperModule.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"
#include "IndependentReaders.h"
#include "WindowDriving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <tuple>

using namespace DocumentTest;

namespace {

// A new element: box 0, 0, 100, 15, pen 0; form 2; four sides; title font
// "ＭＳ Ｐ明朝" 4 mm, number font 3 mm, colour 0, across; interval 10; then the
// era flag (off), present from "5.00.001" on.
const char* const NewRecordHex = "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
                                 "00 00 00 00 00 00 59 40  00 00 00 00 00 00 2E 40"
                                 "00 00 00 00 00 00 00 00"
                                 "02 00  FF FF FF FF FF FF FF FF"
                                 "06 00 82 6C 82 72 20 82 6F 96 BE 92 A9  00 00 00 00 00 00 10 40  00 00 01 00"
                                 "06 00 82 6C 82 72 20 82 6F 96 BE 92 A9  00 00 00 00 00 00 08 40  00 00 01 00"
                                 "00 00 00 00 00 00 24 40"
                                 "00 00";
constexpr int NewRecordSize = 110;

// The version string decides whether the era flag is written, so the same element can give 110 or
// 108 bytes. The mode is passed through, and the byte test runs both values to show that it makes
// no difference to the record.
QByteArray SavedAt(const CFigSurveyDate& f, const char* version, int16_t mode = 0)
{
    return Written([&](BinaryWriter& w) { f.FileSave(w, mode, QString::fromLatin1(version)); });
}

// Loading alone would not notice a reader that stops early, so the end of the data is checked too:
// bytes left over mean that reader and writer disagree about the version's layout.
void LoadAt(CFigSurveyDate& f, const QByteArray& bytes, const char* version, int16_t mode = 0)
{
    BinaryReader r(bytes);
    f.FileLoad(r, mode, 2, QString::fromLatin1(version));
    EXPECT_TRUE(r.AtEnd()) << version;
}

// make_tuple stores copies, the fonts included, so a tuple taken before a dialog runs keeps the
// old values while the element changes. A stored field that is missing from this tuple would go
// unnoticed by the round-trip, copy and dialog tests, so a new one belongs here as well.
auto Settings(const CFigSurveyDate& f)
{
    return std::make_tuple(f.Bottom(), f.Left(), f.Width(), f.Height(), f.Color(), f.Thick(), f.Style(), f.DateStyle,
                           f.WriteWaku(0), f.WriteWaku(1), f.WriteWaku(2), f.WriteWaku(3), f.Font, f.MeFont,
                           f.MePitch, f.IsDisplayJpnYear);
}

} // namespace

TEST(CFigSurveyDateTest, ANewElementHasTheDefaultsOfTheScale)
{
    CFigSurveyDate f;
    EXPECT_EQ(f.FigType(), 16);
    EXPECT_EQ(f.Height(), 15.0);
    EXPECT_EQ(f.Width(), 100.0);
    // Top is above Bottom by the height: 0 + 15.
    EXPECT_EQ(f.Top(), 15.0);
    EXPECT_EQ(f.DateStyle, 2);
    EXPECT_EQ(f.Font.Size, 4.0);
    EXPECT_EQ(f.MeFont.Size, 3.0);
    EXPECT_EQ(f.MePitch, 10.0);
    EXPECT_EQ(f.IsDisplayJpnYear, 0);
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(f.WriteWaku(side));
    // Sides are numbered 0 to 3; an index past them answers false.
    EXPECT_FALSE(f.WriteWaku(4));
    double start = 0, end = 0;
    // The element brings no survey period of its own, so both ends come back as NoDate.
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
}

// The record is the same in both modes; field 16 comes and goes with the version.
TEST(CFigSurveyDateTest, RecordIsByteExactAtEveryVersionGateAndReadsBack)
{
    const QByteArray current = TestBytes::FromHex(NewRecordHex);
    // Guards the comparisons below against a slip in the hex text. The size splits as 108 bytes up
    // to and including the interval, plus 2 for the era flag.
    ASSERT_EQ(current.size(), NewRecordSize);
    CFigSurveyDate fresh;
    for (const int16_t mode : {int16_t(0), int16_t(1)}) {
        EXPECT_EQ(TestBytes::ToHex(SavedAt(fresh, "7.03.000", mode)), TestBytes::ToHex(current));
        // "5.00.001" is the first version that carries the flag, so this pins the inclusive side
        // of the gate; "4.00.007" below it must give the same record cut after byte 108.
        EXPECT_EQ(TestBytes::ToHex(SavedAt(fresh, "5.00.001", mode)), TestBytes::ToHex(current));
        EXPECT_EQ(TestBytes::ToHex(SavedAt(fresh, "4.00.007", mode)), TestBytes::ToHex(current.left(108)));
    }

    // The fields set here are moved off their defaults, because a field that the reader skipped
    // would otherwise still look right in a freshly made element.
    CFigSurveyDate changed;
    changed.SetBottom(12.5);
    changed.SetColor(4);
    changed.SetStyle(2);
    changed.DateStyle = 5;
    changed.SetWriteWaku(2, false);
    changed.Font.name = QStringLiteral("IPAGothic");
    changed.MeFont.Color = 9;
    changed.MePitch = 15;
    changed.IsDisplayJpnYear = -1;
    for (const char* version : {"5.00.001", "7.03.000"}) {
        CFigSurveyDate read;
        LoadAt(read, SavedAt(changed, version), version);
        EXPECT_EQ(Settings(read), Settings(changed)) << version;
    }
    // An older file ends after the interval: the era years are off after reading it.
    CFigSurveyDate read;
    // Set to on beforehand, so that the 0 expected below proves that loading resets the flag and
    // does not just leave it alone.
    read.IsDisplayJpnYear = -1;
    LoadAt(read, SavedAt(changed, "4.00.007"), "4.00.007");
    EXPECT_EQ(read.IsDisplayJpnYear, 0);
    EXPECT_EQ(read.MePitch, 15.0);
    EXPECT_EQ(read.MeFont.Color, 9);

    // Loads over an element that already holds other values: each setting in the tuple has to be
    // replaced by the record's, with nothing surviving from the earlier load.
    LoadAt(read, current, "7.03.000");
    EXPECT_EQ(Settings(read), Settings(fresh));
}

// Stored flags are kept as stored: a side flag of 1 is written back as 1 and
// does not draw its side, which only True (-1) does.
TEST(CFigSurveyDateTest, StoredFlagsOtherThanTrueAreKeptAsStored)
{
    // The side flags take two bytes each from offset 42, so side 2 is at 42 + 2 * 2 = 46. Both of
    // its bytes are set, low byte first, to turn the stored -1 into 1.
    QByteArray bytes = TestBytes::FromHex(NewRecordHex);
    bytes[46] = 1; // left side
    bytes[47] = 0;
    bytes[108] = 1; // era flag
    CFigSurveyDate f;
    LoadAt(f, bytes, "7.03.000");
    EXPECT_FALSE(f.WriteWaku(2));
    EXPECT_TRUE(f.WriteWaku(1));
    EXPECT_TRUE(f.WriteWaku(3));
    EXPECT_EQ(f.IsDisplayJpnYear, 1);
    EXPECT_EQ(TestBytes::ToHex(SavedAt(f, "7.03.000")), TestBytes::ToHex(bytes));
    // The copy is a temporary that lives until the end of the full expression, so the raw pointer
    // stays valid while SavedAt writes from it.
    EXPECT_EQ(TestBytes::ToHex(SavedAt(*static_cast<CFigSurveyDate*>(f.Copy().get()), "7.03.000")),
              TestBytes::ToHex(bytes));
}

TEST(CFigSurveyDateTest, DamagedRecordsFailCleanlyAndChangeNothing)
{
    const QByteArray valid = TestBytes::FromHex(NewRecordHex);
    CFigSurveyDate f;
    // Both values differ from the record's 10 and 2, so a load that fails halfway but has already
    // stored a field would show up in the bytes saved afterwards.
    f.MePitch = 7;
    f.DateStyle = 4;
    // The first function loads a record into f and the second gives f's state as bytes. The second
    // may itself throw after a load that went through, which is why it maps that case to a fixed
    // value.
    ExpectCleanFailures(
        valid, [&](BinaryReader& r) { f.FileLoad(r, 0, 2, QStringLiteral("7.03.000")); },
        [&] {
            try {
                return SavedAt(f, "7.03.000");
            } catch (const DataFileError&) {
                // A face read from a damaged copy that the code page cannot write.
                return QByteArray("unwritable");
            }
        });
}

TEST(CFigSurveyDateTest, CopyIsIndependentAndComplete)
{
    CFigSurveyDate f;
    f.SetLeft(3);
    f.SetThick(5);
    f.DateStyle = 6;
    f.SetWriteWaku(0, false);
    f.MePitch = 20;
    f.IsDisplayJpnYear = -1;
    f.Font.Color = 3;
    const auto copy = f.Copy();
    auto& c = static_cast<CFigSurveyDate&>(*copy);
    EXPECT_EQ(c.FigType(), 16);
    EXPECT_EQ(Settings(c), Settings(f));
    // Changes go to the copy and the checks to the original, which would fail if the two shared a
    // font.
    c.MeFont.Size = 5;
    c.Font.name = QStringLiteral("IPAGothic");
    EXPECT_EQ(f.MeFont.Size, 3.0);
    EXPECT_EQ(f.Font.name, CFontParam().name);
}

// The sheet's figure list makes the element by its type code and reads it back.
TEST(CFigSurveyDateTest, AFigureListSavesAndReadsTheElementByItsTypeCode)
{
    // The list knows only type codes when it reads, so the maker has to be registered before
    // FileLoad runs.
    FigureFactory::Register(CFigSurveyDate::TypeCode, [] { return std::make_unique<CFigSurveyDate>(); });
    ColFigure list;
    auto scale = std::make_unique<CFigSurveyDate>();
    scale->DateStyle = 3;
    list.Add(std::move(scale), -1);
    const QByteArray bytes = Written([&](BinaryWriter& w) { list.FileSave(w, 0, QStringLiteral("7.03.000")); });
    // The list adds six bytes in front of the record: 4 + 2 + 110 = 116.
    EXPECT_EQ(bytes.size(), 4 + 2 + NewRecordSize);
    ColFigure read;
    BinaryReader r(bytes);
    read.FileLoad(r, 0, 2, QStringLiteral("7.03.000"));
    // Done before the assertions, since a failed ASSERT returns at once and would leave the
    // registration in place for later tests.
    FigureFactory::Unregister(CFigSurveyDate::TypeCode);
    ASSERT_EQ(read.count(), 1);
    // Items are numbered from 1, so the only element is Item(1).
    ASSERT_EQ(read.Item(1)->FigType(), 16);
    EXPECT_EQ(static_cast<CFigSurveyDate*>(read.Item(1))->DateStyle, 3);
}

namespace {

struct CadText {
    QString text;
    double x;
    double y;
    double size;
    int colour; // the line type set just before it: the CAD text colour
};

// What the element handed to the CAD control, read back from its log.
struct CadDrawing {
    // lines and lineTypes run in parallel: lineTypes[i] was in force when lines[i] was entered.
    // All three lists keep the drawing order, on which some expectations depend.
    std::vector<QLineF> lines;
    std::vector<int> lineTypes;
    std::vector<CadText> texts;

    // Compares the ends exactly, without a tolerance, so a line that is off by a rounding error is
    // left out and makes the counts in the tests fail.
    std::vector<QLineF> Horizontal() const
    {
        std::vector<QLineF> found;
        for (const QLineF& l : lines)
            if (l.y1() == l.y2())
                found.push_back(l);
        return found;
    }
    std::vector<QLineF> Vertical() const
    {
        std::vector<QLineF> found;
        for (const QLineF& l : lines)
            if (l.x1() == l.x2())
                found.push_back(l);
        return found;
    }
    QStringList Texts() const
    {
        QStringList found;
        for (const CadText& t : texts)
            found << t.text;
        return found;
    }
};

// Replays the log as a small state machine. A log entry is a member name followed by its
// arguments, separated by blanks. The line type stays in force until the next SetPropLineType, and
// points collect between CreateLine and EntryShape. CreateLine, AddPoint 30 10, AddPoint 30 28,
// EntryShape thus becomes one line from (30, 10) to (30, 28); a shape with any other number of
// points is not recorded.
CadDrawing ReadCadLog(const QStringList& log)
{
    CadDrawing d;
    // Stays -1 until a line type has been set, so something drawn without one cannot pass for
    // colour 0.
    int lineType = -1;
    std::vector<QPointF> points;
    for (const QString& entry : log) {
        QStringList parts = entry.split(QLatin1Char(' '));
        const QString member = parts.takeFirst();
        if (member == QLatin1String("SetPropLineType")) {
            lineType = parts[0].toInt();
        } else if (member == QLatin1String("CreateLine")) {
            // Drops points left from a shape that was not taken as a line, so they cannot join the
            // next one.
            points.clear();
        } else if (member == QLatin1String("AddPoint")) {
            points.emplace_back(parts[0].toDouble(), parts[1].toDouble());
        } else if (member == QLatin1String("EntryShape") && points.size() == 2) {
            d.lines.emplace_back(points[0], points[1]);
            d.lineTypes.push_back(lineType);
            points.clear();
        } else if (member == QLatin1String("CreateText")) {
            // The text may hold blanks; its seven numbers follow it.
            const QStringList numbers = parts.mid(parts.size() - 7);
            // Counting from the end keeps blanks inside the text: "a b" and its numbers split into
            // nine parts, of which the first two are joined again to "a b".
            const QString text = parts.mid(0, parts.size() - 7).join(QLatin1Char(' '));
            // Numbers 0 and 1 are the position and number 3 is the size; the other four are not
            // kept.
            d.texts.push_back({text, numbers[0].toDouble(), numbers[1].toDouble(), numbers[3].toDouble(), lineType});
        }
    }
    return d;
}

} // namespace

// The element drawn on the CAD target at rate 1 with the CAD origin on the
// graph origin, so CAD points are graph millimetres. The graph: 200 mm wide, a
// 30 mm title column and a 20 mm legend column, 2020-01-01 to 2020-04-01.
class CFigSurveyDateDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontsModule::CloseStrokeFont();
        FontsModule::BuildFontList();
        PaperModule::ScreenPixelsPerMm = 10.0;
        view.SetHdc(&surface);
        view.SetMode(50);
        PaperModule::SetDeviceFactors(50);
        view.Zoom = 1.0;
        TolvaOCXModule::ResetCadPen();
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        CadControl = &cad;
        ginfo.SetWidthTotal(200.0);
        ginfo.SetWidthTitle(30.0);
        ginfo.SetWidthLegend(20.0);
        ginfo.DateStart = At(2020, 1, 1);
        ginfo.DateEnd = At(2020, 4, 1);
        // The box reaches from 10 to 10 + 18 = 28. Across, the date area lies between the two
        // columns, from 30 to 200 - 20 = 180, so it is 150 mm wide.
        scale.SetBottom(10.0);
        scale.SetHeight(18.0);
        // Frame, titles and numbers get three different colours, so that a test can tell from the
        // colour which setting was used.
        scale.SetColor(4);
        scale.Font.Color = 2;
        scale.MeFont.Color = 9;
    }
    void TearDown() override
    {
        // cad is a member of the fixture and dies with it, so the global pointer must not outlive
        // the test.
        CadControl = nullptr;
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }

    // The log is cleared first, so the result holds this one drawing even when a test draws
    // several times.
    CadDrawing Draw()
    {
        cad.ClearLog();
        scale.Draw(view, ginfo, 1.0);
        return ReadCadLog(cad.Log());
    }

    // Declared before view, which is given its address in SetUp; members are destroyed in reverse
    // order, so the surface outlives the view.
    RecordingSurface surface{400, 300};
    CViewInfo view;
    RecordingCadControl cad;
    CGraphInfo ginfo;
    CFigSurveyDate scale;
};

TEST_F(CFigSurveyDateDrawTest, EachFormDrawsItsRowsWithTheirTitlesAndSeparators)
{
    struct Case {
        int16_t form;
        QStringList titles;
        std::vector<double> separators;
    };
    // The 18 mm between 10 and 28 are shared equally by the rows: two rows of 9 meet at 19, three
    // rows of 6 meet at 16 and 22. Form 9 is not a known form; it still gets the separator of two
    // rows, but no titles.
    const Case cases[] = {
        {0, {"年"}, {}},
        {1, {"年", "月"}, {19.0}},
        {2, {"年", "月", "日"}, {16.0, 22.0}},
        {3, {"月", "日"}, {19.0}},
        {4, {"日", "時"}, {19.0}},
        {5, {"時", "分"}, {19.0}},
        {6, {"分", "秒"}, {19.0}},
        {9, {}, {19.0}},
    };
    for (const Case& c : cases) {
        scale.DateStyle = c.form;
        const CadDrawing d = Draw();
        QStringList titles;
        // Titles are picked by their position, the middle of the 30 mm title column. The numbers
        // stand in the date area, which starts at 30, so they cannot be mistaken for titles.
        for (const CadText& t : d.texts)
            if (t.x == 15.0) {
                titles << t.text;
                EXPECT_EQ(t.size, 4.0);
                EXPECT_EQ(t.colour, 2);
            }
        EXPECT_EQ(titles, c.titles) << "form " << c.form;
        std::vector<double> separators;
        // The lines at 10 and 28 are the frame's bottom and top; what remains are the row
        // separators, expected from the bottom up.
        for (const QLineF& l : d.Horizontal())
            if (l.y1() != 10.0 && l.y1() != 28.0)
                separators.push_back(l.y1());
        EXPECT_EQ(separators, c.separators) << "form " << c.form;
        EXPECT_EQ(d.Horizontal().size(), c.separators.size() + 2) << "form " << c.form;
    }
}

TEST_F(CFigSurveyDateDrawTest, FrameAndColumnsFollowTheGraph)
{
    // A width and left position that do not match the graph, to show that drawing takes the width
    // from the graph: 50 becomes 200.
    scale.SetWidth(50.0);
    scale.SetLeft(0.0);
    const CadDrawing d = Draw();
    EXPECT_EQ(scale.Width(), 200.0);
    // Title and legend separators, the left and right sides, and the month
    // boundaries of the middle row.
    std::vector<double> fullHeight;
    for (const QLineF& l : d.Vertical())
        if (std::min(l.y1(), l.y2()) == 10.0 && std::max(l.y1(), l.y2()) == 28.0)
            fullHeight.push_back(l.x1());
    // In drawing order: the title separator, the left and right sides, then the legend separator
    // at 200 - 20. Month boundaries are absent because they span one row only, not the full
    // height.
    EXPECT_EQ(fullHeight, std::vector<double>({30.0, 0.0, 200.0, 180.0}));
    // The frame and separators in the element's colour, numbers in the number font's.
    for (int type : d.lineTypes)
        EXPECT_EQ(type % 16, 4);
    for (const CadText& t : d.texts) {
        if (t.x != 15.0) {
            EXPECT_EQ(t.colour, 9) << t.text.toStdString();
        }
    }

    // Without a legend the date area ends at the right side; the title separator
    // stands on the left side when there is no title column.
    ginfo.SetWidthLegend(0.0);
    ginfo.SetWidthTitle(0.0);
    // The left side would also stand at x = 0 and hide a missing title separator, so both sides
    // are switched off.
    scale.SetWriteWaku(2, false);
    scale.SetWriteWaku(3, false);
    // With a single row, a year boundary would span the full height as well; January to April 2020
    // contains none.
    scale.DateStyle = 0;
    const CadDrawing bare = Draw();
    std::vector<double> xs;
    for (const QLineF& l : bare.Vertical())
        if (std::min(l.y1(), l.y2()) == 10.0 && std::max(l.y1(), l.y2()) == 28.0)
            xs.push_back(l.x1());
    EXPECT_EQ(xs, std::vector<double>({0.0}));
}

TEST_F(CFigSurveyDateDrawTest, OnlySidesStoredAsTrueAreDrawn)
{
    scale.DateStyle = 0;
    ginfo.DateEnd = ginfo.DateStart; // no scale, the frame alone
    for (int16_t side = 0; side < 4; ++side)
        scale.SetWriteWaku(side, false);
    // The separators at 30 and 180 do not depend on the side flags.
    EXPECT_EQ(Draw().lines.size(), 2u); // title and legend separators
    scale.SetWriteWaku(0, true);
    scale.SetWriteWaku(3, true);
    const CadDrawing d = Draw();
    ASSERT_EQ(d.lines.size(), 4u);
    // Side 0 is the top edge, at 28; the other added line is side 3, the right edge.
    EXPECT_EQ(d.Horizontal().front().y1(), 28.0);
}

// Form 3 marks the survey dates the charts drawn before it handed over, in its
// day row; without them it ticks days at the interval. Every form empties the list.
TEST_F(CFigSurveyDateDrawTest, SurveyDatesAreMarkedByTheDayFormsAndAlwaysConsumed)
{
    scale.DateStyle = 3;
    // At an interval of 15 the day row shows a 15 but no 7, while the survey dates below fall on
    // the 7th and 23rd. The two kinds of marks can therefore be told apart by their texts.
    scale.MePitch = 15;
    const QStringList dayTicks = Draw().Texts();
    EXPECT_TRUE(dayTicks.contains(QStringLiteral("15")));
    EXPECT_FALSE(dayTicks.contains(QStringLiteral("7")));

    ginfo.LstInpDate.Add(At(2020, 2, 7));
    ginfo.LstInpDate.Add(At(2020, 3, 23));
    const QStringList marked = Draw().Texts();
    EXPECT_TRUE(marked.contains(QStringLiteral("7")));
    EXPECT_TRUE(marked.contains(QStringLiteral("23")));
    EXPECT_FALSE(marked.contains(QStringLiteral("15")));
    EXPECT_EQ(ginfo.LstInpDate.count(), 0);

    for (const int16_t form : {0, 1, 2, 4, 5, 6, 9}) {
        scale.DateStyle = form;
        ginfo.LstInpDate.Add(At(2020, 2, 7));
        // Set to a value other than 0, so that the check below shows that drawing resets it
        // together with the list.
        ginfo.LstInpDate.inptype = 1;
        const QStringList texts = Draw().Texts();
        // contains on a string list compares whole entries, so a "17" or "2020" does not count as
        // a "7".
        EXPECT_EQ(texts.contains(QStringLiteral("7")), form == 2) << form;
        EXPECT_EQ(ginfo.LstInpDate.count(), 0) << form;
        EXPECT_EQ(ginfo.LstInpDate.inptype, 0) << form;
    }
}

// An interval of 0 read from a file: the tick row shows the error text in the
// title font's size, and the drawing ends.
TEST_F(CFigSurveyDateDrawTest, AnIntervalOfZeroFromAFileDrawsTheErrorText)
{
    QByteArray bytes = TestBytes::FromHex(NewRecordHex);
    // The interval is the eight-byte double at offsets 100 to 107; eight zero bytes make it 0.0.
    bytes.replace(100, 8, QByteArray(8, '\0'));
    LoadAt(scale, bytes, "7.03.000");
    ASSERT_EQ(scale.MePitch, 0.0);
    // Loading has replaced the fixture's box with the record's 0 and 15, so the position is set
    // again.
    scale.SetBottom(10.0);
    scale.SetHeight(18.0);
    // Periods that the rows below the tick row can show.
    const double halfHour = At(2020, 1, 1, 0, 30);
    for (const int16_t form : {2, 3, 4, 5, 6}) {
        scale.DateStyle = form;
        // Form 4 gets 36 hours, forms 5 and 6 get 30 minutes, and the day forms 2 and 3 keep the
        // three months.
        ginfo.DateEnd = form == 4 ? At(2020, 1, 2, 12) : form > 4 ? halfHour : At(2020, 4, 1);
        const CadDrawing d = Draw();
        int errors = 0;
        for (const CadText& t : d.texts) {
            // Drawn in full-width cells, the blanks and colon included.
            if (t.text.startsWith(QStringLiteral("エラー")) && t.text.endsWith(QStringLiteral("作図期間を短くするか、表示形式を変更してください"))) {
                ++errors;
                // The loaded title font is 4 mm and the number font 3 mm, so the size shows which
                // of the two was used.
                EXPECT_EQ(t.size, 4.0);
                // The text is centred on the date area: 30 + 75 = 105.
                EXPECT_EQ(t.x, 30.0 + 150.0 / 2);
            }
        }
        EXPECT_EQ(errors, 1) << "form " << form;
    }
}

// The element edited through its dialog: OK takes the settings, Cancel leaves
// every one of them, the fonts included.
TEST(CFigSurveyDatePropertyTest, ShowPropertyTakesTheDialogsSettingsOnlyOnOk)
{
    FontsModule::CloseStrokeFont();
    FontsModule::BuildFontList();
    CFigSurveyDate f;
    f.DateStyle = 2;
    const auto before = Settings(f);

    // ShowProperty does not return until its dialog closes, so the actions have to be queued
    // before the call. The same holds inside for the font dialog, whose actions are queued before
    // the click that opens it.
    OnNextModal<DateCtlForm>([](DateCtlForm& form) {
        OnNextModal<QDialog>([](QDialog& font) {
            Child<QComboBox>(font, QStringLiteral("ExCombo1"))->setCurrentIndex(5);
            QTest::mouseClick(Child<QPushButton>(font, QStringLiteral("CommandOK")), Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("Command8")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("Option1_4")), Qt::LeftButton);
        // The font dialog was confirmed with its own OK, yet cancelling the outer dialog has to
        // discard that font too.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("Command6")), Qt::LeftButton);
    });
    EXPECT_FALSE(f.ShowProperty());
    EXPECT_EQ(Settings(f), before);

    OnNextModal<DateCtlForm>([](DateCtlForm& form) {
        // Still form 2: the choice of form 4 in the cancelled dialog has not reached the element.
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("Option1_2"))->isChecked());
        OnNextModal<QDialog>([](QDialog& font) {
            Child<QComboBox>(font, QStringLiteral("ExCombo1"))->setCurrentIndex(5);
            QTest::mouseClick(Child<QPushButton>(font, QStringLiteral("CommandOK")), Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("Command8")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("Option1_4")), Qt::LeftButton);
        QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("IsDisplayJpnYearCheckbox")), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("Command7")), Qt::LeftButton);
    });
    EXPECT_TRUE(f.ShowProperty());
    EXPECT_EQ(f.DateStyle, 4);
    // Choosing form 4 replaced the interval of 10 with that form's default of 12.
    EXPECT_EQ(f.MePitch, 12.0);
    EXPECT_EQ(f.MeFont.Color, 5);
    EXPECT_EQ(f.Font.Color, 0);
    EXPECT_EQ(f.IsDisplayJpnYear, -1);
}

// Two forms of one sheet drawn on the screen, kept as pictures in the build folder.
TEST(CFigSurveyDatePictureTest, ScalesAtTwoUnitsAreDrawnOnTheScreen)
{
    FontsModule::CloseStrokeFont();
    FontsModule::BuildFontList();
    struct Shot {
        int16_t form;
        double start;
        double end;
        double pitch;
        bool era;
        const char* name;
    };
    const Shot shots[] = {
        {2, At(2018, 10, 1), At(2020, 3, 1), 10, true, "CFigSurveyDate-years-months-days"},
        {4, At(2024, 5, 30, 6), At(2024, 6, 3, 18), 6, false, "CFigSurveyDate-days-hours"},
    };
    for (const Shot& shot : shots) {
        constexpr double PixelsPerMm = 6.0;
        const double widthMm = 220.0;
        const double heightMm = 24.0;
        QImage image(int(widthMm * PixelsPerMm), int(heightMm * PixelsPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painting and destroys the surface before the image is saved
            // and its pixels are read.
            PainterSurface surface(image);
            PaperModule::ScreenPixelsPerMm = PixelsPerMm;
            CViewInfo view;
            view.SetHdc(&surface);
            view.SetMode(0);
            view.Zoom = 1.0;
            view.Width = int32_t(widthMm);
            view.Height = int32_t(heightMm);
            // Leaves 5 mm around the scale: the view runs from -5 to 215 across and from 19 down
            // to -5, while the scale covers 0 to 210 and 0 to 15.
            view.Left = -5.0;
            view.Top = heightMm - 5.0;
            PaperModule::SetDeviceFactors(0);
            CGraphInfo ginfo;
            ginfo.SetWidthTotal(210.0);
            ginfo.SetWidthTitle(15.0);
            ginfo.SetWidthLegend(10.0);
            ginfo.DateStart = shot.start;
            ginfo.DateEnd = shot.end;
            CFigSurveyDate scale;
            scale.DateStyle = shot.form;
            scale.MePitch = shot.pitch;
            // The flag's True is -1; converting the bool directly would store 1.
            scale.IsDisplayJpnYear = shot.era ? -1 : 0;
            scale.Font.name = QStringLiteral("IPAPGothic");
            scale.MeFont.name = QStringLiteral("IPAPGothic");
            scale.Draw(view, ginfo, view.rate());
            surface.End();
        }
        EXPECT_TRUE(image.save(QDir::currentPath() + QLatin1Char('/') + QLatin1String(shot.name) + ".png"));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        // At least one pixel in a hundred must differ from white: 1320 * 144 / 100 = 1900. An
        // empty drawing fails here, while the details are left to the eye.
        EXPECT_GT(ink, image.width() * image.height() / 100) << shot.name;
    }
    PaperModule::ScreenPixelsPerMm = 0.0;
    PaperModule::DeviceFactorX = 0.0;
    PaperModule::DeviceFactorY = 0.0;
}

// The scale written through the CAD back end as a DXF file, which a reader we
// did not write opens without faults, its texts as they were drawn.
TEST(CFigSurveyDateCadTest, TheScaleBecomesADxfThatEzdxfAudits)
{
    FontsModule::CloseStrokeFont();
    FontsModule::BuildFontList();
    TolvaOCXModule::ResetCadPen();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scale.dxf"));
    const auto draw = [](CViewInfo& view) {
        PaperModule::SetDeviceFactors(50);
        CGraphInfo ginfo;
        ginfo.SetWidthTotal(250.0);
        // The period spans the change of era on 1 May 2019. The year label expected below is R 01,
        // although the scale starts in March, still in the old era.
        ginfo.DateStart = At(2019, 3, 1);
        ginfo.DateEnd = At(2019, 8, 1);
        CFigSurveyDate scale;
        scale.IsDisplayJpnYear = -1;
        scale.Draw(view, ginfo, view.rate());
    };
    ASSERT_EQ(CadWriteSession::Write(path, CadPaper{}, 20.0, 20.0, draw), CadWriteResult::Saved);
    // Placed before the check for Python, because a skip returns at once and later tests expect
    // the origin at 0, 0.
    SaveDXFModule::SetCadOrigin(0.0, 0.0);

    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    // Prints a single JSON object, so that the result can be parsed as one document. The DXF path
    // arrives as the first argument.
    const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
print(json.dumps({'errors': len(auditor.errors), 'lines': len(msp.query('LINE LWPOLYLINE POLYLINE')),
                  'texts': [e.dxf.text for e in msp.query('TEXT')]}))
)");
    const IndependentReaders::PythonRun reader = IndependentReaders::RunPython(script, {path});
    ASSERT_TRUE(reader.ok) << reader.failure.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(reader.output).object();
    // A missing key also reads as 0, so this check says little on its own; the line count below
    // fails if the output was not the expected object.
    EXPECT_EQ(found.value(QStringLiteral("errors")).toInt(), 0);
    EXPECT_GT(found.value(QStringLiteral("lines")).toInt(), 10);
    QStringList texts;
    for (const QJsonValue& text : found.value(QStringLiteral("texts")).toArray())
        texts << text.toString();
    EXPECT_TRUE(texts.contains(QStringLiteral("2019 (R 01)"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("年")));
    EXPECT_TRUE(texts.contains(QStringLiteral("5")));
}
