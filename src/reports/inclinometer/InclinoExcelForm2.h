#pragma once

#include "reports/inclinometer/InclinoExcelForm.h"

class CHoseiInfoTable;

// The 3-D view workbook of the correction dialog: the observed readings, or
// the most-corrected readings of the dialog's per-survey table, which it only
// reads and which outlives it.
class InclinoExcelForm2 final : public InclinoExcelForm {
    Q_OBJECT
public:
    InclinoExcelForm2(int32_t fileIndex, const CHoseiInfoTable& table, QWidget* parent = nullptr);

    static void ShowForm(QWidget* owner, int32_t fileIndex, const CHoseiInfoTable& table);

protected:
    InclinoRptModule::View3DOutcome Export(const QString& path, double start, double end, QWidget* owner) override;

private:
    void FillDateLists();

    const CHoseiInfoTable& table_;
};
