// The direction diagrams' settings dialogs, driven as a user drives them
// through the diagram's 詳細設定: the boreholes offered, the depth list of the
// period's first survey, the variation choice, the scale proposed from the
// readings at the depth and the boxes that take it, OK's checks, Cancel.
#include "DirectionDiagramTestSupport.h"
#include "WindowDriving.h"

#include "document/dates/DateForm.h"
#include "document/dates/PlotDateForm.h"
#include "document/polar/PolarScale.h"
#include "instruments/depthcharts/CircleACtlForm.h"
#include "instruments/depthcharts/CircleBCtlForm.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <functional>

using namespace DepthCalcFixtures;

namespace DirectionDiagramDialogs {

constexpr double Day0 = 45000.0; // the fixtures' first survey

// One diagram kind with its gauges, driven alike.
struct Kind {
    // Shown in the trace of each loop turn, so a failure tells which kind it came from.
    const char* name;
    // Picks the figure class in NewDiagram, and is compared in the tests wherever the two kinds
    // have to part ways.
    int16_t type;
    QString caption;
    // A gauge of surveys whose X and Y readings at 1, 2 and 3 m are `v`
    // times the row's number, one survey per value; its name.
    std::function<QString(std::vector<double>)> add;
    // The largest variation at 2 m over surveys 1 to e against survey 0, by
    // the calculation library (0 the variation at the depth, 1 summed).
    std::function<double(int32_t gauge, int32_t e, int16_t style)> largest;
    QString range;
    QString twelve;   // 12 as the scale boxes show it
    double oneSurvey; // the proposal of a period of one survey
    QString oneSurveyText;
};

// Gives the longest variation vector over surveys 1 to e; the values (3, 4) and (1, 1) give 5. A
// survey with either axis missing is left out, and e = 0 gives 0. Both values are reset to missing
// on each turn, so a call that writes nothing cannot pass on the survey before it.
double Largest(int32_t e, const std::function<void(int32_t, double&, double&)>& at)
{
    double m = 0.0;
    for (int32_t i = 1; i <= e; ++i) {
        double x = MissingValue;
        double y = MissingValue;
        at(i, x, y);
        if (x != MissingValue && y != MissingValue)
            m = std::max(m, std::hypot(x, y));
    }
    return m;
}

const Kind& Inclinometer()
{
    // Built on the first call and kept until the program ends, so the pointers held in Kinds and
    // in the case tables stay valid.
    static const Kind kind{
        "inclinometer",
        CFigCircleA::TypeCode,
        QStringLiteral("孔内傾斜計(変動方向図)の詳細設定"),
        [](std::vector<double> values) {
            // Down the three rows the X readings are v, 2v and 3v and the Y readings 2v, 3v and v.
            // A value of 2 therefore gives 4 and 6 at 2 m. The rows differ so that the variation
            // at 2 m and the summed one come out different, which the proposal test relies on.
            std::vector<InclinoSurvey> surveys;
            for (const double v : values)
                surveys.push_back(DepthCalcFixtures::Inclino({{1.0, v, 0, 2 * v, 0}, {2.0, 2 * v, 0, 3 * v, 0}, {3.0, 3 * v, 0, v, 0}}));
            const int32_t g = AddInclinoGauge(std::move(surveys));
            // The name is read back from the table, as the gauge is given its name while it is
            // added. The dialogs and figures know a borehole by this name, not by its index.
            return InclinoModule::InclinoRecords[size_t(g)].Header.Name;
        },
        [](int32_t g, int32_t e, int16_t style) {
            // Survey 0 is the base, 2.0 the depth, and -1 asks for both axes at once. The tests
            // must therefore choose 2 m before they compare a proposal with this value.
            return Largest(e, [&](int32_t i, double& x, double& y) {
                if (style == 0)
                    CalcDataLibrary::CalcInclinoIntervalAtDepth(g, i, 0, 2.0, x, y, -1, 0);
                else
                    CalcDataLibrary::CalcInclinoCumulativeAtDepth(g, i, 0, 2.0, x, y, -1, 0);
            });
        },
        QStringLiteral("0.0～9999.9"),
        QStringLiteral("    12.0"),
        0.1,
        QStringLiteral("     0.1")};
    return kind;
}

const Kind& PipeStrain()
{
    static const Kind kind{
        "pipe strain",
        CFigCircleB::TypeCode,
        QStringLiteral("パイプ式歪計(歪方向図)の詳細設定"),
        [](std::vector<double> values) {
            std::vector<DistSurvey> surveys;
            // Each pair of readings has opposite signs. The row at 2 m is 20 and 30 times v,
            // against 1 or 2 times v in the others, so a proposal read from the wrong depth would
            // be far too small.
            for (const double v : values)
                surveys.push_back(DepthCalcFixtures::Dist(
                    {{1.0, v, -v, 2 * v, -2 * v}, {2.0, 20 * v, -20 * v, 30 * v, -30 * v}, {3.0, v, -v, v, -v}}));
            const int32_t g = AddDistGauge(std::move(surveys));
            // Layout 1 is the one this dialog's borehole list offers; without it the gauge could
            // not be chosen in the tests.
            DistModule::DistGauges[size_t(g)].GaugeLayout = 1;
            return DistModule::DistGauges[size_t(g)].Header.Name;
        },
        [](int32_t g, int32_t e, int16_t style) {
            return Largest(e, [&](int32_t i, double& x, double& y) {
                if (style == 0)
                    CalcDataLibrary::CalcDistIntervalAtDepth(g, i, 0, 2.0, x, y, -1, 0);
                else
                    CalcDataLibrary::CalcDistCumulativeAtDepth(g, i, 0, 2.0, x, y, -1, 0);
            });
        },
        QStringLiteral("0～99999"),
        QStringLiteral("     12"),
        0.0,
        QStringLiteral("      0")};
    return kind;
}

// Filling this array at start-up builds both kinds, but adds no gauge: their functions touch the
// tables only when a test calls them.
const Kind* const Kinds[] = {&Inclinometer(), &PipeStrain()};

// Gives the tests their figures and the means to work the dialog: it is opened through the
// figure's own property command, and its controls are found by object name. A test passes a
// function that acts as the user; it runs while the dialog is open and has to close it.
class DirectionDiagramCtlFormTest : public DirectionDiagramTest {
protected:
    static std::unique_ptr<CDirectionDiagram> Diagram(const Kind& kind, const QString& name = {})
    {
        // The size is set because the proposed interval depends on the length there is to draw it
        // on; a figure too small for a radius gets just the smallest interval.
        auto figure = NewDiagram(kind.type);
        figure->SetWidth(170.0);
        figure->SetHeight(200.0);
        figure->fileName = name;
        return figure;
    }
    // A diagram of the gauge over its surveys 0 to 2 at 2 m, as saved.
    static std::unique_ptr<CDirectionDiagram> Stored(const Kind& kind, const QString& name)
    {
        auto figure = Diagram(kind, name);
        figure->DateStart = Day0;
        // Needs a gauge of three surveys, one a day from Day0. A test with fewer sets DateEnd
        // again.
        figure->DateEnd = Day0 + 2.0;
        figure->DrawDepth = 2.0;
        figure->DrawStyle = 1;
        // The scale boxes go back to this 30 when they refuse an entry, so the expected texts in
        // the tests depend on it.
        figure->DataMax = 30.0;
        figure->MePitch = 5.0;
        return figure;
    }

