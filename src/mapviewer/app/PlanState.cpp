/*
 * Copies the view state into a save record and back, and finds points by a text key to show or
 * hide them. The points' visibility lives in the shared parts table, not here, so a save carries
 * it as a list of keys of hidden points. Storing, restoring and comparing all depend on the same
 * key being built from the same names.
 */
#include "mapviewer/app/PlanState.h"

#include "platform/Cp932.h"

#include <algorithm>
#include <utility>

QString HiddenPointKey(const PartsRecord& part, const PointRecord& point)
{
    return Cp932::Decode(QByteArrayView(part.GetName())) + Cp932::Decode(QByteArrayView(point.GetName()));
}

void PlanState::SetDefaultView()
{
    latitude = {38, 15, 20.66};
    longitude = {137, 46, 37.0};
    zoomLevel = 5;
    scale = 0.8128668946369415;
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
    // Emptied first, so a record that is stored into twice keeps no keys from the earlier time.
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
    for (PartsRecord& part : parts_) {
        // Parts of one id share their points until one is changed: only a part
        // with a hidden point takes a copy of its own.
        const std::vector<PointRecord>& points = std::as_const(part).GetPoints();
        if (std::all_of(points.begin(), points.end(), [](const PointRecord& point) { return point.IsVisible(); }))
            continue;
        // All points are shown before the saved keys hide theirs, so a point hidden since the
        // saving comes back.
        for (PointRecord& point : part.GetPoints())
            point.SetVisible(true);
    }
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
        const std::vector<PointRecord>& points = std::as_const(part).GetPoints();
        for (size_t i = 0; i < points.size(); ++i) {
            if (HiddenPointKey(part, points[i]) == key) {
                // The non-const GetPoints() is called only for a real change, as it can cost the
                // part its shared points.
                if (points[i].IsVisible() != visible)
                    part.GetPoints()[i].SetVisible(visible);
                // Ends the search in this part only; the following parts are still searched for
                // the same key.
                break;
            }
        }
    }
}
