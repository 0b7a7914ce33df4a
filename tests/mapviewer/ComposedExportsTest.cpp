/*
 * Runs both exports through the whole composed viewer, from a click in the command panel to the
 * file on disk. The fixture writes a request, starts the viewer on it and points both dialogs at a
 * temporary folder. Each export test first registers what to do with the dialog, then clicks the
 * step, which returns once the dialog is closed. The written files are read back with ezdxf and
 * ogrinfo, so the result is judged by other programs than the one that wrote it. The last test
 * checks that the menu commands open the same two dialogs.
 */
#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/controls/CExpButton.h"
#include "mapviewer/controls/CExpEdit.h"
#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/export/CCadExportDlg.h"
#include "mapviewer/export/CShapeExportDlg.h"
#include "mapviewer/panes/FrmFlowChartBody.h"
#include "mapviewer/panes/FrmFlowChartPanel.h"

#include "common/ResourceFolder.h"
#include "platform/Cp932.h"

#include "ClosedServicePlaces.h"
#include "ExportChecks.h"
#include "RequestFiles.h"

#include "../support/FileDialogDriving.h"
#include "../support/RecordedMessageBoxes.h"
#include "../support/WindowDriving.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A map-mode plan of a water level and a rain gauge placed in plane
// coordinates of zone 9 (north first, as the request gives them), the site's
// base zone.
void WritePlaneRequest(const QString& folder)
{
    WriteRequestXml(folder, QStringLiteral(
        "<param><hostApp name=\"Tervix\" mode=\"Map\"/>"
        "<centerPos latY=\"35.66\" lonX=\"139.75\" scaleRate=\"0.8129\" level=\"14\" "
        "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
        "<parts name=\"孔内水位\" id=\"孔内水位W-1\" shape=\"1\" color=\"FF0000\">"
        "<points><point name=\"W-1\" latY=\"-8000\" lonX=\"-37900\" jpRectNo=\"9\" referType=\"2\" "
        "visible=\"1\"/></points></parts>"
        "<parts name=\"降水量\" id=\"降水量R-1\" shape=\"0\" color=\"00FF00\">"
        "<points><point name=\"R-1\" latY=\"-7600\" lonX=\"-37500\" jpRectNo=\"9\" referType=\"2\" "
        "visible=\"1\"/></points></parts></param>"));
    // The five headings have no lines below them: the plan names no instrument data files, and its
    // two gauges come from the XML alone.
    WriteRequestText(folder, {QStringLiteral("平面C"), QStringLiteral("現場C"), QStringLiteral("[INCLINO]"),
                            QStringLiteral("[DIST]"), QStringLiteral("[TILT]"), QStringLiteral("[GPS]"),
                            QStringLiteral("[EXPAND]")});
}

// The viewer composed as the program composes it, on the plan above, its
// tile services on a closed port; boxes are recorded, files go to `out`.
class ComposedExports : public ::testing::Test {
protected:
    ComposedExports() : viewer(Places(exchange.path(), own.path())) {}

    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        // This folder and the two last folders below are reached through static functions and
        // outlive the fixture, so TearDown empties them again for the tests that follow.
        ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
        CCadExportDlg::LastFolder() = out.path();
        CShapeExportDlg::LastFolder() = out.path();
        ASSERT_TRUE(viewer.Start());
        Frame().resize(1000, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        QApplication::processEvents();
        // Drops what was told during the start, so that a test counts only the boxes of its own
        // steps. The offline notice can still arrive later, which is why ExportBoxes filters it.
        boxes.boxes.clear();
    }
    void TearDown() override
    {
        CCadExportDlg::LastFolder().clear();
        CShapeExportDlg::LastFolder().clear();
        ResourceFolder::SetPath({});
    }

    CMainFrame& Frame() { return *viewer.app.MainFrame(); }

    // The boxes but the tile service's offline notice, which comes when the
    // closed service answers, at any time.
    QStringList ExportBoxes() const
    {
        // The filter works on a copy; the recorder keeps the notice.
        QStringList texts = boxes.Texts();
        texts.removeIf([](const QString& text) { return text.contains(QStringLiteral("OffLine")); });
        return texts;
    }

