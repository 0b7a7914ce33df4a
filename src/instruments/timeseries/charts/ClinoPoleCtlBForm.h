#pragma once

#include "document/polar/PolarSettingsForm.h"

class CFigClinoPoleB;
class QCheckBox;
struct ClinoPoleGaugeRecord;

// The settings of the tilt direction figure of a clinopole: its path in
// degrees, the reference dates of the path and the bearing mark.
class ClinoPoleCtlBForm final : public PolarSettingsForm {
    Q_OBJECT
public:
    explicit ClinoPoleCtlBForm(QWidget* parent = nullptr);

    // Edits the figure: true after OK with every setting written into it;
    // false after Cancel or the close box, the figure as it was.
    bool ShowInDirect(CFigClinoPoleB& fig);

    bool VisibleDirection = true;
    ColDate ListDateStandard;

protected:
    QStringList InstrumentNames() const override;
    int32_t FindInstrument(const QString& name) const override;
    int32_t ReadingCount(int32_t index) const override;
    double ReadingDate(int32_t index, int32_t i) const override;
    QString ReadingDateText(int32_t index, int32_t i) const override;
    int32_t ReadingAtDate(int32_t index, double date) const override;
    int32_t ReadingNearDate(int32_t index, double date, bool backward) const override;
    int16_t InputInterval(int32_t index) const override;
    double LargestVariation(int32_t index, int32_t s, int32_t e) const override;
    // The reference dates (基準日設定...).
    void EditDates(int32_t index) override;
    void LoadKind() override;
    void AcceptKind() override;

private:
    static const ClinoPoleGaugeRecord* Gauge(int32_t index);

    QCheckBox* CheckDirection;
};
