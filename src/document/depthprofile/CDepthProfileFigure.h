#pragma once

#include "common/ColDate.h"
#include "document/CDrawCache.h"
#include "document/CFigure.h"
#include "document/SingleInstrumentMembers.h"
#include "document/depthprofile/DepthProfileTraits.h"
#include "document/soil/CHistogramFigure.h"
#include "drawing/CFontParam.h"
#include "drawing/classlIndivStyle.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CGraphInfo;
class CViewInfo;
class QWidget;

// What the figures of one borehole's readings by depth share: the settings and
// their record, the box with its embedded water-level figure, the frame with
// the soil column and depth scale, the chosen-depth lines, the legend and the
// title with its scale arrow. A kind adds its values, its profiles and its
// draw pass. Stored flags are 16-bit: -1 on, 0 off.
class CDepthProfileFigure : public CFigure, public SingleInstrumentMembers {
public:
    // The type code of the water-level figure a depth profile embeds.
    static constexpr int16_t WaterTypeCode = 0;
    // The view kind of the CAD target.
    static constexpr int16_t CadViewMode = 50;
    // A survey date in a Qt date pattern ("yy/MM/dd hh:mm"); empty for no date.
    static QString FormatSurveyDate(double date, const QString& pattern);

    explicit CDepthProfileFigure(const DepthProfileTraits& traits);
    ~CDepthProfileFigure() override;

    QString fileName;
    // The single reference date of old records; a normal save sets it to the first reference date.
    mutable double OLD_DateStd = 0;
    QString KoName;
    CFontParam KoFont;
    QString Title;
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
    double MoveRate;
    int16_t LStyleNoInput = 2;
    int16_t isLDrawSightDayLine = 0, iLStyleSightDayLine = 0, iLThickSightDayLine = 0, iLColorSightDayLine = 0;
    int16_t isL5mLine = 0, iLStyle5mLine = 0, iLThick5mLine = 0, iLColor5mLine = 0;
    int16_t AccumFromBottom = -1;
    int16_t AutoMePitch = -1;
    int16_t AutoMeSubPitch = 0;
    double MePitch = 2.5;
    double MeSubPitch = 0;
    CHistogramFigure HistogramData;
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
    int16_t FigType() const override { return traits_.TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) final;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const final;
    std::unique_ptr<CFigure> Copy() const final;
    // The base figure alone moves; a later geometry change brings the water figure into line.
    void Move(double dx, double dy) override;

    // The pass: the water level beneath, the survey-day and chosen-depth lines,
    // the profiles (recorded on screen, replayed while nothing they were drawn
    // from changed), the own date row, legend, frame and title. Without the
    // instrument the frame gets no depth scale and DrawDepth is kept.
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // The deepest depth the last pass handed to the depth scale (-100: none).
    double LastDeepest() const { return lastDeepest_; }
    // The instrument's revision for the recording; 0 without one.
    virtual int32_t GetCacheNo() const = 0;
    // The size of a recording of the instrument's profiles.
    virtual int32_t GetCacheDataNum(int32_t gauge) const = 0;

    // Drops the recording of this figure and of its water-level figure.
    void CacheClear();
    const CDrawCache& DrawCache() const { return cache_; }
    // The label of the scale arrow: BaseMoveRate / MoveRate to one decimal and
    // the kind's unit; empty for a MoveRate of 0.
    QString ScaleBarText() const;
    // Frame, title band with the soil column and depth scale, depth grid lines;
    // a pass draws it over its profiles. start is the plot's left edge, k paper
    // mm per metre (0: no depth scale), deepest the bottom depth that gets a
    // label of its own (-100: none). A MeSubPitch that follows MePitch, or is
    // too fine to draw, is set as drawn and kept.
    void DrawFrame(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double k, double deepest);

protected:
    // The direction code of horizontal text.
    static constexpr int16_t TextHorizontal = 1;

    QString DataName() const override { return fileName; }
    const ColDate& UndrawnDates() const override { return LstDateUndraw; }
    void SetUndrawnDates(ColDate dates) override { LstDateUndraw = std::move(dates); }

