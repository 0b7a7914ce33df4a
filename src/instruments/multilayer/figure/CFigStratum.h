#pragma once

#include "document/depthprofile/CDepthProfileFigure.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFigWater;

// The displacement figure of one multi-layer movement gauge on a graph sheet:
// per survey date the movement of each anchor relative to the deepest one
// since its base date, in three patterns (0 A time change, 1 B shape, 2 C
// strain), with the frame, depth scale, soil column, an embedded water-level
// figure, legend and the title with its displacement scale arrow. The
// profiles have one style: LStyleX, LThickX, LColorX and LMarkX; DrawStyle
// is kept for the record only.
class CFigStratum final : public CDepthProfileFigure {
public:
    static constexpr int16_t TypeCode = 19;

    CFigStratum();
    ~CFigStratum() override;

    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the figure's settings dialog; true after OK changed the figure.
    bool ShowProperty() override;

    CFigWater* WaterFigure() const;

    // The gauge's Revision; 0 without a gauge.
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t gauge) const override;

protected:
    std::unique_ptr<CDepthProfileFigure> NewOfKind() const override;
    void SaveStyleFields(BinaryWriter& fn, const QString& SaveVersion) const override;
    void LoadStyleFields(BinaryReader& fn, const QString& LoadVersion) override;
    void SaveScaleFields(BinaryWriter& fn, const QString& SaveVersion) const override;
    void LoadScaleFields(BinaryReader& fn, int16_t FVersion, const QString& LoadVersion) override;

    int32_t DrawnGauge() const override;
    int16_t GaugeInputInterval(int32_t gauge) const override;
    int16_t LegendInterval(int32_t gauge) const override;
    bool HasSurveyAt(double date, int32_t gauge) const override;
    std::vector<double> SurveyDatesOf(int32_t gauge) const override;
    void DrawWater(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    double DrawProfiles(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k,
                        int32_t gauge) override;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const override;
};
