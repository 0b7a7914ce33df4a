#pragma once

#include "instruments/pipestrain/DistGaugeRecord.h"
#include "reports/DepthPrintForm.h"

#include <QString>

#include <cstdint>

struct DistReportRequest;

// The output dialog of a pipe strain gauge's reports: the calculation sheet of
// cumulative change (report type 1) or of change difference (2), or the
// depth-wise fluctuation list (3). It prepares the work table with the base
// survey and the ticked surveys and hands it to the report's page or
// workbook builder; the list edits the gauge's depth options instead of the
// input-values option.
class DistPrForm final : public DepthPrintFormOf<DistGaugeRecord> {
    Q_OBJECT
public:
    DistPrForm(const QString& fileName, int16_t reportType, QWidget* parent = nullptr);

    // The report choice for the gauge, and after OK its output dialog.
    static void ShowFor(QWidget* owner, const QString& fileName);
    // The date grid of the open dialog; none while none is open.
    static SpreadGrid* DateGrid();
    // The caption of a report type.
    static QString CaptionOf(int16_t reportType);

    // Sets the report type (1 to 3; any other is 1) and adapts the caption and options.
    void SetSelectedDispReportType(int16_t reportType);
    int16_t SelectedDistReportType() const { return reportType_; }
    // The workbook of the current report.
    void CreateExcel();

    QLabel* Label2 = nullptr; // 入力値の印刷
    QRadioButton* Option1[2] = {}; // する, しない
    QPushButton* DepthColorOptionsButton = nullptr;

protected:
    int32_t FindSurveyOnOrAfter(double date) const override;
    int32_t HelpTopic() const override;
    void StartOutput(bool toSpreadsheet) override;

private:
    // The title of the calculation sheet of the gauge's layout.
    QString CalcSheetTitle() const;
    // The work table for the report, against survey `base`, with the ticks.
    void PrepareTable(int32_t base);
    DistReportRequest Request(int32_t base) const;
    void EditDepthOptions();

    int16_t reportType_ = 1;
    // 0 "する", 1 "しない".
    int16_t inputValuesOption_ = 0;
};
