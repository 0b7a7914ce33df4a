// The scatter matrix as a record: its defaults, the record in sheets and
// templates, the forms older save versions hold, copying, its queries, and
// files that cannot be trusted.
#include "analysis/matrix/CFigScatterMatrix.h"

#include "../scatter/ScatterRecordBytes.h"
#include "../scatter/ScatterSite.h"
#include "TestBytes.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/FigureFormats.h"
#include "document/elements/CFigBlank.h"
#include "files/InstrumentKind.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

namespace {

using ScatterRecordBytes::Current;
using ScatterRecordBytes::Load;
using ScatterRecordBytes::Saved;

// Both are int16_t so the loop counters match the accessors' index type. Four columns by four rows
// give sixteen cells, and each cell has a horizontal and a vertical series, hence the 32 series in
// the record.
constexpr int16_t Cols = CFigScatterMatrix::MatrixColumns;
constexpr int16_t Rows = CFigScatterMatrix::MatrixRows;
// The base record and the four frame sides before the 32 series.
constexpr qsizetype SeriesAt = CFigure::RecordSize + 4 * 2;
// The record's end without periods and data: the period count, sixteen list
// counts, sixteen formula counts and isJiScatterSpanDiv.
constexpr qsizetype EmptyTail = 4 + 16 * 4 + 16 * 4 + 2;

// Whole dates such as 38000 convert to double at the call. JiAlpha is the same 0.8 for each period
// built here, so tests that need periods to differ rely on the arguments.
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
    return period;
}

// The child list ColRegFormula stays empty unless the caller fills it. The span index counts
// periods from 1, so 1 stands for mColSpan[0], and 0 names no period.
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

// Column comes before row, so CellName("W", 2, 1) gives "W-21". With single-digit indices the
// names are unique within an axis, and a series that lands in the wrong cell or on the wrong axis
// shows up by its name.
QString CellName(const char* prefix, int16_t col, int16_t row)
{
    return QStringLiteral("%1-%2%3").arg(QString::fromLatin1(prefix)).arg(col).arg(row);
}

// Three columns by two rows in use, every one of the sixteen cells named
// (rain R-cr across, water W-cr upwards), two periods, point lists in a used
// cell (0, 0) and in the unused cell (3, 3), formulas in both.
std::unique_ptr<CFigScatterMatrix> FilledFigure()
{
    auto figure = std::make_unique<CFigScatterMatrix>();
    figure->SetLeft(20);
    figure->SetBottom(-220);
    figure->SetWidth(400);
    figure->SetHeight(180);
    figure->SetColor(3);
    figure->SetThick(5);
    figure->SetStyle(2);
    // The sides are on by default, so switching off side 1 alone shows whether the flags are
    // stored and read in the right order.
    figure->SetWriteWaku(1, false);
    for (int16_t col = 0; col < Cols; ++col) {
        for (int16_t row = 0; row < Rows; ++row) {
            figure->ScatMatrix(0, col, row).fileName = CellName("R", col, row);
            // The value depends on the column alone, 0.53 in column 3. The template test repeats
            // this same expression and can therefore compare the doubles exactly.
            figure->ScatMatrix(0, col, row).DataJiAlpha = 0.5 + 0.01 * col;
            figure->ScatMatrix(1, col, row).fileName = CellName("W", col, row);
            // The value depends on the row alone, so cell (3, 3) holds 30.0. The save version test
            // looks for that number.
            figure->ScatMatrix(1, col, row).DataMax = 10.0 * row;
        }
    }
    figure->HeadTitle = QStringLiteral("集水井と雨量");
    figure->MeFont.name = QStringLiteral("ＭＳ ゴシック");
    figure->DateFigureStart = 38000.0;
    figure->DateFigureEnd = 38800.5;
    figure->isDateNoLimit = FileTrue;
    figure->PickupType = 0;
    figure->AxisColTitle = QStringLiteral("雨量");
    figure->AxisColFont.Size = 2.5;
    figure->AxisRowTitle = QStringLiteral("水位");
    figure->AxisRowFont.Direction = 0;
    figure->UseDataCols = 3;
    figure->UseDataRows = 2;
    figure->FileNameFont.Color = 4;
    for (int16_t i = 0; i < 3; ++i) {
        figure->SetlColor(i, int16_t(i + 4));
        figure->SetLStyle(i, int16_t(i + 1));
        figure->SetLThick(i, int16_t(i * 2));
    }
    figure->LMark = 6;
    figure->LSize = 1.25;
    figure->isSubLine = FileTrue;
    figure->CalcStep = 1;
    figure->isSquareDraw = FileTrue;
    figure->mColSpan = {Period("施工前", 38000, 38400, 2, 1, true), Period("施工後", 38401, 38800, 5, 0, false)};
    // One list per period, in period order: two points for the first period and one for the
    // second. The latest date in the cell's last list is 38402.
    figure->CollectionSpanData(0, 0) = {{{38001, 10.5, 101.25}, {38002, 20, 102}}, {{38402, 3, 99.5}}};
    // The first list is empty on purpose: it must survive as an empty list, or the second period's
    // point would move to the first period. Its date, 38500, is the latest in the figure although
    // the cell is outside the 3 by 2 size.
    figure->CollectionSpanData(3, 3) = {{}, {{38500, 1, 2}}};
    CRegFormula fitted = Formula("施工前", 0.075, 100.5, 0.98, 1);
    // The children carry span index 0 because they belong to their parent formula, whose index is
    // 1. The second child has no results, which puts MissingValue through the record as well.
    fitted.ColRegFormula = {Formula("2004年", 0.07, 100.6, 0.97, 0),
                            Formula("2005年", MissingValue, MissingValue, MissingValue, 0)};
    figure->CollectionRegFormula(0, 0) = {fitted};
    figure->CollectionRegFormula(3, 3) = {Formula("施工前", MissingValue, MissingValue, MissingValue, 1)};
    figure->isJiScatterSpanDiv = FileTrue;
    return figure;
}