    // Opens the diagram's dialog through its property command; `user` closes it.
    static bool Open(CDirectionDiagram& figure, const std::function<void(PolarSettingsForm&)>& user)
    {
        // The handler has to be in place before the command runs, because ShowProperty does not
        // return until the dialog is closed. Its result is true after OK and false after Cancel.
        OnNextModal<PolarSettingsForm>(user);
        return figure.ShowProperty();
    }

    static QLineEdit* Box(QWidget& form, const char* name) { return Child<QLineEdit>(form, QString::fromLatin1(name)); }
    static QComboBox* Combo(QWidget& form, const char* name)
    {
        return Child<QComboBox>(form, QString::fromLatin1(name));
    }
    static QStringList Entries(QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // The depth, period and variation are on tab 0, the scale boxes and axis texts on tab 1. A box
    // must be on the tab shown before it can be typed into or clicked, though its text can be read
    // from either tab.
    static void ShowTab(QWidget& form, int tab) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(tab); }
    static void Click(QAbstractButton* button)
    {
        // Clicks near the left edge, where the mark is. A radio button or check box can be wider
        // than its mark and text, and a click in the empty part would not switch it.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QApplication::processEvents();
    }
    static void PickDate(QWidget& form, int index, double date)
    {
        // Index 0 is the first day of the period and 1 the last. The calendar opens inside the
        // button press below, so its handler has to be set first; it puts the date in directly and
        // confirms.
        OnNextModal<DateForm>([date](DateForm& calendar) {
            calendar.SysDate = date;
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        Press(form, QStringLiteral("CommandDate%1").arg(index));
        // Makes the dialog the active window again after the calendar has closed, since later
        // checks ask which control has the focus.
        QApplication::setActiveWindow(&form);
    }
};

TEST_F(DirectionDiagramCtlFormTest, APeriodOfOneSurveyProposesTheSmallestScale)
{
    for (const Kind* kind : Kinds) {
        SCOPED_TRACE(kind->name);
        // The tables are shared by the test, so they are emptied for each kind; otherwise the
        // entry numbers in the borehole list would depend on the turn before.
        ClearTables();
        // Only fills the first place in the list, so that choosing entry 1 below is a real choice
        // and its three surveys would show if the wrong gauge were used.
        kind->add({0.0, 1.0, 2.0});
        const QString single = kind->add({5.0});
        auto figure = Diagram(*kind);
        ASSERT_TRUE(Open(*figure, [&](PolarSettingsForm& f) {
            EXPECT_EQ(f.windowTitle(), kind->caption);
            ChooseEntry(Combo(f, "Combo1"), 1);
            EXPECT_EQ(Entries(Combo(f, "Combo4")), (QStringList{"1.00", "2.00", "3.00"}));
            EXPECT_EQ(Combo(f, "Combo4")->currentIndex(), -1) << "a new borehole leaves no depth chosen";
            EXPECT_FALSE(Box(f, "Text2")->isEnabled());
            EXPECT_TRUE(Box(f, "Text2")->text().isEmpty());
            ChooseEntry(Combo(f, "Combo4"), 1);
            EXPECT_TRUE(Box(f, "Text2")->isEnabled());
            // A single survey has nothing to vary against, so the largest variation is 0 and the
            // proposal falls to the kind's minimum: 0.1 for the inclinometer and 0 for pipe
            // strain.
            EXPECT_DOUBLE_EQ(f.DataMax, kind->oneSurvey);
            EXPECT_DOUBLE_EQ(f.MePitch, kind->oneSurvey);
            EXPECT_EQ(Box(f, "Text2")->text(), kind->oneSurveyText);
            EXPECT_EQ(Box(f, "Text3")->text(), kind->oneSurveyText);
            Press(f, QStringLiteral("OKButton"));
        }));
        EXPECT_EQ(figure->fileName, single);
        EXPECT_EQ(figure->KoName, single);
        EXPECT_DOUBLE_EQ(figure->DrawDepth, 2.0);
        EXPECT_DOUBLE_EQ(figure->DataMax, kind->oneSurvey);
        // The figure was opened without dates, so both come from the chosen borehole, whose one
        // survey is its first and its last.
        EXPECT_DOUBLE_EQ(figure->DateStart, Day0);
        EXPECT_DOUBLE_EQ(figure->DateEnd, Day0);
    }
}

TEST_F(DirectionDiagramCtlFormTest, TheProposalFollowsTheDepthTheVariationAndThePeriod)
{
    for (const Kind* kind : Kinds) {
        SCOPED_TRACE(kind->name);
        ClearTables();
        // The largest value is in survey 2, not in the last one. Over surveys 1 to 3 the factor is
        // 3, over survey 1 alone it is 1, so a proposal made for the wrong period shows.
        const QString name = kind->add({0.0, 1.0, 3.0, 2.0});
        const int32_t gauge = kind->type == CFigCircleA::TypeCode ? InclinoModule::FindInclinoGauge(name, true)
                                                                  : DistModule::FindDistGauge(name, true);
        auto figure = Diagram(*kind, name);
        figure->DateStart = Day0;
        figure->DateEnd = Day0 + 3.0;
        figure->DrawDepth = 7.0; // no depth of the first survey
        // A stored maximum that must not appear: without a depth the scale box stays empty.
        figure->DataMax = 77.0;
        ASSERT_TRUE(Open(*figure, [&](PolarSettingsForm& f) {
            auto& form = static_cast<DirectionDiagramCtlForm&>(f);
            EXPECT_EQ(Combo(f, "Combo4")->currentIndex(), -1);
            EXPECT_TRUE(Box(f, "Text2")->text().isEmpty()) << "no depth: no scale";
            ChooseEntry(Combo(f, "Combo4"), 1);
            const double atDepth = kind->largest(gauge, 3, 0);
            ASSERT_GT(atDepth, 0.0);
            // These two checks pin the maximum to the first step above the variation without
            // repeating the rounding. With a variation of 3 and an interval of 1 the maximum is 4:
            // 4 is above 3, and 4 - 1 is not.
            EXPECT_GT(f.DataMax, atDepth);
            EXPECT_LE(f.DataMax - f.MePitch, atDepth) << "one interval above the largest variation";

            Click(Child<QRadioButton>(f, QStringLiteral("Option1_1")));
            EXPECT_EQ(form.DrawStyle, 1);
            const double summed = kind->largest(gauge, 3, 1);
            // If both variations were equal, the checks below could not tell whether the switch
            // had any effect.
            ASSERT_NE(summed, atDepth);
            EXPECT_GT(f.DataMax, summed);
            EXPECT_LE(f.DataMax - f.MePitch, summed);

            // A new last survey keeps the depth and proposes for the shorter period.
            PickDate(f, 1, Day0 + 1.0);
            EXPECT_EQ(Combo(f, "Combo4")->currentIndex(), 1);
            // The period now ends with survey 1, so that survey alone counts against survey 0.
            const double shorter = kind->largest(gauge, 1, 1);
            EXPECT_GT(f.DataMax, shorter);
            EXPECT_LE(f.DataMax - f.MePitch, shorter);
            // So does drawing to the latest survey, over the whole period again.
            Click(Child<QCheckBox>(f, QStringLiteral("CheckFigLatest")));
            // The last day is hidden while the period follows the latest survey. That survey is
            // number 3 again, so the summed value from above holds once more.
            EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("LabelDate1"))->isVisible());
            EXPECT_EQ(Combo(f, "Combo4")->currentIndex(), 1);
            EXPECT_GT(f.DataMax, summed);
            EXPECT_LE(f.DataMax - f.MePitch, summed);
            // A new first survey lists its own depths, none chosen.
            PickDate(f, 0, Day0 + 1.0);
            EXPECT_EQ(Combo(f, "Combo4")->currentIndex(), -1);
            EXPECT_FALSE(Box(f, "Text2")->isEnabled());
            messages.clear();
            // OK is refused while no depth is chosen. The dialog has to stay open, show the tab
            // with the depth list and put the focus there, so the user can choose at once; the
            // same dialog then accepts OK below.
            Press(f, QStringLiteral("OKButton"));
            EXPECT_EQ(messages, QStringList{QStringLiteral("作図深度を設定してください。")});
            EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 0);
            EXPECT_TRUE(Combo(f, "Combo4")->hasFocus());
            EXPECT_TRUE(f.isVisible());
            ChooseEntry(Combo(f, "Combo4"), 2);
            Press(f, QStringLiteral("OKButton"));
        }));
        EXPECT_DOUBLE_EQ(figure->DrawDepth, 3.0);
        EXPECT_EQ(figure->DrawStyle, 1);
        EXPECT_TRUE(figure->IsFigureDateLatest);
        // The new first day is kept together with the latest-survey setting, as the two are
        // separate choices.
        EXPECT_DOUBLE_EQ(figure->DateStart, Day0 + 1.0);
    }
}

