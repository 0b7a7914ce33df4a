// The pipe strain gauge figure settings, driven as a user drives them: the
// value boxes as typed, the gauge choice and its drawing depth, the directions
// a gauge offers, the plot and base dates, and what OK and Cancel leave.

#include "DepthProfileCtlGrid.h"
#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/ColFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/dates/CopyUndrawListForm.h"
#include "document/dates/TermRangeForm.h"
#include "document/depthprofile/HistogramPatternForm.h"
#include "drawing/frmIndivStyleEdit.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "instruments/pipestrain/figure/DistCtlForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

using DepthProfileCtlGrid::ClickCell;
using DepthProfileCtlGrid::DrawnRows;
using DepthProfileCtlGrid::MarkedRows;

// Dates count in whole days, so grid row r of a gauge made by AddGauge shows Day0 + r - 1; row 3,
// for example, is Day0 + 2.
constexpr double Day0 = 44000; // 2020-06-18

// The fixture builds gauges and figures in memory and runs the real settings window on them. Since
// the window is modal, a test hands its actions to Edit() in advance; they run inside the window
// and must end by closing it. The results are then read from the figure, either member by member
// or as saved bytes.
class DistCtlFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
    }
    void TearDown() override
    {
        // A test points this at a sheet on its own stack, so it must not outlive that test.
        DrawingCheckDataCopier_::TargetLstFigure = nullptr;
        DistModule::DistGauges.clear();
        EmptySiteTest::TearDown();
    }

    // A gauge of `surveys` surveys one day apart from Day0, drilled `drill` m deep.
    static int32_t AddGauge(const QString& name, int32_t surveys, double drill, int16_t layout = 1)
    {
        // Gauges appear in Combo1 in the order they are added, and tests choose them by that
        // position, counted from 0.
        const int32_t g = DistModule::NewDistGauge(name);
        DistGaugeRecord& record = DistModule::DistGauges[size_t(g)];
        record.Header.DrillDepth = drill;
        // With 0 the gauge measures one direction and the form offers only the first direction
        // choice; with 1 it offers the four of them.
        record.GaugeLayout = layout;
        for (int32_t i = 0; i < surveys; ++i) {
            DistSurvey s;
            s.SurveyDate = Day0 + i;
            // Gives the survey its three rows; it has to come before the loop that writes to them
            // by index.
            DistModule::SizeSurveyRows(s, 3, false);
            for (int32_t r = 0; r < 3; ++r) {
                s.Depth[size_t(r)] = r + 1;
                s.XN[size_t(r)] = i;
                s.XR[size_t(r)] = 0;
            }
            record.Surveys.push_back(s);
        }
        // The count is separate from the length of the list, and both must agree.
        record.SurveyCount = surveys;
        return g;
    }
    static std::unique_ptr<CFigDist> Figure(const QString& name)
    {
        auto f = std::make_unique<CFigDist>();
        // With a title band of 20 mm this leaves 130 mm for the depth axis, the length behind the
        // scales expected in the tests: 130 / 35 m gives 3.7143 mm per metre.
        f->SetHeight(150);
        f->SiHeight = 20;
        f->fileName = name;
        return f;
    }
    // Comparing the saved bytes covers the whole record at once, including members that a test
    // does not name.
    static QByteArray Bytes(const CFigDist& f)
    {
        BinaryWriter out;
        f.FileSave(out, 0, QStringLiteral("7.03.000"));
        return out.TakeData();
    }
    // Opens the settings of the figure; `user` acts inside and closes them.
    static bool Edit(CFigDist& f, std::function<void(DistCtlForm&)> user)
    {
        // The actions are queued first because ShowInDirect does not return until the window is
        // closed. It gives true after OK and false after Cancel.
        OnNextModal<DistCtlForm>(std::move(user));
        DistCtlForm form;
        return form.ShowInDirect(f);
    }
    static void ChoosePattern(DistCtlForm& d, int pattern)
    {
        // Queued before the press on CommandPatChoice, which opens this second window and waits
        // for it.
        OnNextModal<HistogramPatternForm>([pattern](HistogramPatternForm& p) {
            // A radio button reacts on its indicator and text but not on empty space to the right,
            // so the click goes near the left edge and not to the centre.
            QTest::mouseClick(p.Option2[size_t(pattern)], Qt::LeftButton, {}, QPoint(8, 8));
            Press(p, QStringLiteral("OKButton"));
        });
        Press(d, QStringLiteral("CommandPatChoice"));
    }
};

