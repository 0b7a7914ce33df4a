#pragma once

#include "mapviewer/app/PlanState.h"
#include "mapviewer/request/RequestParser.h"

#include <QString>

#include <string>

// What the frame takes from the request when it is created.
struct PlanStart {
    RequestFileResult result = RequestFileResult::Missing;
    std::string modeText;
    int baseJpProjNo = 0;
    int tileKind = 0;
    CenterPosRecord centre;
    QString titleText;
};

// Reads and deletes "<programFolder>/Request.xml". Missing: the frame is not
// made. Unreadable: the parts table is empty and the view state the initial
// one. Read: the view state, parts and title come from the request. Plane
// positions are converted by `xyToBl`; without it they stay as read.
PlanStart ReadRequestAtStart(const QString& programFolder, PlanState& state, PartsTable& parts,
                             RequestParser::XyToBlFunction xyToBl = {});
