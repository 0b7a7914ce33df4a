/*
 * Ties the frame to the plan document: ConnectPlanDocument fills the frame's hooks with small
 * lambdas that forward to the core or the stage, and gives the stage a way to send messages back.
 * The lambdas hold references, so the core and the stage must outlive the hooks. Most look up the
 * active case at each call, but the pointer to its saved view state is taken once, so an active
 * case must exist when the hooks are connected. The other functions start the core and convert
 * instrument coordinates.
 */
#include "mapviewer/engine/EngineFrameHooks.h"

#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/request/EasyProj4.h"

#include <cstdio>
#include <optional>

namespace {

// The instrument kind an editing command edits; none for the background and
// the direction commands.
std::optional<EngineKind> KindOf(StageCommand command)
{
    // Callers that dereference the result must first deal with Background and InstAngle, the two
    // commands without a kind.
    switch (command) {
    case StageCommand::Inclino:
        return EngineKind::Inclino;
    case StageCommand::Dist:
        return EngineKind::Dist;
    case StageCommand::Tilt:
        return EngineKind::Tilt;
    case StageCommand::Gps:
        return EngineKind::Gps;
    case StageCommand::Expand:
        return EngineKind::Expand;
    case StageCommand::Background:
    case StageCommand::InstAngle:
        break;
    }
    return std::nullopt;
}

} // namespace

bool StartPlanDocument(CManageCore& core, const QString& folder)
{
    if (core.InitCore(folder))
        return true;
    // Kept in a named variable so that the bytes stay alive while fputs reads them.
    const QByteArray line = (QStringLiteral("TervMapViewer: ") + core.LastError() + QLatin1Char('\n')).toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    return false;
}

void ConvertCaseCoordinates(CManageCore& core, int jpRectNo)
{
    const EasyProj4 projection;
    for (int i = 0; i < core.GetCaseCount(); ++i) {
        for (auto& kind : core.GetAt(i)->instruments) {
            for (CEngineInstrument& instrument : kind) {
                CTervCoordinate& position = instrument.coordinate;
                // Instruments of other coordinate types keep the longitude and latitude they have.
                // The plane position and the type are left unchanged, so a later call with another
                // zone converts afresh from the same source.
                if (position.coordType != 2)
                    continue;
                const Geo::PointD lonLat = projection.XyToBl(position.planeX, position.planeY, jpRectNo);
                position.lonX = lonLat.GetX();
                position.latY = lonLat.GetY();
            }
        }
    }
}

void ConnectPlanDocument(MainFrameHooks& hooks, CManageCore& core, CManageStage& stage,
                         std::function<void(FrameMessage, int wParam)> send)
{
    stage.SetManageCore(&core);
    // An empty std::function throws when called, so without a receiver the message is dropped. The
    // offset is passed on as the FrameMessage of the same value.
    stage.sendToFrame = [send](int offset, unsigned wParam) {
        if (send)
            send(FrameMessage(offset), int(wParam));
    };
    hooks.planFilePath = [&core] { return core.planFilePath; };
    hooks.fileName = [&core] { return core.GetFileName(); };
    hooks.isModified = [&core] { return core.IsModify(); };
    hooks.resetModify = [&core] { core.GetActiveCase()->ResetModify(); };
    hooks.body = &core;
    hooks.savePlan = [&core](QWidget* parent) { return core.SavePlan(parent); };
    // The active case stays one object through imports and loads.
    hooks.activeCaseSave = &core.GetActiveCase()->prmSave;
    hooks.importRequest = [&core] { core.ImportRequest(); };
    hooks.activeCaseName = [&core] { return core.GetActiveCase()->name; };
    hooks.convertCaseCoordinates = [&core](int jpRectNo) { ConvertCaseCoordinates(core, jpRectNo); };
    // The background and direction commands have no instrument kind and answer 0.
    hooks.selectedInstrumentCount = [&stage](StageCommand command) {
        const std::optional<EngineKind> kind = KindOf(command);
        return kind ? stage.GetActiveCase()->GetSelectedCount(*kind) : 0;
    };
    hooks.jobsite = [&stage](QWidget* owner) { stage.CmdJobsite(owner); };
    // Background and InstAngle are taken first, so KindOf holds a kind in the last branch; a new
    // command without a kind needs its own branch here and in closeStageCommand.
    hooks.openStageCommand = [&stage](StageCommand command, QWidget* owner) {
        // An open that finds its dialog already open answers 0; the open
        // dialog tells its own closing.
        if (command == StageCommand::Background)
            stage.CmdBackgroundOpen(owner);
        else if (command == StageCommand::InstAngle)
            stage.CmdInstAngleOpen(owner);
        else
            stage.CmdKindOpen(*KindOf(command), owner);
    };
    // Branches as the opening does, so each command is closed by the counterpart of the call that
    // opened it. The result is handed on as unsigned.
    hooks.closeStageCommand = [&stage](StageCommand command, int result) {
        if (command == StageCommand::Background)
            stage.CmdBackgroundClose(unsigned(result));
        else if (command == StageCommand::InstAngle)
            stage.CmdInstAngleClose(unsigned(result));
        else
            stage.CmdKindClose(*KindOf(command), unsigned(result));
    };
    hooks.mouseUseHelp = [&stage](QWidget* owner) { stage.MouseUseDlgShow(owner); };
}
