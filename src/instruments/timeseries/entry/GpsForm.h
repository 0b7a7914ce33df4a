#pragma once

#include "site/entry/EntryForm.h"

class QLabel;

// The entry window "ＧＰＳ" of one GPS survey point: its plane rectangular X
// and Y and elevation Z, dated to the second where its interval asks.
class GpsForm : public EntryForm {
    Q_OBJECT
public:
    GpsForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    static EntryKind Kind();

protected:
    void FillHeader() override;

private:
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* lblJpCoordNo;
};
