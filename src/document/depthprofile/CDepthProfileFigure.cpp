/*
 * Keeps the settings, box and embedded water-level figure of a depth profile consistent, and
 * supplies what decides whether recorded profiles can be replayed. The setters for box and pen
 * update the base figure first and then pass the value to the water-level figure, if there is one.
 * Copy builds a new figure of the same kind and transfers the partner, the box and pen, the frame
 * flags and the settings in that order. SettingsDrawnFrom turns the settings into a list of
 * numbers that the draw pass hands to the cache, both when checking a recording and when starting
 * one.
 */
#include "document/depthprofile/CDepthProfileFigure.h"

#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"

#include <QDateTime>

#include <cmath>
#include <exception>
#include <new>

// The traits are kept by reference and must outlive the figure. Title and MoveRate read the
// parameter because traits_ is declared last and is not yet bound when they are initialised.
CDepthProfileFigure::CDepthProfileFigure(const DepthProfileTraits& traits)
    : Title(QString::fromUtf16(traits.Title)), MoveRate(traits.MoveRate), traits_(traits)
{
    TiFont.Size = 5;
    HistogramData.InitData();
    CFigure::SetHeight(150);
}

CDepthProfileFigure::~CDepthProfileFigure() = default;

// Dates are days counted from 30 December 1899, with the time as the fraction: 2.5 gives 1 January
// 1900, 12:00. UTC keeps daylight-saving changes from shifting the time.
QString CDepthProfileFigure::FormatSurveyDate(double date, const QString& pattern)
{
    // NaN, infinities and far-off values give an empty text; the limit also keeps the millisecond
    // count well inside 64 bits.
    if (date == NoDate || !std::isfinite(date) || std::fabs(date) > 3.0E6)
        return {};
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)
        .addMSecs(qint64(std::llround(date * 86400000.0)))
        .toString(pattern);
}

