// The period-split scatter figure's record inside a graph-sheet file or
// template, with the rules by which older save versions hold it. The readers
// trust no stored count: each is bounded by the bytes left.
#include "analysis/scatter/CFigScatterSpan.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

// Writes the fields in exactly the order FileLoad reads them: base record, core settings, periods,
// point lists, formulas, division flag. No field carries a tag, so a change of order or condition
// here must be made there too.
void CFigScatterSpan::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // FileLoad reads nothing for these versions either, which keeps the stream in step.
    if (ScatterRecordRules::IsBefore(SaveVersion, FirstRecordVersion))
        return;
    const bool asTemplate = Mode == TemplateMode;
    const bool withFormulas = !ScatterRecordRules::IsBefore(SaveVersion, FormulasVersion);
    CFigure::FileSave(fn, Mode, SaveVersion);
    SaveCoreRecord(fn, Mode, SaveVersion, SeriesForVersion(scatAxis_[0], SaveVersion, OldElevation::Kept),
                   SeriesForVersion(scatAxis_[1], SaveVersion, OldElevation::Kept));
    fn.WriteInt32(int32_t(mColSpan.size()));
    for (const CScatterSpan& period : mColSpan)
        period.DataFileSave(fn, Mode, SaveVersion);
    // A template keeps its periods but no data. The counts are still written, as zeros, because
    // the reader expects them in either mode: a template saved as 5.96.000 ends with two zeros,
    // one for lists and one for formulas, and has no division flag yet.
    if (asTemplate) {
        fn.WriteInt32(0);
        if (withFormulas)
            fn.WriteInt32(0);
    } else {
        fn.WriteInt32(int32_t(mColSpanData.size()));
        for (const ColElementScatter& list : mColSpanData) {
            fn.WriteInt32(int32_t(list.size()));
            for (const CElementScatter& point : list)
                point.DataFileSave(fn, Mode, SaveVersion);
        }
        if (withFormulas) {
            fn.WriteInt32(int32_t(mColRegFormula.size()));
            for (const CRegFormula& formula : mColRegFormula)
                formula.DataFileSave(fn, Mode, SaveVersion);
        }
    }
    if (!ScatterRecordRules::IsBefore(SaveVersion, SpanDivVersion))
        fn.WriteInt16(isJiScatterSpanDiv);
}

void CFigScatterSpan::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    if (ScatterRecordRules::IsBefore(LoadVersion, FirstRecordVersion))
        return;
    // Read into a figure of its own, so that a record cut short leaves this one
    // as it was.
    CFigScatterSpan read;
    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    read.LoadCoreRecord(fn, Mode, LoadVersion);
    for (int16_t i = 0; i < 2; ++i)
        if (read.scatAxis_[size_t(i)].FileKind == -1)
            SetInitialKinds(i, read.scatAxis_[size_t(i)]);

    // The smallest possible size of a period record depends on the version, so the bound on the
    // count is taken for LoadVersion.
    read.mColSpan.resize(
        size_t(ScatterRecordRules::ReadCount(fn, ScatterRecordRules::SmallestPeriodRecordOf(LoadVersion))));
    for (CScatterSpan& period : read.mColSpan)
        period.DataFileLoad(fn, Mode, LoadVersion);
    read.mColSpanData.resize(
        size_t(ScatterRecordRules::ReadCount(fn, ScatterRecordRules::SmallestListRecord)));
    for (ColElementScatter& list : read.mColSpanData) {
        list.resize(size_t(ScatterRecordRules::ReadCount(fn, CElementScatter::RecordSize)));
        for (CElementScatter& point : list)
            point.DataFileLoad(fn, Mode, LoadVersion);
    }
    const bool withFormulas = !ScatterRecordRules::IsBefore(LoadVersion, FormulasVersion);
    if (withFormulas) {
        read.mColRegFormula.resize(
            size_t(ScatterRecordRules::ReadCount(fn, ScatterRecordRules::SmallestFormulaRecord)));
        for (CRegFormula& formula : read.mColRegFormula)
            formula.DataFileLoad(fn, Mode, LoadVersion);
    }
    if (!ScatterRecordRules::IsBefore(LoadVersion, SpanDivVersion))
        read.isJiScatterSpanDiv = fn.ReadInt16();

    // All reading ends above this point. A read moved below it could fail with this figure already
    // half replaced.
    CopyBaseRecordFrom(read);
    read.CopyCoreSettingsInto(*this);
    mColSpan = std::move(read.mColSpan);
    mColSpanData = std::move(read.mColSpanData);
    // An older record holds no formulas: the first drawing fits them.
    if (withFormulas)
        mColRegFormula = std::move(read.mColRegFormula);
    else
        bRecalcNeed = FileTrue;
    // For a record older than SpanDivVersion the local figure still has its default FileFalse, so
    // loading also clears a flag this figure had before.
    isJiScatterSpanDiv = read.isJiScatterSpanDiv;
}
