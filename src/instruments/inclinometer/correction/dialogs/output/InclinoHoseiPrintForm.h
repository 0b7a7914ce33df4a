#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class QPushButton;
class QRadioButton;
class SpreadGrid;

// 印刷: which result of the verification and correction to output, and for
// which surveys. "検定表" prints; "０点補正表", "解析表" and "ねじれ測定値"
// write workbooks, the last without regard to the ticks.
class InclinoHoseiPrintForm : public QDialog {
    Q_OBJECT
public:
    explicit InclinoHoseiPrintForm(QWidget* parent = nullptr);

    // Shows the dialog modally with one row per survey text (an empty text, a
    // survey without a date, leaves its row empty and unticked) and "ねじれ測定値" enabled by
    // `twistEnabled`. Returns 1 when an output was chosen, with `ticks` (one per
    // text) and `printType` ("Verify", "Drift", "Analysis" or "Nejire") filled;
    // 2 after キャンセル and 0 after the close box, `ticks` then untouched and
    // `printType` empty.
    int32_t ShowForm(const QStringList& surveyTexts, std::vector<bool>& ticks, QString& printType, bool twistEnabled);

    std::array<QRadioButton*, 4> PrintTypeOptionButton{};
    QPushButton* CommandCheckOn;
    QPushButton* CommandCheckOff;
    SpreadGrid* SelectionSpread;
    QPushButton* PrintButton;
    QPushButton* ExcelOutButton;
    QPushButton* CancelButton;

private:
    void FillSelectionSpread();
    void PrintTypeClick(int k);
    void SetAllTicks(bool on);
    bool HasPrintCheck() const;
    void CollectSelection();
    void OutputClick();

    QStringList texts_;
    int32_t resultCode_ = 0;
    QString printType_;
    std::vector<bool> ticks_;
};
