#include "mapviewer/engine/EngineFrameHooks.h"

#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/request/EasyProj4.h"

#include <cstdio>
#include <optional>

namespace {

// Each editing command with the instrument kind it edits and its close message.
struct StageCommandRow {
    StageCommand command;
    std::optional<EngineKind> kind;
    FrameMessage closing;
};

constexpr StageCommandRow StageCommandRows[] = {
    {StageCommand::Background, std::nullopt, FrameMessage::BackgroundClose},
    {StageCommand::InstAngle, std::nullopt, FrameMessage::InstAngleClose},
    {StageCommand::Inclino, EngineKind::Inclino, FrameMessage::InclinoClose},
    {StageCommand::Dist, EngineKind::Dist, FrameMessage::DistClose},
    {StageCommand::Tilt, EngineKind::Tilt, FrameMessage::TiltClose},
    {StageCommand::Gps, EngineKind::Gps, FrameMessage::GpsClose},
    {StageCommand::Expand, EngineKind::Expand, FrameMessage::ExpandClose},
};

const StageCommandRow& RowOf(StageCommand command)
{
    for (const StageCommandRow& row : StageCommandRows)
        if (row.command == command)
            return row;
    return StageCommandRows[0];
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
        const std::optional<EngineKind> kind = RowOf(command).kind;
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
            send(RowOf(command).closing, CManageStage::Cancelled);
    };
    hooks.closeStageCommand = [&stage](StageCommand command, int result) {
        if (command == StageCommand::Background)
            stage.CmdBackgroundClose(unsigned(result));
    };
    hooks.mouseUseHelp = [&stage](QWidget* owner) { stage.MouseUseDlgShow(owner); };
}
