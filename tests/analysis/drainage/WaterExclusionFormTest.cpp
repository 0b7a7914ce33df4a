// The threshold effective-rainfall settings dialog driven as a user drives it:
// its opening on a working copy, OK and Cancel against the figure's record,
// the running state, the focus order of its value boxes and the data page.

#include "DrainageSite.h"
#include "WaterExclusionFigureFixture.h"
#include "../../support/RecordedMessageBoxes.h"

#include "analysis/drainage/WaterExclusionForm.h"
#include "analysis/drainage/WaterExlcusionModule.h"
#include "analysis/regression/PlotPictureBox.h"
#include "common/HelpTopics.h"
#include "common/ResourceFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace DrainageSite;
using WaterExclusionFigureFixture::Saved;

// Looks a child up by object name and by type; a widget of that name but another type counts as
// missing. A miss is recorded with EXPECT_NE, because the ASSERT macros cannot be used in a
// function that returns a value, so the test carries on with a null pointer.
template <class T>
T* Find(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The picture goes to the current working directory under a fixed name, so a later run overwrites
// it. A failed save fails the test but returns from this helper alone; the caller goes on.
void SavePng(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(widget.grab().save(QDir::currentPath() + QLatin1Char('/') + name));
}

// Runs `action` on the dialog once it is shown modally.
void WhenShown(const std::function<void(WaterExclusionForm&)>& action)
{
    // Has to be called before ShowInDirect, which does not return until the dialog closes. The
    // zero timer waits in the event queue and fires inside the dialog's own modal loop. The action
    // is captured by copy, since it runs after this function has returned, and it must close the
    // dialog itself.
    QTimer::singleShot(0, [action] {
        auto* form = qobject_cast<WaterExclusionForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        action(*form);
    });
}

// Gives each test a site with two daily rain gauges, an hourly one, a water gauge, an extensometer
// and a stratum gauge. Their first and last dates all differ, so a term label or a Term value
// shows which gauge it came from.
class WaterExclusionFormTest : public DrainageFixture {
protected:
    void SetUp() override
    {
        DrainageFixture::SetUp();
        // The order of adding matters: the dialog lists daily gauges in this order, so 雨量R is
        // index 0 and 実効E index 1 in the tests below.
        AddWeather(KindRain, QStringLiteral("雨量R"), IntervalDay,
                   {{At(2007, 1, 1), 10}, {At(2008, 6, 1), 5}, {At(2009, 12, 31), 0}});
        AddWeather(KindRain, QStringLiteral("実効E"), IntervalDay, {{At(2007, 3, 1), 1}, {At(2009, 11, 30), 2}});
        // Interval 1 instead of IntervalDay makes this the hourly gauge: the dialog can find it by
        // name, but its rain list leaves it out.
        AddWeather(KindRain, QStringLiteral("時間雨量H"), 1, {{At(2006, 1, 1), 1}, {At(2006, 2, 1), 2}});
        // Starts before and ends after the daily rain gauges, so the displacement term cannot be
        // mistaken for the rain term.
        AddWater(QStringLiteral("水位W"), {{At(2006, 6, 1), 3.0}, {At(2010, 3, 31), 2.5}});
        AddExpand(QStringLiteral("伸縮X"), {{At(2008, 1, 1), 0.0}, {At(2008, 12, 31), 1.0}});
        AddStratum(QStringLiteral("多層S"), 0, {At(2007, 5, 1), At(2008, 5, 1)}, {5.0, 10.0},
                   {{0.1, 0.2}, {0.3, 0.4}});
    }

    // A figure whose settings all stand where the dialog's controls can show
    // them (line styles and month lines the lists hold).
    static void Representable(CFigWaterExclusion& figure)
    {
        // Fill comes first, because the assignments below replace some of the values it sets.
        WaterExclusionFigureFixture::Fill(figure);
        figure.LStyleJK = 1;
        figure.LThickJK = 3;
        figure.LColorJK = 14;
        figure.LStyleMeLine = 2;
        figure.LThickMeLine = 0;
        figure.LColorMeLine = 11;
        figure.LStyleMonthLine = 4;
        figure.LThickMonthLine = 5;
        figure.LColorMonthLine = 7;
        figure.LPitchG2 = 6;
        figure.LStartG2 = 4;
        figure.RainDataName = QStringLiteral("雨量R");
        figure.EffectRainDataName = QStringLiteral("実効E");
        // The figure keeps its drawn gauges equal to its chosen ones.
        figure.fileName = figure.RainDataName;
        figure.fileName_EffectRain = figure.EffectRainDataName;
        figure.FluctuationDataName = QStringLiteral("多層S");
        // Must be one of the depths of 多層S, 5 or 10, or the depth list would have no item to
        // select.
        figure.DepthForJudge = 10.0;
        // The range of the prepared series it draws, and the automatic
        // scale values that range gives.
        figure.MaxData = 2.0;
        // 1 and 2 are the two readings of 実効E, the series chosen above. If its readings change in
        // SetUp, this range must follow.
        figure.MinData = 1.0;
        figure.DataYMin = 0.0;
        figure.MeSubPitch = 4.0;
    }
};

// Guards the round trip from figure to controls and back: a setting that a control rounds, drops
// or reorders would show up as a changed byte.
TEST_F(WaterExclusionFormTest, OkWithoutChangeWritesTheFigureBackByteForByte)
{
    CFigWaterExclusion figure;
    Representable(figure);
    // Kept trial results are part of the round trip too, so OK must not lose them.
    WaterExclusionFigureFixture::Keep(figure, 2, 3);
    // Taken after the last change to the figure and before the dialog opens, as the state to
    // compare with. Both saves use the same version text, so a difference can come from the dialog
    // alone.
    const QByteArray before = Saved(figure, "6.90.000");
    WaterExclusionForm form;
    WhenShown([](WaterExclusionForm& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("しきい実効雨量グラフの詳細設定"));
        QTest::mouseClick(Find<QPushButton>(shown, "cmdOKButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(form.ShowInDirect(figure));
    const QByteArray after = Saved(figure, "6.90.000");
    // Sizes are compared first so that the loop can index both arrays; comparing byte by byte then
    // reports the offset of the first difference.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        ASSERT_EQ(after[i], before[i]) << "byte " << i;
}

TEST_F(WaterExclusionFormTest, CancelAndTheCloseBoxLeaveTheFigureAsItWas)
{
    // Each way out gets its own figure and dialog, so nothing left by the first round can hide a
    // fault in the second.
    for (const bool closeBox : {false, true}) {
        CFigWaterExclusion figure;
        Representable(figure);
        WaterExclusionFigureFixture::Keep(figure, 1, 1);
        const QByteArray before = Saved(figure, "6.90.000");
        WaterExclusionForm form;
        WhenShown([closeBox](WaterExclusionForm& shown) {
            // Edits of the working copy: another kind and source, a gauge.
            QTest::mouseClick(Find<QRadioButton>(shown, "optEffectRainCalcClass0"), Qt::LeftButton);
            auto* water = Find<QComboBox>(shown, "cmbWaterDataName");
            // setCurrentIndex does not emit activated, which Qt sends for a choice made by the
            // user. The test emits it by hand so that the dialog's handler runs.
            water->setCurrentIndex(0);
            emit water->activated(0);
            // Shows that the edits reached the working copy; without this, an unchanged figure
            // afterwards would prove nothing. The numbers run crosswise: the button ending in
            // Class0 stands for CalcEffectRainClass 1, and Class1 for 0.
            EXPECT_EQ(shown.WorkFigure().FluctuationDataType, 0);
            EXPECT_EQ(shown.WorkFigure().CalcEffectRainClass, 1);
            if (closeBox)
                shown.close();
            else
                QTest::mouseClick(Find<QPushButton>(shown, "cmdCANCELButton"), Qt::LeftButton);
        });
        EXPECT_FALSE(form.ShowInDirect(figure)) << closeBox;
        EXPECT_EQ(Saved(figure, "6.90.000"), before) << closeBox;
    }
}

// Starts from a new figure with no gauge chosen, so the name and the styles checked at the end
// must come from the dialog.
TEST_F(WaterExclusionFormTest, OkWritesTheChosenDataAndTheLineStyles)
{
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    WhenShown([](WaterExclusionForm& shown) {
        auto* water = Find<QComboBox>(shown, "cmbWaterDataName");
        ASSERT_EQ(water->count(), 1);
        water->setCurrentIndex(0);
        emit water->activated(0);
        auto* lineType = Find<QComboBox>(shown, "icmbThresholdRainLineType");
        // The style and the thickness share one list. Index 7 comes back as LStyleSJK 2 and
        // LThickSJK 3: the figure stores a thickness value, not the rank 1 within the list.
        lineType->setCurrentIndex(7); // dash-dot pattern, thickness rank 1
        // No activated signal follows here, unlike for the gauge list, so the selected index alone
        // has to be enough for OK. The colour is stored as the list index itself, 12.
        Find<QComboBox>(shown, "icmbMonthLineColor")->setCurrentIndex(12);
        QTest::mouseClick(Find<QPushButton>(shown, "cmdOKButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(form.ShowInDirect(figure));
    EXPECT_EQ(figure.FluctuationDataType, 0);
    EXPECT_EQ(figure.FluctuationDataName, QStringLiteral("水位W"));
    EXPECT_EQ(figure.LStyleSJK, 2);
    EXPECT_EQ(figure.LThickSJK, 3);
    EXPECT_EQ(figure.LColorMonthLine, 12);
}

TEST_F(WaterExclusionFormTest, WhileRunningOnlyStopActsAndTheDialogCannotClose)
{
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    // Load and show are called directly instead of ShowInDirect, so the dialog is not modal and
    // the test can drive it line by line.
    form.Load(figure);
    form.show();
    form.SetRunningState(true);
    for (const char* name : {"cmdOKButton", "cmdCANCELButton", "cmdCalcStart"})
        EXPECT_FALSE(Find<QPushButton>(form, name)->isEnabled()) << name;
    EXPECT_TRUE(Find<QPushButton>(form, "cmdCalcStop")->isEnabled());
    EXPECT_FALSE(Find<QTabBar>(form, "tabDataState")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(form, "TabItemPictureBox0")->isEnabled());
    // The colours mark the button that can be pressed: light red for stop during a run, light
    // green for start when idle.
    EXPECT_EQ(Find<QPushButton>(form, "cmdCalcStop")->palette().color(QPalette::Button), QColor(255, 128, 128));

    // Tries the separate ways a QDialog can be closed: the window's close event, the Escape key,
    // reject and done. Each needs refusing, since done can be called without passing through
    // reject or the close event.
    form.close();
    QTest::keyClick(&form, Qt::Key_Escape);
    form.reject();
    form.done(QDialog::Accepted);
    EXPECT_TRUE(form.isVisible());

    // Leaving the running state must give back the buttons and the right to close, which shows
    // that the refusals above came from the state.
    form.SetRunningState(false);
    EXPECT_TRUE(Find<QPushButton>(form, "cmdOKButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(form, "cmdCalcStop")->isEnabled());
    EXPECT_EQ(Find<QPushButton>(form, "cmdCalcStart")->palette().color(QPalette::Button), QColor(128, 255, 128));
    form.close();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(WaterExclusionFormTest, PagesAndPanesFollowTheirTabs)
{
    CFigWaterExclusion figure;
    Representable(figure);
    WaterExclusionForm form;
    form.Load(figure);
    // isVisible is true only if the widget's parents are shown as well, so the checks below need
    // the dialog on screen.
    form.show();
    auto* pages = Find<QTabBar>(form, "tabDataState");
    auto* stages = Find<QTabBar>(form, "tabAnalyzeStage");
    EXPECT_TRUE(Find<QWidget>(form, "picAnalysisTime")->isVisible());
    EXPECT_FALSE(Find<QWidget>(form, "picTrialResult")->isVisible());
    EXPECT_EQ(stages->tabToolTip(3), QStringLiteral("求められたしきい実効雨量が有意か否かを判定します。"));
    // The stage tab carries a text as its data, and the pane's object name is that text with pic
    // in front, as in picTrialResult.
    EXPECT_EQ(stages->tabData(1).toString(), QStringLiteral("TrialResult"));
    SavePng(form, QStringLiteral("WaterExclusionFormData.png"));

    // Changing the stage swaps the pane within the data page: the old one is hidden as the new one
    // appears.
    stages->setCurrentIndex(2);
    EXPECT_FALSE(Find<QWidget>(form, "picAnalysisTime")->isVisible());
    EXPECT_TRUE(Find<QWidget>(form, "picDisplacementFrequencyTable")->isVisible());

    const char* shown[] = {"TabItemPictureBox0", "TabItemPictureBox1", "TabItemPictureBox2"};
    // Counts down so that the data page is checked last, after the others have been shown; this
    // proves that it and its calculation buttons come back.
    for (int tab = 2; tab >= 0; --tab) {
        pages->setCurrentIndex(tab);
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(Find<QWidget>(form, shown[page])->isVisible(), page == tab) << tab << page;
        EXPECT_EQ(Find<QWidget>(form, "picCalcButton")->isVisible(), tab == 0);
        if (tab == 1)
            SavePng(form, QStringLiteral("WaterExclusionFormGraph.png"));
        if (tab == 2)
            SavePng(form, QStringLiteral("WaterExclusionFormExplanation.png"));
    }
}

// Each value box has a rule, looked up by its object name, with a range and a value that stands
// for an empty box. That null value differs between boxes, so code that tests for empty must take
// it from the rule.
TEST_F(WaterExclusionFormTest, TheInputRulesOfTheBoxes)
{
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    form.Load(figure);
    EXPECT_EQ(form.DblRule(QStringLiteral("txtAlphaInc")).min, 0.001);
    EXPECT_EQ(form.DblRule(QStringLiteral("txtAlphaInc")).NullValue, -1E+308);
    EXPECT_EQ(form.DblRule(QStringLiteral("txtNEnd")).NullValue, -32768);
    EXPECT_EQ(form.DblRule(QStringLiteral("txtStratumFluctuation")).min, 0.1);
    EXPECT_EQ(form.DateRule(QStringLiteral("RainBeginDateLabel")).FormatType, 1);
    EXPECT_EQ(form.DateRule(QStringLiteral("txtEndDateInAfterExec")).NullValue, NoDate);

    // The step of n refuses 0 (at least one day), its start takes it.
    RecordedMessageBoxes boxes;
    auto* nInc = Find<QLineEdit>(form, "txtNInc");
    nInc->setText(QStringLiteral("0"));
    // 0 lies below the minimum of 1, so the 5 passed in as the former value is returned and one
    // message naming the range is raised.
    EXPECT_EQ(WaterExlcusionModule::SetValidDblToEdit(*nInc, 5, form.DblRule(QStringLiteral("txtNInc"))), 5);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("入力範囲(1～99)"))) << boxes.boxes[0].text.toStdString();
    auto* nBegin = Find<QLineEdit>(form, "txtNBegin");
    nBegin->setText(QStringLiteral("0"));
    // The same text is accepted here: the result is the 0 that was typed, not the former 5, and
    // the message count stays at 1.
    EXPECT_EQ(WaterExlcusionModule::SetValidDblToEdit(*nBegin, 5, form.DblRule(QStringLiteral("txtNBegin"))), 0);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(WaterExclusionFormTest, ArrowsAndEnterWalkTheValueBoxesThatCanTakeTheFocus)
{
    CFigWaterExclusion figure;
    // Kind 0 shows the water frame and hides the ground frame, which makes txtWaterFluctuation the
    // last box in the walk.
    figure.FluctuationDataType = 0;
    figure.FluctuationDataName = QStringLiteral("水位W");
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    // Qt gives keyboard focus to widgets of the active window, so focusWidget would not report
    // these boxes without this call.
    QApplication::setActiveWindow(&form);
    auto* first = Find<QLineEdit>(form, "txtAlphaBegin");
    auto* water = Find<QLineEdit>(form, "txtWaterFluctuation");
    first->setFocus();
    // Up from the first box wraps round to the end of the walk, passing over boxes that are
    // hidden.
    QTest::keyClick(first, Qt::Key_Up);
    // The ground frame's boxes are hidden: the last box that can take the focus.
    EXPECT_EQ(QApplication::focusWidget(), water);
    // Arriving by key selects the whole text, so that typing replaces the value.
    EXPECT_EQ(water->selectedText(), water->text());
    QTest::keyClick(water, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Enter steps forward as Down does. In a QDialog it would normally press the default button,
    // which is why the dialog's visibility is checked as well.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(form, "txtAlphaEnd"));
    EXPECT_TRUE(form.isVisible()) << "Enter must not close the dialog";

    // The trial pane disabled with a prepared series: Down wraps to the box itself.
    QTest::mouseClick(Find<QRadioButton>(form, "optEffectRainCalcClass1"), Qt::LeftButton);
    // With the trial pane disabled, the alpha and n boxes cannot take the focus, which leaves this
    // box as both the first and the last of the walk.
    water->setFocus();
    QTest::keyClick(water, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), water);
}

TEST_F(WaterExclusionFormTest, TheDataPageShowsTheFiguresDataAndTheirTerms)
{
    // The alpha and n values are not set here, so the 0.800 and 30 expected below are those of a
    // newly constructed figure.
    CFigWaterExclusion figure;
    figure.RainDataName = QStringLiteral("雨量R");
    figure.HasIncludedTodayData = true;
    figure.FluctuationDataType = 0;
    figure.FluctuationDataName = QStringLiteral("水位W");
    figure.FluctuationForJudge = 0.5;
    figure.BeginDateInBeforeExec = At(2007, 1, 1);
    figure.EndDateInBeforeExec = At(2008, 1, 1);
    WaterExclusionForm form;
    form.Load(figure);

    // Only daily rain gauges are offered.
    auto* rain = Find<QComboBox>(form, "cmbRainDataName");
    ASSERT_EQ(rain->count(), 2);
    EXPECT_EQ(rain->itemText(1), QStringLiteral("実効E"));
    EXPECT_EQ(rain->currentText(), QStringLiteral("雨量R"));
    EXPECT_TRUE(Find<QCheckBox>(form, "HasIncudedTodayCheckbox")->isChecked());
    EXPECT_EQ(Find<QLabel>(form, "RainDataTermLabel")->text(), QStringLiteral("観測期間: (2007/01/01 ～ 2009/12/31)"));
    EXPECT_EQ(Find<QLineEdit>(form, "txtAlphaBegin")->text(), QStringLiteral("0.800"));
    // Numbers are padded on the left with spaces to a fixed width, four characters here and five
    // for the threshold below, so the expected texts must keep their blanks.
    EXPECT_EQ(Find<QLineEdit>(form, "txtNEnd")->text(), QStringLiteral("  30"));
    EXPECT_EQ(Find<QComboBox>(form, "cmbWaterDataName")->currentText(), QStringLiteral("水位W"));
    EXPECT_EQ(Find<QLabel>(form, "WaterDataTermLabel")->text(), QStringLiteral("観測期間: (2006/06/01 ～ 2010/03/31)"));
    EXPECT_EQ(Find<QLineEdit>(form, "txtWaterFluctuation")->text(), QStringLiteral("  0.5"));
    EXPECT_TRUE(Find<QRadioButton>(form, "optThresholdRainCalcOption0")->isChecked());
    EXPECT_TRUE(Find<QGroupBox>(form, "fraCalcDisplacementClass")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(form, "txtBeginDateInBeforeExec")->text(), QStringLiteral("2007/01/01"));
    // The after period was never set, so its box is empty and its term is NoDate, not a made-up
    // date.
    EXPECT_EQ(Find<QLineEdit>(form, "txtBeginDateInAfterExec")->text(), QString());
    EXPECT_EQ(form.Term(WaterExclusionForm::RainBegin), At(2007, 1, 1));
    // The displacement term ends with the last reading of 水位W, three months after the rain
    // gauge's.
    EXPECT_EQ(form.Term(WaterExclusionForm::DeltaEnd), At(2010, 3, 31));
    EXPECT_EQ(form.Term(WaterExclusionForm::BeforeEnd), At(2008, 1, 1));
    EXPECT_EQ(form.Term(WaterExclusionForm::AfterBegin), NoDate);
    EXPECT_GE(form.TermDrawer().Span(), 0);
}

TEST_F(WaterExclusionFormTest, MissingAndHourlyGaugesAreShownAsTheSiteHasThem)
{
    CFigWaterExclusion figure;
    figure.RainDataName = QStringLiteral("時間雨量H");
    figure.FluctuationDataType = 0;
    // No gauge of this name is in the site. The list then selects nothing and the term stays
    // blank, yet the figure's threshold is still shown.
    figure.FluctuationDataName = QStringLiteral("削除済み");
    figure.FluctuationForJudge = 1.5;
    WaterExclusionForm form;
    form.Load(figure);
    // The hourly gauge is found, so its term shows, but the list has no item for it.
    EXPECT_EQ(Find<QComboBox>(form, "cmbRainDataName")->currentIndex(), -1);
    EXPECT_EQ(Find<QLabel>(form, "RainDataTermLabel")->text(), QStringLiteral("観測期間: (2006/01/01 ～ 2006/02/01)"));
    EXPECT_EQ(Find<QComboBox>(form, "cmbWaterDataName")->currentIndex(), -1);
    EXPECT_EQ(Find<QLabel>(form, "WaterDataTermLabel")->text(), QString());
    EXPECT_EQ(Find<QLineEdit>(form, "txtWaterFluctuation")->text(), QStringLiteral("  1.5"));
    // Without a gauge there is no displacement term, so NoDate is kept for it.
    EXPECT_EQ(form.Term(WaterExclusionForm::DeltaBegin), NoDate);
}

TEST_F(WaterExclusionFormTest, TheGroundKindsListTheirGaugesDepthsAndThresholdGroups)
{
    // Added after 多層S, so it is item 1 of the ground list; it has neither surveys nor depths.
    AddStratum(QStringLiteral("多層空"), 0, {}, {}, {});
    CFigWaterExclusion figure;
    figure.FluctuationDataType = 3;
    figure.FluctuationDataName = QStringLiteral("多層S");
    figure.DepthForJudge = 10.0;
    WaterExclusionForm form;
    form.Load(figure);
    form.show();
    auto* ground = Find<QComboBox>(form, "cmbGroundFluctuationDataName");
    auto* depth = Find<QComboBox>(form, "cmbStratumDepth");
    EXPECT_EQ(Find<QGroupBox>(form, "fraGroundFluctuationFrame")->title(), QStringLiteral("地盤変位データ(多層移動量計)"));
    EXPECT_FALSE(Find<QGroupBox>(form, "fraWaterFluctuationFrame")->isVisible());
    EXPECT_TRUE(Find<QGroupBox>(form, "StratumFluctuationFrame")->isVisible());
    // The choice of displacement calculation is disabled for kind 3, whereas the data page test
    // finds it enabled for the water level, kind 0.
    EXPECT_FALSE(Find<QGroupBox>(form, "fraCalcDisplacementClass")->isEnabled());
    ASSERT_EQ(ground->count(), 2);
    EXPECT_EQ(ground->currentText(), QStringLiteral("多層S"));
    ASSERT_EQ(depth->count(), 2);
    EXPECT_EQ(depth->itemText(0), QStringLiteral("5"));
    EXPECT_EQ(depth->currentText(), QStringLiteral("10"));
    const QString term = QStringLiteral("観測期間: (2007/05/01 ～ 2008/05/01)");
    EXPECT_EQ(Find<QLabel>(form, "GroundFluctuationDataTermLabel")->text(), term);

    // The chosen depth must be stored in the working copy as a number, 5.0, although the list
    // shows it as the text 5.
    depth->setCurrentIndex(0);
    emit depth->activated(0);
    EXPECT_EQ(form.WorkFigure().DepthForJudge, 5.0);

    // A gauge without surveys keeps the depths (none chosen) and the term of the last one.
    ground->setCurrentIndex(1);
    emit ground->activated(1);
    // The new gauge name is taken over at once, even though the depths and the term still belong
    // to 多層S.
    EXPECT_EQ(form.WorkFigure().FluctuationDataName, QStringLiteral("多層空"));
    EXPECT_EQ(depth->count(), 2);
    EXPECT_EQ(depth->currentIndex(), -1);
    EXPECT_EQ(Find<QLabel>(form, "GroundFluctuationDataTermLabel")->text(), term);
    EXPECT_EQ(form.Term(WaterExclusionForm::DeltaBegin), At(2007, 5, 1));
    SavePng(form, QStringLiteral("WaterExclusionFormStratum.png"));
}

TEST_F(WaterExclusionFormTest, KindsOfDisplacementData)
{
    struct Case {
        int32_t kind;
        const char* option;
        const char* visibleGroup;
    };
    // Kind 2 has no radio button of its own, hence the null option: while it is set, all three
    // buttons must be unchecked.
    const Case cases[] = {
        {1, "optThresholdRainCalcOption1", "ExpandFluctuationFrame"},
        {2, nullptr, "InclinoFluctuationFrame"},
    };
    // An hourly extensometer is not offered: the judgement counts days.
    AddExpand(QStringLiteral("伸縮時間"), {{At(2008, 1, 1), 0.0}}).InpType = 1;
    for (const Case& c : cases) {
        CFigWaterExclusion figure;
        figure.FluctuationDataType = c.kind;
        figure.FluctuationDataName = QStringLiteral("伸縮X");
        figure.ExpandCalcClass = 1;
        WaterExclusionForm form;
        form.Load(figure);
        form.show();
        // For a null option the && stops early and gives false, so the same loop checks both the
        // one checked button of kind 1 and the none of kind 2.
        for (const char* option :
             {"optThresholdRainCalcOption0", "optThresholdRainCalcOption1", "optThresholdRainCalcOption2"})
            EXPECT_EQ(Find<QRadioButton>(form, option)->isChecked(), c.option && QByteArray(option) == c.option)
                << c.kind << option;
        for (const char* group : {"ExpandFluctuationFrame", "StratumFluctuationFrame"})
            EXPECT_EQ(Find<QGroupBox>(form, group)->isVisible(), QByteArray(group) == c.visibleGroup) << c.kind;
        if (c.kind == 1) {
            // The site now has two extensometers, so a count of 1 shows that the hourly one was
            // left out.
            EXPECT_EQ(Find<QComboBox>(form, "cmbGroundFluctuationDataName")->count(), 1);
            EXPECT_EQ(Find<QComboBox>(form, "cmbGroundFluctuationDataName")->currentText(), QStringLiteral("伸縮X"));
            EXPECT_TRUE(Find<QRadioButton>(form, "optExpandCalcClass1")->isChecked());
            EXPECT_EQ(Find<QLabel>(form, "GroundFluctuationDataTermLabel")->text(),
                      QStringLiteral("観測期間: (2008/01/01 ～ 2008/12/31)"));
        } else {
            // The loop above covers only the other two groups, so the inclinometer frame is
            // checked here. No gauge was added for it, which leaves its depth list empty.
            EXPECT_TRUE(Find<QGroupBox>(form, "InclinoFluctuationFrame")->isVisible());
            EXPECT_EQ(Find<QComboBox>(form, "cmbInclinoDepth")->count(), 0);
        }
    }
}

TEST_F(WaterExclusionFormTest, ThePreparedSeriesSourceSwitchesThePanes)
{
    CFigWaterExclusion figure;
    // 0 means that a prepared series is used. It corresponds to the button ending in Class1, and
    // it enables the prepared pane while disabling the trial pane.
    figure.CalcEffectRainClass = 0;
    figure.RainDataName = QStringLiteral("雨量R");
    figure.EffectRainDataName = QStringLiteral("実効E");
    WaterExclusionForm form;
    form.Load(figure);
    EXPECT_TRUE(Find<QRadioButton>(form, "optEffectRainCalcClass1")->isChecked());
    EXPECT_FALSE(Find<QWidget>(form, "picTrialEffectRainData")->isEnabled());
    EXPECT_TRUE(Find<QWidget>(form, "picUseEffectRainData")->isEnabled());
    // The prepared series runs last, so its term is the rain term remembered.
    EXPECT_EQ(form.Term(WaterExclusionForm::RainBegin), At(2007, 3, 1));

    auto* prepared = Find<QComboBox>(form, "cmbEffectRainDataName");
    prepared->setCurrentIndex(0);
    emit prepared->activated(0);
    EXPECT_EQ(form.WorkFigure().EffectRainDataName, QStringLiteral("雨量R"));
    EXPECT_EQ(Find<QLabel>(form, "EffectRainDataTermLabel")->text(), QStringLiteral("観測期間: (2007/01/01 ～ 2009/12/31)"));
    // The choice has changed the dialog's working copy but not the figure passed to Load; that one
    // is written when ShowInDirect ends with OK.
    EXPECT_EQ(figure.EffectRainDataName, QStringLiteral("実効E"));
}

TEST_F(WaterExclusionFormTest, KeptTrialResultsComeBackIntoTheDialogsCalculation)
{
    CFigWaterExclusion figure;
    Representable(figure);
    {
        WaterExclusionForm form;
        form.Load(figure);
        // A figure without kept trial results gives the dialog no calculation at all, so callers
        // have to test for null.
        EXPECT_EQ(form.Calculation(), nullptr);
    }
    WaterExclusionFigureFixture::Keep(figure, 2, 3);
    WaterExclusionForm form;
    form.Load(figure);
    ASSERT_NE(form.Calculation(), nullptr);
    TrialTally kept;
    // The flag picks the table: false reads the results of the after period, true those of the
    // before period. It is an ASSERT because the rows read next depend on it.
    ASSERT_TRUE(form.Calculation()->GetTrialResult(2, 3, false, kept));
    // Equal sizes are required before row 5 is compared on both sides.
    ASSERT_EQ(kept.Rows.size(), figure.AfterTrialTable()[2][3].Rows.size());
    EXPECT_EQ(kept.Rows[5].CumulativeAll, figure.AfterTrialTable()[2][3].Rows[5].CumulativeAll);
    EXPECT_EQ(kept.LargestDifferenceClass, figure.AfterTrialTable()[2][3].LargestDifferenceClass);
    EXPECT_TRUE(form.Calculation()->GetTrialResult(0, 0, true, kept));
    EXPECT_EQ(kept.N, figure.BeforeTrialTable()[0][0].N);
    // -1 means that no trial row is adopted; restoring the kept results does not choose one.
    EXPECT_EQ(form.AdoptedTrialRow, -1);
}

TEST_F(WaterExclusionFormTest, HelpOpensTheJudgementTopic)
{
    std::vector<int32_t> topics;
    // The hook is global and holds a reference to the local topics, so it has to be cleared before
    // this test ends. Comparing the whole vector later also proves that help was asked for exactly
    // once.
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics.push_back(topic); };
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    form.Load(figure);
    QTest::mouseClick(Find<QPushButton>(form, "cmdHELPButton"), Qt::LeftButton);
    HelpTopics::ShowTopic = nullptr;
    EXPECT_EQ(topics, std::vector<int32_t>{90400});
}

TEST_F(WaterExclusionFormTest, TheExplanationPageShowsItsFileOrStaysBlank)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("HtmlHelp")));
    // Has to be set before Load, which reads the explanation page from the HtmlHelp folder below
    // this path. The folder exists but is still empty, so the first dialog tests the missing file.
    ResourceFolder::SetPath(folder.path());
    CFigWaterExclusion figure;
    {
        WaterExclusionForm form;
        form.Load(figure);
        EXPECT_TRUE(Find<QTextBrowser>(form, "wbrDetailInfo")->toPlainText().isEmpty());
    }
    QFile page(folder.filePath(QStringLiteral("HtmlHelp/しきい実効雨量とは.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>EXPLANATION</p></body></html>");
    // Closing writes out the buffered text, so the next dialog reads the complete page.
    page.close();
    {
        // A new dialog is used because the page is read while loading; the one above was filled
        // before the file existed.
        WaterExclusionForm form;
        form.Load(figure);
        EXPECT_EQ(Find<QTextBrowser>(form, "wbrDetailInfo")->toPlainText(), QStringLiteral("EXPLANATION"));
    }
    // The path outlives this test, while the temporary folder is deleted at its end, so the path
    // must not go on pointing there.
    ResourceFolder::SetPath(QString());
}

} // namespace