// The 32 series as stored, horizontal ones first, each in cell order.
std::vector<CDataScatter> StoredSeries(const QByteArray& record, const char* version = Current)
{
    // Series (axis, col, row) ends up at axis * 16 + col * 4 + row. The version has to be the one
    // the record was saved with, because the kinds a series can hold depend on it. The load mode
    // is fixed at 0, so this reads sheet records, not templates.
    BinaryReader reader(record);
    reader.Seek(SeriesAt);
    std::vector<CDataScatter> series(32);
    for (CDataScatter& s : series)
        s.DataFileLoad(reader, 0, QString::fromLatin1(version));
    return series;
}

// The function returns void because ASSERT needs that. A failed ASSERT leaves this helper but not
// the calling test, which goes on with its own checks.
void ExpectSameCells(const CFigScatterMatrix& read, const CFigScatterMatrix& written)
{
    EXPECT_EQ(read.mColSpan, written.mColSpan);
    for (int16_t col = 0; col < Cols; ++col) {
        for (int16_t row = 0; row < Rows; ++row) {
            SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
            EXPECT_EQ(read.ScatMatrix(0, col, row), written.ScatMatrix(0, col, row));
            EXPECT_EQ(read.ScatMatrix(1, col, row), written.ScatMatrix(1, col, row));
            const auto& lists = read.CollectionSpanData(col, row);
            const auto& expected = written.CollectionSpanData(col, row);
            // Both sizes are asserted before the loops, since expected is indexed with the
            // positions of the lists read.
            ASSERT_EQ(lists.size(), expected.size());
            for (size_t k = 0; k < lists.size(); ++k) {
                ASSERT_EQ(lists[k].size(), expected[k].size()) << k;
                for (size_t j = 0; j < lists[k].size(); ++j) {
                    EXPECT_EQ(lists[k][j].PlotDate, expected[k][j].PlotDate);
                    EXPECT_EQ(lists[k][j].DataX, expected[k][j].DataX);
                    EXPECT_EQ(lists[k][j].DataY, expected[k][j].DataY);
                }
            }
            EXPECT_EQ(read.CollectionRegFormula(col, row), written.CollectionRegFormula(col, row));
        }
    }
}

TEST(CFigScatterMatrixRecord, ANewFigureHasSixteenCellsOfRainAgainstWaterLevel)
{
    const CFigScatterMatrix figure;
    EXPECT_EQ(figure.FigType(), 29);
    EXPECT_EQ(figure.HeadTitle, QStringLiteral("散布図"));
    EXPECT_EQ(figure.HeadFont.Size, 5.0);
    EXPECT_EQ(figure.MeFont.Size, 3.0);
    EXPECT_EQ(figure.AxisColTitle, QStringLiteral("横軸データ"));
    EXPECT_EQ(figure.AxisRowTitle, QStringLiteral("縦軸データ"));
    EXPECT_EQ(figure.UseDataCols, 4);
    EXPECT_EQ(figure.UseDataRows, 4);
    EXPECT_EQ(figure.PickupType, 2);
    EXPECT_EQ(figure.LMark, 1);
    EXPECT_EQ(figure.LSize, 0.5);
    EXPECT_EQ(figure.DateFigureStart, NoDate);
    EXPECT_EQ(figure.DateFigureEnd, NoDate);
    EXPECT_EQ(figure.bRecalcNeed, FileFalse);
    // The height is the matrix's own default, while the width is the one shared with other
    // figures. TheFigureMovesByItsCorner builds on both numbers.
    EXPECT_EQ(figure.Height(), 200.0);
    EXPECT_EQ(figure.Width(), 100.0) << "the rest of the box as any figure's";
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(figure.WriteWaku(side)) << side;
    for (int16_t col = 0; col < Cols; ++col) {
        for (int16_t row = 0; row < Rows; ++row) {
            EXPECT_EQ(figure.ScatMatrix(0, col, row).FileKind, KindRain);
            EXPECT_EQ(figure.ScatMatrix(0, col, row).DataKind, 1);
            EXPECT_EQ(figure.ScatMatrix(1, col, row).FileKind, KindWater);
            EXPECT_EQ(figure.ScatMatrix(1, col, row).DataKind, 1);
            EXPECT_TRUE(figure.ScatMatrix(1, col, row).fileName.isEmpty());
            EXPECT_TRUE(figure.CollectionSpanData(col, row).empty());
            EXPECT_TRUE(figure.CollectionRegFormula(col, row).empty());
        }
    }
    EXPECT_EQ(figure.FigShare(), nullptr);
    EXPECT_FALSE(figure.IsShared());
    double start = 0.0;
    double end = 0.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    // The first index is the axis (0 horizontal, 1 vertical), then column and row. Each call uses
    // a value just past a limit: axis 2, column 4, row -1. The three line settings end at index 2
    // and the four sides at index 3.
    EXPECT_THROW(figure.ScatMatrix(2, 0, 0), std::out_of_range);
    EXPECT_THROW(figure.ScatMatrix(0, 4, 0), std::out_of_range);
    EXPECT_THROW(figure.ScatMatrix(0, 0, -1), std::out_of_range);
    EXPECT_THROW(figure.CollectionSpanData(0, 4), std::out_of_range);
    EXPECT_THROW(figure.lColor(3), std::out_of_range);
    EXPECT_THROW(figure.WriteWaku(4), std::out_of_range);
}

