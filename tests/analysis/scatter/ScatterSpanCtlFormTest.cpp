/*
 * Drives the settings dialog of the period-split scatter figure as a user does, by clicks and
 * typing in widgets found by name, and checks what reaches the figure. SetUp puts two gauges into
 * the site, Figure builds a figure that names them, and Run opens the dialog on it. A dialog
 * blocks its caller, so the callback that acts in it is queued before the call or click that opens
 * it, and has to close it. The calendar, colour, rain and formula dialogs opened from the grid are
 * answered the same way. Edits live in the dialog until OK; Cancel must leave the figure as it
 * was.
 */
#include "analysis/scatter/ScatterSpanCtlForm.h"

#include "../correlation/SamplingSite.h"
#include "DatePicking.h"
#include "FocusWalk.h"
#include "GridTyping.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "analysis/scatter/ScatterSpanFormulaForm.h"
#include "analysis/scatter/ScatterSpanSetForm.h"
#include "drawing/ColorPalette.h"
#include "drawing/ZColor_.h"
#include "instruments/weather/JikkouRainParamForm.h"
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

// The daily rain gauge R-1 and the water gauge W-1, both read on the ten days
// from 2024-04-01.
class ScatterSpanCtlFormTest : public SamplingSite::Fixture {
protected:
    static double At(int year, int month, int day) { return SamplingSite::At(year, month, day); }
    static QString DateText(double date) { return TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat); }

    void SetUp() override
    {
        Fixture::SetUp();
        std::vector<SamplingSite::Reading> water;
        std::vector<SamplingSite::Reading> rain;
        // The level runs 10 to 19 and the rain 0, 3, ... 27 on the same ten days, the days that
        // ThreeSpans divides without a gap.
        for (int d = 0; d < 10; ++d) {
            water.push_back({At(2024, 4, 1 + d), 10.0 + d});
            rain.push_back({At(2024, 4, 1 + d), double(3 * d)});
        }
        AddWater(QStringLiteral("W-1"), water);
        AddWeather(KindRain, QStringLiteral("R-1"), 0, rain);
    }

    // Effective rainfall of R-1 against W-1, with the periods given.
    static std::unique_ptr<CFigScatterSpan> Figure(std::vector<CScatterSpan> spans = {})
    {
        auto figure = std::make_unique<CFigScatterSpan>();
        // Only names are set for the gauges. The kinds of both axes, and the item on X, stay as
        // the constructor of CFigScatterSpan leaves them.
        CDataScatter& x = figure->ScatAxis(0);
        x.fileName = QStringLiteral("R-1");
        CDataScatter& y = figure->ScatAxis(1);
        y.fileName = QStringLiteral("W-1");
        y.DataKind = 1;
        // Scales as a recalculation left them: OK takes them as they are.
        for (CDataScatter* s : {&x, &y}) {
            s->DataMin = 0;
            s->DataMax = 30;
            s->DataPitch = 5;
        }
        figure->mColSpan = std::move(spans);
        return figure;
    }
    static CScatterSpan Span(const QString& name, double start, double end)
    {
        CScatterSpan span;
        span.SpanName = name;
        span.StaDate = start;
        span.EndDate = end;
        return span;
    }
    static std::vector<CScatterSpan> ThreeSpans()
    {
        // The periods cover days 1 to 3, 4 to 6 and 7 to 10, with both end days given, so
        // neighbours share no day.
        return {Span(QStringLiteral("前"), At(2024, 4, 1), At(2024, 4, 3)),
                Span(QStringLiteral("中"), At(2024, 4, 4), At(2024, 4, 6)),
                Span(QStringLiteral("後"), At(2024, 4, 7), At(2024, 4, 10))};
    }

    // Opens the figure's dialog on its period page; `user` acts in it and must close it.
    static int16_t Run(CFigScatterSpan& figure, std::function<void(QDialog&)> user, int page = 2)
    {
        // Queued first, because ShowInDirect returns only once the dialog is closed. The page is 0
        // for the axes, 1 for the whole figure and 2 for the periods. The result is -1 after OK
        // and 0 after Cancel.
        OnNextModal<ScatterSpanCtlForm>([user, page](ScatterSpanCtlForm& form) {
            ShowPage(form, page);
            user(form);
        });
        return ScatterSpanCtlForm::ShowInDirect(figure);
    }
    static void ShowPage(QDialog& form, int page)
    {
        Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(page);
        // Pending events are handled here, so that the new page is shown before a test clicks on
        // it or asks whether something is visible.
        QApplication::processEvents();
    }
    static void Press(QDialog& form, const char* name)
    {
        // Looked up as QAbstractButton, so that the same helper works for push buttons and for
        // check boxes such as CheckTermDivision.
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    // Rows and columns count from 1. The columns the tests use are 1 name, 2 start date, 4 end
    // date and 5 its calendar button, 6 colour, 7 line shown, 8 to 10 the division, 11 the rain
    // button, 12 to 14 the rain parameters.
    static SpreadGrid& Periods(QDialog& form) { return *Child<SpreadGrid>(form, QStringLiteral("vaSpreadPeriod")); }
    static QString Cell(QDialog& form, int32_t row, int32_t col)
    {
        return GridTyping::CellText(Periods(form), row, col);
    }
    static bool Locked(QDialog& form, int32_t row, int32_t col)
    {
        // Lock answers for the cell addressed through SetCol and SetRow, so this call moves the
        // grid's cell address and does not put it back.
        SpreadGrid& grid = Periods(form);
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.Lock();
    }
    static void ClickCell(QDialog& form, int32_t row, int32_t col) { GridTyping::ClickCell(Periods(form), row, col); }
    static QString Ticks(QDialog& form, int32_t row)
    {
        // Four digits: the first is the line switch, the other three are the division, of which
        // one is set. "0100" is no line with division 0, and "1001" is a shown line with division
        // 2.
        return Cell(form, row, 7) + Cell(form, row, 8) + Cell(form, row, 9) + Cell(form, row, 10);
    }
};

