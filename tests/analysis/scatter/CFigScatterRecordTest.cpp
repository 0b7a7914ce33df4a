// The scatter figure as a record: its defaults, the record in sheets and
// templates, the forms older save versions hold, copying, and files that
// cannot be trusted.
#include "analysis/scatter/CFigScatter.h"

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

#include <stdexcept>

namespace {

constexpr const char* Current = "7.03.000";

// Mode 0 writes the record as it stands in a sheet, mode 1 as it stands in a template.
QByteArray Saved(const CFigScatter& figure, int16_t mode = 0, const char* version = Current)
{
    return ScatterRecordBytes::Saved(figure, mode, version);
}

// The version comes before the mode here, the other way round from Saved.
void Load(CFigScatter& figure, const QByteArray& bytes, const char* version = Current, int16_t mode = 0)
{
    ScatterRecordBytes::Load(figure, bytes, version, mode);
}

using ScatterRecordBytes::StoredSeries;

// The values differ from a new figure's defaults and the two axes differ from each other, so a
// field that is lost, or stored under the wrong axis, shows up when the record is read back.
std::unique_ptr<CFigScatter> FilledFigure()
{
    auto figure = std::make_unique<CFigScatter>();
    figure->SetLeft(12.5);
    figure->SetBottom(-140.0);
    figure->SetHeight(120.0);
    figure->SetColor(3);
    figure->SetThick(5);
    figure->SetStyle(2);
    figure->SetWriteWaku(1, false);
    CDataScatter x;
    x.TitleName = QStringLiteral("地下水位");
    x.TiFont.Size = 4.0;
    x.TiFont.Color = 2;
    x.FileKind = KindWater;
    x.fileName = QStringLiteral("W-1");
    x.DataKind = 0;
    x.DataMin = -2;
    x.DataMax = 12;
    x.DataPitch = 2;
    x.AutoDataMax = FileFalse;
    CDataScatter y;
    y.TitleName = QStringLiteral("実効雨量");
    y.TiFont.Direction = 0;
    y.FileKind = KindRain;
    y.fileName = QStringLiteral("R-1");
    y.DataJiAlpha = 0.85;
    figure->SetScatAxis(0, x);
    figure->SetScatAxis(1, y);
    figure->HeadTitle = QStringLiteral("水位と雨量");
    figure->HeadFont.Size = 6.0;
    figure->MeFont.name = QStringLiteral("ＭＳ ゴシック");
    figure->DateFigureStart = 45000.0;
    figure->DateFigureEnd = 45400.5;
    figure->isDateNoLimit = FileTrue;
    figure->PickupType = 0;
    // Colours become 1, 2, 3, styles 2, 3, 4 and thicknesses 1, 3, 5. No two of the rows are
    // alike, so rows exchanged in the record would be noticed.
    for (int16_t i = 0; i < 3; ++i) {
        figure->SetlColor(i, int16_t(i + 1));
        figure->SetLStyle(i, int16_t(i + 2));
        figure->SetLThick(i, int16_t(i * 2 + 1));
    }
    figure->LMark = 6;
    figure->LSize = 1.25;
    figure->isSubLine = FileTrue;
    figure->CalcStep = 1;
    figure->isSquareDraw = FileTrue;
    // The last point has a fraction of a day, a negative X and a zero Y: all are ordinary values
    // that must survive saving.
    figure->samplingArray = {{45001, 1.5, 20}, {45002, 2.25, 31.5}, {45003.5, -0.75, 0}};
    return figure;
}

TEST(CFigScatterRecord, ANewFigureHasItsDefaultsAnd398Bytes)
{
    const CFigScatter figure;
    EXPECT_EQ(figure.FigType(), 23);
    EXPECT_EQ(figure.HeadTitle, QStringLiteral("散布図"));
    EXPECT_EQ(figure.ScatAxis(0).TitleName, QStringLiteral("横軸"));
    EXPECT_EQ(figure.ScatAxis(1).TitleName, QStringLiteral("縦軸"));
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(figure.WriteWaku(side)) << side;
    EXPECT_EQ(figure.LMark, 1);
    EXPECT_EQ(figure.LSize, 0.5);
    EXPECT_EQ(figure.PickupType, 2);
    EXPECT_EQ(figure.DateFigureStart, NoDate);
    EXPECT_EQ(figure.DateFigureEnd, NoDate);
    EXPECT_EQ(figure.isDateNoLimit, FileFalse);
    EXPECT_TRUE(figure.samplingArray.empty());
    EXPECT_EQ(figure.bRecalcNeed, FileFalse);
    EXPECT_EQ(figure.Height(), 200.0);
    EXPECT_EQ(figure.HeadFont.Size, 5.0);
    EXPECT_EQ(figure.MeFont.Size, 3.0);
    EXPECT_EQ(figure.PlotArea().Left, MissingValue);
    EXPECT_EQ(figure.FigShare(), nullptr);
    double start = 0.0;
    double end = 0.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    // 40 base, 8 sides, 2 × 117 series, 2 × 25 fonts, 8 title, 16 dates, 4 flags,
    // 18 line codes, 2 mark, 8 size, 6 flags, 4 count.
    EXPECT_EQ(Saved(figure).size(), 398);
}

// Valid indexes are 0 to 1 for axes, 0 to 2 for line codes and 0 to 3 for frame sides. The calls
// try the first index past the end or -1, on getters and setters alike.
TEST(CFigScatterRecord, IndexesOutsideTheirRangeAreRefused)
{
    CFigScatter figure;
    EXPECT_THROW(figure.ScatAxis(2), std::out_of_range);
    EXPECT_THROW(figure.SetScatAxis(-1, CDataScatter()), std::out_of_range);
    EXPECT_THROW(figure.lColor(3), std::out_of_range);
    EXPECT_THROW(figure.SetLThick(-1, 0), std::out_of_range);
    EXPECT_THROW(figure.LStyle(3), std::out_of_range);
    EXPECT_THROW(figure.WriteWaku(4), std::out_of_range);
    EXPECT_THROW(figure.SetWriteWaku(-1, true), std::out_of_range);
}

TEST(CFigScatterRecord, ASheetRecordReadsBackWithItsPointsAndSavesTheSameBytes)
{
    const auto figure = FilledFigure();
    figure->bRecalcNeed = FileTrue;
    // A full-width character takes two bytes and a Latin one takes one, so an axis title of four
    // characters instead of two adds 4 bytes and "W-1" adds 3. With 24 bytes a point the record
    // comes to 490 bytes.
    const QByteArray bytes = Saved(*figure);
    // Two axis titles 4 bytes longer, two names of 3 bytes, a face 2 bytes
    // longer, a title 4 bytes longer, three points.
    EXPECT_EQ(bytes.size(), 398 + 8 + 6 + 2 + 4 + 3 * 24);

    CFigScatter read;
    Load(read, bytes);
    // Saving again and comparing bytes also covers the stored fields that have no check of their
    // own below.
    EXPECT_EQ(Saved(read), bytes);
    EXPECT_EQ(read.bRecalcNeed, FileFalse) << "a loaded figure shows its stored points";
    ASSERT_EQ(read.samplingArray.size(), 3u);
    EXPECT_EQ(read.samplingArray[1].DataX, 2.25);
    EXPECT_EQ(read.samplingArray[2].PlotDate, 45003.5);
    EXPECT_EQ(read.ScatAxis(0), figure->ScatAxis(0));
    EXPECT_EQ(read.ScatAxis(1), figure->ScatAxis(1));
    EXPECT_FALSE(read.WriteWaku(1));
    EXPECT_EQ(read.LThick(2), 5);
    EXPECT_EQ(read.Style(), 2);
}

TEST(CFigScatterRecord, ATemplateHoldsNoPeriodAndNoPoints)
{
    const auto figure = FilledFigure();
    const QByteArray bytes = Saved(*figure, 1);
    BinaryReader tail(bytes);
    // From the end: count, three flags, size, mark, nine codes, pick-up, no-limit flag, two dates.
    tail.Seek(bytes.size() - 4);
    EXPECT_EQ(tail.ReadInt32(), 0);
    // The steps back add up to 42 bytes from the end. The two dates before the flag take 16 more,
    // so the start date lies 58 bytes from the end. A field added to the tail of the record moves
    // both offsets.
    tail.Seek(bytes.size() - 4 - 6 - 8 - 2 - 18 - 2 - 2);
    EXPECT_EQ(tail.ReadInt16(), 0) << "isDateNoLimit";
    tail.Seek(bytes.size() - 4 - 6 - 8 - 2 - 18 - 2 - 2 - 16);
    EXPECT_EQ(tail.ReadDouble(), NoDate);
    EXPECT_EQ(tail.ReadDouble(), NoDate);
    const auto [x, y] = StoredSeries(bytes, Current);
    EXPECT_EQ(x.FileKind, -1) << "the series leave their instruments out too";
    EXPECT_EQ(y.fileName, QString());

    CFigScatter read;
    Load(read, bytes, Current, 1);
    EXPECT_TRUE(read.samplingArray.empty());
    EXPECT_EQ(read.DateFigureEnd, NoDate);
    EXPECT_EQ(read.LMark, 6);
    // The period, the points and the instruments are left out of the written record only; saving a
    // template must not empty the figure on the sheet.
    EXPECT_EQ(figure->samplingArray.size(), 3u) << "the figure saved keeps its points";
}

TEST(CFigScatterRecord, OlderVersionsLeaveOutTheSeriesTheyCannotHold)
{
    struct Case {
        const char* version;
        int32_t kind, dataKind;
        int32_t storedKind, storedDataKind;
        bool named;
    };
    // An anchor or flow meter series unknown to the format loses kind, data kind and name. Water
    // with data kind 2 keeps its kind in 6.00.001 but loses the other two, as a name without a
    // data kind would select nothing definite. KindOther with the same data kind 2 passes
    // unchanged, so the number alone does not decide.
    const Case cases[] = {
        {"6.00.001", KindAnchorLdm, 0, -1, -1, false}, {"6.00.001", KindFlowMeter, 1, -1, -1, false},
        {"6.90.020", KindFlowMeter, 1, -1, -1, false}, {"6.90.021", KindAnchorLdm, 0, KindAnchorLdm, 0, true},
        {Current, KindFlowMeter, 1, KindFlowMeter, 1, true}, {"6.00.001", KindWater, 2, KindWater, -1, false},
        {"6.90.021", KindWater, 2, KindWater, 2, true},      {"6.00.001", KindWater, 0, KindWater, 0, true},
        {"5.02.000", KindWater, 1, KindWater, 1, true},      {"6.00.001", KindOther, 2, KindOther, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " kind " + std::to_string(c.kind) + "/" + std::to_string(c.dataKind));
        CFigScatter figure;
        CDataScatter series;
        series.FileKind = c.kind;
        series.DataKind = c.dataKind;
        series.fileName = QStringLiteral("A-1");
        figure.SetScatAxis(1, series);
        const QByteArray bytes = Saved(figure, 0, c.version);
        // The version is needed to find the series in the bytes as well as to write them. Axis 1
        // is the second series in every version tried, because the exchange of titles before 5.90
        // leaves kinds and names in place.
        const CDataScatter stored = StoredSeries(bytes, c.version).second;
        EXPECT_EQ(stored.FileKind, c.storedKind);
        EXPECT_EQ(stored.DataKind, c.storedDataKind);
        EXPECT_EQ(stored.fileName, c.named ? QStringLiteral("A-1") : QString());
        EXPECT_EQ(figure.ScatAxis(1), series) << "the figure keeps its own series";
    }
}

TEST(CFigScatterRecord, RecordsBefore590HoldEachAxisTitleInTheOtherSeries)
{
    const auto figure = FilledFigure();
    // The titles are exchanged on writing and exchanged back on reading. Both sides must use the
    // same version limit, or a round trip would leave the axes with each other's titles.
    const QByteArray old = Saved(*figure, 0, "5.02.000");
    const auto [first, second] = StoredSeries(old, "5.02.000");
    EXPECT_EQ(first.TitleName, QStringLiteral("実効雨量"));
    EXPECT_EQ(first.TiFont, figure->ScatAxis(1).TiFont);
    EXPECT_EQ(second.TitleName, QStringLiteral("地下水位"));
    EXPECT_EQ(second.TiFont.Size, 4.0);
    EXPECT_EQ(first.FileKind, KindWater) << "only the titles change places";
    EXPECT_EQ(figure->ScatAxis(0).TitleName, QStringLiteral("地下水位"));

    CFigScatter read;
    Load(read, old, "5.02.000");
    EXPECT_EQ(read.ScatAxis(0), figure->ScatAxis(0));
    EXPECT_EQ(read.ScatAxis(1), figure->ScatAxis(1));

    // 5.90.000 itself already holds each title in its own series, so the limit is exclusive.
    const QByteArray own = Saved(*figure, 0, "5.90.000");
    EXPECT_EQ(StoredSeries(own, "5.90.000").first.TitleName, QStringLiteral("地下水位"));
    CFigScatter readOwn;
    Load(readOwn, own, "5.90.000");
    EXPECT_EQ(readOwn.ScatAxis(0).TitleName, QStringLiteral("地下水位"));
}

TEST(CFigScatterRecord, ACopyHoldsThePointsAndNeedsNoRecalculation)
{
    auto figure = FilledFigure();
    figure->bRecalcNeed = FileTrue;
    const std::unique_ptr<CFigure> copied = figure->Copy();
    // Casting to a reference throws if Copy returns some other figure type, so the test cannot go
    // on with a wrong object.
    auto& copy = dynamic_cast<CFigScatter&>(*copied);
    EXPECT_EQ(copy.bRecalcNeed, FileFalse);
    // The original is still marked and the copy is not, yet their bytes agree: the mark is not
    // part of the record.
    EXPECT_EQ(Saved(copy), Saved(*figure));
    EXPECT_EQ(copy.PlotArea().Width, MissingValue);
    // Changing the copy's series and points and then looking at the original shows that the two
    // share neither.
    copy.ScatAxis(0).fileName = QStringLiteral("W-2");
    copy.samplingArray.clear();
    EXPECT_EQ(figure->ScatAxis(0).fileName, QStringLiteral("W-1"));
    EXPECT_EQ(figure->samplingArray.size(), 3u);
}

TEST(CFigScatterRecord, AnUntrustedRecordEndsInAClearErrorAndChangesNothing)
{
    const QByteArray valid = Saved(*FilledFigure());
    CFigScatter target;
    const QByteArray before = Saved(target);
    // Every proper prefix must be refused, including the empty one; the full length is left out
    // because it loads. One target takes all the attempts, so anything a failed load left behind
    // would show in the comparison after the loop.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        BinaryReader reader(valid.left(length));
        EXPECT_THROW(target.FileLoad(reader, 0, 0, QString::fromLatin1(Current)), DataFileError) << length;
    }
    EXPECT_EQ(Saved(target), before);