TEST(CFigScatterMatrixRecord, ANewFigureSavedAtOnceWritesDefaultSeriesAndNoData)
{
    // Nothing is set before the save, so this covers a figure placed on a sheet and stored before
    // anyone has edited it.
    const QByteArray bytes = Saved(CFigScatterMatrix());
    const std::vector<CDataScatter> series = StoredSeries(bytes);
    for (size_t i = 0; i < series.size(); ++i) {
        EXPECT_EQ(series[i].FileKind, i < 16 ? KindRain : KindWater) << i;
        EXPECT_EQ(series[i].DataKind, 1) << i;
        EXPECT_TRUE(series[i].fileName.isEmpty()) << i;
    }
    BinaryReader tail(bytes);
    // Counting back from the end spares the test from knowing how long the titles and fonts are.
    // It works because no period, list or formula follows its count: the tail is 4 + 64 + 64 + 2 =
    // 134 bytes.
    tail.Seek(bytes.size() - EmptyTail);
    EXPECT_EQ(tail.ReadInt32(), 0) << "no periods";
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(tail.ReadInt32(), 0) << "list and formula counts " << i;
    EXPECT_EQ(tail.ReadInt16(), FileFalse);
}

TEST(CFigScatterMatrixRecord, ASheetRecordReadsBackWholeCellsOutsideTheSizeIncluded)
{
    const auto figure = FilledFigure();
    const QByteArray bytes = Saved(*figure);
    CFigScatterMatrix read;
    // A new figure has FileFalse here, so the mark is set first. Otherwise a load that reset it
    // could not be told from one that leaves it alone.
    read.bRecalcNeed = FileTrue;
    Load(read, bytes);
    // Equal bytes cover the settings not checked one by one below. They would also be equal if
    // saving and loading both skipped the same field, which is why the values are compared with
    // the original figure too.
    EXPECT_EQ(Saved(read), bytes) << "a re-save writes the same bytes";
    EXPECT_EQ(read.bRecalcNeed, FileTrue) << "loading leaves the mark as it was";
    ExpectSameCells(read, *figure);
    EXPECT_EQ(read.HeadTitle, figure->HeadTitle);
    EXPECT_EQ(read.AxisRowFont.Direction, 0);
    EXPECT_EQ(read.AxisColFont.Size, 2.5);
    EXPECT_EQ(read.FileNameFont.Color, 4);
    EXPECT_EQ(read.UseDataCols, 3);
    EXPECT_EQ(read.UseDataRows, 2);
    EXPECT_EQ(read.DateFigureEnd, 38800.5);
    EXPECT_EQ(read.LThick(2), 4);
    EXPECT_EQ(read.LStyle(1), 2);
    EXPECT_EQ(read.PickupType, 0);
    EXPECT_EQ(read.isJiScatterSpanDiv, FileTrue);
    EXPECT_FALSE(read.WriteWaku(1));
    EXPECT_EQ(read.Style(), 2);
    EXPECT_EQ(read.Bottom(), -220.0);
}

