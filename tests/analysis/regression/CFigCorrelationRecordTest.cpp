// The regression figure as an object and a record: its defaults, the partner
// it shares its frame with, copying, the data term, the target lookup, and the
// record in sheets and templates in every version, with damaged files.
#include "analysis/regression/figure/CFigCorrelation.h"

#include "RegressionSite.h"
#include "TestBytes.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/ProgramSettings.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "instruments/water/charts/CFigWater.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Named apart: the folder is built as one unit.
namespace correlation_figure {
namespace {

// The format most tests write and read. VersionTable measures the older formats against its size,
// which equals that of 7.00.003.
constexpr const char* Current = "7.03.000";

// The saved bytes are how these tests compare figures: one comparison covers every stored field.
// Whatever is not stored, such as the drawing cache, needs a check of its own.
QByteArray Saved(const CFigure& figure, int16_t mode = 0, const char* version = Current)
{
    BinaryWriter writer;
    figure.FileSave(writer, mode, QString::fromLatin1(version));
    return writer.TakeData();
}

// Loads the whole record: a reader left short of its end fails the test.
void Load(CFigure& figure, const QByteArray& bytes, const char* version = Current, int16_t mode = 0)
{
    BinaryReader reader(bytes);
    figure.FileLoad(reader, mode, 0, QString::fromLatin1(version));
    EXPECT_TRUE(reader.AtEnd()) << version;
}

// A daily regression of water gauge W-1 on the effective rainfall of R-1,
// run once, with every figure field moved off its default.
std::unique_ptr<CFigCorrelation> FilledFigure()
{
    auto figure = std::make_unique<CFigCorrelation>();
    figure->SetLeft(12.5);
    figure->SetBottom(30.25);
    figure->SetWidth(250.0);
    figure->SetHeight(80.0);
    figure->SetColor(3);
    figure->SetThick(5);
    figure->SetStyle(2);
    figure->SetWriteWaku(1, false);
    figure->IsSharedByT = -1;
    figure->Title = QStringLiteral("孔内水位の回帰");
    figure->TiFont.name = QStringLiteral("ＭＳ ゴシック");
    figure->TiFont.Size = 4.5;
    figure->DeFont.Color = 9;
    // Each slot gets its own numbers, so that values read into the wrong slot show. Slot 3, for
    // instance, holds style 4, colour 13 and mark 6 and is not drawn.
    for (int16_t k = 0; k <= CFigCorrelation::LastSlot; ++k) {
        figure->SetLDraw(k, k % 2 == 0);
        figure->SetLStyle(k, int16_t(k + 1));
        figure->SetLThick(k, k == 1 ? 3 : 5);
        figure->SetlColor(k, int16_t(10 + k));
        figure->SetLMark(k, int16_t(2 * k));
    }
    figure->LSize = 1.25;
    // Two of the four automatic flags are switched off and two stay on, so flags stored in the
    // wrong order would show.
    figure->AutoDataYMax = false;
    figure->AutoMeSubPitch = false;
    figure->DataYMax = -1.5;
    figure->DataYMin = -9.0;
    figure->MeStyle = 3;
    figure->MePitch = 0.5;
    figure->MeSubStyle = 1;
    figure->MeSubPitch = 0.1;
    figure->MeFontPos = 2;
    figure->MeFont.Size = 2.5;
    figure->DrawMemoriLine = true;
    figure->DrawMonthLine = true;
    figure->LPitchG2 = 3;
    figure->LStartG2 = 2;
    figure->LineKessokuType = 1;
    CDataARW& r = figure->ARWSystemData;
    r.AnalyzeSetting = QStringLiteral("R-1");
    r.AnalyzeSampling = QStringLiteral("W-1");
    r.DateAnaStart = RegressionSite::Day(0);
    r.DateAnaEnd = RegressionSite::Day(60);
    r.DateSamplingStart = RegressionSite::Day(10);
    r.DateSamplingEnd = RegressionSite::Day(50);
    r.JiAlpha = 0.85;
    // The results are set by hand and nothing is calculated, so the record tests need no gauges in
    // the instrument tables.
    r.CorA = 1.234567;
    r.CorB = 0.0123456;
    r.corr = 0.91234;
    r.numbersampling = 41;
    r.AnchorSampling = AbsoluteOfNegative;
    r.TiltBaseOption = 2;
    // A text that is not empty, so that losing it when saving or copying is noticed.
    r.SetCorrelationErrorText(QStringLiteral("テスト"));
    return figure;
}

// A water-level chart attached as the partner, as the sheet's dialog offers.
std::unique_ptr<CFigCorrelation> FigureWithPartner()
{
    auto figure = FilledFigure();
    auto partner = std::make_unique<CFigWater>();
    partner->Title = QStringLiteral("孔内水位");
    // From here on the figure owns the partner and passes its own box and colour on to it.
    figure->SetFigShare(std::move(partner));
    return figure;
}

// Runs without instruments: figures are filled by hand, saved to bytes and read back. Only the
// figure types and the program settings are shared state, and both are put back after each test.
class CFigCorrelationRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading a partner or a sheet's figure list creates the object through its type code.
        // Without these entries, a record with a partner would end in a DataFileError.
        FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
        FigureFactory::Register(CFigCorrelation::TypeCode, [] { return std::make_unique<CFigCorrelation>(); });
        // Version tests change the program's settings; the whole record is kept so that any field
        // may be changed.
        savedSettings_ = ProgramSettings;
    }
    void TearDown() override
    {
        // Takes out exactly what SetUp entered, even after a failed assertion, so later tests find
        // the table without these types.
        FigureFactory::Unregister(CFigWater::TypeCode);
        FigureFactory::Unregister(CFigCorrelation::TypeCode);
        ProgramSettings = savedSettings_;
    }

private:
    ProgramSettingsRecord savedSettings_;
};

