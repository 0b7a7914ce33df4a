/*
 * Describes one exchange with the cross-section program and leaves running it to
 * OutsideProgramBridge.
 */
#include "exchange/planview/CCrossFigure.h"

#include "exchange/planview/OutsideProgramBridge.h"
#include "files/InstrumentKind.h"

bool CCrossFigure::ShowCross(const QString& danmenName, const CItemCol& items)
{
    OutsideProgramBridge::Exchange exchange;
    exchange.programName = ProgramName();
    exchange.programPath = ProgramPath();
    exchange.companionExt = QStringLiteral(".dan");
    exchange.itemName = danmenName;
    // Holds danmenName and items by reference, so it may be called only while ShowCross runs. The
    // folder has to end with a separator, as the file name is appended directly.
    exchange.writeRequests = [&](const QString& folder) {
        return WriteRequestText(folder + QStringLiteral("Request.txt"), danmenName, items);
    };
    return OutsideProgramBridge::Run(exchange);
}

bool CCrossFigure::WriteRequestText(const QString& path, const QString& danmenName, const CItemCol& items,
                                    QString* errorText)
{
    return OutsideProgramBridge::WriteRequestText(path, danmenName, {{KindWater, "[WATER]"}, {KindInclino, "[INCLINO]"}},
                                                  items, errorText);
}

QString CCrossFigure::ProgramName()
{
    return QStringLiteral("Crossvane");
}

// The name serves as folder and as program file, giving "<install folder>/Crossvane/Crossvane"
// without an extension.
QString CCrossFigure::ProgramPath()
{
    return OutsideProgramBridge::InstallFolder() + QLatin1Char('/') + ProgramName() + QLatin1Char('/') + ProgramName();
}
