#include "mapviewer/app/PlanState.h"

#include "platform/Cp932.h"

QString HiddenPointKey(const PartsRecord& part, const PointRecord& point)
{
    return Cp932::Decode(QByteArrayView(part.GetName())) + Cp932::Decode(QByteArrayView(point.GetName()));
}

void PlanState::SetCentre(double latitudeDegrees, double longitudeDegrees)
{
    latitude = SplitDegrees(latitudeDegrees);
    longitude = SplitDegrees(longitudeDegrees);
}

void PlanState::StorePlanState(CPrmSave& save) const
{
    save.backgroundKind = backgroundKind;
    save.zoomLevel = zoomLevel;
    save.scale = scale;
    save.latitude = latitude;
    save.longitude = longitude;
    save.hiddenPointKeys.clear();
    for (const PartsRecord& part : parts_)
        for (const PointRecord& point : part.GetPoints())
            if (!point.IsVisible())
                save.hiddenPointKeys.append(HiddenPointKey(part, point));
}

void PlanState::RestorePlanState(const CPrmSave& save)
{
    backgroundKind = save.backgroundKind;
    zoomLevel = save.zoomLevel;
    scale = save.scale;
    latitude = save.latitude;
    longitude = save.longitude;
    for (PartsRecord& part : parts_)
        for (PointRecord& point : part.GetPoints())
            point.SetVisible(true);
    for (const QString& key : save.hiddenPointKeys)
        SetPointVisibility(key, false);
}

bool PlanState::IsPlanStateUnchanged(const CPrmSave& activeCaseSave) const
{
    CPrmSave current;
    StorePlanState(current);
    return current == activeCaseSave;
}

void PlanState::SetPointVisibility(const QString& key, bool visible)
{
    for (PartsRecord& part : parts_) {
        for (PointRecord& point : part.GetPoints()) {
            if (HiddenPointKey(part, point) == key) {
                point.SetVisible(visible);
                break;
            }
        }
    }
}