// A new row has to carry usable defaults, because OK straight after adding it stores them without
// any further entry.
TEST_F(ScatterSpanCtlFormTest, AddMakesAnEmptyPeriodThatOkHandsTheFigure)
{
    auto figure = Figure();
    const int16_t result = Run(*figure, [&](QDialog& form) {
        EXPECT_EQ(Periods(form).MaxRows(), 0);
        Press(form, "CommandAddPeriod");
        ASSERT_EQ(Periods(form).MaxRows(), 1);
        for (int32_t col : {1, 2, 4})
            EXPECT_EQ(Cell(form, 1, col), QString()) << col;
        EXPECT_EQ(Cell(form, 1, 6), QStringLiteral("0"));
        EXPECT_EQ(Ticks(form, 1), QStringLiteral("0100"));
        // The division is locked because the line switch in column 7 is still off.
        for (int32_t col : {8, 9, 10})
            EXPECT_TRUE(Locked(form, 1, col)) << col;
        // The texts are trimmed because only the number matters here, not any padding the cell
        // puts around it.
        EXPECT_EQ(Cell(form, 1, 12).trimmed(), QStringLiteral("0.900"));
        EXPECT_EQ(Cell(form, 1, 13).trimmed(), QStringLiteral("30"));
        EXPECT_EQ(Cell(form, 1, 14).trimmed(), QStringLiteral("0"));
        SaveShot(form, QStringLiteral("ScatterSpanCtlForm-periods"));
        Press(form, "OKButton");
    });
    ASSERT_EQ(result, -1);
    ASSERT_EQ(figure->mColSpan.size(), 1u);
    const CScatterSpan& span = figure->mColSpan[0];
    EXPECT_EQ(span.SpanName, QString());
    // An empty date cell comes back as NoDate, which leaves the period open at that end.
    EXPECT_EQ(span.StaDate, NoDate);
    EXPECT_EQ(span.EndDate, NoDate);
    EXPECT_EQ(span.Color, 0);
    EXPECT_EQ(span.KinjiFlg, FileFalse);
    EXPECT_EQ(span.DivType, 0);
    EXPECT_EQ(span.JiAlpha, 0.9);
    EXPECT_EQ(span.JiRDays, 30);
    EXPECT_EQ(span.JiTodayNoadd, FileFalse);
    // OK has to ask for a recalculation, since the stored periods decide what the figure computes.
    EXPECT_EQ(figure->bRecalcNeed, FileTrue);
}

