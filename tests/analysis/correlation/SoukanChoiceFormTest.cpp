// The choice dialog of the all-instrument table: the starting choice, the
// clicks in the grid, the count and the size estimate, and the checks of OK.

#include "EmptySiteTest.h"

#include "analysis/correlation/SoukanChoiceForm.h"
#include "common/OleDate.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A test builds its column list, opens the dialog over it with Open, works the widgets directly
// and reads back labels, grid cells and the list. OK writes the choice into the caller's list, so
// the list is declared before the form and outlives it.
class SoukanChoiceFormTest : public EmptySiteTest {
protected:
    // The result is dereferenced unchecked, so pass real calendar dates. Dates are day counts:
    // adding 100 to 2024/01/01 gives 2024/04/10.
    static double Date(int year, int month, int day) { return *OleDate::FromParts(year, month, day); }

    // `count` columns observed from `first` for `days` days.
    static SoukanColumnList Columns(int count, double first, double days)
    {
        SoukanColumnList columns;
        for (int i = 0; i < count; ++i) {
            SoukanColumnRecord column;
            // Numbered from 1 to match the grid, where row 0 is the heading: columns[1] is W-2 and
            // stands in row 2.
            column.Name = column.Heading1 = QStringLiteral("W-%1").arg(i + 1);
            column.Heading2 = QStringLiteral("(水位)");
            column.FirstDate = first;
            column.LastDate = first + days;
            columns.push_back(column);
        }
        return columns;
    }

    // The dialog as the export opens it, shown.
    std::unique_ptr<SoukanChoiceForm> Open(SoukanColumnList& columns, double start, double end)
    {
        auto form = std::make_unique<SoukanChoiceForm>(columns);
        // The proposed period goes in before show(), so that the boxes and the estimate start from
        // it.
        form->StartDate = start;
        form->EndDate = end;
        form->show();
        // Events posted by show() are handled here, before a test reads a label.
        QApplication::processEvents();
        return form;
    }

    static QString Cell(const SoukanChoiceForm& form, int32_t col, int32_t row)
    {
        QString text;
        form.SelectSpread->GetText(col, row, text);
        return text;
    }

