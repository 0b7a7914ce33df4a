/*
 * Keeps the series, point lists and fitted formulas of the sixteen cells and answers questions
 * about them. The indexed accessors go through two helpers that throw for an index outside the
 * arrays, while loops built on ForEachCell stay in range and may use the arrays directly. Periods
 * count from 1 but their lists from 0; PointListOf bridges the two. Copy hands the settings to
 * CopySettingsInto and then takes over the periods, points and formulas itself.
 */
#include "analysis/matrix/CFigScatterMatrix.h"

#include "analysis/correlation/CScatterSpan.h"
#include "files/InstrumentKind.h"

#include <stdexcept>

namespace {

// A cell's initial series: a rain gauge's effective rainfall across, a water
// level's observed value upwards.
constexpr int32_t MatrixInitialItem = 1;

// Array is deduced as const or not from the argument and auto& passes that on, so the read-only
// and the writable accessors share one check. The text in `what` becomes the exception's message.
template <class Array>
auto& CheckedMatrixIndex(Array& array, int16_t index, const char* what)
{
    if (index < 0 || size_t(index) >= array.size())
        throw std::out_of_range(what);
    return array[size_t(index)];
}

template <class Cells>
auto& CheckedMatrixCell(Cells& cells, int16_t ColID, int16_t RowID, const char* what)
{
    // The arrays are nested column first, so the column is checked before the row; swapping the
    // two would transpose the matrix without an error, as both run 0 to 3.
    return CheckedMatrixIndex(CheckedMatrixIndex(cells, ColID, what), RowID, what);
}

} // namespace

CFigScatterMatrix::CFigScatterMatrix()
{
    SetHeight(200.0);
    for (int16_t idx = 0; idx < 2; ++idx)
        ForEachCell([&](int16_t col, int16_t row) { SetInitialKinds(idx, scatMatrix_[idx][col][row]); });
    // These two arrays have no initialiser in the class; without this loop CellPlotArea would
    // return indeterminate numbers before the first drawing.
    ForEachCell([&](int16_t col, int16_t row) {
        mPlotLeft[col][row] = MissingValue;
        mPlotBottom[col][row] = MissingValue;
    });
}

CFigScatterMatrix::~CFigScatterMatrix() = default;

void CFigScatterMatrix::SetInitialKinds(int16_t idx, CDataScatter& series)
{
    series.FileKind = idx == HorizontalSeries ? KindRain : KindWater;
    series.DataKind = MatrixInitialItem;
}

// ---- indexed members ----

const CDataScatter& CFigScatterMatrix::ScatMatrix(int16_t idx, int16_t ColID, int16_t RowID) const
{
    return CheckedMatrixCell(CheckedMatrixIndex(scatMatrix_, idx, "ScatMatrix"), ColID, RowID, "ScatMatrix");
}

CDataScatter& CFigScatterMatrix::ScatMatrix(int16_t idx, int16_t ColID, int16_t RowID)
{
    return CheckedMatrixCell(CheckedMatrixIndex(scatMatrix_, idx, "ScatMatrix"), ColID, RowID, "ScatMatrix");
}

void CFigScatterMatrix::SetScatMatrix(int16_t idx, int16_t ColID, int16_t RowID, CDataScatter Data)
{
    ScatMatrix(idx, ColID, RowID) = std::move(Data);
}

std::vector<ColElementScatter>& CFigScatterMatrix::CollectionSpanData(int16_t ColID, int16_t RowID)
{
    return CheckedMatrixCell(colSpanData_, ColID, RowID, "CollectionSpanData");
}

const std::vector<ColElementScatter>& CFigScatterMatrix::CollectionSpanData(int16_t ColID, int16_t RowID) const
{
    return CheckedMatrixCell(colSpanData_, ColID, RowID, "CollectionSpanData");
}

ColRegFormula& CFigScatterMatrix::CollectionRegFormula(int16_t ColID, int16_t RowID)
{
    return CheckedMatrixCell(colRegFormula_, ColID, RowID, "CollectionRegFormula");
}

const ColRegFormula& CFigScatterMatrix::CollectionRegFormula(int16_t ColID, int16_t RowID) const
{
    return CheckedMatrixCell(colRegFormula_, ColID, RowID, "CollectionRegFormula");
}

bool CFigScatterMatrix::WriteWaku(int16_t idx) const
{
    return FrameSide(idx);
}

void CFigScatterMatrix::SetWriteWaku(int16_t idx, bool value)
{
    SetFrameSide(idx, value);
}

const CScatterSpan* CFigScatterMatrix::PeriodOf(int32_t spanIndex) const
{
    return PeriodAtIndex(mColSpan, spanIndex);
}