TEST_F(CFigCorrelationRecord, NewFigureTakesEveryDefault)
{
    const CFigCorrelation figure;
    EXPECT_EQ(figure.FigType(), 22);
    EXPECT_EQ(figure.Left(), 0.0);
    EXPECT_EQ(figure.Bottom(), 0.0);
    EXPECT_EQ(figure.Width(), 100.0);
    EXPECT_EQ(figure.Height(), 100.0);
    EXPECT_EQ(figure.Color(), 0);
    EXPECT_EQ(figure.Thick(), 0);
    EXPECT_EQ(figure.Style(), 0);
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(figure.WriteWaku(side)) << side;
    EXPECT_EQ(figure.FigShare(), nullptr);
    EXPECT_FALSE(figure.IsShared());
    EXPECT_EQ(figure.IsSharedByT, 0);
    EXPECT_EQ(figure.Title, QStringLiteral("回帰分析図"));
    EXPECT_EQ(figure.TiFont.Size, 5.0);
    EXPECT_EQ(figure.DeFont, CFontParam());
    EXPECT_EQ(figure.MeFont, CFontParam());
    for (int16_t k = 0; k <= 3; ++k) {
        EXPECT_TRUE(figure.LDraw(k)) << k;
        EXPECT_EQ(figure.LStyle(k), 0) << k;
        EXPECT_EQ(figure.LThick(k), 0) << k;
        // The analysed curve's slot is the exception among the colours: 12, where the others start
        // with 0.
        EXPECT_EQ(figure.lColor(k), k == 2 ? 12 : 0) << k;
        EXPECT_EQ(figure.LMark(k), 0) << k;
    }
    EXPECT_EQ(figure.LSize, 0.5);
    EXPECT_TRUE(figure.AutoDataYMax && figure.AutoDataYMin && figure.AutoMePitch && figure.AutoMeSubPitch);
    EXPECT_EQ(figure.DataYMax, 100.0);
    EXPECT_EQ(figure.DataYMin, 0.0);
    EXPECT_EQ(figure.MeStyle, 2);
    EXPECT_EQ(figure.MePitch, 10.0);
    EXPECT_EQ(figure.MeSubStyle, 2);
    EXPECT_EQ(figure.MeSubPitch, 2.0);
    EXPECT_EQ(figure.MeFontPos, 1);
    EXPECT_FALSE(figure.DrawMemoriLine);
    EXPECT_FALSE(figure.DrawMonthLine);
    EXPECT_EQ(figure.LPitchG2, 1);
    EXPECT_EQ(figure.LStartG2, 1);
    EXPECT_EQ(figure.LineKessokuType, 0);
    // A new figure holds the same regression as a default CDataARW, which the template test relies
    // on too.
    EXPECT_EQ(figure.ARWSystemData, CDataARW());
    EXPECT_FALSE(figure.Cache().IsCache());
}