TEST(CFigScatterMatrixRecord, EachSaveVersionHoldsWhatItKnew)
{
    struct Case {
        const char* version;
        bool record;
        bool newKinds; // anchor loads and flow meters kept
    };
    // The versions stand in pairs on either side of a change: 6.90.007 and 6.90.008 for the record
    // itself, 6.90.020 and 6.90.021 for the newer instrument kinds.
    const Case cases[] = {
        {"6.00.000", false, false}, {"6.90.007", false, false}, {"6.90.008", true, false},
        {"6.90.020", true, false},  {"6.90.021", true, true},   {Current, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto figure = FilledFigure();
        // The two newer kinds sit on different axes, a flow meter on the horizontal one and an
        // anchor load on the vertical one, so each falls back to a different initial kind when an
        // older version leaves it out.
        figure->ScatMatrix(0, 1, 2).FileKind = KindFlowMeter;
        figure->ScatMatrix(0, 1, 2).DataKind = 0;
        figure->ScatMatrix(1, 3, 3).FileKind = KindAnchorLdm;
        figure->ScatMatrix(1, 3, 3).DataKind = 1;
        figure->ScatMatrix(1, 0, 1).FileKind = KindWater;
        figure->ScatMatrix(1, 0, 1).DataKind = 2; // elevation: every recorded version holds it
        // Taken in the current format before the older save. If that save blanked the newer kinds
        // in the figure itself instead of only in the output, the next comparison would differ.
        const QByteArray held = Saved(*figure);
        const QByteArray bytes = Saved(*figure, 0, c.version);
        EXPECT_EQ(Saved(*figure), held) << "the figure in memory is unchanged by the save";
        CFigScatterMatrix read;
        Load(read, bytes, c.version);
        if (!c.record) {
            EXPECT_TRUE(bytes.isEmpty()) << "nothing at all is written";
            EXPECT_EQ(Saved(read), Saved(CFigScatterMatrix())) << "the initial values stay";
            continue;
        }
        // The two series left out come back with their axis's initial kinds,
        // which a re-save then writes.
        EXPECT_EQ(Saved(read, 0, c.version) == bytes, c.newKinds);
        // The sizes agree even where the bytes differ. A series left out is stored with an empty
        // name, and the name is still empty after the reload; only the kind numbers change, and
        // they take the same space.
        EXPECT_EQ(Saved(read, 0, c.version).size(), bytes.size());
        const std::vector<CDataScatter> stored = StoredSeries(bytes, c.version);
        // Cell (1, 2) on the horizontal axis is entry 1 * 4 + 2 = 6. The anchor below is 16 + 3 *
        // 4 + 3 = 31, the last of the 32.
        const CDataScatter& flow = stored[1 * Rows + 2];
        const CDataScatter& anchor = stored[16 + 3 * Rows + 3];
        // For 6.90.008 and 6.90.020 the stored kind is -1 and the name is empty, so a reader of
        // that version meets no kind it does not know.
        EXPECT_EQ(flow.FileKind, c.newKinds ? KindFlowMeter : -1);
        EXPECT_EQ(flow.DataKind, c.newKinds ? 0 : -1);
        EXPECT_EQ(flow.fileName, c.newKinds ? CellName("R", 1, 2) : QString());
        EXPECT_EQ(anchor.FileKind, c.newKinds ? KindAnchorLdm : -1);
        EXPECT_EQ(stored[16 + 0 * Rows + 1].DataKind, 2);
        // Reloaded, a series stored without a kind takes its axis's initial one.
        EXPECT_EQ(read.ScatMatrix(0, 1, 2).FileKind, c.newKinds ? KindFlowMeter : KindRain);
        EXPECT_EQ(read.ScatMatrix(0, 1, 2).DataKind, c.newKinds ? 0 : 1);
        EXPECT_EQ(read.ScatMatrix(0, 1, 2).fileName.isEmpty(), !c.newKinds);
        EXPECT_EQ(read.ScatMatrix(1, 3, 3).FileKind, c.newKinds ? KindAnchorLdm : KindWater);
        EXPECT_EQ(read.ScatMatrix(1, 3, 3).DataKind, 1);
        EXPECT_EQ(read.ScatMatrix(1, 3, 3).DataMax, 30.0) << "the rest of the series as held";
        EXPECT_EQ(read.CollectionSpanData(0, 0).size(), 2u);
    }
}

TEST(CFigScatterMatrixRecord, ATemplateKeepsThePeriodsButNoDatesPointsOrFormulas)
{
    const auto figure = FilledFigure();
    // The second argument selects the form: 0 is a sheet record, 1 a template. The figure is
    // filled, so whatever is blank in these bytes was left out by the save and was not empty
    // beforehand.
    const QByteArray bytes = Saved(*figure, 1);
    BinaryReader reader(bytes);
    reader.Seek(SeriesAt);
    for (int i = 0; i < 32; ++i) {
        CDataScatter series;
        series.DataFileLoad(reader, 1, QString::fromLatin1(Current));
        EXPECT_EQ(series.FileKind, -1) << i;
        EXPECT_TRUE(series.fileName.isEmpty()) << i;
    }
    // The two fonts that follow the series are read only to bring the reader to the title. The
    // order of these reads is the order of the record, and a skipped one would shift the values
    // after it.
    CFontParam font;
    font.FileLoad(reader, 1);
    font.FileLoad(reader, 1);
    EXPECT_EQ(reader.ReadLengthString(), figure->HeadTitle);
    // The figure holds 38000.0 and 38800.5 as its start and end, but the template stores neither.
    EXPECT_EQ(reader.ReadDouble(), NoDate);
    EXPECT_EQ(reader.ReadDouble(), NoDate);
    EXPECT_EQ(reader.ReadInt16(), FileFalse) << "no open end";
    BinaryReader tail(bytes);
    // The period count is not part of this tail: two periods are stored after it, so it no longer
    // stands at a fixed distance from the end. The remaining 130 bytes are the 32 counts and the
    // flag.
    tail.Seek(bytes.size() - (EmptyTail - 4));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(tail.ReadInt32(), 0) << "16 + 16 Long zeros " << i;
    EXPECT_EQ(tail.ReadInt16(), FileTrue) << "isJiScatterSpanDiv as held";

    CFigScatterMatrix read;
    Load(read, bytes, Current, 1);
    EXPECT_EQ(Saved(read, 1), bytes) << "a template re-saves byte for byte";
    EXPECT_EQ(read.mColSpan, figure->mColSpan);
    EXPECT_EQ(read.DateFigureStart, NoDate);
    EXPECT_EQ(read.isDateNoLimit, FileFalse);
    for (int16_t col = 0; col < Cols; ++col) {
        for (int16_t row = 0; row < Rows; ++row) {
            EXPECT_TRUE(read.CollectionSpanData(col, row).empty());
            EXPECT_TRUE(read.CollectionRegFormula(col, row).empty());
            // The series were stored with kind -1, and loading turns that into the initial kind of
            // the axis, as it does for kinds an older version leaves out.
            EXPECT_EQ(read.ScatMatrix(0, col, row).FileKind, KindRain);
            EXPECT_EQ(read.ScatMatrix(1, col, row).DataKind, 1);
            EXPECT_EQ(read.ScatMatrix(0, col, row).DataJiAlpha, 0.5 + 0.01 * col) << "settings as stored";
        }
    }
    EXPECT_EQ(figure->CollectionSpanData(0, 0).size(), 2u) << "the figure saved keeps its data";
}

TEST(CFigScatterMatrixRecord, AnUntrustedRecordEndsInAClearErrorAndChangesNothing)
{
    const auto figure = FilledFigure();
    const QByteArray valid = Saved(*figure);
    // The target is filled but differs from the record in its title and number of periods. A load
    // that failed halfway after already changing something would then show in the bytes saved from
    // the target.
    auto target = FilledFigure();
    target->mColSpan.pop_back();
    target->HeadTitle = QStringLiteral("別の図");
    const QByteArray before = Saved(*target);
    // Each shorter length is tried, from an empty record to one that lacks the last byte, so the
    // data ends at least once inside each field.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        BinaryReader reader(valid.left(length));
        EXPECT_THROW(target->FileLoad(reader, 0, 0, QString::fromLatin1(Current)), DataFileError) << length;
    }
    // One comparison after the loop is enough: the same target took part in each failed load, so a
    // change made by one of them would still be there.
    EXPECT_EQ(Saved(*target), before);

    // Where the counts stand: the period count after the settings, then cell
    // (0, 0)'s list count and its first list's point count, and at the end
    // cell (3, 3)'s formula count and its formula's child count.
    auto settingsOnly = FilledFigure();
    // Emptying the periods, lists and formulas leaves the settings at the same length as in the
    // valid record. The fixed tail then starts exactly where the period count stands.
    settingsOnly->mColSpan.clear();
    for (int16_t col = 0; col < Cols; ++col)
        for (int16_t row = 0; row < Rows; ++row) {
            settingsOnly->CollectionSpanData(col, row).clear();
            settingsOnly->CollectionRegFormula(col, row).clear();
        }
    const qsizetype periodsAt = Saved(*settingsOnly).size() - EmptyTail;
    BinaryWriter periods;
    for (const CScatterSpan& p : figure->mColSpan)
        p.DataFileSave(periods, 0, QString::fromLatin1(Current));
    // The periods are written on their own to learn their length. Cell (0, 0)'s list count follows
    // the 4 bytes of the period count and the periods themselves.
    const qsizetype listsAt = periodsAt + 4 + periods.Data().size();
    const qsizetype pointsAt = listsAt + 4;
    BinaryWriter lastFormulas;
    for (const CRegFormula& f : figure->CollectionRegFormula(3, 3))
        f.DataFileSave(lastFormulas, 0, QString::fromLatin1(Current));
    // Worked out from the end, because the lists and formulas of the other cells lie between: back
    // over the 2-byte flag, the formulas of cell (3, 3) and the 4 bytes of their count.
    const qsizetype lastFormulasAt = valid.size() - 2 - lastFormulas.Data().size() - 4;
    // The last formula has no children, so its child count is the last number before the closing
    // flag.
    const qsizetype childCountAt = valid.size() - 2 - 4;
    {
        BinaryReader reader(valid);
        // Reading the known counts first proves the offsets. With a wrong offset the loop below
        // would damage some other field and test nothing about counts.
        const std::pair<qsizetype, int32_t> held[] = {
            {periodsAt, 2}, {listsAt, 2}, {pointsAt, 2}, {lastFormulasAt, 1}, {childCountAt, 0}};
        for (const auto& [at, count] : held) {
            reader.Seek(at);
            EXPECT_EQ(reader.ReadInt32(), count) << "the count stands at " << at;
        }
    }
    for (qsizetype at : {periodsAt, listsAt, pointsAt, lastFormulasAt, childCountAt}) {
        // The values are far more than the record has bytes for, or negative. Each must be refused
        // as a count; running out of data later on is a different error and would not pass here.
        for (int32_t count : {1 << 20, 1 << 30, INT32_MAX, -1, INT32_MIN}) {
            QByteArray damaged = valid;
            BinaryWriter writer;
            writer.WriteInt32(count);
            // Four bytes replace four bytes, so the rest of the record keeps its place and the
            // count is the only thing wrong.
            damaged.replace(at, 4, writer.Data());
            BinaryReader reader(damaged);
            try {
                target->FileLoad(reader, 0, 0, QString::fromLatin1(Current));
                // ADD_FAILURE does not leave the test, so one count that is taken does not hide
                // the results of the other 24 combinations.
                ADD_FAILURE() << "count " << count << " at " << at << " was taken";
            } catch (const DataFileCountError& error) {
                EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("件数が正しくありません。"))
                    << "count " << count << " at " << at;
            }
        }
    }
    EXPECT_EQ(Saved(*target), before);

    // A damaged copy may load or may end in DataFileError, and both are accepted. Any other
    // exception leaves the lambda and fails the test. Each copy gets a new figure, so one load
    // cannot influence the next.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigScatterMatrix read;
        BinaryReader reader(bytes);
        try {
            read.FileLoad(reader, 0, 0, QString::fromLatin1(Current));
        } catch (const DataFileError&) {
        }
    });
}

