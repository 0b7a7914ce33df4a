/*
 * Keeps the settings, answers and point collections of one failure-time prediction figure, and
 * computes the answers again on demand. PickData passes the settings to CollapsePrediction::Run,
 * moves the returned collections into series_, takes over the answers and then has CalcMemori
 * renew the automatic scales. The connection point, the check of the scan's end and the data term
 * are read from those stored results, so they describe the last run, not settings changed since.
 * bRecalcNeed ties the two together: while it is set, the scales are left to the pending run. The
 * instrument is looked up by name at each query, and its index is not kept.
 */
#include "analysis/collapse/CFigCollapse.h"

#include "analysis/collapse/CollapseCtlForm.h"
#include "analysis/collapse/CollapsePrediction.h"

#include "common/CommonTXModule.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"

#include <cmath>

namespace {

// The correlation of the last trial may still be rising by less than this
// without the scan counting as stopped short.
constexpr double RisingCorrelation = 1E-8;

// Turns a kind and an index into a header, or null for a negative index, an index past the table
// or another kind, so the callers can pass on a failed lookup (-1) unchecked. The pointer leads
// into the gauge table itself; read it at once and do not keep it.
const InstHeader* HeaderOf(int16_t kind, int32_t index)
{
    if (index < 0)
        return nullptr;
    if (kind == CFigCollapse::ExtensometerKind && size_t(index) < ExpandGauges.size())
        return &ExpandGauges[size_t(index)].Header;
    if (kind == CFigCollapse::OtherSeriesKind && size_t(index) < OtherGauges.size())
        return &OtherGauges[size_t(index)].Header;
    return nullptr;
}

} // namespace

CFigCollapse::CFigCollapse()
{
    InitData();
}

CFigCollapse::~CFigCollapse() = default;

// Serves both the constructor and CopyFrom, so a new field needs its default here as well as a
// line in CopyFrom. The screen recordings in caches_ are not touched.
void CFigCollapse::InitData()
{
    // The box of a new plain figure, but 250 mm high.
    SetBottom(0.0);
    SetLeft(0.0);
    SetWidth(100.0);
    SetHeight(250.0);
    SetColor(0);
    SetThick(0);
    SetStyle(0);
    writeWaku_ = {true, true, true, true};

    CalcType = CollapseTertiaryCreep;
    DataType = ExtensometerKind;
    fileName.clear();
    CalcStartTime = NoDate;
    // Step 10 in unit 2 (minutes) with 250 trials reaches 2500 minutes, about 41.7 hours, past the
    // last reading.
    CalcStep = 10;
    CalcCount = 250;
    CalcStepType = 2;
    KuiSpan = 10.0;
    AnswerTime = NoDate;
    AnswerKaiki = MissingValue;
    AnswerCollapse = MissingValue;
    AnswerFont = CFontParam{};
    AnswerFont.Size = 5.0;
    AnswerFont.Color = 12;
    DeFont = CFontParam{};
    MemoriTimeStart = NoDate;
    MemoriTimeEnd = NoDate;
    MemoriTimePitch = 1.0;
    MemoriTimeSubPitch = 0.25;
    MeStyle = 2;
    MeSubStyle = 2;
    MeFontPos = 1;
    MeFont = CFontParam{};
    bMemoriFlag = bZeroFlag = bMonthFlag = false;
    MemoriLine = ZeroLine = MonthLine = CLineProperty{};

    // Each graph first gets the common title and font; the special titles and colours must follow
    // this loop, which would otherwise overwrite them. The measured and predicted graphs keep the
    // common title.
    for (Graph& graph : graphs_) {
        graph = Graph{};
        graph.title = QStringLiteral("変動量");
        graph.font.Direction = 0;
        graph.font.Size = 5.0;
    }
    graphs_[CollapseGraphCorrelation].title = QStringLiteral("相関図");
    graphs_[CollapseGraphFailureTimes].title = QStringLiteral("崩壊予測時間");
    graphs_[CollapseGraphMeasured].line.lColor = 10;
    graphs_[CollapseGraphPredicted].line.lColor = 13;
    graphs_[CollapseGraphFailureTimes].line.lColor = 12;
    graphs_[CollapseGraphFailureTimes].line.LMark = 9;
    graphs_[CollapseGraphCorrelation].line.lColor = 12;

    for (auto& axis : scales_)
        axis.fill(ScaleValue{});
    for (ColElementScatter& points : series_)
        points.clear();
    StandardValue = 0.0;
    // GetConnectionPoint accepts only an index above 0, so -1 means that the secondary-creep and
    // inverse-velocity methods have no connection point yet.
    AnswerTimeIndex = -1;
    LPitchG2 = 1;
    LStartG2 = 1;
    bRecalcNeed = false;
    LineKessokuType = 0;
}