TEST_F(CFigCorrelationRecord, CurveSlotOutsideZeroToThreeIsRefused)
{
    CFigCorrelation figure;
    // Reading and setting alike throw for a slot beyond LastSlot, so a wrong index cannot reach a
    // neighbouring field.
    EXPECT_THROW(figure.LDraw(4), std::out_of_range);
    EXPECT_THROW(figure.SetLStyle(-1, 1), std::out_of_range);
    EXPECT_THROW(figure.lColor(4), std::out_of_range);
}

TEST_F(CFigCorrelationRecord, PartnerSharesTheFrame)
{
    auto figure = FigureWithPartner();
    const CFigure* partner = figure->FigShare();
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->IsShared());
    // The partner draws none of its four sides, so the frame is the figure's alone.
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_FALSE(partner->WriteWaku(side)) << side;
    // Box and colour were set before the partner was attached, so attaching has to pass them on;
    // the move of the left edge further down checks that later changes follow as well.
    EXPECT_EQ(partner->Left(), 12.5);
    EXPECT_EQ(partner->Height(), 80.0);
    EXPECT_EQ(partner->Color(), 3);
    figure->SetLeft(40.0);
    EXPECT_EQ(partner->Left(), 40.0);
    // The partner moves with the figure, so that the two stay one chart.
    figure->Move(1.0, 2.0);
    EXPECT_EQ(figure->Left(), 41.0);
    EXPECT_EQ(partner->Left(), 41.0);
    // The figure's 30.25 plus the 2.0 of the move: the partner is shifted once, not twice.
    EXPECT_EQ(partner->Bottom(), 32.25);
}

TEST_F(CFigCorrelationRecord, RecordReadsBackByteForByte)
{
    for (const bool withPartner : {false, true}) {
        const auto figure = withPartner ? FigureWithPartner() : FilledFigure();
        const QByteArray bytes = Saved(*figure);
        CFigCorrelation read;
        Load(read, bytes);
        // Saving what was read has to give the same bytes, which covers each stored field and its
        // place.
        EXPECT_EQ(Saved(read), bytes) << withPartner;
        // Equal bytes alone would also result if a field were neither written nor read, so the
        // values themselves are compared here.
        EXPECT_EQ(read.ARWSystemData, figure->ARWSystemData);
        EXPECT_EQ(read.ARWSystemData.CorrelationErrorText(), QStringLiteral("テスト"));
        EXPECT_EQ(read.IsSharedByT, -1);
        EXPECT_EQ(read.Title, figure->Title);
        EXPECT_EQ(read.LMark(3), 6);
        EXPECT_EQ(read.LPitchG2, 3);
        EXPECT_EQ(read.LineKessokuType, 1);
        if (withPartner) {
            ASSERT_NE(read.FigShare(), nullptr);
            EXPECT_EQ(read.FigShare()->FigType(), CFigWater::TypeCode);
            EXPECT_TRUE(read.FigShare()->IsShared());
        }
    }
}

TEST_F(CFigCorrelationRecord, SheetFigureListStoresTheFigureUnderItsType)
{
    const auto figure = FigureWithPartner();
    const QByteArray record = Saved(*figure);
    ColFigure list;
    // The list takes a copy and leaves the figure with the test.
    list.Add(figure->Copy());
    BinaryWriter writer;
    list.FileSave(writer, 0, QString::fromLatin1(Current));
    const QByteArray bytes = writer.TakeData();

    ColFigure read;
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 0, QString::fromLatin1(Current));
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(read.count(), 1);
    // Items are counted from 1, so the single figure is item 1 and not item 0.
    ASSERT_NE(read.Item(1), nullptr);
    EXPECT_EQ(read.Item(1)->FigType(), CFigCorrelation::TypeCode);
    // The partner travels inside the figure's record; the list holds one figure, not two.
    EXPECT_EQ(Saved(*read.Item(1)), record);
}

