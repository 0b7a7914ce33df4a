// The interval composite displacement chart: its record at each version gate,
// damaged records, copies and the partner, its period and range texts, the
// plotted values of each kind of interval and what it draws.

#include "../../../drawing/RecordingCadControl.h"
#include "ChartRecordingView.h"
#include "EmptySiteTest.h"
#include "FigureBoxCases.h"
#include "WindowDriving.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/FigureFactory.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/figure/CFigKukanHendou.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The fixture works on process-wide state: the list InclinoRecords, the figure factory, the
// drawing signature and the drawing view. A test may change records and settings freely, but what
// it puts in those places is seen by whatever runs next unless TearDown undoes it.
class CFigKukanHendouTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        // The base set-up runs first and its tear-down last, so the registration, the signature
        // and the view exist only while the base's site is in place.
        EmptySiteTest::SetUp();
        InclinoModule::InclinoRecords.clear();
        FigureFactory::Register(CFigKukanHendou::TypeCode, [] { return std::make_unique<CFigKukanHendou>(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        FigureFactory::Unregister(CFigKukanHendou::TypeCode);
        FileModule::ResetDrawSignature();
        InclinoModule::InclinoRecords.clear();
        EmptySiteTest::TearDown();
    }

    // Mode 0 writes an ordinary record and mode 1 a template; Load must be given the same mode and
    // version to find the fields where they were written.
    static QByteArray Save(const CFigKukanHendou& figure, const QString& version, int16_t mode = 0)
    {
        BinaryWriter out;
        figure.FileSave(out, mode, version);
        return out.TakeData();
    }
    static std::unique_ptr<CFigKukanHendou> Load(const QByteArray& bytes, const QString& version,
                                                 int16_t fversion = 2, int16_t mode = 0)
    {
        auto figure = std::make_unique<CFigKukanHendou>();
        BinaryReader in(bytes);
        figure->FileLoad(in, mode, fversion, version);
        // A reader that takes fewer bytes than were written fails here even when the fields it did
        // read look right. The check does not stop the test, so the figure is still handed back
        // for the caller's own checks.
        EXPECT_TRUE(in.AtEnd()) << version.toStdString();
        return figure;
    }

    // A chart with members away from their defaults; series 3 runs to the hole bottom.
    static std::unique_ptr<CFigKukanHendou> Filled()
    {
        auto f = std::make_unique<CFigKukanHendou>();
        f->Title = QStringLiteral("区間変位");
        f->SetData(0, QStringLiteral("B-1"));
        f->SetLTopDepthIndex(0, 1);
        f->SetLBottomDepthIndex(0, 4);
        f->SetLMark(0, 6);
        f->SetData(3, QStringLiteral("B-2"));
        f->SetLTopDepthIndex(3, 2);
        f->SetLBottomDepthIndex(3, CFigKukanHendou::DepthIndexHoleBottom);
        // Series 40 lies beyond the ten series of the oldest layout and also carries the
        // whole-hole code, while series 3 lies within the ten and carries the hole-bottom code.
        // Together they tell a series dropped for its position from one dropped for its range.
        f->SetData(40, QStringLiteral("B-3"));
        f->SetLTopDepthIndex(40, 0);
        f->SetLBottomDepthIndex(40, CFigKukanHendou::DepthIndexAllDepths);
        f->LSize = 1.5;
        f->DrawStyle = 0;
        f->GraphStyle = 1;
        f->IsMiddleZero = true;
        f->DrawG2 = true;
        f->LColorG2 = 4;
        f->LPitchG2 = 3;
        f->LStartG2 = 4;
        f->LineKessokuType = 1;
        f->DateStd = 45000.0;
        f->AutoMePitch = false;
        f->MePitch = 0.5;
        f->SetWriteWaku(2, false);
        return f;
    }

    // Inclinometer `name` with surveys on the days; rows at 1 to `rows` m;
    // X0 = day x (rows - r) / 10, Y0 = day x r / 20, X180 = Y180 = 0.
    static int32_t AddGauge(const QString& name, const std::vector<double>& days, int32_t rows = 5)
    {
        // The gauge is passed about as an index because a reference into InclinoRecords need not
        // survive the adding of another gauge.
        const int32_t g = InclinoModule::NewInclinoGauge(name);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
        for (double day : days) {
            InclinoSurvey s;
            s.SurveyDate = Day0 + day;
            // The row arrays must have their length before the loop below writes to them by index.
            InclinoModule::ResizeSurveyRows(s, rows);
            for (int32_t r = 0; r < rows; ++r) {
                s.Depth[size_t(r)] = r + 1;
                // For day 10 and five rows, X0 runs from 10 x 5 / 10 = 5 at the top row to 1 at
                // the last, and Y0 from 0 to 10 x 4 / 20 = 2. The values grow in proportion to the
                // day, so later surveys move further, and day 0 is all zero.
                s.X0[size_t(r)] = day * (rows - r) / 10.0;
                s.X180[size_t(r)] = 0;
                s.Y0[size_t(r)] = day * r / 20.0;
                s.Y180[size_t(r)] = 0;
            }
            record.Surveys.push_back(s);
        }
        // The count is kept apart from the vector, so it has to be brought into line after the
        // surveys are added.
        record.SurveyCount = int32_t(record.Surveys.size());
        record.Loaded = true;
        return g;
    }

    void DrawFigure(CFigure& f)
    {
        // Clearing first makes Strokes and Texts describe the latest drawing alone, which the
        // comparisons of counts between two drawings depend on.
        surface.Clear();
        f.Draw(view, graph, 1.0);
    }
};

TEST_F(CFigKukanHendouTest, TheRecordReadsBackAtEveryVersionGate)
{
    const auto source = Filled();
    for (const char* version : {"1.10.000", "1.12.000", "2.00.000", "3.01.000", "3.02.901", "3.02.902", "3.03.000",
                                "6.90.000", "7.00.003", "7.03.000"}) {
        const QString v = QString::fromLatin1(version);
        const QByteArray bytes = Save(*source, v);
        const auto read = Load(bytes, v);
        // The comparison is between two saves in the same version, not with the source's members,
        // because an older version drops fields on writing. A second save must then lose nothing
        // more.
        EXPECT_EQ(Save(*read, v), bytes) << version << ": what is read writes the same bytes";
        EXPECT_EQ(read->Data(0), QStringLiteral("B-1")) << version;
        EXPECT_FALSE(read->WriteWaku(2));
        EXPECT_EQ(read->DateStd, 45000.0);
    }
    // The current version keeps everything, the far series and both range codes too.
    const auto now = Load(Save(*source, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"));
    EXPECT_EQ(Save(*now, QStringLiteral("7.03.000")), Save(*source, QStringLiteral("7.03.000")));
    // Equal bytes alone would not reveal a field that is left out on both writing and reading, so
    // the members are also compared with the values Filled gave them.
    EXPECT_EQ(now->LMark(0), 6);
    EXPECT_EQ(now->LBottomDepthIndex(3), CFigKukanHendou::DepthIndexHoleBottom);
    EXPECT_EQ(now->LBottomDepthIndex(40), CFigKukanHendou::DepthIndexAllDepths);
    EXPECT_EQ(now->GraphStyle, 1);
    EXPECT_TRUE(now->IsMiddleZero);
    EXPECT_EQ(now->LPitchG2, 3);
    EXPECT_EQ(now->LineKessokuType, 1);

    // 1.10.000: ten series without marks, no mark size, month lines or later
    // fields; the line rule comes from the program's setting.
    ProgramSettings.DefaultLineKessokuType = 1;
    const auto old = Load(Save(*source, QStringLiteral("1.10.000")), QStringLiteral("1.10.000"));
    // The fields that version lacks come back at their defaults although the source held other
    // values, such as mark 6, size 1.5 and colour 4.
    EXPECT_EQ(old->LMark(0), 0);
    EXPECT_EQ(old->LSize, 0.5);
    EXPECT_FALSE(old->DrawG2);
    EXPECT_EQ(old->LColorG2, 0);
    EXPECT_EQ(old->GraphStyle, 2);
    EXPECT_FALSE(old->IsMiddleZero);
    EXPECT_EQ(old->LPitchG2, 1);
    EXPECT_EQ(old->LineKessokuType, 1);
    EXPECT_TRUE(old->Data(40).isEmpty()) << "series past 9 are not written";
    // Before 3.03.000 a hole-bottom or whole-hole series is written empty.
    EXPECT_TRUE(old->Data(3).isEmpty());
    // An index of -1 means that no depth is chosen, the same value a new figure has.
    EXPECT_EQ(old->LTopDepthIndex(3), -1);
    EXPECT_EQ(old->LBottomDepthIndex(3), -1);
    const auto kept = Load(Save(*source, QStringLiteral("3.03.000")), QStringLiteral("3.03.000"));
    EXPECT_EQ(kept->Data(3), QStringLiteral("B-2"));
    EXPECT_EQ(kept->LTopDepthIndex(3), 2);
    EXPECT_EQ(kept->LBottomDepthIndex(3), CFigKukanHendou::DepthIndexHoleBottom);
    // 1.12.000 holds 100 series with marks and month lines, but no component.
    const auto marks = Load(Save(*source, QStringLiteral("1.12.000")), QStringLiteral("1.12.000"));
    EXPECT_EQ(marks->LMark(0), 6);
    EXPECT_TRUE(marks->DrawG2);
    EXPECT_EQ(marks->GraphStyle, 2);
    // The QZ drawing signature reads the marks of any version.
    const QByteArray withMarks = Save(*source, QStringLiteral("1.12.000"));
    // The bytes were written as 1.12.000 but are read as 1.10.000, which by version alone has no
    // marks. Load also expects the reader to finish exactly at the end, so the longer layout has
    // to be consumed whole and not just the first mark.
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    EXPECT_EQ(Load(withMarks, QStringLiteral("1.10.000"))->LMark(0), 6);
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
}

TEST_F(CFigKukanHendouTest, TemplatesAndRecordVersion0)
{
    const auto source = Filled();
    // The mode is 1 on both sides, since the template layout has to be read as it was written.
    const auto fromTemplate = Load(Save(*source, QStringLiteral("7.03.000"), 1), QStringLiteral("7.03.000"), 2, 1);
    EXPECT_TRUE(fromTemplate->Data(0).isEmpty()) << "a template carries no borehole";
    EXPECT_EQ(fromTemplate->LTopDepthIndex(0), 1) << "but keeps the depths and styles";
    EXPECT_EQ(fromTemplate->LMark(0), 6);
    // Record version 0 has no reference date: the bytes of one are left out.
    QByteArray bytes = Save(*source, QStringLiteral("7.03.000"));
    BinaryWriter date;
    date.WriteDate(45000.0);
    // The date is found by searching for its encoded form, so the test needs no fixed offset into
    // the record. The assertion matters because a failed search gives -1, which must not reach the
    // removal.
    const qsizetype at = bytes.indexOf(date.TakeData());
    ASSERT_GT(at, 0);
    // Eight bytes are the whole encoded date; removing them closes the gap, so the fields that
    // follow stand where a record without the date has them.
    bytes.remove(at, 8);
    EXPECT_EQ(Load(bytes, QStringLiteral("7.03.000"), 0)->DateStd, CTimeChartFigure::NoDateStd);
}

TEST_F(CFigKukanHendouTest, ADamagedRecordIsRefusedAndLeavesTheFigureAsItWas)
{
    const QByteArray bytes = Save(*Filled(), QStringLiteral("7.03.000"));
    // The cuts fall near the start, a little further on, halfway and one byte short of the end.
    // The last is the hardest: nearly all has been read when the error comes, and members assigned
    // along the way would show B-1 or the other title below.
    for (qsizetype cut : {qsizetype(10), qsizetype(70), bytes.size() / 2, bytes.size() - 1}) {
        CFigKukanHendou figure;
        BinaryReader in(bytes.left(cut));
        EXPECT_THROW(figure.FileLoad(in, 0, 2, QStringLiteral("7.03.000")), DataFileError) << cut;
        EXPECT_TRUE(figure.Data(0).isEmpty());
        EXPECT_EQ(figure.Height(), 200);
        EXPECT_EQ(figure.Title, QStringLiteral("合成変位量"));
    }
    // A series count past what the record may hold, and garbage.
    CFigKukanHendou blank;
    // A blank figure is saved here so that the other fields hold few values the search for 99
    // could hit by mistake.
    QByteArray counted = Save(blank, QStringLiteral("7.03.000"));
    BinaryWriter last;
    last.WriteInt16(99);
    // The record stores the last series index, 99 for the 100 series, and the search begins at
    // byte 40 to pass over the earlier fields.
    const qsizetype at = counted.indexOf(last.TakeData(), 40);
    ASSERT_GT(at, 0);
    // The low byte comes first, so changing this one byte turns 99 into 199, which stands for 200
    // series.
    counted[at] = char(199);
    CFigKukanHendou figure;
    BinaryReader in(counted);
    // The error is caught by hand because its message is checked as well as its type. The failure
    // line is reached only if the load returns normally.
    try {
        figure.FileLoad(in, 0, 2, QStringLiteral("7.03.000"));
        ADD_FAILURE() << "a series count of 200 was read";
    } catch (const DataFileError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("区間合成変位図の系列数が正しくありません。"))) << e.Message().toStdString();
    }
    BinaryReader garbage(QByteArray(300, char(0x7F)));
    EXPECT_THROW(figure.FileLoad(garbage, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    // The same figure has now been through two refused loads, so its default height speaks for
    // both.
    EXPECT_EQ(figure.Height(), 200);
}

TEST_F(CFigKukanHendouTest, ABoxNoDialogGivesIsRefusedAsTheOtherChartsRefuseIt)
{
    // The last lambda is the test for an untouched figure: it holds for a new one and fails for
    // one that took in the record from Filled, whose first series is named B-1.
    ExpectBoxesCheckedOnReading<CFigKukanHendou>(
        [] { return Filled(); }, [](const CFigKukanHendou& f) { return Save(f, QStringLiteral("7.03.000")); },
        [](const CFigKukanHendou& f) { return f.Data(0).isEmpty() && f.Height() == 200; });
}

TEST_F(CFigKukanHendouTest, DefaultsCopiesAndThePartner)
{
    CFigKukanHendou fresh;
    EXPECT_EQ(fresh.FigType(), 21);
    EXPECT_EQ(fresh.TiFont.Size, 5.0);
    EXPECT_EQ(fresh.DeFont.Size, 3.0);
    EXPECT_EQ(fresh.LStyle(7), 2);
    EXPECT_EQ(fresh.lColor(16), 1);
    EXPECT_EQ(fresh.LTopDepthIndex(99), -1);
    EXPECT_EQ(fresh.LBottomDepthIndex(0), -1);
    EXPECT_EQ(fresh.DateStd, -657403.0);
    // Series indexes run from 0 to 99, and one past the end throws instead of giving a default.
    EXPECT_THROW(fresh.LTopDepthIndex(100), std::out_of_range);
    // The two range codes are 10000 for the hole bottom and 10100 for the whole hole. The unset
    // value -1 and plain row numbers such as 0 and 42 are not special.
    for (const auto& [bottom, special] : std::vector<std::pair<int16_t, bool>>{
             {10000, true}, {10100, true}, {-1, false}, {0, false}, {42, false}}) {
        fresh.SetLBottomDepthIndex(5, bottom);
        EXPECT_EQ(fresh.IsSindoRangeSpecial(5), special) << bottom;
    }

    auto source = Filled();
    auto partner = std::make_unique<CFigKukanHendou>();
    partner->SetData(0, QStringLiteral("P"));
    // Ownership moves to the source figure, so the local pointer is empty from here on and the
    // partner is reached through FigShare.
    source->SetFigShare(std::move(partner));
    ASSERT_NE(source->FigShare(), nullptr);
    EXPECT_TRUE(source->FigShare()->IsShared());
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_FALSE(source->FigShare()->WriteWaku(side));
    // A change of size on the main figure is passed on to its partner.
    source->SetWidth(150.0);
    EXPECT_EQ(source->FigShare()->Width(), 150.0);
    // Copy hands back a pointer to the base type, so it is released, cast and wrapped again; the
    // cast holds because a copy has the type of its source.
    auto copy = std::unique_ptr<CFigKukanHendou>(static_cast<CFigKukanHendou*>(source->Copy().release()));
    ASSERT_NE(copy->FigShare(), nullptr);
    EXPECT_NE(copy->FigShare(), source->FigShare());
    // Since sizes are passed on to the partner, a partner shared between copy and source would
    // take the height 80 as well. That it stays at 200 shows the two are separate.
    copy->SetHeight(80.0);
    copy->SetLTopDepthIndex(0, 3);
    EXPECT_EQ(source->FigShare()->Height(), 200.0);
    EXPECT_EQ(source->LTopDepthIndex(0), 1);
    const auto read = Load(Save(*source, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"));
    ASSERT_NE(read->FigShare(), nullptr);
    EXPECT_EQ(static_cast<const CFigKukanHendou*>(read->FigShare())->Data(0), QStringLiteral("P"));
}

TEST_F(CFigKukanHendouTest, ThePeriodAndTheRangeTexts)
{
    CFigKukanHendou f;
    double start = 0.0;
    double end = 0.0;
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    // The first gauge has one survey at the very start of Day0, the second one at 10:00 ten days
    // later.
    AddGauge(QStringLiteral("D"), {0});
    const int32_t hourly = AddGauge(QStringLiteral("H"), {10.0 + 10.0 / 24.0});
    InclinoModule::InclinoRecords[size_t(hourly)].InputInterval = 1;
    f.SetData(0, QStringLiteral("D"));
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0);
    EXPECT_EQ(end, Day0 + 1.0) << "one daily survey spans its day";
    f.SetData(0, QStringLiteral("H"));
    // A series whose name matches no gauge adds nothing to the period, which stays that of the
    // hourly survey alone.
    f.SetData(1, QStringLiteral("nowhere"));
    f.GetDataTerm(start, end);
    // Ten twenty-fourths of a day has no exact binary form, so this length is compared with a
    // tolerance and not for equality.
    EXPECT_NEAR(end - start, 1.0 / 24.0, 1e-9) << "one hourly survey spans its hour";

    InclinoGaugeRecord& d = InclinoModule::InclinoRecords[0];
    d.Surveys[0].Depth[0] = 1.5;
    d.Surveys[0].Depth[3] = 10.25;
    d.Surveys[0].Depth[4] = 12;
    f.SetData(2, QStringLiteral("D"));
    // Depths are printed five characters wide with two decimals, so row 0 at 1.5 m gives a padded
    // 1.50 and row 3 gives 10.25. With the code 10100 the upper index plays no part: -1 and 3 give
    // the same text.
    struct Case {
        int16_t top, bottom;
        const char* text;
    } cases[] = {{0, 3, "(  1.50 - 10.25m )"}, {4, 10000, "( 12.00m - 孔底 )"}, {-1, 10100, "( 全深度 )"},
                 {3, 10100, "( 全深度 )"}};
    for (const Case& c : cases) {
        f.SetLTopDepthIndex(2, c.top);
        f.SetLBottomDepthIndex(2, c.bottom);
        EXPECT_EQ(f.GetSindoRangeText(2), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(f.GetSindoRangeText(1).isEmpty()) << "no such inclinometer";
}

// The plotted value against the cumulative profile of each survey against the
// first: upper row less lower row, the hole bottom taking 0 below, the whole
// hole its head; as X, Y or composite. The range holds 0 and every survey.
TEST_F(CFigKukanHendouTest, TheRangeTakesEachIntervalAsTheSheetDoes)
{
    const int32_t g = AddGauge(QStringLiteral("B-1"), {0, 10, 20, 30});
    // The expected profile comes from the calculation library itself, so this test fixes how an
    // interval is taken from a profile and not how the profile is summed.
    const auto profileAt = [g](int32_t survey, int16_t axis, int16_t row) {
        std::vector<double> x;
        std::vector<double> y;
        CalcDataLibrary::CalcInclinoCumulative(g, survey, 0, x, y, -1, 0);
        return (axis == 0 ? x : y)[size_t(row)];
    };
    struct Case {
        int16_t top, bottom, style;
    } cases[] = {{1, 4, 0}, {0, 3, 1}, {1, 4, 2}, {2, 10000, 0}, {3, 10100, 2}};
    for (const Case& c : cases) {
        CFigKukanHendou f;
        f.SetData(0, QStringLiteral("B-1"));
        f.SetLTopDepthIndex(0, c.top);
        f.SetLBottomDepthIndex(0, c.bottom);
        f.GraphStyle = c.style;
        // Both ends start at 0, which is how 0 comes to lie in the expected range even when the
        // surveys all move to one side.
        double expectedMax = 0.0;
        double expectedMin = 0.0;
        for (int32_t s = 0; s < 4; ++s) {
            // The whole-hole code replaces the chosen upper row with row 0, so the case with upper
            // row 3 is measured from the top row.
            const int16_t u = c.bottom == 10100 ? int16_t(0) : c.top;
            const auto d = [&](int16_t axis) {
                // The range codes must not be used as row numbers: 10000 would index far past the
                // five rows, so the lower value is taken as 0 instead.
                return profileAt(s, axis, u) - (c.bottom >= 10000 ? 0.0 : profileAt(s, axis, c.bottom));
            };
            // The composite is a length and cannot be negative, so for style 2 the expected
            // minimum stays at 0.
            const double v = c.style == 0 ? d(0) : c.style == 1 ? d(1) : std::hypot(d(0), d(1));
            expectedMax = std::max(expectedMax, v);
            expectedMin = std::min(expectedMin, v);
        }
        // The outputs start the wrong way round, so a call that left them alone could not pass the
        // checks below.
        double max = -1.0;
        double min = 1.0;
        f.GetDataRange(max, min);
        EXPECT_DOUBLE_EQ(max, expectedMax) << c.top << " " << c.bottom << " " << c.style;
        EXPECT_DOUBLE_EQ(min, expectedMin) << c.top << " " << c.bottom << " " << c.style;
        EXPECT_GT(max - min, 0.0) << "the sample moves";
    }
    // A survey with too few rows for the interval takes no part.
    CFigKukanHendou f;
    f.SetData(0, QStringLiteral("B-1"));
    f.SetLTopDepthIndex(0, 0);
    f.SetLBottomDepthIndex(0, 4);
    f.GraphStyle = 2;
    double full = 0.0;
    double none = 0.0;
    f.GetDataRange(full, none);
    // Only the row count is cut; the arrays keep their five entries. Row 4 then lies outside the
    // survey, and as this is day 30, the survey that moves furthest, leaving it out must lower the
    // maximum.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[3].RowCount = 3;
    double cut = 0.0;
    f.GetDataRange(cut, none);
    EXPECT_LT(cut, full);
}

// Joined or broken over a missing reading at the upper depth; a survey without
// the interval's rows is passed over and joins its neighbours either way.
TEST_F(CFigKukanHendouTest, MissingReadingsBreakTheLineAsToldAndShortSurveysAreSkipped)
{
    const int32_t g = AddGauge(QStringLiteral("B-1"), {5, 15, 25, 35, 45});
    CFigKukanHendou f;
    PlaceInView(f);
    f.SetData(0, QStringLiteral("B-1"));
    f.SetLTopDepthIndex(0, 0);
    f.SetLBottomDepthIndex(0, 4);
    f.GraphStyle = 0;
    f.DrawG0 = false;
    // The count takes in all strokes of the drawing, frame included, so only the difference
    // between two counts says anything about the line.
    const auto strokesWith = [&](int16_t rule) {
        f.LineKessokuType = rule;
        DrawFigure(f);
        return Strokes().size();
    };
    // Five surveys make four segments. Losing the middle one leaves 5-15, 15-35 and 35-45 when
    // joined, or just 5-15 and 35-45 when broken, hence one and two fewer below.
    const qsizetype whole = strokesWith(0);
    EXPECT_EQ(strokesWith(1), whole);
    InclinoModule::InclinoRecords[size_t(g)].Surveys[2].X0[0] = MissingValue;
    EXPECT_EQ(strokesWith(0), whole - 1) << "two segments become one across the gap";
    EXPECT_EQ(strokesWith(1), whole - 2) << "and none with the line broken";
    // Any reading that is not missing will do here, as the count depends on which points exist and
    // not on their height.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[2].X0[0] = 1.0;
    InclinoModule::InclinoRecords[size_t(g)].Surveys[2].RowCount = 2;
    EXPECT_EQ(strokesWith(0), whole - 1);
    EXPECT_EQ(strokesWith(1), whole - 1) << "a survey without the rows is passed over";

    // From a reference date the line starts at 0 on that date and leaves the
    // surveys up to it out; with the line broken, a survey before it cuts the
    // start off.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[2].RowCount = 5;
    // Day 20 leaves out the surveys of days 5 and 15. The line then has the reference point and
    // days 25, 35 and 45, which is four points and three segments against four segments before.
    f.DateStd = Day0 + 20.0;
    const qsizetype joined = strokesWith(0);
    EXPECT_EQ(strokesWith(1), joined - 1);
    EXPECT_EQ(joined, whole - 1) << "the reference point and three later surveys";
}

// Without a legend column each line ends in its name and depth range; with
// one the legend lists them. A recording is replayed with both texts.
TEST_F(CFigKukanHendouTest, EndLabelsOrTheLegendAndTheScreenRecording)
{
    AddGauge(QStringLiteral("B-1"), {5, 15, 25, 35});
    CFigKukanHendou f;
    PlaceInView(f);
    f.SetData(0, QStringLiteral("B-1"));
    f.SetLTopDepthIndex(0, 0);
    f.SetLBottomDepthIndex(0, CFigKukanHendou::DepthIndexHoleBottom);
    f.SetLMark(0, 1);
    f.SetData(1, QStringLiteral("Z"));
    DrawFigure(f);
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｚ"))) << "the legend lists a series whose borehole is gone";
    f.SetData(1, QString());
    DrawFigure(f);
    EXPECT_GT(f.DataYMax, f.DataYMin) << "the scale was set from the data";
    // The style is left at its default of 2, the composite, so no value is below 0.
    EXPECT_EQ(f.DataYMin, -f.MePitch) << "positive values only: one pitch below 0";
    QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("合成変位量")));
    EXPECT_TRUE(texts.contains(QStringLiteral("孔底"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ｂ")) || texts.contains(QStringLiteral("B"))) << texts.toStdString();

    // A legend width of 0 means no legend column, so the range text expected further down can only
    // come from the label at the line's end.
    graph.SetWidthLegend(0.0);
    UseDrawingCache = true;
    DrawFigure(f);
    // Without a recording the second drawing would just be a fresh pass, and its equality with the
    // first would prove nothing about the replay.
    ASSERT_TRUE(f.Cache().IsCache());
    const QStringList first = Strokes();
    const QString labelled = Texts();
    DrawFigure(f);
    EXPECT_EQ(Strokes(), first) << "the replay draws what the pass drew";
    EXPECT_EQ(Texts(), labelled);
    EXPECT_TRUE(labelled.contains(QStringLiteral("孔底")));
    // The recording is tied to the borehole's revision number, so whoever changes survey data has
    // to raise it or the old drawing is replayed.
    InclinoModule::InclinoRecords[0].Revision++;
    DrawFigure(f);
    EXPECT_EQ(f.Cache().CacheNo(), InclinoModule::InclinoRecords[0].Revision) << "a changed borehole records anew";

    // No series: the frame only, the automatic ends at 0.
    CFigKukanHendou empty;
    PlaceInView(empty);
    // The ends are set away from 0 first, so that finding 0 afterwards shows the drawing reset
    // them.
    empty.DataYMax = 5;
    empty.DataYMin = -5;
    DrawFigure(empty);
    EXPECT_EQ(empty.DataYMax, 0.0);
    EXPECT_EQ(empty.DataYMin, 0.0);
    EXPECT_TRUE(Texts().contains(QStringLiteral("ｍｍ"))) << Texts().toStdString();
}

// A daily borehole plots each survey at noon of its day, an hourly one at its time.
TEST_F(CFigKukanHendouTest, DailySurveysStandAtNoon)
{
    const int32_t g = AddGauge(QStringLiteral("B-1"), {5, 15, 25});
    CFigKukanHendou f;
    PlaceInView(f);
    f.SetData(0, QStringLiteral("B-1"));
    f.SetLTopDepthIndex(0, 0);
    f.SetLBottomDepthIndex(0, 4);
    // A stroke's text begins with its starting x in tenths of a millimetre. The space in the
    // pattern closes the number, so 255 does not match 2550.
    const auto startsAt = [this](const char* x) {
        return !Strokes().filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(x)))).isEmpty();
    };
    DrawFigure(f);
    // One day is one millimetre wide here, so the half day between midnight and noon moves the
    // point from 25.0 to 25.5 mm.
    EXPECT_TRUE(startsAt("255")) << "day 5 at noon: 25.5 mm";
    EXPECT_FALSE(startsAt("250"));
    InclinoModule::InclinoRecords[size_t(g)].InputInterval = 1;
    DrawFigure(f);
    EXPECT_TRUE(startsAt("250"));
    EXPECT_FALSE(startsAt("255"));
}

// On the CAD target each unbroken run of a series is one polyline, and the
// series' marks follow its last run.
TEST_F(CFigKukanHendouTest, OnTheCadTargetEachRunIsOnePolylineFollowedByTheMarks)
{
    const int32_t g = AddGauge(QStringLiteral("B-1"), {2, 9, 16, 23, 30, 37, 44});
    // The missing reading is the fourth of seven, which leaves three surveys on each side and so
    // two runs of equal length.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[3].X0[0] = MissingValue;
    CFigKukanHendou f;
    PlaceInView(f);
    f.SetData(0, QStringLiteral("B-1"));
    f.SetLTopDepthIndex(0, 0);
    f.SetLBottomDepthIndex(0, 4);
    f.SetLMark(0, 1);
    f.GraphStyle = 0;
    f.LineKessokuType = 1;
    graph.SetWidthLegend(0.0);
    RecordingCadControl cad;
    // The global pointer refers to a local object, so it has to be cleared after the drawing and
    // before this test returns; the view's mode is put back for the same reason.
    CadControl = &cad;
    view.SetMode(50);
    SaveDXFModule::SetCadOrigin(0.0, 0.0);
    f.Draw(view, graph, 1.0);
    CadControl = nullptr;
    view.SetMode(0);

    // The shapes as the control received them: the kind, its points, then the entry.
    QList<int> runs;
    qsizetype lastRun = -1;
    qsizetype firstCircle = -1;
    int points = 0;
    const QStringList& log = cad.Log();
    // The log is read as a small state machine: CreateLine starts a count, each AddPoint raises it
    // and EntryShape closes the shape. The count returns to 0 on closing, so an entry for a shape
    // without points is not taken for a line.
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (log[i] == QLatin1String("CreateLine")) {
            points = 0;
        } else if (log[i].startsWith(QLatin1String("AddPoint"))) {
            ++points;
        } else if (log[i] == QLatin1String("EntryShape") && points > 0) {
            // Lines of two points are passed over, since single straight strokes have that form
            // too. The surveys are therefore chosen so that each run has three points; a run of
            // two would go uncounted.
            if (points > 2) {
                runs << points;
                lastRun = i;
            }
            points = 0;
        } else if (log[i].startsWith(QLatin1String("CreateCircle")) && firstCircle < 0) {
            firstCircle = i;
        }
    }
    EXPECT_EQ(runs, (QList<int>{3, 3})) << "two runs either side of the missing reading";
    // If no circle had been logged the index would still be -1 and this would fail, so it also
    // shows that marks were drawn.
    EXPECT_GT(firstCircle, lastRun) << "the marks follow the lines";
    // Seven surveys less the missing one give six marks.
    EXPECT_EQ(log.filter(QStringLiteral("CreateCircle")).size(), 6);
    EXPECT_EQ(log.filter(QStringLiteral("CreateText Ｂ－１")).size(), 1) << "the end label";
}

} // namespace
