// The failure-prediction figure's record: its size at each version, every
// layout read back, templates, older sheets, copies and damaged records.
#include "CollapseFigureFixture.h"

#include "common/DataFileError.h"
#include "common/ProgramSettings.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "document/FigureFormats.h"
#include "document/elements/CFigBlank.h"
#include "TestBytes.h"

#include <gtest/gtest.h>

using namespace CollapseFigureFixture;

namespace {

// Counted from the record's fields: the base record 40, frame sides 8, method
// 4, kind 2, an empty name 2, creep start 8, interval, trials and unit 6, pile
// span 8, the three answers 24, a default font 25 ("ＭＳ Ｐ明朝" is 11 bytes),
// the four graphs 164 plus their titles 8 + 14 + 8 + 8, the legend font 25,
// twelve scale pairs 120, four time values 32, three tick styles 6, the tick
// font 25, three flags 6, three lines 24, reference value and answer index 12,
// five empty counts 20, month-line pitch and start 4, line joining 2.
constexpr qsizetype NewRecord = 605;

// Saves the failure-prediction figure to bytes at several file versions, loads them back and
// compares whole records, so that one comparison covers the saved fields together. The Layouts
// table says which version holds which later fields and drives the size and round-trip tests. The
// other tests cover templates, older sheets, copies and damaged input, where a refused load must
// leave its target unchanged. Factory registrations and the program's line-joining setting are
// global, so the fixture puts them back after each test.
struct Layout {
    const char* version;
    qsizetype size;
    bool answerIndex;
    bool monthPitch;
    bool lineJoin;
};
// Each row takes off the fields its version lacks: 605 - 12 - 4 - 2 = 587 bytes for 4.00.000, 599
// for 4.00.007 and 603 up to 7.00.002. The neighbours 7.00.002 and 7.00.003 pin the step at which
// line joining enters the record.
constexpr Layout Layouts[] = {
    {"4.00.000", NewRecord - 12 - 4 - 2, false, false, false},
    {"4.00.007", NewRecord - 4 - 2, true, false, false},
    {"6.90.000", NewRecord - 2, true, true, false},
    {"7.00.002", NewRecord - 2, true, true, false},
    {"7.00.003", NewRecord, true, true, true},
    {"7.03.000", NewRecord, true, true, true},
};

class CFigCollapseRecordTest : public ::testing::Test {
protected:
    // Loading a ColFigure creates its figures from their type codes, so the figure and the blank
    // one that replaces it in older sheets must both be registered.
    void SetUp() override
    {
        FigureFactory::Register(CFigCollapse::TypeCode, [] { return std::make_unique<CFigCollapse>(); });
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigCollapse::TypeCode);
        FigureFactory::Unregister(CFigBlank::TypeCode);
        ProgramSettings.DefaultLineKessokuType = 0;
    }
};

TEST_F(CFigCollapseRecordTest, ANewFigureIsCountedFieldByFieldAndReadsBackAsNew)
{
    const CFigCollapse fresh;
    for (const Layout& layout : Layouts)
        EXPECT_EQ(Saved(fresh, layout.version).size(), layout.size) << layout.version;

    CFigCollapse read;
    ASSERT_TRUE(Load(read, Saved(fresh)));
    EXPECT_TRUE(read.bRecalcNeed);
    // Equal bytes show only that saving and loading agree; the single values below pin the
    // defaults themselves, which a round trip would carry over even if wrong.
    EXPECT_EQ(Saved(read), Saved(fresh));
    EXPECT_EQ(read.Height(), 250.0);
    EXPECT_EQ(read.Title(CollapseGraphCorrelation), QStringLiteral("相関図"));
    EXPECT_EQ(read.Title(CollapseGraphFailureTimes), QStringLiteral("崩壊予測時間"));
    EXPECT_EQ(read.Title(CollapseGraphPredicted), QStringLiteral("変動量"));
    EXPECT_EQ(read.LineData(CollapseGraphFailureTimes).LMark, 9);
    EXPECT_EQ(read.LineData(CollapseGraphMeasured).lColor, 10);
    EXPECT_EQ(read.LineData(CollapseGraphPredicted).lColor, 13);
    EXPECT_EQ(read.AnswerFont.Size, 5.0);
    EXPECT_EQ(read.AnswerFont.Color, 12);
    EXPECT_EQ(read.FontData(0).Direction, 0);
    EXPECT_TRUE(read.IsAutoMemori(2, 3));
    EXPECT_EQ(read.MemoriValue(1, 0), MissingValue);
    EXPECT_EQ(read.MemoriTimeSubPitch, 0.25);
    EXPECT_EQ(read.GetCalcStepText(), QStringLiteral("10 分"));
}