TEST_F(CFigCorrelationRecord, PartnerFlagAndBlock)
{
    // After the 40-byte box and the four sides: 0 alone, or -1, the type and
    // the partner's own record.
    const int flagAt = CFigure::RecordSize + 8;
    const QByteArray alone = Saved(*FilledFigure());
    EXPECT_EQ(TestBytes::ToHex(alone.mid(flagAt, 2)), QStringLiteral("00 00"));

    const auto figure = FigureWithPartner();
    const QByteArray shared = Saved(*figure);
    const QByteArray partnerRecord = Saved(*figure->FigShare());
    // FF FF is -1 as a 16-bit number, followed by the water chart's type code in 2 bytes.
    EXPECT_EQ(TestBytes::ToHex(shared.mid(flagAt, 4)), QStringLiteral("FF FF 00 00"));
    EXPECT_EQ(shared.mid(flagAt + 4, partnerRecord.size()), partnerRecord);
    // The flag is stored either way, so a partner adds only its 2-byte type and its own record.
    EXPECT_EQ(shared.size(), alone.size() + 2 + partnerRecord.size());
}

// The file sizes of the version gates, against the current record.
TEST_F(CFigCorrelationRecord, VersionTable)
{
    // The program's setting is 1 and the figure's own rule below is 0, so the value read back
    // tells whether it came from the record or from the setting.
    ProgramSettings.DefaultLineKessokuType = 1;
    struct Case {
        const char* version;
        int shorter; // bytes fewer than the current record
        int16_t pitch;
        int16_t kessoku;
    };
    // Regression: 2 bytes of the step unit from 6.90.021, 14 of the later
    // sampling rules from 6.90.010; figure: 2 of the line join from 7.00.003,
    // 4 of the month-line pitch from 6.90.000.
    const Case cases[] = {
        {"7.00.003", 0, 3, 1},      {"7.00.002", 2, 3, 1},  {"6.90.021", 2, 3, 1},
        {"6.90.020", 4, 3, 1},      {"6.90.010", 4, 3, 1},  {"6.90.009", 18, 3, 1},
        {"6.90.000", 18, 3, 1},     {"6.89.999", 22, 1, 1}, {"6.00.001", 22, 1, 1},
    };
    auto figure = FilledFigure();
    figure->LineKessokuType = 0;
    const int current = int(Saved(*figure).size());
    // For example, 6.90.009 lacks 2 bytes of line join, 2 of step unit and 14 of sampling rules,
    // 18 in all; before 6.90.000 the 4 bytes of month pitch go too, which makes 22.
    for (const Case& c : cases) {
        const QByteArray bytes = Saved(*figure, 0, c.version);
        EXPECT_EQ(int(bytes.size()), current - c.shorter) << c.version;
        CFigCorrelation read;
        Load(read, bytes, c.version);
        EXPECT_EQ(read.LPitchG2, c.pitch) << c.version;
        // The figure has pitch 3 and start month 2. A format without them reads back the defaults
        // 1 and 1, so the pitch tells which start to expect.
        EXPECT_EQ(read.LStartG2, c.pitch == 1 ? 1 : 2) << c.version;
        // Without its own rule a record takes the program's gap setting.
        const bool holdsJoin = QLatin1String(c.version) >= QLatin1String("7.00.003");
        EXPECT_EQ(read.LineKessokuType, holdsJoin ? 0 : c.kessoku) << c.version;
        // Values filled in for missing fields must not leak into the old format: saved again in
        // that version, the record is the same.
        EXPECT_EQ(Saved(read, 0, c.version), bytes) << c.version;
    }
}

