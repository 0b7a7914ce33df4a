#pragma once

#include "document/depthprofile/DepthProfileCtlForm.h"

#include <cstdint>

class CFigStratum;

// "多層移動量計(変位柱状図)の詳細設定": the settings of one multi-layer
// displacement figure. One style set (the X row), no coefficients, no
// directions or accumulation; the displacement scale in mm of 0.1 to 999.9.
class StratumCtlForm final : public DepthProfileCtlForm {
    Q_OBJECT
public:
    explicit StratumCtlForm(QWidget* parent = nullptr);
    ~StratumCtlForm() override;

    // Edits the figure: true after OK with every setting written into it (its
    // drawing recording dropped); false after Cancel or the close box, the
    // figure untouched.
    bool ShowInDirect(CFigStratum& figure);

protected:
    int32_t GaugeCount() const override;
    QString GaugeName(int32_t gauge) const override;
    int32_t FindGauge(const QString& name) const override;
    bool EnsureLoaded(int32_t gauge) const override;
    double DrillDepth(int32_t gauge) const override;
    int16_t InputInterval(int32_t gauge) const override;
    int32_t SurveyCount(int32_t gauge) const override;
    double SurveyDate(int32_t gauge, int32_t survey) const override;
    double SurveyCoefficient(int32_t gauge, int32_t survey) const override;
    int32_t FindNearestSurvey(int32_t gauge, double date, bool onOrBefore) const override;
    int32_t FindSurveyAtDate(double date, int32_t gauge) const override;
    QString HoleName(const QString& gaugeName) const override;
    void EnableForPattern() override;
};
