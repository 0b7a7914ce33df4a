/*
 * Plays a user in the settings dialogs of the tilt, GPS and clinopole direction figures and checks
 * what the dialog shows and what reaches the figure. What differs between the three is kept in a
 * Kind, so one test body can run over several of them. A test usually fills the series data,
 * builds a figure with Figure and hands Open a callback that acts inside the modal dialog and has
 * to close it. The figure is examined after Open returns, when the dialog has either written its
 * settings or dropped them. Message texts gather in `messages`, which loops clear before each pass
 * that compares them.
 */
#include "instruments/timeseries/charts/ClinoPoleCtlBForm.h"
#include "instruments/timeseries/charts/GpsCtlBForm.h"
#include "instruments/timeseries/charts/TiltCtlBForm.h"

#include "DirectionFigureTestSupport.h"
#include "FocusWalk.h"
#include "WindowDriving.h"

#include "document/dates/DateForm.h"
#include "document/dates/PlotDateForm.h"
#include "document/dates/frmPlotDateClinoPole.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <functional>
#include <memory>

namespace {

// One kind of direction figure with its dialog, driven alike.
struct Kind {
    const char* name;
    // Returns a new figure owned by the caller, so no pass sees settings left by an earlier one.
    std::function<std::unique_ptr<CPolarFigure>()> make;
    // Adds an instrument of daily readings (day, first, second value).
    std::function<void(const QString&, std::vector<std::tuple<double, double, double>>)> add;
    // The message expected when OK is pressed with no instrument chosen; the tilt wording differs
    // from the other two.
    QString noInstrument;
    QString range;
    // The scale boxes' texts of 12 and of the single reading's proposal.
    QString twelve;
    QString smallest;
    // One unit of the last decimal shown, 0.1 for tilt and 0.001 for the others. It is also the
    // scale and pitch expected when a single reading gives no distance to measure.
    double minPitch;
};

// The function-local static is built on the first call and lives to the end of the program, so the
// pointers in Kinds and in the case tables stay valid.
const Kind& Tilt()
{
    static const Kind kind{
        "tiltmeter",
        [] { return std::make_unique<CFigTiltB>(); },
        [](const QString& name, std::vector<std::tuple<double, double, double>> readings) {
            SeriesChartReadings::AddTilt(name, std::move(readings));
        },
        QStringLiteral("作図する孔番号を設定してください。"),
        QStringLiteral("0～99999.9"),
        QStringLiteral("    12.0"),
        QStringLiteral("     0.1"),
        0.1};
    return kind;
}

const Kind& Gps()
{
    static const Kind kind{
        "GPS",
        [] { return std::make_unique<CFigGpsB>(); },
        [](const QString& name, std::vector<std::tuple<double, double, double>> readings) {
            // GPS readings carry a third coordinate. It is held at 0.0, so that the movement lies
            // in x and y as it does for the tiltmeter.
            std::vector<std::tuple<double, double, double, double>> xyz;
            for (const auto& [day, x, y] : readings)
                xyz.emplace_back(day, x, y, 0.0);
            SeriesChartReadings::AddGps(name, std::move(xyz));
        },
        QStringLiteral("作図データを設定してください。"),
        QStringLiteral("0～99999.999"),
        QStringLiteral("    12.000"),
        QStringLiteral("     0.001"),
        0.001};
    return kind;
}

const Kind& ClinoPole()
{
    static const Kind kind{
        "clinopole",
        [] { return std::make_unique<CFigClinoPoleB>(); },
        [](const QString& name, std::vector<std::tuple<double, double, double>> readings) {
            // The fourth value is the same 20.0 in every reading, so two readings differ in no
            // more than day, x and y.
            std::vector<std::tuple<double, double, double, double>> xy;
            for (const auto& [day, x, y] : readings)
                xy.emplace_back(day, x, y, 20.0);
            SeriesChartReadings::AddClino(name, std::move(xy));
        },
        QStringLiteral("作図データを設定してください。"),
        QStringLiteral("0～99999.999"),
        QStringLiteral("    12.000"),
        QStringLiteral("     0.001"),
        0.001};
    return kind;
}

class DirectionSettingsFormTest : public DirectionFigureTest {
protected:
    // Builds a figure with a fixed frame and fixed font sizes, because the proposed scale depends
    // on the room left for drawing. Without a name the figure starts with no instrument. The
    // period is not set here; a test that names an instrument sets DateStart and DateEnd itself.
    std::unique_ptr<CPolarFigure> Figure(const Kind& kind, const QString& name = {})
    {
        auto figure = kind.make();
        figure->SetLeft(0.0);
        figure->SetBottom(-200.0);
        figure->SetWidth(400.0);
        figure->SetHeight(200.0);
        figure->TiFont.Size = 5.0;
        figure->KoFont.Size = 3.0;
        figure->fileName = name;
        return figure;
    }