    // A point count beyond the bytes left, and a negative one.
    const qsizetype countAt = valid.size() - 3 * 24 - 4;
    // A count of 4 asks for 96 bytes where 72 are left, just one point too many. With 1 << 30 the
    // size is 24 times 2^30, which is 0 in 32 bits, so a check done in that width would let it
    // pass. -1 must not be taken for an empty list or a huge unsigned count.
    for (int32_t count : {4, 1 << 30, -1}) {
        QByteArray damaged = valid;
        BinaryWriter writer;
        writer.WriteInt32(count);
        damaged.replace(countAt, 4, writer.Data());
        BinaryReader reader(damaged);
        try {
            target.FileLoad(reader, 0, 0, QString::fromLatin1(Current));
            // Reached only if the load returned normally. An exception of another type is not
            // caught here and fails the test too.
            ADD_FAILURE() << "count " << count << " was trusted";
        } catch (const DataFileCountError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("件数が正しくありません。"));
        }
    }
    EXPECT_EQ(Saved(target), before);

    // Damage may hit a value that still reads as valid, so both a load and a DataFileError are
    // accepted; any other exception ends the test as a failure. Each copy gets a new figure, as a
    // load that succeeds changes it.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigScatter figure;
        BinaryReader reader(bytes);
        try {
            figure.FileLoad(reader, 0, 0, QString::fromLatin1(Current));
        } catch (const DataFileError&) {
        }
    });
}

