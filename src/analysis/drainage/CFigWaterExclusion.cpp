/*
 * Keeps the figure's state: defaults, copying, the settings handed to a trial calculation,
 * frame-side flags and the settings dialog. Copy builds a default figure and runs CopyFrom on it,
 * so whatever CopyFrom holds back stays at its default in the copy. Both CopyFrom and Init end
 * without a partner, and CopyFrom also empties the screen recording.
 */
#include "analysis/drainage/CFigWaterExclusion.h"

#include "analysis/drainage/WaterExclusionForm.h"
#include "common/CommonTXModule.h"

CFigWaterExclusion::CFigWaterExclusion()
{
    Init();
}

CFigWaterExclusion::~CFigWaterExclusion() = default;

bool CFigWaterExclusion::FSUBInitEffectiveRainList(int32_t prmvlngTrialNCount, int32_t prmvlngTrialAlphaCount)
{
    // Tested before the casts below, where a negative bound would turn into a huge size.
    if (prmvlngTrialNCount < 0 || prmvlngTrialAlphaCount < 0)
        return false;
    // Bounds are inclusive, so 1 and 1 give 2×2 tallies and 0 and 0 still give one. The cast comes
    // before the addition, which keeps the largest bound from overflowing 32 bits.
    const TrialTallyTable empty(size_t(prmvlngTrialNCount) + 1,
                                std::vector<TrialTally>(size_t(prmvlngTrialAlphaCount) + 1));
    before_ = empty;
    after_ = empty;
    return true;
}

void CFigWaterExclusion::Init()
{
    // The cast limits the assignment to the settings base, leaving the CFigure part alone.
    static_cast<WaterExclusionFigureSettings&>(*this) = WaterExclusionFigureSettings{};
    SetHeight(50.0);
    writeWaku_ = {true, true, true, true};
    partner_.reset();
    isShared_ = false;
    FSUBInitEffectiveRainList(1, 1);
}

void CFigWaterExclusion::CopyFrom(const CFigure& aSrc)
{
    // The pointer form of the cast yields null for another class instead of throwing.
    const auto* src = dynamic_cast<const CFigWaterExclusion*>(&aSrc);
    if (!src)
        return;
    // The copied settings come from the source; the drawing's own curve, bar
    // and line-position fields stay the target's.
    const WaterExclusionFigureSettings own = *this;
    // Everything is taken over first and the exceptions are put back from `own`, so a setting
    // newly added to the struct is copied unless it also gets a line below.
    static_cast<WaterExclusionFigureSettings&>(*this) = *src;
    DrawStyle = own.DrawStyle;
    LStyle = own.LStyle;
    LThick = own.LThick;
    lColor = own.lColor;
    HStyle = own.HStyle;
    DrawJKRain = own.DrawJKRain;
    Alpha = own.Alpha;
    RDays = own.RDays;
    DrawG1 = own.DrawG1;
    LStyleG1 = own.LStyleG1;
    LThickG1 = own.LThickG1;
    LColorG1 = own.LColorG1;
    PracticalFormulaType = own.PracticalFormulaType;
    BarWidthUserCheck = own.BarWidthUserCheck;
    BarWidthUser = own.BarWidthUser;
    LstDateUndraw = own.LstDateUndraw;
    DrawFigFromDateStd = own.DrawFigFromDateStd;
    dblDrawBeforeExecStartPos = own.dblDrawBeforeExecStartPos;
    dblDrawBeforeExecEndPos = own.dblDrawBeforeExecEndPos;
    dblDrawAfterExecStartPos = own.dblDrawAfterExecStartPos;
    dblDrawAfterExecEndPos = own.dblDrawAfterExecEndPos;
    // The drawing names the gauge the judgement used, even where a template
    // load left the source's own fileName empty.
    fileName = src->RainDataName;

    CopyBaseRecordFrom(*src);
    writeWaku_ = src->writeWaku_;
    partner_.reset();
    isShared_ = false;
    before_ = src->before_;
    after_ = src->after_;
    // What was recorded belongs to the settings just replaced.
    cache_.CacheClear();
}

WaterExclusionSettings CFigWaterExclusion::TrialSettings() const
{
    // A setting not assigned here keeps its WaterExclusionSettings default, so a new judgement
    // input needs its own line.
    WaterExclusionSettings settings;
    settings.AlphaTrialBegin = AlphaTrialBegin;
    settings.AlphaTrialEnd = AlphaTrialEnd;
    settings.AlphaTrialInc = AlphaTrialInc;
    settings.NTrialBegin = NTrialBegin;
    settings.NTrialEnd = NTrialEnd;
    settings.NTrialInc = NTrialInc;
    settings.CalcEffectRainClass = CalcEffectRainClass;
    settings.RainDataName = RainDataName;
    settings.EffectRainDataName = EffectRainDataName;
    settings.HasIncludedTodayData = HasIncludedTodayData;
    settings.FluctuationDataName = FluctuationDataName;
    settings.FluctuationForJudge = FluctuationForJudge;
    settings.DepthForJudge = DepthForJudge;
    settings.ExpandCalcClass = ExpandCalcClass;
    settings.BeginDateInBeforeExec = BeginDateInBeforeExec;
    settings.EndDateInBeforeExec = EndDateInBeforeExec;
    settings.BeginDateInAfterExec = BeginDateInAfterExec;
    settings.EndDateInAfterExec = EndDateInAfterExec;
    return settings;
}

bool CFigWaterExclusion::WriteWaku(int16_t index) const
{
    // The range test short-circuits before the array access; an index outside 0..3 answers false.
    return index >= 0 && index < 4 && writeWaku_[size_t(index)];
}

void CFigWaterExclusion::SetWriteWaku(int16_t index, bool value)
{
    if (index >= 0 && index < 4)
        writeWaku_[size_t(index)] = value;
}

std::unique_ptr<CFigure> CFigWaterExclusion::Copy() const
{
    auto copy = std::make_unique<CFigWaterExclusion>();
    copy->CopyFrom(*this);
    return copy;
}

void CFigWaterExclusion::Move(double /*dx*/, double /*dy*/) {}

bool CFigWaterExclusion::ShowProperty()
{
    // The form is handed this figure itself and lives only for the length of the call.
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        WaterExclusionForm form(owner);
        return form.ShowInDirect(*this);
    });
}