TEST_F(CFigCorrelationRecord, OlderFormatsHoldOnlyTheirOwnRegressions)
{
    // A case is held only for daily regressions, dateSpan 0, of rain on water, tilt or extension
    // and of water on tilt or extension. Everything else is expected to read back as a default
    // regression.
    struct Case {
        int16_t base;
        int16_t target;
        int16_t dateSpan;
        bool held;
    };
    const Case cases[] = {
        {EffectiveRainKind, WaterLevelKind, 0, true}, {EffectiveRainKind, GroundTiltKind, 0, true},
        {EffectiveRainKind, GroundExpandKind, 0, true}, {WaterLevelKind, GroundTiltKind, 0, true},
        {WaterLevelKind, GroundExpandKind, 0, true},  {AnchorLoadKind, WaterLevelKind, 0, false},
        {EffectiveRainKind, WaterLevelKind, 1, false}, {WaterLevelKind, WaterLevelKind, 0, false},
        {EffectiveRainKind, TemperatureKind, 0, false},
    };
    for (const Case& c : cases) {
        auto figure = FilledFigure();
        figure->ARWSystemData.MinIndexCheck = c.base;
        figure->ARWSystemData.MaxIndexCheck = c.target;
        figure->ARWSystemData.dateSpan = c.dateSpan;
        // Kept before saving, because writing the older format puts a default regression into the
        // record and must not touch the figure's own.
        const CDataARW own = figure->ARWSystemData;

        CFigCorrelation read;
        // 6.90.009 is the last format in the table without the later sampling rules.
        Load(read, Saved(*figure, 0, "6.90.009"), "6.90.009");
        const CDataARW expected = c.held ? own : CDataARW();
        EXPECT_EQ(read.ARWSystemData.AnalyzeSampling, expected.AnalyzeSampling) << c.base << c.target;
        EXPECT_EQ(read.ARWSystemData.MinIndexCheck, expected.MinIndexCheck) << c.base << c.target;
        EXPECT_EQ(read.ARWSystemData.CorA, expected.CorA) << c.base << c.target;
        EXPECT_EQ(figure->ARWSystemData, own) << "the figure keeps its own regression";
        // The later formats hold every regression.
        CFigCorrelation current;
        Load(current, Saved(*figure));
        EXPECT_EQ(current.ARWSystemData, own);
    }
}

TEST_F(CFigCorrelationRecord, TemplateHoldsTheTwoKindsAndADefaultRegression)
{
    auto figure = FilledFigure();
    figure->ARWSystemData.MinIndexCheck = WaterLevelKind;
    figure->ARWSystemData.MaxIndexCheck = GroundExpandKind;
    // Mode 1 writes a template: the figure's look in full, but of the regression only which kinds
    // it relates.
    const QByteArray bytes = Saved(*figure, 1);

    // The layout of a sheet record of a regression with those kinds and
    // nothing else, so that a reader needs no mode.
    auto expected = FilledFigure();
    expected->ARWSystemData = CDataARW();
    expected->ARWSystemData.MinIndexCheck = WaterLevelKind;
    expected->ARWSystemData.MaxIndexCheck = GroundExpandKind;
    EXPECT_EQ(bytes, Saved(*expected, 0));

    CFigCorrelation read;
    Load(read, bytes, Current, 1);
    EXPECT_EQ(read.ARWSystemData, expected->ARWSystemData);
    // The names, dates and results of the sheet it came from must not travel with the template.
    // Empty places hold the program's own marks for no name, no date and no value.
    EXPECT_EQ(read.ARWSystemData.AnalyzeSetting, QStringLiteral("なし"));
    EXPECT_EQ(read.ARWSystemData.AnalyzeSampling, QStringLiteral("なし"));
    EXPECT_EQ(read.ARWSystemData.DateAnaStart, NoDate);
    EXPECT_EQ(read.ARWSystemData.CorA, MissingValue);
    EXPECT_EQ(read.Title, figure->Title);
    // The figure's own fields are kept as in a sheet: slot 2 still has its mark 4.
    EXPECT_EQ(read.LMark(2), 4);

    // A partner is written in the template's own mode.
    auto shared = FigureWithPartner();
    CFigCorrelation sharedRead;
    Load(sharedRead, Saved(*shared, 1), Current, 1);
    ASSERT_NE(sharedRead.FigShare(), nullptr);
    // Both sides are saved in mode 1, since the read figure no longer has the regression that the
    // original still holds.
    EXPECT_EQ(Saved(sharedRead, 1), Saved(*shared, 1));
}

TEST_F(CFigCorrelationRecord, CopyIsIndependent)
{
    const auto source = FigureWithPartner();
    const QByteArray before = Saved(*source);
    auto copied = source->Copy();
    // Copy returns the base type; the cast shows that the object behind it is a whole regression
    // figure.
    auto* copy = dynamic_cast<CFigCorrelation*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Saved(*copy), before);
    EXPECT_EQ(copy->ARWSystemData.CorrelationErrorText(), QStringLiteral("テスト"));
    // A recording belongs to the figure that drew it; the copy has to draw its own.
    EXPECT_FALSE(copy->Cache().IsCache());
    ASSERT_NE(copy->FigShare(), nullptr);
    EXPECT_NE(copy->FigShare(), source->FigShare());

    // The edits reach into each part that could be shared by mistake: fonts, curve slots,
    // regression, box and partner. If one were, the source's bytes would change.
    copy->Title = QStringLiteral("別");
    copy->TiFont.Size = 9.0;
    copy->MeFont.name = QStringLiteral("別");
    copy->SetlColor(2, 1);
    copy->ARWSystemData.AnalyzeSampling = QStringLiteral("W-2");
    copy->ARWSystemData.SetCorrelationErrorText(QString());
    copy->SetLeft(99.0);
    dynamic_cast<CFigWater&>(*copy->FigShare()).Title = QStringLiteral("別");
    EXPECT_EQ(Saved(*source), before);
}

