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
    PrintModule::PrintItemName = gauge.Header.Name;
    PrintModule::SheetPrintHeader.StartIndex = first;
    PrintModule::SheetPrintHeader.EndIndex = last;
    TiltRptModule::CalcSheetValues();
    TiltRptModule::TiltSheetValues values;
    TiltRptModule::GetSheetValues(values, true);
    TiltRptModule::ClearSheetValues();
    PrintModule::ClearPrintDates();
    sheet.Rows.clear();
    for (const TiltRptModule::TiltSheetRow& row : values.Rows)
        sheet.Rows.push_back({row.KansokuDay, row.PassDay == TiltRptModule::NoPassDay ? XMLTiltModule::NoPassDay : row.PassDay,
                              row.NSHeni, row.EWHeni, row.GouseiHeni, row.NSRuiseki, row.EWRuiseki});
    sheet.DailyMean = values.AveHeni;
    return values.RowCount == gauge.PointCount && values.FirstIndex >= 0;
}

} // namespace

void Compose()
{
    XMLTiltModule::CalcSheetValuesHook = TiltSheetValues;
    MainFrame::CommandProviders.push_back(XmlSheetImport::Connect);
    EntryFormHooks::ShowXml = [](QWidget* owner, const QString& name, int16_t kind, int32_t row) -> bool {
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
