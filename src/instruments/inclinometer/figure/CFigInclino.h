#pragma once

#include "common/ColDate.h"
#include "document/CDrawCache.h"
#include "document/CFigure.h"
#include "document/ISingleInstrumentFigure.h"
#include "document/soil/CHistogramFigure.h"
#include "drawing/CFontParam.h"
#include "drawing/classlIndivStyle.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CFigWater;
class CGraphInfo;
class CViewInfo;

namespace InclinoFigureDetail {

// The sheet's view of a single-instrument figure, for a figure that keeps its
// instrument name and undrawn dates in plain members of the same names.
class SingleInstrument : public ISingleInstrumentFigure {
public:
    QString fileName() const final { return DataName(); }
    const ColDate& LstDateUndraw() const final { return UndrawnDates(); }
    void SetLstDateUndraw(ColDate dates) final { SetUndrawnDates(std::move(dates)); }

protected:
    virtual QString DataName() const = 0;
    virtual const ColDate& UndrawnDates() const = 0;
    virtual void SetUndrawnDates(ColDate dates) = 0;
};

} // namespace InclinoFigureDetail

// The displacement figure of one borehole inclinometer on a graph sheet: its
// surveys' profiles by depth in three patterns (0 A time chart, 1 B profile,
// 2 C strain), with the frame, depth scale, soil column, an embedded water-level
// figure, legend and title. Stored flags are 16-bit: -1 on, 0 off.
class CFigInclino final : public CFigure, public InclinoFigureDetail::SingleInstrument {
public:
    static constexpr int16_t TypeCode = 1;
    // The view kind of the CAD target.
    static constexpr int16_t CadViewMode = 50;
    // A survey date in a Qt date pattern ("yy/MM/dd hh:mm"); empty for no date.
    static QString FormatSurveyDate(double date, const QString& pattern);

    CFigInclino();
    ~CFigInclino() override;

    QString fileName;
    // The single reference date of old records; a normal save sets it to the first reference date.
    mutable double OLD_DateStd = 0;
    QString KoName;
    CFontParam KoFont;
    QString Title = QStringLiteral("孔内傾斜計変動図");
    CFontParam TiFont;
    ColDate LstDateUndraw;
    int16_t LStyleX = 0, LThickX = 0, LColorX = 0;
    int16_t LStyleY = 3, LThickY = 0, LColorY = 12;
    int16_t LStyleXY = 1, LThickXY = 0, LColorXY = 2;
    int16_t LMarkX = 0, LMarkY = 0, LMarkXY = 0;
    double LSize = 0.5;
    double SiHeight = 20;
    CFontParam SiFont;
    double DrawDepth = 50;
    CFontParam MeFont;
    // 0 X, 1 Y, 2 X and Y, 3 the composite of both.
    int16_t DrawStyle = 0;
    int16_t Extend = -1;
    int16_t ShowDate = -1;
    double MoveRate = 1;
    int16_t LStyleNoInput = 2;
    int16_t isLDrawSightDayLine = 0, iLStyleSightDayLine = 0, iLThickSightDayLine = 0, iLColorSightDayLine = 0;
    int16_t isL5mLine = 0, iLStyle5mLine = 0, iLThick5mLine = 0, iLColor5mLine = 0;
    int16_t AccumFromBottom = -1;
    int16_t AutoMePitch = -1;
    int16_t AutoMeSubPitch = 0;
    double MePitch = 2.5;
    double MeSubPitch = 0;
    CHistogramFigure HistogramData;
    int16_t bDeltaLastSurvey = 0;
    double BaseMoveRate = 20;
    int32_t DrawPattern = 0;
    int32_t DrawFigFromDateStd = 1;
    ColDate ListDateStandard;
    int16_t LColorGeneral = 9;
    int16_t bChangedGeneral = -1;
    int16_t BlnIsOldStyleLegend = 0;
    classlIndivStyle PCLsIndivStyleList;
    // 0 X drawn in front (Y first), 1 Y in front.
    int16_t XYDrawType = 0;

    // ---- CFigure ----
    void SetBottom(double value) override;
    void SetLeft(double value) override;
    void SetWidth(double value) override;
    void SetHeight(double value) override;
    void SetColor(int16_t value) override;
    void SetThick(int16_t value) override;
    void SetStyle(int32_t value) override;
    CFigure* FigShare() const override;
    // A water-level figure becomes the embedded one; none detaches it; another kind changes nothing.
    void SetFigShare(std::unique_ptr<CFigure> partner) override;
    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;
    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // The base figure alone moves; a later geometry change brings the water figure into line.
    void Move(double dx, double dy) override;
    bool ShowProperty() override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    CFigWater* WaterFigure() const { return water_.get(); }
    // Drops the recording of this figure and of its water-level figure.
    void CacheClear();
    const CDrawCache& DrawCache() const { return cache_; }
    // Whether the last pass continued the profiles below the deepest row.
    bool DrawnBelowDeepest() const { return bDrawBelowDeepest_; }
    // The deepest depth the last pass handed to the depth scale (-100: none).
    double LastDeepest() const { return lastDeepest_; }

    // The series mode of a drawing: 3 x kind + axis, kind 0 interval, 1
    // cumulative, 2 change since the previous survey, 3 strain; axis 0 X, 1 Y,
    // 2 composite. In drawing order; empty when nothing is drawn.
    std::vector<int16_t> SeriesModes() const;
    // The label of the displacement scale bar: BaseMoveRate / MoveRate to one
    // decimal and "ｍｍ"; empty for a MoveRate of 0.
    QString ScaleBarText() const;
    // The gauge's revision; 0 without a gauge.
    int32_t GetCacheNo() const;
    int32_t GetCacheDataNum(int32_t gauge) const;

protected:
    QString DataName() const override { return fileName; }
    const ColDate& UndrawnDates() const override { return LstDateUndraw; }
    void SetUndrawnDates(ColDate dates) override { LstDateUndraw = std::move(dates); }

private:
    int32_t Gauge() const;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSurveyDayLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, int32_t gauge);
    void DrawDepthLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k);
    double DrawSeries(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k, int32_t gauge,
                      int16_t mode);
    void DrawLegend(CViewInfo& vinfo, double rate, double start, double end, CGraphInfo& ginfo);
    void DrawTitle(CViewInfo& vinfo, double rate, double start, double end);
    void DrawFrame(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double k, double deepest);

    std::array<int16_t, 4> wakuFlags_{-1, -1, -1, -1};
    std::unique_ptr<CFigWater> water_;
    bool bDrawBelowDeepest_ = false;
    bool bUseCache_ = false;
    double lastDeepest_ = -100;
    CDrawCache cache_;
};
