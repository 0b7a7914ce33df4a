/*
 * Drives the scatter settings dialog with clicks, key presses and grid entries, and checks what it
 * shows and what it leaves in the figure. A test builds a figure that refers by name to
 * instruments registered in SetUp, then hands a callback to Run. The callback works inside the
 * open modal dialog and has to close it, because Run returns only afterwards. What the dialog
 * shows is checked inside the callback, and what the figure holds is checked after Run, where -1
 * stands for OK and 0 for Cancel. Warnings are collected by a recorder that has to exist before
 * the dialog opens.
 */
#include "analysis/scatter/ScatterCtlForm.h"

#include "../correlation/SamplingSite.h"
#include "FocusWalk.h"
#include "ScatterSite.h"
#include "GridTyping.h"
#include "RecordedMessageBoxes.h"
#include "DatePicking.h"
#include "WindowDriving.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/CFigScatter.h"
#include "common/BinaryWriter.h"
#include "drawing/FontStyleForm.h"
#include "instruments/weather/JikkouRainParamForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The water gauge W-1 (3.2 to 47.5) and the daily rain gauge R-1 (0 to 30),
// both read on the ten days from 2024-04-01, R-1 also on the two days before
// and W-1 also on 04-12; and the inclinometer I-1 surveyed on two of the days.
class ScatterCtlFormTest : public SamplingSite::Fixture {
protected:
    static double At(int year, int month, int day) { return SamplingSite::At(year, month, day); }
    // Turns the figure into the bytes FileSave writes, so one comparison covers all the saved
    // settings at once. The two arguments after the writer are fixed so that snapshots taken
    // before and after a dialog have the same format.
    static QByteArray FigureBytes(const CFigScatter& figure)
    {
        BinaryWriter writer;
        figure.FileSave(writer, 0, QStringLiteral("7.03.000"));
        return writer.TakeData();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        std::vector<SamplingSite::Reading> water;
        std::vector<SamplingSite::Reading> rain;
        // The extremes 3.2 and 47.5 decide the automatic scale values expected further down (-5 to
        // 50 by 5), so changing either means working those out again. The unpaired 6.0 added below
        // lies between them and cannot widen the range.
        const double levels[] = {3.2, 10.0, 47.5, 20.0, 15.5, 8.0, 30.0, 12.0, 5.0, 40.0};
        for (int d = 0; d < 10; ++d) {
            water.push_back({At(2024, 4, 1 + d), levels[d]});
            rain.push_back({At(2024, 4, 1 + d), double(3 * d)});
        }
        // Unpaired readings: the rain gauge starts earlier, the water gauge ends later.
        rain.insert(rain.begin(), {{At(2024, 3, 30), 1.0}, {At(2024, 3, 31), 1.0}});
        // This date is the end of W-1's term and, being later than R-1's last reading, also the
        // end of the period taken from both instruments.
        water.push_back({At(2024, 4, 12), 6.0});
        AddWater(QStringLiteral("W-1"), water);
        AddWeather(KindRain, QStringLiteral("R-1"), 0, rain);
        // The first survey is all zeros, so the second survey's values are the movement itself: at
        // depth 1.0 the pair is 3 and 4, and the tests with sub kind 0 count on the 3.
        AddInclino(QStringLiteral("I-1"), {At(2024, 4, 1), At(2024, 4, 5)}, {0.5, 1.0},
                   {{{0, 0}, {0, 0}}, {{1, 2}, {3, 4}}});
    }

    // W-1 against R-1, every scale value automatic.
    static std::unique_ptr<CFigScatter> WaterAgainstRain()
    {
        // Axis 0 is X and axis 1 is Y. The caller owns the figure, and each call gives a fresh
        // one, so loops over cases do not carry settings from one case to the next.
        auto figure = std::make_unique<CFigScatter>();
        CDataScatter& x = figure->ScatAxis(0);
        x.FileKind = KindWater;
        x.fileName = QStringLiteral("W-1");
        x.DataKind = 1; // the reading
        CDataScatter& y = figure->ScatAxis(1);
        y.FileKind = KindRain;
        y.fileName = QStringLiteral("R-1");
        y.DataKind = 0;
        // Scales as the figure's last recalculation left them.
        ScatterSite::SetScale(x, -5, 50, 0, 5, 1);
        // Only the numbers are set here, not the automatic flags. The X numbers above equal what
        // ticking the automatic boxes gives for W-1: -5 to 50, crossing at 0, by 5 and 1.
        ScatterSite::SetScale(y, 0, 30, 0, 5, 1);
        return figure;
    }