    // A click on a step of the command panel, scrolled to first.
    void ClickStep(int control)
    {
        auto& panel = *static_cast<FrmFlowChartPanel*>(Frame().CommandPane());
        CExpButton* button = panel.Body().Button(control);
        // A failed assertion here leaves only this helper, not the test, so the tests also check
        // that their dialog was opened.
        ASSERT_NE(button, nullptr);
        panel.Scroller()->ensureWidgetVisible(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    static void SavePicture(QWidget& widget, const QString& name)
    {
        const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
        if (!dir.isEmpty())
            widget.grab().save(QDir(dir).filePath(name));
    }

    // The order of these members matters. The recorder comes first, so it is in place before the
    // viewer is built and is still there while the viewer is destroyed.
    RecordedMessageBoxes boxes;
    QTemporaryDir exchange;
    QTemporaryDir own;
    QTemporaryDir out;
    // Built last, because its places are made from the paths of the two folders above.
    ComposedViewer viewer;

private:
    static ViewerPlaces Places(const QString& exchange, const QString& own)
    {
        // The request is written while the viewer's constructor argument is being made, so the
        // files are in the folder before the viewer exists.
        WritePlaneRequest(exchange);
        return ClosedServicePlaces(exchange, own);
    }
};

} // namespace

TEST_F(ComposedExports, ThePanelsCadOutputDrawsThePlanAndWritesADxf)
{
    const QString path = out.filePath(QStringLiteral("plan.dxf"));
    // The checks inside the callback would pass unnoticed if the dialog never came up; this flag
    // makes that a failure.
    bool opened = false;
    OnModalOnceShown<CCadExportDlg>([&](CCadExportDlg& dialog) {
        opened = true;
        // The dialog opens on entry 1 of the paper table and entry 2 of the scales.
        EXPECT_EQ(Child<QComboBox>(dialog, QStringLiteral("paper"))->currentText(), QStringLiteral("A1  841 × 594"));
        EXPECT_EQ(Child<QComboBox>(dialog, QStringLiteral("scale"))->currentText(), QStringLiteral("1:5000"));
        EXPECT_EQ(Child<CExpEdit>(dialog, QStringLiteral("margin"))->text(), QStringLiteral("20"));
        CSpread7U& grid = *dialog.Grid();
        ASSERT_EQ(grid.MaxRows(), 19);
        // Grid rows count from 1, while the ticks and layers below count from 0.
        for (int row = 1; row <= 19; ++row)
            EXPECT_EQ(GridText(grid, 1, row), QStringLiteral("1")) << row;
        // The request's gauges are drawn in plane metres, x east: the water
        // level's square about (-8000, -37900).
        int32_t count = 0;
        EXPECT_EQ(dialog.Control()->GetLayerInfo(1, count), QStringLiteral("WATER"));
        EXPECT_EQ(count, 1);
        SavePicture(dialog, QStringLiteral("J83-composed-cad.png"));

        Child<QPushButton>(dialog, QStringLiteral("allOff"))->click();
        // Right after switching all boxes off, the built settings still hold nineteen ticks: they
        // tell what the drawing was last built with, not what the boxes show.
        EXPECT_EQ(dialog.BuiltSettings().ticks, std::vector<bool>(19, true));
        // Names, the water level and the paper, clicked back on one by one.
        for (int row : {1, 2, 19})
            ClickTick(grid, row);
        std::vector<bool> three(19, false);
        // Rows 1, 2 and 19 of the grid are ticks 0, 1 and 18.
        three[0] = three[1] = three[18] = true;
        EXPECT_EQ(dialog.BuiltSettings().ticks, three);
        EXPECT_EQ(dialog.Control()->GetLayerInfo(0, count), QStringLiteral("NAME"));
        EXPECT_EQ(dialog.Control()->GetLayerInfo(1, count), QStringLiteral("WATER"));
        // Layers are numbered without gaps over the ticked rows, so the paper, last of nineteen
        // rows, is now layer 2.
        EXPECT_EQ(dialog.Control()->GetLayerInfo(2, count), QStringLiteral("PAPER"));

        // Must come before the click on ok, because the file dialog opens during that click and
        // has to find its answer ready.
        SaveNextFileAs(path);
        Child<QPushButton>(dialog, QStringLiteral("ok"))->click();
    });
    ClickStep(FrmFlowChartBody::CadOutput);
    EXPECT_TRUE(opened);
    // A successful CAD export tells nothing, unlike the shapefile export below, which tells one
    // message.
    EXPECT_TRUE(ExportBoxes().isEmpty()) << ExportBoxes().join('|').toStdString();

    const QString report = EzdxfReport(path);
    EXPECT_TRUE(report.contains(QStringLiteral("errors 0\n"))) << report.toStdString();
    // The line break belongs to the check: no name may follow the word on that line.
    EXPECT_TRUE(report.contains(QStringLiteral("empty \n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("text NAME W-1\n"))) << report.toStdString();
    // The rain gauge is in the plan as well, but its name must not reach the file although the
    // names row is ticked.
    EXPECT_FALSE(report.contains(QStringLiteral("R-1"))) << report.toStdString();
}

TEST_F(ComposedExports, ThePanelsShapefileOutputWritesEverySetForOgrinfo)
{
    const QString path = out.filePath(QStringLiteral("plan.shp"));
    bool opened = false;
    OnModalOnceShown<CShapeExportDlg>([&](CShapeExportDlg& dialog) {
        opened = true;
        CSpread7U& grid = *dialog.GridControl();
        ASSERT_EQ(grid.MaxRows(), 15);
        for (int row = 1; row <= 15; ++row)
            EXPECT_EQ(GridText(grid, 1, row), QStringLiteral("1")) << row;
        SavePicture(dialog, QStringLiteral("J83-composed-shape.png"));
        SaveNextFileAs(path);
        static_cast<QPushButton*>(dialog.ControlOf(CShapeExportDlg::Ok))->click();
    });
    ClickStep(FrmFlowChartBody::ShapefileOutput);
    EXPECT_TRUE(opened);
    const QStringList told = ExportBoxes();
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("シェープファイルを出力しました。"))) << told[0].toStdString();

    // The chosen name is only a stem: plan.shp itself is not written, but plan_WATER.shp and its
    // like are.
    EXPECT_FALSE(QFile::exists(path));
    const QStringList sets = QDir(out.path()).entryList({QStringLiteral("*.shp")}, QDir::Files, QDir::Name);
    // Fifteen ticked rows give twenty sets, so some rows write more than one. Kinds without a
    // gauge in the plan get their sets too.
    EXPECT_EQ(sets.size(), 20) << sets.join(' ').toStdString();
    for (const QString& set : sets) {
        // Opened read-only, all layers, summary only: the field list is in the summary, so this
        // check also works on a set without features.
        const QString info = Ogrinfo({QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"),
                                      out.filePath(set)});
        EXPECT_TRUE(info.contains(QStringLiteral("GaugeName: String (30.0)"))) << set.toStdString() << info.toStdString();
    }
    // The water level in zone 9's plane metres, x east, with its projection.
    const QString water = Ogrinfo({QStringLiteral("-ro"), QStringLiteral("-al"), out.filePath(QStringLiteral("plan_WATER.shp"))});
    EXPECT_TRUE(water.contains(QStringLiteral("Feature Count: 1"))) << water.toStdString();
    EXPECT_TRUE(water.contains(QStringLiteral("GaugeName (String) = W-1"))) << water.toStdString();
    EXPECT_TRUE(water.contains(QStringLiteral("POINT (-8000 -37900)"))) << water.toStdString();
    // EPSG 6677 is plane rectangular zone IX on JGD2011, the zone the request gives for its
    // points.
    EXPECT_TRUE(water.contains(QStringLiteral("ID[\"EPSG\",6677]"))) << water.toStdString();
}

TEST_F(ComposedExports, TheMenuCommandsOpenTheSameDialogs)
{
    // Both rejecters stand before the commands run, since a modal dialog holds trigger until it is
    // closed. A count of exactly 1 also rules out a command that opens its dialog twice.
    ModalRejecter<CCadExportDlg> cad;
    ModalRejecter<CShapeExportDlg> shape;
    Frame().Action(FrameCommand::CadOutput)->trigger();
    Frame().Action(FrameCommand::ShapefileOutput)->trigger();
    EXPECT_EQ(cad.Count(), 1);
    EXPECT_EQ(shape.Count(), 1);
    // Cancelling is silent: neither dialog tells of an export that did not happen.
    EXPECT_TRUE(ExportBoxes().isEmpty()) << ExportBoxes().join('|').toStdString();
}