    static void Type(QLineEdit* box, const QString& text)
    {
        // Setting the text does not finish the entry; the Return key sent after it makes the
        // dialog take the text at once.
        box->setText(text);
        // sendEvent returns after delivery and takes no ownership, so the event can live on the
        // stack.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    }
};

TEST_F(SoukanChoiceFormTest, TheLabelsCountTheChosenColumnsAndEstimateTheFile)
{
    // The proposed period runs to December, but the readings end after 100 days, so the estimate
    // counts 100 days. The fourth cell of a line is the one beside the three columns.
    SoukanColumnList three = Columns(3, Date(2024, 1, 1), 100);
    auto small = Open(three, Date(2024, 1, 1), Date(2024, 12, 31));
    EXPECT_EQ(small->windowTitle(), QStringLiteral("CSV ファイル出力テキストの指定"));
    EXPECT_EQ(small->TextStartDate->text(), QStringLiteral("2024/01/01"));
    // 100 days x 12 bytes x 4 cells.
    EXPECT_DOUBLE_EQ(small->EstimateFileSizeMB(), 0.0048);
    EXPECT_EQ(small->LabelFileSize->text(), QStringLiteral("CSV File Size 0.0 MB (推定)"));
    EXPECT_EQ(small->LabelCols->text(), QStringLiteral("現在 3 列 (最大255列設定可能)"));

    // 255 is the largest number of columns that starts out chosen. 3650 days x 12 bytes x 256
    // cells = 11,212,800 bytes, shown as 11.2 MB.
    SoukanColumnList many = Columns(255, Date(2014, 1, 1), 3650);
    auto large = Open(many, Date(2014, 1, 1), Date(2014, 1, 1) + 3650);
    EXPECT_EQ(large->CountChosenColumns(), 255);
    EXPECT_EQ(Cell(*large, SoukanChoiceForm::ChosenCol, 255), QStringLiteral("●"));
    EXPECT_EQ(large->LabelFileSize->text(), QStringLiteral("CSV File Size 11.2 MB (推定)"));
    // A typed period counts at once; one that is no date leaves the proposed one.
    Type(large->TextEndDate, QStringLiteral("2014/01/11"));
    EXPECT_EQ(large->LabelFileSize->text(), QStringLiteral("CSV File Size 0.0 MB (推定)"));
    // A widget has the focus only in an active window, and a test run may not get one, so an
    // inactive window passes too.
    EXPECT_TRUE(large->CommandOK->hasFocus() || !large->isActiveWindow());
    Type(large->TextEndDate, QStringLiteral("来年"));
    EXPECT_EQ(large->LabelFileSize->text(), QStringLiteral("CSV File Size 11.2 MB (推定)"));
}

TEST_F(SoukanChoiceFormTest, OnlyAClickInTheChosenColumnChoosesARow)
{
    SoukanColumnList columns = Columns(3, Date(2024, 1, 1), 100);
    auto form = Open(columns, Date(2024, 1, 1), Date(2024, 4, 10));
    EXPECT_EQ(Cell(*form, 1, 2), QStringLiteral("W-2"));
    // The three rows start chosen. A click on the name takes row 2 out, as a click in the
    // not-chosen column does for row 3 below.
    emit form->SelectSpread->Click(1, 2);
    EXPECT_EQ(Cell(*form, SoukanChoiceForm::ChosenCol, 2), QString());
    EXPECT_EQ(Cell(*form, SoukanChoiceForm::NotChosenCol, 2), QStringLiteral("○"));
    EXPECT_EQ(form->LabelCols->text(), QStringLiteral("現在 2 列 (最大255列設定可能)"));
    // Row 3 goes out and row 2 comes back, so the count runs 2, 1, 2 and rows 1 and 2 remain.
    emit form->SelectSpread->Click(SoukanChoiceForm::NotChosenCol, 3);
    emit form->SelectSpread->Click(SoukanChoiceForm::ChosenCol, 2);
    // The heading row is no column of the table.
    emit form->SelectSpread->Click(SoukanChoiceForm::NotChosenCol, 0);
    EXPECT_EQ(Cell(*form, SoukanChoiceForm::ChosenCol, 0), QStringLiteral("する"));
    EXPECT_EQ(form->CountChosenColumns(), 2);

    form->CommandOK->click();
    EXPECT_TRUE(form->DialogOK);
    EXPECT_TRUE(messages.isEmpty());
    // OK copies the marks into the list, row n going to columns[n - 1].
    EXPECT_TRUE(columns[0].Chosen);
    EXPECT_TRUE(columns[1].Chosen);
    EXPECT_FALSE(columns[2].Chosen);
}

TEST_F(SoukanChoiceFormTest, WithMoreThan255ColumnsNoneStartsChosenAndOkRefusesThemAll)
{
    // One column over the limit of 255, so the dialog opens with the marks off instead of with a
    // choice that OK would refuse.
    SoukanColumnList columns = Columns(256, Date(2024, 1, 1), 10);
    auto form = Open(columns, Date(2024, 1, 1), Date(2024, 1, 11));
    EXPECT_EQ(form->CountChosenColumns(), 0);
    EXPECT_EQ(Cell(*form, SoukanChoiceForm::NotChosenCol, 256), QStringLiteral("○"));
    form->TextStartDate->setText(QStringLiteral("2023/05/05"));
    form->CommandAllOn->click();
    // "全抽出" also puts the proposed period back.
    EXPECT_EQ(form->TextStartDate->text(), QStringLiteral("2024/01/01"));
    EXPECT_EQ(form->CountChosenColumns(), 256);
    form->CommandOK->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("設定可能な項目は255項目までです。")});
    EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Information);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->DialogOK);

    form->CommandAllOff->click();
    EXPECT_EQ(form->CountChosenColumns(), 0);
    // Nothing is chosen here either, so the warning shows that the period is checked before an
    // empty choice closes the dialog.
    form->TextStartDate->setText(QStringLiteral("いつか"));
    form->CommandOK->click();
    EXPECT_EQ(messages.back(), QStringLiteral("出力期間を正しく設定してください。"));
    EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
    EXPECT_TRUE(form->isVisible());

    // OK with nothing chosen closes without a result or a message.
    form->TextStartDate->setText(QStringLiteral("2024/01/01"));
    messages.clear();
    form->CommandOK->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->DialogOK);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SoukanChoiceFormTest, APeriodTypedBackwardsIsTurnedAndNarrowedToTheChosenColumns)
{
    SoukanColumnList columns = Columns(2, Date(2024, 3, 1), 30);
    columns[1].FirstDate = Date(2024, 2, 1);
    columns[1].LastDate = Date(2024, 2, 10);
    auto form = Open(columns, Date(2024, 2, 1), Date(2024, 3, 31));
    // Takes the February column out; left in, it would pull the narrowed start back to 2024/02/01.
    emit form->SelectSpread->Click(2, 2);
    // Turned round, the period is 2024/01/01 to 2024/12/31; cut to the term of W-1 it becomes
    // 2024/03/01 to 2024/03/31.
    form->TextStartDate->setText(QStringLiteral("2024/12/31"));
    form->TextEndDate->setText(QStringLiteral("2024/01/01"));
    // The estimate already uses the narrowed period: 30 days, 2 cells.
    EXPECT_DOUBLE_EQ(form->EstimateFileSizeMB(), 30 * 12 * 2 / 1e6);
    form->CommandOK->click();
    EXPECT_TRUE(form->DialogOK);
    EXPECT_EQ(form->StartDate, Date(2024, 3, 1));
    EXPECT_EQ(form->EndDate, Date(2024, 3, 31));
    EXPECT_TRUE(columns[0].Chosen);
    EXPECT_FALSE(columns[1].Chosen);
}

