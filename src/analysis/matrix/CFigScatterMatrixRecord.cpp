// The scatter matrix's record inside a graph-sheet file or template, with the
// rules by which older save versions hold it. The reader trusts no stored
// count: each is bounded by the bytes left.
#include "analysis/matrix/CFigScatterMatrix.h"

#include "analysis/correlation/ScatterRecordRules.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

void CFigScatterMatrix::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // An older format has no record for the figure; its sheet writes a blank
    // row in its place.
    if (ScatterRecordRules::IsBefore(SaveVersion, FirstRecordVersion))
        return;
    const bool asTemplate = Mode == CDataScatter::TemplateMode;
    CFigure::FileSave(fn, Mode, SaveVersion);
    SaveSides(fn);
    for (int16_t idx : {HorizontalSeries, VerticalSeries})
        ForEachCell([&](int16_t col, int16_t row) {
            ScatterRecordRules::SeriesForVersion(scatMatrix_[idx][col][row], SaveVersion,
                                                 ScatterRecordRules::OldElevation::Kept)
                .DataFileSave(fn, Mode, SaveVersion);
        });
    HeadFont.FileSave(fn, Mode);
    MeFont.FileSave(fn, Mode);
    fn.WriteLengthString(HeadTitle);
    fn.WriteDouble(asTemplate ? NoDate : DateFigureStart);
    fn.WriteDouble(asTemplate ? NoDate : DateFigureEnd);
    fn.WriteInt16(asTemplate ? FileFalse : isDateNoLimit);
    fn.WriteInt16(PickupType);
    fn.WriteLengthString(AxisColTitle);
    AxisColFont.FileSave(fn, Mode);
    fn.WriteLengthString(AxisRowTitle);
    AxisRowFont.FileSave(fn, Mode);
    fn.WriteInt16(UseDataCols);
    fn.WriteInt16(UseDataRows);
    FileNameFont.FileSave(fn, Mode);
    SaveLines(fn);
    fn.WriteInt16(LMark);
    fn.WriteDouble(LSize);
    fn.WriteInt16(isSubLine);
    fn.WriteInt16(CalcStep);
    fn.WriteInt16(isSquareDraw);
    // A template keeps the periods but carries no points and no formulas.
    fn.WriteInt32(int32_t(mColSpan.size()));
    for (const CScatterSpan& period : mColSpan)
        period.DataFileSave(fn, Mode, SaveVersion);
    ForEachCell([&](int16_t col, int16_t row) {
        const std::vector<ColElementScatter>& lists = colSpanData_[col][row];
        fn.WriteInt32(asTemplate ? 0 : int32_t(lists.size()));
        if (asTemplate)
            return;
        for (const ColElementScatter& list : lists) {
            fn.WriteInt32(int32_t(list.size()));
            for (const CElementScatter& point : list)
                point.DataFileSave(fn, Mode, SaveVersion);
        }
    });
    ForEachCell([&](int16_t col, int16_t row) {
        const ColRegFormula& formulas = colRegFormula_[col][row];
        fn.WriteInt32(asTemplate ? 0 : int32_t(formulas.size()));
        if (asTemplate)
            return;
        for (const CRegFormula& formula : formulas)
            formula.DataFileSave(fn, Mode, SaveVersion);
    });
    fn.WriteInt16(isJiScatterSpanDiv);
}

void CFigScatterMatrix::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    if (ScatterRecordRules::IsBefore(LoadVersion, FirstRecordVersion))
        return;
    // Read into a figure of its own, so that a bad record leaves this one as
    // it was.
    CFigScatterMatrix read;
    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    read.LoadSides(fn);
    for (int16_t idx : {HorizontalSeries, VerticalSeries})
        ForEachCell([&](int16_t col, int16_t row) {
            CDataScatter& series = read.scatMatrix_[idx][col][row];
            series.DataFileLoad(fn, Mode, LoadVersion);
            // Saved empty (a template, or a kind the save version could not
            // hold): back to the initial kinds with no instrument.
            if (series.FileKind == -1)
                SetInitialKinds(idx, series);
        });
    read.HeadFont.FileLoad(fn, Mode);
    read.MeFont.FileLoad(fn, Mode);
    read.HeadTitle = fn.ReadLengthString();
    fn.ReadDoubles(read.DateFigureStart, read.DateFigureEnd);
    read.isDateNoLimit = fn.ReadInt16();
    read.PickupType = fn.ReadInt16();
    read.AxisColTitle = fn.ReadLengthString();
    read.AxisColFont.FileLoad(fn, Mode);
    read.AxisRowTitle = fn.ReadLengthString();
    read.AxisRowFont.FileLoad(fn, Mode);
    read.UseDataCols = fn.ReadInt16();
    read.UseDataRows = fn.ReadInt16();
    read.FileNameFont.FileLoad(fn, Mode);
    read.LoadLines(fn);
    read.LMark = fn.ReadInt16();
    read.LSize = fn.ReadDouble();
    read.isSubLine = fn.ReadInt16();
    read.CalcStep = fn.ReadInt16();
    read.isSquareDraw = fn.ReadInt16();

    read.mColSpan.resize(
        size_t(ScatterRecordRules::ReadCount(fn, ScatterRecordRules::SmallestPeriodRecordOf(LoadVersion))));
    for (CScatterSpan& period : read.mColSpan)
        period.DataFileLoad(fn, Mode, LoadVersion);
    ForEachCell([&](int16_t col, int16_t row) {
        std::vector<ColElementScatter>& lists = read.colSpanData_[col][row];
        lists.resize(size_t(ScatterRecordRules::ReadCount(fn, ScatterRecordRules::SmallestListRecord)));
        for (ColElementScatter& list : lists) {
            list.resize(size_t(ScatterRecordRules::ReadCount(fn, CElementScatter::RecordSize)));
            for (CElementScatter& point : list)
                point.DataFileLoad(fn, Mode, LoadVersion);
        }
    });
    ForEachCell([&](int16_t col, int16_t row) {
        ColRegFormula& formulas = read.colRegFormula_[col][row];
        formulas.resize(size_t(ScatterRecordRules::ReadCount(fn, ScatterRecordRules::SmallestFormulaRecord)));
        for (CRegFormula& formula : formulas)
            formula.DataFileLoad(fn, Mode, LoadVersion);
    });
    read.isJiScatterSpanDiv = fn.ReadInt16();

    // The whole record was read: take it. The mark for recalculation stays.
    CopyBaseRecordFrom(read);
    read.CopySettingsInto(*this);
    mColSpan = std::move(read.mColSpan);
    colSpanData_ = std::move(read.colSpanData_);
    colRegFormula_ = std::move(read.colRegFormula_);
    isJiScatterSpanDiv = read.isJiScatterSpanDiv;
}
