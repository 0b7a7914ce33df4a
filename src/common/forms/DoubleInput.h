#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLineEdit;
class QToolButton;

// The program's control for entering one real number within limits: a text box
// with an optional pair of up/down buttons that step the value by 1. What is
// typed is checked when the box loses the focus; a refused entry is answered with
// the allowed range, the stored value comes back, and the click or wheel step
// that took the focus reaches nothing (RefusedInput). Optionally the control
// follows the keyboard convention (Up, Down, Enter move the focus on the form).
class DoubleInput : public QWidget {
    Q_OBJECT
public:
    explicit DoubleInput(QWidget* parent = nullptr);

    // Sets the control up: limits, integer and decimal digits of the check and the
    // display, buttons shown or not, the value shown, whether the keys move the
    // focus, and the tab page to bring forward when an entry is refused.
    // Afterwards an empty box is refused.
    void DefaultSetting(double lower, double upper, int16_t intPart, int16_t decPart, bool visibleUpDown, double defVal,
                        bool navigate, QWidget* parTab = nullptr);

    // The current value; text the user has typed counts as soon as it would be
    // accepted, even before the box loses the focus (a default button pressed
    // with Enter reads it). MissingValue for an empty optional box.
    double getValue() const;
    void SetValue(double value);
    // Whether an empty box is accepted, as the missing value.
    void setNullable(bool nullable);

    bool Enabled() const;
    // Enables or disables the text box and the buttons together.
    void SetEnable(bool isEnable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowValue(double value);
    void Step(int direction);
    void TakeTypedText();
    void CheckOnLeaving();
    // The value the current text stands for when leaving the box would accept it.
    std::optional<double> AcceptedText() const;
    int16_t CheckText() const;
    QString RangeText() const;
    void BringTabForward();

    QLineEdit* valueText_;
    QWidget* upDownButton_;
    QToolButton* upButton_;
    QToolButton* downButton_;
    QPointer<QWidget> tab_;

    double value_ = 0;
    double lower_ = 0;
    double upper_ = 0;
    int16_t intDigits_ = 0;
    int16_t decDigits_ = 0;
    bool upDownVisible_ = false;
    bool navigate_ = false;
    bool nullable_ = false;
    // The text holds what the user typed, not the formatted value.
    bool edited_ = false;
    bool checking_ = false;
};
