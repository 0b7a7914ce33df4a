#pragma once

#include "document/depthprofile/DepthProfileCtlGauges.h"
#include "instruments/pipestrain/DistModule.h"

#include <cstdint>

class CFigDist;

// The pipe strain gauges as the settings dialog reads them.
struct DistCtlStore {
    static const std::vector<DistGaugeRecord>& Records() { return DistModule::DistGauges; }
    static int32_t Find(const QString& name) { return DistModule::FindDistGauge(name, true); }
    static bool EnsureLoaded(int32_t gauge);
    static int32_t FindNearestSurvey(int32_t gauge, double date, bool onOrBefore)
    {
        return DistModule::FindNearestSurvey(gauge, date, onOrBefore);
    }
    static int32_t FindSurveyAtDate(double date, int32_t gauge) { return DistModule::FindSurveyAtDate(date, gauge); }
    static QString HoleName(const QString& gaugeName);
};

// "パイプ式歪計(歪柱状図)の詳細設定": the depth-profile settings of one pipe
// strain gauge figure. A gauge of one direction is drawn in X only; the
// variation scale is a whole number of μstrain.
class DistCtlForm final : public DepthProfileCtlGauges<DistCtlStore> {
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
    void NoGaugeShown() override;
    void GaugeShown(int32_t gauge) override;
    bool CompositeOffered() const override;
    void EnableForPattern() override;

private:
    bool TwoDirections(int32_t gauge) const;
};
