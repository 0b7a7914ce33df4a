#pragma once

#include <QDialog>

#include <cstdint>

class QRadioButton;
class QPushButton;

// "読み込みオプション": how a depth reader in append mode handles a survey
// whose date the instrument already has.
class TextReadFormOption : public QDialog {
    Q_OBJECT
public:
    explicit TextReadFormOption(QWidget* parent = nullptr);

    // Shows the dialog with skipping chosen; true on "読み込み", with
    // `duplicate` 0 skip or 1 replace; false when cancelled.
    static bool ShowForm(QWidget* parent, int16_t& duplicate);

    // The choice when the dialog closed with "読み込み".
    int16_t Choice() const;

private:
    QRadioButton* skip_ = nullptr;
    QRadioButton* replace_ = nullptr;
};
