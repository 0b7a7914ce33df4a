#pragma once

#include "print/ExcelModule.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class DoubleInput;
class FieldLeaveChecks;
class QComboBox;
class QProgressBar;
class QPushButton;
class QWidget;
class WeatherHeaderFields;

// "気象年報の印刷": the first report year, the start month and the number of
// years of the annual weather report of a rain, snow-depth or snow-melt gauge,
// its header texts, and the report printed through the preview window or
// written as a workbook.
class WetYearPrForm final : public QDialog, public ExcelOutputForm {
    Q_OBJECT
public:
    WetYearPrForm(const QString& fileName, int16_t kind, QWidget* parent = nullptr);
    ~WetYearPrForm() override;

    void CreateExcel() override;

    const QString fileName;
    const int16_t Kind;
    QComboBox* SelectYearCombo = nullptr;
    QComboBox* SelectMonthCombo = nullptr;
    DoubleInput* SpanInput = nullptr;
    WeatherHeaderFields* Fields = nullptr;
    std::array<QWidget*, 2> Picture1{};
    QPushButton* CmdPreview = nullptr;
    QPushButton* ExcelButton = nullptr;
    QPushButton* CmdCancel = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetPrintSetting();
    // Hands the header and the period to the report; false while a box is refused.
    bool PrepareOutput();
    void Output(bool toExcel);

    FieldLeaveChecks* checks_ = nullptr;
    bool building_ = false;
};
