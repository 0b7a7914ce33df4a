#pragma once

#include "site/entry/EntryForm.h"

class QLabel;

// The entry window "アンカー荷重計" of one anchor load meter: its loads in kN
// dated to the second where its interval asks.
class AnchorLdmEditForm : public EntryForm {
    Q_OBJECT
public:
    AnchorLdmEditForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    static EntryKind Kind();

protected:
    void FillHeader() override;

private:
    QLabel* lblSurveyInterval;
    QLabel* lblInstUnit;
    QLabel* lblSensorName;
};
