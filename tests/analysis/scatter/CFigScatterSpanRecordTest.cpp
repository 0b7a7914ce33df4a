// The period-split scatter figure as a record: its defaults, the record in
// sheets and templates, the forms older save versions hold, copying, its
// small queries, and files that cannot be trusted.
#include "analysis/scatter/CFigScatterSpan.h"

#include "ScatterRecordBytes.h"
#include "TestBytes.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "document/FigureFormats.h"
#include "document/elements/CFigBlank.h"
#include "files/InstrumentKind.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

// Named apart: the folder is built as one unit with the scatter figure's tests.
namespace span_record {
namespace {

using ScatterRecordBytes::Current;
using ScatterRecordBytes::Load;
using ScatterRecordBytes::Saved;
using ScatterRecordBytes::StoredSeries;

// The rainfall parameters are set away from their initial values, 0.8 instead of 0.9 for one, so a
// record that loses them reads back differently.
CScatterSpan Period(const char* name, double start, double end, int16_t colour, int32_t division, bool fitted)
{
    CScatterSpan period;
    period.SpanName = QString::fromUtf8(name);
    period.StaDate = start;
    period.EndDate = end;
    period.Color = colour;
    period.DivType = division;
    period.KinjiFlg = fitted ? FileTrue : FileFalse;
    period.JiAlpha = 0.8;
    period.JiRDays = 14;
    period.JiTodayNoadd = FileTrue;
    return period;
}

CRegFormula Formula(const char* title, double a, double b, double r, int32_t spanIndex)
{
    CRegFormula formula;
    formula.Title = QString::fromUtf8(title);
    formula.analyzeA = a;
    formula.analyzeB = b;
    formula.analyzeR = r;
    formula.spanIndex = spanIndex;
    return formula;
}

// Rain gauge R-1 against water gauge W-1 over two periods, the first fitted
// per year, with two point lists and the formulas of the last recalculation.
std::unique_ptr<CFigScatterSpan> FilledFigure()
{
    // Many settings differ from those of a new figure, such as the height of 120 instead of 200,
    // so a field that is skipped in saving or loading is noticed.
    auto figure = std::make_unique<CFigScatterSpan>();
    figure->SetLeft(12.5);
    figure->SetBottom(-140.0);
    figure->SetHeight(120.0);
    figure->SetColor(3);
    figure->SetThick(5);
    figure->SetStyle(2);
    figure->SetWriteWaku(2, false);
    figure->ScatAxis(0).fileName = QStringLiteral("R-1");
    figure->ScatAxis(0).DataJiAlpha = 0.85;
    figure->ScatAxis(1).fileName = QStringLiteral("W-1");
    figure->ScatAxis(1).DataMax = 120.0;
    figure->ScatAxis(1).AutoDataMax = FileFalse;
    figure->HeadTitle = QStringLiteral("排水ボーリング");
    figure->MeFont.name = QStringLiteral("ＭＳ ゴシック");
    figure->DateFigureStart = 38000.0;
    figure->DateFigureEnd = 38800.5;
    figure->isDateNoLimit = FileTrue;
    figure->PickupType = 1;
    for (int16_t i = 0; i < 3; ++i) {
        figure->SetlColor(i, int16_t(i + 4));
        figure->SetLStyle(i, int16_t(i + 1));
        figure->SetLThick(i, int16_t(i * 2));
    }
    figure->LMark = 7;
    figure->LSize = 1.5;
    figure->isSubLine = FileTrue;
    figure->CalcStep = 1;
    figure->isSquareDraw = FileTrue;
    figure->mColSpan = {Period("施工前", 38000, 38400, 2, 1, true), Period("施工後", 38401, 38800, 5, 0, true)};
    // The lists hold two points and one. The byte positions worked out in the test of damaged
    // records depend on these sizes.
    figure->mColSpanData = {{{38001, 10.5, 101.25}, {38002, 20, 102}}, {{38402, 3, 99.5}}};
    CRegFormula first = Formula("施工前", 0.075, 100.5, 0.98, 1);
    // The second child has no values, so the missing value has to pass through the record as well.
    first.ColRegFormula = {Formula("2004年", 0.07, 100.6, 0.97, 0), Formula("2005年", MissingValue, MissingValue,
                                                                          MissingValue, 0)};
    figure->mColRegFormula = {first, Formula("施工後", MissingValue, MissingValue, MissingValue, 2)};
    figure->isJiScatterSpanDiv = FileTrue;
    return figure;
}

// The sizes are asserted before the points are read by index, since a list that came back shorter
// would be read past its end.
void ExpectSameData(const CFigScatterSpan& read, const CFigScatterSpan& written)
{
    EXPECT_EQ(read.mColSpan, written.mColSpan);
    ASSERT_EQ(read.mColSpanData.size(), written.mColSpanData.size());
    for (size_t i = 0; i < read.mColSpanData.size(); ++i) {
        ASSERT_EQ(read.mColSpanData[i].size(), written.mColSpanData[i].size()) << i;
        for (size_t j = 0; j < read.mColSpanData[i].size(); ++j) {
            EXPECT_EQ(read.mColSpanData[i][j].PlotDate, written.mColSpanData[i][j].PlotDate);
            EXPECT_EQ(read.mColSpanData[i][j].DataX, written.mColSpanData[i][j].DataX);
            EXPECT_EQ(read.mColSpanData[i][j].DataY, written.mColSpanData[i][j].DataY);
        }
    }
    EXPECT_EQ(read.mColRegFormula, written.mColRegFormula);
}

TEST(CFigScatterSpanRecord, ANewFigureComparesEffectiveRainfallWithTheLevelAsElevation)
{
    const CFigScatterSpan figure;
    EXPECT_EQ(figure.FigType(), 28);
    EXPECT_EQ(figure.HeadTitle, QStringLiteral("散布図"));
    EXPECT_EQ(figure.HeadFont.Size, 5.0);
    EXPECT_EQ(figure.ScatAxis(0).TitleName, QStringLiteral("実効雨量"));
    EXPECT_EQ(figure.ScatAxis(0).FileKind, KindRain);
    EXPECT_EQ(figure.ScatAxis(0).DataKind, 1);
    EXPECT_EQ(figure.ScatAxis(1).TitleName, QStringLiteral("孔内水位"));
    EXPECT_EQ(figure.ScatAxis(1).FileKind, KindWater);
    EXPECT_EQ(figure.ScatAxis(1).DataKind, 2);
    EXPECT_EQ(figure.ScatAxis(1).DataJiAlpha, 0.9) << "the rest are the series defaults";
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(figure.WriteWaku(side)) << side;
    EXPECT_EQ(figure.Height(), 200.0);
    EXPECT_EQ(figure.LMark, 1);
    EXPECT_EQ(figure.LSize, 0.5);
    EXPECT_EQ(figure.PickupType, 2);
    EXPECT_EQ(figure.DateFigureStart, NoDate);
    EXPECT_TRUE(figure.mColSpan.empty());
    EXPECT_TRUE(figure.mColSpanData.empty());
    EXPECT_TRUE(figure.mColRegFormula.empty());
    EXPECT_EQ(figure.isJiScatterSpanDiv, FileFalse);
    EXPECT_EQ(figure.bRecalcNeed, FileFalse);
    EXPECT_EQ(figure.PlotArea().Left, MissingValue);
    EXPECT_EQ(figure.FigShare(), nullptr);
    EXPECT_FALSE(figure.IsShared());
    // Both start at 0, so finding NoDate shows that the call wrote them.
    double start = 0.0;
    double end = 0.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    // Each index is the first beyond its range: two axes, three lines and four sides. The figure
    // must refuse it and not read past its arrays.
    EXPECT_THROW(figure.ScatAxis(2), std::out_of_range);
    EXPECT_THROW(figure.lColor(3), std::out_of_range);
    EXPECT_THROW(figure.WriteWaku(4), std::out_of_range);
}

TEST(CFigScatterSpanRecord, ASheetRecordReadsBackWhole)
{
    auto figure = FilledFigure();
    // The mark is set before saving, so finding it clear after loading shows that it does not
    // travel with the record.
    figure->bRecalcNeed = FileTrue;
    const QByteArray bytes = Saved(*figure);
    CFigScatterSpan read;
    Load(read, bytes);
    // Equal bytes cover the fields not named below. They would not reveal a field that both saving
    // and loading leave out, so single values are compared as well.
    EXPECT_EQ(Saved(read), bytes) << "a re-save writes the same bytes";
    EXPECT_EQ(read.bRecalcNeed, FileFalse) << "a loaded figure draws what its file holds";
    ExpectSameData(read, *figure);
    EXPECT_EQ(read.ScatAxis(0), figure->ScatAxis(0));
    EXPECT_EQ(read.ScatAxis(1), figure->ScatAxis(1));
    EXPECT_EQ(read.isJiScatterSpanDiv, FileTrue);
    EXPECT_EQ(read.isDateNoLimit, FileTrue);
    EXPECT_EQ(read.DateFigureEnd, 38800.5);
    EXPECT_FALSE(read.WriteWaku(2));
    EXPECT_EQ(read.LThick(2), 4);
    EXPECT_EQ(read.Style(), 2);
    EXPECT_EQ(read.Height(), 120.0);
}

TEST(CFigScatterSpanRecord, ATemplateKeepsThePeriodsButNoDataAndLoadsTheInitialKinds)
{
    const auto figure = FilledFigure();
    // The second argument, 1, asks for the template form, where a sheet record has 0.
    const QByteArray bytes = Saved(*figure, 1);
    const auto [x, y] = StoredSeries(bytes, Current);
    EXPECT_EQ(x.FileKind, -1);
    EXPECT_EQ(y.fileName, QString());
    BinaryReader tail(bytes);
    // From the end: the flag, the formula and list counts.
    tail.Seek(bytes.size() - 2 - 4 - 4);
    EXPECT_EQ(tail.ReadInt32(), 0) << "no point lists";
    EXPECT_EQ(tail.ReadInt32(), 0) << "no formulas";
    EXPECT_EQ(tail.ReadInt16(), FileTrue) << "isJiScatterSpanDiv as held";

    CFigScatterSpan read;
    Load(read, bytes, Current, 1);
    EXPECT_EQ(Saved(read, 1), bytes) << "a template re-saves byte for byte";
    EXPECT_EQ(read.mColSpan, figure->mColSpan);
    EXPECT_TRUE(read.mColSpanData.empty());
    EXPECT_TRUE(read.mColRegFormula.empty());
    EXPECT_EQ(read.DateFigureStart, NoDate);
    EXPECT_EQ(read.DateFigureEnd, NoDate);
    EXPECT_EQ(read.isDateNoLimit, FileFalse);
    // An axis stored without a kind takes its initial kinds, the rest as stored.
    EXPECT_EQ(read.ScatAxis(0).FileKind, KindRain);
    EXPECT_EQ(read.ScatAxis(0).DataKind, 1);
    EXPECT_EQ(read.ScatAxis(1).FileKind, KindWater);
    EXPECT_EQ(read.ScatAxis(1).DataKind, 2);
    EXPECT_EQ(read.ScatAxis(0).DataJiAlpha, 0.85);
    EXPECT_EQ(read.ScatAxis(1).AutoDataMax, FileFalse);
    // The data must be left out of the record only; saving a template may not empty the open
    // figure.
    EXPECT_EQ(figure->mColSpanData.size(), 2u) << "the figure saved keeps its data";
}

TEST(CFigScatterSpanRecord, EachSaveVersionHoldsWhatItKnew)
{
    struct Case {
        const char* version;
        bool record, formulas, rainFields, spanDiv;
    };
    // The versions stand in pairs on either side of each limit, such as 5.94.999 and 5.95.000, so
    // a limit that is off by one step fails.
    const Case cases[] = {
        {"5.02.000", false, false, false, false}, {"5.91.999", false, false, false, false},
        {"5.92.000", true, false, false, false},  {"5.94.999", true, false, false, false},
        {"5.95.000", true, true, false, false},   {"5.96.999", true, true, false, false},
        {"5.97.000", true, true, true, true},     {Current, true, true, true, true},
    };
    const auto figure = FilledFigure();
    // The current form is the longest, and the length expected of an older one is found by taking
    // away what it lacks.
    const QByteArray current = Saved(*figure);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const QByteArray bytes = Saved(*figure, 0, c.version);
        if (!c.record) {
            EXPECT_TRUE(bytes.isEmpty()) << "nothing at all is written";
            CFigScatterSpan read;
            Load(read, bytes, c.version);
            EXPECT_EQ(Saved(read), Saved(CFigScatterSpan())) << "the initial values stay";
            continue;
        }
        // Periods lose 14 bytes each without their rainfall fields, the
        // formulas their count and records, the flag its two bytes.
        qsizetype expected = current.size();
        if (!c.rainFields)
            expected -= 14 * 2;
        if (!c.spanDiv)
            expected -= 2;
        if (!c.formulas) {
            // The formulas are written alone to learn their length; the 4 bytes taken off with
            // them are their count.
            BinaryWriter formulas;
            for (const CRegFormula& f : figure->mColRegFormula)
                f.DataFileSave(formulas, 0, QString::fromLatin1(c.version));
            expected -= 4 + formulas.Data().size();
        }
        EXPECT_EQ(bytes.size(), expected);

        CFigScatterSpan read;
        Load(read, bytes, c.version);
        // The figure is saved again in the same old version, so fields it cannot hold do not
        // disturb the comparison.
        EXPECT_EQ(Saved(read, 0, c.version), bytes);
        EXPECT_EQ(read.mColRegFormula.empty(), !c.formulas);
        // An older record has points but no lines, so the loaded figure must ask for a
        // recalculation.
        EXPECT_EQ(read.bRecalcNeed, c.formulas ? FileFalse : FileTrue) << "no formulas: the first draw fits them";
        EXPECT_EQ(read.isJiScatterSpanDiv, c.spanDiv ? FileTrue : FileFalse);
        ASSERT_EQ(read.mColSpan.size(), 2u);
        // A period read without its rainfall fields keeps the initial 0.9.
        EXPECT_EQ(read.mColSpan[0].JiAlpha, c.rainFields ? 0.8 : 0.9);
        EXPECT_EQ(read.mColSpanData.size(), 2u);
    }
}

TEST(CFigScatterSpanRecord, VersionsBefore69021LeaveOutAnchorLoadsAndFlowMetersOnly)
{
    struct Case {
        const char* version;
        int32_t kind, dataKind;
        int32_t storedKind, storedDataKind;
        bool named;
    };
    // The limit is tested from both sides with 6.90.020 and 6.90.021. The last two rows show that
    // other kinds stay in the record even in much older versions.
    const Case cases[] = {
        {"6.00.001", KindAnchorLdm, 0, -1, -1, false},       {"6.90.020", KindFlowMeter, 1, -1, -1, false},
        {"6.90.021", KindAnchorLdm, 0, KindAnchorLdm, 0, true}, {Current, KindFlowMeter, 1, KindFlowMeter, 1, true},
        // The period-split figure always held the level as elevation.
        {"6.00.001", KindWater, 2, KindWater, 2, true},       {"5.92.000", KindRain, 1, KindRain, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " kind " + std::to_string(c.kind));
        CFigScatterSpan figure;
        figure.ScatAxis(1).FileKind = c.kind;
        figure.ScatAxis(1).DataKind = c.dataKind;
        figure.ScatAxis(1).fileName = QStringLiteral("A-1");
        // The copy is taken before saving, so a save that blanks the axis in the figure itself,
        // and not just in the record, is caught at the end.
        const CDataScatter held = figure.ScatAxis(1).Copy();
        const CDataScatter stored = StoredSeries(Saved(figure, 0, c.version), c.version).second;
        EXPECT_EQ(stored.FileKind, c.storedKind);
        EXPECT_EQ(stored.DataKind, c.storedDataKind);
        EXPECT_EQ(stored.fileName, c.named ? QStringLiteral("A-1") : QString());
        EXPECT_EQ(figure.ScatAxis(1), held) << "the figure keeps its own series";
    }
}

TEST(CFigScatterSpanRecord, AnUntrustedRecordEndsInAClearErrorAndChangesNothing)
{
    const QByteArray valid = Saved(*FilledFigure());
    auto target = FilledFigure();
    // The target has one period fewer than the record, so a load that fails after taking over a
    // part would change its bytes.
    target->mColSpan.pop_back();
    const QByteArray before = Saved(*target);
    // No shorter beginning of a record is a complete record, so every length from 0 to one byte
    // short must end in the error.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        BinaryReader reader(valid.left(length));
        EXPECT_THROW(target->FileLoad(reader, 0, 0, QString::fromLatin1(Current)), DataFileError) << length;
    }
    EXPECT_EQ(Saved(*target), before);

