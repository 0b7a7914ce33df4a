#pragma once

#include "document/depthprofile/DepthProfileCtlForm.h"

#include <cstdint>
#include <vector>

class CFigInclino;

// "孔内傾斜計(変位柱状図)の詳細設定": the depth-profile settings of one
// inclinometer figure, with the inclinometer's own differences drawing and the
// casing-tilt correction. The chosen inclinometer's casing-tilt flag and
// correction depths are written on OK, and only when they changed.
class InclinoCtlForm final : public DepthProfileCtlForm {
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
