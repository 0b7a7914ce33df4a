/*
 * Tests the main frame at three depths: FrameViewer starts the application object in this process,
 * ComposedFrame starts it with the view, tile and proxy pieces joined as in the program, and a few
 * tests run the real executable. A start reads Request.xml from an exchange folder and deletes it,
 * so each start needs a request written beforehand. Hooks stand in for the document and the
 * services: they are set on the application before Start, and through the frame's Hooks() after
 * it. Message boxes are recorded and answered by RecordedMessageBoxes, which must exist before the
 * action that opens one.
 */
#include "mapviewer/app/CAboutDlg.h"
#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/panes/FrmProxyConfig.h"
#include "mapviewer/panes/FrmLayerState.h"
#include "mapviewer/panes/FrmLayerStatePanel.h"
#include "mapviewer/panes/ProxyConfig.h"
#include "mapviewer/request/RequestParser.h"
#include "mapviewer/view/CChildView.h"
#include "mapviewer/controls/CSpread7U.h"
#include "platform/Cp932.h"
#include "platform/RecordingSurface.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "ClosedServicePlaces.h"
#include "FrameMenuDriving.h"
#include "RequestFiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QTableView>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

// The body holds Japanese names and must be in the encoding the declaration names; the declaration
// itself is ASCII and needs no conversion.
QByteArray RequestBytes(const QString& body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n") + Cp932::Encode(body);
}

// One visible point lies exactly on the map's centre. Level 12 and scale 0.8129 are the values
// that the status text and the zoom tests start from.
QByteArray FrameRequest(const char* mode)
{
    const QString body = QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"%1\"/>"
                                        "<centerPos latY=\"35.5\" lonX=\"139.75\" scaleRate=\"0.8129\" level=\"12\" "
                                        "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                                        "<parts name=\"地盤傾斜計\" id=\"地盤傾斜計表1\" shape=\"4\" color=\"32BE32\">"
                                        "<points><point name=\"表1\" latY=\"35.5\" lonX=\"139.75\" jpRectNo=\"0\" "
                                        "referType=\"1\" visible=\"1\"/></points></parts></param>")
                             .arg(QString::fromLatin1(mode));
    return RequestBytes(body);
}

// A viewer started in a fresh exchange folder holding the request.
class FrameViewer {
public:
    // The usual start: one point and a plan name with Japanese letters, which the window title
    // tests look for.
    explicit FrameViewer(const char* mode = "Map", const QString& planName = QStringLiteral("現場A.hei"))
        : FrameViewer(FrameRequest(mode), planName)
    {
    }

    FrameViewer(const QByteArray& requestBytes, const QString& planName)
    {
        // The members exist by now, `app` included, but nothing reads the folder until Start, so
        // the request may still be written here.
        QFile request(folder.filePath(QStringLiteral("Request.xml")));
        EXPECT_TRUE(request.open(QIODevice::WriteOnly));
        request.write(requestBytes);
        // Closing flushes the bytes to disk before the viewer opens the file by name.
        request.close();
        planPath = folder.filePath(planName);
        // The hooks read `planPath` and `modified` at the moment of the call, so a test can change
        // either after Start. They hold `this`, so a FrameViewer has to stay where it was built.
        app.frameHooks.planFilePath = [this] { return planPath; };
        app.frameHooks.isModified = [this] { return modified; };
        app.frameHooks.resetModify = [this] { modified = false; };
    }

    // False when the folder holds no request; no frame exists then, so Frame() and what builds on
    // it may be used only after a true result.
    bool Start() { return app.InitInstance(); }
    CMainFrame& Frame() { return *app.MainFrame(); }
    FrmLayerState& Pane() { return static_cast<FrmLayerStatePanel*>(Frame().LayerPane())->Body(); }
    QString Notice() { return Pane().NoticeText(); }

    QTemporaryDir folder;
    QString planPath;
    // Plays the document's change flag: a test raises it, and a successful save lowers it through
    // resetModify.
    bool modified = false;
    // Declared last: it is built from the folder's path and destroyed before the folder is
    // removed.
    CTervMapViewerApp app{folder.path()};
};

// Null when the command has no button on this bar, since qobject_cast passes a null pointer on.
QToolButton* FrameToolButton(QToolBar* bar, FrameCommand command, CMainFrame& frame)
{
    return qobject_cast<QToolButton*>(bar->widgetForAction(frame.Action(command)));
}

void ClickFrameTool(CMainFrame& frame, QToolBar* bar, FrameCommand command)
{
    QToolButton* button = FrameToolButton(bar, command, frame);
    ASSERT_NE(button, nullptr);
    // A real mouse click, so a disabled button swallows it, as it would for a user.
    QTest::mouseClick(button, Qt::LeftButton);
}

// Separators become "-", so one list comparison checks texts, order and grouping together.
QStringList ActionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QStringList ButtonTexts(CMainFrame& frame, QToolBar* bar)
{
    QStringList texts;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            texts << QStringLiteral("-");
            continue;
        }
        // Reads the text from the button instead of its action, as the two may differ; an action
        // without a tool button gives an empty entry and so fails the comparison.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        texts << (button ? button->text() : QString());
    }
    (void)frame;
    return texts;
}

} // namespace

TEST(MainFrameTest, MenusToolbarsPanesAndStatusBarCarryTheirTexts)
{
    FrameViewer viewer;
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    // A start uses the request up.
    EXPECT_FALSE(QFile::exists(viewer.folder.filePath(QStringLiteral("Request.xml"))));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("現場A.hei - Tervix 平面図"));

    EXPECT_EQ(ActionTexts(frame.menuBar()->actions()),
              (QStringList{"ファイル(&F)", "表示(&V)", "背景地図", "設定(&O)", "ヘルプ(&H)"}));
    // The "Ctrl+S" behind the tab is part of the caption only; the action's shortcut is checked to
    // be empty further down.
    EXPECT_EQ(ActionTexts(MenuTitled(frame, "ファイル(&F)")->actions()),
              (QStringList{"適用(&S)\tCtrl+S", "-", "CAD出力", "シェープファイル出力", "-", "閉じる(&C)"}));
    EXPECT_EQ(ActionTexts(MenuTitled(frame, "表示(&V)")->actions()),
              (QStringList{"拡大", "縮小", "地図上に全体表示", "-", "方位", "縮尺", "凡例", "単位長さ", "-",
                           "ツールバーの表示", "カスタマイズ...", "ステータス バー(&S)"}));
    EXPECT_EQ(ActionTexts(MenuTitled(frame, "背景地図")->actions()),
              (QStringList{"標準地図", "淡色地図", "白地図", "航空写真", "シームレス地質図", "地すべり地形分布図", "-",
                           "キャッシュをクリア"}));
    EXPECT_EQ(ActionTexts(MenuTitled(frame, "設定(&O)")->actions()), QStringList{"プロキシ サーバー設定"});
    EXPECT_EQ(ActionTexts(MenuTitled(frame, "ヘルプ(&H)")->actions()), QStringList{"バージョン情報"});
    // No key applies the plan.
    EXPECT_TRUE(frame.Action(FrameCommand::Apply)->shortcut().isEmpty());

    EXPECT_EQ(frame.StandardToolBar()->windowTitle(), QStringLiteral("標準"));
    EXPECT_EQ(ButtonTexts(frame, frame.StandardToolBar()),
              (QStringList{"適用", "-", "拡大", "縮小", "地図上に全体表示", "-", "バージョン情報"}));
    EXPECT_EQ(frame.DisplayToolBar()->windowTitle(), QStringLiteral("表示"));
    EXPECT_EQ(ButtonTexts(frame, frame.DisplayToolBar()), (QStringList{"方位", "縮尺", "凡例", "単位長さ"}));
    EXPECT_LT(frame.StandardToolBar()->geometry().left(), frame.DisplayToolBar()->geometry().left());

    // The panes stay where the frame put them.
    struct PaneCase {
        QDockWidget* pane;
        const char* title;
        Qt::DockWidgetArea area;
    };
    // NoDockWidgetFeatures means that a user can neither close, move nor float the pane.
    for (const PaneCase& pane : {PaneCase{frame.CommandPane(), "平面図設定", Qt::LeftDockWidgetArea},
                                 PaneCase{frame.LayerPane(), "計器一覧", Qt::BottomDockWidgetArea},
                                 PaneCase{frame.ChooserPane(), "情報", Qt::TopDockWidgetArea}}) {
        EXPECT_EQ(pane.pane->windowTitle(), QString::fromUtf8(pane.title));
        EXPECT_EQ(frame.dockWidgetArea(pane.pane), pane.area) << pane.title;
        EXPECT_EQ(pane.pane->features(), QDockWidget::NoDockWidgetFeatures) << pane.title;
        EXPECT_TRUE(pane.pane->isVisible()) << pane.title;
    }

    auto* status = frame.findChild<QLabel*>(QStringLiteral("statusPane101"));
    ASSERT_NE(status, nullptr);
    // Degrees and scale are written with six decimals, so the request's 0.8129 shows as 0.812900.
    EXPECT_EQ(status->text(), QStringLiteral("緯度:35.500000 経度:139.750000 ZoomLv:12 Scale:0.812900"));
    // The pane has to hold the widest text from the start, with three-digit degrees and levels and
    // a five-digit scale, not just the text shown now.
    EXPECT_GE(status->width(),
              status->fontMetrics().horizontalAdvance(
                  QStringLiteral("緯度:000.000000 経度:000.000000 ZoomLv:000 Scale:00000.00000")));

    frame.resize(1000, 700);
    QApplication::processEvents();
    // The picture is taken only if the variable names a file, so an ordinary run writes nothing.
    if (const QString shots = qEnvironmentVariable("MAPVIEWER_FRAME_SHOT"); !shots.isEmpty())
        frame.grab().save(shots);
}

