#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class FieldLeaveChecks;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "孔内水位印刷タイプ選択": the first step of every report of one water-level
// gauge. The report (calculation sheet, annual or monthly report), the basis
// and time of the annual and monthly values, and the averaging method; OK
// hands them to the report modules and opens the chosen report's dialog.
class WaterPrSelectForm final : public QDialog {
    Q_OBJECT
public:
    explicit WaterPrSelectForm(QWidget* parent = nullptr);

    // Presets the dialog for the gauge; call before showing it.
    void Load();

    QString fileName;
    int16_t iKind = 0;
    int16_t opValue = 0;
    int16_t opBaseRadioValue = 0;
    int16_t opWaterAveCalc = 0;

    QGroupBox* PrintTypeFrame = nullptr;
    std::array<QRadioButton*, 3> PrintTypeRadio{};
    QGroupBox* CalcAveFrame = nullptr;
    std::array<QRadioButton*, 2> OptionWaterAveCalc{};
    QPushButton* HelpButton = nullptr;
    QGroupBox* OutPutBaseFrame = nullptr;
    std::array<QRadioButton*, 4> BaseRadio{};
    QLabel* LabelChoiceGuide = nullptr;
    QLineEdit* HourEdit = nullptr;
    QToolButton* HourUp = nullptr;
    QToolButton* HourDown = nullptr;
    QLabel* HourLabel = nullptr;
    QLabel* EveryHourLabel = nullptr;
    QLineEdit* MinuteEdit = nullptr;
    QToolButton* MinuteUp = nullptr;
    QToolButton* MinuteDown = nullptr;
    QLabel* MinuteLabel = nullptr;
    QPushButton* FormHelpButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Shows the chooser for the gauge, then the report dialog that OK chose.
    static void ShowFor(QWidget* owner, const QString& name, int16_t kind);

    // The hour and minute boxes: true when they hold 0 to 23 and 0 to 59.
    bool CheckHour();
    bool CheckMinute();

private:
    void PrintTypeClick(int k);
    void BaseClick(int b);
    void ApplyReportKind(bool enable);
    void EnableTimeInput(bool enable);
    void SetMinuteText(int minute);
    void StepHour(int step);
    void StepMinute(int step);
    void StoreBasisAndTime();
    void OKClick();
    void ShowGuide();

    FieldLeaveChecks* checks_ = nullptr;
    int16_t interval_ = 0;
};

// The picture that explains the time-weighted average.
class GuideForm1 final : public QDialog {
    Q_OBJECT
public:
    explicit GuideForm1(QWidget* parent = nullptr);
    QPushButton* CommandClose = nullptr;
    QWidget* Picture1 = nullptr;
};
