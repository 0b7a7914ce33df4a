#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/engine/EngineFrameHooks.h"
#include "mapviewer/engine/EnginePlanViewStage.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

TEST(EngineConnection, TheFramesHooksReachTheCoreAndTheStage)
{
    CManageCore core;
    core.name = QStringLiteral("現場");
    core.planFilePath = QStringLiteral("/exchange/平面1.hei");
    CManageStage stage;
    stage.backgroundDialog = nullptr;
    std::vector<std::pair<FrameMessage, int>> sent;
    MainFrameHooks hooks;
    ConnectPlanDocument(hooks, core, stage, [&](FrameMessage message, int wParam) { sent.emplace_back(message, wParam); });

    EXPECT_EQ(hooks.body, &core);
    EXPECT_EQ(hooks.fileName(), QStringLiteral("平面1.hei"));
    CPrmSave* held = hooks.activeCaseSave;
    hooks.importRequest();
    EXPECT_EQ(held, &core.GetActiveCase()->prmSave);
    EXPECT_EQ(hooks.activeCaseName(), QStringLiteral("現場"));
    EXPECT_EQ(stage.GetActiveCase(), core.GetActiveCase());
    for (StageCommand command : {StageCommand::Inclino, StageCommand::Dist, StageCommand::Tilt, StageCommand::Gps,
                                 StageCommand::Expand})
        EXPECT_EQ(hooks.selectedInstrumentCount(command), 0) << "no instrument data yet";

    // A command without a dialog answers its closing at once.
    hooks.openStageCommand(StageCommand::InstAngle, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back(), (std::pair<FrameMessage, int>{FrameMessage::InstAngleClose, 0}));

    // The background command opens, and its end comes back as the close message.
    hooks.openStageCommand(StageCommand::Background, nullptr);
    EXPECT_TRUE(stage.IsBackgroundOpen());
    hooks.openStageCommand(StageCommand::Background, nullptr);
    EXPECT_EQ(sent.size(), 1u) << "one open dialog tells its own closing";
    stage.EndBackgroundDialog(CManageStage::Accepted);
    EXPECT_EQ(sent.back(), (std::pair<FrameMessage, int>{FrameMessage::BackgroundClose, 1}));
    hooks.closeStageCommand(StageCommand::Background, sent.back().second);
    EXPECT_FALSE(stage.IsBackgroundOpen());
    EXPECT_FALSE(hooks.isModified());
    core.GetActiveCase()->SetModify();
    EXPECT_TRUE(hooks.isModified());
    hooks.resetModify();
    EXPECT_FALSE(hooks.isModified());

    // Plane positions of zone 9 get their longitude and latitude.
    CEngineInstrument origin;
    origin.coordinate.coordType = 2;
    origin.coordinate.planeX = 0;
    origin.coordinate.planeY = 0;
    CEngineInstrument kept = origin;
    kept.coordinate.coordType = 1;
    core.GetActiveCase()->Instruments(EngineKind::Gps) = {origin, kept};
    hooks.convertCaseCoordinates(9);
    const auto& gps = core.GetActiveCase()->Instruments(EngineKind::Gps);
    EXPECT_NEAR(gps[0].coordinate.GetLonX(), 139.833333, 1e-6);
    EXPECT_NEAR(gps[0].coordinate.GetLatY(), 36.0, 1e-6);
    EXPECT_EQ(gps[1].coordinate.GetLonX(), Geo::UnsetCoordinate);
}

TEST(EngineConnection, ThePlanViewSeesThePicturesAndEditsTheOneUnderTheMouse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("図.png"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(path));

    CManageCore core;
    CManageStage stage;
    stage.SetManageCore(&core);
    stage.backgroundDialog = nullptr;
    EnginePlanViewStage view(stage);
    EXPECT_TRUE(view.Pictures().empty());
    EXPECT_FALSE(view.HasMouseEditImage());
    core.GetActiveCase()->planRotation = Geo::UnsetCoordinate;
    EXPECT_EQ(view.PlanRotation(), 0.0) << "an empty rotation counts as 0";
    core.GetActiveCase()->planRotation = 90.0;
    EXPECT_EQ(view.PlanRotation(), 90.0);

    ASSERT_EQ(stage.CmdBackgroundOpen(nullptr), 1);
    ASSERT_TRUE(stage.AddBackgroundPicture(path));
    EXPECT_FALSE(view.HasMouseEditImage()) << "mouse editing off";
    stage.SetMouseEditing(true);
    ASSERT_TRUE(view.HasMouseEditImage());
    EXPECT_FALSE(view.EditImageValid());
    EXPECT_EQ(view.EditImagePictureSize(), QSize(30, 20));
    view.LButtonDown({5, 40}, {35, 60});
    EXPECT_TRUE(view.EditImageValid());
    view.EditImageSetMouseStatus(10, 50, 1, 1);
    EXPECT_TRUE(view.EditImageHit());
    view.MouseMove({2, 3}, {0, 0});
    view.LButtonUp({0, 0}, {0, 0});
    EXPECT_FALSE(view.EditImageHit());

    const std::vector<PlanViewStage::Picture> pictures = view.Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].hasFileName);
    EXPECT_TRUE(pictures[0].shown);
    EXPECT_TRUE(pictures[0].valid);
    EXPECT_TRUE(pictures[0].underMouseEdit);
    EXPECT_EQ(pictures[0].image.size(), QSize(30, 20));
    EXPECT_EQ((std::vector<double>{pictures[0].left, pictures[0].top, pictures[0].right, pictures[0].bottom}),
              (std::vector<double>{7, 43, 37, 63}));
    stage.CmdBackgroundClose(CManageStage::Accepted);
    EXPECT_FALSE(view.HasMouseEditImage());
    EXPECT_FALSE(view.Pictures()[0].underMouseEdit);
}

} // namespace
