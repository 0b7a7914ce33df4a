/*
 * Reads the request file in the program's folder and spreads its contents over the view state, the
 * parts table and the returned start values.
 */
#include "mapviewer/app/PlanStart.h"

#include "platform/Cp932.h"

#include <QDir>

PlanStart ReadRequestAtStart(const QString& programFolder, PlanState& state, PartsTable& parts,
                             RequestParser::XyToBlFunction xyToBl)
{
    PlanStart start;
    RequestParser parser(std::move(xyToBl));
    start.result = ReadAndDeleteRequest(parser, QDir(programFolder).filePath(QStringLiteral("Request.xml")));
    // Without a readable request the parts are emptied, but the view state keeps its values; the
    // caller tells the cases apart by the result.
    if (start.result != RequestFileResult::Read) {
        parts.clear();
        return start;
    }
    start.modeText = parser.GetMode();
    start.centre = parser.GetCenterPos();
    start.tileKind = start.centre.gsiClass;
    start.baseJpProjNo = start.centre.baseJpProjNo;
    state.SetCentre(start.centre.latY, start.centre.lonX);
    state.backgroundKind = start.centre.gsiClass;
    state.zoomLevel = start.centre.level;
    state.scale = start.centre.scaleRate;
    parts = parser.GetParts();
    // The first part's name serves as title, decoded from CP932 bytes.
    start.titleText = parts.empty() ? QStringLiteral("未取得") : Cp932::Decode(QByteArrayView(parts.front().GetName()));
    return start;
}
