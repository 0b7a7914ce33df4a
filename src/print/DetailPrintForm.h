#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class FieldLeaveChecks;
class QLabel;
class QLineEdit;
class QPushButton;

// The print settings of a calculation sheet ("印刷の設定"): just before a sheet
// of an inclinometer, pipe strain gauge, multi-layer gauge, tiltmeter or
// extensometer is printed, the user overrides the head texts the sheet prints
// and narrows the print period. Works on the shared print header of the print
// engine; OK also ticks the dates of the period in the caller's date grid.
// A sheet with settings of its own adds them as `section` (shown above the
// period) and through the hooks below.
class DetailPrintForm : public QDialog {
    Q_OBJECT
public:
    explicit DetailPrintForm(QWidget* parent = nullptr, QWidget* section = nullptr);
    ~DetailPrintForm() override;

    // Set by the caller before showing: the instrument kind (1 inclinometer,
    // 2 pipe strain, 3 multi-layer, 4 tiltmeter, 5 extensometer), the labels
    // (1 surface instruments, 0 and 2 borehole ones), the input interval (0 day,
    // 1 hour, 2 minute) and the value mode handed to the date-grid ticking.
    int32_t Kind = 0;
    int16_t InstType = 0;
    int16_t datetype = 0;
    int16_t ValueType = 0;

    // Index in PrintDates of a period label's date: the first at or after it,
    // or with `last` the last dated one at or before it; -1 for none.
    int32_t FindPrintDateIndex(const QString& text, bool last) const;
    // The text of the print date at an index; empty outside the list.
    QString FormatPrintDate(int32_t index) const;
    // Runs every box check again; false when one refused and took the focus back.
    bool CheckAllInputs();

    QLineEdit* Text1 = nullptr; // site name
    QLineEdit* Text2 = nullptr; // hole number or instrument name
    QLineEdit* Text5 = nullptr; // survey line
    QLineEdit* Text6 = nullptr; // block
    QLineEdit* Text3 = nullptr; // remarks
    QLineEdit* Text8 = nullptr; // installation position
    QLineEdit* Text4 = nullptr; // elevation
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label13 = nullptr;
    std::array<QLabel*, 2> LabelDate{};
    std::array<QPushButton*, 2> CommandDate{};
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command4 = nullptr; // cancel

protected:
    void showEvent(QShowEvent* event) override;
    // After the shared settings are loaded.
    virtual void LoadMore() {}
    // The warning for a period that matches no survey or runs backwards.
    virtual QString PeriodRefusal() const;
    // OK's checks after the period's; false keeps the dialog open, nothing stored.
    virtual bool CheckMore() { return true; }
    // After the shared settings are stored and the period's dates ticked.
    virtual void StoreMore() {}

private:
    struct TextRule {
        QLineEdit* box;
        int maxBytes;
        const char16_t* limitText;
        QString* accepted;
    };
    void Load();
    bool LeaveText(const TextRule& rule);
    bool LeaveElevation();
    void Accepted(QLineEdit* box);
    QString ElevationText(double value) const;
    QString PeriodText(double date) const;
    void CommandDateClick(int index);
    void CommandOKClick();

    FieldLeaveChecks* checks_ = nullptr;
    // The last accepted values, put back over a refused entry.
    QString site_, item_, line_, block_, remark_, position_;
    double elevation_ = 0;
    std::array<TextRule, 6> rules_{};
    // The box whose entry was refused last, until it accepts one.
    QLineEdit* refusedBox_ = nullptr;
};
