#pragma once

#include <QDialog>

#include <array>
#include <functional>

class PreviewDlg;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The annual observation report dialog "観測情報": the first month of the
// year reported and the kinds to include; "印刷..." builds the report and
// shows it in the print preview window.
class KansokuPrForm final : public QDialog {
    Q_OBJECT
public:
    // Shows the built report; empty: the preview window, modally.
    static inline std::function<void(PreviewDlg& preview)> ShowPreview;

    explicit KansokuPrForm(QWidget* parent = nullptr);

    QLabel* Label1_0 = nullptr;
    QPushButton* Command7 = nullptr; // previous year
    QComboBox* Combo1 = nullptr;     // year
    QPushButton* Command6 = nullptr; // next year
    QPushButton* Command5 = nullptr; // previous month
    QComboBox* Combo2 = nullptr;     // month
    QPushButton* Command4 = nullptr; // next month
    QLabel* Label1_1 = nullptr;
    std::array<QCheckBox*, 11> Check1{};
    QPushButton* Command1 = nullptr; // 印刷...
    QPushButton* Command2 = nullptr; // 閉じる

private:
    void SetupControls();
    void ApplySettings();
    void Command1Click();
    static void Step(QComboBox* combo, int delta);
};