TEST(MainFrameTest, PlanePositionsOfTheRequestAreReadInDegrees)
{
    // The origin of plane zone 9 lies at 36 degrees north and 139 degrees 50 minutes east, and 50
    // / 60 gives the .833333 expected below. Reading the zeros as degrees would put centre and
    // point at 0, 0 instead. The request also does without a hostApp element.
    const QByteArray request =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
        "<param><centerPos lonX=\"0\" latY=\"0\" jpRectNo=\"9\" level=\"12\"/>"
        "<parts name=\"GPS\" id=\"GPSG1\"><points><point name=\"G1\" lonX=\"0\" latY=\"0\" jpRectNo=\"9\" "
        "referType=\"2\" visible=\"1\"/></points></parts></param>";
    FrameViewer viewer(request, QStringLiteral("plan.hei"));
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    EXPECT_NEAR(frame.Renderer().centreLon, 139.833333, 1E-5);
    EXPECT_NEAR(frame.Renderer().centreLat, 36.0, 1E-5);
    ASSERT_EQ(frame.Parts().size(), 1u);
    // After the conversion X holds the longitude and Y the latitude.
    const Geo::PointBL& point = frame.Parts()[0].GetPoints().at(0).GetLonLatPoint();
    EXPECT_NEAR(point.GetX(), 139.833333, 1E-6);
    EXPECT_NEAR(point.GetY(), 36.0, 1E-6);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("plan.hei - Tervix 平面図"));
}

