#pragma once

#include "print/ExcelModule.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class DoubleInput;
class FieldLeaveChecks;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The annual or monthly report of one water-level gauge ("孔内水位年報の印刷",
// "孔内水位月報の印刷"): the first year and month and how many to report, the
// six head texts and the decimals; prints the report or writes its workbook.
class WaterYearPrForm final : public QDialog, public ExcelOutputForm {
    Q_OBJECT
public:
    explicit WaterYearPrForm(const QString& fileName, QWidget* parent = nullptr);

    void CreateExcel() override;

    const QString fileName;
    QComboBox* SelectYearCombo = nullptr;
    QComboBox* SelectMonthCombo = nullptr;
    DoubleInput* spanInput = nullptr;
    QLabel* LabelRptType = nullptr;
    QLineEdit *Text1, *Text2, *Text5, *Text6, *Text3, *Text4;
    std::array<QRadioButton*, 3> Option2{};
    QPushButton* Command3 = nullptr; // 印刷...
    QPushButton* ExcelButton = nullptr;
    QPushButton* Command4 = nullptr; // キャンセル

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct TextRule {
        QLineEdit* box;
        int maxBytes;
        QString accepted;
    };
    void Load();
    bool LeaveText(TextRule& rule);
    bool LeaveElevation();
    void Output(bool toWorkbook);

    int16_t kind_ = 1;
    FieldLeaveChecks* checks_ = nullptr;
    std::array<TextRule, 5> rules_{};
    double elevation_ = -1e308;
    bool building_ = false;
};