void CFigCollapse::CopyFrom(const CFigCollapse& source)
{
    // Without this test a self-copy would lose everything, since InitData below would reset the
    // source too.
    if (&source == this)
        return;
    // This leaves bRecalcNeed false and nothing below sets it, so the copy keeps the copied
    // results until a recalculation is asked for.
    InitData();
    CopyBaseRecordFrom(source);
    writeWaku_ = source.writeWaku_;
    CalcType = source.CalcType;
    DataType = source.DataType;
    fileName = source.fileName;
    CalcStartTime = source.CalcStartTime;
    CalcStep = source.CalcStep;
    CalcCount = source.CalcCount;
    CalcStepType = source.CalcStepType;
    KuiSpan = source.KuiSpan;
    AnswerTime = source.AnswerTime;
    AnswerKaiki = source.AnswerKaiki;
    AnswerCollapse = source.AnswerCollapse;
    AnswerFont = source.AnswerFont.Copy();
    graphs_ = source.graphs_;
    DeFont = source.DeFont.Copy();
    scales_ = source.scales_;
    MemoriTimeStart = source.MemoriTimeStart;
    MemoriTimeEnd = source.MemoriTimeEnd;
    MemoriTimePitch = source.MemoriTimePitch;
    MemoriTimeSubPitch = source.MemoriTimeSubPitch;
    MeStyle = source.MeStyle;
    MeSubStyle = source.MeSubStyle;
    MeFontPos = source.MeFontPos;
    MeFont = source.MeFont.Copy();
    bMemoriFlag = source.bMemoriFlag;
    bZeroFlag = source.bZeroFlag;
    bMonthFlag = source.bMonthFlag;
    MemoriLine = source.MemoriLine.Copy();
    ZeroLine = source.ZeroLine.Copy();
    MonthLine = source.MonthLine.Copy();
    StandardValue = source.StandardValue;
    AnswerTimeIndex = source.AnswerTimeIndex;
    series_ = source.series_;
    LPitchG2 = source.LPitchG2;
    LStartG2 = source.LStartG2;
    LineKessokuType = source.LineKessokuType;
}

// A graph out of range yields one static object shared by all figures. It is reset at each call,
// so what a caller writes into it does not reach a later caller.
CLineProperty& CFigCollapse::LineData(int16_t graph)
{
    static CLineProperty outside;
    outside = CLineProperty{};
    return IsGraph(graph) ? graphs_[size_t(graph)].line : outside;
}

const CLineProperty& CFigCollapse::LineData(int16_t graph) const
{
    static const CLineProperty outside;
    return IsGraph(graph) ? graphs_[size_t(graph)].line : outside;
}

void CFigCollapse::SetLineData(int16_t graph, const CLineProperty& line)
{
    if (IsGraph(graph))
        graphs_[size_t(graph)].line = line;
}

double CFigCollapse::MarkSize(int16_t graph) const
{
    return IsGraph(graph) ? graphs_[size_t(graph)].markSize : 0.0;
}

void CFigCollapse::SetMarkSize(int16_t graph, double size)
{
    if (IsGraph(graph))
        graphs_[size_t(graph)].markSize = size;
}

