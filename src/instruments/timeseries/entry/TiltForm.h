#pragma once

#include "site/entry/EntryForm.h"

class QLabel;
class QLineEdit;

// The entry window "地盤傾斜計" of one ground tiltmeter: its readings of the
// N-S and E-W tilts (seconds of arc) under its elevation, data input form and
// correction coefficient.
class TiltForm : public EntryForm {
    Q_OBJECT
public:
    TiltForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    // The grid's columns and checks.
    static EntryKind Kind();

protected:
    void FillHeader() override;
    void CoefCommand() override;

private:
    QLineEdit* Text1;
    QLineEdit* Text3;
    QLabel* Label2;
    QLabel* Label3;
};