TEST_F(CFigCollapseRecordTest, EveryLayoutReadsBackWhatItHoldsAndDefaultsTheRest)
{
    CFigCollapse source;
    Fill(source);
    ProgramSettings.DefaultLineKessokuType = 1;
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.version);
        CFigCollapse read;
        // Set to 0 while the program setting is 1, so that a 1 afterwards must come from Load and
        // not from construction.
        read.LineKessokuType = 0;
        const QByteArray bytes = Saved(source, layout.version);
        ASSERT_TRUE(Load(read, bytes, layout.version));
        EXPECT_EQ(Saved(read, layout.version), bytes);
        // The layout's flags choose between the source's value and the default: at 4.00.007 the
        // reference value is 12.5 and the answer index 4, while month-line pitch and start still
        // fall back to 1.
        EXPECT_EQ(read.StandardValue, layout.answerIndex ? 12.5 : 0.0);
        EXPECT_EQ(read.AnswerTimeIndex, layout.answerIndex ? 4 : -1);
        EXPECT_EQ(read.LPitchG2, layout.monthPitch ? 3 : 1);
        EXPECT_EQ(read.LStartG2, layout.monthPitch ? 4 : 1);
        // Files older than the rule take the program's setting.
        EXPECT_EQ(read.LineKessokuType, 1);
        EXPECT_EQ(read.CollapseDataArray(CollapseSeriesAllReadings).size(), 6u);
        EXPECT_EQ(read.fileName, source.fileName);
        EXPECT_TRUE(read.bRecalcNeed);
    }
    // With the setting turned round, an older layout must give 0, which shows that the 1 above
    // followed the setting and was no fixed default.
    ProgramSettings.DefaultLineKessokuType = 0;
    CFigCollapse read;
    ASSERT_TRUE(Load(read, Saved(source, "7.00.002"), "7.00.002"));
    EXPECT_EQ(read.LineKessokuType, 0);
}

TEST_F(CFigCollapseRecordTest, ATemplateHoldsNoInstrumentAnswersOrPointsButEveryStyle)
{
    CFigCollapse source;
    Fill(source);
    const QByteArray bytes = Saved(source, "7.03.000", CFigCollapse::TemplateMode);
    CFigCollapse read;
    ASSERT_TRUE(Load(read, bytes, "7.03.000", CFigCollapse::TemplateMode));
    EXPECT_TRUE(read.fileName.isEmpty());
    EXPECT_EQ(read.CalcStartTime, NoDate);
    EXPECT_EQ(read.AnswerTime, NoDate);
    EXPECT_EQ(read.AnswerKaiki, MissingValue);
    EXPECT_EQ(read.AnswerCollapse, MissingValue);
    for (int16_t s = 0; s < CFigCollapse::SeriesCount; ++s)
        EXPECT_FALSE(read.IsCollectionExist(s)) << s;
    // The record of a figure without instrument and points, all else kept.
    CFigCollapse bare;
    bare.CopyFrom(source);
    bare.fileName.clear();
    bare.CalcStartTime = bare.AnswerTime = NoDate;
    bare.AnswerKaiki = bare.AnswerCollapse = MissingValue;
    for (int16_t s = 0; s < CFigCollapse::SeriesCount; ++s)
        bare.SetCollapseDataArray(s, {});
    // A template has the ordinary layout with the sheet's own data blanked, so its bytes equal a
    // normal save of the stripped figure.
    EXPECT_EQ(bytes, Saved(bare));
    EXPECT_EQ(Saved(read), Saved(bare));
    // Writing the template left the figure as it was.
    EXPECT_EQ(source.fileName, QStringLiteral("伸縮計Ｓ－１"));
}

TEST_F(CFigCollapseRecordTest, ASheetOlderThanTheFigureHoldsABlankRow)
{
    EXPECT_TRUE(FigureFormats::FormatLacksFigure(CFigCollapse::TypeCode, QStringLiteral("3.99.999")));
    EXPECT_FALSE(FigureFormats::FormatLacksFigure(CFigCollapse::TypeCode, QStringLiteral("4.00.000")));
    for (const char* version : {"3.99.999", "4.00.000"}) {
        ColFigure figures;
        auto figure = std::make_unique<CFigCollapse>();
        Fill(*figure);
        figures.Add(std::move(figure));
        BinaryWriter writer;
        figures.FileSave(writer, 0, QString::fromLatin1(version));
        ColFigure opened;
        BinaryReader reader(writer.Data());
        opened.FileLoad(reader, 0, 2, QString::fromLatin1(version));
        // The loader must take exactly the bytes the writer put down, also for the blank row at
        // 3.99.999; otherwise whatever follows the figure would be read from the wrong place.
        EXPECT_TRUE(reader.AtEnd()) << version;
        ASSERT_EQ(opened.count(), 1);
        // Comparing as text gives the right order because both version strings have the same
        // width.
        const bool lacks = QLatin1String(version) < QLatin1String("4.00.000");
        EXPECT_EQ(opened.Item(1)->FigType(), lacks ? CFigBlank::TypeCode : CFigCollapse::TypeCode) << version;
    }
}

