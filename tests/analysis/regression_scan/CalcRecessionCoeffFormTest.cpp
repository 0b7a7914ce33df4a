/*
 * Drives the scan form through its own widgets: a test picks a sampling rule and a formula, types
 * ranges, clicks StartButton and reads the labels and the result grid. The scan runs inside that
 * click, so its results can be read on the next line, and a test that must act during a scan posts
 * a zero timer before clicking. Tests that expect or rule out message boxes create a
 * RecordedMessageBoxes first and compare the recorded texts in order. The expected r comes from
 * running the same regression directly, outside the form.
 */
#include "CalcRecessionCoeffSite.h"

#include "analysis/regression/scan/CalcRecessionCoeffForm.h"
#include "platform/grid/SpreadGrid.h"

#include "DatePicking.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace CalcRecessionCoeffFormTests {

using namespace CalcRecessionCoeffSite;

// Holds one shown and active form per test and finds its widgets by object name, so renaming a
// widget in the form breaks these helpers. The form has no rule and no formula chosen yet, so a
// test that wants a scan must call Choose for both before it clicks StartButton.
class CalcRecessionCoeffFormTest : public ScanFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since Load names the rain gauge and the days that the base
        // provides. Day(0) to Day(Days - 1) is 2020/04/01 to 2020/06/29, which is 90 days.
        ScanFixture::SetUp();
        form = std::make_unique<CalcRecessionCoeffForm>();
        form->Load(Rain, Day(0), Day(Days - 1), false);
        form->show();
        // Focus changes and QApplication::focusWidget() count only in an active window. If
        // activation fails, the fatal assertion keeps the test body from running, so no key test
        // fails for a misleading reason.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        // The form goes before the base fixture takes its data down, the reverse of the order in
        // SetUp.
        form.reset();
        ScanFixture::TearDown();
    }

    QString Text(const char* name) { return Child<QLabel>(*form, QString::fromLatin1(name))->text(); }
    QLineEdit* Box(const char* name) { return Child<QLineEdit>(*form, QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(*form, QString::fromLatin1(name)); }
    SpreadGrid& Grid() { return *Child<SpreadGrid>(*form, QStringLiteral("SpreadResults")); }

    // Clicked on its indicator: the button may stand wider than its caption.
    void Choose(const char* option)
    {
        QRadioButton* button = Child<QRadioButton>(*form, QString::fromLatin1(option));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        // A click that misses the indicator would otherwise show up only later, as a refusal at
        // Start, so the option is named here.
        EXPECT_TRUE(button->isChecked()) << option;
    }

    // Types into the box as a user does and leaves it for the next.
    void Type(const char* box, const QString& text)
    {
        QLineEdit* edit = Box(box);
        edit->setFocus(Qt::MouseFocusReason);
        // Select and Delete empty the box even when `text` is empty; keyClicks would then type
        // nothing and leave the old value standing.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        // Leaving the box is what makes the form check the entry, so the focus has to move away
        // before the result can be read. The focus may come straight back: a refused entry takes
        // it again.
        Button("StartButton")->setFocus(Qt::MouseFocusReason);
        // Events posted while the focus moved are handled here, before the caller reads the text
        // or the focus.
        QApplication::processEvents();
    }

    // Columns and rows count from 1; row 0 is the heading, where column 6 reads "d=0".
    QString Cell(int32_t col, int32_t row)
    {
        QString text;
        Grid().GetText(col, row, text);
        return text;
    }

    // The colour is read from the model behind the grid's view, which counts from 0: cell (6, 1)
    // is index(0, 5). A cell with no background set would give an invalid colour, which does not
    // equal white, so the tests for white need a background that is really set.
    QColor CellBack(int32_t col, int32_t row)
    {
        QAbstractItemView* view = Grid().findChild<QAbstractItemView*>();
        return view->model()->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
    }

    // Columns 1 to 5 hold the settings of a row (sampling, formula, negative rule, α, n); the
    // correlation stands in column 6 and is read with Cell.
    QStringList Row(int32_t row)
    {
        QStringList cells;
        for (int32_t col = 1; col <= 5; ++col)
            cells << Cell(col, row);
        return cells;
    }

    std::unique_ptr<CalcRecessionCoeffForm> form;
};