    // Each count of the record beyond the bytes left, and negative. The
    // counts stand where a figure without data holds its last 14 bytes.
    const auto figure = FilledFigure();
    auto settingsOnly = FilledFigure();
    settingsOnly->mColSpan.clear();
    settingsOnly->mColSpanData.clear();
    settingsOnly->mColRegFormula.clear();
    // With its lists empty the figure ends in three counts of 4 bytes and a flag of 2, so the
    // count of periods stands 14 bytes before the end. The settings in front of it are the same in
    // both figures.
    const qsizetype periodsAt = Saved(*settingsOnly).size() - (4 + 4 + 4 + 2);
    BinaryWriter periods;
    for (const CScatterSpan& p : figure->mColSpan)
        p.DataFileSave(periods, 0, QString::fromLatin1(Current));
    // The lists follow the 4 bytes of the period count and the period records, whose length is
    // measured by writing them alone.
    const qsizetype listsAt = periodsAt + 4 + periods.Data().size();
    const qsizetype firstListAt = listsAt + 4;
    // A point is three doubles, 24 bytes. The first list takes 4 + 48 bytes and the second 4 + 24,
    // so the formula count stands 80 bytes after the first list's count. Changing the points in
    // FilledFigure means changing this sum.
    const qsizetype formulasAt = firstListAt + 4 + 2 * 24 + 4 + 24;
    for (qsizetype at : {periodsAt, listsAt, firstListAt, formulasAt}) {
        // With 24 bytes a point, a count of 1 << 30 stands for more than 25 billion bytes, so a
        // size worked out in 32 bits would overflow.
        for (int32_t count : {1 << 20, 1 << 30, -1, INT32_MIN}) {
            // Each round starts from the valid bytes, so exactly one count is wrong at a time and
            // the length stays the same.
            QByteArray damaged = valid;
            BinaryWriter writer;
            writer.WriteInt32(count);
            damaged.replace(at, 4, writer.Data());
            BinaryReader reader(damaged);
            EXPECT_THROW(target->FileLoad(reader, 0, 0, QString::fromLatin1(Current)), DataFileError)
                << "count " << count << " at " << at;
        }
    }
    // Sixteen more loads have failed by now, some of them after the settings or periods had been
    // read, and the target must still be as it was.
    EXPECT_EQ(Saved(*target), before);
    {
        // The places found are the counts: the valid record holds these there.
        BinaryReader reader(valid);
        reader.Seek(periodsAt);
        EXPECT_EQ(reader.ReadInt32(), 2);
        reader.Seek(listsAt);
        EXPECT_EQ(reader.ReadInt32(), 2);
        reader.Seek(firstListAt);
        EXPECT_EQ(reader.ReadInt32(), 2);
        reader.Seek(formulasAt);
        EXPECT_EQ(reader.ReadInt32(), 2);
    }

