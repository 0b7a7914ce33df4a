// The series of the scatter matrix settings dialog: each axis's kind, data
// item, subdivision, common depth and effective-rain parameters (shared by
// the axis's 16 series), each cell's instrument in the data-origin grid, the
// matrix size, the observation periods and the instrument list.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "analysis/correlation/SoukanAllModule2ndAxisChoice.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <cmath>

namespace {

// Index of plain rainfall in the data-item list of the rain kind, the counterpart of
// EffectiveRainCache::EffectiveRainItem.
constexpr int RainItem = 0;
constexpr int16_t TwoDirectionLayout = 1;
// The grid's key codes are compared in the Windows virtual-key numbering, where Delete is 46;
// Qt::Key_Delete has another value.
constexpr int DeleteKey = 46;

// For these kinds ChangeAxisKind shows the depth box in place of the data-item list.
bool IsDepthKind(int kind)
{
    return kind == KindInclino || kind == KindDist || kind == KindStratum;
}

// Fills the list and chooses its first entry; enabled exactly when it has one.
bool FillChoice(QComboBox& combo, const QStringList& list)
{
    {
        // Signals are held back while the list is rebuilt, as adding to an empty combo box makes
        // entry 0 current by itself. Going back to -1 in here makes the later choice of entry 0 a
        // real change; otherwise the index would already be 0 and no handler would run.
        const QSignalBlocker quiet(combo);
        combo.clear();
        combo.addItems(list);
        combo.setCurrentIndex(-1);
    }
    // Chosen from code as a user would: the change handler runs (and returns
    // at once while the dialog loads).
    combo.setCurrentIndex(list.isEmpty() ? -1 : 0);
    combo.setEnabled(!list.isEmpty());
    return !list.isEmpty();
}

} // namespace

// Brings both axes' controls to the kinds of the working series. The kind is common to an axis, so
// the series of its first cell speaks for all sixteen.
void ScatterMatrixCtlForm::InitKindCombos()
{
    TextDate[0]->clear();
    TextDate[1]->clear();
    for (int16_t axis = 0; axis < 2; ++axis) {
        const size_t a = size_t(axis);
        SoukanAllModule2nd::SetKindCombo(*Combo1[a]);
        Combo1[a]->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(int16_t(WorkSeries[a][0][0].FileKind)));
        AxisFileKind[a] = WorkSeries[a][0][0].FileKind;
        // ChangeAxisKind reads the kind from the combo box, not from the series, so the box must
        // be filled and its index set before this call.
        ChangeAxisKind(axis);
    }
}

// Rebuilds what depends on the kind chosen in Combo1: instrument lists, data items, sub-items,
// depth box and rain button. The texts of the axis's sixteen cells are emptied on the way, so a
// caller that wants to show stored instruments has to select them afterwards.
void ScatterMatrixCtlForm::ChangeAxisKind(int16_t axis)
{
    const size_t a = size_t(axis);
    const int kind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    QStringList items;
    QStringList subItems;
    QStringList names;
    SoukanAllModule2nd::SetDataItemList(kind, items, subItems);
    SoukanAllModule2nd::SetKeikiNameList(kind, names);
    // This comes before the options and the data term, since both read the instrument names from
    // the cells.
    SetCellInstrumentLists(axis, names);

    CommandJikkou[a]->setVisible(kind == KindRain);
    // A depth kind is chosen by a depth common to the axis, typed in the box
    // that takes the data-item list's place.
    const bool depthKind = IsDepthKind(kind);
    LabelDep[a]->setText(depthKind ? QStringLiteral("深度(共通)") : QStringLiteral("種別"));
    TextDep[a]->setVisible(depthKind);
    ComboKind[a]->setVisible(!depthKind);
    // The list is filled even when the depth box hides it. Its label stays enabled for a depth
    // kind without items, because it then captions the depth box.
    const bool hasItems = FillChoice(*ComboKind[a], items);
    LabelDep[a]->setEnabled(hasItems || depthKind);
    TextDep[a]->clear();
    Label6[a]->setEnabled(FillChoice(*ComboSubdiv[a], subItems));
    // Must follow the two FillChoice calls, which enable every list that has entries. For the pipe
    // strain kind the cells are empty at this point, so no two-direction gauge is found and the
    // sub-item list is disabled again.
    if (kind == KindDist || kind == KindRain)
        SetAxisOptionsByCells(axis);
    ShowAxisDataTerm(axis);
}

