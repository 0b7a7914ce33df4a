#pragma once

#include "site/entry/EntryForm.h"

class QLabel;
class QLineEdit;

// The entry window "その他時系列" of one instrument of any other quantity: its
// readings dated to the second where its interval asks, under the value's name
// and unit and the correction coefficient (shown, never applied here).
class OtherForm : public EntryForm {
    Q_OBJECT
public:
    OtherForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    // The grid's columns and checks for the instrument's decimal digits (3 or 4).
    static EntryKind Kind(int32_t decimalDigits);

protected:
    void FillHeader() override;
    void CoefCommand() override;

private:
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLineEdit* Text3;
};