TEST_F(DirectionDiagramCtlFormTest, ADiagramOpensWithItsStoredSettings)
{
    for (const Kind* kind : Kinds) {
        SCOPED_TRACE(kind->name);
        ClearTables();
        const QString name = kind->add({0.0, 1.0, 2.0});
        auto figure = Stored(*kind, name);
        // Differs from the gauge's own name, so the box shows whether the stored text is kept or
        // replaced by the name.
        figure->KoName = QStringLiteral("孔A");
        // Both saves use the same format version, so a difference in the bytes can come only from
        // the dialog.
        const QByteArray before = Saved(*figure, QStringLiteral("7.03.000"));
        ASSERT_TRUE(Open(*figure, [&](PolarSettingsForm& f) {
            EXPECT_EQ(Combo(f, "Combo4")->currentText(), QStringLiteral("2.00"));
            EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("Option1_1"))->isChecked());
            EXPECT_EQ(Box(f, "Text4")->text(), QStringLiteral("孔A"));
            ShowTab(f, 1);
            // The stored 30 has to come up, not a new proposal: opening the dialog is no reason to
            // change a saved scale.
            EXPECT_EQ(Box(f, "Text2")->text(), kind->type == CFigCircleA::TypeCode ? QStringLiteral("    30.0")
                                                                                   : QStringLiteral("     30"));
            Press(f, QStringLiteral("OKButton"));
        }));
        EXPECT_EQ(Saved(*figure, QStringLiteral("7.03.000")), before) << "OK without a change keeps every byte";
    }
}