bool CDepthProfileFigure::ShowSettingsDialog(const std::function<bool(QWidget* owner)>& show)
{
    // bad_alloc derives from std::exception, so its handler must come first to be reached. Either
    // failure ends in the false below, which a caller cannot tell from a dialog that answered
    // false.
    try {
        // MainWindow is a hook that may be unset; the dialog then gets no owner.
        return show(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

// A code that matches none of the three counts as a whole day.
double CDepthProfileFigure::IntervalDays(int16_t interval)
{
    return interval == IntervalHour ? 1.0 / 24 : interval == IntervalMinute ? 1.0 / 1440
           : interval == IntervalSecond ? 1.0 / 86400 : 1.0;
}

// ---- Geometry: the water-level figure always covers the same box ----

void CDepthProfileFigure::SetBottom(double value)
{
    CFigure::SetBottom(value);
    if (water_)
        water_->SetBottom(value);
}

void CDepthProfileFigure::SetLeft(double value)
{
    CFigure::SetLeft(value);
    if (water_)
        water_->SetLeft(value);
}

// The draw pass sets the width from the sheet each time through this override, so a width set
// elsewhere lasts only until the next pass that is drawn.
void CDepthProfileFigure::SetWidth(double value)
{
    CFigure::SetWidth(value);
    if (water_)
        water_->SetWidth(value);
}

void CDepthProfileFigure::SetHeight(double value)
{
    CFigure::SetHeight(value);
    if (water_)
        water_->SetHeight(value);
}

// The pen follows the same rule as the box. No CacheClear is needed after these setters, since
// SettingsDrawnFrom includes their values.
void CDepthProfileFigure::SetColor(int16_t value)
{
    CFigure::SetColor(value);
    if (water_)
        water_->SetColor(value);
}

void CDepthProfileFigure::SetThick(int16_t value)
{
    CFigure::SetThick(value);
    if (water_)
        water_->SetThick(value);
}

void CDepthProfileFigure::SetStyle(int32_t value)
{
    CFigure::SetStyle(value);
    if (water_)
        water_->SetStyle(value);
}

void CDepthProfileFigure::Move(double dx, double dy)
{
    // The base setters are named outright to bypass the overrides above, so the water-level figure
    // keeps its old left and bottom until SetLeft and SetBottom are called.
    CFigure::SetLeft(Left() + dx);
    CFigure::SetBottom(Bottom() + dy);
}

// The figure keeps ownership; the pointer is valid only until SetFigShare replaces or drops the
// partner. Null when there is none.
CFigure* CDepthProfileFigure::FigShare() const
{
    return water_.get();
}

// Takes ownership in every case: a partner of another kind is destroyed on return, while the
// present one stays.
void CDepthProfileFigure::SetFigShare(std::unique_ptr<CFigure> partner)
{
    if (!partner) {
        water_.reset();
        return;
    }
    if (partner->FigType() != WaterTypeCode)
        return;
    // The partner is prepared and flagged before it is stored; storing it then releases the former
    // one.
    PreparePartner(*this, *partner);
    partner->SetIsSharedByT(true);
    water_ = std::move(partner);
}

// An index outside 0 to 3 reads as off here and is ignored by the setter. Any non-zero flag counts
// as on.
bool CDepthProfileFigure::WriteWaku(int16_t index) const
{
    return index >= 0 && index < 4 && wakuFlags_[size_t(index)] != 0;
}

void CDepthProfileFigure::SetWriteWaku(int16_t index, bool value)
{
    if (index >= 0 && index < 4)
        wakuFlags_[size_t(index)] = value ? -1 : 0;
}

// ---- Copies ----

void CDepthProfileFigure::CopySettingsFrom(const CDepthProfileFigure& from)
{
    // A new shared setting needs a line here, or copies silently keep its default. Box, pen, frame
    // flags and partner are left to Copy, and the drawing cache is not carried over.
    fileName = from.fileName;
    OLD_DateStd = from.OLD_DateStd;
    KoName = from.KoName;
    KoFont = from.KoFont.Copy();
    Title = from.Title;
    TiFont = from.TiFont.Copy();
    LstDateUndraw = from.LstDateUndraw.Copy();
    LStyleX = from.LStyleX, LThickX = from.LThickX, LColorX = from.LColorX;
    LStyleY = from.LStyleY, LThickY = from.LThickY, LColorY = from.LColorY;
    LStyleXY = from.LStyleXY, LThickXY = from.LThickXY, LColorXY = from.LColorXY;
    LMarkX = from.LMarkX, LMarkY = from.LMarkY, LMarkXY = from.LMarkXY;
    LSize = from.LSize;
    SiHeight = from.SiHeight;
    SiFont = from.SiFont.Copy();
    DrawDepth = from.DrawDepth;
    MeFont = from.MeFont.Copy();
    DrawStyle = from.DrawStyle;
    Extend = from.Extend;
    ShowDate = from.ShowDate;
    MoveRate = from.MoveRate;
    LStyleNoInput = from.LStyleNoInput;
    isLDrawSightDayLine = from.isLDrawSightDayLine;
    iLStyleSightDayLine = from.iLStyleSightDayLine;
    iLThickSightDayLine = from.iLThickSightDayLine;
    iLColorSightDayLine = from.iLColorSightDayLine;
    isL5mLine = from.isL5mLine;
    iLStyle5mLine = from.iLStyle5mLine;
    iLThick5mLine = from.iLThick5mLine;
    iLColor5mLine = from.iLColor5mLine;
    AccumFromBottom = from.AccumFromBottom;
    AutoMePitch = from.AutoMePitch;
    AutoMeSubPitch = from.AutoMeSubPitch;
    MePitch = from.MePitch;
    MeSubPitch = from.MeSubPitch;
    HistogramData.CopyData(from.HistogramData);
    BaseMoveRate = from.BaseMoveRate;
    DrawPattern = from.DrawPattern;
    DrawFigFromDateStd = from.DrawFigFromDateStd;
    ListDateStandard = from.ListDateStandard.Copy();
    LColorGeneral = from.LColorGeneral;
    bChangedGeneral = from.bChangedGeneral;
    BlnIsOldStyleLegend = from.BlnIsOldStyleLegend;
    PCLsIndivStyleList = from.PCLsIndivStyleList.FClsCopy();
    XYDrawType = from.XYDrawType;
    // Does nothing unless a kind overrides it; a kind with settings of its own must do so for them
    // to reach the copy.
    CopyKindSettings(from);
}

// NewOfKind supplies the concrete type, so one final method serves all kinds. The copy starts
// without a recording and draws its profiles afresh on its first pass.
std::unique_ptr<CFigure> CDepthProfileFigure::Copy() const
{
    std::unique_ptr<CDepthProfileFigure> copy = NewOfKind();
    // Attached before the setters below run, so that they also bring the partner's copy to this
    // box and pen.
    if (water_)
        copy->SetFigShare(water_->Copy());
    copy->SetBottom(Bottom());
    copy->SetLeft(Left());
    copy->SetWidth(Width());
    copy->SetHeight(Height());
    copy->SetColor(Color());
    copy->SetThick(Thick());
    copy->SetStyle(Style());
    for (int16_t side = 0; side < 4; ++side)
        copy->SetWriteWaku(side, WriteWaku(side));
    copy->CopySettingsFrom(*this);
    return copy;
}

// ---- Recording ----

void CDepthProfileFigure::CacheClear()
{
    // The water-level figure has a recording of its own, so clearing only this one would leave the
    // other to be replayed.
    cache_.CacheClear();
    if (water_)
        CacheModule::ClearFigureCache(water_.get());
}

// Whatever the shared profile drawing reads must be listed here, or a change to it would replay an
// outdated recording. The title and the survey-day line settings are absent because those parts
// are drawn on every pass, outside the recording. The order matters only in that both uses build
// it alike.
std::vector<double> CDepthProfileFigure::SettingsDrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from{Left(), Bottom(), Width(), Height(), double(Color()), double(Thick()), double(Style()),
                             ginfo.DateStart, ginfo.DateEnd, ginfo.WidthTitle(), ginfo.WidthLegend(),
                             ginfo.SurveyDateTop, SiHeight, DrawDepth, double(DrawStyle), double(Extend),
                             double(ShowDate), MoveRate, LSize, double(LStyleX), double(LThickX), double(LColorX),
                             double(LStyleY), double(LThickY), double(LColorY), double(LStyleXY), double(LThickXY),
                             double(LColorXY), double(LMarkX), double(LMarkY), double(LMarkXY),
                             double(AccumFromBottom), double(DrawPattern), double(LColorGeneral),
                             double(bChangedGeneral), double(XYDrawType), double(MeFont.Size), double(MeFont.Color)};
    for (int32_t i = 1; i <= ListDateStandard.count(); ++i)
        from.push_back(ListDateStandard.Item(i));
    // The -1 closes a list of variable length. Reference date 5 with depth 7 gives 5, -1, 7, -1,
    // while reference dates 5 and 7 with no depth give 5, 7, -1, -1; without the separators both
    // would read 5, 7.
    from.push_back(-1);
    for (int32_t i = 1; i <= ginfo.LstDepth.count(); ++i)
        from.push_back(ginfo.LstDepth.Item(i));
    from.push_back(-1);
    for (int32_t i = 1; i <= LstDateUndraw.count(); ++i)
        from.push_back(LstDateUndraw.Item(i));
    from.push_back(-1);
    // Empty entries are skipped and each style adds four numbers. Being last, this list needs no
    // closing -1.
    for (const classlIndivStyle::Member& style : PCLsIndivStyleList.NewEnum())
        if (style)
            from.insert(from.end(), {style->PDAtDate, double(style->PINtLineColor), double(style->PINtLineStyle),
                                     double(style->PINtMarkStyle)});
    return from;
}