    // Opens the figure's dialog; `user` acts in it and must close it.
    static int16_t Run(CFigScatter& figure, std::function<void(QDialog&)> user)
    {
        // The handler has to be registered before the dialog is shown, since ShowInDirect blocks
        // until the dialog closes. For the same reason callbacks may capture the test's locals by
        // reference: they have run before Run returns.
        OnNextModal<ScatterCtlForm>([user](ScatterCtlForm& form) { user(form); });
        return ScatterCtlForm::ShowInDirect(figure);
    }

    static void Press(QDialog& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QLineEdit* Box(QDialog& form, const char* name)
    {
        return Child<QLineEdit>(form, QString::fromLatin1(name));
    }
    // In this grid rows 1 to 5 hold the crossing point, maximum, minimum, interval and
    // sub-interval. Columns 1 and 3 are the automatic tick boxes of X and Y, columns 2 and 4 their
    // values.
    static SpreadGrid& Scales(QDialog& form)
    {
        return *Child<SpreadGrid>(form, QStringLiteral("vaSpreadAxisText"));
    }
    static QString Cell(QDialog& form, int32_t row, int32_t col)
    {
        return GridTyping::CellText(Scales(form), row, col);
    }
    // Lock answers for the cell chosen by Col and Row, so asking moves the grid's current cell. Do
    // not count on the earlier position after this call.
    static bool Locked(QDialog& form, int32_t row, int32_t col)
    {
        SpreadGrid& grid = Scales(form);
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.Lock();
    }
    // A click on a check-box cell, as the user ticks it.
    static void ClickCell(QDialog& form, int32_t row, int32_t col)
    {
        auto* view = Scales(form).findChild<QTableView*>();
        // A failed ASSERT leaves only this helper, and it needs a void function, so the calling
        // test goes on after a failure here.
        ASSERT_NE(view, nullptr);
        // The grid counts rows and columns from 1 and the Qt model from 0, so cell (4, 1) is model
        // index (3, 0).
        const QModelIndex index = view->model()->index(row - 1, col - 1);
        // visualRect is relative to the viewport, so a cell scrolled out of sight would put the
        // click outside it.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    static void ShowPage(QDialog& form, int page)
    {
        Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(page);
        // Lets the new page be shown and laid out before a test clicks on its controls, whose
        // positions would otherwise be stale.
        QApplication::processEvents();
    }
    static void SetAllAuto(CDataScatter& s, bool on)
    {
        const int16_t v = on ? FileTrue : FileFalse;
        s.AutoDataMiddle = s.AutoDataMax = s.AutoDataMin = s.AutoDataPitch = s.AutoDataSubPitch = v;
    }
};

// With limits in force, unreadable text is refused and a reversed pair is put in order: 04/09 to
// 04/05 is stored as 04/05 to 04/09. Without limits the same pair is stored as typed and
// unreadable text counts as no date. A blank box is accepted as no date.
TEST_F(ScatterCtlFormTest, OkChecksThePeriod)
{
    struct Case {
        const char* start;
        const char* end;
        bool noLimit;
        const char* warning; // nullptr: OK passes
        // Rows with a warning carry 0 in both stored fields. The loop moves on before comparing
        // them, so those zeros are fillers.
        double storedStart;
        double storedEnd;
    };
    const double d5 = At(2024, 4, 5);
    const double d9 = At(2024, 4, 9);
    const Case cases[] = {
        {"", "", false, nullptr, NoDate, NoDate},
        {"", "abc", true, nullptr, NoDate, NoDate},
        {"", "abc", false, "作図終了日を設定してください。", 0, 0},
        {"abc", "", false, "作図開始日を設定してください。", 0, 0},
        {"2024/04/09", "2024/04/05", false, nullptr, d5, d9},
        {"2024/04/09", "2024/04/05", true, nullptr, d9, d5},
        {"2024/04/05", "2024/04/09", false, nullptr, d5, d9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.end + (c.noLimit ? " no limit" : ""));
        auto figure = WaterAgainstRain();
        figure->isDateNoLimit = c.noLimit ? FileTrue : FileFalse;
        RecordedMessageBoxes boxes;
        const int16_t result = Run(*figure, [&](QDialog& form) {
            // Texts put in place without leaving the boxes: OK's own checks answer.
            Box(form, "TextDate_0")->setText(QString::fromLatin1(c.start));
            Box(form, "TextDate_1")->setText(QString::fromLatin1(c.end));
            Press(form, "OKButton");
            // A refused OK leaves the dialog open, so the callback has to cancel it or Run would
            // not return.
            if (c.warning) {
                EXPECT_TRUE(form.isVisible());
                Press(form, "CANCELButton");
            }
        });
        if (c.warning) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(boxes.Texts(), QStringList{QString::fromUtf8(c.warning)});
            EXPECT_EQ(figure->bRecalcNeed, FileFalse);
            continue;
        }
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(u'|').toStdString();
        EXPECT_EQ(figure->DateFigureStart, c.storedStart);
        EXPECT_EQ(figure->DateFigureEnd, c.storedEnd);
        EXPECT_EQ(figure->isDateNoLimit, c.noLimit ? FileTrue : FileFalse);
        // OK asks for a recalculation even in the row where both dates are blank, while the
        // refused rows above leave the flag at FileFalse.
        EXPECT_EQ(figure->bRecalcNeed, FileTrue);
    }
}

TEST_F(ScatterCtlFormTest, LeavingADateOrDepthBoxChecksIt)
{
    auto figure = WaterAgainstRain();
    // X becomes an inclinometer because the depth box belongs to instruments read at a depth; 1.0
    // is one of I-1's two depths.
    figure->ScatAxis(0).FileKind = KindInclino;
    figure->ScatAxis(0).fileName = QStringLiteral("I-1");
    figure->ScatAxis(0).DataDepth = 1.0;
    figure->ScatAxis(0).DataSubKind = 0;
    RecordedMessageBoxes boxes;
    Run(*figure, [&](QDialog& form) {
        QLineEdit* date = Box(form, "TextDate_0");
        date->setFocus();
        QTest::keyClicks(date, QStringLiteral("2024/4/3"));
        QTest::keyClick(date, Qt::Key_Return); // the next control: the box is left
        // The expectation goes through the formatter with the current date format, so it holds
        // whatever that format is. The point is that the short form 2024/4/3 is rewritten on
        // leaving.
        EXPECT_EQ(date->text(), TypeModule::FormatDateOrBlank(At(2024, 4, 3), NoDate, CurrentDateFormat));
        date->setFocus();
        date->setText(QStringLiteral("2024/13/40"));
        QTest::keyClick(date, Qt::Key_Tab);
        // Messages are read by position: 0 is the date's, 1 the depth's. value() gives an empty
        // string when there is no such message, so a missing warning fails the comparison rather
        // than the access.
        EXPECT_EQ(boxes.Texts().value(0), QStringLiteral("日付の指定方法が違います。"));
        EXPECT_EQ(QApplication::focusWidget(), date);
        EXPECT_EQ(date->text(), QStringLiteral("2024/13/40"));
        // An empty date passes the check. Left in place, the bad text would be checked again when
        // the focus moves to the depth box, and a second date message would take position 1.
        date->clear();

        QLineEdit* depth = Box(form, "TextDep_0");
        EXPECT_EQ(depth->text(), QStringLiteral(" 1.00"));
        SaveShot(form, QStringLiteral("ScatterCtlForm-depth"));
        depth->setFocus();
        depth->setText(QStringLiteral("300"));
        QTest::keyClick(depth, Qt::Key_Tab);
        EXPECT_TRUE(boxes.Texts().value(1).endsWith(QStringLiteral("入力範囲(-9.99～250)")))
            << boxes.Texts().value(1).toStdString();
        // Unlike the date box, which keeps the bad text for correction, the depth box goes back to
        // its last good value, 1.00. Both keep the focus.
        EXPECT_EQ(depth->text(), QStringLiteral(" 1.00"));
        EXPECT_EQ(QApplication::focusWidget(), depth);
        Press(form, "CANCELButton");
    });
}

// The size is held between 0.1 and 2.0 and a button moves it by 0.1. Typed 7 ends as 2.0, typed 0
// as 0.1, and unreadable text keeps the old 0.5. In the last row the button starts from the text
// just typed, not from the figure's size: 1.7 becomes 1.8, not 0.6.
TEST_F(ScatterCtlFormTest, TheMarkSizeStaysWithinItsBoundsByButtonAndByTyping)
{
    struct Case {
        double size;
        const char* typed; // nullptr: a button
        const char* button;
        double stored;
    };
    const Case cases[] = {
        {0.1, nullptr, "UpDownMarkSizeDown", 0.1}, {2.0, nullptr, "UpDownMarkSizeUp", 2.0},
        {0.5, nullptr, "UpDownMarkSizeUp", 0.6},   {0.5, "1.5", nullptr, 1.5},
        {0.5, "7", nullptr, 2.0},                  {0.5, "0", nullptr, 0.1},
        {0.5, "abc", nullptr, 0.5},                {0.5, "1.7", "UpDownMarkSizeUp", 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : c.button);
        auto figure = WaterAgainstRain();
        figure->LSize = c.size;
        Run(*figure, [&](QDialog& form) {
            ShowPage(form, 1);
            QLineEdit* box = Box(form, "TextMarkSize");
            if (c.typed)
                box->setText(QString::fromLatin1(c.typed));
            if (c.button) {
                Press(form, c.button);
                EXPECT_EQ(box->text(), QString::number(c.stored, 'f', 1));
            }
            Press(form, "OKButton");
        });
        // Steps of 0.1 are not exact in binary, so 0.5 plus 0.1 is compared with a tolerance of a
        // few units in the last place.
        EXPECT_DOUBLE_EQ(figure->LSize, c.stored);
    }
}

// Covers a maximum equal to the minimum (5 and 5) and one below it (4 and 5), on X through column
// 2 and on Y through column 4.
TEST_F(ScatterCtlFormTest, AScaleMaximumNotAboveItsMinimumIsRefused)
{
    for (const char* max : {"5", "4"}) {
        for (int32_t col : {2, 4}) {
            SCOPED_TRACE(std::string(max) + " in column " + std::to_string(col));
            auto figure = WaterAgainstRain();
            RecordedMessageBoxes boxes;
            const int16_t result = Run(*figure, [&](QDialog& form) {
                ShowPage(form, 1);
                // A value is typed once its automatic box is unticked.
                ClickCell(form, 2, col - 1);
                ClickCell(form, 3, col - 1);
                GridTyping::TypeEnter(Scales(form), 3, col, QStringLiteral("5"));
                GridTyping::TypeEnter(Scales(form), 2, col, QString::fromLatin1(max));
                Press(form, "OKButton");
                EXPECT_TRUE(form.isVisible());
                Press(form, "CANCELButton");
            });
            EXPECT_EQ(result, 0);
            // Exactly one message is expected, so typing the bad pair raises none of its own; the
            // check belongs to OK.
            EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。")});
        }
    }
}

TEST_F(ScatterCtlFormTest, AutomaticValuesFollowTheLiveSamplingAndTheUsersTyping)
{
    auto figure = WaterAgainstRain();
    // Both axes start from fixed values that do not suit the data, so any new number in a cell has
    // to come from a tick or from typing.
    SetAllAuto(figure->ScatAxis(0), false);
    ScatterSite::SetScale(figure->ScatAxis(0), 1, 2, 1, 1, 0);
    SetAllAuto(figure->ScatAxis(1), false);
    ScatterSite::SetScale(figure->ScatAxis(1), 1, 2, 1, 1, 0);
    const int16_t result = Run(*figure, [&](QDialog& form) {
        ShowPage(form, 1);
        // The load samples but changes no value.
        EXPECT_EQ(Cell(form, 4, 2), QStringLiteral("1.00"));
        EXPECT_FALSE(Locked(form, 4, 2));
        // W-1 runs from 3.2 to 47.5 over the 200 mm of the figure.
        for (int32_t row : {4, 5, 2, 3, 1})
            ClickCell(form, row, 1);
        // The interval is ticked first because the other values are built on it. With an interval
        // of 5 the sub-interval is 1, the maximum 47.5 goes up to 50, and the minimum lands one
        // interval below zero at -5.
        EXPECT_EQ(Cell(form, 4, 2), QStringLiteral("5.00"));
        EXPECT_EQ(Cell(form, 5, 2), QStringLiteral("1.00"));
        EXPECT_EQ(Cell(form, 2, 2), QStringLiteral("50.00"));
        EXPECT_EQ(Cell(form, 3, 2), QStringLiteral("-5.00"));
        EXPECT_EQ(Cell(form, 1, 2), QStringLiteral("0.00"));
        for (int32_t row = 1; row <= 5; ++row)
            EXPECT_TRUE(Locked(form, row, 2)) << row;
        // Unticking opens the cell again.
        ClickCell(form, 1, 1);
        EXPECT_FALSE(Locked(form, 1, 2));
        ClickCell(form, 1, 1);

        // A typed interval turns its own automatic off; the ticked values follow it.
        ClickCell(form, 4, 1);
        GridTyping::TypeEnter(Scales(form), 4, 2, QStringLiteral("10"));
        EXPECT_EQ(Cell(form, 4, 1), QStringLiteral("0"));
        // With an interval of 10 the sub-interval becomes 2 and the minimum moves from -5 to -10.
        // The maximum stays, since 50 is a multiple of 10 as well.
        EXPECT_EQ(Cell(form, 5, 2), QStringLiteral("2.00"));
        EXPECT_EQ(Cell(form, 3, 2), QStringLiteral("-10.00"));
        EXPECT_EQ(Cell(form, 2, 2), QStringLiteral("50.00"));

        // The Y axis: -5 to 20 crosses at 0; 120 to 136 by 2 at its middle, 128.
        const struct {
            const char* max;
            const char* min;
            const char* pitch;
            const char* origin;
        } ys[] = {{"20", "-5", "5", "0.0"}, {"136", "120", "2", "128.0"}, {"135", "120", "2", "128.0"}};
        // Each pass types the limits first and then ticks the crossing box, so the value is worked
        // out from them. For 120 to 135 the middle is 127.5, and the result 128 lies on the steps
        // of 2 from 120.
        for (const auto& y : ys) {
            GridTyping::TypeEnter(Scales(form), 2, 4, QString::fromLatin1(y.max));
            GridTyping::TypeEnter(Scales(form), 3, 4, QString::fromLatin1(y.min));
            GridTyping::TypeEnter(Scales(form), 4, 4, QString::fromLatin1(y.pitch));
            ClickCell(form, 1, 3);
            EXPECT_EQ(Cell(form, 1, 4), QString::fromLatin1(y.origin)) << y.max;
            // Unticks the box again, so that the click in the next pass ticks it instead of
            // clearing it.
            ClickCell(form, 1, 3);
        }
        SaveShot(form, QStringLiteral("ScatterCtlForm-whole"));
        Press(form, "OKButton");
    });
    // The stored values mean something only if OK was accepted, so the test stops here otherwise.
    ASSERT_EQ(result, -1);
    const CDataScatter& x = figure->ScatAxis(0);
    EXPECT_EQ(x.DataPitch, 10.0);
    EXPECT_EQ(x.AutoDataPitch, FileFalse);
    EXPECT_EQ(x.DataMin, -10.0);
    EXPECT_EQ(x.AutoDataMin, FileTrue);
    // The last pass typed 135, which is no step of 2 from 120; a typed maximum is stored as it is.
    EXPECT_EQ(figure->ScatAxis(1).DataMax, 135.0);
}

TEST_F(ScatterCtlFormTest, AnotherKindEmptiesTheInstrumentAndLocksTheScales)
{
    auto figure = WaterAgainstRain();
    Run(*figure, [&](QDialog& form) {
        auto* kind = Child<QComboBox>(form, QStringLiteral("Combo1_0"));
        auto* name = Child<QComboBox>(form, QStringLiteral("Combo2_0"));
        EXPECT_EQ(name->currentText(), QStringLiteral("W-1"));
        EXPECT_FALSE(Locked(form, 4, 1));
        // Remembered so the check below can show that locking leaves the numbers in the cells and
        // only stops editing.
        const QString pitch = Cell(form, 4, 2);
        // The combo box position is not the kind's own number, so it is looked up through the same
        // module the kinds come from.
        kind->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(KindInclino));
        EXPECT_EQ(name->currentIndex(), -1);
        EXPECT_EQ(name->count(), 1); // I-1
        for (int32_t row = 1; row <= 5; ++row) {
            for (int32_t col = 1; col <= 4; ++col)
                EXPECT_TRUE(Locked(form, row, col)) << row << "," << col;
        }
        EXPECT_EQ(Cell(form, 4, 2), pitch);

        // The instrument alone leaves a depth gauge's scales locked; its depth
        // samples both axes again and the automatic values follow.
        name->setCurrentIndex(0);
        EXPECT_TRUE(Locked(form, 4, 1));
        // Qt delivers focus events only within the active window. The depth is taken over when its
        // box is left, so without this the Tab below might not trigger anything.
        QApplication::setActiveWindow(&form);
        QLineEdit* depth = Box(form, "TextDep_0");
        depth->setFocus();
        depth->setText(QStringLiteral("1"));
        QTest::keyClick(depth, Qt::Key_Tab);
        EXPECT_FALSE(Locked(form, 4, 1));
        const double max = Cell(form, 2, 2).toDouble(); // I-1 moved 3 at 1 m
        // Checked as a range, since the automatic maximum is rounded up from the movement of 3 by
        // an interval this test does not fix.
        EXPECT_GE(max, 3.0);
        EXPECT_LE(max, 5.0);
        Press(form, "CANCELButton");
    });
}

