#pragma once

#include "print/ExcelModule.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class DoubleInput;
class FieldLeaveChecks;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The effective-rainfall settings of one rain gauge: the decay coefficient,
// the accumulated days, whether the day's own rain is left out, and the
// period. In print mode ("実効雨量計算書の印刷") it prints the effective-rainfall
// sheet or writes it as a workbook; in text mode ("実効雨量テキストファイル書出")
// it only stores the settings for the text writer.
class RainPrForm final : public QDialog, public ExcelOutputForm {
    Q_OBJECT
public:
    // `inputMode`: the gauge's input interval (0 daily, 1 hourly); `mode`: 0 print, 1 text.
    RainPrForm(const QString& fileName, int16_t inputMode, int16_t mode, QWidget* parent = nullptr);
    ~RainPrForm() override;

    void CreateExcel() override;

    const QString fileName;
    const int16_t inputMode;
    const int16_t Mode;
    // -1 once "テキスト書出" accepted the settings; else 0.
    int16_t UnloadFlg = 0;

    DoubleInput* InputAlpha = nullptr;
    DoubleInput* InputDay = nullptr;
    QLabel* LabelDay = nullptr;
    QCheckBox* CheckPracticalFormula = nullptr;
    QPushButton* CommandPracticalFormula = nullptr;
    std::array<QLineEdit*, 2> TextSpan{};
    std::array<QLineEdit*, 2> TextSpanH{};
    std::array<QPushButton*, 2> CommandSpan{};
    QPushButton* CommandPrintSetting = nullptr;
    QPushButton* CommandPrint = nullptr;
    QPushButton* CommandExcel = nullptr;
    QPushButton* CommandText = nullptr;
    QPushButton* CommandCancel = nullptr;
    QPushButton* CommandHelp = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The period being edited.
    double PeriodDate(int index) const { return dates_[size_t(index)]; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetPrintSetting();
    void InitInputControls();
    void ShowDate(int index);
    bool LeaveDate(int index);
    bool LeaveTime(int index);
    void PickDate(int index);
    bool PeriodInOrder();
    void StoreSettings();
    void OutputCalcSheet(bool toExcel);
    void PrintSettings();
    void WriteText();

    int32_t gauge_ = -1;
    std::array<double, 2> dates_{};
    FieldLeaveChecks* checks_ = nullptr;
    bool building_ = false;
};
