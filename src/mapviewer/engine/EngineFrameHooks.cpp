#include "mapviewer/engine/EngineFrameHooks.h"

#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/request/EasyProj4.h"

#include <cstdio>
#include <optional>

namespace {

std::optional<EngineKind> KindOfCommand(StageCommand command)
{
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

FrameMessage ClosingOf(StageCommand command)
{
    switch (command) {
    case StageCommand::Background:
        return FrameMessage::BackgroundClose;
    case StageCommand::InstAngle:
        return FrameMessage::InstAngleClose;
    case StageCommand::Inclino:
        return FrameMessage::InclinoClose;
    case StageCommand::Dist:
        return FrameMessage::DistClose;
    case StageCommand::Tilt:
        return FrameMessage::TiltClose;
    case StageCommand::Gps:
        return FrameMessage::GpsClose;
    case StageCommand::Expand:
        break;
    }
    return FrameMessage::ExpandClose;
}

} // namespace

bool StartPlanDocument(CManageCore& core, const QString& folder)
{
    if (core.InitCore(folder))
        return true;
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
    hooks.selectedInstrumentCount = [&stage](StageCommand command) {
        const std::optional<EngineKind> kind = KindOfCommand(command);
        return kind ? stage.GetActiveCase()->GetSelectedCount(*kind) : 0;
    };
    hooks.jobsite = [&stage](QWidget* owner) { stage.CmdJobsite(owner); };
    hooks.openStageCommand = [&stage, send](StageCommand command, QWidget* owner) {
        // A background dialog already open tells its own closing.
        if (command == StageCommand::Background) {
            stage.CmdBackgroundOpen(owner);
            return;
        }
        if (send)
            send(ClosingOf(command), CManageStage::Cancelled);
    };
    hooks.closeStageCommand = [&stage](StageCommand command, int result) {
        if (command == StageCommand::Background)
            stage.CmdBackgroundClose(unsigned(result));
    };
    hooks.mouseUseHelp = [&stage](QWidget* owner) { stage.MouseUseDlgShow(owner); };
}