QString CFigCollapse::Title(int16_t graph) const
{
    return IsGraph(graph) ? graphs_[size_t(graph)].title : QString();
}

void CFigCollapse::SetTitle(int16_t graph, const QString& title)
{
    if (IsGraph(graph))
        graphs_[size_t(graph)].title = title;
}

CFontParam& CFigCollapse::FontData(int16_t graph)
{
    static CFontParam outside;
    outside = CFontParam{};
    return IsGraph(graph) ? graphs_[size_t(graph)].font : outside;
}

const CFontParam& CFigCollapse::FontData(int16_t graph) const
{
    static const CFontParam outside;
    return IsGraph(graph) ? graphs_[size_t(graph)].font : outside;
}

void CFigCollapse::SetFontData(int16_t graph, const CFontParam& font)
{
    if (IsGraph(graph))
        graphs_[size_t(graph)].font = font;
}

bool CFigCollapse::IsAutoMemori(int16_t axis, int16_t item) const
{
    return IsScale(axis, item) && scales_[size_t(axis)][size_t(item)].automatic;
}

void CFigCollapse::SetIsAutoMemori(int16_t axis, int16_t item, bool automatic)
{
    if (IsScale(axis, item))
        scales_[size_t(axis)][size_t(item)].automatic = automatic;
}

double CFigCollapse::MemoriValue(int16_t axis, int16_t item) const
{
    return IsScale(axis, item) ? scales_[size_t(axis)][size_t(item)].value : MissingValue;
}

void CFigCollapse::SetMemoriValue(int16_t axis, int16_t item, double value)
{
    if (IsScale(axis, item))
        scales_[size_t(axis)][size_t(item)].value = value;
}

ColElementScatter& CFigCollapse::CollapseDataArray(int16_t series)
{
    static ColElementScatter outside;
    outside.clear();
    return IsSeries(series) ? series_[size_t(series)] : outside;
}

const ColElementScatter& CFigCollapse::CollapseDataArray(int16_t series) const
{
    static const ColElementScatter outside;
    return IsSeries(series) ? series_[size_t(series)] : outside;
}

void CFigCollapse::SetCollapseDataArray(int16_t series, ColElementScatter points)
{
    if (IsSeries(series))
        series_[size_t(series)] = std::move(points);
}

bool CFigCollapse::IsCollectionExist(int16_t series) const
{
    return IsSeries(series) && !series_[size_t(series)].empty();
}

void CFigCollapse::GetRangeData(int16_t Course, double& getMin, double& getMax) const
{
    getMin = getMax = MissingValue;
    if (!IsSeries(Course))
        return;
    bool found = false;
    for (const CElementScatter& point : series_[size_t(Course)]) {
        const double x = point.DataX;
        // NoDate is skipped only among the failure times; in the other collections DataX is a
        // quantity, and a number equal to NoDate counts like any other.
        if (x == MissingValue || (Course == CollapseSeriesFailureTimes && x == NoDate))
            continue;
        // The first usable value sets both ends, so the MissingValue they start with never enters
        // a comparison. Values 3, missing, 1 give 1 and 3.
        if (!found) {
            getMin = getMax = x;
            found = true;
        } else {
            getMin = MathModule::MinValue(getMin, x);
            getMax = MathModule::MaxValue(getMax, x);
        }
    }
    // The failure-time collection holds dates.
    if (Course == CollapseSeriesFailureTimes && !found)
        getMin = getMax = NoDate;
}

