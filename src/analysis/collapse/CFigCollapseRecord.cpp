// The failure-prediction figure's record inside a graph-sheet file or template.
#include "analysis/collapse/CFigCollapse.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/ProgramSettings.h"
#include "document/FigureBoxLimits.h"

namespace {

// The month-line pitch and start and the join rule after the points.
constexpr qsizetype TailBytes = 3 * qsizetype(sizeof(int16_t));

[[noreturn]] void ThrowBadCount()
{
    throw DataFileCountError(QStringLiteral("件数が正しくありません。"));
}

// A counted string whose count the rest of the file cannot hold (each
// character takes at least one byte) is garbage, not a short file.
QString ReadCheckedString(BinaryReader& fn)
{
    const qsizetype at = fn.Position();
    const int16_t chars = fn.ReadInt16();
    if (chars < 0 || chars > fn.Remaining())
        ThrowBadCount();
    fn.Seek(at);
    return fn.ReadLengthString();
}

// The points' records (CElementScatter::DataFileLoad: date, x and y, one
// reading each) read in one pass into a list sized once: a sheet may hold a
// million of them.
void ReadPoints(BinaryReader& fn, ColElementScatter& points)
{
    const int32_t count = fn.ReadInt32();
    if (count < 0 || count > fn.Remaining() / CElementScatter::RecordSize)
        ThrowBadCount();
    points.clear();
    points.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        double date = 0.0;
        double x = 0.0;
        double y = 0.0;
        fn.ReadDoubles(date, x, y);
        points.emplace_back(date, x, y);
    }
}

} // namespace

void CFigCollapse::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // A template belongs to no site: no instrument, no creep start, no answers, no points.
    const bool templateMode = Mode == TemplateMode;
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (const bool side : writeWaku_)
        fn.WriteBool(side);
    fn.WriteInt32(CalcType);
    fn.WriteInt16(DataType);
    fn.WriteLengthString(templateMode ? QString() : fileName);
    fn.WriteDouble(templateMode ? NoDate : CalcStartTime);
    fn.WriteInt16(CalcStep);
    fn.WriteInt16(CalcCount);
    fn.WriteInt16(CalcStepType);
    fn.WriteDouble(KuiSpan);
    fn.WriteDouble(templateMode ? NoDate : AnswerTime);
    fn.WriteDouble(templateMode ? MissingValue : AnswerKaiki);
    fn.WriteDouble(templateMode ? MissingValue : AnswerCollapse);
    AnswerFont.FileSave(fn, Mode);
    for (const Graph& graph : graphs_) {
        graph.line.DataFileSave(fn, Mode, SaveVersion);
        fn.WriteDouble(graph.markSize);
        fn.WriteLengthString(graph.title);
        graph.font.FileSave(fn, Mode);
    }
    DeFont.FileSave(fn, Mode);
    for (const auto& axis : scales_) {
        for (const ScaleValue& item : axis) {
            fn.WriteBool(item.automatic);
            fn.WriteDouble(item.value);
        }
    }
    fn.WriteDoubles(MemoriTimeStart, MemoriTimeEnd, MemoriTimePitch, MemoriTimeSubPitch);
    fn.WriteInt16(MeStyle);
    fn.WriteInt16(MeSubStyle);
    fn.WriteInt16(MeFontPos);
    MeFont.FileSave(fn, Mode);
    fn.WriteBool(bMemoriFlag);
    fn.WriteBool(bZeroFlag);
    fn.WriteBool(bMonthFlag);
    for (const CLineProperty* line : {&MemoriLine, &ZeroLine, &MonthLine})
        line->DataFileSave(fn, Mode, SaveVersion);
    if (SaveVersion >= QLatin1String(AnswerIndexVersion)) {
        fn.WriteDouble(StandardValue);
        fn.WriteInt32(AnswerTimeIndex);
    }
    // The room for every point is taken at once: the buffer grows (and is
    // copied) once for a million points, not once a collection.
    qsizetype pointBytes = 0;
    for (const ColElementScatter& points : series_)
        pointBytes += templateMode ? 0 : qsizetype(points.size()) * CElementScatter::RecordSize;
    fn.Reserve(pointBytes + qsizetype(SeriesCount) * qsizetype(sizeof(int32_t)) + TailBytes);
    for (const ColElementScatter& points : series_) {
        if (templateMode) {
            fn.WriteInt32(0);
            continue;
        }
        fn.WriteInt32(int32_t(points.size()));
        for (const CElementScatter& point : points)
            point.DataFileSave(fn, Mode, SaveVersion);
    }
    if (SaveVersion >= QLatin1String(MonthPitchVersion)) {
        fn.WriteInt16(LPitchG2);
        fn.WriteInt16(LStartG2);
    }
    if (SaveVersion >= QLatin1String(LineJoinVersion))
        fn.WriteInt16(LineKessokuType);
}