// The fonts and rain parameters are confirmed in their own dialogs, yet they may reach the figure
// only through this dialog's OK. The same steps run twice, once ending in Cancel and once in OK,
// which also proves that the steps do change something.
TEST_F(ScatterCtlFormTest, CancelAfterFontsRainParametersAndDepthsLeavesTheFigureAsItWas)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto figure = WaterAgainstRain();
        figure->ScatAxis(0).FileKind = KindInclino;
        figure->ScatAxis(0).fileName = QStringLiteral("I-1");
        figure->ScatAxis(0).DataDepth = 1.0;
        figure->ScatAxis(0).DataSubKind = 0;
        // The rain parameter dialog opened below belongs to effective rainfall, so the Y axis has
        // to use that data kind.
        figure->ScatAxis(1).DataKind = 1; // effective rainfall
        const QByteArray before = FigureBytes(*figure);
        // A const view of the same figure, not a copy: after Run it reads the new state. The head
        // size is copied beforehand to have something to compare with.
        const CFigScatter& f = *figure;
        const double headSize = f.HeadFont.Size;
        Run(*figure, [&](QDialog& form) {
            for (const char* button : {"CommandHeadText", "CommandMemori", "CommandText_1"}) {
                // The std::string makes this compare the text; two char pointers would compare
                // addresses. The scale font button is on page 1, the other two on page 0, and the
                // last one leaves page 0 showing for the steps after the loop.
                ShowPage(form, button == std::string("CommandMemori") ? 1 : 0);
                // Registered before the button is pressed, because that press opens the nested
                // dialog and does not return until it closes.
                OnNextModal<FontStyleForm>([](FontStyleForm& font) {
                    auto* size = Child<QWidget>(font, QStringLiteral("SizeInput"))
                                     ->findChild<QLineEdit*>(QStringLiteral("ValueText"));
                    QTest::mouseClick(size, Qt::LeftButton, {}, QPoint(4, 4));
                    QCoreApplication::processEvents();
                    // Selecting everything first makes the 7 replace the old size instead of being
                    // added to its digits.
                    QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(size, QStringLiteral("7"));
                    QTest::mouseClick(Child<QAbstractButton>(font, QStringLiteral("CommandOK")), Qt::LeftButton);
                });
                Press(form, button);
            }
            OnNextModal<JikkouRainParamForm>([](JikkouRainParamForm& rain) {
                auto* alpha = Child<QLineEdit>(rain, QStringLiteral("TextJ1"));
                alpha->setFocus();
                alpha->setText(QStringLiteral("0.5"));
                QTest::mouseClick(Child<QAbstractButton>(rain, QStringLiteral("OKButton")), Qt::LeftButton);
            });
            Press(form, "CommandJikkou_1");
            // The nested dialogs took the activation, so the form is made active again; the depth
            // is taken over only when its box loses a focus it really had.
            QApplication::setActiveWindow(&form);
            QLineEdit* depth = Box(form, "TextDep_0");
            depth->setFocus();
            depth->setText(QStringLiteral("0.5"));
            QTest::keyClick(depth, Qt::Key_Tab);
            Press(form, ok ? "OKButton" : "CANCELButton");
        });
        if (!ok) {
            EXPECT_EQ(FigureBytes(*figure), before);
            EXPECT_EQ(f.HeadFont.Size, headSize);
            continue;
        }
        EXPECT_EQ(f.HeadFont.Size, 7.0);
        EXPECT_EQ(f.MeFont.Size, 7.0);
        EXPECT_EQ(f.ScatAxis(1).TiFont.Size, 7.0);
        EXPECT_EQ(f.ScatAxis(1).DataJiAlpha, 0.5);
        EXPECT_EQ(f.ScatAxis(0).DataDepth, 0.5);
    }
}

