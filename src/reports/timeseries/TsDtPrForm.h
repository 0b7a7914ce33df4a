#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class FieldLeaveChecks;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct PrintHeader;

// What differs between the print settings of the other-series, GPS,
// anchor-load, clinopole and flow-meter sheets.
struct TsDtPrKind {
    int16_t kind = 0;
    QString caption;
    PrintHeader* header = nullptr;
    int maxDecimals = 3;
    // Other series: title word, value unit, change mode and change unit; GPS: the title word.
    bool titleWord = false;
    bool units = false;
    int helpTopic = 0;
    QString note;
    std::function<int16_t()> getDecimals;
    std::function<void(int32_t)> setDecimals;
    // The water-level sheet: hole captions, decimals from the second, times without seconds.
    int firstDecimal = 1;
    QString nameCaption = QStringLiteral("計器名");
    QString elevationCaption = QStringLiteral("計器標高");
    int16_t timeCode = 60;
};

// The print settings of a time-series sheet ("印刷の設定"): the head texts,
// the period, the decimals and the kind's options. OK writes them to the
// kind's print header and ticks the period's readings in the print dialog.
class TsDtPrForm : public QDialog {
    Q_OBJECT
public:
    // `datetype`: the instrument's input interval (0 day, 1 hour, 2 minute, 3 second).
    TsDtPrForm(const TsDtPrKind& kind, int16_t datetype, QWidget* parent = nullptr);
    ~TsDtPrForm() override;

    // The index of the reading of a period label's date: the first at or
    // after it, or with `last` the last dated one at or before it; -1 for none.
    int32_t FindReadingIndex(const QString& text, bool last) const;
    QString ReadingDateText(int32_t index) const;

    QLineEdit *Text1, *Text2, *Text7, *Text6, *Text3, *Text9, *Text4, *Text5, *Text8;
    std::array<QLabel*, 2> LabelDate{};
    std::array<QPushButton*, 2> CommandDate{};
    std::array<QRadioButton*, 4> Option2{};
    std::array<QRadioButton*, 2> Option1{};
    QGroupBox* FrameOutput = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command4 = nullptr; // キャンセル
    QPushButton* Command5 = nullptr; // ヘルプ

private:
    struct TextRule {
        QLineEdit* box;
        int maxBytes;
        QString accepted;
    };
    void Load();
    bool LeaveText(TextRule& rule);
    bool LeaveElevation();
    bool CheckAllInputs();
    QString ElevationText(double value) const;
    void CommandDateClick(int index);
    void CommandOKClick();

    const TsDtPrKind& kind_;
    const int16_t datetype_;
    FieldLeaveChecks* checks_ = nullptr;
    std::vector<TextRule> rules_;
    double elevation_ = 0;
    QLineEdit* refusedBox_ = nullptr;
};
