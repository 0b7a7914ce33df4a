// The condition scan dialog driven as a user does, over a small in-memory site.

#include "../regression/RegressionSite.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "analysis/regression/ARWcalcModuleReport.h"
#include "analysis/regression/scan/ARWScanEngine.h"
#include "analysis/regression/scan/ARWScanForm.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace scan_form_test {

using namespace RegressionSite;

const QString Rain = QStringLiteral("雨量計A");
const QString Water = QStringLiteral("W-1");

// Each test gets a fresh site with one rain gauge and one water gauge over 120 days, and a base
// regression between them. The form is given the base, runs real regressions on this data, and its
// widgets and state are read directly.
class ARWScanFormTest : public RegressionFixture {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        // The level starts as missing on every day, and only each third day is then filled in, so
        // the water gauge has gaps as well as values.
        std::vector<double> rain(120), level(120, MissingValue);
        double wet = 0;
        for (int i = 0; i < 120; ++i) {
            rain[size_t(i)] = (i * 37 % 11 < 4) ? double(i * 13 % 41) : 0.0;
            // The level follows a rain sum that fades by 0.8 a day, plus a small wobble, so r is
            // high but not perfect. On day 3 the rain is 39 and the level is 2.0 + 1.56 + 0.3 =
            // 3.86.
            wet = wet * 0.8 + rain[size_t(i)];
            if (i % 3 == 0)
                level[size_t(i)] = 2.0 + wet * 0.04 + double(i * 7 % 5) * 0.3;
        }
        AddWeather(KindRain, Rain, 0, Daily(rain));
        AddWater(Water, Daily(level));
        base = Regression(EffectiveRainKind, Rain, WaterLevelKind, Water, 119);
        // Starting at day 40 leaves more than 30 days of rain before the first analysed day,
        // enough for the accumulated days of n = 30.
        base.DateSamplingStart = base.DateAnaStart = Day(40);
    }

    static QString Text(SpreadGrid& grid, int32_t col, int32_t row)
    {
        // Row 0 holds the column heads, so the same call reads heads and results.
        QString text;
        grid.GetText(col, row, text);
        return text;
    }

    // Shown and active, as the modal dialog is: clicks move the focus.
    static void Show(ARWScanForm& form)
    {
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }

    // The click on another widget takes the focus from the box, as a user would. The tests read
    // the formatted text and the new count only after that, so `next` has to be a visible widget
    // other than the box itself.
    static void Leave(QLineEdit* box, const QString& text, QWidget* next)
    {
        TypeInto(box, text);
        ClickInto(next);
    }

    // The form writes the chosen pattern back into the object it was prepared with, so this one
    // changes when OK applies a result.
    CDataARW base;
};

