/*
 * Lets the user mark columns in a grid and type a period, then hands both back to the caller. The
 * marks in the grid are the only record of the choice while the dialog is open; counts, the size
 * estimate and the write-back all read them from there. Grid row i + 1 always stands for entry i
 * of the dialog's copy of the list. The caller's list and dates stay as they were until OK passes
 * its checks.
 */
#include "analysis/correlation/SoukanChoiceForm.h"

#include "common/FormModule.h"
#include "common/LocaleDate.h"
#include "common/LocaleNumber.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Must not be empty: a row counts as chosen when its cell in ChosenCol holds any text.
const QString ChosenMark = QStringLiteral("●");
const QString NotChosenMark = QStringLiteral("○");

QString DateText(double date)
{
    return LocaleDate::Format(date, QStringLiteral("yyyy/mm/dd"));
}

} // namespace

// The list is held by reference and written on OK, so it must outlive the dialog.
SoukanChoiceForm::SoukanChoiceForm(SoukanColumnList& columns, QWidget* parent)
    : QDialog(parent)
    , SelectSpread(new SpreadGrid(this))
    , TextStartDate(new QLineEdit(this))
    , TextEndDate(new QLineEdit(this))
    , LabelCols(new QLabel(this))
    , LabelFileSize(new QLabel(this))
    , CommandAllOn(new QPushButton(QStringLiteral("全抽出"), this))
    , CommandAllOff(new QPushButton(QStringLiteral("全取消"), this))
    , CommandOK(new QPushButton(QStringLiteral("OK"), this))
    , CommandCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , columns_(columns)
{
    setWindowTitle(QStringLiteral("CSV ファイル出力テキストの指定"));
    setModal(true);
    SelectSpread->setObjectName(QStringLiteral("SelectSpread"));
    TextStartDate->setObjectName(QStringLiteral("TextStartDate"));
    TextEndDate->setObjectName(QStringLiteral("TextEndDate"));
    LabelCols->setObjectName(QStringLiteral("LabelCols"));
    LabelFileSize->setObjectName(QStringLiteral("LabelFileSize"));
    CommandAllOn->setObjectName(QStringLiteral("CommandAllOn"));
    CommandAllOff->setObjectName(QStringLiteral("CommandAllOff"));
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    // Buttons in a QDialog are auto-default, so Enter in a date box could press one; here Enter is
    // to move the focus instead.
    for (QPushButton* button : {CommandAllOn, CommandAllOff, CommandOK, CommandCancel})
        button->setAutoDefault(false);

    auto* period = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("出力期間"), this);
    title->setObjectName(QStringLiteral("LabelStatic_1"));
    auto* between = new QLabel(QStringLiteral("～"), this);
    between->setObjectName(QStringLiteral("LabelStatic_0"));
    for (QLineEdit* box : {TextStartDate, TextEndDate}) {
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 16);
        // The filter sees keys and focus changes before the box does.
        box->installEventFilter(this);
    }
    period->addWidget(title);
    period->addWidget(TextStartDate);
    period->addWidget(between);
    period->addWidget(TextEndDate);
    period->addSpacing(16);
    period->addWidget(LabelCols);
    period->addSpacing(16);
    period->addWidget(LabelFileSize);
    period->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandAllOn);
    buttons->addWidget(CommandAllOff);
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectSpread, 1);
    layout->addLayout(period);
    layout->addLayout(buttons);

    setTabOrder(SelectSpread, TextStartDate);
    setTabOrder(TextStartDate, TextEndDate);
    setTabOrder(TextEndDate, CommandAllOn);
    setTabOrder(CommandAllOn, CommandAllOff);
    setTabOrder(CommandAllOff, CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    connect(SelectSpread, &SpreadGrid::Click, this, &SoukanChoiceForm::CellClicked);
    // StartDate and EndDate still hold the caller's period here, since only OK changes them. The
    // boxes are reset first so that the estimate made by SetAllChoices covers that full period.
    connect(CommandAllOn, &QPushButton::clicked, this, [this] {
        TextStartDate->setText(DateText(StartDate));
        TextEndDate->setText(DateText(EndDate));
        SetAllChoices(true);
    });
    connect(CommandAllOff, &QPushButton::clicked, this, [this] { SetAllChoices(false); });
    connect(CommandOK, &QPushButton::clicked, this, &SoukanChoiceForm::CommandOKClick);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SoukanChoiceForm::showEvent(QShowEvent* event)
{
    // Loading waits for the first show because the caller sets the dates after construction. A
    // later show event must not load again, or the marks and typed dates would be lost.
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void SoukanChoiceForm::FormLoad()
{
    DialogOK = false;
    ExchangeColumns(false);
    FillColumnGrid();
}

void SoukanChoiceForm::ExchangeColumns(bool writeBack)
{
    if (!writeBack) {
        copy_ = columns_;
        return;
    }
    // Both boxes are read before either member changes, as the members are the fallbacks. The min
    // and max below put a period typed backwards in order.
    const double typedStart = TypedDate(*TextStartDate, StartDate);
    const double typedEnd = TypedDate(*TextEndDate, EndDate);
    StartDate = std::min(typedStart, typedEnd);
    EndDate = std::max(typedStart, typedEnd);
    // The whole record is copied back first, then its Chosen flag is taken from the grid, which
    // the copy does not follow.
    for (size_t i = 0; i < copy_.size() && i < columns_.size(); ++i) {
        columns_[i] = copy_[i];
        columns_[i].Chosen = RowChosen(int32_t(i) + 1);
    }
    // Seeds that any real observation date replaces; see ChosenTerm.
    double first = NoFirstDate;
    double last = NoDate;
    ChosenTerm(first, last);
    // Typed 2020/01/01 to 2020/12/31 with observations from 2020/03/05 to 2020/10/20 becomes the
    // latter term. A typed period outside the term ends with StartDate after EndDate, and with no
    // row chosen StartDate rises to NoFirstDate.
    StartDate = std::max(StartDate, first);
    EndDate = std::min(EndDate, last);
}

void SoukanChoiceForm::FillColumnGrid()
{
    SpreadGrid& grid = *SelectSpread;
    grid.SetReDraw(false);
    // NotChosenCol is the last column and so also the column count; the two arrays below need one
    // entry for each column up to it.
    grid.SetMaxCols(NotChosenCol);
    grid.SetMaxRows(int32_t(copy_.size()));
    grid.SetRowHeadersShow(false);
    grid.SetOperationMode(SpreadOperationMode::ReadOnly);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    grid.SetLockBackColor(SpreadConst::LockedColor);
    const char* headers[] = {"計器名", "属性1", "属性2", "観測開始", "観測終了", "する", "しない"};
    const int widths[] = {120, 110, 80, 84, 84, 44, 44};
    // The widths add up to 566, which makes the minimum width 598.
    int shownWidth = 0;
    for (int32_t col = 1; col <= NotChosenCol; ++col) {
        grid.SetText(col, 0, QString::fromUtf8(headers[col - 1]));
        grid.SetColWidth(col, widths[col - 1]);
        shownWidth += widths[col - 1];
        grid.SetRow(-1);
        grid.SetCol(col);
        grid.SetLock(true);
        if (col >= ChosenCol)
            grid.SetAlignment(Qt::AlignCenter);
    }
    // Every column in view, with room for the frame and the vertical scroll bar.
    grid.setMinimumWidth(shownWidth + 32);
    grid.setMinimumHeight(320);
    // All rows start chosen or none do, whatever their Chosen flags say: 255 columns start chosen,
    // 256 start cleared, so that the opening choice never exceeds the limit.
    const bool startChosen = copy_.size() <= size_t(MaxColumns);
    for (size_t i = 0; i < copy_.size(); ++i) {
        const SoukanColumnRecord& column = copy_[i];
        const auto row = int32_t(i) + 1;
        grid.SetText(1, row, column.Heading1);
        grid.SetText(2, row, column.Heading2);
        grid.SetText(3, row, column.Heading3);
        grid.SetText(4, row, DateText(column.FirstDate));
        grid.SetText(5, row, DateText(column.LastDate));
        SetChosen(row, startChosen);
    }
    grid.SetReDraw(true);
    // On loading the boxes are still blank, so the estimate falls back to StartDate and EndDate,
    // the same dates the boxes then receive.
    UpdateCountAndSize();
    TextStartDate->setText(DateText(StartDate));
    TextEndDate->setText(DateText(EndDate));
}

// Writes both cells, so that a row carries exactly one of the two marks.
void SoukanChoiceForm::SetChosen(int32_t row, bool chosen)
{
    SelectSpread->SetText(ChosenCol, row, chosen ? ChosenMark : QString());
    SelectSpread->SetText(NotChosenCol, row, chosen ? QString() : NotChosenMark);
}

bool SoukanChoiceForm::RowChosen(int32_t row) const
{
    QString text;
    SelectSpread->GetText(ChosenCol, row, text);
    return !text.isEmpty();
}

void SoukanChoiceForm::SetAllChoices(bool chosen)
{
    for (int32_t row = 1; row <= SelectSpread->MaxRows(); ++row)
        SetChosen(row, chosen);
    // Refreshed once after the loop, since each refresh reads every row again. The limit of 255 is
    // not applied here but on OK.
    UpdateCountAndSize();
}

int32_t SoukanChoiceForm::CountChosenColumns() const
{
    int32_t count = 0;
    for (int32_t row = 1; row <= SelectSpread->MaxRows(); ++row)
        count += RowChosen(row) ? 1 : 0;
    return count;
}

// Widens the values passed in, so the caller must seed them with NoFirstDate and NoDate; with no
// row chosen they come back unchanged. A column without readings carries those same values and
// moves neither end.
void SoukanChoiceForm::ChosenTerm(double& first, double& last) const
{
    for (size_t i = 0; i < copy_.size(); ++i) {
        if (!RowChosen(int32_t(i) + 1))
            continue;
        first = std::min(first, copy_[i].FirstDate);
        last = std::max(last, copy_[i].LastDate);
    }
}

double SoukanChoiceForm::TypedDate(const QLineEdit& box, double fallback)
{
    return TypeModule::TextToDateOr(box.text(), fallback);
}

// Follows the ordering and narrowing that OK applies, without changing the members. A span of 365
// days with 99 chosen columns gives 365 * 12 * 100 / 1e6 = 0.438 MB.
double SoukanChoiceForm::EstimateFileSizeMB() const
{
    double start = TypedDate(*TextStartDate, StartDate);
    double end = TypedDate(*TextEndDate, EndDate);
    if (start > end)
        std::swap(start, end);
    const int32_t count = CountChosenColumns();
    if (count == 0)
        return 0;
    double first = NoFirstDate;
    double last = NoDate;
    ChosenTerm(first, last);
    const double d = std::max(start, first);
    const double e = std::min(end, last);
    // A period outside every chosen column's observations (columns without
    // readings among them) gives no day lines at all, not the size of its
    // span counted backwards.
    if (e < d)
        return 0;
    // Twelve bytes per cell, the date column too, one line per day.
    return (e - d) * 12 * (count + 1) / 1e6;
}

void SoukanChoiceForm::UpdateCountAndSize()
{
    LabelCols->setText(QStringLiteral("現在 %1 列 (最大255列設定可能)").arg(CountChosenColumns()));
    LabelFileSize->setText(QStringLiteral("CSV File Size ") + LocaleNumber::FormatFixed(EstimateFileSizeMB(), 1)
                           + QStringLiteral(" MB (推定)"));
}

void SoukanChoiceForm::CellClicked(int32_t col, int32_t row)
{
    // The heading row is no column of the table.
    if (row < 1 || row > SelectSpread->MaxRows())
        return;
    // Only column 6 chooses; a click on the headings or dates in columns 1 to 5 clears the row
    // just as column 7 does.
    SetChosen(row, col == ChosenCol);
    UpdateCountAndSize();
}

bool SoukanChoiceForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextStartDate || watched == TextEndDate) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter acts as "done with this box": the labels are refreshed, the focus goes
                // from start to end date or from end date to OK, and the key is swallowed so that
                // the dialog does not handle it too.
                UpdateCountAndSize();
                (box == TextStartDate ? static_cast<QWidget*>(TextEndDate) : CommandOK)->setFocus();
                return true;
            }
            // The key is swallowed only when the navigation took it; otherwise the box gets it.
            if ((key == Qt::Key_Up || key == Qt::Key_Down) && FormModule::NavigateByKey(this, key))
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            if (FormModule::FocusMoved(*event))
                FormModule::SelectAllOnFocus(box);
        } else if (event->type() == QEvent::FocusOut) {
            // The estimate follows a typed date when the box is left, not at each keystroke. Focus
            // events are passed on, as the box needs them itself.
            UpdateCountAndSize();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SoukanChoiceForm::CommandOKClick()
{
    const int32_t count = CountChosenColumns();
    if (count > MaxColumns) {
        MessageBoxes::Show(this, QStringLiteral("設定可能な項目は255項目までです。"), MessageBoxes::Icon::Information);
        return;
    }
    // NoDate as the fallback exposes text that is no date, which the estimate would quietly
    // replace with StartDate or EndDate. Both checks return before anything is written, leaving
    // the dialog open.
    if (TypedDate(*TextStartDate, NoDate) == NoDate || TypedDate(*TextEndDate, NoDate) == NoDate) {
        MessageBoxes::Show(this, QStringLiteral("出力期間を正しく設定してください。"), MessageBoxes::Icon::Warning);
        return;
    }
    // OK with nothing chosen still closes the dialog as accepted, so the caller must go by
    // DialogOK and not by the dialog's result.
    DialogOK = count > 0;
    ExchangeColumns(true);
    accept();
}
