#pragma once

#include "mapviewer/app/FrameCommands.h"
#include "mapviewer/app/PlanFile.h"
#include "mapviewer/app/PlanState.h"
#include "mapviewer/app/ToolbarLayout.h"
#include "mapviewer/request/RequestRecords.h"
#include "mapviewer/view/MapRenderer.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTervMapViewerApp;
struct ToolbarCommand;
class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

// What the frame asks of the plan document, the plan view, the panes and the
// services that are built apart from it. Each unset member has a stated
// stand-in, so the frame works, and is tested, on its own.
struct MainFrameHooks {
    // The plan document. Without one the plan is empty: no body, never
    // modified, its saved view state kept by the frame.
    std::function<QString()> planFilePath;
    std::function<QString()> fileName;  // the plan file's name when unset
    std::function<bool()> isModified;
    std::function<void()> resetModify;
    PlanFile::Body* body = nullptr;
    // The plan document's own save (the plan file, then its apply marker); unset, the frame writes the plan file.
    std::function<bool(QWidget* parent)> savePlan;
    CPrmSave* activeCaseSave = nullptr;
    std::function<void()> importRequest;
    std::function<QString()> activeCaseName;
    std::function<void(int jpRectNo)> convertCaseCoordinates;
    std::function<int(StageCommand)> selectedInstrumentCount;  // 0 when unset
    std::function<void(QWidget* owner)> jobsite;
    std::function<void(StageCommand, QWidget* owner)> openStageCommand;
    std::function<void(StageCommand, int result)> closeStageCommand;
    std::function<void(QWidget* owner)> mouseUseHelp;

    // The plan view.
    // The request's parts and the map-mode flag, once read.
    std::function<void(PartsTable*, bool mapMode)> setViewParts;
    std::function<void()> redraw;
    std::function<void()> reloadPoints;
    std::function<void(MapRenderer&)> fitToPoints;
    // One wheel step about a point of the view; unset, the level alone moves.
    std::function<void(MapRenderer&, int step, QPoint about)> wheelZoom;
    // Figure mode: the reference rectangle becomes the view's client area.
    std::function<void()> takeClientAsReference;

    // The panes.
    std::function<void(PartsTable*)> fillLayerPane;
    std::function<void(const QString&)> setNotice;
    std::function<void(int kind)> selectChooserKind;
    std::function<void(const QString&)> setSiteLabel;
    std::function<void(bool mapMode)> setCommandPanelMapMode;
    std::function<void(int control, bool enabled)> enableCommandPanelButton;

    // Tiles and proxy. Unset, their commands say they are not available yet.
    std::function<void()> clearTileTable;
    std::function<void()> clearTileCache;
    std::function<void(const QString& address)> openListPage;
    std::function<void(QWidget* owner)> proxySettings;
    // The exports, run modally over `owner`; the frame ignores their results.
    // Unset, their commands do nothing.
    std::function<void(QWidget* owner)> cadOutput;
    std::function<void(QWidget* owner)> shapefileOutput;

    // The toolbars as this user arranged them, from the commands that
    // `isCommand` accepts, and keeping a new arrangement (its failure told
    // over `owner`). Unset, the frame's own two toolbars stand at each start
    // and an arrangement lasts for the run.
    std::function<ToolbarLayout(const std::function<bool(int command)>& isCommand)> loadToolbars;
    std::function<void(const ToolbarLayout&, QWidget* owner)> saveToolbars;
};