    // Opens the figure's dialog through its ShowProperty; `user` closes it.
    static bool Open(CPolarFigure& figure, const std::function<void(PolarSettingsForm&)>& user)
    {
        // Has to come before ShowProperty, which does not return until the dialog is closed. Since
        // the callback runs inside that call, it may capture the test's locals by reference. The
        // result is true after OK and false after Cancel.
        OnNextModal<PolarSettingsForm>(user);
        return figure.ShowProperty();
    }

    static QLineEdit* Box(QWidget& form, const char* name) { return Child<QLineEdit>(form, QString::fromLatin1(name)); }
    // Picks by list position, which follows the order in which the test added its instruments.
    static void Choose(QWidget& form, int entry) { ChooseEntry(Child<QComboBox>(form, QStringLiteral("Combo1")), entry); }
    // Tab 1 holds the scale boxes and the axis heading grid. Widgets on a tab that is not current
    // are not visible and cannot take the focus, so tests switch before using them.
    static void ShowTab(QWidget& form, int tab) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(tab); }
};

// Filled by calling the three functions, which builds each Kind on demand and does not depend on
// the order of static initialisation.
const Kind* const Kinds[] = {&Tilt(), &Gps(), &ClinoPole()};

} // namespace

TEST_F(DirectionSettingsFormTest, ChoosingAnInstrumentProposesTheScale)
{
    for (const Kind* kind : Kinds) {
        // Without this the instruments of the previous kind would remain, and entries 0 and 1 need
        // not be P1 and P2.
        ClearSeriesGauges();
        kind->add(QStringLiteral("P1"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}, {2, 1.0, 1.0}});
        kind->add(QStringLiteral("P2"), {{0, 4.0, 4.0}});
        auto figure = Figure(*kind);
        Open(*figure, [&](PolarSettingsForm& f) {
            // The figure has no instrument yet, so there is no scale to edit.
            EXPECT_FALSE(Box(f, "Text2")->isEnabled()) << kind->name;
            Choose(f, 0);
            // The farthest reading from the first is (1, 1) at about 1.414. With a pitch of 0.5
            // the next step above it is 1.5, which is the DataMax expected below.
            EXPECT_NEAR(f.MePitch, 0.5, 1e-12) << kind->name << ": the distance sqrt 2 over 84.3 mm";
            EXPECT_NEAR(f.DataMax, 1.5, 1e-12) << kind->name;
            EXPECT_EQ(Box(f, "Text4")->text(), QStringLiteral("P1"));
            EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("LabelDate1"))->text().isEmpty());
            // P2 has one reading, so the greatest distance is 0. Scale and pitch fall back to the
            // kind's smallest step instead of 0 and replace the proposal made for P1.
            Choose(f, 1);
            EXPECT_NEAR(f.DataMax, kind->minPitch, 1e-12) << kind->name << ": one reading";
            EXPECT_NEAR(f.MePitch, kind->minPitch, 1e-12) << kind->name;
            EXPECT_EQ(Box(f, "Text2")->text(), kind->smallest) << kind->name;
            Press(f, QStringLiteral("OKButton"));
        });
        EXPECT_EQ(figure->fileName, QStringLiteral("P2")) << kind->name;
        EXPECT_NEAR(figure->DataMax, kind->minPitch, 1e-12) << kind->name;
    }
}