TEST_F(ARWScanFormTest, OpensOnTheCallersSettingsWithOnePattern)
{
    // From and to both open on the caller's own value, so the scan covers one pattern until the
    // user widens a range. The steps open on 0.01, 1 and 1.
    ARWScanForm form;
    form.PreparationScanForm(base);
    Show(form);
    // The three boxes of a row are from, to and step, in that order.
    const auto texts = [](const std::array<QLineEdit*, 3>& boxes) {
        return QStringList{boxes[0]->text(), boxes[1]->text(), boxes[2]->text()};
    };
    EXPECT_EQ(texts(form.TextJ1), (QStringList{"  0.900", "  0.900", "  0.010"}));
    EXPECT_EQ(texts(form.TextJ2), (QStringList{"  30", "  30", "   1"}));
    EXPECT_EQ(texts(form.TextJ3), (QStringList{"   0", "   0", "   1"}));
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 1 件"));
    EXPECT_EQ(form.LabelAnalyzeSetting->text(), QStringLiteral("基本データ - 雨量計A"));
    EXPECT_EQ(form.FrameJikkoSetting->title(), QStringLiteral("相関関係 雨量計A の設定（実効雨量)"));
    EXPECT_EQ(form.FrameSampling->title(), QStringLiteral("相関関係 W-1 のサンプリング設定（孔内水位)"));
    // Index 0 is the start date. A daily term shows the date alone, padded by two blanks.
    EXPECT_EQ(form.LabelAnalyzeTermDate[0]->text(), QStringLiteral("  2020/05/11"));
    EXPECT_TRUE(form.FrameJikkoSetting->isVisible());
    // The base is effective rain and the target a water level, so the rain frame shows while the
    // water delay and the tilt components stay hidden.
    EXPECT_FALSE(form.FrameWaterSetting->isVisible());
    EXPECT_FALSE(form.ComboTiltTarget->isVisible());
    EXPECT_FALSE(form.CommandReport->isEnabled());
    EXPECT_FALSE(form.CommandStop->isVisible());
    EXPECT_TRUE(form.TextAnswer->text().isEmpty());
    SaveShot(form, QStringLiteral("ARWScanFormOpened"));

    // Both in both groups and every rule: × 12.
    QTest::mouseClick(form.OptionAnalyzeTarget[2], Qt::LeftButton);
    QTest::mouseClick(form.OptionFormulaChoice[2], Qt::LeftButton);
    QTest::mouseClick(form.OptionSampling[3], Qt::LeftButton);
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 12 件"));
    // The α values become 0.5, 0.65, 0.8 and 0.9, and four of them times the 12 choices give 48.
    Leave(form.TextJ1[1], QStringLiteral("0.9"), form.TextJ1[0]);
    Leave(form.TextJ1[0], QStringLiteral("0.5"), form.TextJ1[2]);
    Leave(form.TextJ1[2], QStringLiteral("0.15"), form.TextJ2[0]);
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 48 件"));
}

TEST_F(ARWScanFormTest, ARefusedBoxTellsItsRangeAndReverts)
{
    // `row` picks the boxes of α, n or d and `index` picks from, to or step. The limits belong to
    // the box: a step of d must be at least 1, while its from may be 0.
    struct Case {
        int row;
        int index;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {0, 0, "0", "値が有効範囲にありません。\r入力範囲(0.001～1)"},
        {0, 1, "1.5", "値が有効範囲にありません。\r入力範囲(0.001～1)"},
        {0, 0, "0.1234", "値の精度が有効ではありません。\r入力範囲(0.001～1)"},
        {0, 2, "", "\r入力範囲(0.001～1)"}, // an empty box: the message starts with an empty line
        {2, 2, "0", "値が有効範囲にありません。\r入力範囲(1～99)"},
        {1, 0, "abc", "値が有効ではありません。\r入力範囲(1～999)"},
    };
    for (const Case& c : cases) {
        // Each case gets its own form, so a refused value cannot affect the next case.
        ARWScanForm form;
        form.PreparationScanForm(base);
        Show(form);
        RecordedMessageBoxes boxes;
        const std::array<QLineEdit*, 3>& row = c.row == 0 ? form.TextJ1 : c.row == 1 ? form.TextJ2 : form.TextJ3;
        // Kept before typing, since a refused box must return to this value and not to an empty
        // text.
        const QString before = row[size_t(c.index)]->text();
        Leave(row[size_t(c.index)], c.typed, form.OptionFormulaChoice[0]);
        // One message exactly: giving the focus back to the box must not set off a second one.
        ASSERT_EQ(boxes.Texts().size(), 1) << c.typed.toStdString();
        EXPECT_EQ(boxes.Texts()[0], c.message);
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        // The box takes the focus back, which trims its leading blanks.
        EXPECT_EQ(row[size_t(c.index)]->text().trimmed(), before.trimmed());
        if (c.typed == QStringLiteral("0.1234"))
            SaveShot(form, QStringLiteral("ARWScanFormRefusedBox"));
    }
    // A d from of 0 is accepted.
    ARWScanForm form;
    form.PreparationScanForm(base);
    Show(form);
    RecordedMessageBoxes boxes;
    // Delays 0, 1, 2 and 3 make the four patterns. Typing 0 over the 0 already there still runs
    // the check on that box.
    Leave(form.TextJ3[1], QStringLiteral("3"), form.TextJ3[0]);
    Leave(form.TextJ3[0], QStringLiteral("0"), form.OptionFormulaChoice[0]);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(form.TextJ3[1]->text(), QStringLiteral("   3"));
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 4 件"));
}