// Each box is checked as it is left: a refused text says its range on its own
// tab and the box shows the stored value again; an accepted one is stored.
TEST_F(DistCtlFormTest, TheValueBoxesTakeWhatTheirRangesAllowAsTheUserTypes)
{
    AddGauge(QStringLiteral("P1"), 3, 30);
    // With 20 mm standing for the full strain scale and 0.01 mm per unit, Text5 opens with 20 /
    // 0.01 = 2000.
    auto f = Figure(QStringLiteral("P1"));
    f->DrawDepth = 35;
    f->BaseMoveRate = 20;
    f->MoveRate = 0.01;
    struct Case {
        const char* box;
        const char* typed;
        QString message; // empty: accepted
        int tab;
        const char* shown;
    };
    const QString range = QStringLiteral("値が有効範囲にありません。\r入力範囲(");
    const QString precision = QStringLiteral("値の精度が有効ではありません。\r入力範囲(");
    // The rows run in order on one open form, so each starts from what the earlier ones left.
    // Accepted trial values such as 140.0 and 12.0 are followed by a row that restores the old
    // value, and the new depth scale comes last because it also changes the drawing depth.
    const Case cases[] = {
        {"Text2", "", QStringLiteral("\r入力範囲(0.1～200.0)"), 1, "35.0"},
        {"Text3", "0.005", QStringLiteral("0.01mm 以上に設定してください。"), 1, "3.7143"},
        {"Text3", "0.01234", precision + QStringLiteral("0.0001～999.9999)"), 1, "3.7143"},
        {"Text7", "140.1", range + QStringLiteral("0.1～140.0)"), 1, "20.0"},
        {"Text7", "140.0", {}, 1, "140.0"},
        {"Text7", "20", {}, 1, "20.0"},
        {"Text5", "12.5", precision + QStringLiteral("1～99999)"), 1, "2000"},
        {"Text5", "0", range + QStringLiteral("1～99999)"), 1, "2000"},
        {"Text5", "12.0", {}, 1, "12"},
        {"Text5", "2000", {}, 1, "2000"},
        {"TextPaperSize", "50.1", range + QStringLiteral("0.1～50.0)"), 1, "20.0"},
        {"TextMakeFig", "0", range + QStringLiteral("1～999)"), 0, "1"},
        {"TextMakeFig", "4", {}, 0, "4"},
        {"txtMeSubPitch", "10.01", range + QStringLiteral("0.00～10.00)"), 1, "0.00"},
        {"Text3", "2", {}, 1, "2.0000"},
    };
    EXPECT_TRUE(Edit(*f, [&](DistCtlForm& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            // Emptied for each row, so that a message left from the row before cannot pass for
            // this one.
            messages.clear();
            auto* box = Child<QLineEdit>(d, QString::fromLatin1(c.box));
            // The box must be on the visible page before it can be typed into. It lies on either
            // the first or the second page, so testing the first is enough.
            QWidget* dataPage = d.TabStrip1->widget(0);
            d.TabStrip1->setCurrentWidget(dataPage->isAncestorOf(box) ? dataPage : d.TabStrip1->widget(1));
            TypeInto(box, QString::fromLatin1(c.typed));
            // Goes to the other tab on purpose: a refused box must bring its own tab to the front,
            // and the check on currentIndex would prove nothing had the tab stayed where it was.
            d.TabStrip1->setCurrentIndex(c.tab == 0 ? 1 : 0);
            // The check runs when the box loses the focus, so the click must land in a different
            // box from the one under test.
            ClickInto(box == d.TextMakeFig ? static_cast<QWidget*>(d.Text6) : d.Text7 == box ? d.Text5 : d.Text7);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            } else {
                EXPECT_EQ(messages, QStringList{c.message});
                EXPECT_EQ(d.TabStrip1->currentIndex(), c.tab);
            }
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        }
        // 2 mm per metre over 150 - 20 mm.
        EXPECT_EQ(d.Text2->text(), QStringLiteral("65.0"));
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->DrawDepth, 65.0);
    EXPECT_EQ(f->SiHeight, 20.0);
    EXPECT_EQ(f->DrawFigFromDateStd, 4);
    // The form shows the full strain scale but the figure stores millimetres per unit: 20 / 2000 =
    // 0.01.
    EXPECT_EQ(f->MoveRate, 0.01) << "2000 μstrain on 20 mm is the scale it was";
    EXPECT_EQ(f->BaseMoveRate, 20.0);
}

