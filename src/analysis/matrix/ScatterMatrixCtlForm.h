#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/CScatterSpan.h"
#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class CFigScatterMatrix;
class FieldLeaveChecks;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class SpreadGrid;

// The settings dialog of one scatter matrix: its size, the kind, data item,
// depth and effective-rain parameters of each axis (shared by the axis's 16
// series), each cell's instrument, the drawing period, the scales, marks,
// lines and fonts. It works on copies of the figure's settings; only OK writes
// them back and marks the figure for recalculation. Control arrays are
// indexed by the axis (0 horizontal X, 1 vertical Y).
class ScatterMatrixCtlForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int16_t Columns = 4;
    static constexpr int16_t Rows = 4;

    // Edits the figure in a new modal dialog; true after OK (the figure has
    // then been changed and marked), false after Cancel or closing the window.
    static bool ShowInDirect(CFigScatterMatrix& rFigOrg, QWidget* parent = nullptr);

    ~ScatterMatrixCtlForm() override;

private:
    explicit ScatterMatrixCtlForm(QWidget* parent);

    // ---- working state and its way in and out (ScatterMatrixCtlForm.cpp) ----
    void CopyIn(const CFigScatterMatrix& figure);
    void WriteBack(CFigScatterMatrix& figure);
    void FormLoad();
    void OKButtonClick();
    void TabStripClick();
    void StepMarkSize(double step);
    double TypedMarkSize() const;
    void ShowMarkSize();
    void EnableGridLineControls(bool enabled);
    void ShowNoDateLimit(bool isNoLimit);
    void Warn(const QString& text);

    // ---- pages (ScatterMatrixCtlFormPages.cpp) ----
    void BuildAxisDataPage();
    void BuildAxisFrame(int16_t axis, QGroupBox* frame);
    void BuildDrawDataPage();
    void BuildWholePage();
    void BuildScaleGrid(QWidget* parent);
    void ConnectHandlers();

    // ---- series, cells and size (ScatterMatrixCtlFormSeries.cpp) ----
    void InitKindCombos();
    void KindClicked(int16_t axis);
    void ChangeAxisKind(int16_t axis);
    void SetAxisOptionsByCells(int16_t axis);
    void GetAxisDataTerm(int16_t axis, double& first, double& last) const;
    void ShowAxisDataTerm(int16_t axis);
    void SetScaleGridLock();
    void ItemClicked(int16_t axis);
    void SubdivClicked();
    bool LeaveDepth(int16_t axis);
    void CommandJikkouClick(int16_t axis);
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
    void LoadScaleGrid();
    void SetScaleCell(int32_t col, int32_t row, double value);
    bool IsScaleCellChecked(int32_t col, int32_t row) const;
    void SetScaleCellChecked(int32_t col, int32_t row, bool on);
    // The value cells of the scales as numbers; false after refusing an empty
    // or non-number cell, whose range message has then been shown and which
    // then has the focus.
    bool ReadScaleValues(std::array<std::array<double, 5>, 2>& values);
    bool CheckOkDates();
    void ExchangeDatesIfReversed();
    ColScatterSpan BuildDrawingPeriodList() const;
    void SampleScaleRanges();
    CDataScatter PreviewSeries(int16_t axis, int16_t col, int16_t row) const;
    void UpdateAutoScales();
    double CalcAutoOrigin(int16_t axis) const;
    // A value cell as a number; 0 when it holds none.
    double ScaleNumber(int32_t col, int32_t row) const;
    void ScaleEditEnded(int32_t col, int32_t row, int mode, bool changeMade);
    void ScaleBoxClicked(int32_t col, int32_t row);
    bool LeaveDate(int16_t index);
    void PickDate(int16_t index);
    void SetDateTermFromInstruments();
    void NoDateLimitClicked();

public:
    // Grid row of a series in the data-origin grid and back (rows count from 1).
    static int32_t DataOriginRow(int16_t axis, int16_t row) { return 2 * row + axis + 1; }