TEST_F(DirectionDiagramCtlFormTest, TheScaleBoxesTakeWhatTheKindAllows)
{
    struct Case {
        const Kind* kind;
        const char* typed;
        QString message; // empty: accepted
        QString shown;
    };
    // Each kind is tried at its limit, just past it and with one decimal too many. 9999.9 passes
    // and 10000 does not; 1.25 has two decimals where one is allowed, and 1.5 has one where none
    // is. An empty box is refused with the range alone.
    const Case cases[] = {
        {&Inclinometer(), "12", {}, QStringLiteral("    12.0")},
        {&Inclinometer(), "9999.9", {}, QStringLiteral("  9999.9")},
        {&Inclinometer(), "10000", QStringLiteral("値が有効範囲にありません。\r入力範囲(0.0～9999.9)"), QStringLiteral("30.0")},
        {&Inclinometer(), "1.25", QStringLiteral("値の精度が有効ではありません。\r入力範囲(0.0～9999.9)"), QStringLiteral("30.0")},
        {&Inclinometer(), "", QStringLiteral("\r入力範囲(0.0～9999.9)"), QStringLiteral("30.0")},
        {&PipeStrain(), "12", {}, QStringLiteral("     12")},
        {&PipeStrain(), "99999", {}, QStringLiteral("  99999")},
        {&PipeStrain(), "100000", QStringLiteral("値が有効範囲にありません。\r入力範囲(0～99999)"), QStringLiteral("30")},
        {&PipeStrain(), "1.5", QStringLiteral("値の精度が有効ではありません。\r入力範囲(0～99999)"), QStringLiteral("30")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->name) + " " + c.typed);
        ClearTables();
        auto figure = Stored(*c.kind, c.kind->add({0.0, 1.0}));
        // This gauge has two surveys, one fewer than the stored period expects.
        figure->DateEnd = Day0 + 1.0;
        messages.clear();
        Open(*figure, [&](PolarSettingsForm& f) {
            ShowTab(f, 1);
            TypeInto(Box(f, "Text2"), QString::fromLatin1(c.typed));
            // The entry is checked when the box loses the focus, so the click into the next box is
            // what brings up the message.
            ClickInto(Box(f, "Text3"));
            EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
            // A refused entry is replaced by the stored 30, compared without its padding. An
            // accepted one is also compared with its padding below, because the box lines its
            // number up to a fixed width.
            EXPECT_EQ(Box(f, "Text2")->text().trimmed(), c.shown.trimmed());
            if (c.message.isEmpty()) {
                EXPECT_EQ(Box(f, "Text2")->text(), c.shown);
            } else {
                // After a refusal the focus has to be back in the same box, although the click
                // went to the other one.
                EXPECT_TRUE(Box(f, "Text2")->hasFocus());
            }
            Press(f, QStringLiteral("CANCELButton"));
        });
    }
}