TEST(MainFrameTest, FigureModeDisablesZoomBackgroundCacheAndShapefileOnly)
{
    const QList<FrameCommand> mapOnly{FrameCommand::ZoomIn,        FrameCommand::ZoomOut,      FrameCommand::StandardMap,
                                      FrameCommand::PaleMap,       FrameCommand::BlankMap,     FrameCommand::AerialPhoto,
                                      FrameCommand::SeamlessGeology, FrameCommand::LandslideLandform,
                                      FrameCommand::ClearCache};
    const QList<FrameCommand> always{FrameCommand::Apply,      FrameCommand::CadOutput, FrameCommand::Close,
                                     FrameCommand::FitWhole,   FrameCommand::NorthArrow, FrameCommand::ScaleBar,
                                     FrameCommand::Legend,     FrameCommand::UnitLength, FrameCommand::ShowToolbars,
                                     FrameCommand::ProxySettings, FrameCommand::About};
    // Two separate flags follow from the mode. The view's map mode needs exactly "Map" and governs
    // zoom, backgrounds, cache and status text; the application's map mode governs the shapefile
    // output and is off for "Figure". The row for "map" keeps them apart: the first is false, the
    // second true.
    struct ModeCase {
        const char* mode;
        bool viewMapMode;
        bool shapefile;
        const char* status;
    };
    // "map" is not the map mode of the view, yet it does not ask for figures.
    for (const ModeCase& c : {ModeCase{"Map", true, true, "緯度:35.500000"}, ModeCase{"Figure", false, false, ""},
                              ModeCase{"map", false, true, ""}}) {
        FrameViewer viewer(c.mode);
        ASSERT_TRUE(viewer.Start());
        CMainFrame& frame = viewer.Frame();
        for (FrameCommand command : mapOnly)
            EXPECT_EQ(frame.Action(command)->isEnabled(), c.viewMapMode) << c.mode << " " << int(command);
        for (FrameCommand command : always)
            EXPECT_TRUE(frame.Action(command)->isEnabled()) << c.mode << " " << int(command);
        EXPECT_EQ(frame.Action(FrameCommand::ShapefileOutput)->isEnabled(), c.shapefile) << c.mode;
        EXPECT_EQ(viewer.app.mapMode, c.shapefile) << c.mode;
        // Twelve characters reach to the end of the latitude. Where nothing is expected, the
        // comparison demands a wholly empty status text.
        EXPECT_EQ(frame.StatusText().left(12), QString::fromUtf8(c.status)) << c.mode;
        if (!c.viewMapMode) {
            EXPECT_TRUE(viewer.Notice().isEmpty()) << c.mode;
        }
        // A caption double click takes the client area as the figure's reference in figure mode only.
        int taken = 0;
        frame.Hooks().takeClientAsReference = [&taken] { ++taken; };
        // The event is built by hand and aimed just above the client area, at y = -5, where a
        // caption lies. It is the view's flag that counts, so "map" takes the reference just as
        // "Figure" does.
        QMouseEvent click(QEvent::NonClientAreaMouseButtonDblClick, QPointF(5, -5), QPointF(5, -5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the counter is ready on the next line.
        QApplication::sendEvent(&frame, &click);
        EXPECT_EQ(taken, c.viewMapMode ? 0 : 1) << c.mode;
    }
}

// Whatever its case, a mode that starts the map has its centre checked as the
// map's: a centre off the globe refuses the request, and the map starts at
// the default view. A figure mode takes any centre as a drawing position.
TEST(MainFrameTest, EveryModeThatStartsTheMapRefusesACentreOffTheGlobe)
{
    struct Centre {
        double lat, lon;
        bool onGlobe;
    };
    // The limits belong to the globe: -90 and 180 are accepted, while half a degree beyond is
    // refused. Latitude and longitude go wrong in separate rows, so one check cannot hide the
    // absence of the other.
    const Centre centres[] = {
        {35.5, 139.75, true}, {-90, 180, true}, {95, 139.75, false}, {-90.5, 139.75, false}, {35.5, -180.5, false}};
    const struct {
        // Any mode other than "figure", in whatever case, starts the map, even an empty one or one
        // with a trailing space.
        const char* mode;
        bool figure;
    } modes[] = {{"Map", false}, {"map", false}, {"MAP", false}, {"", false}, {"Map ", false},
                 {"Figure", true}, {"figure", true}};
    for (const auto& m : modes)
        for (const Centre& c : centres) {
            const std::string where = std::string("mode \"") + m.mode + "\" at " + std::to_string(c.lat) + ", " +
                                      std::to_string(c.lon);
            const QString body = QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"%1\"/>"
                                                "<centerPos latY=\"%2\" lonX=\"%3\" level=\"12\"/></param>")
                                     .arg(QString::fromLatin1(m.mode))
                                     .arg(c.lat)
                                     .arg(c.lon);
            // The single expectation for both halves: whether the parser accepts the request, and
            // whether the frame ends up at its centre.
            const bool read = m.figure || c.onGlobe;
            RequestParser parser;
            // The parser is asked alone first. A refusal is false here, whereas the application
            // below still starts and falls back on its default view.
            EXPECT_EQ(parser.ReadBytes(RequestBytes(body).toStdString()), read) << where;

            FrameViewer viewer(RequestBytes(body), QStringLiteral("plan.hei"));
            ASSERT_TRUE(viewer.Start()) << where;
            EXPECT_EQ(viewer.app.mapMode, !m.figure) << where;
            const MapRenderer& renderer = viewer.Frame().Renderer();
            // Exact comparison is sound: the centres are multiples of a half or a quarter, which a
            // double holds exactly and which print in few digits.
            EXPECT_EQ(renderer.centreLat == c.lat && renderer.centreLon == c.lon, read) << where;
            // After a refusal this checks the default view itself, which has to lie on the globe
            // too.
            if (viewer.app.mapMode) {
                EXPECT_LE(std::abs(renderer.centreLat), 90.0) << where;
                EXPECT_LE(std::abs(renderer.centreLon), 180.0) << where;
            }
        }
}

TEST(MainFrameTest, ZoomButtonsFollowTheLevel)
{
    FrameViewer viewer;
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    QToolBar* bar = frame.StandardToolBar();
    // A button is one wheel step of the view about its centre: the scale grows
    // by a tenth and passes 1.5 into the next level.
    frame.State().scale = 1.4;
    // 1.4 x 1.1 = 1.54 passes 1.5, so the level rises to 13 and the scale is halved to 0.77.
    // Zooming out gives 0.77 x 0.9 = 0.693, which is doubled to 1.386 one level down; a step in
    // and a step out therefore do not return to 1.4.
    ClickFrameTool(frame, bar, FrameCommand::ZoomIn);
    EXPECT_EQ(frame.Renderer().zoomLevel, 13);
    EXPECT_EQ(frame.State().zoomLevel, 13);
    EXPECT_NEAR(frame.State().scale, 0.77, 1E-9);
    ClickFrameTool(frame, bar, FrameCommand::ZoomOut);
    EXPECT_EQ(frame.State().zoomLevel, 12);
    EXPECT_NEAR(frame.State().scale, 1.386, 1E-9);
    // The centre of the window keeps its place.
    EXPECT_NEAR(frame.Renderer().centreLon, 139.75, 1E-9);

    struct LevelCase {
        int level;
        bool zoomIn;
        bool zoomOut;
    };
    // The buttons go dark one level beyond the kept range, at 17 and 3, not at 16 and 4. Just the
    // renderer's level is set here, so that is the one the buttons follow.
    for (const LevelCase& c : {LevelCase{16, true, true}, LevelCase{17, false, true}, LevelCase{4, true, true},
                               LevelCase{3, true, false}}) {
        frame.Renderer().zoomLevel = c.level;
        // Setting the level directly tells the frame nothing, so the states have to be refreshed
        // by hand.
        frame.UpdateCommandStates();
        EXPECT_EQ(FrameToolButton(bar, FrameCommand::ZoomIn, frame)->isEnabled(), c.zoomIn) << c.level;
        EXPECT_EQ(FrameToolButton(bar, FrameCommand::ZoomOut, frame)->isEnabled(), c.zoomOut) << c.level;
    }
    // Steps that leave the kept levels 4..16 are not stored, but the renderer's
    // level they reached disables their button.
    struct EdgeCase {
        int level;
        double scale;
        FrameCommand command;
        int reached;
    };
    // Both scales are chosen so that one step changes the level: 1.45 x 1.1 = 1.595 leads from 16
    // to 17, and 0.8 x 0.9 = 0.72 from 4 to 3.
    for (const EdgeCase& c : {EdgeCase{16, 1.45, FrameCommand::ZoomIn, 17}, EdgeCase{4, 0.8, FrameCommand::ZoomOut, 3}}) {
        frame.State().zoomLevel = frame.Renderer().zoomLevel = c.level;
        frame.State().scale = c.scale;
        frame.UpdateCommandStates();
        // Without this a button already disabled would swallow the click, and the unchanged state
        // below would prove nothing.
        ASSERT_TRUE(frame.Action(c.command)->isEnabled()) << c.level;
        ClickFrameTool(frame, bar, c.command);
        // State and renderer part ways here: the state, which is what gets stored, keeps level and
        // scale, while the renderer stays on the level it reached.
        EXPECT_EQ(frame.State().zoomLevel, c.level);
        EXPECT_EQ(frame.State().scale, c.scale);
        EXPECT_EQ(frame.Renderer().zoomLevel, c.reached);
        EXPECT_FALSE(FrameToolButton(bar, c.command, frame)->isEnabled()) << c.level;
    }
}

// A request of two kinds, three points in all, for the view and the pane.
QByteArray PartsRequest(const char* mode)
{
    // In the pane the first kind fills rows 1 and 2 and the second kind row 3, so a click on row 2
    // concerns part 0, point 1. The points lie a hundredth of a degree apart around the centre.
    const QString body =
        QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"%1\"/>"
                       "<centerPos latY=\"35.5\" lonX=\"139.75\" scaleRate=\"0.8129\" level=\"12\" "
                       "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                       "<parts name=\"地盤傾斜計\" id=\"地盤傾斜計表1\" shape=\"4\" color=\"32BE32\"><points>"
                       "<point name=\"表1\" latY=\"35.5\" lonX=\"139.75\" jpRectNo=\"0\" referType=\"1\" visible=\"1\"/>"
                       "<point name=\"表2\" latY=\"35.51\" lonX=\"139.76\" jpRectNo=\"0\" referType=\"1\" visible=\"1\"/>"
                       "</points></parts>"
                       "<parts name=\"雨量計\" id=\"雨量計1\" shape=\"1\" color=\"FF0000\"><points>"
                       "<point name=\"雨量計第一観測所\" latY=\"35.49\" lonX=\"139.74\" jpRectNo=\"0\" referType=\"1\" "
                       "visible=\"1\"/></points></parts></param>")
            .arg(QString::fromLatin1(mode));
    return QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n") + Cp932::Encode(body);
}

// Null when the frame's plan view is of another class, which callers check before using it.
CChildView* FramePlanView(CMainFrame& frame) { return dynamic_cast<CChildView*>(frame.PlanView()); }

// Starts the viewer and shows its frame at 1000 x 700 with the view and the pane in place.
bool ShowPartsFrame(FrameViewer& viewer)
{
    if (!viewer.Start())
        return false;
    viewer.Frame().resize(1000, 700);
    // False covers a failed start, a window that never appears and a missing plan view, so one
    // ASSERT in a test is enough.
    return QTest::qWaitForWindowExposed(&viewer.Frame()) && FramePlanView(viewer.Frame()) != nullptr;
}

// Turns the grid's 1-based cell into the model's 0-based index. The rectangle is in viewport
// coordinates, and clicks have to go to the viewport as well.
QRect PaneCellRect(FrmLayerState& pane, int32_t col, int32_t row)
{
    auto* table = pane.Grid().findChild<QTableView*>();
    return table->visualRect(table->model()->index(row - 1, col - 1));
}

TEST(MainFrameTest, ARequestOpensWithThePlanViewAndTheLayerPaneFilled)
{
    for (const char* mode : {"Map", "Figure"}) {
        FrameViewer viewer(PartsRequest(mode), QStringLiteral("現場A.hei"));
        ASSERT_TRUE(viewer.Start()) << mode;
        CMainFrame& frame = viewer.Frame();
        // No event loop runs here, so widgets released with deleteLater would still be alive.
        // Running those deletions now keeps findChild below from meeting a placeholder that is
        // merely waiting to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CChildView* view = FramePlanView(frame);
        ASSERT_NE(view, nullptr) << mode;
        EXPECT_EQ(frame.centralWidget(), view);
        EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("planViewPlaceholder")), nullptr);
        EXPECT_TRUE(view->isVisible());
        // Addresses are compared: view, pane and frame must share one table, or a tick in the pane
        // would not reach the map.
        EXPECT_EQ(view->partsTable, &frame.Parts());
        EXPECT_EQ(view->mapMode, std::string(mode) == "Map") << mode;
        // One renderer: the frame's commands act on the view's.
        EXPECT_EQ(&frame.Renderer(), &view->renderer);
        EXPECT_EQ(view->renderer.zoomLevel, 12);
        EXPECT_NEAR(view->renderer.centreLon, 139.75, 1E-9);

        auto* pane = dynamic_cast<FrmLayerStatePanel*>(frame.LayerPane());
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(frame.dockWidgetArea(pane), Qt::BottomDockWidgetArea);
        EXPECT_TRUE(pane->isVisible());
        EXPECT_EQ(pane->Body().GetPartsTable(), &frame.Parts());
        EXPECT_EQ(pane->Body().Grid().MaxRows(), 3) << mode;
        QString name;
        static_cast<SpreadGrid&>(pane->Body().Grid()).GetText(FrmLayerState::NameColumn, 3, name);
        EXPECT_EQ(name, QStringLiteral("雨量計第一観測所"));
        // Only the frame's own pane is docked at the bottom.
        int bottomPanes = 0;
        // Counts all the frame's docks, so a pane left over beside the real one would be noticed.
        for (QDockWidget* dock : frame.findChildren<QDockWidget*>())
            bottomPanes += frame.dockWidgetArea(dock) == Qt::BottomDockWidgetArea ? 1 : 0;
        EXPECT_EQ(bottomPanes, 1);
    }
}

