/*
 * Keeps a tick list in a grid it does not own, with the ticks stored as the texts "1" and "0" in
 * column 1. Callers set the value columns, then Fill the rows, and later read the ticks back with
 * CopyTicks. Readings count from 0 and grid rows from 1, with row 0 for the headings, so each
 * method shifts by one between the two. The guard at the end brackets a build with a disabled
 * dialog and a wait cursor.
 */
#include "reports/DateGridPrintCore.h"

#include "common/SpreadConst.h"
#include "platform/grid/SpreadGrid.h"
#include "print/PaperPageLimitModule.h"

#include <QApplication>
#include <QPushButton>

DateGridPrintCore::DateGridPrintCore(SpreadGrid& grid, std::function<std::pair<int32_t, int32_t>()> range,
                                     QObject* parent)
    : QObject(parent), grid_(grid), range_(std::move(range))
{
    grid_.SetMaxCols(2);
    grid_.SetShadowColor(QColor(200, 255, 160));
    grid_.SetLockBackColor(QColor(225, 255, 255));
    grid_.SetText(1, 0, QStringLiteral("印刷"));
    grid_.SetText(2, 0, QStringLiteral("観測日時"));
    grid_.SetColWidth(1, 48);
    connect(&grid_, &SpreadGrid::Click, this, &DateGridPrintCore::HeaderClick);
}

// Must come before Fill, which locks the columns up to MaxCols and writes the value texts into
// them. One title gives three columns, with the title in column 3.
void DateGridPrintCore::SetValueColumns(const QStringList& titles)
{
    grid_.SetMaxCols(2 + int32_t(titles.size()));
    for (qsizetype c = 0; c < titles.size(); ++c) {
        grid_.SetText(int32_t(3 + c), 0, titles[c]);
        grid_.SetColWidth(int32_t(3 + c), 110);
    }
    grid_.SetColWidth(2, 170);
}

void DateGridPrintCore::Fill(int32_t count, const std::function<QStringList(int32_t)>& row, int16_t lockFlag)
{
    grid_.SetReDraw(false);
    grid_.SetMaxRows(count);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    grid_.SetRow(-1);
    grid_.SetCol(1);
    grid_.SetCellType(tick);
    for (int32_t c = 2; c <= grid_.MaxCols(); ++c) {
        grid_.SetCol(c);
        grid_.SetLock(true);
    }
    for (int32_t i = 0; i < count; ++i) {
        // The first text is the date and the rest are values: texts[1] lands in column 3. An empty
        // or missing date becomes NoDateText and leaves the row unticked.
        QStringList texts = row(i);
        const QString date = texts.value(0).isEmpty() ? NoDateText : texts.value(0);
        grid_.SetText(1, i + 1, date == NoDateText ? QStringLiteral("0") : QStringLiteral("1"));
        grid_.SetText(2, i + 1, date);
        for (qsizetype c = 1; c < texts.size(); ++c)
            grid_.SetText(int32_t(2 + c), i + 1, texts[c]);
    }
    // Every row lies in the whole list's range: one lock for the column, not one a cell.
    grid_.SetRow(-1);
    grid_.SetCol(1);
    grid_.SetLock(lockFlag == 0);
    // A tick list marks no cell before the user clicks one.
    grid_.ClearActiveCell();
    grid_.SetReDraw(true);
}

void DateGridPrintCore::SetAllTicks(bool on)
{
    grid_.SetReDraw(false);
    if (!on) {
        for (int32_t r = 1; r <= grid_.MaxRows(); ++r)
            grid_.SetText(1, r, QStringLiteral("0"));
    } else {
        // The range is asked anew at each call. Indexes 2 to 4 tick rows 3 to 5; rows outside keep
        // their ticks, and a first index of -1 changes nothing.
        const auto [first, last] = range_ ? range_() : std::pair<int32_t, int32_t>{-1, -1};
        if (first >= 0) {
            for (int32_t r = first + 1; r <= last + 1 && r <= grid_.MaxRows(); ++r) {
                QString date;
                grid_.GetText(2, r, date);
                if (date != NoDateText)
                    grid_.SetText(1, r, QStringLiteral("1"));
            }
        }
    }
    grid_.SetReDraw(true);
}

// The flag starts false, so the first click on the heading unticks and the next one ticks.
void DateGridPrintCore::HeaderClick(int32_t col, int32_t row)
{
    if (col != 1 || row != 0)
        return;
    SetAllTicks(headerTicks_);
    headerTicks_ = !headerTicks_;
}

bool DateGridPrintCore::CheckPageLimit(QWidget* parent, const QString& title) const
{
    // The count has to run first, as the check itself is given only the title.
    PaperPageLimitModule::CountSelectedRows(grid_, 0);
    return PaperPageLimitModule::CheckPageLimit(parent, title);
}

void DateGridPrintCore::CopyTicks(const std::function<void(bool, int32_t)>& setFlag) const
{
    for (int32_t r = 1; r <= grid_.MaxRows(); ++r) {
        QString tick;
        grid_.GetText(1, r, tick);
        setFlag(tick == u"1", r - 1);
    }
}

QPushButton* PrintDialogButton(const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

PrintDialogBuildGuard::PrintDialogBuildGuard(QWidget& dialog, bool& building) : dialog_(dialog), building_(building)
{
    building_ = true;
    dialog_.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Undoes the constructor's steps in reverse, also when the build leaves by an exception.
PrintDialogBuildGuard::~PrintDialogBuildGuard()
{
    QApplication::restoreOverrideCursor();
    dialog_.setEnabled(true);
    building_ = false;
}
