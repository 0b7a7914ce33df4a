#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;

// The choice of interval and starting month of a time chart's month separator
// lines, placed on the chart settings dialogs. The dialog sets the chart's unit
// and start when it loads and stores GetMonthLineUnit and GetMonthLineStart on OK.
class MonthLineOption : public QWidget {
    Q_OBJECT
public:
    static constexpr int OptionCount = 6;

    explicit MonthLineOption(QWidget* parent = nullptr);

    void SetMonthLineUnit(int16_t month, int16_t start);
    // Months between lines and the month they start from; 0 while no option is chosen.
    int16_t GetMonthLineUnit() const;
    int16_t GetMonthLineStart() const;
    void SetControlsEnable(bool enable);

private:
    // The first chosen option; OptionCount when none is.
    int GetSelectedIndex() const;

    QLabel* LblMLineUnit;
    std::array<QRadioButton*, OptionCount> OptMLineUnit;
};