// The viewer's only top-level window: menus, the two toolbars, the status bar,
// the plan view and the three fixed panes; it turns their commands into
// actions on the view, the plan and the plan file.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The tile service's list page and the notices of the background kinds.
    static constexpr auto ListPageAddress = "https://maps.gsi.go.jp/development/ichiran.html";

    CMainFrame(CTervMapViewerApp& app, MainFrameHooks hooks, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Creates the window in the order of its steps; false, with nothing shown,
    // when the request was missing.
    bool Create();

    // The view and the panes; until they are set each is an empty placeholder.
    // With a renderer, the frame's commands act on the view's renderer from then on.
    void SetPlanView(QWidget* view, MapRenderer* renderer = nullptr);
    // Panes of their own, docked in place of the frame's (the command panel at
    // the left, the layer pane at the bottom, the chooser bar at the top) with
    // the caption, features and size they set; before Create.
    void SetCommandPanelPanel(QDockWidget* pane);
    void SetLayerPanePanel(QDockWidget* pane);
    void SetChooserBarPanel(QDockWidget* pane);
    QWidget* PlanView() const { return view_; }
    // Filled by whoever connects the view and the panes before Create.
    MainFrameHooks& Hooks() { return hooks_; }

    void OnCommand(FrameCommand command);
    void OnMessage(FrameMessage message, int wParam = 0);
    bool IsCommandEnabled(FrameCommand command) const;
    bool IsCommandChecked(FrameCommand command) const;
    QAction* Action(FrameCommand command) const;
    QAction* BackgroundAction(int kind) const;
    void UpdateCommandStates();
    QString StatusText() const;

    void SetBackgroundKind(int kind);
    bool ApplyPlan();
    void CreatePlanFromRequest();
    void OpenPlanFile();
    void UpdateWindowTitle();
    void UpdateSiteLabel();
    static QString NoticeOfKind(int kind);

    PartsTable& Parts() { return parts_; }
    PlanState& State() { return planState_; }
    MapRenderer& Renderer() { return *renderer_; }
    const std::string& ModeText() const { return modeText_; }
    int BackgroundKind() const { return backgroundKind_; }
    int BaseJpProjNo() const { return baseJpProjNo_; }
    // The plan view's map-mode flag: the request's mode is exactly "Map".
    bool IsViewMapMode() const { return viewMapMode_; }
    QString PlanFilePath() const;
    QString FileName() const;

    QToolBar* StandardToolBar() const { return standardBar_; }
    QToolBar* DisplayToolBar() const { return displayBar_; }
    // The toolbar of that name, the frame's own or the user's; null when none.
    QToolBar* ToolBarNamed(const QString& name) const;
    // The toolbars as they are now, each shown or not as the user sees it.
    ToolbarLayout ToolbarArrangement() const;
    void ApplyToolbars(const ToolbarLayout& layout);
    // Every command of the menus, in their order, as a toolbar button may carry it.
    std::vector<ToolbarCommand> CustomizableCommands() const;
    QDockWidget* CommandPane() const { return commandPane_; }
    QDockWidget* LayerPane() const { return layerPane_; }
    QDockWidget* ChooserPane() const { return chooserPane_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ResetView();
    void BuildMenus();
    void BuildToolBars();
    void BuildStatusBar();
    void BuildPanes();
    void AdoptPane(QDockWidget*& slot, QDockWidget* pane);
    QAction* MakeAction(FrameCommand command, const QString& text);
    void Redraw();
    void ReloadPoints();
    void Zoom(int step);
    void FitWhole();
    void ClearCache();
    void ShowToolBars();
    void Customize();
    void FillToolBar(QToolBar* bar, const ToolbarSetup& setup);
    void ProxySettings();
    void OpenListPage();
    void OpenStage(StageCommand command);
    void CloseStage(StageCommand command, int result);
    void SetEditingEnabled(bool enabled);
    void ApplyStoredCentre();
    void FinishPlanOpening();
    CPrmSave& ActiveCaseSave();
    const PlanFile::Body& Body() const;
    void NotAvailable(const QString& what);

    CTervMapViewerApp& app_;
    MainFrameHooks hooks_;
    PartsTable parts_;
    PlanState planState_{parts_};
    MapRenderer ownRenderer_;
    // The plan view's renderer once the view is set, the frame's own until then.
    MapRenderer* renderer_ = &ownRenderer_;
    CPrmSave ownSave_;
    std::unique_ptr<PlanFile::Body> emptyBody_;
    QHash<int, QAction*> actions_;
    QMenu* backgroundMenu_ = nullptr;
    QToolBar* standardBar_ = nullptr;
    QToolBar* displayBar_ = nullptr;
    // The toolbars the user made, in the arrangement's order.
    std::vector<QToolBar*> userBars_;
    ToolbarLayout toolbars_;
    QLabel* statusPane_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    QWidget* view_ = nullptr;
    QDockWidget* commandPane_ = nullptr;
    QDockWidget* layerPane_ = nullptr;
    QDockWidget* chooserPane_ = nullptr;
    int backgroundKind_ = 0;
    std::string modeText_;
    int baseJpProjNo_ = 1;
    int centreJpRectNo_ = 0;
    bool viewMapMode_ = true;
    bool viewReady_ = false;
    // An editing dialog of the plan is open.
    bool editing_ = false;
};