TEST_F(ScatterSpanCtlFormTest, TheDivisionIsOneChoiceUsableWhileTheLineIsShown)
{
    auto figure = Figure({Span(QStringLiteral("A"), At(2024, 4, 1), At(2024, 4, 5)),
                          Span(QStringLiteral("B"), At(2024, 4, 6), At(2024, 4, 10))});
    Run(*figure, [&](QDialog& form) {
        // Locked: a click changes nothing.
        ClickCell(form, 1, 9);
        EXPECT_EQ(Ticks(form, 1), QStringLiteral("0100"));
        for (int32_t row : {1, 2})
            ClickCell(form, row, 7);
        // The click on column 7 switched the line on, which unlocks the three division cells of
        // that row.
        EXPECT_FALSE(Locked(form, 1, 9));
        ClickCell(form, 1, 9);
        EXPECT_EQ(Ticks(form, 1), QStringLiteral("1010"));
        // The chosen one clicked again stays chosen.
        ClickCell(form, 1, 9);
        EXPECT_EQ(Ticks(form, 1), QStringLiteral("1010"));
        // Row 2 gets another division than row 1, which shows that the choice is exclusive within
        // a row and not over the whole column.
        ClickCell(form, 2, 10);
        EXPECT_EQ(Ticks(form, 2), QStringLiteral("1001"));
        // The line off again locks the choice and keeps it.
        ClickCell(form, 2, 7);
        EXPECT_EQ(Ticks(form, 2), QStringLiteral("0001"));
        EXPECT_TRUE(Locked(form, 2, 10));
        // The line goes on again before OK, so the stored division 2 is one that went through a
        // lock and an unlock.
        ClickCell(form, 2, 7);
        Press(form, "OKButton");
    });
    ASSERT_EQ(figure->mColSpan.size(), 2u);
    // DivType counts the division columns from 0: column 9 is stored as 1 and column 10 as 2.
    EXPECT_EQ(figure->mColSpan[0].DivType, 1);
    EXPECT_EQ(figure->mColSpan[1].DivType, 2);
    EXPECT_EQ(figure->mColSpan[0].KinjiFlg, FileTrue);
}

TEST_F(ScatterSpanCtlFormTest, DateCellsAreNormalisedWhenTheActiveCellMoves)
{
    auto figure = Figure({Span(QStringLiteral("A"), NoDate, NoDate)});
    Run(*figure, [&](QDialog& form) {
        struct Case {
            const char* typed;
            QString shown;
        };
        // Other separators are brought to the program's date format. Dates in 1899 and 2101 are
        // blanked just like text that is no date.
        const Case cases[] = {{"2024.4.5", DateText(At(2024, 4, 5))},
                              {"2024/04/06", DateText(At(2024, 4, 6))},
                              {"1899/12/31", QString()},
                              {"2101/01/01", QString()},
                              {"abc", QString()},
                              {" ", QString()}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // Typing alone is not enough: the text is normalised when another cell becomes active,
            // so the cell is read only after the move to column 1.
            GridTyping::TypeEnter(Periods(form), 1, 2, QString::fromLatin1(c.typed));
            GridTyping::Activate(Periods(form), 1, 1);
            EXPECT_EQ(Cell(form, 1, 2), c.shown);
        }
        // The date button opens the calendar on the cell's date.
        GridTyping::TypeEnter(Periods(form), 1, 4, QStringLiteral("2024/4/9"));
        OnNextModal<DateForm>([](DateForm& calendar) {
            calendar.SysDate = SamplingSite::At(2024, 4, 10);
            ::Press(calendar, QStringLiteral("ComOK"));
        });
        ClickCell(form, 1, 5);
        EXPECT_EQ(Cell(form, 1, 4), DateText(At(2024, 4, 10)));
        Press(form, "OKButton");
    });
    // The last text typed into the start date was a blank, so it is stored as NoDate. The end date
    // is the day picked in the calendar, not the 9th typed before it.
    EXPECT_EQ(figure->mColSpan[0].StaDate, NoDate);
    EXPECT_EQ(figure->mColSpan[0].EndDate, At(2024, 4, 10));
}