    // A damaged copy may load or end in DataFileError, since some bytes can change without
    // breaking the form. Another exception leaves the lambda and is not accepted.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigScatterSpan figure;
        BinaryReader reader(bytes);
        try {
            figure.FileLoad(reader, 0, 0, QString::fromLatin1(Current));
        } catch (const DataFileError&) {
        }
    });
}

TEST(CFigScatterSpanRecord, ACopyIsIndependentAndUnmarked)
{
    auto figure = FilledFigure();
    figure->bRecalcNeed = FileTrue;
    const std::unique_ptr<CFigure> copied = figure->Copy();
    // The cast to a reference throws if the copy is of another type, so a wrong type cannot go on
    // to the checks below.
    auto& copy = dynamic_cast<CFigScatterSpan&>(*copied);
    EXPECT_EQ(copy.bRecalcNeed, FileFalse);
    EXPECT_EQ(copy.PlotArea().Width, MissingValue);
    EXPECT_EQ(Saved(copy), Saved(*figure));
    ExpectSameData(copy, *figure);

    // The changes reach each level of what the figure holds: an axis, a period, a point inside a
    // list, the lists themselves, the children of a formula and a font. One shared level would
    // show in the original.
    copy.ScatAxis(0).fileName = QStringLiteral("R-2");
    copy.mColSpan[0].SpanName = QStringLiteral("別");
    copy.mColSpanData[0][0].DataX = -1.0;
    copy.mColSpanData.pop_back();
    copy.mColRegFormula[0].ColRegFormula.clear();
    copy.HeadFont.Size = 9.0;
    EXPECT_EQ(figure->ScatAxis(0).fileName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->mColSpan[0].SpanName, QStringLiteral("施工前"));
    EXPECT_EQ(figure->mColSpanData[0][0].DataX, 10.5);
    EXPECT_EQ(figure->mColSpanData.size(), 2u);
    EXPECT_EQ(figure->mColRegFormula[0].ColRegFormula.size(), 2u);
    EXPECT_EQ(figure->HeadFont.Size, 5.0);
}