TEST(CFigScatterMatrixRecord, ListsAndFormulasBeyondThePeriodsAreKeptButNameNoPeriod)
{
    // Saved after the periods shrank to one and before the figure sampled
    // again: the cell still holds two lists and a formula of period 2.
    auto figure = FilledFigure();
    // Removing a period leaves the cells alone: cell (0, 0) keeps its two lists although one
    // period is left.
    figure->mColSpan.pop_back();
    figure->CollectionRegFormula(0, 0).push_back(Formula("施工後", 1, 2, 0.5, 2));
    figure->CollectionRegFormula(1, 1) = {Formula("壊れ", 1, 2, 0.5, 0), Formula("壊れ", 1, 2, 0.5, INT32_MIN)};
    const QByteArray bytes = Saved(*figure);
    CFigScatterMatrix read;
    Load(read, bytes);
    EXPECT_EQ(Saved(read), bytes) << "nothing is dropped";
    ASSERT_EQ(read.CollectionSpanData(0, 0).size(), 2u);
    EXPECT_EQ(read.PeriodOf(1), &read.mColSpan[0]);
    // With one period left, 2 is the first index past the end and 0 the one before the start.
    // INT32_MIN is included because subtracting 1 from it to get a position would overflow.
    for (int32_t index : {2, 0, -1, INT32_MIN, INT32_MAX})
        EXPECT_EQ(read.PeriodOf(index), nullptr) << index;
    for (const CRegFormula& formula : read.CollectionRegFormula(1, 1))
        EXPECT_EQ(read.PeriodOf(formula.spanIndex), nullptr);
    ASSERT_NE(read.PointListOf(0, 0, 1), nullptr);
    EXPECT_EQ(read.PointListOf(0, 0, 1)->size(), 2u);
    // The second list is there, as the size check above shows, but its number is tested against
    // the periods and not against the lists of the cell.
    EXPECT_EQ(read.PointListOf(0, 0, 2), nullptr) << "a list beyond the periods is never reached";
    EXPECT_EQ(read.PointListOf(1, 0, 1), nullptr) << "a cell without lists";
    EXPECT_EQ(read.PointListOf(0, 0, 0), nullptr);
    // A period that does not exist gives a null pointer, whereas a cell outside the matrix throws.
    // Callers need to check for null but must pass a valid cell.
    EXPECT_THROW(read.PointListOf(4, 0, 1), std::out_of_range);
}

