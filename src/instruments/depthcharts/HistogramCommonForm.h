#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;

// "全深度を作図する時の設定": the one colour, line style (as a line-style code)
// and mark that every line of a chart drawing all its depths shares, and
// whether each line carries its depth. The dialog knows no figure: the caller
// hands the values in with HistProperty, places and shows it modally and,
// when ReturnDialog is true, takes the four values back.
class HistogramCommonForm : public QDialog {
    Q_OBJECT
public:
    explicit HistogramCommonForm(QWidget* parent = nullptr);

    // Takes the values the next showing opens on, and starts that use
    // unanswered, so that closing it from its frame never reads as an earlier OK.
    void HistProperty(int16_t HColor, int16_t HStyle, int16_t HMark, int16_t HText);

    int16_t HistColor = 0;
    int16_t HistLineStyle = 0;
    int16_t HistMark = 0;
    // 16-bit flag, True = -1.
    int16_t HistText = 0;
    // True after OK, false after Cancel.
    bool ReturnDialog = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OKButtonClick();
    void CANCELButtonClick();

    QComboBox* ExCombo4;
    QComboBox* ExCombo5;
    QComboBox* ExCombo6;
    QCheckBox* CheckDepthText;
};
