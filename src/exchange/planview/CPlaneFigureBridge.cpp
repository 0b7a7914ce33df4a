#include "exchange/planview/CPlaneFigure.h"

#include "exchange/planview/OutsideProgramBridge.h"
#include "files/CItemCol.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/SavedDataPath.h"

#include <array>
#include <utility>

bool CPlaneFigure::ShowPlane(const QString& heimenName, int16_t coordType, int16_t jpCoordNo, const CItemCol& items,
                             int16_t baseJpProjNo)
{
    OutsideProgramBridge::Exchange exchange;
    exchange.programName = ViewerName();
    exchange.programPath = ViewerPath();
    exchange.companionExt = QStringLiteral(".hei");
    exchange.itemName = heimenName;
    exchange.writeRequests = [&](const QString& folder) {
        return WriteRequestText(folder + QStringLiteral("Request.txt"), heimenName, items) &&
               WriteRequestXml(folder + QStringLiteral("Request.xml"), coordType, jpCoordNo, items, baseJpProjNo);
    };
    return OutsideProgramBridge::Run(exchange);
}

bool CPlaneFigure::WriteRequestText(const QString& path, const QString& heimenName, const CItemCol& items,
                                    QString* errorText)
{
    static constexpr std::array<std::pair<int16_t, const char*>, 5> Sections{{{KindInclino, "[INCLINO]"},
                                                                               {KindDist, "[DIST]"},
                                                                               {KindTilt, "[TILT]"},
                                                                               {KindGps, "[GPS]"},
                                                                               {KindExpand, "[EXPAND]"}}};
    QStringList lines{heimenName, OpenGenba.Name};
    for (const auto& [kind, header] : Sections) {
        lines.append(QString::fromLatin1(header));
        for (int32_t i = 1; i <= items.count(); ++i) {
            const std::shared_ptr<CItem> item = items.Item(i);
            if (item && item->Kind == kind)
                lines.append(FileModule2nd::GetSavedDataPath(item->name, kind));
        }
    }
    return OutsideProgramBridge::WriteRequestLines(path, lines, errorText);
}

QString CPlaneFigure::ViewerName()
{
    return QStringLiteral("TervMapViewer");
}

QString CPlaneFigure::ViewerPath()
{
    return OutsideProgramBridge::InstallFolder() + QLatin1Char('/') + ViewerName();
}
