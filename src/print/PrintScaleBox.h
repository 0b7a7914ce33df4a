#pragma once

#include <QLineEdit>
#include <QPointer>

#include <cstdint>

// The print scale box of the graph print dialogs: a whole percentage from 1 to
// 400. It selects its text on getting the focus, and checks it on leaving: by
// Up to the previous control, by Down or Enter to the next, or by the focus
// moving on. A refused text is answered with the range "1～400", the last
// accepted scale comes back right-aligned in five characters, and the focus
// stays, the click that would have taken it reaching nothing (RefusedInput);
// an empty text stands for 100.
class PrintScaleBox : public QLineEdit {
    Q_OBJECT
public:
    explicit PrintScaleBox(QWidget* parent = nullptr);

    int16_t Value() const { return value_; }
    // Shows the value as typed by the program; no range check.
    void SetValue(int16_t value);
    // Runs the check now; true when the text was accepted.
    bool Check();
    // The last check refused the text and no check has accepted one since.
    bool Refused() const { return refused_; }
    // Leaving for this control runs no check: it discards the scale anyway.
    void SetNoCheckTarget(QWidget* control) { noCheckTarget_ = control; }

    static constexpr int16_t Lowest = 1;
    static constexpr int16_t Highest = 400;
    static constexpr int16_t NoValue = -32768;

signals:
    void ScaleAccepted(int16_t value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int16_t value_ = 100;
    bool refused_ = false;
    bool checking_ = false;
    QPointer<QWidget> noCheckTarget_;
};