TEST_F(ARWScanFormTest, FramesFollowTheBaseKindAndTheInterval)
{
    {
        // The water base shows the delay frame in place of the rain frame, and the tilt target
        // brings up the component combo.
        CDataARW water = Regression(WaterLevelKind, Water, GroundTiltKind, Water, 10);
        ARWScanForm form;
        form.PreparationScanForm(water);
        Show(form);
        EXPECT_FALSE(form.FrameJikkoSetting->isVisible());
        EXPECT_TRUE(form.FrameWaterSetting->isVisible());
        EXPECT_TRUE(form.ComboTiltTarget->isVisible());
        EXPECT_EQ(form.ComboTiltTarget->count(), 4);
        EXPECT_EQ(form.TextWaterDelay[0]->text(), QStringLiteral("  0"));
        SaveShot(form, QStringLiteral("ARWScanFormWaterBase"));
    }
    {
        // A base that is neither rain nor water has no range to scan, so only the choices
        // multiply: one pattern times both formulas is 2.
        CDataARW other = Regression(GroundExpandKind, Water, WaterLevelKind, Water, 10);
        ARWScanForm form;
        form.PreparationScanForm(other);
        Show(form);
        EXPECT_FALSE(form.FrameJikkoSetting->isVisible());
        EXPECT_FALSE(form.FrameWaterSetting->isVisible());
        QTest::mouseClick(form.OptionFormulaChoice[2], Qt::LeftButton);
        EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 2 件"));
    }
    {
        CDataARW hourly = base;
        hourly.dateSpan = 1;
        // Times are fractions of a day, so 13.5 / 24 is 13:30, and the labels show the time only
        // when the interval is hourly.
        hourly.DateSamplingStart = hourly.DateAnaStart = Day(40) + 13.5 / 24;
        ARWScanForm form;
        form.PreparationScanForm(hourly);
        Show(form);
        EXPECT_TRUE(form.TextJ1[0]->isVisible());
        // The boxes of n and d are hidden by the hour because only α is scanned then.
        EXPECT_FALSE(form.TextJ2[0]->isVisible());
        EXPECT_FALSE(form.TextJ3[0]->isVisible());
        EXPECT_EQ(form.LabelAnalyzeTermDate[0]->text(), QStringLiteral("2020/05/11 13:30"));
        EXPECT_EQ(form.LabelSamplingTermDate[1]->text(), QStringLiteral("2020/07/29 00:00"));
        SaveShot(form, QStringLiteral("ARWScanFormHourly"));
    }
}

