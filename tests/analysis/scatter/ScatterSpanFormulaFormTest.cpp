/*
 * Opens the list of regression results of a scatter figure, acts in it as a user would and checks
 * what it shows, what its CSV button writes and how a failed write is told. Each test builds a
 * figure over the two gauges stored by SetUp and passes it to Run with a callback. Checks on the
 * form sit in that callback, while the form is open; checks on the figure, the message boxes and
 * the file follow after Run has returned.
 */
#include "analysis/scatter/ScatterSpanFormulaForm.h"

#include "../correlation/SamplingSite.h"
#include "FileDialogDriving.h"
#include "FocusWalk.h"
#include "ReadOnlyFolder.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "drawing/ColorPalette.h"
#include "drawing/ZColor_.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"

#include <QFile>
#include <QFileDialog>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using Form = ScatterSpanFormulaForm;

// Two water gauges read daily from 2010-10-01 to 2011-03-31: W-1 (X) with
// values that vary within every month, W-2 (Y) at 2 x + 1 on the same days.
class ScatterSpanFormulaFormTest : public SamplingSite::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        std::vector<SamplingSite::Reading> x;
        std::vector<SamplingSite::Reading> y;
        const double first = SamplingSite::At(2010, 10, 1);
        const double last = SamplingSite::At(2011, 3, 31);
        // Dates count in days, so adding d steps one day; the last day is included, which gives
        // 182 readings (d = 0 to 181).
        for (int d = 0; first + d <= last; ++d) {
            // For d = 0, 1, 2, 3 this gives 0, 7.5, 4, 10, and the pattern repeats after 33 days.
            // Y for 7.5 is 16. The points lie exactly on one line, so any stretch of days gives
            // correlation 1, slope 2 and intercept 1, and the tests can expect round numbers.
            const double value = double((d * 7) % 11) + 0.5 * (d % 3);
            x.push_back({first + d, value});
            y.push_back({first + d, 2.0 * value + 1.0});
        }
        AddWater(QStringLiteral("W-1"), x);
        AddWater(QStringLiteral("W-2"), y);
    }

    // In these tests divType 2 brings one child row a month and 1 one child row a year below the
    // row for the whole period. An unfitted period gets no row at all.
    static CScatterSpan Period(const QString& name, double start, double end, int16_t colour, int32_t divType,
                               bool fitted = true)
    {
        CScatterSpan span;
        span.SpanName = name;
        span.StaDate = start;
        span.EndDate = end;
        span.Color = colour;
        span.DivType = divType;
        span.KinjiFlg = fitted ? FileTrue : FileFalse;
        return span;
    }

    // Axis 0 is X and axis 1 is Y. Swapped, the line would have slope 0.5 and intercept -0.5, and
    // the expected numbers would no longer hold. The periods keep the order given, which is the
    // order of the list.
    static std::unique_ptr<CFigScatterSpan> Figure(std::vector<CScatterSpan> periods)
    {
        auto figure = std::make_unique<CFigScatterSpan>();
        figure->SetScatAxis(0, SamplingSite::Series(KindWater, QStringLiteral("W-1")));
        figure->SetScatAxis(1, SamplingSite::Series(KindWater, QStringLiteral("W-2")));
        for (CScatterSpan& p : periods)
            figure->mColSpan.push_back(std::move(p));
        return figure;
    }

    // Opens the list of the figure; `user` acts in it and must close it.
    static void Run(CFigScatterSpan& figure, const std::function<void(Form&)>& user)
    {
        Form form;
        // Registered before the form is shown, because ShowInDirect returns only when the form has
        // been closed.
        OnNextModal<Form>([user](Form& shown) { user(shown); });
        form.ShowInDirect(figure);
    }

    static SpreadGrid& Grid(Form& form) { return *Child<SpreadGrid>(form, QStringLiteral("vaFormula")); }

    // A row as the user reads it: the five cells joined by "|".
    static QString RowText(Form& form, int32_t row)
    {
        QStringList cells;
        for (int32_t col = 1; col <= 5; ++col) {
            QString text;
            // The grid takes the column before the row and counts both from 1, unlike this
            // helper's own argument order.
            Grid(form).GetText(col, row, text);
            cells << text;
        }
        return cells.join(QLatin1Char('|'));
    }
    static QStringList Rows(Form& form)
    {
        QStringList rows;
        for (int32_t row = 1; row <= Grid(form).MaxRows(); ++row)
            rows << RowText(form, row);
        return rows;
    }
    static QColor TextColour(Form& form, int32_t row, int32_t col)
    {
        auto* view = Grid(form).findChild<QTableView*>();
        // The model counts from 0 where the grid counts from 1: row 9, column 5 is index (8, 4).
        return view->model()->index(row - 1, col - 1).data(Qt::ForegroundRole).value<QColor>();
    }
    static QColor Palette(int16_t code) { return QColorFromWinRgb(ZColor_::Instance().ToRGB(code)); }
};