TEST_F(ScatterSpanCtlFormTest, DeleteRemovesTheActivePeriodAfterYes)
{
    const std::vector<CScatterSpan> three = ThreeSpans();
    struct Case {
        QMessageBox::StandardButton answer;
        size_t left;
    };
    // The recorder is made anew for each answer, so the count of one question below belongs to
    // this run alone.
    for (const Case c : {Case{QMessageBox::Yes, 2}, Case{QMessageBox::No, 3}}) {
        auto figure = Figure(three);
        RecordedMessageBoxes boxes;
        boxes.answer = c.answer;
        Run(*figure, [&](QDialog& form) {
            // The button works on the active row. With row 3 active, the first two periods must
            // survive either answer, and only the count differs.
            GridTyping::Activate(Periods(form), 3, 1);
            Press(form, "CommandDelPeriod");
            EXPECT_EQ(Periods(form).MaxRows(), int32_t(c.left));
            Press(form, "OKButton");
        });
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("選択した期間を削除しますか？"));
        // No is the default button, so an Enter pressed by mistake deletes nothing.
        EXPECT_EQ(boxes.boxes[0].defaultButton, QMessageBox::No);
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Question);
        ASSERT_EQ(figure->mColSpan.size(), c.left);
        EXPECT_EQ(figure->mColSpan[0], three[0]);
        EXPECT_EQ(figure->mColSpan[1], three[1]);
    }
    // With no period there is nothing to delete and nothing to ask.
    auto empty = Figure();
    RecordedMessageBoxes boxes;
    // The recorder has no answer set, because no question is expected on an empty grid.
    Run(*empty, [&](QDialog& form) {
        Press(form, "CommandDelPeriod");
        Press(form, "CANCELButton");
    });
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ScatterSpanCtlFormTest, CancelAfterAddsDeletesAndTheRainSwitchLeavesTheFigure)
{
    auto figure = Figure(ThreeSpans());
    // Copied before the dialog opens, so that the comparison at the end covers every period and
    // not just their number.
    const std::vector<CScatterSpan> before = figure->mColSpan;
    RecordedMessageBoxes boxes;
    boxes.answer = QMessageBox::Yes;
    const int16_t result = Run(*figure, [&](QDialog& form) {
        Press(form, "CommandAddPeriod");
        GridTyping::Activate(Periods(form), 1, 1);
        Press(form, "CommandDelPeriod");
        GridTyping::TypeEnter(Periods(form), 1, 1, QStringLiteral("X"));
        Press(form, "CheckTermDivision");
        // Three periods, one added and one deleted, leave three. The "X" went into what was the
        // second period, so an edit written through to the figure would show up below.
        EXPECT_EQ(Periods(form).MaxRows(), 3);
        Press(form, "CANCELButton");
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(figure->mColSpan, before);
    EXPECT_EQ(figure->isJiScatterSpanDiv, FileFalse);
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
}

TEST_F(ScatterSpanCtlFormTest, TheColourCellOpensTheColourDialog)
{
    auto figure = Figure(ThreeSpans());
    // The colour dialog answers: a colour and OK, or a colour and Cancel.
    const auto answer = [](int16_t expectedStart, int chosen, bool ok) {
        OnNextModal<ScatterSpanSetForm>([=](ScatterSpanSetForm& colour) {
            auto* combo = Child<QComboBox>(colour, QStringLiteral("ExCombo2"));
            EXPECT_EQ(combo->currentIndex(), expectedStart);
            combo->setCurrentIndex(chosen);
            ::Press(colour, ok ? QStringLiteral("OKButton") : QStringLiteral("CANCELButton"));
        });
    };
    Run(*figure, [&](QDialog& form) {
        // The period's colour is 0, so the dialog opens on entry 0. The index of the chosen entry
        // is itself the palette code: entry 5 is shown as "5" and stored as 5.
        answer(0, 5, true);
        ClickCell(form, 2, 6);
        EXPECT_EQ(Cell(form, 2, 6), QStringLiteral("5"));
        SpreadGrid& grid = Periods(form);
        grid.SetCol(6);
        grid.SetRow(2);
        // The view's model counts from 0, so index (1, 5) is row 2, column 6 of the grid.
        EXPECT_EQ(grid.findChild<QTableView*>()->model()->index(1, 5).data(Qt::BackgroundRole).value<QColor>(),
                  QColorFromWinRgb(ZColor_::Instance().ToRGB(5)));
        // Cancel keeps the colour; the dialog opens on the period's own.
        answer(5, 12, false);
        ClickCell(form, 2, 6);
        EXPECT_EQ(Cell(form, 2, 6), QStringLiteral("5"));
        SaveShot(form, QStringLiteral("ScatterSpanCtlForm-colour"));
        Press(form, "OKButton");
    });
    EXPECT_EQ(figure->mColSpan[1].Color, 5);
    EXPECT_EQ(figure->mColSpan[0].Color, 0);
}

TEST_F(ScatterSpanCtlFormTest, TheFormulaListShowsTheGridsPeriodsOnACopy)
{
    auto figure = Figure({Span(QStringLiteral("前"), At(2024, 4, 1), At(2024, 4, 5))});
    Run(*figure, [&](QDialog& form) {
        // A fitted period added in the grid and not yet confirmed.
        Press(form, "CommandAddPeriod");
        GridTyping::TypeEnter(Periods(form), 2, 1, QStringLiteral("後"));
        GridTyping::TypeEnter(Periods(form), 2, 2, QStringLiteral("2024/04/06"));
        GridTyping::TypeEnter(Periods(form), 2, 4, QStringLiteral("2024/04/10"));
        // Moving to another cell ends the entry of the end date before the line is switched on, so
        // the period is complete when the list asks for it.
        GridTyping::Activate(Periods(form), 1, 1);
        ClickCell(form, 2, 7);
        OnNextModal<ScatterSpanFormulaForm>([](ScatterSpanFormulaForm& list) {
            auto& grid = *Child<SpreadGrid>(list, QStringLiteral("vaFormula"));
            // There is one row for two periods: the first has no line, so only the new one is
            // listed. Its second column reads "全体" because the division is still the default.
            ASSERT_EQ(grid.MaxRows(), 1);
            EXPECT_EQ(GridTyping::CellText(grid, 1, 1), QStringLiteral("後"));
            EXPECT_EQ(GridTyping::CellText(grid, 1, 2), QStringLiteral("全体"));
            ::Press(list, QStringLiteral("ComClose"));
        });
        Press(form, "ComExportCsv");
        Press(form, "CANCELButton");
    });
    // The list needs fitted formulas, yet the figure has none after Cancel and still has its
    // single period, so the fitting was done on something other than the figure.
    ASSERT_EQ(figure->mColSpan.size(), 1u);
    EXPECT_TRUE(figure->mColRegFormula.empty());
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
}

TEST_F(ScatterSpanCtlFormTest, PerPeriodRainIsOfferedOnlyWithAnEffectiveRainAxis)
{
    auto figure = Figure({Span(QStringLiteral("A"), At(2024, 4, 1), At(2024, 4, 5))});
    const int16_t result = Run(*figure, [&](QDialog& form) {
        auto* check = Child<QCheckBox>(form, QStringLiteral("CheckTermDivision"));
        SpreadGrid& grid = Periods(form);
        // The X axis has effective rain from the start, so the switch can be used at once, while
        // its column stays hidden until it is ticked.
        EXPECT_TRUE(check->isEnabled());
        EXPECT_TRUE(grid.ColHidden(11));
        Press(form, "CheckTermDivision");
        EXPECT_FALSE(grid.ColHidden(11));

        // The rain button edits the period's own parameters.
        OnNextModal<JikkouRainParamForm>([](JikkouRainParamForm& rain) {
            // The parameter dialog receives the values of the row that was clicked, here the 30
            // days of a period nobody has edited.
            EXPECT_EQ(rain.TextOption, -1);
            EXPECT_EQ(rain.rRDays, 30);
            auto* alpha = Child<QLineEdit>(rain, QStringLiteral("TextJ1"));
            alpha->setFocus();
            alpha->setText(QStringLiteral("0.5"));
            QTest::mouseClick(Child<QAbstractButton>(rain, QStringLiteral("OKButton")), Qt::LeftButton);
        });
        ClickCell(form, 1, 11);
        // The confirmed value goes back into the row's own cell, shown with three decimals.
        EXPECT_EQ(Cell(form, 1, 12).trimmed(), QStringLiteral("0.500"));
        SaveShot(form, QStringLiteral("ScatterSpanCtlForm-rain"));

        // Rain, but its plain item: no per-period parameters; the mark stays.
        const auto offered = [&form, check] {
            ShowPage(form, 2);
            const bool enabled = check->isEnabled();
            ShowPage(form, 0);
            return enabled;
        };
        ShowPage(form, 0);
        auto* item = Child<QComboBox>(form, QStringLiteral("ComboKind_0"));
        // Entry 0 is the plain rain item and entry 1 the effective rain. Only the latter has
        // parameters that can differ between periods.
        item->setCurrentIndex(0);
        EXPECT_FALSE(offered());
        EXPECT_TRUE(check->isChecked());
        item->setCurrentIndex(1);
        EXPECT_TRUE(offered());
        // Another kind on X, rain with "実効雨量" on Y.
        auto* kindX = Child<QComboBox>(form, QStringLiteral("Combo1_0"));
        // Rain leaves X and no other axis has it yet, so the switch is refused. Once Y becomes
        // rain it is offered again: either axis will do.
        kindX->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(KindWater));
        EXPECT_FALSE(offered());
        auto* kindY = Child<QComboBox>(form, QStringLiteral("Combo1_1"));
        kindY->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(KindRain));
        EXPECT_TRUE(offered());
        Press(form, "CANCELButton");
    });
    EXPECT_EQ(result, 0);

    // Ticked and confirmed, the switch and the parameters reach the figure.
    Run(*figure, [&](QDialog& form) {
        // The run above ended with Cancel, so the switch is off again and this click turns it on.
        Press(form, "CheckTermDivision");
        // A days cell with no number (the missing value shows so) counts as 30.
        Periods(form).SetText(13, 1, QString());
        Press(form, "OKButton");
    });
    EXPECT_EQ(figure->isJiScatterSpanDiv, FileTrue);
    EXPECT_EQ(figure->mColSpan[0].JiRDays, 30);

    // Opened again, the switch shows its column and OK keeps it.
    Run(*figure, [&](QDialog& form) {
        EXPECT_TRUE(Child<QCheckBox>(form, QStringLiteral("CheckTermDivision"))->isChecked());
        EXPECT_FALSE(Periods(form).ColHidden(11));
        Press(form, "OKButton");
    });
    EXPECT_EQ(figure->isJiScatterSpanDiv, FileTrue);
}