TEST_F(CFigCorrelationRecord, DataTerm)
{
    struct Case {
        double start;
        double end;
        int16_t dateSpan;
        double wantStart;
        double wantEnd;
    };
    // A missing start gives no term at all, even though an end is set. A term whose start is its
    // end is widened by one step, so that it has a length: a day for dateSpan 0, an hour for
    // dateSpan 1.
    const double d = RegressionSite::Day(0);
    const Case cases[] = {
        {NoDate, d, 0, NoDate, NoDate},
        {d, d + 30, 0, d, d + 30},
        {d, d, 0, d, d + 1},
        {d + 0.5, d + 0.5, 1, d + 0.5, d + 0.5 + 1.0 / 24},
    };
    for (const Case& c : cases) {
        CFigCorrelation figure;
        figure.ARWSystemData.DateAnaStart = c.start;
        figure.ARWSystemData.DateAnaEnd = c.end;
        figure.ARWSystemData.dateSpan = c.dateSpan;
        double start = 0;
        double end = 0;
        figure.GetDataTerm(start, end);
        EXPECT_EQ(start, c.wantStart);
        // A 24th of a day has no exact binary value, so the end is compared with a tolerance.
        EXPECT_NEAR(end, c.wantEnd, 1e-9);
    }
}

// Replaces the slot count of a record saved without partner.
QByteArray WithSlotCount(QByteArray bytes, int16_t count)
{
    // The position is worked out from a default figure's title and fonts, so the record passed in
    // must come from a default figure too; a longer title would move the count.
    const CFigCorrelation figure;
    // Box, sides, flag, IsShared, IsSharedByT, title and the two fonts.
    BinaryWriter head;
    head.WriteLengthString(figure.Title);
    figure.TiFont.FileSave(head, 0);
    figure.DeFont.FileSave(head, 0);
    const int at = CFigure::RecordSize + 8 + 2 + 2 + 2 + int(head.TakeData().size());
    // Low byte first: 4 becomes 04 00 and -2 becomes FE FF.
    bytes[at] = char(count & 0xFF);
    bytes[at + 1] = char((count >> 8) & 0xFF);
    return bytes;
}

TEST_F(CFigCorrelationRecord, StoredCountsAndPartnersAreNotTrusted)
{
    const CFigCorrelation plain;
    const QByteArray valid = Saved(plain);
    {
        CFigCorrelation read;
        // The record holds the last slot number, 3 for the four slots, so writing 3 changes
        // nothing. That this copy loads checks the helper's position before the wrong counts are
        // tried.
        Load(read, WithSlotCount(valid, 3));
    }
    // One slot too many, a negative count and the largest 16-bit number: each must be refused
    // before any slot is read into the figure.
    for (const int16_t count : {int16_t(4), int16_t(-2), int16_t(32767)}) {
        auto target = FilledFigure();
        const QByteArray before = Saved(*target);
        BinaryReader reader(WithSlotCount(valid, count));
        try {
            target->FileLoad(reader, 0, 0, QString::fromLatin1(Current));
            // Reached only if the load accepted the count.
            ADD_FAILURE() << count;
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("件数が正しくありません。"));
        }
        // Loading is all or nothing: the box and title in front of the bad count are intact in the
        // record, yet they must not have reached the figure.
        EXPECT_EQ(Saved(*target), before);
    }

    // A partner with a partner of its own: the flag of a figure alone turned
    // into -1, type 22 and a record of a regression figure that has one.
    const int flagAt = CFigure::RecordSize + 8;
    const QByteArray inner = Saved(*FigureWithPartner());
    // 16 00 is 22, the regression figure's own type, which the factory knows. The load must
    // therefore fail on the partner inside the partner and not on an unknown type. The old 2-byte
    // flag is skipped when the rest is appended.
    QByteArray nested = valid.left(flagAt) + TestBytes::FromHex("FF FF 16 00") + inner + valid.mid(flagAt + 2);
    auto target = FilledFigure();
    const QByteArray before = Saved(*target);
    BinaryReader reader(nested);
    EXPECT_THROW(target->FileLoad(reader, 0, 0, QString::fromLatin1(Current)), DataFileError);
    EXPECT_EQ(Saved(*target), before);

    // A partner type no class is entered for.
    QByteArray unknown = valid.left(flagAt) + TestBytes::FromHex("FF FF 07 00") + valid.mid(flagAt + 2);
    BinaryReader unknownReader(unknown);
    EXPECT_THROW(target->FileLoad(unknownReader, 0, 0, QString::fromLatin1(Current)), DataFileError);
    EXPECT_EQ(Saved(*target), before);
}