TEST_F(ScatterSpanFormulaFormTest, EveryFittedPeriodIsListedWithItsMonthsOrYearsInItsColour)
{
    const double noDate = NoDate;
    // 15 November to 10 February touches four months and two years. The list therefore has 1 + 4
    // rows for the first period, none for the unfitted one, 1 + 2 for the third and 1 for the
    // period without a start date: nine in all.
    auto figure = Figure({Period(QStringLiteral("月別"), SamplingSite::At(2010, 11, 15), SamplingSite::At(2011, 2, 10), 4, 2),
                          Period(QStringLiteral("線なし"), SamplingSite::At(2010, 11, 1), SamplingSite::At(2010, 12, 1), 5, 1,
                                 false),
                          Period(QStringLiteral("年別"), SamplingSite::At(2010, 11, 15), SamplingSite::At(2011, 2, 10), 9, 1),
                          Period(QStringLiteral("日付なし"), noDate, SamplingSite::At(2011, 1, 1), 2, 0)});
    Run(*figure, [&](Form& form) {
        SaveShot(form, QStringLiteral("ScatterSpanFormulaForm"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("相関係数"));
        // The last number is the slope; the correlation and the intercept are both 1.
        const QString line = QStringLiteral("1.00000|1.00000|2.00000");
        const QStringList expected = {
            QStringLiteral("月別|全体|") + line,
            QStringLiteral("|2010年11月|") + line,
            QStringLiteral("|2010年12月|") + line,
            QStringLiteral("|2011年1月|") + line,
            QStringLiteral("|2011年2月|") + line,
            QStringLiteral("年別|全体|") + line,
            QStringLiteral("|2010年|") + line,
            QStringLiteral("|2011年|") + line,
            // No dates, no points: no line, shown as noughts.
            QStringLiteral("日付なし|全体|0.00000|0.00000|0.00000"),
        };
        // Compared as one text, so that a failure prints the whole list and a missing or extra row
        // shows up too.
        EXPECT_EQ(Rows(form).join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
        // Every row of a period, its child rows and blank title cells included.
        const std::pair<int32_t, int16_t> colours[] = {{1, 4}, {5, 4}, {6, 9}, {8, 9}, {9, 2}};
        // Rows 1 and 5 are the first and last of the monthly period, 6 and 8 those of the yearly
        // one, 9 the period without dates.
        for (const auto& [row, code] : colours)
            for (int32_t col : {1, 2, 5})
                EXPECT_EQ(TextColour(form, row, col), Palette(code)) << row << "," << col;
        Press(form, QStringLiteral("ComClose"));
    });
    // The list recalculated the figure it was given.
    ASSERT_EQ(figure->mColRegFormula.size(), 3u);
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
}

TEST_F(ScatterSpanFormulaFormTest, AFigureWithoutFittedPeriodsGivesAnEmptyList)
{
    auto figure = Figure({Period(QStringLiteral("線なし"), SamplingSite::At(2010, 11, 1), SamplingSite::At(2010, 12, 1), 5, 2,
                                 false)});
    Run(*figure, [&](Form& form) {
        EXPECT_EQ(Grid(form).MaxRows(), 0);
        // The key goes to the grid, not to the form, so Run returning shows that Escape closes the
        // form from inside the list as well.
        QTest::keyClick(&Grid(form), Qt::Key_Escape);
    });
}

TEST_F(ScatterSpanFormulaFormTest, TheCsvButtonWritesTheListToTheFileChosen)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("相関.csv"));
    auto figure = Figure({Period(QStringLiteral("年別"), SamplingSite::At(2010, 11, 15), SamplingSite::At(2011, 2, 10), 9, 1)});
    // Set up before the form opens, so that a message raised during the save is recorded for the
    // check below.
    RecordedMessageBoxes boxes;
    Run(*figure, [&](Form& form) {
        // Registered before the button is pressed, since the file dialog is modal and the press
        // does not return until it is closed.
        OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
            EXPECT_EQ(save.windowTitle(), QStringLiteral("相関係数を CSV File として保存"));
            SaveShot(save, QStringLiteral("FormulaCsvSaveDialog"));
            TypeFileName(save, QStringLiteral("*.csv"), path);
        });
        Press(form, QStringLiteral("CommandCsv"));
        Press(form, QStringLiteral("ComClose"));
    });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(QLatin1Char('\n')).toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = Cp932::Decode(file.readAll()).split(QStringLiteral("\r\n"));
    // An empty line parts the whole period from its years, hence the double slash, and the closing
    // line break leaves the last one. Here the slope 2 comes before the intercept 1, the reverse
    // of the grid, and the numbers carry no padded decimals.
    EXPECT_EQ(lines.join(QLatin1Char('/')).toStdString(),
              "タイトル,相関係数,a,b/年別,1,2,1//2010年,1,2,1/2011年,1,2,1/");
}