TEST_F(ScatterSpanCtlFormTest, ARainAxisWithoutItsGaugeShowsAndStoresEffectiveRain)
{
    auto figure = Figure();
    // A gauge name that the site cannot resolve, together with item 0. The dialog shows effective
    // rain all the same, and OK stores what it shows.
    figure->ScatAxis(0).fileName = QStringLiteral("R-9"); // not in the site
    figure->ScatAxis(0).DataKind = 0;
    const int16_t result = Run(
        *figure,
        [&](QDialog& form) {
            auto* item = Child<QComboBox>(form, QStringLiteral("ComboKind_0"));
            EXPECT_EQ(item->currentText(), QStringLiteral("実効雨量"));
            // Without a gauge there is nothing to choose an item for or to set parameters on, so
            // both controls are disabled.
            EXPECT_FALSE(item->isEnabled());
            EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("CommandJikkou_0"))->isEnabled());
            // A gauge chosen now keeps "実効雨量" and offers its parameters at once.
            Child<QComboBox>(form, QStringLiteral("Combo2_0"))->setCurrentIndex(0);
            EXPECT_EQ(item->currentText(), QStringLiteral("実効雨量"));
            EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("CommandJikkou_0"))->isEnabled());
            // The choice is taken back, so OK is pressed with no gauge selected, and the stored
            // item still has to be 1.
            Child<QComboBox>(form, QStringLiteral("Combo2_0"))->setCurrentIndex(-1);
            Press(form, "OKButton");
        },
        0);
    EXPECT_EQ(result, -1);
    // The 0 set before the dialog has become 1 although nobody touched the item.
    EXPECT_EQ(figure->ScatAxis(0).DataKind, 1);
}

