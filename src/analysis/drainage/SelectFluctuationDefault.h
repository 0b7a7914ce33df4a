#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "変位あり判定しきい値の変動量設定": the three standard displacement
// thresholds with the manual they come from. The caller shows it modally and
// reads `FSTRGetSelectedValue`; a new chooser serves each use.
class SelectFluctuationDefault : public QDialog {
    Q_OBJECT
public:
    static constexpr int OptionCount = 3;

    explicit SelectFluctuationDefault(QWidget* parent = nullptr);
    ~SelectFluctuationDefault() override;

    // "0.1", "0.5" or "1.0" after OK; empty after Cancel or the close box.
    QString FSTRGetSelectedValue() const { return selected_; }

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    QGroupBox* fraMainFrame = nullptr;
    std::array<QRadioButton*, OptionCount> optVDefaultValues{};
    QLabel* lblTitle = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QString selected_;
};