// The daily gauges are listed, the hourly one is not, and the one named like
// the rain gauge is chosen with its term.
TEST_F(CalcRecessionCoeffFormTest, OpensOnTheDailyGaugeNamedLikeTheRainGauge)
{
    auto* combo = Child<QComboBox>(*form, QStringLiteral("WaterDataNameComboBox"));
    QStringList listed;
    for (int i = 0; i < combo->count(); ++i)
        listed << combo->itemText(i);
    // The whole list is compared, so an extra hourly gauge, a missing daily one or a changed order
    // fails alike.
    EXPECT_EQ(listed, (QStringList{Water, OtherWater}));
    EXPECT_EQ(combo->currentText(), Water);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("相関関係より 逓減係数 と 累積日数 を求める"));
    EXPECT_EQ(Text("RainDataNameLabel"), Rain);
    EXPECT_EQ(Text("RainDataAnalysisTermLabel"), QStringLiteral("2020/04/01 ～ 2020/06/29"));
    EXPECT_EQ(Text("WaterDataTermLabel"), QStringLiteral("観測期間: (2020/04/01 ～ 2020/06/29)"));
    EXPECT_EQ(Text("WaterAnalysisBeginDateLabel"), QStringLiteral("2020/04/01"));
    EXPECT_EQ(Text("WaterAnalysisEndDateLabel"), QStringLiteral("2020/06/29"));
    EXPECT_EQ(Box("AlphaBeginTextbox")->text(), QStringLiteral("0.900"));
    EXPECT_EQ(Box("AlphaIncTextbox")->text(), QStringLiteral("0.010"));
    // The n boxes are padded to four characters, while the n column of the grid is padded to three
    // (" 50").
    EXPECT_EQ(Box("NEndTextbox")->text(), QStringLiteral("  50"));
    EXPECT_EQ(Box("NIncTextbox")->text(), QStringLiteral("   1"));
    // The dashes stand until a scan reports something; the refusal test relies on the count label
    // still showing one.
    EXPECT_EQ(Text("LabelMaxCorrelation"), QStringLiteral("-"));
    EXPECT_EQ(Text("LabelPatternCount"), QStringLiteral("走査対象 - 件"));
    EXPECT_FALSE(Button("OKButton")->isEnabled());
    EXPECT_FALSE(Button("StopButton")->isEnabled());
    EXPECT_FALSE(Child<QProgressBar>(*form, QStringLiteral("ProgressBarCalc"))->isVisible());
    // No option is preselected, so the user has to decide on both the negative rule and the
    // formula before a scan can start.
    for (QRadioButton* option : form->findChildren<QRadioButton*>())
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    SaveShot(*form, QStringLiteral("CalcRecessionCoeffForm-open"));
}

// The four choices are checked in order before a scan starts, then the
// ranges: an emptied box is refused, never scanned as -1E+308 or -32768.
TEST_F(CalcRecessionCoeffFormTest, StartIsRefusedUntilChoicesAndRangesAllowAScan)
{
    // Five clicks on Start give five texts: each refusal names one problem and ends the attempt
    // there. Comparing the full list also shows that leaving an emptied box raises no message of
    // its own; the refusal waits for Start.
    RecordedMessageBoxes boxes;
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    Choose("OptionWaterSampling0");
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    Choose("OptionFormulaChoice0");
    Type("AlphaEndTextbox", QString());
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    // α still begins at 0.900, so an end of 0.5 turns the range round although 0.5 is a valid
    // entry for the box itself.
    Type("AlphaEndTextbox", QStringLiteral("0.5"));
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    Type("AlphaEndTextbox", QStringLiteral("0.95"));
    // The missing step matters only once n runs over more than one value, so the end is moved to
    // 60 as well: 50 to 60 needs a step, 50 to 50 would not.
    Type("NIncTextbox", QString());
    Type("NEndTextbox", QStringLiteral("60"));
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("孔内水位データにおける負値の取り扱いの方法を選択して下さい。"),
                                          QStringLiteral("回帰式を選択して下さい。"),
                                          QStringLiteral("逓減係数αの終了値を入力してください。"),
                                          QStringLiteral("逓減係数αの範囲が正しくありません。終了値は開始値以上にしてください。"),
                                          QStringLiteral("累積日数ｎの増分値を入力してください。")}));
    // Neither the count label nor the grid has changed, so no refused click got as far as
    // preparing a scan.
    EXPECT_EQ(Text("LabelPatternCount"), QStringLiteral("走査対象 - 件"));
    EXPECT_EQ(Grid().MaxRows(), 0);
}

