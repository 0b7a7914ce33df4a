#pragma once

#include "common/ColDate.h"
#include "document/CDrawCacheText.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CFontParam;
class PainterSurface;
class QImage;
class CViewInfo;

// The recorded screen drawing of a data figure: the drawing calls it made, in
// paper coordinates, replayed on later screen redraws instead of going through
// its data again. With the recording the figure keeps the values it computed
// on the way (axis range, a position, a value, the survey dates).
//
// A recording belongs to a data-state number (CacheNo) and to the values it was
// drawn from (figure box, graph frame, period, the figure's settings: the
// `drawnFrom` values); CacheCheck drops it as soon as either differs.
class CDrawCache {
public:
    CDrawCache();
    ~CDrawCache();
    CDrawCache(const CDrawCache&) = delete;
    CDrawCache& operator=(const CDrawCache&) = delete;

    double CacheDouble = 0.0; // a value of the figure's choosing

    bool IsCache() const { return isCache_; }
    bool IsCacheMaxMin() const { return isCacheMaxMin_; }
    bool IsCachePos() const { return isCachePos_; }
    int32_t AryNum() const { return int32_t(entries_.size()); }
    int32_t CacheNo() const { return cacheNo_; }
    // Entries the recording holds room for.
    int32_t Capacity() const { return capacity_; }
    int32_t GrowthStep() const { return growthStep_; }

    void CacheMaxMinData(double dMaxData, double dMinData);
    // The kept pair; both left as they are when none is kept.
    void GetMaxMinData(double& dMaxData, double& dMinData) const;
    void CachePosData(double x, double y);
    // A position kept without a recording, belonging to data state `CacheNo`
    // and drawn from `drawnFrom`: CacheCheck drops it as it drops a recording.
    void CachePosData(double x, double y, int32_t CacheNo, std::vector<double> drawnFrom);
    void GetPosData(double& x, double& y) const;
    // Keeps an own copy of the list; none for none.
    void CacheLstInpDate(const ColDate* dates);
    const ColDate* LstInpDate() const { return lstInpDate_.get(); }

    // Begins a recording sized for `DataNum` entries (a held one is dropped
    // first), belonging to data state `CacheNo` and drawn from `drawnFrom`.
    void CacheStart(int32_t DataNum, int32_t CacheNo, std::vector<double> drawnFrom = {});
    // The recording is complete; `CsvName` is not used.
    void CacheEnd(const QString& CsvName = {});
    // Back to the empty state.
    void CacheClear();
    // Drops a held recording, or a position kept with its data state, of
    // another data state or drawn from other values.
    void CacheCheck(int32_t CacheNo, const std::vector<double>& drawnFrom = {});
    // A recording thinned to the pixel columns of one screen grid holds only
    // what that grid shows: it is replayed on that grid alone.
    void CacheThinnedTo(std::vector<double> grid);
    // Drops a held recording thinned to another grid.
    void CacheCheckGrid(const std::vector<double>& grid);

    // Replays the recording onto the view at the pass's rate: lines, marks and
    // hatches within gStart..gEnd across the view's height, marks `MarkSize`
    // mm of output; the texts last. The view's pen and brush are put back, and no
    // pen or brush the replay created outlives it.
    void DrawCache(CViewInfo& vinfo, double rate, double gStart, double gEnd, double MarkSize);
    // The same for a figure whose lines and marks stay within its whole box:
    // they are kept within left..right and bottom..top, as they were drawn.
    void DrawCacheInBox(CViewInfo& vinfo, double rate, double left, double bottom, double right, double top,
                        double MarkSize);