// A complete scan paints the best cell and enables the report; OK hands the
// best pattern to the caller.
TEST_F(ARWScanFormTest, ACompleteScanPaintsTheBestAndOkAppliesIt)
{
    ARWScanForm form;
    form.PreparationScanForm(base);
    Show(form);
    // Both formulas, α at 0.5, 0.7 and 0.9, and d from 0 to 2 give 2 × 3 × 3 = 18 patterns. The
    // delays are columns, so the grid has 6 rows.
    QTest::mouseClick(form.OptionFormulaChoice[2], Qt::LeftButton);
    Leave(form.TextJ1[0], QStringLiteral("0.5"), form.TextJ1[2]);
    Leave(form.TextJ1[2], QStringLiteral("0.2"), form.TextJ3[1]);
    Leave(form.TextJ3[1], QStringLiteral("2"), form.TextJ2[0]);
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 18 件"));
    RecordedMessageBoxes boxes;
    // The click returns only when the scan has ended, so the results can be read on the next line.
    ClickInto(form.CommandScanningStart);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("全 18 件の走査完了"));
    EXPECT_TRUE(form.CommandReport->isEnabled());
    EXPECT_FALSE(form.ProgressBarCalc->isVisible());
    EXPECT_FALSE(form.LabelMessage->isVisible());
    SpreadGrid& grid = *form.SpreadResults;
    EXPECT_EQ(grid.MaxRows(), 6);
    EXPECT_EQ(Text(grid, 6, 0), QStringLiteral("d=0"));
    EXPECT_EQ(Text(grid, 8, 0), QStringLiteral("d=2"));
    // Row 3 is the last α of the first formula; rows 4 to 6 repeat the α values for the second.
    EXPECT_EQ(Text(grid, 4, 3), QStringLiteral("  0.900"));
    // A reference into the form's state, which stays valid after OK because the form lives to the
    // end of the test.
    const CDataARW& best = form.State().MaxCorrelationData;
    // Without this check a scan in which everything failed would be compared by its MissingValue.
    ASSERT_NE(best.CorrelationValue(), MissingValue);
    EXPECT_EQ(form.TextAnswer->text(), QStringLiteral(" ") + QString::number(best.CorrelationValue(), 'f', 5));
    // The scan leaves the cursor on the best cell, so its text must be the same r as in the answer
    // box.
    const int32_t col = grid.ActiveCol(), row = grid.ActiveRow();
    EXPECT_EQ(Text(grid, col, row), QString::number(best.CorrelationValue(), 'f', 5));
    SaveShot(form, QStringLiteral("ARWScanFormComplete"));

    ClickInto(form.OKButton);
    // -1 means that a pattern was applied to the caller's object; a scan with nothing to apply
    // returns 0.
    EXPECT_EQ(form.ReturnCode(), -1);
    EXPECT_EQ(base.JiAlpha, best.JiAlpha);
    EXPECT_EQ(base.JiDelayDays, best.JiDelayDays);
    EXPECT_EQ(base.CorrelationValue(), best.CorrelationValue());
}

// While the scan runs only the stop button acts; the stop comes after the row.
TEST_F(ARWScanFormTest, AStoppedScanSelectsTheBestSoFarAndKeepsTheReportOff)
{
    ARWScanForm form;
    form.PreparationScanForm(base);
    Show(form);
    Leave(form.TextJ1[0], QStringLiteral("0.5"), form.TextJ1[2]);
    Leave(form.TextJ1[2], QStringLiteral("0.1"), form.TextJ3[1]);
    Leave(form.TextJ3[1], QStringLiteral("2"), form.TextJ2[0]);
    RecordedMessageBoxes boxes;
    bool checked = false;
    // Queued before the start, because the click below does not return until the scan is over. The
    // timer fires inside the scan, at a point where it lets events through, and finds the form in
    // its running state.
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.CommandStop->isVisible());
        EXPECT_FALSE(form.CommandScanningStart->isVisible());
        EXPECT_TRUE(form.LabelMessage->isVisible());
        for (QWidget* off : std::initializer_list<QWidget*>{form.OKButton, form.CANCELButton, form.CommandReport,
                                                            form.FrameJikkoSetting, form.FrameSampling})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        // Closing, Escape and reject must all be ignored while the scan runs, since the form would
        // otherwise vanish under it.
        form.close();
        QTest::keyClick(&form, Qt::Key_Escape);
        form.reject();
        EXPECT_TRUE(form.isVisible());
        SaveShot(form, QStringLiteral("ARWScanFormRunning"));
        QTest::mouseClick(form.CommandStop, Qt::LeftButton);
        // Set last and asserted after the scan, so that the test cannot pass when the timer never
        // fired and none of the checks above ran.
        checked = true;
    });
    ClickInto(form.CommandScanningStart);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("条件走査は中断されました。")});
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Information);
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("条件走査を中断しました。"));
    EXPECT_FALSE(form.CommandReport->isEnabled());
    EXPECT_TRUE(form.OKButton->isEnabled());
    EXPECT_TRUE(form.CommandScanningStart->isVisible());
    // Stopped after the first row of three d columns.
    SpreadGrid& grid = *form.SpreadResults;
    // Columns 6 to 8 are d=0 to d=2. The last cell of row 1 is filled and the first of row 2 is
    // empty, so the stop fell between the rows.
    EXPECT_FALSE(Text(grid, 8, 1).isEmpty());
    EXPECT_TRUE(Text(grid, 6, 2).isEmpty());
    EXPECT_EQ(grid.ActiveRow(), 1);
    // Index 3 would be the first pattern of row 2, and it still equals a default CDataARW.
    EXPECT_EQ(form.State().ScanningPatternData[3], CDataARW());
    SaveShot(form, QStringLiteral("ARWScanFormStopped"));
    // The best so far can still be applied.
    ClickInto(form.OKButton);
    EXPECT_EQ(form.ReturnCode(), -1);
}

