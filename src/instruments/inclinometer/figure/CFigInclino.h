#pragma once

#include "document/depthprofile/CDepthProfileFigure.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CFigWater;
class CGraphInfo;
class CViewInfo;

// The displacement figure of one borehole inclinometer on a graph sheet: its
// surveys' profiles by depth in three patterns (0 A time chart, 1 B profile,
// 2 C strain), with the frame, depth scale, soil column, an embedded water-level
// figure, legend and title. Stored flags are 16-bit: -1 on, 0 off.
class CFigInclino final : public CDepthProfileFigure {
public:
    static constexpr int16_t TypeCode = 1;

    CFigInclino();
    ~CFigInclino() override;

    int16_t bDeltaLastSurvey = 0;

    // ---- CFigure ----
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    bool ShowProperty() override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    CFigWater* WaterFigure() const;
    // Whether the last pass continued the profiles below the deepest row.
    bool DrawnBelowDeepest() const { return bDrawBelowDeepest_; }

    // The series mode of a drawing: 3 x kind + axis, kind 0 interval, 1
    // cumulative, 2 change since the previous survey, 3 strain; axis 0 X, 1 Y,
    // 2 composite. In drawing order; empty when nothing is drawn.
    std::vector<int16_t> SeriesModes() const;
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t gauge) const override;

protected:
    std::unique_ptr<CDepthProfileFigure> NewOfKind() const override;
    void SaveKindFields(BinaryWriter& fn, const QString& SaveVersion) const override;
    void LoadKindFields(BinaryReader& fn, const QString& LoadVersion) override;
    void CopyKindSettings(const CDepthProfileFigure& from) override;
    int32_t DrawnGauge() const override;
    int16_t GaugeInputInterval(int32_t gauge) const override;
    bool HasSurveyAt(double date, int32_t gauge) const override;
    std::vector<double> SurveyDatesOf(int32_t gauge) const override;
    void DrawWater(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    double DrawProfiles(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k,
                        int32_t gauge) override;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const override;

private:
    double DrawSeries(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k, int32_t gauge,
                      int16_t mode);

    bool bDrawBelowDeepest_ = false;
};
