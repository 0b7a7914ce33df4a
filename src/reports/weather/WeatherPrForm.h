#pragma once

#include "print/ExcelModule.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class DateGridPrintCore;
class QLabel;
class QProgressBar;
class QPushButton;
class SpreadGrid;

// "気象情報計算書の印刷": the readings of one weather gauge with a tick each,
// the print settings, and the weather calculation sheet printed through the
// preview window or written as a workbook.
class WeatherPrForm final : public QDialog, public ExcelOutputForm {
    Q_OBJECT
public:
    // `fileName`: the gauge's name; `kind`: 7 rain, 8 snow depth, 9 snow melt, 10 temperature.
    WeatherPrForm(const QString& fileName, int16_t kind, QWidget* parent = nullptr);
    ~WeatherPrForm() override;

    void CreateExcel() override;

    const QString fileName;
    const int16_t Kind;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* CommandCheckOn = nullptr;
    QPushButton* CommandCheckOff = nullptr;
    QPushButton* Command1 = nullptr; // 印刷の設定...
    QPushButton* Command2 = nullptr; // 印刷...
    QPushButton* ExcelButton = nullptr;
    QPushButton* Command4 = nullptr; // ヘルプ
    QPushButton* Command3 = nullptr; // キャンセル
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetPrintSetting();
    void FillReadingGrid();
    void Settings();
    void OutputCalcSheet(bool toExcel);

    int32_t gauge_ = -1;
    DateGridPrintCore* core_ = nullptr;
    // While a sheet is built the dialog takes no command and cannot close.
    bool building_ = false;
};