TEST_F(ARWScanFormTest, WhenEveryPatternFailsOkLeavesTheCallerAlone)
{
    CDataARW missing = base;
    // No gauge has this name, so each regression fails for want of data.
    missing.AnalyzeSampling = QStringLiteral("無い水位計");
    // Taken before the form sees the object, to show that OK changes nothing in it.
    const CDataARW before = missing;
    ARWScanForm form;
    form.PreparationScanForm(missing);
    Show(form);
    Leave(form.TextJ3[1], QStringLiteral("1"), form.TextJ2[0]);
    RecordedMessageBoxes boxes;
    ClickInto(form.CommandScanningStart);
    EXPECT_EQ(Text(*form.SpreadResults, 6, 1), QStringLiteral("-"));
    EXPECT_EQ(Text(*form.SpreadResults, 7, 1), QStringLiteral("-"));
    EXPECT_TRUE(form.TextAnswer->text().isEmpty());
    // This scan did complete, but without a valid r there is nothing to report.
    EXPECT_FALSE(form.CommandReport->isEnabled());
    SaveShot(form, QStringLiteral("ARWScanFormAllFailed"));
    ClickInto(form.OKButton);
    // OK still closes the form, but with 0, and the caller's settings are not overwritten by an
    // empty best.
    EXPECT_EQ(form.ReturnCode(), 0);
    EXPECT_EQ(missing, before);
}

// The start exchanges reversed boxes and cuts a step wider than the range.
TEST_F(ARWScanFormTest, TheStartTidiesTheBoxesItScans)
{
    ARWScanForm form;
    form.PreparationScanForm(base);
    Show(form);
    // Each box is checked by itself, so a from above its to, and a step wider than both, are
    // accepted here and put right at the start.
    Leave(form.TextJ1[0], QStringLiteral("0.9"), form.TextJ1[1]);
    Leave(form.TextJ1[1], QStringLiteral("0.7"), form.TextJ1[2]);
    Leave(form.TextJ1[2], QStringLiteral("0.5"), form.TextJ2[0]);
    // The count uses the distance between the ends, 0.2. The step of 0.5 is wider than that, which
    // leaves the two ends 0.7 and 0.9.
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 2 件"));
    RecordedMessageBoxes boxes;
    ClickInto(form.CommandScanningStart);
    // The tidied values go back into the boxes, so the user sees what was really scanned: 0.7 to
    // 0.9 by 0.2.
    EXPECT_EQ(form.TextJ1[0]->text(), QStringLiteral("  0.700"));
    EXPECT_EQ(form.TextJ1[1]->text(), QStringLiteral("  0.900"));
    EXPECT_EQ(form.TextJ1[2]->text(), QStringLiteral("  0.200"));
    EXPECT_EQ(form.State().LastScanningSetData.JiAlphaFor, 0.7);
    // Days run from 30 to 30, and a range of one value is stored with a step of 0.
    EXPECT_EQ(form.State().LastScanningSetData.JiDaysStep, 0.0);
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("全 2 件の走査完了"));
}