std::optional<CElementScatter> CFigCollapse::GetConnectionPoint() const
{
    const ColElementScatter& picked = series_[CollapseSeriesPicked];
    std::optional<CElementScatter> point;
    if (CalcType == CollapseTertiaryCreep) {
        // Searched from the end, so the last valid reading is taken and missing ones after it are
        // passed over.
        for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
            if (it->IsValid(MissingValue, false)) {
                point = *it;
                break;
            }
        }
    } else if (CalcType == CollapseSecondaryCreep || CalcType == CollapseInverseVelocity) {
        // Positions counted from 1: the answer was taken at this picked reading.
        const int64_t position = int64_t(AnswerTimeIndex) + (CalcType == CollapseSecondaryCreep ? 1 : 2);
        // With AnswerTimeIndex 4, secondary creep takes position 5, which is picked[4], and
        // inverse velocity position 6, which is picked[5]. An index of 0 or below, or a position
        // past the readings, gives no point.
        if (AnswerTimeIndex > 0 && int64_t(picked.size()) >= position)
            point = picked[size_t(position - 1)];
    }
    // The picked readings are held relative to StandardValue. It is added to the local copy only:
    // a stored 12.5 with a reference of 100 is returned as 112.5, and the collection stays as it
    // is.
    if (point)
        point->DataX += StandardValue;
    return point;
}

bool CFigCollapse::IsCollapseTimeRight() const
{
    if (CalcType != CollapseTertiaryCreep)
        return true;
    const ColElementScatter& trials = series_[CollapseSeriesTrials];
    const size_t n = trials.size();
    // DataX of a trial is its correlation: 0.9990 followed by 0.9991 is still rising at the end,
    // so a later candidate might fit better.
    if (n >= 2 && trials[n - 1].DataX - trials[n - 2].DataX > RisingCorrelation)
        return false;
    // The best candidate being the last one tried also leaves the maximum open. The comparison is
    // exact and relies on AnswerTime holding the very PlotDate of that trial.
    if (n >= 1 && trials[n - 1].PlotDate == AnswerTime)
        return false;
    return true;
}

// A kind other than the two gives -1, as does a name not found. Since the lookup is made afresh, a
// change of fileName or DataType takes effect in the next query.
int32_t CFigCollapse::GetFileIndex() const
{
    if (DataType == ExtensometerKind)
        return ExpandModule::FindExpandGauge(fileName, true);
    if (DataType == OtherSeriesKind)
        return OtherModule::FindOtherGauge(fileName, true);
    return -1;
}

bool CFigCollapse::IsExistKeikiName(int16_t kind, const QString& name) const
{
    // A figure whose instrument no longer exists answers false even when the name matches.
    if (GetFileIndex() < 0 || name != fileName)
        return false;
    return kind == -1 || kind == DataType;
}

// Falls back to mm for an extensometer and for an other series that cannot be found.
QString CFigCollapse::GetUnitString() const
{
    if (DataType == OtherSeriesKind) {
        const int32_t index = GetFileIndex();
        if (index >= 0 && size_t(index) < OtherGauges.size())
            return OtherGauges[size_t(index)].ValueUnit;
    }
    return QStringLiteral("mm");
}

QString CFigCollapse::GetReverseVunitString() const
{
    return QStringLiteral("(分/") + GetUnitString() + QStringLiteral(")");
}

// The default settings give "10 分"; an unknown unit leaves the number with its trailing space.
QString CFigCollapse::GetCalcStepText() const
{
    QString text = QString::number(CalcStep) + QLatin1Char(' ');
    switch (CalcStepType) {
    case 0:
        return text + QStringLiteral("日");
    case 1:
        return text + QStringLiteral("時間");
    case 2:
        return text + QStringLiteral("分");
    default:
        return text;
    }
}

QString CFigCollapse::GetSokusen() const
{
    const InstHeader* header = HeaderOf(DataType, GetFileIndex());
    return header ? header->LineName : QString();
}

QString CFigCollapse::GetBlockName() const
{
    const InstHeader* header = HeaderOf(DataType, GetFileIndex());
    return header ? header->BlockName : QString();
}

double CFigCollapse::GetAltitude() const
{
    const InstHeader* header = HeaderOf(DataType, GetFileIndex());
    // MissingValue rather than 0, which could be a real elevation.
    return header ? header->Position.Elevation : MissingValue;
}

