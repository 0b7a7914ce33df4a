#include "app/startup/XmlSheetComposition.h"

#include "app/mainframe/MainFrame.h"
#include "app/startup/XmlSheetImport.h"

#include "common/NotYetAvailable.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "instruments/pipestrain/DistModule.h"
#include "exchange/xml/XMLWaterModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "site/entry/EntryFormHooks.h"

namespace XmlSheetComposition {

void Compose()
{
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
