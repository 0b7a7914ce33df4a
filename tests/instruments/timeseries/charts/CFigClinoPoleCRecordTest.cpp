// The clinopole's angular-velocity bar figure: defaults, its record at every
// version gate (byte counts, round trip, template, a damaged record refused),
// its place in a sheet's figure list next to the clinopole chart, the data
// range with its thresholds, both scale rules and the data period.
#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/elements/CFigBlank.h"
#include "instruments/timeseries/charts/CFigClinoPoleC.h"

namespace {

// Checks what the bar figure stores and computes without drawing it. Records are written with
// FileSave into memory and read back with FileLoad, alone or inside a ColFigure, with Filled
// supplying a figure to save and ExpectFilled judging the one that was read. FileSave and FileLoad
// leave the type code to the caller, so the list or the test handles it before the record. The
// remaining tests put readings in the clinopole store and ask the figure for its range, scale and
// period, which it looks up by fileName.
class CFigClinoPoleCRecordTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // A figure list builds its items from the type codes it reads, so both classes must be
        // known to the factory. The blank one is needed for the row that replaces the bars at old
        // versions.
        FigureFactory::Register(CFigClinoPoleC::TypeCode, [] { return std::make_unique<CFigClinoPoleC>(); });
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    }
    void TearDown() override
    {
        // The factory is shared by the whole program, so the registrations are taken back before
        // the base fixture is torn down.
        FigureFactory::Unregister(CFigClinoPoleC::TypeCode);
        FigureFactory::Unregister(CFigBlank::TypeCode);
        ChartTest::TearDown();
    }

    static QByteArray Saved(const CFigure& figure, const QString& version, int16_t mode = 0)
    {
        // The result starts after the type code, which matters to every byte offset used below.
        // Mode 0 is a full record, and mode 1 a template without the clinopole's name.
        BinaryWriter writer;
        figure.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    static std::unique_ptr<CFigClinoPoleC> Filled()
    {
        // The values differ from the defaults listed in the test of a new figure, so a field that
        // is skipped or read from the wrong place shows up. A field added to the record should get
        // such a value here and a check in ExpectFilled.
        auto f = std::make_unique<CFigClinoPoleC>();
        f->SetHeight(80.0);
        f->SetWriteWaku(1, false);
        f->fileName = QStringLiteral("CP-1");
        f->Title = QStringLiteral("速度");
        f->TiFont.Size = 4.0;
        f->LStyle = 1;
        f->LThick = 3;
        f->lColor = 5;
        f->HStyle = 2;
        f->AutoDataYMax = false;
        f->DataYMax = 12.5;
        f->MeFont.Size = 3.0;
        f->DrawG1 = true;
        f->LColorG1 = 6;
        f->DrawG2 = true;
        f->LPitchG2 = 3;
        f->LStartG2 = 2;
        f->BarWidthUserCheck = true;
        f->BarWidthUser = 2.5;
        f->SetPBLnDrawFrameRange(true);
        f->BLnCpFaDrawTh1 = false;
        f->INtCpFaLColorTh1 = 4;
        f->INtCpFaLStyleTh2 = 2;
        f->INtCpFaLThickTh2 = 5;
        f->ThFont().Size = 2.5;
        return f;
    }

    static void ExpectFilled(const CFigClinoPoleC& f, bool thresholdFont)
    {
        EXPECT_EQ(f.Height(), 80.0);
        EXPECT_FALSE(f.WriteWaku(1));
        EXPECT_EQ(f.fileName, QStringLiteral("CP-1"));
        EXPECT_EQ(f.Title, QStringLiteral("速度"));
        EXPECT_EQ(f.TiFont.Size, 4.0);
        EXPECT_EQ(f.LStyle, 1);
        EXPECT_EQ(f.LThick, 3);
        EXPECT_EQ(f.lColor, 5);
        EXPECT_EQ(f.HStyle, 2);
        EXPECT_FALSE(f.AutoDataYMax);
        EXPECT_EQ(f.DataYMax, 12.5);
        EXPECT_EQ(f.MeFont.Size, 3.0);
        EXPECT_TRUE(f.DrawG1);
        EXPECT_EQ(f.LColorG1, 6);
        EXPECT_EQ(f.LPitchG2, 3);
        EXPECT_EQ(f.LStartG2, 2);
        EXPECT_TRUE(f.BarWidthUserCheck);
        EXPECT_EQ(f.BarWidthUser, 2.5);
        EXPECT_TRUE(f.PBLnDrawFrameRange());
        EXPECT_FALSE(f.BLnCpFaDrawTh1);
        EXPECT_EQ(f.INtCpFaLColorTh1, 4);
        EXPECT_EQ(f.INtCpFaLStyleTh2, 2);
        EXPECT_EQ(f.INtCpFaLThickTh2, 5);
        // Versions without the threshold font in their record must leave the font at its default
        // size, not at the 2.5 that was set before saving.
        EXPECT_EQ(f.ThFont().Size, thresholdFont ? 2.5 : CFontParam().Size);
    }
};