void CFigCollapse::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside from the defaults, so that a damaged record leaves the figure
    // as it was and nothing of its earlier state survives a good one.
    CFigCollapse read;
    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    FigureBoxLimits::CheckReadBox(read);
    for (bool& side : read.writeWaku_)
        side = fn.ReadBool();
    read.CalcType = fn.ReadInt32();
    read.DataType = fn.ReadInt16();
    read.fileName = ReadCheckedString(fn);
    read.CalcStartTime = fn.ReadDate();
    read.CalcStep = fn.ReadInt16();
    read.CalcCount = fn.ReadInt16();
    read.CalcStepType = fn.ReadInt16();
    read.KuiSpan = fn.ReadDouble();
    read.AnswerTime = fn.ReadDate();
    read.AnswerKaiki = fn.ReadDouble();
    read.AnswerCollapse = fn.ReadDouble();
    read.AnswerFont.FileLoad(fn, Mode);
    for (Graph& graph : read.graphs_) {
        graph.line.DataFileLoad(fn, Mode, LoadVersion);
        graph.markSize = fn.ReadDouble();
        graph.title = ReadCheckedString(fn);
        graph.font.FileLoad(fn, Mode);
    }
    read.DeFont.FileLoad(fn, Mode);
    for (auto& axis : read.scales_) {
        for (ScaleValue& item : axis) {
            item.automatic = fn.ReadBool();
            item.value = fn.ReadDouble();
        }
    }
    fn.ReadDoubles(read.MemoriTimeStart, read.MemoriTimeEnd, read.MemoriTimePitch, read.MemoriTimeSubPitch);
    read.MeStyle = fn.ReadInt16();
    read.MeSubStyle = fn.ReadInt16();
    read.MeFontPos = fn.ReadInt16();
    read.MeFont.FileLoad(fn, Mode);
    read.bMemoriFlag = fn.ReadBool();
    read.bZeroFlag = fn.ReadBool();
    read.bMonthFlag = fn.ReadBool();
    for (CLineProperty* line : {&read.MemoriLine, &read.ZeroLine, &read.MonthLine})
        line->DataFileLoad(fn, Mode, LoadVersion);
    if (LoadVersion >= QLatin1String(AnswerIndexVersion)) {
        read.StandardValue = fn.ReadDouble();
        read.AnswerTimeIndex = fn.ReadInt32();
    }
    for (ColElementScatter& points : read.series_)
        ReadPoints(fn, points);
    if (LoadVersion >= QLatin1String(MonthPitchVersion)) {
        read.LPitchG2 = fn.ReadInt16();
        read.LStartG2 = fn.ReadInt16();
    }
    read.LineKessokuType =
        LoadVersion >= QLatin1String(LineJoinVersion) ? fn.ReadInt16() : ProgramSettings.DefaultLineKessokuType;

    // The points are taken over, not copied: a sheet may hold a million.
    std::array<ColElementScatter, SeriesCount> points = std::move(read.series_);
    read.series_ = {};
    CopyFrom(read);
    series_ = std::move(points);
    // A loaded figure is always recalculated before it is drawn.
    bRecalcNeed = true;
}
