#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/export/CCadExportDlg.h"
#include "mapviewer/view/CChildView.h"

#include "platform/Cp932.h"
#include "platform/RecordingSurface.h"
#include "ClosedServicePlaces.h"
#include "LeaningBorehole.h"
#include "RecordedMessageBoxes.h"
#include "RequestFiles.h"
#include "cadcontrol/Brindle2.h"
#include "ExportChecks.h"
#include "WindowDriving.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An inclinometer of three surveys written by the main program's own writer:
// each survey leans further, deeper rows less.
QString WriteBorehole(const QString& folder)
{
    const QByteArray bytes = InclinoFileBytes(LeaningBorehole(QStringLiteral("孔1"), 3, {0.5, 1.0, 1.5, 2.0},
                                                              [](int s, size_t r) { return (s + 1) * (8.0 - double(r)) * (r + 1); }));
    EXPECT_FALSE(bytes.isEmpty());
    const QString path = QDir(folder).filePath(QStringLiteral("孔1.icl"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A map-mode request at level 17 over the borehole, whose request text also
// names a file that is not there.
void WriteRequests(const QString& folder, const QString& borehole)
{
    WriteRequestXml(folder,
                    QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"Map\"/>"
                                   "<centerPos latY=\"35.6\" lonX=\"139.7\" scaleRate=\"1\" level=\"17\" "
                                   "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                                   "<parts name=\"孔内傾斜計\" id=\"孔内傾斜計孔1\" shape=\"1\" color=\"00FF00\"><points>"
                                   "<point name=\"孔1\" latY=\"35.6\" lonX=\"139.7\" jpRectNo=\"0\" referType=\"1\" "
                                   "visible=\"1\"/></points></parts></param>"));
    WriteRequestText(folder, {QStringLiteral("平面1"), QStringLiteral("現場Ａ"), QStringLiteral("[INCLINO]"),
                            borehole, QDir(folder).filePath(QStringLiteral("孔9.icl")),
                            QStringLiteral("[DIST]"), QStringLiteral("[TILT]"), QStringLiteral("[GPS]"),
                            QStringLiteral("[EXPAND]")});
}

// The calls of the first stroke drawn with the pen of the displacements' main
// colour (red, 2 pixels) in one paint of the view.
QStringList MainColourStroke(CChildView& view)
{
    RecordingSurface dc;
    view.PaintTo(dc);
    const QStringList lines = dc.Lines();
    const qsizetype pen = lines.indexOf(QStringLiteral("CreatePen 0 2 0x0000ff"));
    QStringList stroke;
    for (qsizetype i = pen + 1; pen >= 0 && i < lines.size() && !lines[i].startsWith(QStringLiteral("DeleteObject")); ++i)
        if (lines[i].startsWith(QStringLiteral("MoveTo")) || lines[i].startsWith(QStringLiteral("LineTo")))
            stroke << lines[i];
    return stroke;
}

} // namespace

TEST(ComposedPerDateTest, TheRequestsInclinometerIsDrawnFromItsMarkerAndAnotherDepthMovesTheArrow)
{
    QTemporaryDir exchange;
    QTemporaryDir own;
    WriteRequests(exchange.path(), WriteBorehole(exchange.path()));
    RecordedMessageBoxes boxes;
    ComposedViewer viewer(ClosedServicePlaces(exchange.path(), own.path()));
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = *viewer.app.MainFrame();
    frame.resize(1000, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CChildView*>(frame.PlanView());
    ASSERT_NE(view, nullptr);

    // The file left out is told once, after the frame is up.
    const QStringList told = boxes.Texts().filter(QStringLiteral("孔9.icl"));
    ASSERT_EQ(told.size(), 1) << boxes.Texts().join('|').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("が見つかりません")));

    // A new plan shows the last survey against the first at the shallowest
    // depth: a shaft and a two-stroke head, from the marker.
    const QStringList arrow = MainColourStroke(*view);
    ASSERT_EQ(arrow.size(), 5) << arrow.join('|').toStdString();
    const QPoint marker = view->renderer.ScreenOfLonLat(139.7, 35.6);
    EXPECT_EQ(arrow[0], QStringLiteral("MoveTo %1 %2").arg(marker.x()).arg(marker.y()));
    EXPECT_NE(arrow[1], QStringLiteral("LineTo %1 %2").arg(marker.x()).arg(marker.y()));
    if (qEnvironmentVariableIsSet("MAPVIEWER_PERDATE_SHOT"))
        frame.grab().save(qEnvironmentVariable("MAPVIEWER_PERDATE_SHOT"));

    // The dialog's record as the composition fills it; OK with another depth.
    KindDialogState state = viewer.stage.kindStateOf(EngineKind::Inclino);
    ASSERT_EQ(state.instruments.size(), 2u);
    EXPECT_EQ(state.instruments[0].depth, 0.5);
    EXPECT_FALSE(state.figureMode);
    EXPECT_EQ(state.dates, (std::vector<double>{45000.0, 45030.0, 45060.0}));
    EXPECT_FALSE(state.instruments[1].refusal.isEmpty());
    state.instruments[0].depth = 1.5;
    viewer.stage.applyKindState(EngineKind::Inclino, state);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer.core.IsModify());
    EXPECT_EQ(viewer.core.GetActiveCase()->Instruments(EngineKind::Inclino)[0].depth, 1.5);
    const QStringList deeper = MainColourStroke(*view);
    ASSERT_EQ(deeper.size(), 5);
    EXPECT_EQ(deeper[0], arrow[0]);
    EXPECT_NE(deeper[1], arrow[1]) << "a shorter lean below";
    // The missing file was told already.
    EXPECT_EQ(boxes.Texts().filter(QStringLiteral("孔9.icl")).size(), 1);

    // A scale amount of 0 draws no displacement; the marker stays.
    state = viewer.stage.kindStateOf(EngineKind::Inclino);
    state.settings.scaleAmount = 0;
    viewer.stage.applyKindState(EngineKind::Inclino, state);
    EXPECT_TRUE(MainColourStroke(*view).isEmpty());
    EXPECT_EQ(view->renderer.markerItems.size(), 1u);
    viewer.core.GetActiveCase()->ResetModify();
}