TEST(MainFrameTest, UntickingARowInThePaneReloadsTheViewsPoints)
{
    FrameViewer viewer(PartsRequest("Map"), QStringLiteral("現場A.hei"));
    ASSERT_TRUE(ShowPartsFrame(viewer));
    CMainFrame& frame = viewer.Frame();
    CChildView* view = FramePlanView(frame);
    ASSERT_NE(view, nullptr);
    std::vector<bool> reloadedFlags;
    int paints = 0;
    // Replaces the view's own reload with a probe that notes the flag at the moment of the call.
    // That shows the order: a reload running before the table was changed would record true.
    view->overlay.reload = [&](MapRenderer&, const PartsTable* parts) {
        reloadedFlags.push_back(parts->at(0).GetPoints().at(1).IsVisible());
    };
    view->overlay.drawMarkers = [&](DrawSurface&, MapRenderer&, const PlanViewPaint&) { ++paints; };
    QApplication::processEvents();
    // The events of the first showing have been handled by now, so later paints belong to the
    // click.
    const int paintsBefore = paints;

    FrmLayerState& pane = viewer.Pane();
    auto* table = pane.Grid().findChild<QTableView*>();
    const QRect cell = PaneCellRect(pane, FrmLayerState::ShownColumn, 2);
    // Makes sure that the click below can land on row 2 at this window size.
    ASSERT_TRUE(table->viewport()->rect().contains(cell.center()));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());

    EXPECT_FALSE(frame.Parts().at(0).GetPoints().at(1).IsVisible());
    EXPECT_TRUE(frame.Parts().at(0).GetPoints().at(0).IsVisible());
    // The view rebuilt its points from the table with the flag already off, then repainted.
    EXPECT_EQ(reloadedFlags, std::vector<bool>{false});
    // Qt delivers a requested repaint from the event loop, so the check has to keep handling
    // events until it arrives.
    QTRY_VERIFY(paints > paintsBefore);

    // The second click shows that the flag is flipped back and that turning a point on reloads the
    // view as well.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(frame.Parts().at(0).GetPoints().at(1).IsVisible());
    EXPECT_EQ(reloadedFlags, (std::vector<bool>{false, true}));
}

