#pragma once

#include "site/entry/EntryForm.h"

class QLabel;
class QLineEdit;

// The entry window "地盤伸縮計" of one ground extensometer: its readings in mm
// under its elevation and data input form.
class ExpandForm : public EntryForm {
    Q_OBJECT
public:
    ExpandForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    static EntryKind Kind();

protected:
    void FillHeader() override;

private:
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
};
