#pragma once

#include "analysis/correlation/SoukanColumnRecord.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;

// "CSV ファイル出力テキストの指定": the choice of the all-instrument table's
// columns (at most 255) and of its period, with the number of chosen columns
// and an estimate of the file size. The caller sets StartDate and EndDate,
// shows the dialog modally and reads DialogOK, StartDate and EndDate after it;
// on OK the columns' Chosen flags are written back and the period is narrowed
// to the observation terms of the chosen columns.
class SoukanChoiceForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t MaxColumns = 255;
    // Grid columns.
    static constexpr int32_t ChosenCol = 6;
    static constexpr int32_t NotChosenCol = 7;

    explicit SoukanChoiceForm(SoukanColumnList& columns, QWidget* parent = nullptr);

    bool DialogOK = false;
    double StartDate = NoDate;
    double EndDate = NoDate;

    SpreadGrid* SelectSpread;
    QLineEdit* TextStartDate;
    QLineEdit* TextEndDate;
    QLabel* LabelCols;
    QLabel* LabelFileSize;
    QPushButton* CommandAllOn;
    QPushButton* CommandAllOff;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    int32_t CountChosenColumns() const;
    double EstimateFileSizeMB() const;
    void UpdateCountAndSize();
    void SetAllChoices(bool chosen);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    // False: the dialog's copy is taken from the list; true: the period and
    // the choice are written back, the period narrowed.
    void ExchangeColumns(bool writeBack);
    void FillColumnGrid();
    void SetChosen(int32_t row, bool chosen);
    bool RowChosen(int32_t row) const;
    void CellClicked(int32_t col, int32_t row);
    void CommandOKClick();
    // The date typed in the box, or `fallback` when it reads as none.
    static double TypedDate(const QLineEdit& box, double fallback);
    // The earliest first and latest last observation of the chosen rows.
    void ChosenTerm(double& first, double& last) const;

    SoukanColumnList& columns_;
    SoukanColumnList copy_;
    bool loaded_ = false;
};