TEST_F(CFigCorrelationRecord, DamagedRecordsEndInAClearErrorAndChangeNothing)
{
    for (const bool withPartner : {false, true}) {
        const QByteArray valid = Saved(*(withPartner ? FigureWithPartner() : FilledFigure()));
        auto target = std::make_unique<CFigCorrelation>();
        // Two values that differ from the records being loaded, so that even a partial load shows
        // in the saved bytes.
        target->Title = QStringLiteral("そのまま");
        target->ARWSystemData.AnalyzeSampling = QStringLiteral("W-9");
        int truncatedAccepted = 0;
        TestBytes::ForEachDamagedCopy(valid, 400, [&](const QByteArray& bytes) {
            // Taken anew for each copy: a changed byte can still make a valid record, which then
            // loads and rightly changes the target.
            const QByteArray before = Saved(*target);
            BinaryReader reader(bytes);
            try {
                target->FileLoad(reader, 0, 0, QString::fromLatin1(Current));
                // Counts only records that are a shortened beginning of the valid one; a damaged
                // byte may load, but a missing end may not. Any exception other than DataFileError
                // leaves the callback and fails the test.
                if (bytes.size() < valid.size() && valid.startsWith(bytes))
                    ++truncatedAccepted;
            } catch (const DataFileError& error) {
                EXPECT_FALSE(error.Message().isEmpty());
                EXPECT_EQ(Saved(*target), before);
            }
        });
        EXPECT_EQ(truncatedAccepted, 0) << withPartner;
    }
}

// Looking up a target needs real gauge tables, so this test takes the site fixture and not the
// record fixture above.
class CFigCorrelationTarget : public RegressionSite::RegressionFixture {};

TEST_F(CFigCorrelationTarget, TargetGaugeIsLookedUpInItsOwnKind)
{
    using namespace RegressionSite;
    AddWeather(KindRain, QStringLiteral("G"), 0, Daily({1, 2}));
    // Both gauges are called G, and the rain gauge is entered first, so a search by name alone
    // would stop at the wrong one.
    const int32_t temperature = Add(KindTemperat, QStringLiteral("G"));
    AddWater(QStringLiteral("W-1"), Daily({1, 2}));

    CFigCorrelation figure;
    figure.ARWSystemData.AnalyzeSampling = QStringLiteral("G");
    figure.ARWSystemData.MaxIndexCheck = TemperatureKind;
    // Not the rain gauge of the same name, which comes first in the table.
    EXPECT_EQ(figure.FindTargetGauge(), temperature);
    figure.ARWSystemData.MaxIndexCheck = EffectiveRainKind;
    // Effective rainfall is no target kind: -1, although a rain gauge of that name exists.
    EXPECT_EQ(figure.FindTargetGauge(), -1);
    figure.ARWSystemData.MaxIndexCheck = 10;
    EXPECT_EQ(figure.FindTargetGauge(), -1);
    figure.ARWSystemData.MaxIndexCheck = WaterLevelKind;
    // The name is still G, and no water gauge bears it; gauges of other kinds must not stand in.
    EXPECT_EQ(figure.FindTargetGauge(), -1);
    figure.ARWSystemData.AnalyzeSampling = QStringLiteral("W-1");
    // The index counts within the water table, so W-1 is 0 even though it was added after the two
    // weather gauges.
    EXPECT_EQ(figure.FindTargetGauge(), 0);
}

} // namespace
} // namespace correlation_figure