TEST_F(SoukanChoiceFormTest, APeriodWithoutObservationsEstimatesNoFile)
{
    // Instruments without readings: their term runs from the latest possible
    // date back to the earliest, and the table would hold no day line.
    SoukanColumnList columns = Columns(4, 0, 0);
    for (SoukanColumnRecord& column : columns) {
        column.FirstDate = Date(9999, 12, 31);
        column.LastDate = NoDate;
    }
    auto unread = Open(columns, Date(9999, 12, 31), NoDate);
    // The end lies before the start, so a plain difference of days would be negative; the estimate
    // has to stop at 0.
    EXPECT_EQ(unread->EstimateFileSizeMB(), 0.0);
    EXPECT_EQ(unread->LabelFileSize->text(), QStringLiteral("CSV File Size 0.0 MB (推定)"));

    // A period typed after the last observation likewise.
    SoukanColumnList observed = Columns(3, Date(2024, 1, 1), 100);
    auto later = Open(observed, Date(2024, 1, 1), Date(2024, 4, 10));
    Type(later->TextStartDate, QStringLiteral("2025/01/01"));
    Type(later->TextEndDate, QStringLiteral("2025/12/31"));
    EXPECT_EQ(later->EstimateFileSizeMB(), 0.0);
}

TEST_F(SoukanChoiceFormTest, CancelWritesNothingBack)
{
    SoukanColumnList columns = Columns(2, Date(2024, 3, 1), 30);
    auto form = Open(columns, Date(2024, 3, 1), Date(2024, 3, 31));
    // Both rows show as chosen at this point, yet the list's flags stay false: the marks live in
    // the grid until OK.
    form->CommandCancel->click();
    EXPECT_FALSE(form->DialogOK);
    EXPECT_FALSE(columns[0].Chosen);
    EXPECT_EQ(form->StartDate, Date(2024, 3, 1));
}

} // namespace
