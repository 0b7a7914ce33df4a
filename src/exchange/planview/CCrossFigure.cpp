#include "exchange/planview/CCrossFigure.h"

#include "exchange/planview/OutsideProgramBridge.h"
#include "files/CItemCol.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/SavedDataPath.h"

bool CCrossFigure::ShowCross(const QString& danmenName, const CItemCol& items)
{
    OutsideProgramBridge::Exchange exchange;
    exchange.programName = ProgramName();
    exchange.programPath = ProgramPath();
    exchange.companionExt = QStringLiteral(".dan");
    exchange.itemName = danmenName;
    exchange.writeRequests = [&](const QString& folder) {
        return WriteRequestText(folder + QStringLiteral("Request.txt"), danmenName, items);
    };
    return OutsideProgramBridge::Run(exchange);
}

bool CCrossFigure::WriteRequestText(const QString& path, const QString& danmenName, const CItemCol& items,
                                    QString* errorText)
{
    QStringList lines{danmenName, OpenGenba.Name};
    for (const int16_t kind : {int16_t(KindWater), int16_t(KindInclino)}) {
        lines.append(kind == KindWater ? QStringLiteral("[WATER]") : QStringLiteral("[INCLINO]"));
        for (int32_t i = 1; i <= items.count(); ++i) {
            const std::shared_ptr<CItem> item = items.Item(i);
            if (item && item->Kind == kind)
                lines.append(FileModule2nd::GetSavedDataPath(item->name, kind));
        }
    }
    return OutsideProgramBridge::WriteRequestLines(path, lines, errorText);
}

QString CCrossFigure::ProgramName()
{
    return QStringLiteral("Crossvane");
}

QString CCrossFigure::ProgramPath()
{
    return OutsideProgramBridge::InstallFolder() + QLatin1Char('/') + ProgramName() + QLatin1Char('/') + ProgramName();
}
