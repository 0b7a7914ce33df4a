#pragma once

#include "instruments/weather/WeatherGaugeRecord.h"
#include "site/entry/EntryForm.h"

class QLabel;

// The entry window "気象観測" of one weather gauge: rain, snow depth, snow melt
// or air temperature. The four kinds share one window kind; the value column
// takes the gauge's own range and digits.
class WeatherForm : public EntryForm {
    Q_OBJECT
public:
    // `kind` is the gauge's kind code, 7 to 10.
    WeatherForm(int kind, const QString& name, int32_t slot, QWidget* parent = nullptr);

    int Kind() const { return kind_; }

    // The grid's columns and codes for a gauge of `kind`; without a record the
    // kind's first defaults stand in until the gauge is found.
    static EntryKind Describe(int kind, const WeatherGaugeRecord* record);

protected:
    void FillHeader() override;

private:
    int kind_;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
};