TEST_F(DirectionDiagramCtlFormTest, AProposalBeyondTheBoxesIsCappedAtTheirLimit)
{
    struct Case {
        const Kind* kind;
        double reading;
        double limit;
    };
    // The readings are made so large that the proposal would go past the highest number each box
    // can take.
    for (const Case& c : {Case{&Inclinometer(), 4.0e6, 9999.9}, Case{&PipeStrain(), 1.0e7, 99999.0}}) {
        SCOPED_TRACE(c.kind->name);
        ClearTables();
        auto figure = Diagram(*c.kind, c.kind->add({0.0, c.reading}));
        figure->DateStart = Day0;
        figure->DateEnd = Day0 + 1.0;
        messages.clear();
        ASSERT_TRUE(Open(*figure, [&](PolarSettingsForm& f) {
            ChooseEntry(Combo(f, "Combo4"), 1);
            // The limit is the largest value the box itself accepts, so a capped proposal can be
            // confirmed without a message.
            EXPECT_DOUBLE_EQ(f.DataMax, c.limit);
            EXPECT_LE(f.MePitch, c.limit);
            EXPECT_GT(f.MePitch, 0.0);
            // Leaving both boxes unchanged refuses neither.
            ShowTab(f, 1);
            ClickInto(Box(f, "Text2"));
            ClickInto(Box(f, "Text3"));
            // The third click is needed to leave Text3; the second one only left Text2.
            ClickInto(Box(f, "Text2"));
            Press(f, QStringLiteral("OKButton"));
        }));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(figure->DataMax, c.limit);
    }
}

