#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QPushButton;
class QRadioButton;

// "気象情報印刷タイプの選択": which report of a rain, snow-depth or snow-melt
// gauge to make: the weather calculation sheet, the annual report or the
// effective-rainfall sheet.
class RainPrSelectForm final : public QDialog {
    Q_OBJECT
public:
    RainPrSelectForm(int16_t kind, const QString& fileName, QWidget* parent = nullptr);

    // Shows the chooser modally; true after OK, with the choice (0 weather
    // sheet, 1 annual report, 2 effective rainfall) in `optype`.
    static bool ShowForm(QWidget* owner, int16_t kind, const QString& fileName, int16_t& optype);

    int16_t Choice() const { return choice_; }
    // The gauge's input interval as the chooser found it (0 when not found).
    int16_t InputInterval() const { return interval_; }

    std::array<QRadioButton*, 3> Option1{};
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // キャンセル
    QPushButton* Command3 = nullptr; // ヘルプ

private:
    int16_t choice_ = 0;
    int16_t interval_ = 0;
};