TEST(CFigScatterSpanRecord, QueriesAnswerFromTheAxesAndTheLastList)
{
    auto figure = FilledFigure();
    EXPECT_TRUE(figure->IsExistKeikiKind(KindRain));
    EXPECT_TRUE(figure->IsExistKeikiKind(KindWater));
    EXPECT_FALSE(figure->IsExistKeikiKind(KindInclino));
    EXPECT_TRUE(figure->IsExistKeikiName(KindWater, QStringLiteral("W-1")));
    EXPECT_FALSE(figure->IsExistKeikiName(KindWater, QStringLiteral("w-1"))) << "names keep their case";
    EXPECT_FALSE(figure->IsExistKeikiName(KindRain, QStringLiteral("W-1")));

    EXPECT_EQ(figure->GetLastPlotDate(), 38402.0);
    figure->mColSpanData.back().clear();
    // The first list still ends on 38002, but only the last list is asked, so an empty one gives
    // no date.
    EXPECT_EQ(figure->GetLastPlotDate(), NoDate) << "earlier lists do not count";
    figure->mColSpanData.clear();
    EXPECT_EQ(figure->GetLastPlotDate(), NoDate);

    const ColElementScatter list{{1, 2, 3}, {4, 5, 6}};
    const ColElementScatter copy = CFigScatterSpan::CopyPointList(list);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1].PlotDate, 4.0);
    EXPECT_EQ(copy[1].DataY, 6.0);
}