TEST_F(ScatterSpanFormulaFormTest, AFileThatCannotBeWrittenIsReportedAndCancelWritesNone)
{
    QTemporaryDir folder;
    auto figure = Figure({Period(QStringLiteral("全期間"), SamplingSite::At(2010, 11, 15), SamplingSite::At(2011, 2, 10), 1, 0)});
    RecordedMessageBoxes boxes;
    {
        // Held through both presses of the CSV button, so the cancelled save meets the same locked
        // folder.
        ReadOnlyFolder locked(folder.path());
        // In a folder that stays writable the save would succeed and no warning would come, so the
        // test is skipped instead of failing.
        if (!locked.Held())
            GTEST_SKIP() << "the folder could not be made read-only";
        Run(*figure, [&](Form& form) {
            OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
                TypeFileName(save, QStringLiteral("*.csv"), folder.filePath(QStringLiteral("new.csv")));
            });
            Press(form, QStringLiteral("CommandCsv"));
            // Cancelled: nothing written, nothing said.
            OnModalOnceShown<QFileDialog>([&](QFileDialog& save) { save.reject(); });
            // The second press also shows that the form stays usable after the failed write.
            Press(form, QStringLiteral("CommandCsv"));
            Press(form, QStringLiteral("ComClose"));
        });
    }
    // Two presses, one box: the failed write is told once and the cancelled one not at all.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("CSV ファイルを書き込めませんでした。")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("new.csv"))));
}

TEST_F(ScatterSpanFormulaFormTest, TabGoesFromTheListToTheButtons)
{
    // The tab order needs no rows, so a figure without periods is enough.
    auto figure = Figure({});
    Run(*figure, [&](Form& form) {
        FocusWalk::ExpectTabOrder(&Grid(form), {"CommandCsv", "ComClose"});
        Press(form, QStringLiteral("ComClose"));
    });
}

} // namespace
