#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FieldLeaveChecks;
class QLineEdit;
class QWidget;
struct WeatherPrintSettings;

// The header boxes of the weather report dialogs: the site, instrument,
// remark and observation point texts, the elevation and the coordinates,
// each checked when the focus leaves it. Accepted values are kept as working
// copies until the dialog stores them.
class WeatherHeaderFields : public QObject {
public:
    WeatherHeaderFields(QWidget* dialog, FieldLeaveChecks& checks);

    // Fills the boxes and the working copies from the settings.
    void Load(const WeatherPrintSettings& settings);
    // Writes the working copies into the settings' header fields.
    void Store(WeatherPrintSettings& settings) const;
    // The box whose last text was refused; none when all are accepted.
    QLineEdit* RefusedBox() const { return refusedBox_; }

    QLineEdit *Text1, *Text2, *Text3, *Text9, *Text4, *Text10, *Text11;
    std::array<QLineEdit*, 3> Text6{}; // latitude degrees, minutes, seconds
    std::array<QLineEdit*, 3> Text7{}; // longitude degrees, minutes, seconds

private:
    struct TextRule {
        QLineEdit* box;
        int maxBytes;
        QString accepted;
    };
    struct NumberRule {
        QLineEdit* box;
        double minimum, maximum;
        int16_t intDigits, decimals;
        QString range;
        int16_t minusColumn, width;
        bool integer;
        double none;
        double value;
    };
    bool LeaveText(TextRule& rule);
    bool LeaveNumber(NumberRule& rule);
    QString Shown(const NumberRule& rule) const;

    QWidget* dialog_;
    std::vector<TextRule> texts_;
    std::vector<NumberRule> numbers_;
    QLineEdit* refusedBox_ = nullptr;
};
