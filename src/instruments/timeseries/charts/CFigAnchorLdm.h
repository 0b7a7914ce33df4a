#pragma once

#include "document/timechart/CSlotChartFigure.h"

#include <array>

struct TimeChartPlot;

// The chart of up to 100 anchor load meters against date, in kN, with each
// anchor's chosen reference loads drawn as labelled horizontal lines. Loads are
// drawn as stored: the chart has no reference date.
class CFigAnchorLdm final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCode = 36;
    static constexpr int RefLoadKinds = 6;

    CFigAnchorLdm();
    ~CFigAnchorLdm() override;

    // Stored for the settings dialog; never read while drawing.
    bool IsSharedByT = false;
    // 1: the automatic scale keeps 0 at an end when every load lies on one side of it.
    int16_t DrawStyle = 0;
    bool BLnAncLdm_IsShowRefLegend = false;
    bool BLnAncLdm_IsShowName = false;
    bool BLnAncLdm_IsShowMark = false;
    bool BLnAncLdm_IsShowLoadMtr = false;

    // Series lines and marks kept between the bottom and top of the frame too.
    bool PBLnDrawFrameRange() const { return drawFrameRange_; }
    void SetPBLnDrawFrameRange(bool value) { drawFrameRange_ = value; }

    // Whether reference load `kind` (0 Td, 1 Ta, 2 Tus, 3 Tys, 4 Tug, 5 Pt) of
    // slot `index`'s anchor is drawn.
    bool RefLoadFlag(int kind, int16_t index) const;
    void SetRefLoadFlag(int kind, int16_t index, bool value);
    bool PBLnDsgAnchorPwr(int16_t i) const { return RefLoadFlag(0, i); }
    void SetPBLnDsgAnchorPwr(int16_t i, bool v) { SetRefLoadFlag(0, i, v); }
    bool PBLnPermAnchorPwr(int16_t i) const { return RefLoadFlag(1, i); }
    void SetPBLnPermAnchorPwr(int16_t i, bool v) { SetRefLoadFlag(1, i, v); }
    bool PBLnTendonUltLd(int16_t i) const { return RefLoadFlag(2, i); }
    void SetPBLnTendonUltLd(int16_t i, bool v) { SetRefLoadFlag(2, i, v); }
    bool PBLnTendonYieldLd(int16_t i) const { return RefLoadFlag(3, i); }
    void SetPBLnTendonYieldLd(int16_t i, bool v) { SetRefLoadFlag(3, i, v); }
    bool PBLnTendonUltPullFrc(int16_t i) const { return RefLoadFlag(4, i); }
    void SetPBLnTendonUltPullFrc(int16_t i, bool v) { SetRefLoadFlag(4, i, v); }
    bool PBLnFixingTnslFrc(int16_t i) const { return RefLoadFlag(5, i); }
    void SetPBLnFixingTnslFrc(int16_t i, bool v) { SetRefLoadFlag(5, i, v); }

    // The whole scale from the data, whatever the Auto flags; nothing without data.
    void GetLayoutFromGraph();
    void FSUbCacheClear() { CacheClear(); }

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    bool ShowProperty() override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // The largest and smallest load and chosen reference load over the plotted
    // slots; max -99999.999 and min 99999.999 when there is none.
    void GetDataRange(double& max, double& min) const;
    void SetAutoScale(double max, double min);
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t k) const;

    // The label of a reference-load line: bit 1 the name, bit 2 the symbol,
    // bit 4 the load in kN, each followed by a blank but the load.
    static QString GetRefLoadLabel(int flags, const QString& name, const QString& symbol, double value);
    static QString RefLoadName(int kind);
    static QString RefLoadSymbol(int kind);

private:
    // Which reference loads of a slot's anchor are drawn, by kind.
    using RefLoadFlags = std::array<bool, RefLoadKinds>;
    void CopyOwnInto(CFigAnchorLdm& to) const;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawRefLoads(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartSlot& slot,
                      const RefLoadFlags& flags, const std::array<double, RefLoadKinds>& loads,
                      CDrawCache* recording) const;
    void DrawLegend(CViewInfo& view, double rate, double x) const;

    std::array<RefLoadFlags, SlotCount> refLoads_{};
    bool drawFrameRange_ = false;
};