TEST_F(ScatterSpanCtlFormTest, ThePeriodPageMirrorsTheDrawingPeriod)
{
    auto figure = Figure();
    figure->DateFigureStart = At(2024, 4, 1);
    figure->DateFigureEnd = At(2024, 4, 10);
    Run(*figure, [&](QDialog& form) {
        auto* start = Child<QLineEdit>(form, QStringLiteral("TextStartDate"));
        auto* end = Child<QLineEdit>(form, QStringLiteral("TextEndDate"));
        auto* open = Child<QLabel>(form, QStringLiteral("LabelNoDateLimit"));
        EXPECT_EQ(start->text(), DateText(At(2024, 4, 1)));
        EXPECT_EQ(end->text(), DateText(At(2024, 4, 10)));
        // The period page only displays the drawing period. It is edited on page 0.
        EXPECT_TRUE(start->isReadOnly());
        EXPECT_FALSE(open->isVisible());
        ShowPage(form, 0);
        Child<QLineEdit>(form, QStringLiteral("TextDate_0"))->setText(DateText(At(2024, 4, 2)));
        // With no end limit the label takes the place of the end date. Visibility is checked after
        // the return to page 2, because a widget on a hidden page is never visible.
        Child<QCheckBox>(form, QStringLiteral("CheckNoDateLimit"))->click();
        ShowPage(form, 2);
        EXPECT_EQ(start->text(), DateText(At(2024, 4, 2)));
        EXPECT_FALSE(end->isVisible());
        EXPECT_TRUE(open->isVisible());
        SaveShot(form, QStringLiteral("ScatterSpanCtlForm-open"));
        ShowPage(form, 0);
        // The second click restores the limit, so the end date must show again and the label must
        // go.
        Child<QCheckBox>(form, QStringLiteral("CheckNoDateLimit"))->click();
        ShowPage(form, 2);
        EXPECT_TRUE(end->isVisible());
        EXPECT_FALSE(open->isVisible());
        // Only the page shown is enabled.
        ShowPage(form, 1);
        EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("ScatterPic_1"))->isEnabled());
        EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("ScatterPic_2"))->isEnabled());
        EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("ScatterPic_0"))->isEnabled());
        Press(form, "CANCELButton");
    });
}