    // Recording. Pens and brushes: thickness code and palette colour; slots 1 to 5.
    void CachePenDC(int16_t thickness, int16_t colour);
    void CacheCreatePenDC(int16_t PenNo, int16_t thickness, int16_t colour);
    void CacheSelectPenDC(int16_t PenNo);
    void CacheDeletePenDC();
    void CacheBrushDCMark(int16_t colour, int16_t Mark);
    void CacheBrushDC(int16_t colour, bool isPaint);
    void CacheCreateBrushDCMark(int16_t BrushNo, int16_t colour, int16_t Mark);
    void CacheCreateBrushDC(int16_t BrushNo, int16_t colour, bool isPaint);
    void CacheSelectBrushDC(int16_t BrushNo);
    void CacheDeleteBrushDC();
    // Lines take x1, y1, x2, y2; bars and hatches x1, x2, y1, y2.
    void CacheLineDCInBox(int16_t pattern, double x1, double y1, double x2, double y2);
    void CacheLineDCCare(int16_t pattern, double x1, double y1, double x2, double y2);
    void CacheDrawBarGraph(int16_t pattern, double x1, double x2, double y1, double y2);
    // The corners of the last recorded bar, unclipped.
    void RestoreBarGraph(double& x1, double& x2, double& y1, double& y2) const;
    void CacheDrawMarkInBox(int16_t MarkStyle, double x, double y);
    void CacheDrawHatch(int16_t kind, double x1, double x2, double y1, double y2);
    void CacheDrawHatchWithRange(int16_t kind, double x1, double x2, double y1, double y2);
    // A text (Cmd 1 full-width, 2 half-width) centred on (x, y); size 0 takes the
    // font's size.
    void CacheTextDC(int32_t Cmd, double x, double y, const QString& text, int16_t colour,
                     const CFontParam& FontParam, double size);

    // One recorded entry; a two-point command fills two in a row.
    struct Entry {
        int16_t cmd = 0;
        double x = 0.0;
        double y = 0.0;
        int16_t style = 0;
    };
    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<CDrawCacheText>* Texts() const { return texts_.get(); }

private:
    // Where a replay keeps its lines and marks (bars and hatches take only
    // left and right).
    struct ReplayBox {
        double left, bottom, right, top;
    };
    void Replay(CViewInfo& vinfo, double rate, const ReplayBox& box, double MarkSize);
    // The recorded lines, marks and hatches painted once for a screen view;
    // false where they are to be replayed.
    bool PasteLines(CViewInfo& vinfo, double rate, const ReplayBox& box, double MarkSize);
    void ReplayLines(CViewInfo& vinfo, double rate, const ReplayBox& box, double MarkSize);
    // Which of the dash patterns 1 to 4 the recorded lines use.
    std::array<bool, 4> DashedPatternsDrawn();
    void Record(int16_t cmd, double x, double y, int16_t style);

    std::vector<Entry> entries_;
    int32_t capacity_ = 0;
    int32_t initialSize_ = 0;
    int32_t growthStep_ = 100;
    bool isCache_ = false;
    int32_t cacheNo_ = 0;
    std::vector<double> drawnFrom_;
    std::vector<double> thinnedGrid_; // empty: not thinned
    double maxData_ = 0.0;
    double minData_ = 0.0;
    bool isCacheMaxMin_ = false;
    double posX_ = 0.0;
    double posY_ = 0.0;
    bool isCachePos_ = false;
    bool posKeyed_ = false; // the position carries its own data state
    std::unique_ptr<ColDate> lstInpDate_;
    std::unique_ptr<std::vector<CDrawCacheText>> texts_;
    // The picture of the lines for one view (see PasteLines), the view it
    // was painted for, and the state its painting left behind.
    std::unique_ptr<QImage> lines_;
    std::vector<QRect> linesParts_; // where it is painted
    std::vector<double> linesKey_;
    // Where the painting of the picture left the pen and the dashes.
    struct LinesLeave {
        int32_t x = 0;
        int32_t y = 0;
        std::array<double, 4> dashPhase{};
    };
    LinesLeave linesLeave_;
    bool repaintedLastPass_ = false;
    size_t dashedScanned_ = 0;
    std::array<bool, 4> dashedDrawn_{};
    int16_t lastPenThickness_ = -32768;
    int16_t lastPenColour_ = -32768;
    bool lastBrushPainted_ = false;
    int16_t lastBrushColour_ = -32768;
    double barX1_ = 0.0;
    double barX2_ = 0.0;
    double barY1_ = 0.0;
    double barY2_ = 0.0;
};