TEST_F(DistCtlFormTest, TheMarkSizeIsClampedWithoutAMessage)
{
    AddGauge(QStringLiteral("P1"), 3, 30);
    auto f = Figure(QStringLiteral("P1"));
    EXPECT_TRUE(Edit(*f, [&](DistCtlForm& d) {
        // The rows build on one another: 5 is cut to 2.0 and a step up stays there, a text that is
        // no number becomes 0.1 and a step down stays there, and the last step up adds 0.1.
        struct Mark {
            const char* typed;
            int step; // 0 typed, 1 up, -1 down
            const char* shown;
        } marks[] = {{"5", 0, "2.0"}, {"", 1, "2.0"}, {"abc", 0, "0.1"}, {"", -1, "0.1"}, {"", 1, "0.2"}};
        for (const Mark& m : marks) {
            if (m.step == 0) {
                TypeInto(d.TextMarkSize, QString::fromLatin1(m.typed));
                ClickInto(d.Text6);
            } else {
                QTest::mouseClick(m.step > 0 ? d.UpDownMarkSizeUp : d.UpDownMarkSizeDown, Qt::LeftButton);
            }
            EXPECT_EQ(d.TextMarkSize->text(), QString::fromLatin1(m.shown)) << m.typed << m.step;
        }
        EXPECT_TRUE(messages.isEmpty());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(f->LSize, 0.2);
}

// Return reaches OK with the focus still in a box: OK checks that box as
// leaving it would, so an emptied scale is refused instead of stored.
TEST_F(DistCtlFormTest, ReturnInAnEmptiedScaleBoxIsRefusedAndOkKeepsTheScale)
{
    AddGauge(QStringLiteral("P1"), 3, 30);
    auto f = Figure(QStringLiteral("P1"));
    f->BaseMoveRate = 20;
    f->MoveRate = 0.01;
    const QByteArray before = Bytes(*f);
    EXPECT_FALSE(Edit(*f, [&](DistCtlForm& d) {
        d.TabStrip1->setCurrentIndex(1);
        TypeInto(d.Text5, QString());
        // Return works as a press on OK but does not take the focus out of the box, so the usual
        // check on leaving has not run when OK begins.
        QTest::keyClick(d.Text5, Qt::Key_Return);
        EXPECT_EQ(messages, QStringList{QStringLiteral("\r入力範囲(1～99999)")});
        EXPECT_TRUE(d.isVisible());
        // After the refusal the box shows the stored scale again and the window stays open, which
        // is why Cancel is still needed to close it.
        EXPECT_EQ(d.Text5->text(), QStringLiteral("2000"));
        Press(d, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(Bytes(*f), before);
    // With an accepted number the same key both stores the value and closes the window, so no
    // button is pressed here. 20 mm / 40 gives the 0.5 expected below.
    EXPECT_TRUE(Edit(*f, [&](DistCtlForm& d) {
        d.TabStrip1->setCurrentIndex(1);
        TypeInto(d.Text5, QStringLiteral("40"));
        QTest::keyClick(d.Text5, Qt::Key_Return);
    }));
    EXPECT_DOUBLE_EQ(f->MoveRate, 0.5);
    EXPECT_FALSE(std::signbit(f->MoveRate));
}

// Another gauge proposes its drilled depth snapped to the scale; a gauge
// without a drilled depth gets the depth already set, the figure's, or 50 m,
// and no box shows a division by zero.
TEST_F(DistCtlFormTest, ChoosingAGaugeProposesADrawingDepthEvenWithoutADrilledDepth)
{
    // Q0 and QM lack a drilled depth in two different ways, a zero and the missing value, and both
    // must be treated alike. The positions in Combo1 are P1 0, P2 1, Q0 2 and QM 3.
    AddGauge(QStringLiteral("P1"), 2, 10);
    AddGauge(QStringLiteral("P2"), 4, 30);
    AddGauge(QStringLiteral("Q0"), 2, 0);
    AddGauge(QStringLiteral("QM"), 2, MissingValue);
    auto f = Figure(QStringLiteral("P1"));
    f->DrawDepth = 25;
    // With both flags on, the pitches follow the drawing depth; at 35 m they become 5.00 and 1.00.
    f->AutoMePitch = -1;
    f->AutoMeSubPitch = -1;
    // The second survey of P1, so the form opens with row 2 marked. This mark and the style below
    // belong to P1's dates, and the choice of P2 must drop both.
    f->ListDateStandard.Add(Day0 + 1);
    classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(Day0));
    style->PDAtDate = Day0;
    EXPECT_TRUE(Edit(*f, [&](DistCtlForm& d) {
        EXPECT_EQ(d.Text2->text(), QStringLiteral("25.0"));
        EXPECT_EQ(d.Label9->text(), QStringLiteral("mmで作図"));
        EXPECT_EQ(MarkedRows(*d.vaSpread1), std::vector<int32_t>{2});
        ChooseEntry(d.Combo1, 1);
        EXPECT_EQ(d.Text2->text(), QStringLiteral("35.0"));
        EXPECT_EQ(d.txtMePitch->text(), QStringLiteral("5.00"));
        EXPECT_EQ(d.txtMeSubPitch->text(), QStringLiteral("1.00"));
        EXPECT_EQ(d.Text4->text(), QStringLiteral("P2"));
        // For the new gauge the plot dates start with its four surveys ticked, and the base date
        // falls back to the first one.
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 2, 3, 4}));
        EXPECT_EQ(MarkedRows(*d.vaSpread1), std::vector<int32_t>{1});
        EXPECT_EQ(d.PCLsIndivStyleList.PINtCount(), 0);
        // Q0 has no drilled depth, so the 35.0 proposed for P2 stays in place.
        ChooseEntry(d.Combo1, 2);
        EXPECT_EQ(d.Text2->text(), QStringLiteral("35.0")) << "nothing to derive a depth from";
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->fileName, QStringLiteral("Q0"));
    EXPECT_EQ(f->DrawDepth, 35.0);

    // From the gauge the figure names to another one, in a figure of that
    // height: what the depth box shows at opening and after the choice.
    struct Case {
        const char* gauge;
        double figureDepth;
        double height;
        const char* shown;
        // Position in Combo1 and never that of the figure's own gauge, since the aim is to see
        // what a change of gauge does.
        int chosen;
        const char* proposed;
    };
    const Case cases[] = {
        {"Q0", 0, 150, "50.0", 3, "50.0"},
        {"QM", 0, 150, "50.0", 2, "50.0"},
        {"QM", 12, 150, "12.0", 2, "12.0"},
        // From no gauge (depth 0) to one without a drilled depth: the figure's, else 50 m.
        {"", 12, 150, "", 3, "12.0"},
        {"", 0, 150, "", 3, "50.0"},
        // No band below the title to snap a drilled depth to.
        {"", 0, 15, "", 1, "50.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " " + std::to_string(c.figureDepth) + " " + std::to_string(c.height));
        auto g = Figure(QString::fromLatin1(c.gauge));
        g->DrawDepth = c.figureDepth;
        // Replaces the 150 mm set by Figure(). At 15 mm the title band of 20 mm is taller than the
        // figure, so there is no positive length to divide by a depth.
        g->SetHeight(c.height);
        EXPECT_FALSE(Edit(*g, [&](DistCtlForm& d) {
            EXPECT_EQ(d.Text2->text(), QString::fromLatin1(c.shown));
            ChooseEntry(d.Combo1, c.chosen);
            EXPECT_EQ(d.Text2->text(), QString::fromLatin1(c.proposed));
            // These boxes hold values derived from one another, so a division by a zero depth or
            // length in one could spread to the rest.
            for (QLineEdit* box : {d.Text2, d.Text3, d.Text5, d.txtMePitch, d.txtMeSubPitch})
                EXPECT_FALSE(box->text().contains(u"inf") || box->text().contains(u"nan")) << box->text().toStdString();
            Press(d, QStringLiteral("CANCELButton"));
        }));
        EXPECT_EQ(g->DrawDepth, c.figureDepth);
    }
}

TEST_F(DistCtlFormTest, AOneDirectionGaugeAndPatternsBAndCOfferOnlyTheDirectionsTheyCanDraw)
{
    AddGauge(QStringLiteral("One"), 3, 30, 0);
    AddGauge(QStringLiteral("Two"), 3, 30, 1);
    auto f = Figure(QStringLiteral("One"));
    // A direction the one-direction gauge cannot draw; the form falls back to the first choice
    // when it opens.
    f->DrawStyle = 3;
    EXPECT_TRUE(Edit(*f, [&](DistCtlForm& d) {
        EXPECT_TRUE(d.Option1[0]->isChecked());
        for (size_t k = 1; k < 4; ++k)
            EXPECT_FALSE(d.Option1[k]->isEnabled()) << k;
        ChooseEntry(d.Combo1, 1);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_TRUE(d.Option1[k]->isEnabled()) << k;
        // Chosen so that pattern B, which does not offer this direction, has something to take
        // away.
        QTest::mouseClick(d.Option1[3], Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(d.DrawStyle, 3);
        ChoosePattern(d, 1);
        EXPECT_EQ(d.LabelPatternName->text(), QStringLiteral("パターンB  【姿図】"));
        EXPECT_FALSE(d.Option1[3]->isEnabled());
        EXPECT_TRUE(d.Option1[0]->isChecked());
        EXPECT_FALSE(d.Check2->isChecked()) << "leaving A unticks the survey dates";
        EXPECT_FALSE(d.CheckTatesen->isEnabled());
        EXPECT_TRUE(d.ChkRuiseki->isEnabled());
        // Pattern C also switches off the accumulation box, which B still allows.
        ChoosePattern(d, 2);
        EXPECT_FALSE(d.ChkRuiseki->isEnabled());
        // Back in A the fourth direction is offered again but not chosen again: the first stays
        // selected, and the figure ends up with DrawStyle 0.
        ChoosePattern(d, 0);
        EXPECT_TRUE(d.Check2->isChecked());
        EXPECT_TRUE(d.Option1[3]->isEnabled());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->fileName, QStringLiteral("Two"));
    EXPECT_EQ(f->DrawPattern, 0);
    EXPECT_EQ(f->DrawStyle, 0);
}

// 作図日選択 ticks every N-th row counted from each base row; 区間選択 with
// a period that selects no survey says so; OK asks for the gauge and for the
// base dates the pattern needs.
TEST_F(DistCtlFormTest, PlotDatesFromTheBaseDatesAndThePeriodAndWhatOkAsksFor)
{
    AddGauge(QStringLiteral("P1"), 10, 30);
    AddGauge(QStringLiteral("Empty"), 0, 30);
    auto f = Figure(QStringLiteral("P1"));
    EXPECT_TRUE(Edit(*f, [&](DistCtlForm& d) {
        SpreadGrid& grid = *d.vaSpread1;
        EXPECT_EQ(MarkedRows(grid), std::vector<int32_t>{1}) << "no base date: the first survey";
        // Row 1 carries the only mark, and in pattern A a click on a marked row removes it.
        // Without a base row there is nothing to count from, so the button is disabled and OK is
        // refused.
        ClickCell(grid, 1, DistCtlForm::ReferenceColumn);
        EXPECT_FALSE(d.CommandMakeFig3->isEnabled());
        messages.clear();
        Press(d, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("観測基準年月日を設定してください。")});
        ClickCell(grid, 3, DistCtlForm::ReferenceColumn);
        ClickCell(grid, 8, DistCtlForm::ReferenceColumn);
        TypeInto(d.TextMakeFig, QStringLiteral("2"));
        Press(d, QStringLiteral("CommandMakeFig3"));
        // With a step of 2, base row 3 gives 1 backwards and 5 and 7 forwards. At row 8 the count
        // starts afresh and gives 10, so row 9 is left out.
        EXPECT_EQ(DrawnRows(grid), (std::vector<int32_t>{1, 3, 5, 7, 8, 10}));

        messages.clear();
        OnNextModal<TermRangeForm>([](TermRangeForm& period) {
            // The dates are put straight into the labels. Both lie about ten years after the last
            // survey, so the period holds none, and the ticks made before must survive the
            // refusal.
            Child<QLabel>(period, QStringLiteral("LabelDate_0"))->setText(QStringLiteral("2030/01/01"));
            Child<QLabel>(period, QStringLiteral("LabelDate_1"))->setText(QStringLiteral("2030/02/01"));
            Press(period, QStringLiteral("CommandOK"));
        });
        Press(d, QStringLiteral("CommandTermDate"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("期間設定が正しくありません。")});
        EXPECT_EQ(DrawnRows(grid), (std::vector<int32_t>{1, 3, 5, 7, 8, 10}));
        SaveShot(d, QStringLiteral("DistCtlFormData"));
        d.TabStrip1->setCurrentIndex(1);
        SaveShot(d, QStringLiteral("DistCtlFormWhole"));
        Press(d, QStringLiteral("OKButton"));
    }));
    // The figure stores the dates that are not drawn: rows 2, 4, 6 and 9.
    EXPECT_EQ(f->LstDateUndraw.count(), 4);
    EXPECT_EQ(f->ListDateStandard.count(), 2);
    // The second base date comes from row 8, that is Day0 + 7.
    EXPECT_EQ(f->ListDateStandard.Item(2), Day0 + 7);

    // A gauge without surveys: OK is refused in every pattern; no gauge: OK asks for one.
    auto g = Figure(QStringLiteral("Empty"));
    EXPECT_FALSE(Edit(*g, [&](DistCtlForm& d) {
        messages.clear();
        Press(d, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("観測基準年月日を設定してください。")});
        Press(d, QStringLiteral("CANCELButton"));
    }));
    // No gauge has this name, so nothing is selected and the date controls are disabled.
    auto h = Figure(QStringLiteral("gone"));
    EXPECT_FALSE(Edit(*h, [&](DistCtlForm& d) {
        EXPECT_EQ(d.Combo1->currentIndex(), -1);
        EXPECT_FALSE(d.vaSpread1->isEnabled());
        EXPECT_FALSE(d.Frame6->isEnabled());
        SaveShot(d, QStringLiteral("DistCtlFormEmpty"));
        // Starting from the second tab shows that the refusal brings back the first, where the
        // gauge is chosen.
        d.TabStrip1->setCurrentIndex(1);
        messages.clear();
        Press(d, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("作図データを設定してください。")});
        EXPECT_EQ(d.TabStrip1->currentIndex(), 0);
        Press(d, QStringLiteral("CANCELButton"));
    }));
}

// The base-date column at opening and under a click: the figure's base dates
// where the gauge has them, else the first survey; one mark in patterns B
// and C, any number in A.
TEST_F(DistCtlFormTest, TheBaseDateColumnShowsTheFiguresBaseDatesAndFollowsThePattern)
{
    AddGauge(QStringLiteral("P1"), 5, 30);
    struct Case {
        std::vector<double> bases;
        std::vector<int32_t> marked;
    };
    // Base dates given out of order still mark rows 2 and 4. A figure whose only base date is not
    // among the surveys gets no mark; the fallback to the first survey applies only when it has no
    // base date.
    const Case cases[] = {{{}, {1}}, {{Day0 + 3, Day0 + 1}, {2, 4}}, {{Day0 - 9}, {}}};
    for (const Case& c : cases) {
        auto f = Figure(QStringLiteral("P1"));
        for (double date : c.bases)
            f->ListDateStandard.Add(date);
        EXPECT_FALSE(Edit(*f, [&](DistCtlForm& d) {
            EXPECT_EQ(MarkedRows(*d.vaSpread1), c.marked);
            Press(d, QStringLiteral("CANCELButton"));
        }));
    }
    auto f = Figure(QStringLiteral("P1"));
    f->DrawPattern = 1;
    EXPECT_TRUE(Edit(*f, [&](DistCtlForm& d) {
        // In pattern B a click moves the single mark from row 1 to row 3, and a second click
        // leaves it there, whereas in A it would clear it.
        ClickCell(*d.vaSpread1, 3, DistCtlForm::ReferenceColumn);
        ClickCell(*d.vaSpread1, 3, DistCtlForm::ReferenceColumn);
        EXPECT_EQ(MarkedRows(*d.vaSpread1), std::vector<int32_t>{3});
        Press(d, QStringLiteral("OKButton"));
    }));
    ASSERT_EQ(f->ListDateStandard.count(), 1);
    EXPECT_EQ(f->ListDateStandard.Item(1), Day0 + 2);
}

// Cancel after every kind of edit, 設定コピー with another gauge chosen
// included, leaves the figure as it was to the byte, its gauge name too.
TEST_F(DistCtlFormTest, CancelAfterAnyEditLeavesTheFigureAsItWas)
{
    AddGauge(QStringLiteral("P1"), 3, 30);
    AddGauge(QStringLiteral("P2"), 4, 30);
    ColFigure sheet;
    // The sheet takes ownership, so the test keeps the returned pointer; the unique_ptr it passed
    // in is empty afterwards.
    CFigure* edited = sheet.Add(Figure(QStringLiteral("P1")));
    auto source = Figure(QStringLiteral("P2"));
    // Row 2 of P2. Copying the settings from this figure must untick that row in the form, which
    // shows that the copy took place before Cancel is tried.
    source->LstDateUndraw.Add(Day0 + 1);
    sheet.Add(std::move(source));
    DrawingCheckDataCopier_::TargetLstFigure = &sheet;
    DrawingCheckDataCopier_::TargetRowIndex = 10;
    DrawingCheckDataCopier_::TargetColIndex = 1;
    auto& figure = static_cast<CFigDist&>(*edited);
    // Gives the bulk removal below something to remove, so that Cancel has a style to preserve.
    classlIndivStyle::Member style = figure.PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(Day0));
    style->PDAtDate = Day0;
    // Taken before the window opens and after the style has been added, so it is the exact state
    // Cancel has to leave.
    const QByteArray before = Bytes(figure);
    EXPECT_FALSE(Edit(figure, [&](DistCtlForm& d) {
        Press(d, QStringLiteral("cmdIndivStyleBulkUnRegist"));
        ChooseEntry(d.Combo1, 1);
        // The copy list closes on the double-click itself; the single click before it selects the
        // cell. The position comes from the view, so the row has to be in sight.
        OnNextModal<CopyUndrawListForm>([](CopyUndrawListForm& copy) {
            auto* view = Child<SpreadGrid>(copy, QStringLiteral("FigSpread"))->findChild<QTableView*>();
            const QPoint cell = view->visualRect(view->model()->index(8, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
        });
        Press(d, QStringLiteral("CommandOtherGraph"));
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 3, 4})) << "P2's undrawn date";
        // The style window opens from the click on the cell below, so its actions have to be
        // waiting beforehand.
        OnNextModal<frmIndivStyleEdit>([](frmIndivStyleEdit& s) {
            Child<QComboBox>(s, QStringLiteral("ComboColor"))->setCurrentIndex(5);
            Press(s, QStringLiteral("CommandSet"));
        });
        ClickCell(*d.vaSpread1, 2, DistCtlForm::StyleButtonColumn);
        // Lets events still waiting after the click run, so that the style window is dealt with
        // before the typing goes on.
        QApplication::processEvents();
        TypeInto(d.Text6, QStringLiteral("別の題"));
        d.TabStrip1->setCurrentIndex(1);
        TypeInto(d.Text5, QStringLiteral("500"));
        // Leaving Text5 makes the form take over the 500; otherwise Cancel would only be tried
        // against text not yet accepted.
        ClickInto(d.Text7);
        Press(d, QStringLiteral("CANCELButton"));
    }));
    // Checked by itself because P2 was chosen in the form, and a gauge name written to the figure
    // too early would otherwise show only as differing bytes.
    EXPECT_EQ(figure.fileName, QStringLiteral("P1"));
    EXPECT_EQ(Bytes(figure), before);
}

} // namespace