// Narrows the choices of an axis to what its instruments can give; kinds other than pipe strain
// and rain are left alone. All sixteen cells are searched, also those beyond the matrix size, and
// a single suitable gauge is enough to open the choice for the whole axis.
void ScatterMatrixCtlForm::SetAxisOptionsByCells(int16_t axis)
{
    const size_t a = size_t(axis);
    const int kind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    if (kind != KindDist && kind != KindRain)
        return;
    bool found = false;
    bool fine = false; // a two-direction pipe gauge, a daily or hourly rain gauge
    for (int16_t col = 0; col < Columns; ++col) {
        for (int16_t row = 0; row < Rows; ++row) {
            const QString name = GetCellInstrument(axis, col, row);
            if (name.isEmpty())
                continue;
            if (kind == KindDist) {
                // A name without a record gives an index outside the list and is passed over,
                // leaving the flags as they were.
                const int32_t i = DistModule::FindDistGauge(name, true);
                if (i >= 0 && size_t(i) < DistModule::DistGauges.size() &&
                    DistModule::DistGauges[size_t(i)].GaugeLayout == TwoDirectionLayout)
                    fine = true;
            } else {
                const int32_t i = WeatherModule::FindWeatherGauge(KindRain, name, true);
                if (i >= 0 && size_t(i) < WeatherModule::WeatherRecords.size()) {
                    found = true;
                    if (EffectiveRainCache::IsComputedFor(WeatherModule::WeatherRecords[size_t(i)].InputInterval))
                        fine = true;
                }
            }
        }
    }
    if (kind == KindDist) {
        if (!fine) {
            // One direction has X readings only.
            ComboSubdiv[a]->setCurrentIndex(0);
        }
        ComboSubdiv[a]->setEnabled(fine);
        return;
    }
    // Known rain gauges of which one at least is daily or hourly leave the item to the user. If
    // gauges are known but none is daily or hourly, the item is set to RainItem and locked below.
    if (found && fine) {
        ComboKind[a]->setEnabled(true);
        // The effective-rain parameters matter for that item alone, so the button follows the
        // current choice.
        CommandJikkou[a]->setEnabled(ComboKind[a]->currentIndex() == EffectiveRainCache::EffectiveRainItem);
        return;
    }
    // Effective rainfall is computed from daily or hourly rain only.
    ComboKind[a]->setCurrentIndex(found ? RainItem : EffectiveRainCache::EffectiveRainItem);
    ComboKind[a]->setEnabled(false);
    CommandJikkou[a]->setEnabled(false);
}

// Gives the span from the earliest first date to the latest last date over the cells in use; both
// stay NoDate if no cell has a term. Two gauges covering days 10 to 20 and 30 to 40 give 10 to 40,
// so the span may contain days without readings.
void ScatterMatrixCtlForm::GetAxisDataTerm(int16_t axis, double& first, double& last) const
{
    first = NoDate;
    last = NoDate;
    const int32_t columns = MatrixSizeOf(TextMatrixSize[0]->text());
    const int32_t rows = MatrixSizeOf(TextMatrixSize[1]->text());
    const int kind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[size_t(axis)]->currentIndex()));
    // The size is read from the box as typed and may be out of range: 7 is cut to the four columns
    // there are, and an empty box gives 0 and thus no cells.
    for (int16_t col = 0; col < std::min<int32_t>(columns, Columns); ++col) {
        for (int16_t row = 0; row < std::min<int32_t>(rows, Rows); ++row) {
            double f = NoDate;
            double l = NoDate;
            SoukanAllModule2nd::GetKeikiDataTerm(kind, GetCellInstrument(axis, col, row), f, l);
            // NoDate marks a missing term and must not enter the comparisons, where it would count
            // as a date.
            if (f == NoDate)
                continue;
            if (first == NoDate || f < first)
                first = f;
            if (last == NoDate || l > last)
                last = l;
        }
    }
}

