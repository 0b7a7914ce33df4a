#pragma once

#include "document/depthprofile/DepthProfileCtlGauges.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <cstdint>
#include <vector>

class CFigInclino;

// The inclinometers as the settings dialog reads them.
struct InclinoCtlStore {
    static const std::vector<InclinoGaugeRecord>& Records() { return InclinoModule::InclinoRecords; }
    static int32_t Find(const QString& name) { return InclinoModule::FindInclinoGauge(name, true); }
    static bool EnsureLoaded(int32_t gauge);
    static int32_t FindNearestSurvey(int32_t gauge, double date, bool onOrBefore)
    {
        return InclinoModule::FindNearestSurvey(gauge, date, onOrBefore);
    }
    static int32_t FindSurveyAtDate(double date, int32_t gauge) { return InclinoModule::FindSurveyAtDate(date, gauge); }
    static QString HoleName(const QString& gaugeName);
};

// "孔内傾斜計(変位柱状図)の詳細設定": the depth-profile settings of one
// inclinometer figure, with the inclinometer's own differences drawing and the
// casing-tilt correction. The chosen inclinometer's casing-tilt flag and
// correction depths are written on OK, and only when they changed.
class InclinoCtlForm final : public DepthProfileCtlGauges<InclinoCtlStore> {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40202;

    explicit InclinoCtlForm(QWidget* parent = nullptr);
    ~InclinoCtlForm() override;

    // Edits the figure: true after OK with every setting written into it (its
    // drawing recording dropped); false after Cancel or the close box, the
    // figure untouched.
    bool ShowInDirect(CFigInclino& figure);

    int16_t bDeltaLastSurvey = 0;

    // The correction depths confirmed in the casing-tilt correction dialog, one
    // per survey, and the inclinometer they belong to (-1: none).
    std::vector<double> PendingDepths;
    int32_t PendingOwner = -1;

    QCheckBox* CheckHoseiKeisan;
    QPushButton* CommandHoseiKeisan;
    QCheckBox* ChkDeltaLastSurvey;

protected:
    void CopyInKind(const CDepthProfileFigure& figure) override;
    void WriteBackKind(CDepthProfileFigure& figure) override;
    void LoadKind() override;
    void NoGaugeShown() override;
    void GaugeShown(int32_t gauge) override;
    void EnableAccumulation() override;
    void AccumulationChanged(bool on) override;
    void Accepted(int32_t gauge) override;
    void Closing() override;

private:
    bool WriteCorrection(int32_t gauge);
    void CasingTiltCorrection();
};