bool CFigCollapse::PickData(bool MustCalc)
{
    // False here means that nothing was run; a caller passing MustCalc as false cannot tell it
    // from a failed run.
    if (!bRecalcNeed && !MustCalc)
        return false;
    // The braces fill the request by position, so this order must match its fields. The cast of
    // CalcStep is explicit because braces reject an implicit change from integer to floating
    // point.
    CollapseOutcome outcome = CollapsePrediction::Run(
        {CalcType, DataType, fileName, CalcStartTime, double(CalcStep), CalcStepType, CalcCount, KuiSpan});
    // Done for a failed run as well, so old points do not stay beside the new answers.
    for (int16_t series = 0; series < int16_t(outcome.Series.size()); ++series)
        SetCollapseDataArray(series, std::move(outcome.Series[size_t(series)]));
    AnswerTime = outcome.AnswerTime;
    AnswerKaiki = outcome.AnswerKaiki;
    AnswerCollapse = outcome.AnswerCollapse;
    AnswerTimeIndex = outcome.AnswerTimeIndex;
    // A run that yields no reference value leaves the former one in place.
    if (outcome.StandardValue)
        StandardValue = *outcome.StandardValue;
    // Every run, a failed one too, ends by renewing the automatic scales.
    CalcMemori(-1, MustCalc);
    // Cleared only after CalcMemori, which does nothing when neither this flag nor MustCalc is
    // set; clearing it earlier would leave the scales stale in a run from RecalcIfNeeded. A failed
    // run clears it too and is therefore not repeated at each pass.
    bRecalcNeed = false;
    return outcome.Ok;
}

void CFigCollapse::RecalcIfNeeded()
{
    PickData(false);
}

void CFigCollapse::RenewAutoScalesAfterSettings()
{
    // The flag is false in this branch, so MustCalc has to be true for CalcMemori to act.
    if (!bRecalcNeed)
        CalcMemori(-1, true);
}

bool CFigCollapse::WriteWaku(int16_t index) const
{
    return index >= 0 && index < 4 && writeWaku_[size_t(index)];
}

void CFigCollapse::SetWriteWaku(int16_t index, bool value)
{
    if (index >= 0 && index < 4)
        writeWaku_[size_t(index)] = value;
}

std::unique_ptr<CFigure> CFigCollapse::Copy() const
{
    auto copy = std::make_unique<CFigCollapse>();
    copy->CopyFrom(*this);
    return copy;
}

void CFigCollapse::Move(double dx, double dy)
{
    CFigure::Move(dx, dy);
}

bool CFigCollapse::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        CollapseCtlForm form(owner);
        return form.ShowInDirect(*this);
    });
}

// The term starts with the readings and is stretched to the predicted failure and the last
// candidate: readings up to day 100, an answer at 102.5 and a last trial at 104 end it at 104.
// Without readings StartDate stays NoDate even if an answer moves EndDate, so callers must test
// both.
void CFigCollapse::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = EndDate = NoDate;
    const int32_t index = GetFileIndex();
    if (index >= 0) {
        double first = NoDate;
        double last = NoDate;
        if (DataType == ExtensometerKind)
            ExpandModule::GetExpandDataTerm(index, first, last);
        else
            OtherModule::GetOtherDataTerm(index, first, last);
        if (first != NoDate) {
            StartDate = first;
            EndDate = last;
        }
    }
    if (AnswerTime != NoDate)
        EndDate = MathModule::MaxValue(EndDate, AnswerTime);
    const ColElementScatter& trials = series_[CollapseSeriesTrials];
    if (CalcType == CollapseTertiaryCreep && !trials.empty())
        EndDate = MathModule::MaxValue(EndDate, trials.back().PlotDate);
    // A term whose ends count as the same date is widened to one day, so that it has a length: 100
    // to 100 becomes 100 to 101.
    if (StartDate != NoDate && TypeModule::IsSameDate(EndDate, StartDate, 0))
        EndDate = StartDate + 1.0;
}