TEST_F(DirectionSettingsFormTest, TabLeavesTheAxisHeadingGridForOkAndCancel)
{
    for (const Kind* kind : Kinds) {
        auto figure = Figure(*kind);
        Open(*figure, [&](PolarSettingsForm& f) {
            ShowTab(f, 1);
            // Through the heading cells and out, both ways.
            auto* grid = Child<SpreadGrid>(f, QStringLiteral("vaSpreadAxisText"));
            // Tab must step out of the grid after its last cell and not circle inside it; the
            // second walk goes back from OK with Shift.
            FocusWalk::ExpectTabOrder(grid, {"OKButton", "CANCELButton"});
            FocusWalk::ExpectTabOrder(Child<QWidget>(f, QStringLiteral("OKButton")), {"vaSpreadAxisText"},
                                      Qt::ShiftModifier);
            Press(f, QStringLiteral("CANCELButton"));
        });
    }
}

TEST_F(DirectionSettingsFormTest, ScaleBoxesRefuseWhatTheyCannotHold)
{
    struct Case {
        const Kind* kind;
        const char* typed;
        QString message; // empty: accepted
        // The valid texts are padded to a fixed width, 8 characters for tilt and 10 for the
        // others, while a refused box shows the old value unpadded.
        QString shown; // a refused box has the focus back, its leading blanks taken away
    };
    // Tilt holds one decimal and the others three, so 1.25 is refused for tilt and becomes 1.250
    // for GPS, while 1.2345 is too fine for the clinopole. 100000 lies just past either upper
    // limit. An empty box gives the range line alone, with no reason before it.
    const Case cases[] = {
        {&Tilt(), "1.25", QStringLiteral("値の精度が有効ではありません。\r入力範囲(0～99999.9)"), QStringLiteral("0.1")},
        {&Tilt(), "100000", QStringLiteral("値が有効範囲にありません。\r入力範囲(0～99999.9)"), QStringLiteral("0.1")},
        {&Tilt(), "", QStringLiteral("\r入力範囲(0～99999.9)"), QStringLiteral("0.1")},
        {&Tilt(), "12", {}, QStringLiteral("    12.0")},
        {&Gps(), "1.25", {}, QStringLiteral("     1.250")},
        {&Gps(), "100000", QStringLiteral("値が有効範囲にありません。\r入力範囲(0～99999.999)"), QStringLiteral("0.001")},
        {&Gps(), "12", {}, QStringLiteral("    12.000")},
        {&ClinoPole(), "1.2345", QStringLiteral("値の精度が有効ではありません。\r入力範囲(0～99999.999)"), QStringLiteral("0.001")},
        {&ClinoPole(), "12", {}, QStringLiteral("    12.000")},
    };
    for (const Case& c : cases) {
        ClearSeriesGauges();
        c.kind->add(QStringLiteral("P1"), {{0, 4.0, 4.0}});
        auto figure = Figure(*c.kind, QStringLiteral("P1"));
        // Start and end both fall on the single reading, so the dialog opens with a complete
        // period and the scale box can be edited.
        figure->DateStart = Day0;
        figure->DateEnd = Day0;
        // The value that has to come back after a refusal: 0.1 for tilt, 0.001 for the others.
        figure->DataMax = c.kind->minPitch;
        messages.clear();
        Open(*figure, [&](PolarSettingsForm& f) {
            ShowTab(f, 1);
            TypeInto(Box(f, "Text2"), QString::fromLatin1(c.typed));
            // The check runs when the box loses the focus, so a click into another box sets it
            // off. After a refusal the focus must be back in Text2.
            ClickInto(Box(f, "Text3"));
            EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.typed;
            EXPECT_EQ(Box(f, "Text2")->text(), c.shown) << c.typed;
            if (!c.message.isEmpty()) {
                EXPECT_TRUE(Box(f, "Text2")->hasFocus()) << c.typed;
            }
            Press(f, QStringLiteral("CANCELButton"));
        });
    }
}