TEST_F(DirectionDiagramCtlFormTest, TheProposalForARadiusStaysWithinTheBoxes)
{
    // Calls the proposal function directly, so that lengths and variations can be tried which are
    // hard to reach through a figure.
    struct Case {
        double largest, length, minimum;
        bool whole;
        double limit, pitch, dataMax;
    };
    // The last two cases meet the limit. With an interval of 20000 the next step above 99999 is
    // 100000, which is cut back to 99999. On a length of 5 the interval itself is held at 9999.9,
    // as is the maximum.
    const Case cases[] = {
        {0.0, 60.0, 0.1, false, 9999.9, 0.1, 0.1},
        {0.0, 60.0, 0.0, true, 99999.0, 0.0, 0.0},
        // An interval of 0.5 or less becomes 0; the maximum is then the variation.
        {0.3, 60.0, 0.0, true, 99999.0, 0.0, 0.3},
        {3.0, 60.0, 0.0, true, 99999.0, 1.0, 4.0},
        // A figure too small for a radius: the smallest interval, no division.
        {50.0, -5.0, 0.1, false, 9999.9, 0.1, 50.1},
        {99999.0, 60.0, 0.0, true, 99999.0, 20000.0, 99999.0},
        {9999.9, 5.0, 0.1, false, 9999.9, 9999.9, 9999.9},
    };
    for (const Case& c : cases) {
        const PolarScale::Proposal p = PolarScale::ProposeAtLength(c.largest, c.length, c.minimum, c.whole, c.limit);
        EXPECT_DOUBLE_EQ(p.pitch, c.pitch) << c.largest << " over " << c.length;
        // The maximum is a sum of rounded decimals such as 50 + 0.1, so it is given a small
        // tolerance.
        EXPECT_NEAR(p.dataMax, c.dataMax, 1e-9) << c.largest << " over " << c.length;
    }
}