TEST_F(CFigClinoPoleCRecordTest, ANewFigureHasTheDefaultsOfTheBars)
{
    const CFigClinoPoleC f;
    EXPECT_EQ(f.FigType(), 33);
    EXPECT_EQ(f.DrawStyle, 3);
    EXPECT_EQ(f.Title, QStringLiteral("角速度"));
    EXPECT_EQ(f.TiFont.Size, 5.0);
    EXPECT_EQ(f.Height(), 50.0);
    EXPECT_EQ(f.DataYMax, 50.0);
    EXPECT_EQ(f.DataYMin, 0.0);
    EXPECT_EQ(f.MePitch, 10.0);
    EXPECT_EQ(f.MeSubPitch, 2.0);
    EXPECT_EQ(f.lColor, 9);
    EXPECT_EQ(f.HStyle, 4);
    EXPECT_TRUE(f.BLnCpFaDrawTh1 && f.BLnCpFaDrawTh2);
    EXPECT_TRUE(f.AutoDataYMax && f.AutoDataYMin && f.AutoMePitch && f.AutoMeSubPitch);
    EXPECT_EQ(f.BarWidthUser, 1.0);
    EXPECT_FALSE(f.PBLnDrawFrameRange());
    EXPECT_EQ(CFigClinoPoleC::GetUnitText(0), QStringLiteral("(°/h)"));
    EXPECT_EQ(CFigClinoPoleC().Copy()->FigType(), 33);
}

TEST_F(CFigClinoPoleCRecordTest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // The versions stand on both sides of each gate. From 6.90.017 on the record holds the
    // threshold font, 237 - 212 = 25 bytes; below 6.90.015 the figure writes nothing at all.
    const struct {
        const char* version;
        int size; // bytes after the type code
        bool thresholdFont;
    } cases[] = {{"7.03.000", 237, true}, {"6.90.017", 237, true}, {"6.90.016", 212, false}, {"6.90.015", 212, false},
                 {"6.90.014", 0, false},  {"6.00.001", 0, false}};
    const CFigClinoPoleC plain;
    const auto filled = Filled();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        EXPECT_EQ(Saved(plain, version).size(), c.size);
        if (c.size == 0)
            continue;
        const QByteArray full = Saved(*filled, version);
        // The name CP-1 adds four bytes at one byte a character. The title has two characters
        // instead of three, and each of them takes two bytes.
        EXPECT_EQ(full.size(), c.size + 4 - 2) << "the clinopole's name, and a title a character shorter";
        CFigClinoPoleC read;
        BinaryReader reader(full);
        read.FileLoad(reader, 0, 2, version);
        // Fields read from the wrong place could still look plausible; ending exactly at the last
        // byte shows that reading and writing agree on the length.
        EXPECT_TRUE(reader.AtEnd());
        ExpectFilled(read, c.thresholdFont);
        // Saving the loaded figure again also covers the stored fields that ExpectFilled does not
        // look at.
        EXPECT_EQ(Saved(read, version), full);
    }
    // The base record, four frame sides, then the item code 3 and the name.
    const QByteArray latest = Saved(*filled, QStringLiteral("7.03.000"));
    // True is stored as FF FF. The second side is 00 00 because Filled turns off side 1, counted
    // from 0. After the item code comes the length 4 and then the first letters, C and P.
    EXPECT_EQ(TestBytes::ToHex(latest.mid(40, 14)), QStringLiteral("FF FF 00 00 FF FF FF FF 03 00 04 00 43 50"));
    // A template keeps no clinopole name.
    EXPECT_EQ(TestBytes::ToHex(Saved(*filled, QStringLiteral("7.03.000"), 1).mid(48, 4)), QStringLiteral("03 00 00 00"));
    EXPECT_EQ(Saved(*filled->Copy(), QStringLiteral("7.03.000")), latest);
}

