/*
 * Drives the plan viewer's engine from the outside, through the hooks that ConnectPlanDocument
 * places between the main frame, the core and the stage. Commands go in by the hooks or by frame
 * messages, and the end of a dialog comes back as a close message that must be handed on to finish
 * the command. The tests go from bare hooks, through the view that edits pictures with the mouse,
 * to a whole application that saves a plan and opens it again. The last one runs the built program
 * as a separate process.
 */
#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/engine/EngineFrameHooks.h"
#include "mapviewer/engine/EnginePlanViewStage.h"

#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QImage>
#include <QTemporaryDir>

#include "RequestFiles.h"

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
    // With no dialog set, the background command stays open until the test itself calls
    // EndBackgroundDialog.
    stage.backgroundDialog = nullptr;
    std::vector<std::pair<FrameMessage, int>> sent;
    MainFrameHooks hooks;
    // The messages meant for the frame are only collected in sent. The test plays the frame's part
    // and passes them back by hand.
    ConnectPlanDocument(hooks, core, stage, [&](FrameMessage message, int wParam) { sent.emplace_back(message, wParam); });

    EXPECT_EQ(hooks.body, &core);
    ASSERT_TRUE(hooks.savePlan);
    EXPECT_EQ(hooks.fileName(), QStringLiteral("平面1.hei"));
    // The pointer is taken before the import and compared after it, so the import must keep the
    // save settings at the address the hook already holds.
    CPrmSave* held = hooks.activeCaseSave;
    hooks.importRequest();
    EXPECT_EQ(held, &core.GetActiveCase()->prmSave);
    EXPECT_EQ(hooks.activeCaseName(), QStringLiteral("現場"));
    // ConnectPlanDocument is the only link made between the two, so equal pointers show that it
    // gave the stage the core's case.
    EXPECT_EQ(stage.GetActiveCase(), core.GetActiveCase());
    for (StageCommand command : {StageCommand::Inclino, StageCommand::Dist, StageCommand::Tilt, StageCommand::Gps,
                                 StageCommand::Expand})
        EXPECT_EQ(hooks.selectedInstrumentCount(command), 0) << "no instrument data yet";

    // The direction command opens its dialog, and its end comes back as the close message.
    stage.instAngleDialog = nullptr;
    hooks.openStageCommand(StageCommand::InstAngle, nullptr);
    EXPECT_TRUE(stage.IsKindDialogOpen());
    EXPECT_TRUE(sent.empty());
    // Ending without a choice is sent as 0. The accepted background dialog further down is sent as
    // 1.
    stage.EndKindDialog(std::nullopt);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back(), (std::pair<FrameMessage, int>{FrameMessage::InstAngleClose, 0}));
    // The value that came with the message goes into the close call, as the frame would do it; the
    // dialog has to be closed after this step.
    hooks.closeStageCommand(StageCommand::InstAngle, sent.back().second);
    EXPECT_FALSE(stage.IsKindDialogOpen());
    sent.clear();

    // The background command opens, and its end comes back as the close message.
    hooks.openStageCommand(StageCommand::Background, nullptr);
    EXPECT_TRUE(stage.IsBackgroundOpen());
    hooks.openStageCommand(StageCommand::Background, nullptr);
    EXPECT_TRUE(sent.empty()) << "one open dialog tells its own closing";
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
    // Both instruments hold plane position (0, 0), but only the first has coordType 2. Zone 9 has
    // its origin at 36 degrees north and 139 degrees 50 minutes east, which is 139.833333, so the
    // first must land there. The second has coordType 1 and must keep its unset longitude.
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
    // ConnectPlanDocument is not used in this test, so the stage gets its core directly.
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
    // The added picture is now the one being edited but has no position yet, so it exists without
    // being valid until the first press places it.
    ASSERT_TRUE(view.HasMouseEditImage());
    EXPECT_FALSE(view.EditImageValid());
    EXPECT_EQ(view.EditImagePictureSize(), QSize(30, 20));
    // The two corners span 30 by 20, the size of the picture, and place it at left 5, top 40,
    // right 35, bottom 60.
    view.LButtonDown({5, 40}, {35, 60});
    EXPECT_TRUE(view.EditImageValid());
    // The point (10, 50) lies inside the placed rectangle, so the picture counts as hit and the
    // next move drags it.
    view.EditImageSetMouseStatus(10, 50, 1, 1);
    EXPECT_TRUE(view.EditImageHit());
    // The drag adds 2 to x and 3 to y, which turns (5, 40, 35, 60) into the (7, 43, 37, 63)
    // expected below. Releasing the button clears the hit but keeps the new position.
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
    // Closing the dialog ends mouse editing, while the picture itself stays in the plan and is
    // still listed.
    stage.CmdBackgroundClose(CManageStage::Accepted);
    EXPECT_FALSE(view.HasMouseEditImage());
    EXPECT_FALSE(view.Pictures()[0].underMouseEdit);
}

} // namespace