TEST_F(DirectionDiagramCtlFormTest, ThePipeStrainListOffersTwoDirectionGaugesOnly)
{
    const QString two = PipeStrain().add({0.0, 1.0});
    const QString one = PipeStrain().add({0.0, 1.0});
    // The gauges lie in the table in the order they were added, so index 1 is the second one and 2
    // the third. Only the first keeps layout 1, and 0 and -1 both have to be left out of the list.
    DistModule::DistGauges[1].GaugeLayout = 0;
    const QString unset = PipeStrain().add({0.0, 1.0});
    DistModule::DistGauges[2].GaugeLayout = -1;
    auto figure = Diagram(PipeStrain(), one);
    figure->DateStart = Day0;
    figure->DateEnd = Day0 + 1.0;
    messages.clear();
    const bool ok = Open(*figure, [&](PolarSettingsForm& f) {
        EXPECT_EQ(Entries(Combo(f, "Combo1")), QStringList{two});
        EXPECT_EQ(Combo(f, "Combo1")->currentIndex(), -1) << "the figure's one-direction gauge is not chosen";
        // With no borehole chosen, the name, depth and variation have nothing to act on and stay
        // disabled.
        EXPECT_FALSE(Box(f, "Text4")->isEnabled());
        EXPECT_FALSE(Combo(f, "Combo4")->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option1_0"))->isEnabled());
        EXPECT_TRUE(Box(f, "Text2")->text().isEmpty());
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("LabelListNote"))->text(),
                  QStringLiteral("※ 2方向4ゲージ のみ作図できます"));
        // OK is refused and leaves the dialog open, so Cancel is needed to close it. The message
        // asks for the borehole, the first thing that is lacking.
        Press(f, QStringLiteral("OKButton"));
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages, QStringList{QStringLiteral("作図する孔番号を設定してください。")});
    // The figure keeps its gauge after Cancel, although the list could not show it.
    EXPECT_EQ(figure->fileName, one);
}