TEST_F(ScatterSpanCtlFormTest, ATypedMarkSizeIsTakenWithinItsBounds)
{
    // 7 is cut to the upper bound 2.0 and 0 is raised to the lower bound 0.1, while text that is
    // no number gives 0.5.
    const std::pair<const char*, double> cases[] = {{"1.5", 1.5}, {"7", 2.0}, {"0", 0.1}, {"abc", 0.5}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        auto figure = Figure();
        // The text is copied by an init capture, since C++17 does not let a lambda capture a
        // structured binding by its name.
        Run(
            *figure,
            [typed = typed](QDialog& form) {
                Child<QLineEdit>(form, QStringLiteral("TextMarkSize"))->setText(QString::fromLatin1(typed));
                Press(form, "OKButton");
            },
            1);
        EXPECT_DOUBLE_EQ(figure->LSize, stored);
    }
}

TEST_F(ScatterSpanCtlFormTest, ThePagesShowTheirCaptionsAndTheTabOrderFollowsEachPage)
{
    auto figure = Figure(ThreeSpans());
    Run(
        *figure,
        [&](QDialog& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("散布図(排水ボーリング機能低下)の詳細設定"));
            auto* tabs = Child<QTabWidget>(form, QStringLiteral("TabStrip1"));
            ASSERT_EQ(tabs->count(), 3);
            EXPECT_EQ(tabs->tabText(2), QStringLiteral("期間分割"));
            EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label16"))->text(), QStringLiteral("色 （期間分割なし）"));
            EXPECT_EQ(Child<QWidget>(form, QStringLiteral("ComExportCsv"))->toolTip(),
                      QStringLiteral("近似線の式情報をCSV出力します。"));
            SaveShot(form, QStringLiteral("ScatterSpanCtlForm-axes"));
            // The walk starts on the named widget and must meet the listed ones in this order. On
            // each page it ends with OK and Cancel and does not pass through controls of the other
            // pages.
            FocusWalk::ExpectTabOrder(
                Child<QWidget>(form, QStringLiteral("TextHeadTitle")),
                {"CommandHeadText", "TextDate_0", "DateSetCommand_0", "TextDate_1", "DateSetCommand_1",
                 "CheckNoDateLimit", "CmdSetDateTerm", "Option4_0", "Text1_0", "CommandText_0", "Combo1_0",
                 "Combo2_0", "ComboKind_0", "vaTermX", "Text1_1", "CommandText_1", "Combo1_1", "Combo2_1",
                 "ComboKind_1", "vaTermY", "OKButton", "CANCELButton"});
            ShowPage(form, 1);
            SaveShot(form, QStringLiteral("ScatterSpanCtlForm-whole"));
            FocusWalk::ExpectTabOrder(Child<QWidget>(form, QStringLiteral("ExCombo4")),
                                      {"ExCombo2_0", "TextMarkSize", "CheckSubLine", "CheckSquareDraw",
                                       "CommandMemori", "vaSpreadAxisText", "ExCombo2_2", "ExCombo1_2", "OKButton",
                                       "CANCELButton"});
            ShowPage(form, 2);
            SaveShot(form, QStringLiteral("ScatterSpanCtlForm-page3"));
            FocusWalk::ExpectTabOrder(Child<QWidget>(form, QStringLiteral("CheckTermDivision")),
                                      {"vaSpreadPeriod", "CommandAddPeriod", "CommandDelPeriod", "ComExportCsv",
                                       "OKButton", "CANCELButton"});
            Press(form, "CANCELButton");
        },
        0);
}

TEST_F(ScatterSpanCtlFormTest, TheFiguresPropertiesOpenTheDialog)
{
    auto figure = Figure();
    // Cancel comes first on purpose: both passes use one figure, and the default title can be
    // checked only before OK has replaced it.
    for (bool ok : {false, true}) {
        OnNextModal<ScatterSpanCtlForm>([ok](ScatterSpanCtlForm& form) {
            Child<QLineEdit>(form, QStringLiteral("TextHeadTitle"))->setText(QStringLiteral("水位と実効雨量"));
            QTest::mouseClick(
                Child<QAbstractButton>(form, ok ? QStringLiteral("OKButton") : QStringLiteral("CANCELButton")),
                Qt::LeftButton);
        });
        // ShowProperty tells its caller whether the dialog was confirmed, so it has to agree with
        // the button pressed.
        EXPECT_EQ(figure->ShowProperty(), ok);
        EXPECT_EQ(figure->HeadTitle, ok ? QStringLiteral("水位と実効雨量") : QStringLiteral("散布図"));
        EXPECT_EQ(figure->bRecalcNeed, ok ? FileTrue : FileFalse);
    }
}

} // namespace
