/*
 * Lets the user pick one dated reading of an instrument as the start date and time of the
 * calculation. ShowForm fills the grid from a copy of the instrument's readings, runs the dialog
 * modally and returns whether a reading was chosen. Grid row n always shows reading n - 1, and
 * ChooseActiveRow relies on that to turn the active row back into an index and a date. Each call
 * first resets the previous choice, so one dialog object can be shown repeatedly.
 */
#include "analysis/collapse/CollapseEstimateDataSelectForm.h"

#include "common/LocaleNumber.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "files/GenbaRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int16_t ExtensometerID = 5;
constexpr int32_t ColumnCount = 7;
// Columns count from 1: the date cells are 1 to 5, the value is 6 and the remark 7. RowText has to
// produce its cells in this order.
constexpr int32_t ValueColumn = 6;

// Copies the readings and input interval of the found instrument; none for -1.
template <class Record>
void CopyReadings(const std::vector<Record>& table, int32_t index, std::vector<ObservationPoint>& readings,
                  int16_t& interval)
{
    // Leaves both outputs untouched, so the caller must reset them beforehand.
    if (index < 0 || size_t(index) >= table.size())
        return;
    const Record& record = table[size_t(index)];
    // The record's count and its list may differ, and the smaller one wins: a count of 10 with 8
    // points copies 8. A negative count is taken as 0 before the conversion to size_t, where it
    // would turn into a huge number.
    const size_t count = std::min(record.Points.size(), size_t(std::max(record.PointCount, 0)));
    readings.assign(record.Points.begin(), record.Points.begin() + qsizetype(count));
    interval = record.InpType;
}

} // namespace

