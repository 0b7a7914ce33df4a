#pragma once

#include "document/CDrawCache.h"
#include "document/CFigure.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CGraphInfo;
class CViewInfo;

// What every chart of readings against date shares: a box the width of the
// sheet's graph with a title column, a plot area and a legend column, an
// optional partner chart drawn in the same box, the value scale and its axis,
// the zero, grid and month lines, and the screen recording of the series.
// The kinds (extensometer, tiltmeter, anchor load, water level...) derive from
// it, add what they draw and write their own records.
class CTimeChartFigure : public CFigure {
public:
    // Reference dates up to this value count as not set.
    static constexpr double NoDateStd = -657403.0;

    CTimeChartFigure();
    ~CTimeChartFigure() override;

    QString Title;
    CFontParam TiFont;
    CFontParam DeFont;
    double DateStd = NoDateStd;
    bool AutoDataYMax = true;
    bool AutoDataYMin = true;
    bool AutoMePitch = true;
    bool AutoMeSubPitch = true;
    double DataYMax = 0.0;
    double DataYMin = 0.0;
    int16_t MeStyle = 2;
    double MePitch = 10.0;
    int16_t MeSubStyle = 2;
    double MeSubPitch = 2.0;
    int16_t MeFontPos = 1;
    CFontParam MeFont;
    bool DrawG0 = true;
    int16_t LStyleG0 = 0;
    int16_t LThickG0 = 0;
    int16_t LColorG0 = 0;
    bool DrawG1 = false;
    int16_t LStyleG1 = 0;
    int16_t LThickG1 = 0;
    int16_t LColorG1 = 0;
    bool DrawG2 = false;
    int16_t LStyleG2 = 0;
    int16_t LThickG2 = 0;
    int16_t LColorG2 = 0;
    int16_t LPitchG2 = 1;
    int16_t LStartG2 = 1;
    // 0 joins a line across a missing reading, any other value breaks it there.
    int16_t LineKessokuType = 0;
    // Mark size of every series and of the legend samples.
    double LSize = 0.5;

    bool IsDateStdSet() const { return DateStd > NoDateStd; }

    // The box setters write the partner too.
    void SetBottom(double value) override;
    void SetLeft(double value) override;
    void SetWidth(double value) override;
    void SetHeight(double value) override;
    void SetColor(int16_t value) override;
    void SetThick(int16_t value) override;
    void SetStyle(int32_t value) override;

    CFigure* FigShare() const override { return partner_.get(); }
    // A partner takes this chart's box and pen and draws no frame side.
    void SetFigShare(std::unique_ptr<CFigure> partner) override;
    bool IsShared() const override { return isShared_; }
    void SetIsShared(bool value) override { isShared_ = value; }
    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;

    // Moves the box and the partner with it, so that the two stay one chart.
    void Move(double dx, double dy) override;

    // Drops the screen recording, the partner's too.
    void CacheClear();
    const CDrawCache& Cache() const { return cache_; }

protected:
    // The partner as read from a file, taken as it stands.
    void AdoptPartner(std::unique_ptr<CFigure> partner) { partner_ = std::move(partner); }
    // Copies everything this class holds (partner through its own Copy) into `to`.
    void CopyChartInto(CTimeChartFigure& to) const;
    // Takes over everything this class holds from a chart read aside, the box
    // as it stands and the partner as it was read.
    void TakeChartFrom(CTimeChartFigure& from);

    // The values the screen recording depends on besides the data: box, graph
    // frame and period, scale and the common settings; a kind appends its own.
    std::vector<double> ChartDrawnFrom(const CGraphInfo& ginfo) const;
    // Before a pass that may replay: keeps the recording only while the data
    // state `cacheNo`, the values it was drawn from and the screen grid it was
    // thinned to (zoom and scroll) are unchanged; without a recording a kept
    // range is dropped.
    void CheckCacheBeforeDraw(int32_t cacheNo, const std::vector<double>& drawnFrom, const CViewInfo& vinfo,
                              double rate);

    CDrawCache cache_;
    // Set at the start of each pass: whether this pass records or replays.
    bool useCache_ = false;

private:
    // The settings members (not the box, frame sides or partner).
    void CopyCommonInto(CTimeChartFigure& to) const;

    std::unique_ptr<CFigure> partner_;
    bool isShared_ = false;
    std::array<bool, 4> writeWaku_{true, true, true, true};
};