// Both bounds are needed because the periods and the stored lists can differ in number. With 3
// periods and 5 lists, period 3 gives lists[2] and period 4 gives nullptr; with 3 periods and 2
// lists, period 3 gives nullptr. The pointer refers into the cell's vector and is invalid once
// that vector is resized.
const ColElementScatter* CFigScatterMatrix::PointListOf(int16_t ColID, int16_t RowID, int32_t period) const
{
    const std::vector<ColElementScatter>& lists = CollectionSpanData(ColID, RowID);
    if (!PeriodOf(period) || size_t(period) > lists.size())
        return nullptr;
    return &lists[size_t(period) - 1];
}

// ---- the instruments ----

bool CFigScatterMatrix::IsExistKeikiKind(int32_t Kind, int16_t ColID, int16_t RowID) const
{
    return ScatMatrix(HorizontalSeries, ColID, RowID).FileKind == Kind ||
           ScatMatrix(VerticalSeries, ColID, RowID).FileKind == Kind;
}

bool CFigScatterMatrix::IsExistKeikiName(int32_t Kind, const QString& KeikiName, int16_t ColID,
                                         int16_t RowID) const
{
    for (int16_t idx : {HorizontalSeries, VerticalSeries}) {
        const CDataScatter& series = ScatMatrix(idx, ColID, RowID);
        if (series.FileKind == Kind && series.fileName == KeikiName)
            return true;
    }
    return false;
}

bool CFigScatterMatrix::IsExistKeikiNameEx(int32_t Kind, const QString& KeikiName) const
{
    bool found = false;
    // Once found is true the || skips the comparison for the remaining cells, though the loop
    // still visits them.
    ForEachCell([&](int16_t col, int16_t row) { found = found || IsExistKeikiName(Kind, KeikiName, col, row); });
    return found;
}

bool CFigScatterMatrix::IsCellDataValid(int16_t ColID, int16_t RowID) const
{
    return ScatMatrix(HorizontalSeries, ColID, RowID).IsValidData() &&
           ScatMatrix(VerticalSeries, ColID, RowID).IsValidData();
}

bool CFigScatterMatrix::HasValidCell() const
{
    bool valid = false;
    // Stops asking at the first valid cell: each answer may read a site table.
    ForEachCell([&](int16_t col, int16_t row) { valid = valid || IsCellDataValid(col, row); });
    return valid;
}

double CFigScatterMatrix::GetLastPlotDate() const
{
    double last = NoDate;
    ForEachCell([&](int16_t col, int16_t row) {
        const std::vector<ColElementScatter>& lists = colSpanData_[col][row];
        // A cell whose last list is empty is passed over, even when its earlier periods hold
        // points.
        if (lists.empty() || lists.back().empty())
            return;
        const double date = lists.back().back().PlotDate;
        // The NoDate test lets the first date in without relying on how NoDate compares with real
        // dates.
        if (last == NoDate || last < date)
            last = date;
    });
    return last;
}

void CFigScatterMatrix::GetDataTerm(double& StartDate, double& EndDate) const
{
    NoDataTerm(StartDate, EndDate);
}

// ---- copy ----

void CFigScatterMatrix::CopySettingsInto(CFigScatterMatrix& to) const
{
    // The cast selects the base class's assignment, so this copies the line slots alone; the
    // ScatterSettings part follows the same way below. The figure's other members have to be named
    // one by one, and a new setting that is not added here is lost in copies.
    static_cast<ScatterLineSlots&>(to) = *this;
    for (int16_t idx = 0; idx < 2; ++idx)
        ForEachCell([&](int16_t col, int16_t row) {
            to.scatMatrix_[idx][col][row] = scatMatrix_[idx][col][row].Copy();
        });
    static_cast<ScatterSettings&>(to) = *this;
    to.AxisColTitle = AxisColTitle;
    to.AxisColFont = AxisColFont.Copy();
    to.AxisRowTitle = AxisRowTitle;
    to.AxisRowFont = AxisRowFont.Copy();
    to.UseDataCols = UseDataCols;
    to.UseDataRows = UseDataRows;
    to.FileNameFont = FileNameFont.Copy();
}

std::unique_ptr<CFigure> CFigScatterMatrix::Copy() const
{
    // Starting from a fresh figure leaves bRecalcNeed, the failure text and the drawing layout at
    // their initial values, as none of the steps below carries them over.
    auto copy = std::make_unique<CFigScatterMatrix>();
    copy->CopyBaseRecordFrom(*this);
    CopySettingsInto(*copy);
    copy->mColSpan = mColSpan;
    ForEachCell([&](int16_t col, int16_t row) {
        copy->colSpanData_[col][row] = colSpanData_[col][row];
        ColRegFormula& formulas = copy->colRegFormula_[col][row];
        formulas.reserve(colRegFormula_[col][row].size());
        // Formulas are duplicated through their own Copy, in the same order, while the point lists
        // above are assigned as whole vectors.
        for (const CRegFormula& formula : colRegFormula_[col][row])
            formulas.push_back(formula.Copy());
    });
    copy->isJiScatterSpanDiv = isJiScatterSpanDiv;
    return copy;
}