CollapseEstimateDataSelectForm::CollapseEstimateDataSelectForm(QWidget* parent)
    : QDialog(parent)
    , DataSpread(new SpreadGrid(this))
    , SelectButton(new QPushButton(QStringLiteral("選択"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("計算開始日時の選択"));
    setModal(true);
    DataSpread->setObjectName(QStringLiteral("DataSpread"));
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    SelectButton->setDefault(true);
    // An auto-default button becomes the default when it gets the focus. With this off, Enter
    // keeps choosing the active row even while the cancel button has the focus.
    CancelButton->setAutoDefault(false);

    DataSpread->SetMaxCols(ColumnCount);
    DataSpread->SetMaxRows(0);
    DataSpread->SetOperationMode(SpreadOperationMode::SingleSelect);
    DataSpread->SetShadowColor(SpreadConst::HeadingColor);
    const QString headers[ColumnCount] = {QStringLiteral("年"), QStringLiteral("月"),     QStringLiteral("日"),
                                          QStringLiteral("時"), QStringLiteral("分"),     QStringLiteral("観測値"),
                                          QStringLiteral("記 事")};
    const int narrow = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16;
    for (int32_t col = 1; col <= ColumnCount; ++col) {
        // Row 0 is the heading row; readings start at row 1.
        DataSpread->SetText(col, 0, headers[col - 1]);
        DataSpread->SetColWidth(col, col == 1 ? narrow + 8 : narrow);
    }
    // Must follow the loop, which gives this column the narrow width too.
    DataSpread->SetColWidth(ValueColumn, fontMetrics().horizontalAdvance(QStringLiteral("-99999.9")) + 16);
    DataSpread->SetFillCol(ColumnCount);
    DataSpread->setMinimumSize(6 * narrow + 260, 320);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SelectButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DataSpread);
    layout->addLayout(buttons);

    connect(SelectButton, &QPushButton::clicked, this, &CollapseEstimateDataSelectForm::ChooseActiveRow);
    // The position of the double click is ignored; like the button, it chooses the grid's active
    // row.
    connect(DataSpread, &SpreadGrid::DblClick, this, [this](int32_t, int32_t) { ChooseActiveRow(); });
    // Rejecting leaves dlgResult_ as FillFrom set it, so ShowForm returns NotChosen.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CollapseEstimateDataSelectForm::~CollapseEstimateDataSelectForm() = default;

// Every pattern has exactly three tabs, also where the hour or minute stays blank. With the year
// cell in front that makes five cells and four tabs, the number RowText checks for.
QString CollapseEstimateDataSelectForm::DatePatternOf(int16_t interval)
{
    if (interval == IntervalDay)
        return QStringLiteral("mm\tdd\t\t");
    if (interval == IntervalHour)
        return QStringLiteral("mm\tdd\thh\t");
    // Minutes and seconds alike: seconds are never shown.
    return QStringLiteral("mm\tdd\thh\tnn");
}

// The result has six tabs and so fills all seven columns. An undated reading without a value still
// carries its remark in column 7, behind six tabs.
QString CollapseEstimateDataSelectForm::RowText(const ObservationPoint& reading, int16_t siteDateFormat,
                                                const QString& datePattern)
{
    QString dateCells = reading.date == NoDate
                            ? QString()
                            : TypeModule::FormatYearTabCells(siteDateFormat, reading.date, datePattern, false);
    // An undated reading, or one whose date cannot be written, has five empty date cells.
    if (dateCells.count(QLatin1Char('\t')) != 4)
        dateCells = QStringLiteral("\t\t\t\t");
    // A missing reading shows as an empty cell, not as the number that marks it.
    const QString value = reading.value == MissingValue ? QString() : LocaleNumber::FormatFixed(reading.value, 1);
    return dateCells + QLatin1Char('\t') + value + QLatin1Char('\t') + reading.remark;
}

void CollapseEstimateDataSelectForm::FillFrom(int16_t dataID, const QString& DataName)
{
    // Needed because CopyReadings changes nothing when the instrument is not found. The list is
    // then empty, and ChooseActiveRow finds nothing to choose.
    readings_.clear();
    readingInterval_ = 0;
    if (dataID == ExtensometerID)
        CopyReadings(ExpandGauges, ExpandModule::FindExpandGauge(DataName, true), readings_, readingInterval_);
    else
        CopyReadings(OtherGauges, OtherModule::FindOtherGauge(DataName, true), readings_, readingInterval_);
    selectedDataIndex_ = NoIndex;
    selectedDate_ = NoDate;
    // Depends on the interval that CopyReadings has just set, so it cannot move above the copy.
    datePattern_ = DatePatternOf(readingInterval_);

    DataSpread->SetReDraw(false);
    DataSpread->SetMaxRows(int32_t(readings_.size()));
    DataSpread->SetRow(-1);
    DataSpread->SetCol(ValueColumn);
    DataSpread->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int16_t siteDateFormat = OpenGenba.DateFormat;
    for (size_t i = 0; i < readings_.size(); ++i) {
        // Undated readings get a row as well. Skipping one would shift the rows below it against
        // readings_, and ChooseActiveRow would return the wrong reading.
        const int32_t row = int32_t(i) + 1;
        DataSpread->SetRow(row);
        DataSpread->SetRow2(row);
        DataSpread->SetCol(1);
        DataSpread->SetCol2(ColumnCount);
        DataSpread->SetClip(RowText(readings_[i], siteDateFormat, datePattern_));
    }
    DataSpread->SetReDraw(true);
    dlgResult_ = NotChosen;
}

// The return value of exec is not used. Only ChooseActiveRow sets Chosen, so cancelling or closing
// the window gives NotChosen.
int32_t CollapseEstimateDataSelectForm::ShowForm(int16_t dataID, const QString& DataName)
{
    FillFrom(dataID, DataName);
    exec();
    return dlgResult_;
}

void CollapseEstimateDataSelectForm::ChooseActiveRow()
{
    // No readings, or no active row: there is nothing to choose. The grid
    // answers its first row when none is active, which the user never chose.
    if (!DataSpread->HasActiveCell())
        return;
    // Row 1 gives index 0. The index is checked against the readings before it is used.
    const int64_t i = int64_t(DataSpread->ActiveRow()) - 1;
    if (i < 0 || i >= int64_t(readings_.size()))
        return;
    const ObservationPoint& reading = readings_[size_t(i)];
    // A reading without a date cannot serve as a start. The dialog stays open after the message
    // and the stored choice remains unchanged.
    if (reading.date == NoDate) {
        MessageBoxes::Show(this, QStringLiteral("正しいデータではありません。"), MessageBoxes::Icon::Warning);
        return;
    }
    // The readings were copied from the start of the record without gaps, so this index is also
    // valid for the record's own list of points.
    selectedDataIndex_ = int32_t(i);
    selectedDate_ = reading.date;
    dlgResult_ = Chosen;
    accept();
}
