#pragma once

#include "print/ExcelModule.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class DateGridPrintCore;
class FieldLeaveChecks;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class SpreadGrid;

// "孔内水位一覧表の印刷": the list of the site's water-level gauges. The user
// ticks the gauges, sets the period, the site name, the kind of level, the
// decimals, the style and the daily basis, and prints the list or writes it
// as a workbook.
class WaterLPrForm final : public QDialog, public ExcelOutputForm {
    Q_OBJECT
public:
    explicit WaterLPrForm(QWidget* parent = nullptr);
    ~WaterLPrForm() override;

    void CreateExcel() override;

    QLineEdit* Text1 = nullptr;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* CommandCheckOn = nullptr;
    QPushButton* CommandCheckOff = nullptr;
    std::array<QLineEdit*, 2> Text8{};
    std::array<QPushButton*, 2> Command5{};
    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 3> Option2{};
    std::array<QRadioButton*, 2> Option3{};
    QCheckBox* Check1 = nullptr;
    std::array<QRadioButton*, 3> Option4{};
    QPushButton* Command2 = nullptr; // 印刷...
    QPushButton* ExcelButton = nullptr;
    QPushButton* Command3 = nullptr; // キャンセル
    QPushButton* Command4 = nullptr; // ヘルプ
    QProgressBar* ProgressBar1 = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitDialog();
    bool LeaveSiteName();
    bool LeaveDate(int i);
    void ShowTerm(int i);
    void CalendarClick(int i);
    void OutputList(bool toWorkbook);
    void StoreSettings();

    DateGridPrintCore* core_ = nullptr;
    FieldLeaveChecks* checks_ = nullptr;
    std::array<double, 2> m_Term{};
    QString m_SiteName;
    // Gauges whose readings could not be read when the dialog opened.
    std::vector<bool> unreadable_;
    bool building_ = false;
};
