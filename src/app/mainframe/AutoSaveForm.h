#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The auto-save settings: the switch and the interval in minutes. Works on
// copies of the program settings and writes them back only on OK.
class AutoSaveForm : public QDialog {
    Q_OBJECT
public:
    explicit AutoSaveForm(QWidget* parent = nullptr);

    // The interval box left empty: no interval, so no auto-save.
    static constexpr int16_t NoInterval = -32768;
    static constexpr int16_t MinInterval = 1;
    static constexpr int16_t MaxInterval = 99;
    // The interval the clock may use: 1 to 99, or 0 when auto-save cannot run.
    static int16_t UsableInterval(int16_t interval);

    void OKButton_Click();
    void CancelButton_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Check1_Click();
    void Text1_LostFocus();

    QCheckBox* Check1;
    QLineEdit* Text1;
    QLabel* Label1;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* Command1;
    int16_t autoSaveOn_ = 0;
    int16_t interval_ = NoInterval;
    // The warning of a refused interval gives the focus back to the box: no
    // second check while it is shown.
    bool checking_ = false;
};
