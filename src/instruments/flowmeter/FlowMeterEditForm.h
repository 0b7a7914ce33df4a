#pragma once

#include "site/entry/EntryForm.h"

class QLabel;

// The entry window "流量計" of one flow meter: its flows dated to the day,
// hour, minute or second as its interval asks, each with a remark.
class FlowMeterEditForm : public EntryForm {
    Q_OBJECT
public:
    FlowMeterEditForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    static EntryKind Kind();

protected:
    void FillHeader() override;

private:
    QLabel* lblSensorName;
    QLabel* lblSurveyInterval;
    QLabel* lblInstUnit;
};