TEST_F(CFigClinoPoleCRecordTest, ADamagedRecordIsRefusedAndLeavesTheFigureAsItWas)
{
    const QByteArray valid = Saved(*Filled(), QStringLiteral("7.03.000"));
    // The lengths are an empty record, one cut a byte before the end of the four frame sides, one
    // cut further on, and one lacking just its last byte.
    for (const qsizetype len : {qsizetype(0), qsizetype(47), qsizetype(120), valid.size() - 1}) {
        CFigClinoPoleC f;
        f.Title = QStringLiteral("元のまま");
        const QByteArray bytes = valid.left(len);
        BinaryReader reader(bytes);
        EXPECT_THROW(f.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << len;
        // The title was set before loading, so this shows that a failed load changes nothing, even
        // when the fields ahead of the cut could be read.
        EXPECT_EQ(f.Title, QStringLiteral("元のまま"));
        EXPECT_EQ(f.fileName, QString());
    }
    // A box no sheet holds is no record of this figure.
    QByteArray tall = valid;
    BinaryWriter height;
    height.WriteDouble(5000.0);
    // The height is the double at byte 24. The length stays valid, so the refusal can come only
    // from the value.
    tall.replace(24, 8, height.Data());
    CFigClinoPoleC f;
    BinaryReader reader(tall);
    EXPECT_THROW(f.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(f.Height(), 50.0);
    // A damaged copy may load or be refused with DataFileError. Any other exception is not caught
    // here and fails the test.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigClinoPoleC damaged;
        BinaryReader in(bytes);
        try {
            damaged.FileLoad(in, 0, 2, QStringLiteral("7.03.000"));
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigClinoPoleCRecordTest, AMonthPitchOfNoMonthsFromAFileTakesTheDefault)
{
    auto f = Filled();
    // FileSave writes the 0 as it stands; the correction to 1 happens on loading.
    f->LPitchG2 = 0;
    const QByteArray bytes = Saved(*f, QStringLiteral("7.03.000"));
    for (const int16_t stored : {int16_t(0), int16_t(-4)}) {
        QByteArray changed = bytes;
        BinaryWriter pitch;
        pitch.WriteInt16(stored);
        // The pitch is the ninth of the eleven line Integers before the bar width.
        const qsizetype at = bytes.size() - 25 - 16 - 2 - 8 - 2 * 3;
        changed.replace(at, 2, pitch.Data());
        CFigClinoPoleC read;
        BinaryReader reader(changed);
        read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
        EXPECT_EQ(read.LPitchG2, 1) << stored;
        // The start month is still 2, so the replaced bytes were those of the pitch and nothing
        // beside it moved.
        EXPECT_EQ(read.LStartG2, 2);
    }
}

TEST_F(CFigClinoPoleCRecordTest, InASheetTheBarsAndTheClinopoleVelocityChartEachReadBackAsTheirOwnClass)
{
    // The bars stand between two clinopole charts. If their record were read too short or too
    // long, the chart after them would come out wrong. The first chart also shows angular
    // velocity, so only the type code tells it from the bars.
    const auto sheetOf = [](const QString& version) {
        ColFigure list;
        auto velocityChart = CFigClinoPoleA::NewOfType(CFigClinoPoleA::TypeCodeX);
        velocityChart->DrawStyle = CFigClinoPoleA::StyleAngularVelocity;
        velocityChart->Title = QStringLiteral("折れ線の角速度");
        list.Add(std::move(velocityChart));
        list.Add(Filled());
        list.Add(CFigClinoPoleA::NewOfType(CFigClinoPoleA::TypeCodeY));
        BinaryWriter writer;
        list.FileSave(writer, 0, version);
        return writer.TakeData();
    };
    {
        const QByteArray bytes = sheetOf(QStringLiteral("7.03.000"));
        ColFigure read;
        BinaryReader reader(bytes);
        read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(read.count(), 3);
        // Items are numbered from 1. The cast gives null for an object of another class, and the
        // assertion then stops the test before the pointer is used.
        auto* chart = dynamic_cast<CFigClinoPoleA*>(read.Item(1));
        ASSERT_NE(chart, nullptr) << "the chart's record is read by its own class";
        EXPECT_EQ(chart->DrawStyle, CFigClinoPoleA::StyleAngularVelocity);
        EXPECT_EQ(chart->Title, QStringLiteral("折れ線の角速度"));
        auto* bars = dynamic_cast<CFigClinoPoleC*>(read.Item(2));
        ASSERT_NE(bars, nullptr);
        ExpectFilled(*bars, true);
        EXPECT_EQ(read.Item(3)->FigType(), CFigClinoPoleA::TypeCodeY) << "the list stays in step";
    }
    // Below 6.90.015 the bars have no record: a blank row in their place.
    const QByteArray older = sheetOf(QStringLiteral("6.90.012"));
    ColFigure read;
    BinaryReader reader(older);
    read.FileLoad(reader, 0, 2, QStringLiteral("6.90.012"));
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(read.count(), 3);
    // The row is kept as a blank instead of being dropped, so the count stays 3 and the last chart
    // keeps its position.
    EXPECT_EQ(read.Item(2)->FigType(), CFigBlank::TypeCode);
    EXPECT_EQ(read.Item(3)->FigType(), CFigClinoPoleA::TypeCodeY);
}

TEST_F(CFigClinoPoleCRecordTest, ARecordWithoutTheThresholdFontIsFollowedByTheNextFigure)
{
    const QString version = QStringLiteral("6.90.016");
    BinaryWriter writer;
    writer.WriteInt16(CFigClinoPoleC::TypeCode);
    Filled()->FileSave(writer, 0, version);
    // The next figure's type code follows at once. A loader that expected the threshold font here
    // would swallow that code and 23 bytes more.
    writer.WriteInt16(CFigClinoPoleA::TypeCodeY);
    CFigClinoPoleA::NewOfType(CFigClinoPoleA::TypeCodeY)->FileSave(writer, 0, version);
    const QByteArray bytes = writer.TakeData();
    BinaryReader reader(bytes);
    // FileLoad starts after the type code, so the code has to be taken from the stream first.
    ASSERT_EQ(reader.ReadInt16(), 33);
    CFigClinoPoleC bars;
    bars.FileLoad(reader, 0, 2, version);
    ExpectFilled(bars, false);
    EXPECT_EQ(reader.ReadInt16(), CFigClinoPoleA::TypeCodeY);

    // A record older than the figure is its type code alone: the defaults.
    CFigClinoPoleC old;
    const QByteArray none;
    BinaryReader empty(none);
    // The reader holds no bytes, so an attempt to read a field would throw; the load has to return
    // before that.
    old.FileLoad(empty, 0, 2, QStringLiteral("6.00.001"));
    EXPECT_EQ(old.fileName, QString());
    EXPECT_EQ(old.Title, QStringLiteral("角速度"));
}

// Hourly readings whose composite tilts rise by the given steps: those are their
// angular velocities in degrees per hour, the first reading 0.
ClinoPoleGaugeRecord& AddVelocities(const QString& name, std::initializer_list<double> tilts)
{
    std::vector<std::tuple<double, double, double, double>> readings;
    int hour = 1;
    // The values passed are the tilts themselves, one hour apart. {0, -0.1, 0.1} gives the
    // velocities 0, -0.1 and 0.2.
    for (const double x : tilts)
        readings.emplace_back(hour++ / 24.0, x, 0.0, 0.0);
    return SeriesChartReadings::AddClino(name, readings, 1);
}

TEST_F(CFigClinoPoleCRecordTest, TheRangeOfEveryReadingAndOfTheShownThresholds)
{
    ClinoPoleGaugeRecord& gauge = AddVelocities(QStringLiteral("CP-1"), {0.0, -0.1, 0.1});
    // The range would reach 99 if the stored velocity were used; the expected 0.2 comes from the
    // tilts.
    gauge.Points[2].AngularVelocity = 99.0; // stale: computed afresh
    // A shown threshold widens the range to both signs: 0.5 turns 0.2 and -0.1 into 0.5 and -0.5,
    // and with 1.0 shown as well the larger one wins. A hidden or missing threshold counts for
    // nothing, and 0.05 lies inside the data and changes nothing.
    const struct {
        bool th1;
        double t1;
        bool th2;
        double t2;
        double max;
        double min;
    } cases[] = {
        {false, 0.5, false, 1.0, 0.2, -0.1},
        {true, 0.5, false, 1.0, 0.5, -0.5},
        {true, MissingValue, true, 0.05, 0.2, -0.1},
        {true, 0.5, true, 1.0, 1.0, -1.0},
    };
    for (const auto& c : cases) {
        gauge.Header.ClinoPoleTh1 = c.t1;
        gauge.Header.ClinoPoleTh2 = c.t2;
        CFigClinoPoleC f;
        f.fileName = QStringLiteral("CP-1");
        f.BLnCpFaDrawTh1 = c.th1;
        f.BLnCpFaDrawTh2 = c.th2;
        double max = 0.0;
        double min = 0.0;
        f.GetDataRange(max, min);
        EXPECT_DOUBLE_EQ(max, c.max) << c.th1 << c.t1 << c.th2;
        EXPECT_DOUBLE_EQ(min, c.min) << c.th1 << c.t1 << c.th2;
    }
    CFigClinoPoleC none;
    none.fileName = QStringLiteral("無い");
    double max = 0.0;
    double min = 0.0;
    none.GetDataRange(max, min);
    // Without a clinopole the range is a fixed pair of constants, which the scale code recognises
    // as no data.
    EXPECT_EQ(max, CFigClinoPoleC::EmptyRangeTop);
    EXPECT_EQ(min, CFigClinoPoleC::EmptyRangeBottom);
    EXPECT_EQ(none.GetCacheNo(), 0);
    EXPECT_EQ(none.GetCacheDataNum(3), 10);
    none.fileName = QStringLiteral("CP-1");
    // The same argument gives 10 while the clinopole is not found and 29 once the name matches one
    // in the store.
    EXPECT_EQ(none.GetCacheDataNum(3), 3 * 3 + 20);
}

TEST_F(CFigClinoPoleCRecordTest, TheAutomaticScaleStepsOutwardAndTheLayoutSnapsTheBottomDown)
{
    // Over one hour each, the tilts give velocities of 0.12 and 0.31. With a pitch of 0.1 the top
    // goes up to 0.4.
    AddVelocities(QStringLiteral("CP-1"), {0.0, 0.12, 0.43});
    CFigClinoPoleC f;
    f.fileName = QStringLiteral("CP-1");
    double max = 0.0;
    double min = 0.0;
    f.GetDataRange(max, min);
    EXPECT_DOUBLE_EQ(max, 0.31);
    f.SetAutoScale(max, min);
    EXPECT_DOUBLE_EQ(f.MePitch, 0.1);
    EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.02);
    EXPECT_DOUBLE_EQ(f.DataYMax, 0.4);
    EXPECT_DOUBLE_EQ(f.DataYMin, -0.1) << "a minimum of 0 gives one pitch below";

    // SetAutoScale goes to the next pitch outward, and a value already on a pitch moves one
    // further: 10 becomes 20 and -20 becomes -30, while 2.3 and -0.8 become 3 and -1. At a pitch
    // of 0.001 the sub-pitch comes out as 0.
    const struct {
        double max, min;
        double pitch, sub, top, bottom, layoutBottom;
    } cases[] = {
        {10.0, -20.0, 10.0, 2.0, 20.0, -30.0, -20.0},
        {2.3, -0.8, 1.0, 0.2, 3.0, -1.0, -1.0},
        {10.0, -10.0, 10.0, 2.0, 20.0, -20.0, -10.0},
        {0.003, 0.0, 0.001, 0.0, 0.004, -0.001, -0.001},
    };
    for (const auto& c : cases) {
        CFigClinoPoleC scaled;
        scaled.SetAutoScale(c.max, c.min);
        EXPECT_DOUBLE_EQ(scaled.MePitch, c.pitch) << c.max;
        EXPECT_DOUBLE_EQ(scaled.MeSubPitch, c.sub) << c.max;
        EXPECT_DOUBLE_EQ(scaled.DataYMax, c.top) << c.max;
        EXPECT_DOUBLE_EQ(scaled.DataYMin, c.bottom) << c.max;
        // AutoMin alone must give the same bottom as the full scaling.
        EXPECT_DOUBLE_EQ(CFigClinoPoleC::AutoMin(c.min, c.pitch), c.bottom);
    }
    // The layout takes the whole scale from the data whatever the flags.
    AddVelocities(QStringLiteral("CP-2"), {0.0, 20.0, 0.0});
    CFigClinoPoleC laid;
    laid.fileName = QStringLiteral("CP-2");
    laid.SetHeight(100.0);
    // Both flags are off, yet the pitch and the bottom are still expected to come from the data.
    laid.AutoDataYMin = laid.AutoMePitch = false;
    laid.FSUbGetLayoutFromGraph();
    EXPECT_DOUBLE_EQ(laid.MePitch, 10.0);
    // The velocities are 20 and -20. The top still moves a pitch beyond the data to 30, but the
    // bottom stays at -20, where SetAutoScale would give -30.
    EXPECT_DOUBLE_EQ(laid.DataYMax, 30.0);
    EXPECT_DOUBLE_EQ(laid.DataYMin, -20.0);

    // A crossed range, or none, keeps the stored scale; the flags are kept too.
    CFigClinoPoleC kept;
    kept.fileName = QStringLiteral("無い");
    kept.FSUbGetLayoutFromGraph();
    EXPECT_EQ(kept.DataYMax, 50.0) << "no data lays out no scale";
    EXPECT_EQ(kept.DataYMin, 0.0);
    // Neither the constants for no data nor a range of no height may touch the scale, so the
    // defaults of 50 and 10 remain.
    kept.SetAutoScale(CFigClinoPoleC::EmptyRangeTop, CFigClinoPoleC::EmptyRangeBottom);
    kept.SetAutoScale(5.0, 5.0);
    EXPECT_EQ(kept.DataYMax, 50.0);
    EXPECT_EQ(kept.MePitch, 10.0);
    // Unlike the layout, SetAutoScale respects the flags: the top stays at 50 while the bottom
    // follows the data to -1.
    kept.AutoDataYMax = false;
    kept.SetAutoScale(2.3, -0.8);
    EXPECT_EQ(kept.DataYMax, 50.0);
    EXPECT_DOUBLE_EQ(kept.DataYMin, -1.0);
}

TEST_F(CFigClinoPoleCRecordTest, OneReadingSpansOneUnitOfTheInputInterval)
{
    const struct {
        int32_t interval;
        double unit;
    } cases[] = {{0, 1.0}, {1, 1.0 / 24.0}, {2, 1.0 / 1440.0}, {3, 1.0 / 86400.0}};
    for (const auto& c : cases) {
        // Each case adds a clinopole of the same name, so the store is emptied first and the
        // lookup finds only the one with this interval.
        ClinoPoleModule::Gauges().clear();
        AddClino(QStringLiteral("CP-1"), {{2.0, 0.0, 0.0, 0.0}}, c.interval);
        CFigClinoPoleC f;
        f.fileName = QStringLiteral("CP-1");
        double start = 0.0;
        double end = 0.0;
        f.GetDataTerm(start, end);
        EXPECT_EQ(start, Day0 + 2.0) << c.interval;
        // Dates are large day numbers, so the sum may be off in its last digits. The tolerance is
        // still far below a second, about 0.0000116 day.
        EXPECT_NEAR(end, Day0 + 2.0 + c.unit, 1e-9) << c.interval;
    }
    // This figure was given no clinopole name. Both outputs must be overwritten with NoDate, not
    // left at the 0 they came in with.
    CFigClinoPoleC none;
    double start = 0.0;
    double end = 0.0;
    none.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
}

} // namespace