TEST_F(CalcRecessionCoeffFormTest, NoGaugeChosenIsTheFirstRefusal)
{
    RecordedMessageBoxes boxes;
    // The rule and the formula are unchosen here too, so the single text shows that the gauge is
    // asked for before them.
    Child<QComboBox>(*form, QStringLiteral("WaterDataNameComboBox"))->setCurrentIndex(-1);
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("孔内水位を選択して下さい。")});
}

// Up, Down and Enter walk the six range boxes; a refused entry warns with
// the range and puts the old value back, an accepted one is rewritten.
TEST_F(CalcRecessionCoeffFormTest, RangeBoxesWalkByKeysAndTakeOnlyValidValues)
{
    RecordedMessageBoxes boxes;
    QLineEdit* begin = Box("AlphaBeginTextbox");
    begin->setFocus(Qt::TabFocusReason);
    // The later keys go to whichever widget has the focus, so each step starts where the last one
    // ended: begin, end, increment, then the first n box, and Up leads back to the increment.
    QTest::keyClick(begin, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Box("AlphaEndTextbox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Box("NBeginTextbox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Box("AlphaIncTextbox"));

    // 2 lies above the upper limit of 1, so the old 0.900 comes back. The focus returns to this
    // box too, but the next call leaves it with a valid value and so adds no second message.
    Type("AlphaBeginTextbox", QStringLiteral("2"));
    EXPECT_EQ(Box("AlphaBeginTextbox")->text(), QStringLiteral("0.900"));
    Type("NEndTextbox", QStringLiteral("100"));
    // The box has the focus back, its last value selected whole for typing over.
    EXPECT_EQ(QApplication::focusWidget(), Box("NEndTextbox"));
    EXPECT_EQ(Box("NEndTextbox")->text(), QStringLiteral("  50"));
    EXPECT_EQ(Box("NEndTextbox")->selectedText(), QStringLiteral("  50"));
    // An accepted entry is rewritten to three decimals: 0.5 becomes 0.500.
    Type("AlphaBeginTextbox", QStringLiteral("0.5"));
    EXPECT_EQ(Box("AlphaBeginTextbox")->text(), QStringLiteral("0.500"));
    // Two refused entries, two texts: boxes left with a restored or an accepted value stay silent.
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("値が有効範囲にありません。\r入力範囲(0.001～1)"),
                                          QStringLiteral("値が有効範囲にありません。\r入力範囲(0～99)")}));
}