namespace {

// Writes the pair of request files for one start. In the text the first line names the plan, which
// becomes 平面1.hei, and the second names the case. The path under [TILT] accounts for the single
// tilt instrument the test expects.
void WriteEngineRequests(const QString& folder)
{
    const QString xml = QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"Figure\"/>"
                                       "<centerPos latY=\"35.5\" lonX=\"139.75\" scaleRate=\"0.8129\" level=\"12\" "
                                       "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                                       "<parts name=\"地盤傾斜計\" id=\"地盤傾斜計表1\" shape=\"4\" color=\"32BE32\">"
                                       "<points><point name=\"表1\" latY=\"10\" lonX=\"20\" jpRectNo=\"0\" "
                                       "referType=\"0\" visible=\"1\"/></points></parts></param>");
    WriteRequestXml(folder, xml);
    WriteRequestText(folder, {QStringLiteral("平面1"), QStringLiteral("現場Ａ"), QStringLiteral("[INCLINO]"),
                            QStringLiteral("[DIST]"), QStringLiteral("[TILT]"), QStringLiteral("/d/表1.tlt"),
                            QStringLiteral("[GPS]"), QStringLiteral("[EXPAND]")});
}

// The viewer of one start: its plan document connected to its frame.
struct ConnectedViewer {
    explicit ConnectedViewer(const QString& folder) : app(folder)
    {
        // This only stores the call. The request files are read when the application runs it, so
        // they must be in the folder before InitInstance.
        app.initCore = [this, folder] { return core.InitCore(folder); };
        stage.backgroundDialog = nullptr;
        ConnectPlanDocument(app.frameHooks, core, stage,
                            [this](FrameMessage message, int wParam) { app.MainFrame()->OnMessage(message, wParam); });
    }
    // The order of the members matters: app is declared last and so destroyed first, while the
    // core and stage its hooks refer to still exist.
    CManageCore core;
    CManageStage stage;
    CTervMapViewerApp app;
};

TEST(EngineConnection, AnAppliedPlanOpensAgainWithItsPicturesAndTellsTheMainProgram)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString picturePath = folder.filePath(QStringLiteral("下図.png"));
    ASSERT_TRUE(picture.save(picturePath));
    WriteEngineRequests(folder.path());
    {
        // The inner block ends the first viewer completely, so the second start can learn about
        // the plan only from the folder.
        ConnectedViewer viewer(folder.path());
        ASSERT_TRUE(viewer.app.InitInstance());
        EXPECT_EQ(viewer.app.MainFrame()->windowTitle(), QStringLiteral("平面1.hei - Tervix 平面図"));
        EXPECT_EQ(viewer.core.GetActiveCase()->name, QStringLiteral("現場Ａ"));
        EXPECT_EQ(viewer.core.GetActiveCase()->Instruments(EngineKind::Tilt).size(), 1u);
        // The start uses up Request.xml, which is why the requests are written again before the
        // second start.
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Request.xml"))));

        viewer.app.MainFrame()->OnMessage(FrameMessage::BackgroundOpen);
        ASSERT_TRUE(viewer.stage.IsBackgroundOpen());
        EXPECT_FALSE(viewer.app.MainFrame()->menuBar()->isEnabled()) << "the frame waits for the dialog";
        ASSERT_TRUE(viewer.stage.AddBackgroundPicture(picturePath));
        viewer.stage.SetMouseEditing(true);
        viewer.stage.LButtonDown({-10, 10}, {2, -2});
        viewer.stage.EndBackgroundDialog(CManageStage::Accepted);
        EXPECT_TRUE(viewer.app.MainFrame()->menuBar()->isEnabled());
        EXPECT_TRUE(viewer.core.IsModify());

        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Save.txt"))));
        // Applying writes the plan file and Save.txt and clears the modified state. Before it,
        // Save.txt must not exist, since accepting the dialog alone tells the main program
        // nothing.
        ASSERT_TRUE(viewer.app.MainFrame()->ApplyPlan());
        EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("平面1.hei"))));
        EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Save.txt"))));
        EXPECT_FALSE(viewer.core.IsModify());
    }
    // Save.txt is removed here so that the last check can show whether merely opening the plan
    // writes it.
    QFile::remove(folder.filePath(QStringLiteral("Save.txt")));
    WriteEngineRequests(folder.path());
    ConnectedViewer again(folder.path());
    ASSERT_TRUE(again.app.InitInstance());
    const CCase& plan = *again.core.GetActiveCase();
    EXPECT_EQ(plan.name, QStringLiteral("現場Ａ"));
    ASSERT_EQ(plan.background.GetSize(), 1);
    EXPECT_TRUE(plan.background.GetAt(0)->IsValid());
    EXPECT_EQ(plan.background.GetAt(0)->PictureSize(), QSize(12, 8));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Save.txt")))) << "opening writes nothing";
}

} // namespace

namespace {

TEST(EngineConnection, TheProgramEndsWithALineWhenItsRequestTextIsBad)
{
    QTemporaryDir folder;
    QTemporaryDir runtime;
    ASSERT_TRUE(folder.isValid() && runtime.isValid());
    WriteEngineRequests(folder.path());
    QFile text(folder.filePath(QStringLiteral("Request.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write("only one line");
    text.close();
    QProcess viewer;
    viewer.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt prints a warning when XDG_RUNTIME_DIR is not usable, and that would spoil the count of
    // one error line. A private temporary folder avoids it, and the offscreen platform does away
    // with the need for a display.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A leak report at exit would add lines to the error output and could change the exit code, so
    // leak detection is turned off for the child.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(TERVMAPVIEWER_PATH), {});
    ASSERT_TRUE(viewer.waitForFinished(120000));
    EXPECT_EQ(viewer.exitCode(), 1);
    const QString errors = QString::fromUtf8(viewer.readAllStandardError());
    // One line break means one message, and the next check wants it to name the file at fault.
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Request.txt"))) << errors.toStdString();
}

} // namespace
