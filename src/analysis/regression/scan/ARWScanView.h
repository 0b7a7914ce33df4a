#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// What the condition scan shows while it runs: the result grid (row 0 the
// column heads, cells counted from column 1 and row 1), the count label, the
// progress bar, the best-result display and the stop message. The scan
// dialog is one; the engine's tests record the calls on another.
class ARWScanView {
public:
    virtual ~ARWScanView() = default;

    virtual void SetGridSize(int32_t cols, int32_t rows) = 0;
    virtual void SetCellText(int32_t col, int32_t row, const QString& text) = 0;
    // Empties the texts of the block, its formats kept.
    virtual void ClearCells(int32_t col, int32_t row, int32_t col2, int32_t row2) = 0;
    // The background of every data cell.
    virtual void SetAllCellsBackColor(const QColor& colour) = 0;
    virtual void SetCellBackColor(int32_t col, int32_t row, const QColor& colour) = 0;
    virtual void SetActiveCell(int32_t col, int32_t row) = 0;
    virtual void SetColumnHidden(int32_t col, bool hidden) = 0;

    virtual void SetPatternLabel(const QString& text) = 0;
    virtual void SetProgress(int value, bool visible) = 0;
    // The best pattern so far is the state's MaxCorrelationData.
    virtual void ShowBestResult() = 0;
    // "条件走査は中断されました。" with the information icon.
    virtual void ShowStopMessage(const QString& text) = 0;
    // A run-time fault inside a regression, with the error icon: once a
    // scan, however many patterns it stopped.
    virtual void ShowCalcFault(const QString& text) = 0;
    // Lets the window events pending now run (the stop button's click among them).
    virtual void LetEventsRun() = 0;
};