TEST_F(DirectionDiagramCtlFormTest, CancelChangesNothingEvenAfterThePlotDates)
{
    for (const Kind* kind : Kinds) {
        SCOPED_TRACE(kind->name);
        ClearTables();
        const QString first = kind->add({0.0, 1.0, 2.0});
        kind->add({0.0, 4.0});
        auto figure = Stored(*kind, first);
        // Puts a day into the list of days not drawn, so that the saved bytes also cover the list
        // edited by the plot date dialog.
        figure->LstDateUndraw.Add(Day0 + 1.0);
        const QByteArray before = Saved(*figure, QStringLiteral("7.03.000"));
        // Set from inside the inner dialog. It starts as false, so the check below also fails if
        // that dialog never opens.
        bool plotDatesSawTheChoice = false;
        const bool ok = Open(*figure, [&](PolarSettingsForm& f) {
            ChooseEntry(Combo(f, "Combo1"), 1);
            ChooseEntry(Combo(f, "Combo4"), 0);
            Click(Child<QRadioButton>(f, QStringLiteral("Option1_0")));
            TypeInto(Box(f, "Text6"), QStringLiteral("T"));
            OnNextModal<PlotDateForm>([&](PlotDateForm& dates) {
                // The plot date dialog must get the borehole chosen a moment ago, while the
                // diagram itself must not change before OK. Both hold only if the choice is kept
                // apart from the diagram.
                plotDatesSawTheChoice = static_cast<CPolarFigure*>(dates.TargetFigure())->fileName != first;
                // Confirms the inner dialog, so the case tested is the harder one: dates already
                // accepted there are still dropped by Cancel in the outer dialog.
                Press(dates, QStringLiteral("OKButton"));
            });
            Press(f, QStringLiteral("CommandPick"));
            QApplication::setActiveWindow(&f);
            Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(plotDatesSawTheChoice) << "作図日設定... works on the chosen borehole";
        EXPECT_EQ(figure->fileName, first);
        EXPECT_EQ(Saved(*figure, QStringLiteral("7.03.000")), before);
    }
}

TEST_F(DirectionDiagramCtlFormTest, OkWritesEverySettingBack)
{
    for (const Kind* kind : Kinds) {
        SCOPED_TRACE(kind->name);
        ClearTables();
        const QString name = kind->add({0.0, 1.0, 2.0});
        // Starts with variation 1 and an interval of 5, so the values expected at the end cannot
        // be left over from the stored ones.
        auto figure = Stored(*kind, name);
        const bool inclino = kind->type == CFigCircleA::TypeCode;
        const QString shot = QString::fromLatin1(inclino ? "CircleACtlForm" : "CircleBCtlForm");
        ASSERT_TRUE(Open(*figure, [&](PolarSettingsForm& f) {
            Click(Child<QRadioButton>(f, QStringLiteral("Option1_0")));
            ChooseEntry(Combo(f, "ExCombo4"), 3);
            TypeInto(Box(f, "Text6"), QStringLiteral("方向図"));
            // Moves the focus out of the title box, which ends the entry before the picture is
            // taken.
            ClickInto(Box(f, "Text4"));
            SaveShot(f, shot);
            ShowTab(f, 1);
            auto* grid = Child<SpreadGrid>(f, QStringLiteral("vaSpreadAxisText"));
            QString heading;
            // The headings differ by kind, so this shows that the grid was filled for the right
            // one. The text set in cell (1, 1) ends up as the figure's axis text 0: the grid's
            // cells start at 1 and the figure's texts at 0.
            grid->GetText(0, 2, heading);
            EXPECT_EQ(heading, inclino ? QStringLiteral("X 180") : QStringLiteral("XR"));
            grid->SetText(1, 1, QStringLiteral("北"));
            TypeInto(Box(f, "Text3"), QStringLiteral("12"));
            // Leaving Text3 rewrites the typed 12 in the kind's own form, with one decimal for the
            // inclinometer and none for pipe strain.
            ClickInto(Box(f, "Text2"));
            EXPECT_EQ(Box(f, "Text3")->text(), kind->twelve);
            SaveShot(f, shot + QStringLiteral("_全体"));
            ShowTab(f, 0);
            // Tab walks the page from the period on through the depth and
            // the variation before the arrow option.
            Child<QPushButton>(f, QStringLiteral("CommandDate1"))->setFocus();
            QStringList walked;
            for (int k = 0; k < 9; ++k) {
                // Each key goes to the control that has the focus at that moment, so the walk
                // follows the real tab order.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walked << QApplication::focusWidget()->objectName();
            }
            // Of the two variation buttons Tab stops only at the checked one, so Option1_0 appears
            // here because it was clicked at the start.
            EXPECT_EQ(walked, (QStringList{"CommandPick", "ExCombo2_0", "ExCombo1_0", "ExCombo4", "TextMarkSize",
                                           "Combo4", "Option1_0", "Check1", "OKButton"}));
            // Comes after the walk because it hides the plot date button and the mark list, both
            // of which are stops on the way.
            Click(Child<QCheckBox>(f, QStringLiteral("Check1")));
            EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("CommandPick"))->isVisible());
            EXPECT_FALSE(Combo(f, "ExCombo4")->isVisible());
            SaveShot(f, shot + QStringLiteral("_矢印"));

            Press(f, QStringLiteral("OKButton"));
        }));
        EXPECT_EQ(figure->DrawStyle, 0);
        EXPECT_DOUBLE_EQ(figure->DrawDepth, 2.0);
        // The mark chosen earlier is written back even though drawing arrows has hidden its list.
        EXPECT_EQ(figure->LMark, 3);
        EXPECT_EQ(figure->Title, QStringLiteral("方向図"));
        EXPECT_EQ(figure->AxisLargeText(0), QStringLiteral("北"));
        EXPECT_DOUBLE_EQ(figure->MePitch, 12.0);
        EXPECT_TRUE(figure->DrawArrow);
    }
}

} // namespace DirectionDiagramDialogs