// The term comes from the names shown in the grid, not from WorkSeries, so a changed cell must
// have its new text before this is called.
void ScatterMatrixCtlForm::ShowAxisDataTerm(int16_t axis)
{
    double first = NoDate;
    double last = NoDate;
    GetAxisDataTerm(axis, first, last);
    vaTerm[size_t(axis)]->SetText(1, 1, ScatterCtlTexts::DateText(first));
    vaTerm[size_t(axis)]->SetText(2, 1, ScatterCtlTexts::DateText(last));
    SetScaleGridEnabled();
}

// Writes to all sixteen series, whatever the matrix size. StoredDepth reads the first one alone,
// so they must agree, and cells opened later by a larger size then have the right depth already.
void ScatterMatrixCtlForm::StoreDepth(int16_t axis, double depth)
{
    for (auto& column : WorkSeries[size_t(axis)])
        for (CDataScatter& s : column)
            s.DataDepth = depth;
}

// Keeps the three parameters equal in all sixteen series, since RainSeries hands out the first
// cell's for the whole axis.
void ScatterMatrixCtlForm::StoreRainParams(int16_t axis, double alpha, int32_t days, int16_t todayNoadd)
{
    for (auto& column : WorkSeries[size_t(axis)]) {
        for (CDataScatter& s : column) {
            s.DataJiAlpha = alpha;
            s.DataJiRDays = days;
            s.DataJiTodayNoadd = todayNoadd;
        }
    }
}

// Reads only the start of the text, so a unit typed behind the number does no harm: "3列" gives 3,
// "2.5" gives 2, "3.5" gives 4 and "abc" gives 0. The result may be negative or too large; callers
// check or cut it.
int32_t ScatterMatrixCtlForm::MatrixSizeOf(const QString& text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = leadingNumber.match(text);
    if (!m.hasMatch())
        return 0;
    const double value = m.captured(1).toDouble();
    // Far beyond the matrix is just as wrong as 5; keep it inside int32.
    return int32_t(std::nearbyint(std::clamp(value, -1.0e6, 1.0e6)));
}

// Takes over a size when its box is left. With 4 accepted, typing 5 brings the warning and puts 4
// back; typing 3 stores 3 and locks the fourth column or row.
bool ScatterMatrixCtlForm::LeaveMatrixSize(int16_t index)
{
    const size_t i = size_t(index);
    const int32_t value = MatrixSizeOf(TextMatrixSize[i]->text());
    if (value == UseDataSize[i])
        return true;
    if (value < 1 || value > 4) {
        Warn(QStringLiteral("選択可能な数量は 1～4 です"));
        TextMatrixSize[i]->setText(QString::number(UseDataSize[i]));
        return true;
    }
    // Both boxes are read because the lock below needs both sizes. A number out of range in the
    // other box is ignored here and the size accepted for it stays.
    for (size_t k = 0; k < 2; ++k) {
        const int32_t v = MatrixSizeOf(TextMatrixSize[k]->text());
        // The other box holds its accepted value unless it was typed into and not yet left.
        if (v >= 1 && v <= 4)
            UseDataSize[k] = int16_t(v);
    }
    // Shows the number that was really taken, so an entry of "2.6" turns into 3.
    TextMatrixSize[i]->setText(QString::number(value));
    LockUnusedCells(UseDataSize[0], UseDataSize[1]);
    return true;
}

