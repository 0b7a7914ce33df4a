#pragma once

#include "site/entry/EntryForm.h"

class QLabel;

// The entry window "クリノポール" of one clinopole: its X and Y tilts in
// degrees and its temperature, dated to the minute at most.
class ClinoPoleEditForm : public EntryForm {
    Q_OBJECT
public:
    ClinoPoleEditForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    static EntryKind Kind();

protected:
    void FillHeader() override;

private:
    QLabel* lblSensorName;
    QLabel* lblSurveyInterval;
};