private:
    // Working state, under the figure's names.
    CFigScatterMatrix* EditedFigure = nullptr;
    double FigureHeight = 0.0;
    std::array<std::array<std::array<CDataScatter, Rows>, Columns>, 2> WorkSeries;
    QString HeadTitle;
    QString AxisColTitle;
    QString AxisRowTitle;
    CFontParam HeadFont;
    CFontParam MeFont;
    CFontParam AxisColFont;
    CFontParam AxisRowFont;
    CFontParam FileNameFont;
    double DateFigureStart = NoDate;
    double DateFigureEnd = NoDate;
    bool isDateNoLimit = false;
    int16_t PickupType = 2;
    std::array<int16_t, 2> UseDataSize{4, 4};
    std::array<int16_t, 3> lColor_{};
    std::array<int16_t, 3> WorkLineStyle{};
    int16_t LMark = 1;
    double LSize = 0.5;
    bool isSubLine = false;
    bool isSquareDraw = false;
    int16_t isJiScatterSpanDiv = 0;
    bool IsLoading = false;
    bool IsAccepted = false;
    bool IsUpdating = false;
    bool IsScaleGridBusy = false;
    // Loading stopped at a failure: the controls are half filled.
    bool LoadFailed = false;
    std::array<int32_t, 2> AxisFileKind{-1, -1};
    // The paired points of the last preview sampling and their value ranges.
    ColElementScatter SampleList;
    std::array<double, 2> AxisDataMin{};
    std::array<double, 2> AxisDataMax{};

    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 3> ScatterPic{};
    // page 1
    std::array<QLineEdit*, 2> TextMatrixSize{};
    QLineEdit* TextHeadTitle = nullptr;
    QPushButton* CommandHeadText = nullptr;
    std::array<QGroupBox*, 2> FrameAxis{};
    std::array<QLineEdit*, 2> Text1{};
    std::array<QPushButton*, 2> CommandText{};
    std::array<QComboBox*, 2> Combo1{};
    std::array<QLabel*, 2> LabelDep{};
    std::array<QLineEdit*, 2> TextDep{};
    std::array<QComboBox*, 2> ComboKind{};
    std::array<QAbstractButton*, 2> CommandJikkou{};
    std::array<QLabel*, 2> Label6{};
    std::array<QComboBox*, 2> ComboSubdiv{};
    std::array<SpreadGrid*, 2> vaTerm{}; // vaTermX, vaTermY
    std::array<QLineEdit*, 2> TextDate{};
    std::array<QPushButton*, 2> DateSetCommand{};
    std::array<QRadioButton*, 3> Option4{};
    QCheckBox* CheckNoDateLimit = nullptr;
    QPushButton* CmdSetDateTerm = nullptr;
    // page 2
    SpreadGrid* sprDrawDateRange = nullptr;
    QPushButton* CommandTextFile = nullptr;
    SpreadGrid* vaSpreadDataOrigin = nullptr;
    std::array<QRadioButton*, 2> optInstGrp{};
    SpreadGrid* sprInstList = nullptr;
    QLabel* LabelDataKind = nullptr;
    // page 3
    QComboBox* ExCombo4 = nullptr;
    std::array<QComboBox*, 3> ExCombo2{};
    std::array<QComboBox*, 3> ExCombo1{}; // element 0 has no control
    QLineEdit* TextMarkSize = nullptr;
    QToolButton* UpDownMarkSizeUp = nullptr;
    QToolButton* UpDownMarkSizeDown = nullptr;
    QCheckBox* CheckSubLine = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label18 = nullptr;
    QCheckBox* CheckSquareDraw = nullptr;
    QPushButton* CommandMemori = nullptr;
    SpreadGrid* vaSpreadAxisText = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CANCELButton = nullptr;
    FieldLeaveChecks* checks_ = nullptr;
};
