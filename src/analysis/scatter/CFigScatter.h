#pragma once

#include "analysis/correlation/CElementScatter.h"
#include "analysis/scatter/ScatterFigureBase.h"

#include <QString>

#include <cstdint>

// The scatter diagram of a graph sheet: one instrument series (horizontal
// axis) against another (vertical axis), both sampled over one period at a
// common step and paired on equal dates, each pair drawn as a mark against two
// value scales. The pairs of the last recalculation are kept in memory and in
// the sheet file; the figure samples again only at the first drawing after it
// was marked with bRecalcNeed.
class CFigScatter final : public ScatterFigureBase {
public:
    static constexpr int16_t TypeCode = 23;
    // The first save version that writes the axis titles in their own series
    // records.
    static constexpr const char* OwnTitlesVersion = "5.90.000";

    CFigScatter();
    ~CFigScatter() override;

    ColElementScatter samplingArray;

    // The automatic scale values of both axes from samplingArray, for the
    // figure's height; nothing changes without points.
    void CalcMemori();
    // Samples and pairs both series again when marked, then renews the
    // automatic scales and clears the mark; with an axis instrument missing
    // (CalcStep negative) points, scales and mark stay.
    void Recalculate();

    // The latest paired date; NoDate without points.
    double LastPointDate() const;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // The settings dialog (ScatterCtlForm) over the main window; true after OK,
    // which marks the figure for recalculation.
    bool ShowProperty() override;
    // An inclinometer axis must be sampled again (its depths may have
    // changed with the sheet); otherwise the scales follow the new height.
    void RenewAutoScalesAfterSettings() override;

    // The series record as a save version can hold it: elevation water
    // levels, anchor loads and flow meters become "no instrument" before
    // NewSeriesVersion.
    static CDataScatter SeriesForVersion(const CDataScatter& series, const QString& saveVersion)
    {
        return ScatterFigureBase::SeriesForVersion(series, saveVersion, OldElevation::Cleared);
    }

private:
    void DrawFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate);
    void DrawPoints(CViewInfo& vinfo, double rate) const;
};
