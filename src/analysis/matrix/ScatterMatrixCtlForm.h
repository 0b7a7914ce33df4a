#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/CScatterSpan.h"
#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/scatter/detail/ScatterDialogBase.h"
#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>


// The settings dialog of one scatter matrix: its size, the kind, data item,
// depth and effective-rain parameters of each axis (shared by the axis's 16
// series), each cell's instrument, the drawing period, the scales, marks,
// lines and fonts. It works on copies of the figure's settings; only OK writes
// them back and marks the figure for recalculation. Control arrays are
// indexed by the axis (0 horizontal X, 1 vertical Y).
class ScatterMatrixCtlForm : public ScatterDialogBase {
    Q_OBJECT
public:
    // The dialog edits every cell the figure can hold.
    static constexpr int16_t Columns = CFigScatterMatrix::MatrixColumns;
    static constexpr int16_t Rows = CFigScatterMatrix::MatrixRows;

    // Edits the figure in a new modal dialog; true after OK (the figure has
    // then been changed and marked), false after Cancel or closing the window.
    static bool ShowInDirect(CFigScatterMatrix& rFigOrg, QWidget* parent = nullptr);

    ~ScatterMatrixCtlForm() override;

    // Grid row of a series in the data-origin grid and back (rows count from 1).
    static int32_t DataOriginRow(int16_t axis, int16_t row) { return 2 * row + axis + 1; }

private:
    explicit ScatterMatrixCtlForm(QWidget* parent);

    // ---- working state and its way in and out (ScatterMatrixCtlForm.cpp) ----
    void CopyIn(const CFigScatterMatrix& figure);
    void WriteBack(CFigScatterMatrix& figure);
    void FormLoad();
    void OKButtonClick();
    void TabStripClick();

    // ---- pages (ScatterMatrixCtlFormPages.cpp) ----
    void BuildAxisDataPage();
    void BuildDrawDataPage();
    void ConnectHandlers();

    // ---- series, cells and size (ScatterMatrixCtlFormSeries.cpp) ----
    void InitKindCombos();
    void SetAxisOptionsByCells(int16_t axis);
    void GetAxisDataTerm(int16_t axis, double& first, double& last) const;
    void ShowAxisDataTerm(int16_t axis);
    bool LeaveMatrixSize(int16_t index);
    void LockUnusedCells(int16_t columns, int16_t rows);
    void SetCellInstrumentLists(int16_t axis, const QStringList& names);
    void SelectCellInstrument(int16_t axis, int16_t column, int16_t row, int32_t index);
    QString GetCellInstrument(int16_t axis, int16_t column, int16_t row) const;
    void CellInstrumentPicked(int32_t col, int32_t row);
    void DataOriginKeyDown(int keyCode);
    void ApplyCellInstrument(int16_t axis, int16_t column, int16_t row, const QString& name);
    void FillInstrumentList(int16_t axis);
    void FillDrawDateRange();
    // The whole number at the start of a size box, halves to even; 0 for none.
    static int32_t MatrixSizeOf(const QString& text);

    // ---- drawing range and scales (ScatterMatrixCtlFormScales.cpp) ----
    // The value cells of the scales as numbers; false after refusing an empty
    // or non-number cell, whose range message has then been shown and which
    // then has the focus.
    bool ReadScaleValues(std::array<std::array<double, 5>, 2>& values);
    ColScatterSpan BuildDrawingPeriodList() const;
    void SampleScaleRanges();

    // ---- the shared base's hooks ----
    void SamplePreview() override { SampleScaleRanges(); }
    void ChangeAxisKind(int16_t axis) override;
    // The depth, like the effective-rain parameters, is common to the axis:
    // the first cell's stands for all sixteen.
    double StoredDepth(int16_t axis) const override { return WorkSeries[size_t(axis)][0][0].DataDepth; }
    void StoreDepth(int16_t axis, double depth) override;
    const CDataScatter& RainSeries(int16_t axis) const override { return WorkSeries[size_t(axis)][0][0]; }
    void StoreRainParams(int16_t axis, double alpha, int32_t days, int16_t todayNoadd) override;
    CFontParam& AxisTitleFont(int16_t axis) override { return axis == 0 ? AxisColFont : AxisRowFont; }

    // Working state, under the figure's names.
    CFigScatterMatrix* EditedFigure = nullptr;
    std::array<std::array<std::array<CDataScatter, Rows>, Columns>, 2> WorkSeries;
    QString AxisColTitle;
    QString AxisRowTitle;
    CFontParam AxisColFont;
    CFontParam AxisRowFont;
    CFontParam FileNameFont;
    std::array<int16_t, 2> UseDataSize{4, 4};
    int16_t isJiScatterSpanDiv = 0;
    bool IsUpdating = false;
    // Loading stopped at a failure: the controls are half filled.
    bool LoadFailed = false;
    // The paired points of the last preview sampling.
    ColElementScatter SampleList;

    // page 1
    std::array<QLineEdit*, 2> TextMatrixSize{};
    // The sub-item list of each axis, under the name the matrix gives it.
    std::array<QComboBox*, 2>& ComboSubdiv = Combo4;
    // page 2
    SpreadGrid* sprDrawDateRange = nullptr;
    QPushButton* CommandTextFile = nullptr;
    SpreadGrid* vaSpreadDataOrigin = nullptr;
    std::array<QRadioButton*, 2> optInstGrp{};
    SpreadGrid* sprInstList = nullptr;
    QLabel* LabelDataKind = nullptr;
};