TEST_F(ARWScanFormTest, TooManyPatternsAreRefusedWithTheirCount)
{
    ARWScanForm form;
    form.PreparationScanForm(base);
    Show(form);
    // α from 0.001 to 0.9 by 0.001 is 900 values, and n from 1 to 999 is 999, so 900 × 999 =
    // 899100 patterns, above the limit of 100000.
    Leave(form.TextJ1[0], QStringLiteral("0.001"), form.TextJ1[2]);
    Leave(form.TextJ1[2], QStringLiteral("0.001"), form.TextJ2[1]);
    Leave(form.TextJ2[1], QStringLiteral("999"), form.TextJ2[0]);
    Leave(form.TextJ2[0], QStringLiteral("1"), form.TextJ3[0]);
    EXPECT_EQ(form.LabelPatternCount->text(), QStringLiteral("走査対象 899100 件"));
    RecordedMessageBoxes boxes;
    ClickInto(form.CommandScanningStart);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains(QStringLiteral("899100 件")));
    // The refusal comes before the pattern list is filled, and the form can be used again at once.
    EXPECT_TRUE(form.State().ScanningPatternData.empty());
    EXPECT_TRUE(form.OKButton->isEnabled());
}

// The report goes through the print engine's page builder to this instance's
// state, behind the preview; without a complete scan nothing is printed.
TEST_F(ARWScanFormTest, TheReportIsBuiltFromTheLoadedInstance)
{
    ARWcalcModule::RegisterRegressionReport();
    int built = 0;
    // Stands in for the builder and passes the work to the loaded form, counting its calls. The
    // form must be in its busy state meanwhile, with the message shown and OK disabled.
    ARWcalcModule::ScanReportBuilder = [&](PrintDocument& vs, int16_t& left, int16_t& top) {
        ++built;
        // On failure this leaves only the builder, before the pointer is used in the lines below.
        ASSERT_NE(ARWScanForm::LoadedInstance(), nullptr);
        EXPECT_TRUE(ARWScanForm::LoadedInstance()->LabelMessage->isVisible());
        EXPECT_FALSE(ARWScanForm::LoadedInstance()->OKButton->isEnabled());
        ARWScanForm::LoadedInstance()->CorrelationReportInFormModule(vs, left, top);
    };
    int previews = 0;
    // Replaces the preview window, so that the test does not wait for someone to close it.
    ARWScanForm::ShowPreview = [&](PreviewDlg&) { ++previews; };
    {
        ARWScanForm form;
        // The constructor already registers the instance, before any settings are given to the
        // form.
        EXPECT_EQ(ARWScanForm::LoadedInstance(), &form);
        form.PreparationScanForm(base);
        Show(form);
        ClickInto(form.CommandScanningStart);
        ASSERT_TRUE(form.CommandReport->isEnabled());
        ClickInto(form.CommandReport);
        EXPECT_EQ(built, 1);
        EXPECT_EQ(previews, 1);
        EXPECT_FALSE(form.LabelMessage->isVisible());
        EXPECT_TRUE(form.OKButton->isEnabled());
    }
    // The block above has destroyed the form, which must clear the pointer, or a later report
    // would reach a dead object.
    EXPECT_EQ(ARWScanForm::LoadedInstance(), nullptr);
    // Both hooks outlive the test but hold references to its local counters, so they are emptied
    // before those go out of scope.
    ARWScanForm::ShowPreview = nullptr;
    ARWcalcModule::ScanReportBuilder = nullptr;
}

} // namespace scan_form_test