// The button takes the union of both terms: the start 03-30 comes from R-1 and the end 04-12 from
// W-1. Dates picked afterwards replace one end and leave the other.
TEST_F(ScatterCtlFormTest, ThePeriodComesFromBothObservationTermsOrTheDateDialog)
{
    auto figure = WaterAgainstRain();
    const auto text = [this](int y, int m, int d) {
        return TypeModule::FormatDateOrBlank(At(y, m, d), NoDate, CurrentDateFormat);
    };
    Run(*figure, [&](QDialog& form) {
        auto* termX = Child<SpreadGrid>(form, QStringLiteral("vaTermX"));
        EXPECT_EQ(GridTyping::CellText(*termX, 1, 2), text(2024, 4, 12));
        Press(form, "CmdSetDateTerm");
        EXPECT_EQ(Box(form, "TextDate_0")->text(), text(2024, 3, 30));
        EXPECT_EQ(Box(form, "TextDate_1")->text(), text(2024, 4, 12));
        PickDateThrough(form, "DateSetCommand_1", At(2024, 4, 5));
        EXPECT_EQ(Box(form, "TextDate_1")->text(), text(2024, 4, 5));
        // A cancelled date dialog leaves the box as it was.
        OnNextModal<DateForm>([](DateForm& calendar) { calendar.reject(); });
        Press(form, "DateSetCommand_0");
        EXPECT_EQ(Box(form, "TextDate_0")->text(), text(2024, 3, 30));
        Press(form, "OKButton");
    });
    EXPECT_EQ(figure->DateFigureStart, At(2024, 3, 30));
    EXPECT_EQ(figure->DateFigureEnd, At(2024, 4, 5));
}