// With 3 columns and 2 rows, 6 cells per axis stay open and the other 10 are locked. Locking
// leaves texts and series as they are, so a cell opened again still has its instrument.
void ScatterMatrixCtlForm::LockUnusedCells(int16_t columns, int16_t rows)
{
    SpreadGrid& grid = *vaSpreadDataOrigin;
    for (int16_t col = 0; col < Columns; ++col) {
        for (int16_t row = 0; row < Rows; ++row) {
            for (int16_t axis = 0; axis < 2; ++axis) {
                grid.SetCol(col + 1);
                // The far corner of the block is set to the same cell, so that the lock covers
                // this one cell and not a block left from an earlier use.
                grid.SetCol2(col + 1);
                grid.SetRow(DataOriginRow(axis, row));
                grid.SetRow2(DataOriginRow(axis, row));
                grid.SetLock(col >= columns || row >= rows);
            }
        }
    }
}

void ScatterMatrixCtlForm::SetCellInstrumentLists(int16_t axis, const QStringList& names)
{
    SpreadGrid& grid = *vaSpreadDataOrigin;
    SpreadCellType list;
    list.kind = SpreadCellType::ComboBox;
    list.items = names;
    for (int16_t col = 0; col < Columns; ++col) {
        for (int16_t row = 0; row < Rows; ++row) {
            // The old text goes along with the old list, since a name from the former kind would
            // not be among the new entries.
            grid.SetText(col + 1, DataOriginRow(axis, row), QString());
            grid.SetCol(col + 1);
            grid.SetCol2(col + 1);
            grid.SetRow(DataOriginRow(axis, row));
            grid.SetRow2(DataOriginRow(axis, row));
            grid.SetCellType(list);
        }
    }
}

// Shows the instrument at a position, counted from 0, in the name list of the axis's kind; -1 or a
// position past the end empties the cell. Only the grid is written: the working series changes
// through ApplyCellInstrument.
void ScatterMatrixCtlForm::SelectCellInstrument(int16_t axis, int16_t column, int16_t row, int32_t index)
{
    SpreadGrid& grid = *vaSpreadDataOrigin;
    QStringList names;
    SoukanAllModule2nd::SetKeikiNameList(
        SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[size_t(axis)]->currentIndex())), names);
    grid.SetText(column + 1, DataOriginRow(axis, row),
                 index >= 0 && index < names.size() ? names[index] : QString());
}

// The options, the data term and the preview all take names from here, so they follow the text on
// display rather than the series' fileName.
QString ScatterMatrixCtlForm::GetCellInstrument(int16_t axis, int16_t column, int16_t row) const
{
    QString text;
    vaSpreadDataOrigin->GetText(column + 1, DataOriginRow(axis, row), text);
    return text;
}

// Ignores picks while the dialog loads, while the scale grid is busy or while ApplyCellInstrument
// is still at work, and then stores the new name.
void ScatterMatrixCtlForm::CellInstrumentPicked(int32_t col, int32_t row)
{
    if (IsLoading || IsScaleGridBusy || IsUpdating || col < 1 || col > Columns || row < 1 || row > 2 * Rows)
        return;
    // Reverses DataOriginRow: odd grid rows are X and even ones Y. Grid row 5 gives X and (5 - 1)
    // / 2 = 2, grid row 6 gives Y and (6 - 2) / 2 = 2, the same matrix row.
    const int16_t axis = int16_t(row % 2 == 1 ? 0 : 1);
    const int16_t matrixRow = int16_t(axis == 0 ? (row - 1) / 2 : (row - 2) / 2);
    const int16_t column = int16_t(col - 1);
    const QString name = GetCellInstrument(axis, column, matrixRow);
    // Picking the stored name again changes nothing, so the preview need not be sampled anew.
    if (name == WorkSeries[size_t(axis)][size_t(column)][size_t(matrixRow)].fileName)
        return;
    ApplyCellInstrument(axis, column, matrixRow, name);
}