TEST(CFigScatterSpanRecord, AStoredPeriodIndexOutsideThePeriodsNamesNone)
{
    const auto figure = FilledFigure();
    // The pointer leads into the figure's own list of periods, so it holds only as long as that
    // list is not changed.
    EXPECT_EQ(figure->PeriodOf(1), &figure->mColSpan[0]);
    EXPECT_EQ(figure->PeriodOf(2), &figure->mColSpan[1]);
    // 0 and 3 lie just outside the valid 1 and 2, and 0 is also what the child formulas carry.
    for (int32_t index : {0, -1, 3, 1 << 30, -(1 << 30)})
        EXPECT_EQ(figure->PeriodOf(index), nullptr) << index;
}

// The sheet's figure list writes a blank row for the figure where the save
// format is older than the figure, and reads each format back as written.
class SplitScatterInAFigureList : public ::testing::Test {
protected:
    // As a member it is in place before the test body runs and ends with the fixture.
    ScatterRecordBytes::FigureAndBlankRegistered<CFigScatterSpan> registered_;
};

TEST_F(SplitScatterInAFigureList, FormatsBefore592WriteABlankRow)
{
    EXPECT_TRUE(FigureFormats::FormatLacksFigure(28, QStringLiteral("5.91.999")));
    EXPECT_FALSE(FigureFormats::FormatLacksFigure(28, QStringLiteral("5.92.000")));
    for (const char* version : {"4.00.007", "5.91.999", "5.92.000", "5.95.000", Current}) {
        SCOPED_TRACE(version);
        const std::unique_ptr<ColFigure> list = ScatterRecordBytes::ReadBackInAFigureList(FilledFigure(), version);
        const ColFigure& read = *list;
        ASSERT_EQ(read.count(), 1);
        // Comparing the version as text works because its numbers are padded to fixed widths:
        // 5.91.999 sorts before 5.92.000.
        const bool held = QString::fromLatin1(version) >= QLatin1String("5.92.000");
        ASSERT_EQ(read.Item(1)->FigType(), held ? CFigScatterSpan::TypeCode : CFigBlank::TypeCode);
        if (held) {
            // The cast is unchecked and relies on the type code asserted just above.
            EXPECT_EQ(static_cast<const CFigScatterSpan*>(read.Item(1))->mColSpan.size(), 2u);
        }
    }
}

} // namespace
} // namespace span_record
