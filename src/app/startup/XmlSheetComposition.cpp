/*
 * Connects the XML exchange with the rest of the program: Compose fills the calculation hooks of
 * the tiltmeter and pipe strain sheets, adds the import commands to the main window's providers
 * and sets the handler behind the entry windows' XML command. Both hook functions run a report
 * calculation that works on shared module state, so they set that state, calculate, copy the
 * result out and clear it again, in this order.
 */
#include "app/startup/XmlSheetComposition.h"

#include "app/mainframe/MainFrame.h"
#include "app/startup/XmlSheetImport.h"

#include "common/NotYetAvailable.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "instruments/pipestrain/DistModule.h"
#include "exchange/xml/XMLWaterModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistRptModule.h"
#include "reports/timeseries/TiltRptModule.h"
#include "site/entry/EntryFormHooks.h"

namespace XmlSheetComposition {

namespace {

// The tiltmeter calculation sheet over readings first to last, as the sheet
// writer reads it; the print header and the sheet are emptied after.
bool TiltSheetValues(int32_t index, int32_t first, int32_t last, XMLTiltModule::TiltSheet& sheet)
{
    if (index < 0 || size_t(index) >= TiltGauges.size() || !TiltModule::EnsureTiltLoaded(index))
        return false;
    const TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
    // The calculation takes no arguments; gauge and range reach it through the print state, which
    // must therefore be set first.
    PrintModule::PrintItemName = gauge.Header.Name;
    PrintModule::SheetPrintHeader.StartIndex = first;
    PrintModule::SheetPrintHeader.EndIndex = last;
    TiltRptModule::CalcSheetValues();
    TiltRptModule::TiltSheetValues values;
    TiltRptModule::GetSheetValues(values, true);
    TiltRptModule::ClearSheetValues();
    PrintModule::ClearPrintDates();
    sheet.Rows.clear();
    // Each module has its own marker for a row without elapsed days, so the report's marker is
    // translated and not copied as a number.
    for (const TiltRptModule::TiltSheetRow& row : values.Rows)
        sheet.Rows.push_back({row.KansokuDay, row.PassDay == TiltRptModule::NoPassDay ? XMLTiltModule::NoPassDay : row.PassDay,
                              row.NSHeni, row.EWHeni, row.GouseiHeni, row.NSRuiseki, row.EWRuiseki});
    sheet.DailyMean = values.AveHeni;
    // True only when the calculation gave one row per reading of the gauge: 118 rows for 120
    // readings answer false, although the sheet is filled by then.
    return values.RowCount == gauge.PointCount && values.FirstIndex >= 0;
}

// The pipe strain calculation sheet of the gauge named by the print state
// against survey `base`, as the sheet writer reads it; the work table is
// emptied before, so nothing of an earlier sheet remains, and after.
bool DistSheetValues(int32_t base, XMLDistModule::DistSheet& sheet)
{
    DistRptModule::ClearSheetValues();
    DistRptModule::SetBaseDateIndex(base);
    DistRptModule::CalcSheetValues();
    DistRptModule::DistSheetTable values;
    DistRptModule::GetSheetValues(values, true);
    DistRptModule::ClearSheetValues();
    sheet.Surveys.clear();
    sheet.Surveys.reserve(values.Dates.size());
    for (const DistRptModule::DistSheetDate& d : values.Dates) {
        // A negative row count is taken as 0. The survey still gets its empty entry, so Surveys
        // and Dates keep the same positions.
        std::vector<XMLDistModule::DistSheetRow>& rows = sheet.Surveys.emplace_back(size_t(std::max(d.RowCount, 0)));
        for (size_t j = 0; j < rows.size(); ++j)
            rows[j] = {d.Depth[j],
                       {d.StrainX[j], d.StrainY[j]},
                       {d.BaseStrainX[j], d.BaseStrainY[j]},
                       {d.ChangeX[j], d.ChangeY[j]},
                       {d.CumulativeX[j], d.CumulativeY[j]}};
    }
    // Refuses a table whose number of surveys differs from the print header's or that was
    // calculated against another base survey.
    return values.DateCount == PrintModule::SheetPrintHeader.DateCount && values.BaseIndex == base;
}

} // namespace

// Meant to run once: a second call would set the same hooks again but add the import provider a
// second time.
void Compose()
{
    XMLTiltModule::CalcSheetValuesHook = TiltSheetValues;
    XMLDistModule::CalcSheetValuesHook = DistSheetValues;
    MainFrame::CommandProviders.push_back(XmlSheetImport::Connect);
    EntryFormHooks::ShowXml = [](QWidget* owner, const QString& name, int16_t kind, int32_t row) -> bool {
        // Asked before the kind is looked at, so without the XML library no gauge is searched and
        // no dialog opens.
        if (!XMLStandardModule::CheckXmlLibrary())
            return false;
        switch (kind) {
        case KindWater: {
            const int32_t index = WaterModule::FindWaterGauge(name, true);
            return index >= 0 && XMLWaterModule::ShowXmlForm(owner, index, row);
        }
        case KindDist:
            return XMLDistModule::ShowXmlForm(owner, DistModule::FindDistGauge(name, true));
        case KindTilt:
            return XMLTiltModule::ShowXmlForm(owner, TiltModule::FindTiltGauge(name, true), row);
        case KindExpand:
            return XMLExpandModule::ShowXmlForm(owner, ExpandModule::FindExpandGauge(name, true), row);
        default:
            NotYetAvailable::Tell(owner, QStringLiteral("XML 操作"));
            return false;
        }
    };
}

} // namespace XmlSheetComposition