TEST(CFigScatterMatrixRecord, AStoredSizeOutsideTheMatrixIsKeptButReachesNoCellBeyondIt)
{
    struct Case {
        int16_t cols, rows;
        int16_t usedCols, usedRows;
    };
    // The used size is the stored one limited to the range 0 to 4: 1000 columns count as 4 and -5
    // as 0. The stored number itself is left as read, so a re-save does not alter the file.
    const Case cases[] = {{3, 2, 3, 2}, {1000, 4, 4, 4}, {-5, 2, 0, 2}, {0, 0, 0, 0}, {4, INT16_MAX, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        auto figure = FilledFigure();
        figure->UseDataCols = c.cols;
        figure->UseDataRows = c.rows;
        const QByteArray bytes = Saved(*figure);
        CFigScatterMatrix read;
        Load(read, bytes);
        EXPECT_EQ(Saved(read), bytes);
        EXPECT_EQ(read.UseDataCols, c.cols);
        EXPECT_EQ(read.UsedColumns(), c.usedCols);
        EXPECT_EQ(read.UsedRows(), c.usedRows);
        // The last used column is in use only if there is at least one column and one row. With no
        // used columns the index becomes -1, and the answer must be false and not an exception.
        EXPECT_EQ(read.IsCellInUse(c.usedCols - 1, 0), c.usedCols > 0 && c.usedRows > 0);
        EXPECT_FALSE(read.IsCellInUse(c.usedCols, 0));
        EXPECT_FALSE(read.IsCellInUse(0, c.usedRows));
        EXPECT_FALSE(read.IsCellInUse(-1, 0));
    }
}

TEST(CFigScatterMatrixRecord, ACopyIsIndependentAndUnmarked)
{
    auto figure = FilledFigure();
    figure->bRecalcNeed = FileTrue;
    const std::unique_ptr<CFigure> copied = figure->Copy();
    // The cast to a reference throws if Copy returns a figure of another type, so the test fails
    // here and not on a later member access.
    auto& copy = dynamic_cast<CFigScatterMatrix&>(*copied);
    EXPECT_EQ(copy.bRecalcNeed, FileFalse);
    EXPECT_EQ(Saved(copy), Saved(*figure));
    EXPECT_EQ(Saved(copy, 1), Saved(*figure, 1));
    ExpectSameCells(copy, *figure);

    // The changes reach each level that a shallow copy could share: series, periods, points inside
    // nested lists, child formulas, fonts, line settings and frame sides. After each one the
    // original must still hold its FilledFigure value.
    copy.ScatMatrix(0, 3, 3).fileName = QStringLiteral("R-9");
    copy.SetScatMatrix(1, 0, 0, CDataScatter());
    copy.mColSpan[0].SpanName = QStringLiteral("別");
    copy.CollectionSpanData(0, 0)[0][0].DataX = -1.0;
    copy.CollectionSpanData(3, 3).clear();
    copy.CollectionRegFormula(0, 0)[0].ColRegFormula.clear();
    copy.HeadFont.Size = 9.0;
    copy.AxisRowFont.Size = 9.0;
    copy.SetlColor(1, 15);
    copy.SetWriteWaku(1, true);
    EXPECT_EQ(figure->ScatMatrix(0, 3, 3).fileName, CellName("R", 3, 3));
    EXPECT_EQ(figure->ScatMatrix(1, 0, 0).fileName, CellName("W", 0, 0));
    EXPECT_EQ(figure->mColSpan[0].SpanName, QStringLiteral("施工前"));
    EXPECT_EQ(figure->CollectionSpanData(0, 0)[0][0].DataX, 10.5);
    EXPECT_EQ(figure->CollectionSpanData(3, 3).size(), 2u);
    EXPECT_EQ(figure->CollectionRegFormula(0, 0)[0].ColRegFormula.size(), 2u);
    EXPECT_EQ(figure->HeadFont.Size, 5.0);
    // FilledFigure changes only the direction of this font, so 3.0 is its default size.
    EXPECT_EQ(figure->AxisRowFont.Size, 3.0);
    EXPECT_EQ(figure->lColor(1), 5);
    EXPECT_FALSE(figure->WriteWaku(1));
}

TEST(CFigScatterMatrixRecord, InstrumentQueriesLookAtEveryCellInUseOrNot)
{
    const auto figure = FilledFigure();
    // Cell (3, 3) lies outside the 3 by 2 size in use, and both axes of the cell are searched:
    // rain is found on the horizontal one, water on the vertical one.
    EXPECT_TRUE(figure->IsExistKeikiKind(KindRain, 3, 3));
    EXPECT_TRUE(figure->IsExistKeikiKind(KindWater, 3, 3));
    EXPECT_FALSE(figure->IsExistKeikiKind(KindInclino, 0, 0));
    EXPECT_TRUE(figure->IsExistKeikiName(KindWater, CellName("W", 2, 1), 2, 1));
    EXPECT_FALSE(figure->IsExistKeikiName(KindWater, CellName("W", 2, 1), 1, 2)) << "another cell's";
    // Kind and name have to match in the same series. Cell (2, 1) does hold a rain gauge and does
    // hold the name W-21, but the name belongs to the water level.
    EXPECT_FALSE(figure->IsExistKeikiName(KindRain, CellName("W", 2, 1), 2, 1)) << "another kind";
    EXPECT_TRUE(figure->IsExistKeikiNameEx(KindRain, CellName("R", 3, 3))) << "a cell outside the size";
    EXPECT_TRUE(figure->IsExistKeikiNameEx(KindWater, CellName("W", 0, 2)));
    EXPECT_FALSE(figure->IsExistKeikiNameEx(KindWater, CellName("w", 0, 2))) << "names keep their case";
    EXPECT_FALSE(figure->IsExistKeikiNameEx(KindRain, CellName("W", 0, 2)));
}

TEST(CFigScatterMatrixRecord, TheLastPlotDateComesFromEachCellsLastList)
{
    auto figure = FilledFigure();
    EXPECT_EQ(figure->GetLastPlotDate(), 38500.0) << "cell (3, 3), unused, counts";
    // This clears the points but keeps the list, so the cell's last list is now an empty one and
    // adds no date. Cell (0, 0) then decides with 38402.
    figure->CollectionSpanData(3, 3).back().clear();
    EXPECT_EQ(figure->GetLastPlotDate(), 38402.0) << "its earlier list does not";
    figure->CollectionSpanData(0, 0).back().clear();
    // Cell (0, 0) still has points at 38001 and 38002 in its first list. They do not count,
    // because the search does not go back from an empty last list to an earlier one.
    EXPECT_EQ(figure->GetLastPlotDate(), NoDate);
    figure->CollectionSpanData(2, 0) = {{{38100, 1, 1}}};
    EXPECT_EQ(figure->GetLastPlotDate(), 38100.0);
    EXPECT_EQ(CFigScatterMatrix().GetLastPlotDate(), NoDate);
}

TEST(CFigScatterMatrixRecord, AValidCellNeedsBothInstrumentsAndScales)
{
    ScatterSite site;
    CFigScatterMatrix figure;
    EXPECT_FALSE(figure.HasValidCell());
    // These are references into the figure, so setting names and scales through them changes the
    // cell that is checked below.
    CDataScatter& x = figure.ScatMatrix(0, 3, 2);
    CDataScatter& y = figure.ScatMatrix(1, 3, 2);
    x.fileName = QStringLiteral("R-1");
    y.fileName = QStringLiteral("W-1");
    ScatterSite::SetScale(x, 0, 10, 0, 2, 0);
    EXPECT_FALSE(figure.IsCellDataValid(3, 2)) << "the vertical scale has no range";
    ScatterSite::SetScale(y, -1, 1, 0, 0.5, 0);
    // A size of 1 by 1 puts cell (3, 2) outside the part in use, so the checks that follow show
    // that validity does not depend on the size.
    figure.UseDataCols = 1;
    figure.UseDataRows = 1;
    EXPECT_TRUE(figure.IsCellDataValid(3, 2));
    EXPECT_TRUE(figure.HasValidCell()) << "a cell outside the size counts";
    // The figure itself is not touched here. That it loses its valid cell shows that the
    // instruments are looked up at each call and the answer is not kept.
    site.DeleteWaterGauge();
    EXPECT_FALSE(figure.HasValidCell());
}

TEST(CFigScatterMatrixRecord, TheFigureMovesByItsCorner)
{
    CFigScatterMatrix figure;
    figure.Move(5, -3);
    EXPECT_EQ(figure.Left(), 5.0);
    EXPECT_EQ(figure.Bottom(), -3.0);
    // The box keeps its size: the top is -3 + 200 = 197 and the right side 5 + 100 = 105.
    EXPECT_EQ(figure.Top(), 197.0);
    EXPECT_EQ(figure.Right(), 105.0);
}

// The sheet's figure list writes a blank row for the matrix where the save
// format is older than the figure, and reads each format back as written.
class ScatterMatrixInAFigureList : public ::testing::Test {
protected:
    // As a fixture member it is created anew for each test and stays alive until the test body has
    // ended, so it covers both the writing and the reading of the list.
    ScatterRecordBytes::FigureAndBlankRegistered<CFigScatterMatrix> registered_;
};

TEST_F(ScatterMatrixInAFigureList, FormatsBefore69008WriteABlankRow)
{
    EXPECT_TRUE(FigureFormats::FormatLacksFigure(29, QStringLiteral("6.90.007")));
    EXPECT_FALSE(FigureFormats::FormatLacksFigure(29, QStringLiteral("6.90.008")));
    for (const char* version : {"5.92.000", "6.90.007", "6.90.008", "6.90.020", Current}) {
        SCOPED_TRACE(version);
        const std::unique_ptr<ColFigure> list = ScatterRecordBytes::ReadBackInAFigureList(FilledFigure(), version);
        // The count is 1 for the older formats too: the blank row keeps the figure's place in the
        // list. Items are numbered from 1.
        ASSERT_EQ(list->count(), 1);
        // Comparing the versions as text gives the right order because their parts have the same
        // number of digits: "5.92.000" sorts before "6.90.008".
        const bool held = QString::fromLatin1(version) >= QLatin1String("6.90.008");
        // This must be an ASSERT, since the static_cast below is valid only once the type code has
        // been confirmed.
        ASSERT_EQ(list->Item(1)->FigType(), held ? CFigScatterMatrix::TypeCode : CFigBlank::TypeCode);
        if (held) {
            const auto* read = static_cast<const CFigScatterMatrix*>(list->Item(1));
            EXPECT_EQ(read->mColSpan.size(), 2u);
            EXPECT_EQ(read->CollectionSpanData(3, 3).size(), 2u);
        }
    }
}

} // namespace
