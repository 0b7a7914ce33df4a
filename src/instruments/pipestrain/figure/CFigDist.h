#pragma once

#include "document/depthprofile/CDepthProfileFigure.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFigWater;

// The strain figure of one pipe strain gauge on a graph sheet: its surveys'
// strain profiles by depth in three patterns (0 A time change, 1 B profile,
// 2 C strain), with the frame, depth scale, soil column, an embedded
// water-level figure, legend and the title with its strain scale arrow.
class CFigDist final : public CDepthProfileFigure {
public:
    static constexpr int16_t TypeCode = 4;

    CFigDist();
    ~CFigDist() override;

    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the figure's settings dialog; true after OK changed the figure.
    bool ShowProperty() override;

    CFigWater* WaterFigure() const;

    // The profile codes of the pass, in drawing order; empty when nothing is drawn.
    std::vector<int16_t> ProfileCodes() const;
    // The gauge's ChangeCount; 0 without a gauge.
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t gauge) const override;

    // The profiles of one profile code (0-2 interval, 3-5 summed from the
    // deepest row, 9-10 less the next row below; X, Y, composite in turn)
    // between the plot edges x0 and x1 at k paper mm per metre. The draw pass
    // calls it once per code. The deepest measured depth of the reference
    // survey, or -100 when nothing could be drawn.
    double DrawProfileLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k,
                            int32_t gauge, int16_t code);

protected:
    std::unique_ptr<CDepthProfileFigure> NewOfKind() const override;
    int32_t DrawnGauge() const override;
    int16_t GaugeInputInterval(int32_t gauge) const override;
    bool HasSurveyAt(double date, int32_t gauge) const override;
    std::vector<double> SurveyDatesOf(int32_t gauge) const override;
    bool NamesSingleDirection(int32_t gauge) const override;
    void DrawWater(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    double DrawProfiles(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k,
                        int32_t gauge) override;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const override;
};