TEST_F(CFigCollapseRecordTest, ACopyIsDeepEqualInEverySavedFieldAndNotPendingRecalculation)
{
    CFigCollapse source;
    Fill(source);
    // Raised on the source so that the false checked below shows Copy does not carry the flag
    // over.
    source.bRecalcNeed = true;
    const std::unique_ptr<CFigure> copied = source.Copy();
    auto* copy = dynamic_cast<CFigCollapse*>(copied.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Saved(*copy), Saved(source));
    EXPECT_FALSE(copy->bRecalcNeed);
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_EQ(copy->WriteWaku(side), source.WriteWaku(side));
    // Changing the copy's fonts, lines and points leaves the source alone.
    const QByteArray before = Saved(source);
    copy->AnswerFont.Size = 9.0;
    copy->LineData(0).lColor = 1;
    copy->FontData(1).name = QStringLiteral("別");
    copy->MonthLine.LStyle = 0;
    copy->CollapseDataArray(2).front().DataX = 77.0;
    copy->CollapseDataArray(4).clear();
    EXPECT_EQ(Saved(source), before);
}

TEST_F(CFigCollapseRecordTest, CountsAndNamesBeyondTheBytesLeftAreRefused)
{
    CFigCollapse source;
    const QByteArray valid = Saved(source);
    // The name's count stands after the base record, frame sides, method and kind.
    constexpr qsizetype NameAt = 40 + 8 + 4 + 2;
    // The first point count stands before the month-line pitch, start and joining.
    constexpr qsizetype FirstCountAt = NewRecord - 6 - 20;
    struct Case {
        qsizetype at;
        QByteArray bytes;
    };
    // These offsets hold because the source is a new figure with an empty name and no points: the
    // name count is at 54 and the first point count at 605 - 6 - 20 = 579. The third count, at
    // 587, has only 14 bytes after it, so even a small count there asks for more than is left.
    const Case cases[] = {
        {NameAt, TestBytes::FromHex("FF 7F")},
        {NameAt, TestBytes::FromHex("FF FF")},
        {FirstCountAt, TestBytes::FromHex("FF FF FF 7F")},
        {FirstCountAt, TestBytes::FromHex("FF FF FF FF")},
        {FirstCountAt + 8, TestBytes::FromHex("19 00 00 00")},
    };
    for (const Case& c : cases) {
        QByteArray bytes = valid;
        // As many bytes go in as come out, so the record keeps its length and a refusal is due to
        // the count, not to a short record.
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        CFigCollapse target;
        Fill(target);
        const QByteArray before = Saved(target);
        try {
            Load(target, bytes);
            ADD_FAILURE() << "read without an error at " << c.at;
        } catch (const DataFileError& e) {
            if (c.bytes != TestBytes::FromHex("FF FF")) {
                EXPECT_EQ(e.Message(), QStringLiteral("件数が正しくありません。")) << c.at;
            }
        }
        EXPECT_EQ(Saved(target), before) << c.at;
    }
}

TEST_F(CFigCollapseRecordTest, ADamagedRecordAtAnyByteLeavesTheFigureAsItWas)
{
    CFigCollapse source;
    Fill(source);
    const QByteArray valid = Saved(source);
    CFigCollapse target;
    target.fileName = QStringLiteral("元のまま");
    const QByteArray before = Saved(target);
    int refused = 0;
    // One target serves all the copies, so each pass has to end with it back in its starting
    // state. An ASSERT in here leaves only the lambda, not the test.
    TestBytes::ForEachDamagedCopy(valid, 400, [&](const QByteArray& bytes) {
        try {
            Load(target, bytes);
            // A damage the record cannot tell (a value changed) reads; put it back.
            ASSERT_TRUE(Load(target, before));
            // A successful load raises the flag; lowering it lets the next refused load show that
            // it left the flag alone.
            target.bRecalcNeed = false;
        } catch (const DataFileError&) {
            ++refused;
            ASSERT_EQ(Saved(target), before) << bytes.size();
            ASSERT_FALSE(target.bRecalcNeed);
        }
    });
    // Keeps the test from passing when nearly every damaged copy loads: there must be at least as
    // many refusals as the record has bytes.
    EXPECT_GE(refused, valid.size());
}

} // namespace
