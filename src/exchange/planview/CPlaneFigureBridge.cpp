/*
 * Starts the outside map viewer for a plan through OutsideProgramBridge. ShowPlane fills one
 * Exchange with the program, its path and a callback that writes both request files into the
 * folder it is given, then returns what Run returns. The text request goes through the bridge's
 * shared writer with this viewer's section headings.
 */
#include "exchange/planview/CPlaneFigure.h"

#include "exchange/planview/OutsideProgramBridge.h"
#include "files/InstrumentKind.h"

bool CPlaneFigure::ShowPlane(const QString& heimenName, int16_t coordType, int16_t jpCoordNo, const CItemCol& items,
                             int16_t baseJpProjNo)
{
    OutsideProgramBridge::Exchange exchange;
    exchange.programName = ViewerName();
    exchange.programPath = ViewerPath();
    exchange.companionExt = QStringLiteral(".hei");
    exchange.itemName = heimenName;
    // The captures are references to ShowPlane's arguments, so the callback must not be kept
    // beyond this call. When the text request fails, && leaves the XML one unwritten.
    exchange.writeRequests = [&](const QString& folder) {
        return WriteRequestText(folder + QStringLiteral("Request.txt"), heimenName, items) &&
               WriteRequestXml(folder + QStringLiteral("Request.xml"), coordType, jpCoordNo, items, baseJpProjNo);
    };
    return OutsideProgramBridge::Run(exchange);
}

bool CPlaneFigure::WriteRequestText(const QString& path, const QString& heimenName, const CItemCol& items,
                                    QString* errorText)
{
    return OutsideProgramBridge::WriteRequestText(path, heimenName,
                                                  {{KindInclino, "[INCLINO]"},
                                                   {KindDist, "[DIST]"},
                                                   {KindTilt, "[TILT]"},
                                                   {KindGps, "[GPS]"},
                                                   {KindExpand, "[EXPAND]"}},
                                                  items, errorText);
}

QString CPlaneFigure::ViewerName()
{
    return QStringLiteral("TervMapViewer");
}

QString CPlaneFigure::ViewerPath()
{
    return OutsideProgramBridge::InstallFolder() + QLatin1Char('/') + ViewerName();
}