TEST_F(ScatterCtlFormTest, TheFiguresPropertiesOpenTheDialog)
{
    auto figure = WaterAgainstRain();
    // Cancel runs first on the same figure, while the title is still the default and no
    // recalculation is asked for. In the other order the values OK left behind would break the
    // Cancel checks.
    for (bool ok : {false, true}) {
        OnNextModal<ScatterCtlForm>([ok](ScatterCtlForm& form) {
            Child<QLineEdit>(form, QStringLiteral("TextHeadTitle"))->setText(QStringLiteral("水位と雨量"));
            QTest::mouseClick(Child<QAbstractButton>(form, ok ? QStringLiteral("OKButton")
                                                              : QStringLiteral("CANCELButton")),
                              Qt::LeftButton);
        });
        EXPECT_EQ(figure->ShowProperty(), ok);
        EXPECT_EQ(figure->HeadTitle, ok ? QStringLiteral("水位と雨量") : QStringLiteral("散布図"));
        EXPECT_EQ(figure->bRecalcNeed, ok ? FileTrue : FileFalse);
    }
}

TEST_F(ScatterCtlFormTest, TheTabOrderFollowsEachPage)
{
    auto figure = WaterAgainstRain();
    Run(*figure, [&](QDialog& form) {
        SaveShot(form, QStringLiteral("ScatterCtlForm-axes"));
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("Option4_2"))->isChecked());
        // The walk starts at the title box and the list names the stops after it. A control added
        // to the page has to be entered here at its place in the tab order.
        FocusWalk::ExpectTabOrder(
            Box(form, "TextHeadTitle"),
            {"CommandHeadText", "TextDate_0", "DateSetCommand_0", "TextDate_1", "DateSetCommand_1",
             "CheckNoDateLimit", "CmdSetDateTerm", "Option4_0", "Text1_0", "CommandText_0", "Combo1_0", "Combo2_0",
             "ComboKind_0", "vaTermX", "Text1_1", "CommandText_1", "Combo1_1", "Combo2_1", "ComboKind_1", "vaTermY", "OKButton",
             "CANCELButton"});
        // The second page is walked from its own first control. Its list holds none of the first
        // page's fields, and both walks end at the same OK and Cancel buttons.
        ShowPage(form, 1);
        SaveShot(form, QStringLiteral("ScatterCtlForm-page2"));
        FocusWalk::ExpectTabOrder(Child<QWidget>(form, QStringLiteral("ExCombo4")),
                                  {"ExCombo2_0", "TextMarkSize", "CheckSubLine", "CheckSquareDraw",
                                   "CommandMemori", "vaSpreadAxisText", "ExCombo2_2", "ExCombo1_2", "OKButton",
                                   "CANCELButton"});
        Press(form, "CANCELButton");
    });
}

} // namespace
