#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/scatter/ScatterLayout.h"
#include "common/Values.h"
#include "document/CFigure.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

// The scatter diagram of a graph sheet: one instrument series (horizontal
// axis) against another (vertical axis), both sampled over one period at a
// common step and paired on equal dates, each pair drawn as a mark against two
// value scales. The pairs of the last recalculation are kept in memory and in
// the sheet file; the figure samples again only at the first drawing after it
// was marked with bRecalcNeed.
class CFigScatter final : public CFigure {
public:
    static constexpr int16_t TypeCode = 23;
    // The first save version that writes the axis titles in their own series
    // records, and the first that can hold elevation, anchor-load and
    // flow-meter series.
    static constexpr const char* OwnTitlesVersion = "5.90.000";
    static constexpr const char* NewSeriesVersion = "6.90.021";
    // The end of an open period: 9999-12-01.
    static constexpr double OpenPeriodEnd = 2958435.0;

    CFigScatter();
    ~CFigScatter() override;

    QString HeadTitle = QStringLiteral("散布図");
    CFontParam HeadFont = DefaultHeadFont();
    CFontParam MeFont;
    double DateFigureStart = NoDate;
    double DateFigureEnd = NoDate;
    int16_t isDateNoLimit = FileFalse;
    int16_t PickupType = 2; // 0 largest, 1 smallest, 2 mean
    int16_t LMark = 1;      // MarkKindCode of the points
    double LSize = 0.5;     // mm
    int16_t isSubLine = FileFalse;
    int16_t CalcStep = 0;   // InputInterval of the last sampling; negative: an instrument was missing
    int16_t isSquareDraw = FileFalse;
    ColElementScatter samplingArray;
    int16_t bRecalcNeed = FileFalse;

    // Index 0 the horizontal series, 1 the vertical; std::out_of_range for
    // another index, as for the line settings (0 to 2) and frame sides (0 to 3).
    const CDataScatter& ScatAxis(int16_t index) const;
    CDataScatter& ScatAxis(int16_t index);
    void SetScatAxis(int16_t index, CDataScatter series);
    // Colour, thickness and pattern codes by ScatterLineIndex: 0 the marks,
    // 1 the grid lines, 2 the axis lines and ticks.
    int16_t lColor(int16_t index) const;
    void SetlColor(int16_t index, int16_t value);
    int16_t LThick(int16_t index) const;
    void SetLThick(int16_t index, int16_t value);
    int16_t LStyle(int16_t index) const;
    void SetLStyle(int16_t index, int16_t value);

    // Whether either axis series plots an instrument of the kind (and, for the
    // second, of exactly that name).
    bool IsExistKeikiKind(int32_t kind) const;
    bool IsExistKeikiName(int32_t kind, const QString& name) const;
    // The same for any of the kinds: one pass over the series for a list.
    bool IsExistKeikiName(std::span<const int32_t> kinds, const QString& name) const;

    // The automatic scale values of both axes from samplingArray, for the
    // figure's height; nothing changes without points.
    void CalcMemori();
    // Samples and pairs both series again when marked, then renews the
    // automatic scales and clears the mark; with an axis instrument missing
    // (CalcStep negative) points, scales and mark stay.
    void Recalculate();

    // Both axis series valid: a scale range and an instrument in the site.
    bool HasValidAxes() const;
    // The latest paired date; NoDate without points.
    double LastPointDate() const;
    // The plot area of the last drawing; -1E+308 in every field before one.
    ScatterLayout::PlotArea PlotArea() const { return {PlotLeft, PlotBottom, PlotWidth, PlotHeight}; }

    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;
    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // The settings dialog (ScatterCtlForm) over the main window; true after OK,
    // which marks the figure for recalculation.
    bool ShowProperty() override;
    // The figure adds nothing to the sheet's automatic period.
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // An inclinometer axis must be sampled again (its depths may have
    // changed with the sheet); otherwise the scales follow the new height.
    void RenewAutoScalesAfterSettings() override;

    // Exchanges the two series' titles and title-font values, each series
    // keeping the rest: older records hold each title in the other series.
    static void ExchangeAxisTitles(CDataScatter& x, CDataScatter& y);
    // The series record as a save version can hold it: elevation water
    // levels, anchor loads and flow meters become "no instrument" before
    // NewSeriesVersion.
    static CDataScatter SeriesForVersion(const CDataScatter& series, const QString& saveVersion);

private:
    static CFontParam DefaultHeadFont()
    {
        CFontParam font;
        font.Size = 5.0;
        return font;
    }
    // Every stored member but the base record and the points.
    void CopySettingsInto(CFigScatter& to) const;

    void DrawFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate);
    void DrawAxes(CViewInfo& vinfo, double rate) const;
    void DrawPoints(CViewInfo& vinfo, double rate) const;

    std::array<int16_t, 4> writeWaku_{FileTrue, FileTrue, FileTrue, FileTrue};
    std::array<CDataScatter, 2> scatAxis_;
    std::array<int16_t, 3> lColor_{};
    std::array<int16_t, 3> lStyle_{};
    std::array<int16_t, 3> lThick_{};
    double PlotWidth = MissingValue;
    double PlotHeight = MissingValue;
    double PlotLeft = MissingValue;
    double PlotBottom = MissingValue;
};
