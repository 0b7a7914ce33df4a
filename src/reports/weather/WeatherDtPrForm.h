#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FieldLeaveChecks;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SpreadGrid;
class WeatherHeaderFields;

// The print settings of the weather reports ("印刷の設定 (気象情報）"): the
// header texts, the print period and the accumulation unit. OK stores them in
// WeatherPrintSetting (and, from the effective-rainfall dialog, in
// RainPrintSetting); nothing goes back to the gauge or the site.
class WeatherDtPrForm final : public QDialog {
    Q_OBJECT
public:
    // `datetype`: the gauge's input interval; `isEffectRain`: opened from the
    // effective-rainfall dialog; `kind`: the weather kind of the sheet (7 to 10).
    // `dateGrid`: the weather sheet dialog's reading list, ticked by the period on OK.
    WeatherDtPrForm(int16_t datetype, bool isEffectRain, int16_t kind, SpreadGrid* dateGrid,
                    QWidget* parent = nullptr);
    ~WeatherDtPrForm() override;

    // The reading of a period label: the first at or after its date, or with
    // `isEnd` the last dated one at or before it; -1 for none.
    int32_t FindDateIndex(const QString& text, bool isEnd) const;
    QString DateIndexText(int32_t index) const;

    QLineEdit *Text1, *Text2, *Text3, *Text9, *Text4, *Text10, *Text11;
    std::array<QLineEdit*, 3> Text6{}; // latitude degrees, minutes, seconds
    std::array<QLineEdit*, 3> Text7{}; // longitude degrees, minutes, seconds
    std::array<QLabel*, 2> LabelDate{};
    std::array<QPushButton*, 2> CommandDate{};
    std::array<QRadioButton*, 2> Option1{};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QWidget*, 2> Picture1{};
    QLabel* Label7 = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command4 = nullptr; // キャンセル
    QPushButton* Command5 = nullptr; // ヘルプ

private:
    void Load();
    bool CheckAllInputs();
    void CommandDateClick(int index);
    void CommandOKClick();

    const int16_t datetype_;
    const bool isEffectRain_;
    const int16_t kind_;
    SpreadGrid* dateGrid_;
    FieldLeaveChecks* checks_ = nullptr;
    WeatherHeaderFields* fields_ = nullptr;
    std::array<QString, 2> shownDates_;
};
