#pragma once

#include "document/depthprofile/DepthProfileCtlForm.h"

#include <cstdint>

class CFigDist;

// "パイプ式歪計(歪柱状図)の詳細設定": the depth-profile settings of one pipe
// strain gauge figure. A gauge of one direction is drawn in X only; the
// variation scale is a whole number of μstrain.
class DistCtlForm final : public DepthProfileCtlForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40206;

    explicit DistCtlForm(QWidget* parent = nullptr);
    ~DistCtlForm() override;

    // Edits the figure: true after OK with every setting written into it (its
    // drawing recording dropped); false after Cancel or the close box, the
    // figure untouched.
    bool ShowInDirect(CFigDist& figure);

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

    void NoGaugeShown() override;
    void GaugeShown(int32_t gauge) override;
    bool CompositeOffered() const override;
    void EnableForPattern() override;

private:
    bool TwoDirections(int32_t gauge) const;
};