TEST(ComposedPerDateTest, TheCadOutputDrawsTheInclinometerAndTellsOnceWhatAZeroScaleLeavesOut)
{
    QTemporaryDir exchange;
    QTemporaryDir own;
    WriteRequests(exchange.path(), WriteBorehole(exchange.path()));
    RecordedMessageBoxes boxes;
    ComposedViewer viewer(ClosedServicePlaces(exchange.path(), own.path()));
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = *viewer.app.MainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QCoreApplication::processEvents();
    const auto shapesOn = [](CCadExportDlg& dialog, int16_t layer) {
        int32_t count = 0;
        dialog.Control()->GetLayerInfo(layer, count);
        return count;
    };
    const auto toldScale = [&boxes] { return boxes.Texts().filter(QStringLiteral("単位長さの変位量が 0")); };

    // Every row ticked: layer 2 holds the trajectory, layer 3 the shaft, the
    // head and the marker.
    OnModalOnceShown<CCadExportDlg>([&](CCadExportDlg& dialog) {
        EXPECT_EQ(shapesOn(dialog, 2), 1);
        EXPECT_EQ(shapesOn(dialog, 3), 3);
        dialog.reject();
    });
    frame.OnMessage(FrameMessage::CadOutput);
    EXPECT_TRUE(toldScale().isEmpty());

    // A scale amount of 0 keeps the marker and the name, told once however
    // often the sheet is rebuilt.
    KindDialogState state = viewer.stage.kindStateOf(EngineKind::Inclino);
    state.settings.scaleAmount = 0;
    viewer.stage.applyKindState(EngineKind::Inclino, state);
    OnModalOnceShown<CCadExportDlg>([&](CCadExportDlg& dialog) {
        EXPECT_EQ(shapesOn(dialog, 2), 0);
        EXPECT_EQ(shapesOn(dialog, 3), 1);
        EXPECT_EQ(shapesOn(dialog, 0), 1) << "the name";
        ClickTick(*dialog.Grid(), 2);
        ClickTick(*dialog.Grid(), 2);
        EXPECT_EQ(dialog.BuiltSettings().ticks, std::vector<bool>(19, true));
        dialog.reject();
    });
    frame.OnMessage(FrameMessage::CadOutput);
    const QStringList told = toldScale();
    ASSERT_EQ(told.size(), 1) << boxes.Texts().join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("孔内傾斜計は"))) << told[0].toStdString();
    viewer.core.GetActiveCase()->ResetModify();
}