// The initial ranges make one row; OK hands its α and n back.
TEST_F(CalcRecessionCoeffFormTest, InitialRangesScanOneRowAndOkHandsItBack)
{
    Choose("OptionWaterSampling0");
    Choose("OptionFormulaChoice0");
    // One formula, one rule, one α (0.900) and one n (50) make 1 × 1 × 1 × 1 = 1 pattern and so
    // one row.
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    ASSERT_EQ(Grid().MaxRows(), 1);
    EXPECT_EQ(Row(1), (QStringList{u"実測"_qs, u"直線"_qs, u"除外"_qs, u"  0.900"_qs, u" 50"_qs}));
    QString head;
    Grid().GetText(6, 0, head);
    EXPECT_EQ(head, QStringLiteral("d=0"));
    // The reference value: the same choices with α and n set by hand, run through the regression
    // without the scan. The cell must show that r to five decimals.
    CDataARW bare = CalcRecessionCoeffScan::PrepareScanData(Choices());
    bare.JiAlpha = 0.9;
    bare.JiDays = 50;
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToWater(bare, run));
    EXPECT_EQ(Cell(6, 1), QString::number(bare.CorrelationValue(), 'f', 5));
    // Yellow marks the best cell once a scan has run to its end; a stopped scan leaves its best
    // cell white.
    EXPECT_EQ(CellBack(6, 1), QColor(255, 255, 0));
    EXPECT_EQ(Text("LabelPatternCount"), QStringLiteral("全 1 件の走査完了"));
    EXPECT_EQ(Text("LabelMaxCorrelation"), Cell(6, 1));
    EXPECT_EQ(Text("AlphaAtMaxCorrelationLabel"), QStringLiteral("0.900"));
    EXPECT_EQ(Text("NAtMaxCorrelationLabel"), QStringLiteral("50日"));
    EXPECT_EQ(form->ResultN, 50);
    // Compared without tolerance, so the α handed back has to be the very double 0.9 and not a
    // value that drifted while stepping.
    EXPECT_EQ(form->ResultAlpha, 0.9);
    EXPECT_TRUE(Button("OKButton")->isEnabled());
    EXPECT_FALSE(Child<QProgressBar>(*form, QStringLiteral("ProgressBarCalc"))->isVisible());
    SaveShot(*form, QStringLiteral("CalcRecessionCoeffForm-complete"));
}