TEST_F(DirectionSettingsFormTest, OkAsksForWhatIsMissing)
{
    for (const Kind* kind : Kinds) {
        ClearSeriesGauges();
        kind->add(QStringLiteral("P1"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}});
        // An instrument without readings can be chosen but offers no dates, which leads to the
        // second message below.
        kind->add(QStringLiteral("Empty"), {});
        auto figure = Figure(*kind, QStringLiteral("P1"));
        figure->DateStart = Day0;
        // Day0 matches the first reading and half a day later matches none, so the end date alone
        // counts as missing.
        figure->DateEnd = Day0 + 0.5; // no reading's date
        messages.clear();
        const bool ok = Open(*figure, [&](PolarSettingsForm& f) {
            // Each of the three presses of OK adds one message and leaves the dialog open: first
            // the end date, then the start date for the empty instrument, then the instrument
            // itself. Where several things are missing, just the first is reported.
            Press(f, QStringLiteral("OKButton"));
            EXPECT_TRUE(Child<QPushButton>(f, QStringLiteral("CommandDate1"))->hasFocus()) << kind->name;
            Choose(f, 1);
            Press(f, QStringLiteral("OKButton"));
            // Index -1 leaves the combo box with no instrument selected.
            Child<QComboBox>(f, QStringLiteral("Combo1"))->setCurrentIndex(-1);
            Press(f, QStringLiteral("OKButton"));
            EXPECT_TRUE(f.isVisible());
            Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(messages, (QStringList{QStringLiteral("作図終了年月日を設定してください。"),
                                         QStringLiteral("作図開始年月日を設定してください。"), kind->noInstrument}))
            << kind->name;
    }
}

TEST_F(DirectionSettingsFormTest, PeriodDatesComeFromTheReadings)
{
    for (const Kind* kind : Kinds) {
        ClearSeriesGauges();
        kind->add(QStringLiteral("P1"), {{0, 0.0, 0.0}, {2, 1.0, 0.0}, {4, 1.0, 1.0}});
        auto figure = Figure(*kind, QStringLiteral("P1"));
        figure->DateStart = Day0;
        figure->DateEnd = Day0 + 4.0;
        messages.clear();
        // Arms the answer to the calendar before the button that opens it is pressed, since that
        // press blocks until the calendar closes. It has to be called once for each press.
        const auto pick = [](double date) {
            OnNextModal<DateForm>([date](DateForm& calendar) {
                EXPECT_EQ(calendar.windowTitle(), QStringLiteral("観測基準年月日の設定"));
                calendar.SysDate = date;
                QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
            });
        };
        ASSERT_TRUE(Open(*figure, [&](PolarSettingsForm& f) {
            // Day 5 lies after the last reading on day 4, so it is refused with the first message
            // and the start stays as it was.
            pick(Day0 + 5.0);
            Press(f, QStringLiteral("CommandDate0"));
            // The calendar took the activation, and Qt gives keyboard focus to widgets of the
            // active window, so the dialog is made active again before the next step.
            QApplication::setActiveWindow(&f);
            // Day 1 is inside the period but has no reading. It is moved to the reading on day 2,
            // with the second message.
            pick(Day0 + 1.0);
            Press(f, QStringLiteral("CommandDate0"));
            QApplication::setActiveWindow(&f);
            // Measured from day 2 at (1, 0), the farthest reading is (1, 1) at distance 1. The
            // scale goes one step beyond it to 1.2, not to 1.0 exactly.
            EXPECT_NEAR(f.DataMax, 1.2, 1e-12) << kind->name << ": a distance of 1 from the new start";
            Press(f, QStringLiteral("OKButton"));
        }));
        EXPECT_EQ(messages, (QStringList{QStringLiteral("基準日が観測期間から外れています。"),
                                         QStringLiteral("指定した日を観測日時に合わせました。")}))
            << kind->name;
        EXPECT_DOUBLE_EQ(figure->DateStart, Day0 + 2.0) << kind->name;
        EXPECT_DOUBLE_EQ(figure->DateEnd, Day0 + 4.0) << kind->name;
    }
}

TEST_F(DirectionSettingsFormTest, CancelChangesNothingEvenAfterThePlotDates)
{
    // The clinopole is left out because its CommandPick opens a different dialog, which has its
    // own test below.
    for (const Kind* kind : {&Tilt(), &Gps()}) {
        ClearSeriesGauges();
        kind->add(QStringLiteral("P1"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}});
        kind->add(QStringLiteral("P2"), {{0, 0.0, 0.0}, {1, 2.0, 0.0}});
        auto figure = Figure(*kind, QStringLiteral("P1"));
        figure->DateStart = Day0;
        figure->DateEnd = Day0 + 1.0;
        // A date already held back from drawing gives the saved bytes something to lose if the
        // plot dates dialog wrote straight into the figure.
        figure->LstDateUndraw.Add(Day0 + 1.0);
        // Comparing the saved form covers the whole stored state of the figure and not just the
        // fields this test touches.
        const QByteArray before = Saved(*figure, QStringLiteral("7.03.000"));
        const bool ok = Open(*figure, [&](PolarSettingsForm& f) {
            Choose(f, 1);
            TypeInto(Box(f, "Text6"), QStringLiteral("T"));
            // The inner dialog is confirmed while the outer one is cancelled, so its result must
            // wait in the outer dialog until that one's OK.
            OnNextModal<PlotDateForm>([](PlotDateForm& dates) { Press(dates, QStringLiteral("OKButton")); });
            Press(f, QStringLiteral("CommandPick"));
            QApplication::setActiveWindow(&f);
            Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(figure->fileName, QStringLiteral("P1")) << kind->name;
        EXPECT_EQ(Saved(*figure, QStringLiteral("7.03.000")), before) << kind->name;
    }
}

TEST_F(DirectionSettingsFormTest, OkChecksABoxTheFocusNeverLeft)
{
    ClearSeriesGauges();
    Tilt().add(QStringLiteral("P1"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}});
    auto figure = Figure(Tilt(), QStringLiteral("P1"));
    figure->DateStart = Day0;
    figure->DateEnd = Day0 + 1.0;
    figure->DataMax = 3.0;
    const bool ok = Open(*figure, [&](PolarSettingsForm& f) {
        ShowTab(f, 1);
        TypeInto(Box(f, "Text2"), QStringLiteral("1.25"));
        // OK reached without the box losing the focus, as a default button is.
        Child<QPushButton>(f, QStringLiteral("OKButton"))->click();
        // The refused value keeps the dialog open. The second click, with 7 in the box, passes the
        // same check and closes it.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("値の精度が有効ではありません。\r入力範囲(0～99999.9)")});
        TypeInto(Box(f, "Text2"), QStringLiteral("7"));
        Child<QPushButton>(f, QStringLiteral("OKButton"))->click();
    });
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(figure->DataMax, 7.0);
}

TEST_F(DirectionSettingsFormTest, OkWritesTheSettingsBack)
{
    ClearSeriesGauges();
    Gps().add(QStringLiteral("G1"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}});
    Tilt().add(QStringLiteral("T1"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}});
    auto gps = Figure(Gps());
    ASSERT_TRUE(Open(*gps, [](PolarSettingsForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("ＧＰＳ(変動方向図)の詳細設定"));
        // Read while the first tab is showing, so false means the box is hidden for this kind and
        // not merely on another tab.
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isVisible());
        Choose(f, 0);
        ChooseEntry(Child<QComboBox>(f, QStringLiteral("Combo2")), 2);
        // The farthest reading is at distance 1, which proposes 1.2 as in the period test.
        EXPECT_NEAR(f.DataMax, 1.2, 1e-12) << "another plane keeps the proposal";
        // A mark size above the limit is brought down to 2.0 when the box loses the focus, and no
        // retyping is asked for.
        TypeInto(Box(f, "TextMarkSize"), QStringLiteral("5"));
        ClickInto(Box(f, "Text6"));
        EXPECT_EQ(Box(f, "TextMarkSize")->text(), QStringLiteral("2.0"));
        SaveShot(f, QStringLiteral("GpsCtlBForm"));
        ShowTab(f, 1);
        SaveShot(f, QStringLiteral("GpsCtlBForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    }));
    // The cast holds because Gps().make creates a CFigGpsB; gpsPlane is not reachable through the
    // base type.
    EXPECT_EQ(static_cast<CFigGpsB&>(*gps).gpsPlane, 2);
    EXPECT_EQ(gps->fileName, QStringLiteral("G1"));
    EXPECT_DOUBLE_EQ(gps->LSize, 2.0);
    // The test never set a period, so this date came from choosing the instrument, whose last
    // reading is on day 1.
    EXPECT_DOUBLE_EQ(gps->DateEnd, Day0 + 1.0);

    auto tilt = Figure(Tilt());
    // Set before the dialog opens and not touched in it, so that OK is shown to carry the heading
    // through unchanged.
    tilt->SetAxisLargeText(0, QStringLiteral("北"));
    ASSERT_TRUE(Open(*tilt, [](PolarSettingsForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("地盤傾斜計(傾斜方向図)の詳細設定"));
        Choose(f, 0);
        // The point (6, 6) falls on the tick mark. A click in the middle of a wide check box can
        // land beyond its label, where Qt ignores it.
        QTest::mouseClick(Child<QCheckBox>(f, QStringLiteral("Check1")), Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("CommandPick"))->isVisible());
        QTest::mouseClick(Child<QCheckBox>(f, QStringLiteral("CheckFigLatest")), Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_FALSE(Child<QLabel>(f, QStringLiteral("LabelDate1"))->isVisible());
        SaveShot(f, QStringLiteral("TiltCtlBForm"));
        ShowTab(f, 1);
        SaveShot(f, QStringLiteral("TiltCtlBForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_TRUE(tilt->DrawArrow);
    EXPECT_TRUE(tilt->IsFigureDateLatest);
    EXPECT_EQ(tilt->AxisLargeText(0), QStringLiteral("北"));
    EXPECT_EQ(tilt->fileName, QStringLiteral("T1"));
}

TEST_F(DirectionSettingsFormTest, ClinoPoleReferenceDatesReachTheFigureOnOkOnly)
{
    ClearSeriesGauges();
    ClinoPole().add(QStringLiteral("C1"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}, {2, 1.0, 1.0}});
    auto figure = Figure(ClinoPole(), QStringLiteral("C1"));
    figure->DateStart = Day0;
    figure->DateEnd = Day0 + 2.0;
    auto& clino = static_cast<CFigClinoPoleB&>(*figure);
    // Runs inside the inner dialog and confirms it. ASSERT_NE returns from the enclosing function,
    // so the lambda has to return void.
    const auto markSecondDate = [](frmPlotDateClinoPole& dates) {
        // A click in the reference column of the second date's row.
        auto* view = Child<SpreadGrid>(dates, QStringLiteral("sprDrawData"))->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(1, 1)).center());
        Press(dates, QStringLiteral("cmdOkBtn"));
    };
    // Cancel comes first on purpose: it must leave the figure as it was, because the OK pass
    // starts from the same figure. In the other order the click on CheckDirection would start from
    // an already changed value.
    for (const bool ok : {false, true}) {
        const bool answered = Open(*figure, [&](PolarSettingsForm& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("クリノポール(傾斜方向図)の詳細設定"));
            EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isVisible());
            EXPECT_EQ(Child<QPushButton>(f, QStringLiteral("CommandPick"))->text(), QStringLiteral("基準日設定..."));
            OnNextModal<frmPlotDateClinoPole>(markSecondDate);
            Press(f, QStringLiteral("CommandPick"));
            QApplication::setActiveWindow(&f);
            QTest::mouseClick(Child<QCheckBox>(f, QStringLiteral("CheckDirection")), Qt::LeftButton, {}, QPoint(6, 6));
            if (ok) {
                SaveShot(f, QStringLiteral("ClinoPoleCtlBForm"));
                ShowTab(f, 1);
                SaveShot(f, QStringLiteral("ClinoPoleCtlBForm_全体"));
            }
            Press(f, ok ? QStringLiteral("OKButton") : QStringLiteral("CANCELButton"));
        });
        EXPECT_EQ(answered, ok);
        // The flag starts true and the click clears it, so it is still true after Cancel and false
        // after OK. In the same way the marked date is counted 0 times, then once.
        EXPECT_EQ(clino.VisibleDirection, !ok) << ok;
        EXPECT_EQ(clino.ListDateStandard.count(), ok ? 1 : 0) << ok;
    }
}
