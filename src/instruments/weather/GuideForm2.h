#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QRadioButton;

// The explanation of effective rainfall: the formula of the daily or the
// hourly calculation with the meaning of its symbols and its published source.
// The mode (0 day, 1 hour) is remembered from one showing to the next.
class GuideForm2 : public QDialog {
    Q_OBJECT
public:
    explicit GuideForm2(QWidget* parent = nullptr);

    // Sets the mode and shows the window modally.
    static void ShowForm(QWidget* owner, int16_t mode);
    // Shows the window modally in the remembered mode.
    static void Show(QWidget* owner);
    // Selects the mode for the next showing. Only days and hours have a
    // formula: a finer interval is explained by the hourly one.
    static void SetMode(int16_t mode);
    static int16_t Mode() { return mode_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowModeFrame();

    std::array<QRadioButton*, 2> OptionMode;
    std::array<QGroupBox*, 2> Frame;

    static inline int16_t mode_ = 0;
};