// Lets the Delete key take the instrument out of the active cell; other keys are left alone.
void ScatterMatrixCtlForm::DataOriginKeyDown(int keyCode)
{
    SpreadGrid& grid = *vaSpreadDataOrigin;
    const int32_t col = grid.ActiveCol();
    const int32_t row = grid.ActiveRow();
    if (keyCode != DeleteKey || col < 1 || col > Columns || row < 1 || row > 2 * Rows)
        return;
    const int16_t axis = int16_t(row % 2 == 1 ? 0 : 1);
    const int16_t matrixRow = int16_t(axis == 0 ? (row - 1) / 2 : (row - 2) / 2);
    const int16_t column = int16_t(col - 1);
    // A locked cell keeps its instrument as the user cannot edit it.
    grid.SetCol(col);
    // Column and row must be set before Lock is asked, as it reports on the cell they select.
    grid.SetRow(row);
    if (GetCellInstrument(axis, column, matrixRow).isEmpty() || grid.Lock())
        return;
    // The grid is emptied first because the steps inside ApplyCellInstrument read the cell's text;
    // the name passed to it goes to the series alone.
    SelectCellInstrument(axis, column, matrixRow, -1);
    ApplyCellInstrument(axis, column, matrixRow, QString());
}

// Carries a changed instrument through the dialog. The options come before the preview because
// they may switch the data item or sub-item that the preview samples. IsUpdating keeps
// CellInstrumentPicked from starting a second round meanwhile.
void ScatterMatrixCtlForm::ApplyCellInstrument(int16_t axis, int16_t column, int16_t row, const QString& name)
{
    IsUpdating = true;
    WorkSeries[size_t(axis)][size_t(column)][size_t(row)].fileName = name;
    SetAxisOptionsByCells(axis);
    ShowAxisDataTerm(axis);
    RefreshPreview();
    IsUpdating = false;
}

// Lists the instruments of the axis's kind with their first and last dates, whether or not a cell
// uses them.
void ScatterMatrixCtlForm::FillInstrumentList(int16_t axis)
{
    if (axis != 0 && axis != 1)
        return;
    SpreadGrid& list = *sprInstList;
    // Drawing is off while the rows are rebuilt and comes back on in the last line; a return added
    // in between would leave the list frozen.
    list.SetReDraw(false);
    // Drops the rows of the other axis or kind first, so the list stays empty when no kind is
    // chosen.
    list.SetMaxRows(0);
    const QString kindName = Combo1[size_t(axis)]->currentText().trimmed();
    if (!kindName.isEmpty()) {
        const int kind = GenbaModule::GetKindFromName(kindName);
        LabelDataKind->setText(kindName);
        QStringList names;
        SoukanAllModule2nd::SetKeikiNameList(kind, names);
        QStringList shown;
        // Blank names are left out before the rows are counted, so the list has no gaps.
        for (const QString& name : names)
            if (!name.trimmed().isEmpty())
                shown.append(name);
        // A kind without instruments shows one empty row.
        list.SetMaxRows(std::max<int32_t>(1, int32_t(shown.size())));
        for (int32_t i = 0; i < shown.size(); ++i) {
            double first = NoDate;
            double last = NoDate;
            SoukanAllModule2nd::GetKeikiDataTerm(kind, shown[i], first, last);
            list.SetText(1, i + 1, shown[i]);
            list.SetText(2, i + 1, TypeModule::FormatDateOrBlank(first, MissingValue, 1));
            list.SetText(3, i + 1, TypeModule::FormatDateOrBlank(last, MissingValue, 1));
        }
    }
    list.SetReDraw(true);
}

// Copies the dates as they are written in the boxes, without checking them. The grid does not
// follow the boxes by itself, so this must be called again after they change.
void ScatterMatrixCtlForm::FillDrawDateRange()
{
    sprDrawDateRange->SetText(1, 1, TextDate[0]->text());
    sprDrawDateRange->SetText(3, 1, TextDate[1]->text());
}