TEST_F(CalcRecessionCoeffFormTest, OkAfterAScanReturnsTrue)
{
    // SetUp has already shown the form; it is hidden so that ShowForm opens it itself.
    form->hide();
    // Posted before ShowForm, which returns only after the form is answered: the clicks run from
    // the event loop inside that call. With the form as context, the timer is dropped if the form
    // goes first.
    QTimer::singleShot(0, form.get(), [this] {
        Choose("OptionWaterSampling1");
        Choose("OptionFormulaChoice1");
        QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
        // The click on Start returns after the scan, so OK is already enabled here.
        QTest::mouseClick(Button("OKButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(form->ShowForm(Rain, Day(0), Day(Days - 1), true));
    EXPECT_EQ(form->ResultN, 50);
    EXPECT_EQ(form->ResultAlpha, 0.9);
}

// While the scan runs the close box, Esc and the other buttons do nothing;
// the stop button ends it after the current row.
TEST_F(CalcRecessionCoeffFormTest, OnlyTheStopButtonActsWhileTheScanRuns)
{
    RecordedMessageBoxes boxes;
    Choose("OptionWaterSampling0");
    Choose("OptionFormulaChoice2");
    Type("AlphaBeginTextbox", QStringLiteral("0.5"));
    Type("AlphaEndTextbox", QStringLiteral("0.95"));
    // α runs 0.5, 0.6, 0.7, 0.8, 0.9 and then the end 0.95, six values; with two formulas, one
    // rule and one n that makes 12 patterns.
    Type("AlphaIncTextbox", QStringLiteral("0.1"));
    // Filled in by the timer and checked after the scan. Capturing them by reference works because
    // the click on Start does not return before the scan has ended, so they outlive the lambda's
    // run.
    bool stillOpen = false, cancelOff = false, startOff = false;
    // Queued before the scan starts and run when the scan first lets events through, so the code
    // inside sees the form in mid-scan.
    QTimer::singleShot(0, form.get(), [&] {
        form->close();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QTest::mouseClick(Button("CancelButton"), Qt::LeftButton);
        QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
        stillOpen = form->isVisible() && form->Scanning();
        cancelOff = !Button("CancelButton")->isEnabled();
        startOff = !Button("StartButton")->isEnabled();
        SaveShot(*form, QStringLiteral("CalcRecessionCoeffForm-running"));
        // Comes last, after the state has been noted and the screenshot taken, because it asks the
        // scan to end.
        QTest::mouseClick(Button("StopButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(cancelOff);
    EXPECT_TRUE(startOff);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Scanning());
    // The first yield comes after the third pattern; the stop is read after its row.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("条件走査は中断されました。")});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Information);
    EXPECT_EQ(Text("LabelPatternCount"), QStringLiteral("走査中 3 件 / 12 件"));
    EXPECT_TRUE(Child<QProgressBar>(*form, QStringLiteral("ProgressBarCalc"))->isVisible());
    // 3 of 12 patterns are done, so the bar stands at 25 percent; unlike after a full scan, it
    // stays visible.
    EXPECT_EQ(Child<QProgressBar>(*form, QStringLiteral("ProgressBarCalc"))->value(), 25);
    // The grid gets its 12 rows at the start, so the row count says nothing about progress: row 3
    // is filled (α 0.700), row 4 is still empty.
    EXPECT_EQ(Grid().MaxRows(), 12);
    EXPECT_EQ(Cell(4, 3), QStringLiteral("  0.700"));
    EXPECT_EQ(Cell(1, 4), QString());
    // The best so far is the active cell, not painted.
    EXPECT_EQ(Grid().ActiveCol(), 6);
    EXPECT_GE(Grid().ActiveRow(), 1);
    EXPECT_LE(Grid().ActiveRow(), 3);
    EXPECT_EQ(CellBack(6, Grid().ActiveRow()), QColor(Qt::white));
    // A stopped scan still has a best pattern among its three rows, so OK can hand it back.
    EXPECT_TRUE(Button("OKButton")->isEnabled());
    EXPECT_TRUE(Button("CancelButton")->isEnabled());
    SaveShot(*form, QStringLiteral("CalcRecessionCoeffForm-stopped"));
}

// Both formulas and all rules: linear rows first, rule 2 read by formula.
TEST_F(CalcRecessionCoeffFormTest, BothFormulasAndAllRulesMakeSixRows)
{
    Choose("OptionWaterSampling3");
    Choose("OptionFormulaChoice2");
    // Two formulas × three rules × one α × one n make the six rows.
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    ASSERT_EQ(Grid().MaxRows(), 6);
    QStringList rows;
    for (int32_t row = 1; row <= 6; ++row)
        rows << Cell(2, row) + Cell(3, row);
    // Rule 2 reads 採用 under the linear formula but 除外 under the exponential one, so the sixth
    // label equals the fourth although the rules differ.
    EXPECT_EQ(rows, (QStringList{u"直線除外"_qs, u"直線変換"_qs, u"直線採用"_qs, u"指数除外"_qs, u"指数変換"_qs,
                                 u"指数除外"_qs}));
    EXPECT_EQ(Text("LabelPatternCount"), QStringLiteral("全 6 件の走査完了"));
}

// A period that runs backwards fails every pattern: "-" everywhere, nothing
// painted, OK stays off.
TEST_F(CalcRecessionCoeffFormTest, EveryPatternFailingLeavesOkOff)
{
    RecordedMessageBoxes boxes;
    // Day 120 is 2020/07/30, while the period still ends on 2020/06/29, so it begins after its
    // end.
    PickDateThrough(*form, "WaterAnalysisBeginDateButton", Day(Days + 30));
    EXPECT_EQ(Text("WaterAnalysisBeginDateLabel"), QStringLiteral("2020/07/30"));
    Choose("OptionWaterSampling0");
    Choose("OptionFormulaChoice2");
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    // One row per formula. A failed regression shows a dash in place of a number, and without any
    // r there is no best cell to paint and nothing for OK to hand back.
    EXPECT_EQ(Cell(6, 1), QStringLiteral("-"));
    EXPECT_EQ(Cell(6, 2), QStringLiteral("-"));
    EXPECT_EQ(CellBack(6, 1), QColor(Qt::white));
    EXPECT_EQ(Text("LabelMaxCorrelation"), QStringLiteral("-"));
    EXPECT_FALSE(Button("OKButton")->isEnabled());
    // The scan runs through without a message: patterns that fail are results, not refusals.
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

} // namespace CalcRecessionCoeffFormTests