    // ---- What the draw pass asks of the kind ----
    // The drawn instrument, loaded on demand; -1 when the site has none.
    virtual int32_t DrawnGauge() const = 0;
    virtual int16_t GaugeInputInterval(int32_t gauge) const = 0;
    virtual bool HasSurveyAt(double date, int32_t gauge) const = 0;
    virtual std::vector<double> SurveyDatesOf(int32_t gauge) const = 0;
    // The input interval whose time the legend rows of the individual styles show.
    virtual int16_t LegendInterval(int32_t gauge) const;
    // Whether DrawStyle 0 names its direction "(X)".
    virtual bool NamesSingleDirection(int32_t gauge) const;
    virtual void DrawWater(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) = 0;
    // Every profile of the pass; the deepest depth for the scale (-100: none).
    virtual double DrawProfiles(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k,
                                int32_t gauge) = 0;
    // Everything a recording was drawn from besides the instrument's revision.
    virtual std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;

    // A new figure of the same kind with its defaults.
    virtual std::unique_ptr<CDepthProfileFigure> NewOfKind() const = 0;
    // The profiles' styles and marks, which follow the undrawn dates.
    virtual void SaveStyleFields(BinaryWriter& fn, const QString& SaveVersion) const;
    virtual void LoadStyleFields(BinaryReader& fn, const QString& LoadVersion);
    // The survey-date and scale lines with the depth-scale pitches, which
    // follow LStyleNoInput.
    virtual void SaveScaleFields(BinaryWriter& fn, const QString& SaveVersion) const;
    virtual void LoadScaleFields(BinaryReader& fn, int16_t FVersion, const QString& LoadVersion);
    // The kind's own record fields, which follow the soil column.
    virtual void SaveKindFields(BinaryWriter& /*fn*/, const QString& /*SaveVersion*/) const {}
    virtual void LoadKindFields(BinaryReader& /*fn*/, const QString& /*LoadVersion*/) {}
    // The kind's own settings, for copies and for a record read aside.
    virtual void CopyKindSettings(const CDepthProfileFigure& /*from*/) {}

    // Runs a kind's settings dialog over the main window: its answer, or false
    // after a failure in it, which is reported.
    static bool ShowSettingsDialog(const std::function<bool(QWidget* owner)>& show);
    // One unit of a gauge's input interval in days: an hour, a minute, a second or a day.
    static double IntervalDays(int16_t interval);
    // What a kind hands to the profile drawing for one direction.
    struct ProfileRun {
        int16_t axis = 0; // 0 X, 1 Y, 2 composite
        int16_t inputInterval = 0;
        int32_t surveys = 0;
        std::function<double(int32_t survey)> dateOf;
        // The survey's points as (depth, value), deepest first, only the rows
        // with a value; called in survey order for the dates that are drawn.
        std::function<void(int32_t survey, std::vector<std::pair<double, double>>& points)> pointsOf;
        // A point below the figure still becomes the point the next one is joined to.
        bool belowBecomesPrevious = false;
        // The profile reaches `extension` m below its deepest point from the origin.
        bool belowDeepest = false;
        double extension = 0;
    };
    // Whole seconds between two dates, as the time axis counts them.
    static double SecondsBetween(double from, double to);
    // Whether the sheet's period lets profiles be placed: not empty, and for
    // pattern A at least one whole second.
    bool ProfilesDrawable(const CGraphInfo& ginfo) const;
    // The profiles of every survey that is drawn, between the plot edges x0
    // and x1 at k paper mm per metre, recorded when the pass records.
    void DrawProfileRun(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k,
                        const ProfileRun& profile);
    // The shared settings and the sheet's frame a recording is drawn from.
    std::vector<double> SettingsDrawnFrom(const CGraphInfo& ginfo) const;
    // The depths the sheet's depth chart marks, as lines across the plot with their labels.
    void DrawDepthLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k);
    // xSuffix: DrawStyle 0 names its direction "(X)"; interval: the gauge's
    // input interval, which gives the individual styles' time rows.
    void DrawLegend(CViewInfo& vinfo, double rate, double start, double end, CGraphInfo& ginfo, bool xSuffix,
                    int16_t interval);
    void DrawTitle(CViewInfo& vinfo, double rate, double start, double end);
    void DrawSurveyDayLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, int32_t gauge);

    // DrawStyle as the drawing reads it: 0 for a kind of one direction.
    int16_t DirectionStyle() const { return traits_.SingleDirection ? int16_t(0) : DrawStyle; }

    std::array<int16_t, 4> wakuFlags_{-1, -1, -1, -1};
    std::unique_ptr<CFigure> water_;
    bool bUseCache_ = false;
    CDrawCache cache_;
    double lastDeepest_ = -100;

private:
    void CopySettingsFrom(const CDepthProfileFigure& from);

    const DepthProfileTraits& traits_;
};