TEST(CFigScatterRecord, QueriesFindTheInstrumentsOfEitherAxis)
{
    const auto figure = FilledFigure();
    EXPECT_TRUE(figure->IsExistKeikiKind(KindWater));
    EXPECT_TRUE(figure->IsExistKeikiKind(KindRain));
    EXPECT_FALSE(figure->IsExistKeikiKind(KindInclino));
    EXPECT_TRUE(figure->IsExistKeikiName(KindWater, QStringLiteral("W-1")));
    EXPECT_TRUE(figure->IsExistKeikiName(KindRain, QStringLiteral("R-1")));
    // Names are compared with regard to case.
    EXPECT_FALSE(figure->IsExistKeikiName(KindWater, QStringLiteral("w-1")));
    // Kind and name have to match on the same axis: W-1 is in the figure, but as a water gauge.
    EXPECT_FALSE(figure->IsExistKeikiName(KindRain, QStringLiteral("W-1")));
}

// The sheet's figure list writes a blank row for the figure where the save
// format is older than the figure, and reads each format back as written.
class ScatterInAFigureList : public ::testing::Test {
protected:
    ScatterRecordBytes::FigureAndBlankRegistered<CFigScatter> registered_;
};

TEST_F(ScatterInAFigureList, FormatsBefore400WriteABlankRow)
{
    EXPECT_TRUE(FigureFormats::FormatLacksFigure(23, QStringLiteral("3.01.000")));
    EXPECT_FALSE(FigureFormats::FormatLacksFigure(23, QStringLiteral("4.00.000")));
    for (const char* version : {"2.01.000", "3.01.000", "4.00.007", "5.02.000", "6.00.001", Current}) {
        SCOPED_TRACE(version);
        const std::unique_ptr<ColFigure> list = ScatterRecordBytes::ReadBackInAFigureList(FilledFigure(), version);
        const ColFigure& read = *list;
        ASSERT_EQ(read.count(), 1);
        // Comparing versions as text works because their parts have fixed widths with leading
        // zeros: "3.01.000" sorts before "4.00.000" and "4.00.007" after it.
        const bool held = QString::fromLatin1(version) >= QLatin1String("4.00.000");
        // Items are counted from 1. The type is asserted first because the static_cast below
        // relies on it.
        ASSERT_EQ(read.Item(1)->FigType(), held ? CFigScatter::TypeCode : CFigBlank::TypeCode);
        if (held) {
            EXPECT_EQ(static_cast<const CFigScatter*>(read.Item(1))->samplingArray.size(), 3u);
        }
    }
}

} // namespace