TEST(MainFrameTest, AWheelOnTheViewUpdatesTheCommandStates)
{
    FrameViewer viewer(PartsRequest("Map"), QStringLiteral("現場A.hei"));
    ASSERT_TRUE(ShowPartsFrame(viewer));
    CMainFrame& frame = viewer.Frame();
    CChildView* view = FramePlanView(frame);
    ASSERT_NE(view, nullptr);
    // Sends one wheel event to the middle of the view; 120 is one notch of an ordinary wheel in
    // Qt's units, and the sign gives the direction.
    auto wheel = [view](int delta) {
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        QWheelEvent event(at, view->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    };
    QToolButton* zoomIn = FrameToolButton(frame.StandardToolBar(), FrameCommand::ZoomIn, frame);
    QToolButton* zoomOut = FrameToolButton(frame.StandardToolBar(), FrameCommand::ZoomOut, frame);

    // 1.45 x 1.1 passes 1.5, so a single notch is enough to leave level 16.
    frame.State().zoomLevel = 16;
    frame.State().scale = 1.45;
    frame.UpdateCommandStates();
    ASSERT_TRUE(zoomIn->isEnabled());
    wheel(120);
    // Unlike the toolbar button, which leaves the state at 16, the wheel stores level 17; zoom-in
    // is disabled after either.
    EXPECT_EQ(frame.State().zoomLevel, 17);
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_TRUE(frame.StatusText().contains(QStringLiteral("ZoomLv:17")));
    // A notch back has to enable the button again without any call from the test.
    wheel(-120);
    EXPECT_EQ(frame.State().zoomLevel, 16);
    EXPECT_TRUE(zoomIn->isEnabled());

    frame.State().zoomLevel = 4;
    // 0.8 x 0.9 = 0.72 would lead to level 3, so this notch really tries to leave the range.
    frame.State().scale = 0.8;
    wheel(-120); // to 3: dropped by the view, so nothing changes
    EXPECT_EQ(frame.State().zoomLevel, 4);
    EXPECT_TRUE(zoomOut->isEnabled());
}

TEST(MainFrameTest, TheFrameWithViewAndPaneIsDrawnWhole)
{
    FrameViewer viewer(PartsRequest("Map"), QStringLiteral("現場A.hei"));
    ASSERT_TRUE(ShowPartsFrame(viewer));
    CMainFrame& frame = viewer.Frame();
    QApplication::processEvents();
    CChildView* view = FramePlanView(frame);
    ASSERT_NE(view, nullptr);
    // The view fills the centre and the pane's notice box is whole.
    EXPECT_GE(view->width(), 320);
    EXPECT_GE(view->height(), 240);
    // Less height than the hint would cut the notice's box off at the bottom.
    EXPECT_GE(frame.LayerPane()->widget()->height(), viewer.Pane().sizeHint().height());

    // Tab walks the pane's controls; the view takes focus by a click only.
    QStringList chain;
    // Qt's focus chain is a ring, so the walk ends on coming back to the frame. Widgets without an
    // object name are listed by class, which keeps the failure text readable.
    for (QWidget* w = frame.nextInFocusChain(); w && w != &frame; w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            chain << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    EXPECT_FALSE(chain.contains(QStringLiteral("planView")));
    EXPECT_TRUE(chain.contains(QStringLiteral("SpreadView"))) << chain.join(QStringLiteral(", ")).toStdString();

    if (const QString shots = qEnvironmentVariable("MAPVIEWER_FRAME_SHOT"); !shots.isEmpty())
        frame.grab().save(QString(shots).replace(QStringLiteral(".png"), QStringLiteral("-view-pane.png")));
}

TEST(MainFrameTest, TogglesAndBackgroundKindsFromTheMenus)
{
    FrameViewer viewer;
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    // The toggles start switched on, so the first click on each turns it off. The north arrow goes
    // by the toolbar, the legend and the scale bar by the menu, and both ways have to reach the
    // renderer.
    EXPECT_TRUE(frame.Action(FrameCommand::NorthArrow)->isChecked());
    ClickFrameTool(frame, frame.DisplayToolBar(), FrameCommand::NorthArrow);
    EXPECT_FALSE(frame.Renderer().showNorthArrow);
    EXPECT_FALSE(frame.Action(FrameCommand::NorthArrow)->isChecked());
    ClickMenuItem(frame, "表示(&V)", "凡例");
    EXPECT_FALSE(frame.Renderer().showLegend);
    ClickMenuItem(frame, "表示(&V)", "縮尺");
    EXPECT_FALSE(frame.Renderer().showScaleBar);

    ClickMenuItem(frame, "背景地図", "地すべり地形分布図");
    // Kinds count from 0 in the order of the menu, which makes the sixth entry kind 5.
    EXPECT_EQ(frame.BackgroundKind(), 5);
    EXPECT_TRUE(viewer.Notice().startsWith(QStringLiteral("この地すべり地形分布図は以下の著作物を使用しています。\n")));
    // Counting the ticks catches an old kind that stays checked beside the new one.
    int checked = 0;
    for (int kind = 0; kind < BackgroundKindCount; ++kind)
        checked += frame.BackgroundAction(kind)->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(frame.BackgroundAction(5)->isChecked());
    // The same choice made by message instead of by menu; background and notice have to follow in
    // the same way.
    frame.OnMessage(FrameMessage::BackgroundKindChosen, 1);
    EXPECT_EQ(frame.BackgroundKind(), 1);
    EXPECT_EQ(viewer.Notice(), QStringLiteral("この地図は国土地理院発行の地理院タイルを使用しています。 "
                                            "https://maps.gsi.go.jp/development/\nichiran.html"));
    EXPECT_EQ(BackgroundKindOfCommand(32781), UnknownBackgroundKind);
    EXPECT_TRUE(CMainFrame::NoticeOfKind(9999).isEmpty());
}

TEST(MainFrameTest, UnsetHooksAndEmptyKindsSaySo)
{
    FrameViewer viewer;
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    // From here on boxes are recorded and answered at once; a real modal box would stop the test
    // until a user closed it.
    RecordedMessageBoxes boxes;
    // The two exports are clicked first and must add no box, so five actions give three texts.
    ClickMenuItem(frame, "ファイル(&F)", "CAD出力");
    ClickMenuItem(frame, "ファイル(&F)", "シェープファイル出力");
    ClickMenuItem(frame, "設定(&O)", "プロキシ サーバー設定");
    ClickMenuItem(frame, "背景地図", "キャッシュをクリア");
    // The program's panes open the list page; the frame on its own says it cannot.
    frame.Hooks().openListPage = nullptr;
    frame.OnMessage(FrameMessage::NoticeClicked);
    // The exports, which the program's composition fills, are no longer said to be missing.
    EXPECT_EQ(boxes.Texts(), (QStringList{"プロキシ サーバー設定はまだ使用できません。",
                                          "キャッシュのクリアはまだ使用できません。",
                                          "地理院タイル一覧の表示はまだ使用できません。"}));

    // The per-date data hold no instrument yet: each kind warns and nothing is disabled.
    boxes.boxes.clear();
    // With nothing selected a stage only warns. It must not disable menu, toolbar or command pane,
    // because no close message would follow to enable them again.
    for (FrameMessage open : {FrameMessage::InclinoOpen, FrameMessage::DistOpen, FrameMessage::TiltOpen,
                              FrameMessage::GpsOpen, FrameMessage::ExpandOpen})
        frame.OnMessage(open);
    EXPECT_EQ(boxes.Texts(),
              (QStringList{"孔内傾斜計が選択されていません。\n孔内傾斜計を追加してください。",
                           "パイプ式歪計が選択されていません。\nパイプ式歪計を追加してください。",
                           "地盤傾斜計が選択されていません。\n地盤傾斜計を追加してください。",
                           "ＧＰＳが選択されていません。\nＧＰＳを追加してください。",
                           "地盤伸縮計が選択されていません。\n地盤伸縮計を追加してください。"}));
    for (const MessageBoxes::Box& box : boxes.boxes)
        EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
    EXPECT_TRUE(frame.menuBar()->isEnabled());
    EXPECT_TRUE(frame.StandardToolBar()->isEnabled());
    EXPECT_TRUE(frame.CommandPane()->isEnabled());
}

TEST(MainFrameTest, CacheQuestionAndStageCommandsThroughTheirHooks)
{
    FrameViewer viewer;
    int cleared = 0;
    std::vector<std::pair<StageCommand, int>> closed;
    viewer.app.frameHooks.clearTileCache = [&] { ++cleared; };
    // A count above zero is what lets the stage open instead of warning.
    viewer.app.frameHooks.selectedInstrumentCount = [](StageCommand) { return 2; };
    viewer.app.frameHooks.openStageCommand = [](StageCommand, QWidget*) {};
    viewer.app.frameHooks.closeStageCommand = [&](StageCommand command, int result) {
        closed.emplace_back(command, result);
    };
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    RecordedMessageBoxes boxes;
    // Answers are used in the order of the boxes: the first question is cancelled and clears
    // nothing, the second is confirmed and clears once.
    boxes.answers = {QMessageBox::Cancel, QMessageBox::Ok};
    frame.OnCommand(FrameCommand::ClearCache);
    EXPECT_EQ(cleared, 0);
    frame.OnCommand(FrameCommand::ClearCache);
    EXPECT_EQ(cleared, 1);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("背景地図のキャッシュをクリアします。\nよろしいですか？"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("キャッシュのクリア"));

    // The proxy dialog is followed by a fresh look at the tile service.
    int proxyDialogs = 0;
    frame.Hooks().proxySettings = [&](QWidget* owner) {
        EXPECT_EQ(owner, &frame);
        ++proxyDialogs;
    };
    // Replaced after the start and answering inside the call, so the result is there as soon as
    // the command returns. The check beforehand that the service is not yet reachable makes the
    // change visible.
    viewer.app.tileServiceCheck = [](QWidget*, std::function<void(bool)> answer) { answer(true); };
    EXPECT_FALSE(frame.Renderer().serviceReachable);
    frame.OnCommand(FrameCommand::ProxySettings);
    EXPECT_EQ(proxyDialogs, 1);
    EXPECT_TRUE(viewer.app.online);
    EXPECT_TRUE(frame.Renderer().serviceReachable);

    // An open stage locks the frame's menu, toolbar and command pane until its close message
    // arrives.
    frame.OnMessage(FrameMessage::GpsOpen);
    EXPECT_FALSE(frame.menuBar()->isEnabled());
    EXPECT_FALSE(frame.StandardToolBar()->isEnabled());
    EXPECT_FALSE(frame.CommandPane()->isEnabled());
    // The number sent along is the stage's result, and it has to reach closeStageCommand
    // unchanged.
    frame.OnMessage(FrameMessage::GpsClose, 1);
    EXPECT_TRUE(frame.menuBar()->isEnabled());
    EXPECT_TRUE(frame.CommandPane()->isEnabled());
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], std::pair(StageCommand::Gps, 1));
    // Still the two cache questions: neither the proxy command nor the stage opened a box.
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST(MainFrameTest, ApplyWritesThePlanFileAndClosingAsksAfterAChange)
{
    FrameViewer viewer;
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    RecordedMessageBoxes boxes;
    // Unchanged, "適用" still writes.
    ClickFrameTool(frame, frame.StandardToolBar(), FrameCommand::Apply);
    QFile plan(viewer.planPath);
    ASSERT_TRUE(plan.open(QIODevice::ReadOnly));
    // The first bytes are enough to tell a written plan from an empty file.
    EXPECT_TRUE(plan.read(4) == QByteArray("\xFF\xFE\xFF\x1E", 4));
    plan.close();
    EXPECT_TRUE(boxes.boxes.empty());

    // Closing without a change asks nothing.
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(boxes.boxes.empty());
    // Closing only hides this frame; the object lives on, so the test can show it and close it
    // again.
    frame.show();

    // A zoom alone is a change: cancel keeps the window, no closes it unsaved.
    QFile::remove(viewer.planPath);
    ClickFrameTool(frame, frame.StandardToolBar(), FrameCommand::ZoomIn);
    // Cancel goes to close() on the next line, which then returns false, and No to the menu's
    // close item. A zoom needs no help from `modified`, which is still false here.
    boxes.answers = {QMessageBox::Cancel, QMessageBox::No};
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    ClickMenuItem(frame, "ファイル(&F)", "閉じる(&C)");
    EXPECT_FALSE(frame.isVisible());
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("現場A.hei の変更を適用しますか？"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Tervix 平面図"));
    // An earlier apply had written the file and the test removed it, so its absence proves that No
    // saved nothing.
    EXPECT_FALSE(QFile::exists(viewer.planPath));

    // A changed document answered yes is saved before the window goes.
    frame.show();
    // The other source of a change: the document's own flag, with no zoom involved.
    viewer.modified = true;
    boxes.boxes.clear();
    boxes.answers = {QMessageBox::Yes};
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(QFile::exists(viewer.planPath));
    // The flag is lowered as part of the save, so it shows that the save ran to its end.
    EXPECT_FALSE(viewer.modified);
}

TEST(MainFrameTest, AFailedSaveOnClosingKeepsTheWindowAndTheChange)
{
    FrameViewer viewer;
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    // The folder does not exist, so the plan cannot be written there. The change takes effect
    // after the start because the hook reads the path on each call.
    viewer.planPath = viewer.folder.filePath(QStringLiteral("no such folder/現場A.hei"));
    viewer.modified = true;
    RecordedMessageBoxes boxes;
    boxes.answers = {QMessageBox::Yes};
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    // The flag must survive a failed save, or the next close would lose the change without asking.
    EXPECT_TRUE(viewer.modified);
    // Box 0 is the question and box 1 the failure; value() gives an empty text if the second box
    // never came, so the check fails without reading past the list.
    EXPECT_EQ(boxes.Texts().value(1), QStringLiteral("File Save Failed."));
    // `answer` serves once the queued `answers` are used up. With No the window may go although
    // the path is still unusable.
    boxes.answer = QMessageBox::No;
    EXPECT_TRUE(frame.close());
}

TEST(MainFrameTest, AStoredPlanIsOpenedAndABadOneMadeAnewFromTheRequest)
{
    // A folder of the test's own: a fixed name in the shared temporary folder
    // collides with another run of the tests at the same time.
    QTemporaryDir keep;
    const QString stored = keep.filePath(QStringLiteral("mapviewer-frame-plan.hei"));
    {
        FrameViewer first;
        ASSERT_TRUE(first.Start());
        // One step leaves the level at 12, since 0.8129 x 1.1 = 0.894 stays below 1.5. The level
        // 13 expected from the second viewer therefore comes from `save`.
        first.Frame().OnCommand(FrameCommand::ZoomIn);
        first.Frame().SetBackgroundKind(3);
        ASSERT_TRUE(first.Frame().ApplyPlan());
        // Kept outside the viewer's folder, which disappears with `first` at the end of this
        // block.
        ASSERT_TRUE(QFile::copy(first.planPath, stored));
    }
    // Declared outside the block because the second viewer holds its address for as long as it
    // lives.
    CPrmSave save;
    {
        FrameViewer second;
        second.app.frameHooks.activeCaseSave = &save;
        // The document would hold the saved state; here it is the same block.
        ASSERT_TRUE(QFile::copy(stored, second.planPath));
        // Filled before Start, when the plan is opened and the saved state is taken over.
        save.backgroundKind = 3;
        save.zoomLevel = 13;
        save.scale = 0.8129;
        save.latitude = SplitDegrees(35.5);
        save.longitude = SplitDegrees(139.75);
        ASSERT_TRUE(second.Start());
        EXPECT_EQ(second.Frame().BackgroundKind(), 3);
        EXPECT_EQ(second.Frame().Renderer().zoomLevel, 13);
        EXPECT_EQ(second.Frame().windowTitle(), QStringLiteral("現場A.hei - Tervix 平面図"));
        RecordedMessageBoxes boxes;
        EXPECT_TRUE(second.Frame().close());
        // An opened plan counts as unchanged, so closing asks nothing.
        EXPECT_TRUE(boxes.boxes.empty());
    }
    {
        FrameViewer bad;
        QFile garbage(bad.planPath);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a plan");
        garbage.close();
        // The recorder has to exist before Start, because both boxes appear during it.
        RecordedMessageBoxes boxes;
        ASSERT_TRUE(bad.Start());
        EXPECT_EQ(boxes.Texts(), (QStringList{"このファイルはTervix 平面図に対応したファイル形式ではありません。",
                                              "計器一覧から新しい平面図を作成します。"}));
        // The request's own level, since the unreadable file contributed nothing. The title shows
        // that the new plan keeps the old file's name.
        EXPECT_EQ(bad.Frame().Renderer().zoomLevel, 12);
        EXPECT_EQ(bad.Frame().windowTitle(), QStringLiteral("現場A.hei - Tervix 平面図"));
        // Closing may ask about the newly made plan, and No lets the window go without saving.
        boxes.answer = QMessageBox::No;
        bad.Frame().close();
    }
}

TEST(MainFrameTest, TheVersionDialogShowsTheVersion)
{
    FrameViewer viewer;
    ASSERT_TRUE(viewer.Start());
    // Registered before the click, because the click does not return until the dialog is closed.
    // The OK click at the end of the handler closes it.
    OnNextModal<CAboutDlg>([](CAboutDlg& dialog) {
        auto* version = dialog.findChild<QLabel*>(QStringLiteral("version"));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text(), QStringLiteral("Tervix 平面図, Version 2.02"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("バージョン情報"));
        if (const QString shot = qEnvironmentVariable("MAPVIEWER_ABOUT_SHOT"); !shot.isEmpty())
            dialog.grab().save(shot);
        QTest::mouseClick(ButtonCaptioned(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    ClickFrameTool(viewer.Frame(), viewer.Frame().StandardToolBar(), FrameCommand::About);
}

namespace {

// The real program's environment: its own runtime, settings and cache
// folders, and proxy settings whose proxy is a closed port of this machine, so
// that its tile service check never leaves it.
QProcessEnvironment ViewerEnvironment(const QString& runtimeFolder)
{
    // Starts from the environment of the test, then points the folders that the program would
    // share with the user's own copy into a temporary one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtimeFolder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), runtimeFolder + QStringLiteral("/cache"));
    ProxyConfig closed;
    closed.useProxyServer = true;
    closed.useIeProxy = false;
    closed.proxyServer = "127.0.0.1";
    closed.proxyPort = 9;
    // The file must lie exactly where the program will look for it under the XDG_CONFIG_HOME set
    // above. Otherwise the program would not meet the closed proxy and its service check could
    // leave the machine.
    EXPECT_TRUE(closed.Save(ProxyConfig::GetProxyFileName(runtimeFolder + QStringLiteral("/config/Tervix/TervMapViewer")))
                    .ok);
    // The child process needs no display with this platform plugin.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // In an address sanitizer build a leak report would add lines to standard error and change the
    // exit code, both of which a test below checks.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

} // namespace

namespace {

// Runs the real program on a request: it reads and deletes the request, and
// waits for its user with the window open.
void ExpectTheProgramTakesUpTheRequest(const QByteArray& bytes)
{
    QTemporaryDir folder;
    QTemporaryDir runtime;
    const QString requestPath = folder.filePath(QStringLiteral("Request.xml"));
    QFile request(requestPath);
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write(bytes);
    request.close();
    QProcess viewer;
    // The program looks for its request in the working directory, so no argument is passed.
    viewer.setWorkingDirectory(folder.path());
    viewer.setProcessEnvironment(ViewerEnvironment(runtime.path()));
    viewer.start(QStringLiteral(TERVMAPVIEWER_PATH), {});
    ASSERT_TRUE(viewer.waitForStarted());
    QDeadlineTimer deadline(std::chrono::minutes(2));
    // The wait ends when the request is gone, when two minutes have passed or when the program has
    // ended. waitForFinished(50) serves as the pause and also keeps the process state up to date.
    while (QFile::exists(requestPath) && !deadline.hasExpired() && viewer.state() == QProcess::Running)
        viewer.waitForFinished(50);
    EXPECT_FALSE(QFile::exists(requestPath));
    // Still running half a second after taking the request means that the program waits for its
    // user; a crash or an early exit would end it and print its status.
    EXPECT_FALSE(viewer.waitForFinished(500))
        << "exit status " << viewer.exitStatus() << ", code " << viewer.exitCode();
    // Nobody will close the window, so the process is killed, and waited for before the temporary
    // folders are removed.
    viewer.kill();
    viewer.waitForFinished();
}

} // namespace

TEST(MainFrameTest, TheProgramTakesUpTheRequestOfItsFolder)
{
    // Figure mode with one point is enough here; what the frame shows is tested inside this
    // process.
    ExpectTheProgramTakesUpTheRequest(FrameRequest("Figure"));
}

// A request nested deep behind a document type is refused as any unreadable
// one is: deleted, and the window waits for its user with no parts.
TEST(MainFrameTest, TheProgramRefusesARequestNestedBehindADocumentType)
{
    ExpectTheProgramTakesUpTheRequest(QByteArray::fromStdString(RequestNestedBehindDoctype(200000)));
}

TEST(MainFrameTest, AMissingRequestShowsNoWindow)
{
    QTemporaryDir folder;
    CTervMapViewerApp app(folder.path());
    // A false result alone does not tell why the start failed, so `requestMissing` is checked as
    // well, and that no frame was made.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.requestMissing);
    EXPECT_EQ(app.MainFrame(), nullptr);

    // The real program: one line on standard error and exit code 1.
    QProcess viewer;
    viewer.setWorkingDirectory(folder.path());
    QTemporaryDir runtime;
    viewer.setProcessEnvironment(ViewerEnvironment(runtime.path()));
    viewer.start(QStringLiteral(TERVMAPVIEWER_PATH), {});
    // Here the program has to end by itself; the two minutes only bound a hang.
    ASSERT_TRUE(viewer.waitForFinished(120000));
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(viewer.exitCode(), 1);
    const QString errors = QString::fromUtf8(viewer.readAllStandardError());
    // Counting line breaks also catches extra output from libraries, not just a second message
    // from the program.
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Request.xml"))) << errors.toStdString();
    EXPECT_TRUE(viewer.readAllStandardOutput().isEmpty());
}

namespace {

// Three points of two kinds as plane positions of zone 9, so that both modes
// place them, and the request text of the plan "平面1".
void WriteComposedRequests(const QString& folder, const char* mode)
{
    // The positions are metres: (0, 0), 200 north and 300 east, 100 north and 200 west. They span
    // 500 m from west to east, which the fitting test relies on. The centre is given in degrees,
    // far from the points.
    const QString body =
        QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"%1\"/>"
                       "<centerPos latY=\"38.2\" lonX=\"137.7\" scaleRate=\"0.8128668946369415\" level=\"5\" "
                       "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                       "<parts name=\"地盤傾斜計\" id=\"地盤傾斜計表1\" shape=\"4\" color=\"32BE32\"><points>"
                       "<point name=\"表1\" latY=\"0\" lonX=\"0\" jpRectNo=\"9\" referType=\"2\" visible=\"1\"/>"
                       "<point name=\"表2\" latY=\"200\" lonX=\"300\" jpRectNo=\"9\" referType=\"2\" visible=\"1\"/>"
                       "</points></parts>"
                       "<parts name=\"雨量計\" id=\"雨量計1\" shape=\"1\" color=\"0000FF\"><points>"
                       "<point name=\"雨量計第一観測所\" latY=\"100\" lonX=\"-200\" jpRectNo=\"9\" referType=\"2\" "
                       "visible=\"1\"/></points></parts></param>")
            .arg(QString::fromLatin1(mode));
    // Both files are written anew for each start, as a start deletes Request.xml.
    WriteRequestXml(folder, body);
    WriteRequestText(folder, {QStringLiteral("平面1"), QStringLiteral("現場Ａ"), QStringLiteral("[INCLINO]"),
                            QStringLiteral("[DIST]"), QStringLiteral("[TILT]"), QStringLiteral("[GPS]"),
                            QStringLiteral("[EXPAND]")});
}

// The viewer composed as the program composes it, with folders of its own
// and its tile services on a closed port of this machine. The boxes are
// recorded for as long as the viewer lives; a start waits for the closed
// service's offline notice, which comes at any time after it, so that a
// test's later boxes are its own.
struct ComposedFrame {
    // `own` is initialised before `viewer` because it is declared first, so its path can be used
    // here.
    explicit ComposedFrame(const QString& exchange) : viewer(ClosedServicePlaces(exchange, own.path())) {}
    bool Show()
    {
        if (!viewer.Start())
            return false;
        Frame().resize(1000, 700);
        return QTest::qWaitForWindowExposed(&Frame()) && View() != nullptr &&
               QTest::qWaitFor([this] { return boxes.Texts().contains(QStringLiteral("国土地理院 OffLine")); }, 20000);
    }
    CMainFrame& Frame() { return *viewer.app.MainFrame(); }
    CChildView* View() { return dynamic_cast<CChildView*>(Frame().PlanView()); }
    // The texts one paint of the view draws: the markers' names and the legends.
    QStringList PaintedTexts()
    {
        // The view paints onto a recorder instead of the screen, at once and without an event
        // loop. Lines keeps just the two text calls, so marker shapes and map pictures stay out of
        // the result.
        RecordingSurface dc;
        View()->PaintTo(dc);
        return dc.Lines({QStringLiteral("TextOut"), QStringLiteral("DrawTextInCell")});
    }

    // Declared first and so destroyed last: boxes raised while the viewer is torn down are still
    // recorded and not shown.
    RecordedMessageBoxes boxes;
    QTemporaryDir own;
    ComposedViewer viewer;
};

} // namespace

TEST(ComposedViewerTest, APlanOpensWithItsMarkersNamesAndLegend)
{
    QTemporaryDir exchange;
    WriteComposedRequests(exchange.path(), "Figure");
    ComposedFrame run(exchange.path());
    ASSERT_TRUE(run.Show());
    CMainFrame& frame = run.Frame();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("平面1.hei - Tervix 平面図"));
    EXPECT_FALSE(QFile::exists(exchange.filePath(QStringLiteral("Request.xml"))));
    // A user who never set a proxy has no settings file: the defaults are taken without a word.
    EXPECT_FALSE(run.boxes.Texts().contains(QStringLiteral("プロキシ設定を取得できませんでした、規定値で初期化しました。")))
        << run.boxes.Texts().join('|').toStdString();
    // One item for each visible point; the names and colours below depend on these three.
    ASSERT_EQ(run.View()->renderer.markerItems.size(), 3u);

    // Names over each marker, the legend's names in its box.
    const QStringList texts = run.PaintedTexts();
    // The quotation marks belong to the search: without them the kind name 雨量計 would also be found
    // inside 雨量計第一観測所, and a missing legend entry would go unnoticed.
    for (const char* name : {"表1", "表2", "雨量計第一観測所", "地盤傾斜計", "雨量計"})
        EXPECT_FALSE(texts.filter(QStringLiteral("\"%1\"").arg(QString::fromUtf8(name))).isEmpty()) << name;
    // Shape 4 is a filled circle and shape 1 a square, each in its colour.
    QImage shown(run.View()->size(), QImage::Format_RGB32);
    run.View()->render(&shown);
    int green = 0;
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // Only exact colours count, so blended edge pixels are left out. The second kind's
            // 0000FF may arrive as pure red or pure blue, and either is accepted.
            green += shown.pixel(x, y) == qRgb(0xBE, 0x32, 0x32) || shown.pixel(x, y) == qRgb(0x32, 0xBE, 0x32);
            red += shown.pixel(x, y) == qRgb(0xFF, 0, 0) || shown.pixel(x, y) == qRgb(0, 0, 0xFF);
        }
    // The limits are low on purpose of the check: they tell a drawn shape from none and do not fix
    // its size.
    EXPECT_GT(green, 50);
    EXPECT_GT(red, 10);
    if (qEnvironmentVariableIsSet("MAPVIEWER_COMPOSED_SHOT"))
        frame.grab().save(qEnvironmentVariable("MAPVIEWER_COMPOSED_SHOT"));

    // 凡例 takes the legend away and brings it back; the markers' names stay.
    ClickFrameTool(frame, frame.DisplayToolBar(), FrameCommand::Legend);
    EXPECT_FALSE(frame.Renderer().showLegend);
    const QStringList without = run.PaintedTexts();
    // This kind name is drawn by the legend alone, since its markers are called 表1 and 表2; it
    // tells the legend apart from the marker names.
    EXPECT_TRUE(without.filter(QStringLiteral("\"地盤傾斜計\"")).isEmpty());
    EXPECT_FALSE(without.filter(QStringLiteral("\"表2\"")).isEmpty());
    ClickFrameTool(frame, frame.DisplayToolBar(), FrameCommand::Legend);
    EXPECT_FALSE(run.PaintedTexts().filter(QStringLiteral("\"地盤傾斜計\"")).isEmpty());
}

TEST(ComposedViewerTest, FittingTheWholePlanBringsEveryMarkerIntoTheMap)
{
    QTemporaryDir exchange;
    WriteComposedRequests(exchange.path(), "Map");
    ComposedFrame run(exchange.path());
    ASSERT_TRUE(run.Show());
    CMainFrame& frame = run.Frame();
    MapRenderer& renderer = run.View()->renderer;
    // Counts the markers whose projected place lies inside the view. The renderer's rectangle is
    // refreshed first, so that projection and comparison use the same size.
    const auto inView = [&] {
        renderer.clientRect = run.View()->rect();
        int inside = 0;
        for (const GaugeVectorItem& item : renderer.markerItems)
            inside += run.View()->rect().contains(renderer.ScreenOfLonLat(item.longitude, item.latitude));
        return inside;
    };
    // The request's centre is far away at level 5: the markers lie in one spot, off the middle.
    ASSERT_EQ(renderer.markerItems.size(), 3u);
    EXPECT_EQ(renderer.zoomLevel, 5);
    ClickFrameTool(frame, frame.StandardToolBar(), FrameCommand::FitWhole);
    EXPECT_EQ(inView(), 3);
    // 500 m across: level 17 shows it, the stored level with it.
    EXPECT_EQ(renderer.zoomLevel, MapRenderer::ZoomForSpan(0.5));
    EXPECT_EQ(frame.State().zoomLevel, renderer.zoomLevel);
    // The state keeps the longitude split into parts, so it is joined again and compared with a
    // small tolerance.
    EXPECT_NEAR(JoinDegrees(frame.State().longitude), renderer.centreLon, 1E-6);
    EXPECT_FALSE(run.PaintedTexts().filter(QStringLiteral("\"表2\"")).isEmpty());
}

TEST(ComposedViewerTest, AnAppliedPlanOpensAgainWithItsViewAndItsHiddenPoint)
{
    QTemporaryDir exchange;
    WriteComposedRequests(exchange.path(), "Map");
    // Carried out of the block below, to compare the reopened plan with what was really on screen
    // when it was applied.
    int level = 0;
    double scale = 0.0;
    {
        ComposedFrame run(exchange.path());
        ASSERT_TRUE(run.Show());
        CMainFrame& frame = run.Frame();
        // Two steps in: the scale grows by a tenth each, the level stays.
        ClickFrameTool(frame, frame.StandardToolBar(), FrameCommand::ZoomIn);
        ClickFrameTool(frame, frame.StandardToolBar(), FrameCommand::ZoomIn);
        level = frame.State().zoomLevel;
        scale = frame.State().scale;
        ASSERT_EQ(level, 5);
        // Two steps make 1.1 x 1.1 = 1.21, and 0.8129 x 1.21 is about 0.98, well below 1.5, so
        // level 5 stays.
        ASSERT_NEAR(scale, 0.8128668946369415 * 1.21, 1E-9);
        FrmLayerState& pane = static_cast<FrmLayerStatePanel*>(frame.LayerPane())->Body();
        auto* table = pane.Grid().findChild<QTableView*>();
        // Row 2 is the second point of the first part, 表2.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          PaneCellRect(pane, FrmLayerState::ShownColumn, 2).center());
        ASSERT_FALSE(frame.Parts().at(0).GetPoints().at(1).IsVisible());
        // A hidden point is not merely left undrawn: it is missing from the renderer's items.
        EXPECT_EQ(run.View()->renderer.markerItems.size(), 2u);
        ClickFrameTool(frame, frame.StandardToolBar(), FrameCommand::Apply);
        EXPECT_TRUE(QFile::exists(exchange.filePath(QStringLiteral("平面1.hei"))));
        EXPECT_TRUE(QFile::exists(exchange.filePath(QStringLiteral("Save.txt"))));
        // Drops the offline notice of the start, so that an empty list below speaks for the
        // closing alone.
        run.boxes.boxes.clear();
        // Applied: closing asks nothing.
        EXPECT_TRUE(frame.close());
        EXPECT_TRUE(run.boxes.boxes.empty());
    }
    // Removed so that the last line of the test can show that opening a plan, unlike applying it,
    // writes no Save.txt.
    QFile::remove(exchange.filePath(QStringLiteral("Save.txt")));
    // The first start used the request up. The new one says level 5, the original scale and all
    // points visible, so the changed scale and the hidden point can only come from the stored
    // plan.
    WriteComposedRequests(exchange.path(), "Map");
    ComposedFrame again(exchange.path());
    ASSERT_TRUE(again.Show());
    CMainFrame& frame = again.Frame();
    EXPECT_EQ(frame.State().zoomLevel, level);
    // The scale has to come back from the file at full double precision, not as a rounded text.
    EXPECT_DOUBLE_EQ(frame.State().scale, scale);
    EXPECT_EQ(again.View()->renderer.zoomLevel, level);
    EXPECT_TRUE(frame.Parts().at(0).GetPoints().at(0).IsVisible());
    EXPECT_FALSE(frame.Parts().at(0).GetPoints().at(1).IsVisible());
    EXPECT_EQ(again.View()->renderer.markerItems.size(), 2u);
    EXPECT_TRUE(again.PaintedTexts().filter(QStringLiteral("\"表2\"")).isEmpty());
    EXPECT_FALSE(QFile::exists(exchange.filePath(QStringLiteral("Save.txt"))));
}

TEST(ComposedViewerTest, TheProxyDialogOpensFromTheMenuSavesAndReachesTheDownloads)
{
    QTemporaryDir exchange;
    WriteComposedRequests(exchange.path(), "Map");
    ComposedFrame run(exchange.path());
    ASSERT_TRUE(run.Show());
    // Clears the offline notice of the start; the wait at the end would otherwise be satisfied by
    // the old one.
    run.boxes.boxes.clear();
    bool opened = false;
    // Registered before the menu click, which does not return until the dialog has been closed.
    OnModalOnceShown<FrmProxyConfig>([&opened](FrmProxyConfig& dialog) {
        opened = true;
        // Clicks are used so that the dialog's own handlers run. The order goes from the outer
        // choice to the inner one, because click() does nothing on a disabled button.
        qobject_cast<QCheckBox*>(dialog.ControlOf(FrmProxyConfig::UseProxy))->click();
        qobject_cast<QRadioButton*>(dialog.ControlOf(FrmProxyConfig::Manual))->click();
        qobject_cast<QCheckBox*>(dialog.ControlOf(FrmProxyConfig::UseAuth))->click();
        qobject_cast<QLineEdit*>(dialog.ControlOf(FrmProxyConfig::AddressBox))->setText(QStringLiteral("127.0.0.1"));
        qobject_cast<QLineEdit*>(dialog.ControlOf(FrmProxyConfig::PortBox))->setText(QStringLiteral("9"));
        qobject_cast<QLineEdit*>(dialog.ControlOf(FrmProxyConfig::UserNameBox))->setText(QStringLiteral("山田"));
        qobject_cast<QLineEdit*>(dialog.ControlOf(FrmProxyConfig::PasswordBox))->setText(QStringLiteral("p@ss"));
        dialog.OkButton()->click();
    });
    ClickMenuItem(run.Frame(), QStringLiteral("設定(&O)"), QStringLiteral("プロキシ サーバー設定"));
    // Without this flag a dialog that never opened would leave the handler's steps silently
    // undone.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(run.boxes.Texts().contains(QStringLiteral("プロキシ サーバー設定を更新しました")))
        << run.boxes.Texts().join('|').toStdString();
    ProxyConfig saved;
    // Loaded afresh from the file, so the checks cover what was written and not what the dialog
    // still holds.
    ASSERT_TRUE(saved.Load(run.viewer.proxy.FilePath()).ok);
    EXPECT_TRUE(saved.useProxyServer);
    EXPECT_EQ(saved.proxyServer, "127.0.0.1");
    EXPECT_EQ(saved.proxyPort, 9);
    // The downloads go through it, the user name in UTF-8 and apart from the password.
    const TileProxy proxy = run.viewer.tileFetcher.Settings().proxy;
    // Read from the fetcher's settings, not from the file: the new values have to reach the
    // running program without a restart.
    EXPECT_TRUE(proxy.enabled);
    EXPECT_EQ(proxy.host, "127.0.0.1");
    EXPECT_EQ(proxy.port, 9);
    EXPECT_TRUE(proxy.useAuth);
    EXPECT_EQ(proxy.user, "山田");
    EXPECT_EQ(proxy.password, "p@ss");
    // The service is asked again through the proxy, which is closed: offline.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.boxes.Texts().contains(QStringLiteral("国土地理院 OffLine")); },
                                20000));
    // By now the second answer has arrived, and application and renderer must agree that the
    // service is out of reach.
    EXPECT_FALSE(run.viewer.app.online);
    EXPECT_FALSE(run.Frame().Renderer().serviceReachable);
}
