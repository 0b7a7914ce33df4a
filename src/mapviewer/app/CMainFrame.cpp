/*
 * Runs the plan viewer's main window: it turns commands and messages into changes of the plan
 * state and the map renderer, and passes other work to optional hooks. Create builds the window in
 * a fixed order, since the toolbars look up actions that the menus made. Commands enter through
 * OnCommand and messages through OnMessage, and UpdateCommandStates then brings the actions in
 * line. planState_ is what gets stored into and restored from a case, while renderer_ holds what
 * is painted; zooming, fitting and opening copy values between them. Opening a stage command locks
 * editing until its close message arrives.
 */
#include "mapviewer/app/CMainFrame.h"

#include "mapviewer/app/CAboutDlg.h"
#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/app/PlanStart.h"
#include "mapviewer/app/CToolbarCustomizeDlg.h"
#include "mapviewer/app/ToolbarIcons.h"
#include "mapviewer/panes/FrmLayerState.h"
#include "mapviewer/request/EasyProj4.h"
#include "platform/MessageBoxes.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <array>

namespace {

struct BackgroundEntry {
    FrameCommand command;
    const char* text;
};

// The index in this table is the background kind, so the order matters: 0 is StandardMap, 3 is
// AerialPhoto. Both lookup functions and the range test in OpenListPage rest on it, and planState_
// keeps the number.
constexpr std::array<BackgroundEntry, BackgroundKindCount> BackgroundEntries{{
    {FrameCommand::StandardMap, "標準地図"},
    {FrameCommand::PaleMap, "淡色地図"},
    {FrameCommand::BlankMap, "白地図"},
    {FrameCommand::AerialPhoto, "航空写真"},
    {FrameCommand::SeamlessGeology, "シームレス地質図"},
    {FrameCommand::LandslideLandform, "地すべり地形分布図"},
}};

struct InstrumentWarning {
    StageCommand command;
    const char* text;
};

// Commands that need at least one selected instrument before they open. Background and InstAngle
// are not listed, so OpenStage lets them through without counting.
constexpr std::array<InstrumentWarning, 5> InstrumentWarnings{{
    {StageCommand::Inclino, "孔内傾斜計が選択されていません。\n孔内傾斜計を追加してください。"},
    {StageCommand::Dist, "パイプ式歪計が選択されていません。\nパイプ式歪計を追加してください。"},
    {StageCommand::Tilt, "地盤傾斜計が選択されていません。\n地盤傾斜計を追加してください。"},
    {StageCommand::Gps, "ＧＰＳが選択されていません。\nＧＰＳを追加してください。"},
    {StageCommand::Expand, "地盤伸縮計が選択されていません。\n地盤伸縮計を追加してください。"},
}};

// Measured by BuildStatusBar to fix the pane's width, never displayed. A longer reading in
// StatusText needs a longer sample here.
constexpr auto StatusWidthText = "緯度:000.000000 経度:000.000000 ZoomLv:000 Scale:00000.00000";

// The levels the zoom commands keep; a step leaving them is dropped.
constexpr int ZoomKeepLow = 4;
constexpr int ZoomKeepHigh = 16;
// Upper bound for a step that Zoom does itself, without the wheelZoom hook. It lies above the kept
// range: a step from 16 gives 17, which Zoom then does not store.
constexpr int MaxTileLevel = 18;

// A plan without its document: nothing is written after the header.
class EmptyPlanBody : public PlanFile::Body {
public:
    void StoreCore(PlanArchiveWriter&, int) const override {}
    // Succeeds without touching the reader, which matches StoreCore: what was written with this
    // body can be read back with it.
    bool LoadCore(PlanArchiveReader&, int) override { return true; }
};

QString Fixed6(double value) { return QString::number(value, 'f', 6); }

// A menu text as a button or a list shows it: no accelerator key, no mnemonic.
QString PlainText(const QString& menuText)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    // Order matters: the key after the tab goes first, then a bracketed mnemonic as a whole, then
    // a lone ampersand. "適用(&S)\tCtrl+S" becomes "適用(&S)" and then "適用". Removing the ampersand
    // first would leave "(S)" behind.
    QString text = menuText.section(QLatin1Char('\t'), 0, 0);
    text.remove(mnemonic);
    return text.remove(QLatin1Char('&'));
}

constexpr auto CustomizeText = "カスタマイズ...";
constexpr auto CustomizeButtonName = "customizeButton";

} // namespace

// Gives the table index of a background command, so AerialPhoto gives 3. Any other command gives
// UnknownBackgroundKind, which IsCommandChecked uses to tell the two sorts apart.
int BackgroundKindOfCommand(int command)
{
    for (int kind = 0; kind < BackgroundKindCount; ++kind)
        if (int(BackgroundEntries[size_t(kind)].command) == command)
            return kind;
    return UnknownBackgroundKind;
}

// A kind outside the table is moved to the nearest end instead of failing: -1 gives StandardMap,
// and a number past the end gives the last entry. BackgroundAction, in contrast, returns null for
// such a kind.
FrameCommand CommandOfBackgroundKind(int kind)
{
    return BackgroundEntries[size_t(std::clamp(kind, 0, BackgroundKindCount - 1))].command;
}

CMainFrame::CMainFrame(CTervMapViewerApp& app, MainFrameHooks hooks, QWidget* parent)
    : QMainWindow(parent), app_(app), hooks_(std::move(hooks)), emptyBody_(std::make_unique<EmptyPlanBody>())
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QString::fromUtf8(PlanFile::Caption));
    view_ = new QWidget(this);
    view_->setObjectName(QStringLiteral("planViewPlaceholder"));
    view_->setMinimumSize(320, 240);
    view_->setAutoFillBackground(true);
    view_->setPalette(QPalette(Qt::white));
}

CMainFrame::~CMainFrame() = default;

// Returns false only when the request is missing, and then sets requestMissing for the
// application. By that point the menus and the central view exist, but no toolbars, status bar or
// panes.
bool CMainFrame::Create()
{
    // Steps 1 to 3: the title and the menus.
    setWindowTitle(QString::fromUtf8(PlanFile::Caption));
    // Has to come before BuildToolBars, which fills the bars from the actions registered here.
    BuildMenus();
    // Step 4: the plan view as the client, at its default position.
    setCentralWidget(view_);
    setFocusProxy(view_);
    // The defaults are set before the request is read, so that reading it afterwards can replace
    // them.
    ResetView();
    renderer_->serviceReachable = app_.online;
    // Step 5: the request, read and deleted; without it there is no frame.
    const EasyProj4 projection;
    const PlanStart start = ReadRequestAtStart(
        app_.programFolder, planState_, parts_,
        [&projection](double x, double y, int zone) { return projection.XyToBl(x, y, zone); });
    if (start.result == RequestFileResult::Missing) {
        app_.requestMissing = true;
        return false;
    }
    if (start.result == RequestFileResult::Read) {
        modeText_ = start.modeText;
        backgroundKind_ = start.tileKind;
        baseJpProjNo_ = start.baseJpProjNo;
        centreJpRectNo_ = start.centre.jpRectNo;
        renderer_->tileKind = backgroundKind_;  // the tiles of the request's kind
        if (!start.titleText.isEmpty())
            setWindowTitle(start.titleText);
    } else {
        // Any result other than Missing and Read goes on in map mode, with the background kind and
        // the centre's number left as they were.
        modeText_ = "Map";
    }
    // Step 6: the view's parts and the map-mode flag.
    viewMapMode_ = modeText_ == "Map";
    if (hooks_.setViewParts)
        hooks_.setViewParts(&parts_, viewMapMode_);
    // Steps 7 to 9: toolbars, status bar and the fixed panes.
    BuildToolBars();
    BuildStatusBar();
    BuildPanes();
    // Step 10: the layer pane's list, then the view at the stored centre.
    if (hooks_.fillLayerPane)
        hooks_.fillLayerPane(&parts_);
    // Set before the states are updated below: until then the zoom commands count as disabled and
    // StatusText shows its labels without numbers.
    viewReady_ = true;
    ApplyStoredCentre();
    ReloadPoints();
    UpdateCommandStates();
    return true;
}

void CMainFrame::ResetView()
{
    planState_.SetDefaultView();
    renderer_->TakeZoom(planState_.zoomLevel, planState_.scale);
}

// Copies the stored view to the renderer, joining the degrees that planState_ keeps in parts.
// FitWhole goes the other way, from the renderer to planState_.
void CMainFrame::ApplyStoredCentre()
{
    renderer_->centreLat = JoinDegrees(planState_.latitude);
    renderer_->centreLon = JoinDegrees(planState_.longitude);
    renderer_->zoomLevel = planState_.zoomLevel;
    renderer_->scale = planState_.scale;
}

// Makes the one action for a command and registers it in actions_ under the command's number.
// Menus and toolbars share that action, so a single change of state shows in both. The number is
// also kept as the action's data, from which the loops over actions_ get the command back.
QAction* CMainFrame::MakeAction(FrameCommand command, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setData(int(command));
    action->setObjectName(QStringLiteral("command%1").arg(int(command)));
    // The triggered signal comes from a user's choice and not from setChecked, so
    // UpdateCommandStates can set ticks without running commands.
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    actions_.insert(int(command), action);
    action->setIconText(PlainText(text));
    // Its picture, when a toolbar shows pictures, shows there only.
    action->setIconVisibleInMenu(false);
    return action;
}

void CMainFrame::BuildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    QAction* apply = MakeAction(FrameCommand::Apply, QStringLiteral("適用(&S)"));
    // The menu shows Ctrl+S, but no key is bound to applying.
    apply->setText(QStringLiteral("適用(&S)\tCtrl+S"));
    apply->setIconText(QStringLiteral("適用"));
    file->addAction(apply);
    file->addSeparator();
    file->addAction(MakeAction(FrameCommand::CadOutput, QStringLiteral("CAD出力")));
    file->addAction(MakeAction(FrameCommand::ShapefileOutput, QStringLiteral("シェープファイル出力")));
    file->addSeparator();
    file->addAction(MakeAction(FrameCommand::Close, QStringLiteral("閉じる(&C)")));

    QMenu* show = bar->addMenu(QStringLiteral("表示(&V)"));
    show->addAction(MakeAction(FrameCommand::ZoomIn, QStringLiteral("拡大")));
    show->addAction(MakeAction(FrameCommand::ZoomOut, QStringLiteral("縮小")));
    show->addAction(MakeAction(FrameCommand::FitWhole, QStringLiteral("地図上に全体表示")));
    show->addSeparator();
    for (auto [command, text] : {std::pair{FrameCommand::NorthArrow, "方位"}, std::pair{FrameCommand::ScaleBar, "縮尺"},
                                 std::pair{FrameCommand::Legend, "凡例"}, std::pair{FrameCommand::UnitLength, "単位長さ"}}) {
        QAction* toggle = MakeAction(command, QString::fromUtf8(text));
        // Qt flips the tick on a click before triggered arrives. OnCommand then flips the
        // renderer's flag, and UpdateCommandStates sets the tick from that flag, so the flag
        // decides.
        toggle->setCheckable(true);
        show->addAction(toggle);
    }
    show->addSeparator();
    show->addAction(MakeAction(FrameCommand::ShowToolbars, QStringLiteral("ツールバーの表示")));
    show->addAction(MakeAction(FrameCommand::Customize, QString::fromUtf8(CustomizeText)));
    QAction* status = MakeAction(FrameCommand::StatusBar, QStringLiteral("ステータス バー(&S)"));
    status->setCheckable(true);
    show->addAction(status);

    backgroundMenu_ = bar->addMenu(QStringLiteral("背景地図"));
    for (const BackgroundEntry& entry : BackgroundEntries) {
        QAction* kind = MakeAction(entry.command, QString::fromUtf8(entry.text));
        // The kinds form no exclusive group; their ticks follow backgroundKind_. Choosing the kind
        // already in use makes Qt clear its tick, and the update after the command puts it back.
        kind->setCheckable(true);
        backgroundMenu_->addAction(kind);
    }
    backgroundMenu_->addSeparator();
    backgroundMenu_->addAction(MakeAction(FrameCommand::ClearCache, QStringLiteral("キャッシュをクリア")));
    // The menu marks the current kind whenever it opens.
    connect(backgroundMenu_, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);

    QMenu* settings = bar->addMenu(QStringLiteral("設定(&O)"));
    settings->addAction(MakeAction(FrameCommand::ProxySettings, QStringLiteral("プロキシ サーバー設定")));
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->addAction(MakeAction(FrameCommand::About, QStringLiteral("バージョン情報")));
}

void CMainFrame::BuildToolBars()
{
    auto frameBar = [this](const char* name) {
        auto* bar = new QToolBar(QString::fromUtf8(name), this);
        bar->setObjectName(QString::fromUtf8(name));
        addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };
    standardBar_ = frameBar(ToolbarLayout::StandardName);
    displayBar_ = frameBar(ToolbarLayout::DisplayName);
    // Lets the loader test a stored number against the commands that really have an action. It
    // answers correctly only once BuildMenus has run.
    const auto isCommand = [this](int command) { return actions_.contains(command); };
    // Without a loader the default layout is used, through the same path as a later customisation.
    ApplyToolbars(hooks_.loadToolbars ? hooks_.loadToolbars(isCommand) : ToolbarLayout::Defaults());
}

// Makes the bar match its setup, whatever it held before, so it serves both a new bar and one that
// is reused.
void CMainFrame::FillToolBar(QToolBar* bar, const ToolbarSetup& setup)
{
    // The frame is the parent of the command actions, so clearing only takes them off this bar;
    // they stay alive in the menus.
    bar->clear();
    bar->setToolButtonStyle(setup.labels);
    // The separator is tested first because it is no command. A number without an action is
    // skipped, and the remaining buttons are still added.
    for (int command : setup.buttons) {
        if (command == ToolbarSetup::Separator)
            bar->addSeparator();
        else if (QAction* action = Action(FrameCommand(command)))
            bar->addAction(action);
    }
    if (setup.userMade) {
        // A toolbar of the user's own always leads back to its customisation.
        auto* customize = new QAction(QString::fromUtf8(CustomizeText), bar);
        customize->setObjectName(QLatin1String(CustomizeButtonName));
        customize->setIconText(customize->text());  // with its dots, as the menu shows it
        customize->setIcon(ToolbarIcons::Of(FrameCommand::Customize, customize->iconText()));
        connect(customize, &QAction::triggered, this, [this] { OnCommand(FrameCommand::Customize); });
        bar->addSeparator();
        bar->addAction(customize);
    }
    bar->setVisible(setup.shown);
}

// Brings the toolbars in line with a layout. With user bars A and B and a layout naming B and C, B
// is refilled, C is created, and A is removed and deleted at the end.
void CMainFrame::ApplyToolbars(const ToolbarLayout& layout)
{
    // The user's toolbars are made anew; the frame's own stay where they are docked.
    std::vector<QToolBar*> old;
    old.swap(userBars_);
    for (const ToolbarSetup& setup : layout.bars) {
        QToolBar* bar = nullptr;
        // A setup that is not user-made must carry one of the two fixed names; with any other name
        // bar stays null and the setup is passed over.
        if (!setup.userMade) {
            bar = setup.name == QString::fromUtf8(ToolbarLayout::StandardName) ? standardBar_
                  : setup.name == QString::fromUtf8(ToolbarLayout::DisplayName) ? displayBar_
                                                                                 : nullptr;
        } else {
            const auto kept = std::find_if(old.begin(), old.end(),
                                           [&setup](QToolBar* b) { return b && b->windowTitle() == setup.name; });
            if (kept != old.end()) {
                // Taking the bar out of old saves it from the deletion below. It also keeps a
                // second setup of the same name from claiming the same bar; that one gets a new
                // bar.
                bar = *kept;
                *kept = nullptr;
            } else {
                bar = new QToolBar(setup.name, this);
                bar->setObjectName(QStringLiteral("userToolbar") + setup.name);
                addToolBar(Qt::TopToolBarArea, bar);
            }
            userBars_.push_back(bar);
        }
        if (bar)
            FillToolBar(bar, setup);
    }
    for (QToolBar* bar : old)
        if (bar) {
            removeToolBar(bar);
            delete bar;
        }
    // Kept as the baseline with which ToolbarArrangement starts and ShowToolBars compares.
    toolbars_ = layout;
    // A menu makes room for pictures once one of its items has one, even an
    // item that shows none: the pictures are there only while a toolbar shows them.
    const bool pictures = std::any_of(layout.bars.begin(), layout.bars.end(), [](const ToolbarSetup& bar) {
        return bar.labels != Qt::ToolButtonTextOnly;
    });
    // as_const keeps the loop from detaching, and so copying, the shared Qt container.
    for (QAction* action : std::as_const(actions_))
        action->setIcon(pictures ? ToolbarIcons::Of(FrameCommand(action->data().toInt()), action->iconText()) : QIcon());
}

// Finds a bar by its window title, the frame's two bars first. Those two are null until
// BuildToolBars has run, hence the test; userBars_ receives only bars that exist.
QToolBar* CMainFrame::ToolBarNamed(const QString& name) const
{
    for (QToolBar* bar : {standardBar_, displayBar_})
        if (bar && bar->windowTitle() == name)
            return bar;
    for (QToolBar* bar : userBars_)
        if (bar->windowTitle() == name)
            return bar;
    return nullptr;
}

// The last applied layout, with each bar's shown flag taken from the real bar. Differences from
// toolbars_ are therefore changes of visibility made since.
ToolbarLayout CMainFrame::ToolbarArrangement() const
{
    ToolbarLayout layout = toolbars_;
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // whole window is not on screen, and the bars would be saved as hidden.
    for (ToolbarSetup& setup : layout.bars)
        if (const QToolBar* bar = ToolBarNamed(setup.name))
            setup.shown = !bar->isHidden();
    return layout;
}

std::vector<ToolbarCommand> CMainFrame::CustomizableCommands() const
{
    // What the menus offer, each under its menu's name.
    std::vector<ToolbarCommand> commands;
    for (const QAction* title : menuBar()->actions()) {
        const QMenu* menu = title->menu();
        if (!menu)
            continue;
        // Lists only actions that are registered under their own number. An action without data
        // reads as 0 and is left out unless it is the one registered there.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && actions_.value(action->data().toInt()) == action)
                commands.push_back({PlainText(title->text()), action->data().toInt(), action->iconText(),
                                    ToolbarIcons::Of(FrameCommand(action->data().toInt()), action->iconText())});
    }
    return commands;
}

void CMainFrame::Customize()
{
    // Taken with the current visibility, so that a bar hidden since the last layout does not look
    // like a change made in the dialog.
    const ToolbarLayout before = ToolbarArrangement();
    CToolbarCustomizeDlg dialog(before, CustomizableCommands(), this);
    // Accepting without a change counts as cancelling: nothing is rebuilt and nothing is saved.
    if (dialog.exec() != QDialog::Accepted || dialog.Layout() == before)
        return;
    const ToolbarLayout chosen = dialog.Layout();
    ApplyToolbars(chosen);
    if (hooks_.saveToolbars)
        hooks_.saveToolbars(chosen, this);
}

// The pane gets a minimum width for the longest expected reading plus 8 pixels, so it does not
// jump as the numbers change.
void CMainFrame::BuildStatusBar()
{
    statusPane_ = new QLabel(this);
    statusPane_->setObjectName(QStringLiteral("statusPane101"));
    statusPane_->setMinimumWidth(statusPane_->fontMetrics().horizontalAdvance(QString::fromUtf8(StatusWidthText)) + 8);
    statusBar()->addWidget(statusPane_);
    idleTimer_ = new QTimer(this);
    idleTimer_->setInterval(200);
    // Read again five times a second, so a zoom or move made directly in the view shows without
    // the view having to report it.
    connect(idleTimer_, &QTimer::timeout, this, [this] { statusPane_->setText(StatusText()); });
    idleTimer_->start();
}

void CMainFrame::BuildPanes()
{
    // Where no pane was given, the frame's own stands in, an empty body of the
    // pane's designed size. The panes stay where the
    // frame puts them: the command panel and the layer pane can be resized
    // only, the chooser bar not even that.
    auto placeholder = [this](const QString& title, int id, Qt::DockWidgetArea area) {
        auto* pane = new QDockWidget(title, this);
        pane->setObjectName(QStringLiteral("pane%1").arg(id));
        pane->setFeatures(QDockWidget::NoDockWidgetFeatures);
        pane->setAllowedAreas(area);
        auto* body = new QWidget(pane);
        body->setObjectName(QStringLiteral("dialog%1").arg(id));
        pane->setWidget(body);
        return pane;
    };
    if (!chooserPane_) {
        chooserPane_ = placeholder(QStringLiteral("情報"), 301, Qt::TopDockWidgetArea);
        // No gripper, no size to drag.
        chooserPane_->setTitleBarWidget(new QWidget(chooserPane_));
        chooserPane_->widget()->setFixedHeight(30);
    }
    if (!commandPane_) {
        commandPane_ = placeholder(QStringLiteral("平面図設定"), 315, Qt::LeftDockWidgetArea);
        commandPane_->widget()->setMinimumWidth(165);
    }
    if (!layerPane_) {
        layerPane_ = placeholder(QStringLiteral("計器一覧"), 310, Qt::BottomDockWidgetArea);
        layerPane_->widget()->setMinimumHeight(140);
    }
    // Each at the size it asks for when first docked.
    auto dock = [this](QDockWidget* pane, Qt::DockWidgetArea area) {
        // The pane has to be docked before resizeDocks can size it. In the left area the width is
        // what can be set, in the top and bottom areas the height.
        addDockWidget(area, pane);
        if (area == Qt::LeftDockWidgetArea)
            resizeDocks({pane}, {pane->sizeHint().width()}, Qt::Horizontal);
        else
            resizeDocks({pane}, {pane->sizeHint().height()}, Qt::Vertical);
    };
    dock(chooserPane_, Qt::TopDockWidgetArea);
    dock(commandPane_, Qt::LeftDockWidgetArea);
    dock(layerPane_, Qt::BottomDockWidgetArea);
}

// Replaces the view, before or after Create. A null view, or the one already in place, changes
// nothing, and a renderer given with it is then ignored. With a null renderer the frame keeps its
// present one. The frame stores only the pointer, so the renderer must live as long as the frame
// uses it.
void CMainFrame::SetPlanView(QWidget* view, MapRenderer* renderer)
{
    if (!view || view == view_)
        return;
    if (renderer) {
        // The view's renderer is the one: it takes over what the frame set so far.
        *renderer = *renderer_;
        renderer_ = renderer;
    }
    QWidget* old = view_;
    view_ = view;
    // After Create, the main window disposes of its former central widget in setCentralWidget.
    // Before Create the old view is not yet the central widget, so it is deleted explicitly.
    if (centralWidget() == old) {
        setCentralWidget(view_);
        setFocusProxy(view_);
    }
    else
        old->deleteLater();
}

void CMainFrame::AdoptPane(QDockWidget*& slot, QDockWidget* pane)
{
    // Only one pane per place, and only before the frame docks its own.
    if (!pane || slot)
        return;
    pane->setParent(this);
    slot = pane;
}

// These three setters have an effect only before Create, because BuildPanes fills every slot that
// is still empty.
void CMainFrame::SetCommandPanelPanel(QDockWidget* pane) { AdoptPane(commandPane_, pane); }
void CMainFrame::SetLayerPanePanel(QDockWidget* pane) { AdoptPane(layerPane_, pane); }
void CMainFrame::SetChooserBarPanel(QDockWidget* pane) { AdoptPane(chooserPane_, pane); }

QAction* CMainFrame::Action(FrameCommand command) const { return actions_.value(int(command), nullptr); }

QAction* CMainFrame::BackgroundAction(int kind) const
{
    if (kind < 0 || kind >= BackgroundKindCount)
        return nullptr;
    return Action(BackgroundEntries[size_t(kind)].command);
}

bool CMainFrame::IsCommandEnabled(FrameCommand command) const
{
    // While the plan is edited the menus and "標準" are disabled; a toolbar
    // arranged to carry their commands does not reach past that. The display
    // toggles act throughout.
    if (editing_ && command != FrameCommand::NorthArrow && command != FrameCommand::ScaleBar &&
        command != FrameCommand::Legend && command != FrameCommand::UnitLength)
        return false;
    // The zoom commands need a finished view, and they test the renderer's level rather than the
    // stored one, since that is the level on screen.
    const bool view = viewReady_ && view_;
    switch (command) {
    case FrameCommand::ShapefileOutput:
        // Depends on the application's own flag, not on viewMapMode_, which the request's mode
        // sets.
        return app_.mapMode;
    case FrameCommand::ZoomIn:
        // Zooming in is offered up to level 16 and zooming out down to level 4; at 17 or at 3 the
        // matching command is disabled.
        return view && viewMapMode_ && renderer_->zoomLevel <= 16;
    case FrameCommand::ZoomOut:
        return view && viewMapMode_ && renderer_->zoomLevel > 3;
    case FrameCommand::StandardMap:
    case FrameCommand::PaleMap:
    case FrameCommand::BlankMap:
    case FrameCommand::AerialPhoto:
    case FrameCommand::SeamlessGeology:
    case FrameCommand::LandslideLandform:
    case FrameCommand::ClearCache:
        return viewMapMode_;
    default:
        return true;
    }
}

bool CMainFrame::IsCommandChecked(FrameCommand command) const
{
    switch (command) {
    case FrameCommand::NorthArrow:
        return renderer_->showNorthArrow;
    case FrameCommand::ScaleBar:
        return renderer_->showScaleBar;
    case FrameCommand::Legend:
        return renderer_->showLegend;
    case FrameCommand::UnitLength:
        return renderer_->showUnitLength;
    case FrameCommand::StatusBar:
        return statusBar()->isVisible();
    default: {
        const int kind = BackgroundKindOfCommand(int(command));
        // The first test matters when backgroundKind_ is itself UnknownBackgroundKind: without it
        // every command outside the table would count as checked.
        return kind != UnknownBackgroundKind && kind == backgroundKind_;
    }
    }
}

// Recomputes every action from the current state instead of tracking changes, so it can be called
// at any time and as often as needed. Code that changes a flag, the mode or the kind has to reach
// it afterwards.
void CMainFrame::UpdateCommandStates()
{
    for (QAction* action : std::as_const(actions_)) {
        const auto command = FrameCommand(action->data().toInt());
        action->setEnabled(IsCommandEnabled(command));
        if (action->isCheckable())
            action->setChecked(IsCommandChecked(command));
    }
    // A toolbar of the user's own has a customise button of its own, which
    // follows the menu's.
    const bool customizable = IsCommandEnabled(FrameCommand::Customize);
    // These buttons are separate actions made by FillToolBar and are not in actions_, so the loop
    // above misses them; they are found by their object name.
    for (QToolBar* bar : userBars_)
        for (QAction* action : bar->actions())
            if (action->objectName() == QLatin1String(CustomizeButtonName))
                action->setEnabled(customizable);
    // The pane is null until BuildStatusBar has run.
    if (statusPane_)
        statusPane_->setText(StatusText());
}

// Has three forms: bare labels until the view is ready, an empty text in figure mode, and the full
// reading in map mode.
QString CMainFrame::StatusText() const
{
    if (!viewReady_ || !view_)
        return QStringLiteral("緯度: 経度: ZoomLv:");
    if (!viewMapMode_)
        return {};
    // The centre comes from planState_, but the level and scale from the renderer. Six decimals
    // are always written, so 35.5 reads 35.500000.
    return QStringLiteral("緯度:") + Fixed6(JoinDegrees(planState_.latitude)) + QStringLiteral(" 経度:") +
           Fixed6(JoinDegrees(planState_.longitude)) + QStringLiteral(" ZoomLv:") +
           QString::number(renderer_->zoomLevel) + QStringLiteral(" Scale:") + Fixed6(renderer_->scale);
}

// The single entry for menu items, toolbar buttons and the user bars' customise button. A command
// that changes something here ends at the state update below.
void CMainFrame::OnCommand(FrameCommand command)
{
    // Tested here as well as on the action, so a command that arrives by a direct call is held to
    // the same rules.
    if (!IsCommandEnabled(command))
        return;
    switch (command) {
    case FrameCommand::Apply:
        ApplyPlan();
        break;
    case FrameCommand::CadOutput:
        // OnMessage updates the states itself, so this command and the shapefile output return at
        // once.
        OnMessage(FrameMessage::CadOutput);
        return;
    case FrameCommand::ShapefileOutput:
        OnMessage(FrameMessage::ShapefileOutput);
        return;
    case FrameCommand::Close:
        // Leads to closeEvent, which may ask about unsaved changes and keep the window open.
        close();
        return;
    case FrameCommand::ZoomIn:
        Zoom(+1);
        break;
    case FrameCommand::ZoomOut:
        Zoom(-1);
        break;
    case FrameCommand::FitWhole:
        FitWhole();
        break;
    case FrameCommand::NorthArrow:
        renderer_->showNorthArrow = !renderer_->showNorthArrow;
        OnMessage(FrameMessage::Redraw);
        break;
    case FrameCommand::ScaleBar:
        renderer_->showScaleBar = !renderer_->showScaleBar;
        OnMessage(FrameMessage::Redraw);
        break;
    case FrameCommand::Legend:
        renderer_->showLegend = !renderer_->showLegend;
        OnMessage(FrameMessage::Redraw);
        break;
    case FrameCommand::UnitLength:
        renderer_->showUnitLength = !renderer_->showUnitLength;
        OnMessage(FrameMessage::Redraw);
        break;
    case FrameCommand::ClearCache:
        ClearCache();
        break;
    case FrameCommand::ShowToolbars:
        ShowToolBars();
        break;
    case FrameCommand::Customize:
        Customize();
        break;
    case FrameCommand::StatusBar:
        statusBar()->setVisible(!statusBar()->isVisible());
        break;
    case FrameCommand::ProxySettings:
        ProxySettings();
        break;
    case FrameCommand::About: {
        CAboutDlg about(this);
        about.exec();
        break;
    }
    default: {
        // The six background commands are handled here through the table. The chooser is told as
        // well, because the choice was made outside it.
        const int kind = BackgroundKindOfCommand(int(command));
        SetBackgroundKind(kind);
        if (hooks_.selectChooserKind)
            hooks_.selectChooserKind(kind);
        break;
    }
    }
    UpdateCommandStates();
}

// wParam is the new kind for BackgroundKindChosen and the result for the close messages; the other
// messages ignore it. Each open and close pair leads to OpenStage and CloseStage with the same
// stage command.
void CMainFrame::OnMessage(FrameMessage message, int wParam)
{
    switch (message) {
    case FrameMessage::Redraw:
        Redraw();
        break;
    case FrameMessage::PartVisibility:
        if (view_)
            ReloadPoints();
        break;
    case FrameMessage::MouseUseHelp:
        if (hooks_.mouseUseHelp)
            hooks_.mouseUseHelp(this);
        break;
    case FrameMessage::BackgroundKindChosen:
        // Unlike a background command in OnCommand, this does not call selectChooserKind.
        SetBackgroundKind(wParam);
        break;
    case FrameMessage::NoticeClicked:
        OpenListPage();
        break;
    case FrameMessage::NewPlan:
        CreatePlanFromRequest();
        break;
    case FrameMessage::OpenPlan:
        OpenPlanFile();
        break;
    case FrameMessage::Jobsite:
        if (hooks_.jobsite) {
            hooks_.jobsite(this);
            // The site label shows the active case's name, which may differ once the hook has
            // returned.
            UpdateSiteLabel();
        }
        break;
    case FrameMessage::BackgroundOpen:
        OpenStage(StageCommand::Background);
        break;
    case FrameMessage::BackgroundClose:
        CloseStage(StageCommand::Background, wParam);
        break;
    case FrameMessage::InstAngleOpen:
        OpenStage(StageCommand::InstAngle);
        break;
    case FrameMessage::InstAngleClose:
        CloseStage(StageCommand::InstAngle, wParam);
        break;
    case FrameMessage::InclinoOpen:
        OpenStage(StageCommand::Inclino);
        break;
    case FrameMessage::InclinoClose:
        CloseStage(StageCommand::Inclino, wParam);
        break;
    case FrameMessage::DistOpen:
        OpenStage(StageCommand::Dist);
        break;
    case FrameMessage::DistClose:
        CloseStage(StageCommand::Dist, wParam);
        break;
    case FrameMessage::TiltOpen:
        OpenStage(StageCommand::Tilt);
        break;
    case FrameMessage::TiltClose:
        CloseStage(StageCommand::Tilt, wParam);
        break;
    case FrameMessage::GpsOpen:
        OpenStage(StageCommand::Gps);
        break;
    case FrameMessage::GpsClose:
        CloseStage(StageCommand::Gps, wParam);
        break;
    case FrameMessage::ExpandOpen:
        OpenStage(StageCommand::Expand);
        break;
    case FrameMessage::ExpandClose:
        CloseStage(StageCommand::Expand, wParam);
        break;
    case FrameMessage::CadOutput:
        if (hooks_.cadOutput)
            hooks_.cadOutput(this);
        break;
    case FrameMessage::ShapefileOutput:
        if (hooks_.shapefileOutput)
            hooks_.shapefileOutput(this);
        break;
    }
    UpdateCommandStates();
}

// Adds a fixed ending to the given phrase, so the argument must be a noun phrase: "キャッシュのクリア"
// gives "キャッシュのクリアはまだ使用できません。".
void CMainFrame::NotAvailable(const QString& what)
{
    MessageBoxes::Show(this, what + QStringLiteral("はまだ使用できません。"), MessageBoxes::Icon::Information);
}

// The hook replaces the plain widget update and does not add to it, so a redraw hook must get the
// view repainted itself.
void CMainFrame::Redraw()
{
    if (hooks_.redraw)
        hooks_.redraw();
    else if (view_)
        view_->update();
}

// Without its own hook this falls back to Redraw, so callers can count on a repaint request and
// need not ask for one separately.
void CMainFrame::ReloadPoints()
{
    if (hooks_.reloadPoints)
        hooks_.reloadPoints();
    else
        Redraw();
}

// Keeps the three copies of the kind equal: the frame's for ticks and the list page, the plan
// state's for storing, and the renderer's for painting. Setting just one of them would let the
// menu and the picture differ.
void CMainFrame::SetBackgroundKind(int kind)
{
    // The table is cleared before the kind changes, so that tiles of the old kind are not painted
    // under the new one.
    if (hooks_.clearTileTable)
        hooks_.clearTileTable();
    backgroundKind_ = kind;
    planState_.backgroundKind = kind;
    renderer_->tileKind = kind;  // the table is empty now: the next paint asks for this kind
    ReloadPoints();
    if (hooks_.setNotice)
        hooks_.setNotice(NoticeOfKind(kind));
    UpdateCommandStates();
}

QString CMainFrame::NoticeOfKind(int kind)
{
    return FrmLayerState::NoticeForKind(kind, QString::fromLatin1(ListPageAddress));
}

void CMainFrame::OpenListPage()
{
    // Kinds 0 to 3 are the first four table entries, StandardMap to AerialPhoto. For the two
    // others, and in figure mode, a click on the notice does nothing.
    if (backgroundKind_ < 0 || backgroundKind_ > 3 || !viewMapMode_)
        return;
    if (hooks_.openListPage)
        hooks_.openListPage(QString::fromLatin1(ListPageAddress));
    else
        NotAvailable(QStringLiteral("地理院タイル一覧の表示"));
}

// Starts each step from the stored level and scale, not from what the renderer happens to hold.
void CMainFrame::Zoom(int step)
{
    renderer_->zoomLevel = planState_.zoomLevel;
    renderer_->scale = planState_.scale;
    // The middle of the window, as the view's own wheel takes it.
    const QPoint about = view_ ? QPoint(view_->width() / 2, view_->height() / 2) : QPoint();
    if (hooks_.wheelZoom)
        hooks_.wheelZoom(*renderer_, step, about);
    else
        renderer_->zoomLevel = std::clamp(renderer_->zoomLevel + step, 0, MaxTileLevel);
    // Without the hook, a step of +1 from 15 gives 16, which is stored and reloaded. From 16 it
    // gives 17, so planState_ stays at 16 and the points are not reloaded.
    if (renderer_->zoomLevel >= ZoomKeepLow && renderer_->zoomLevel <= ZoomKeepHigh) {
        planState_.zoomLevel = renderer_->zoomLevel;
        planState_.scale = renderer_->scale;
        ReloadPoints();
    }
}

// Lets the hook set the renderer to show the points, then takes level, scale and centre back into
// planState_. Without that copy the next Zoom would start from the old level.
void CMainFrame::FitWhole()
{
    if (!view_)
        return;
    if (hooks_.fitToPoints)
        hooks_.fitToPoints(*renderer_);
    planState_.zoomLevel = renderer_->zoomLevel;
    planState_.scale = renderer_->scale;
    planState_.SetCentre(renderer_->centreLat, renderer_->centreLon);
    ReloadPoints();
}

void CMainFrame::ClearCache()
{
    // Tested before the question, so the user is not asked to confirm something that cannot be
    // done.
    if (!hooks_.clearTileCache) {
        NotAvailable(QStringLiteral("キャッシュのクリア"));
        return;
    }
    MessageBoxes::Box box;
    box.text = QStringLiteral("背景地図のキャッシュをクリアします。\nよろしいですか？");
    box.title = QStringLiteral("キャッシュのクリア");
    box.icon = MessageBoxes::Icon::Question;
    box.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    // Any answer but OK, Cancel included, leaves the cache as it is.
    if (MessageBoxes::Show(this, box) != QMessageBox::Ok)
        return;
    hooks_.clearTileCache();
    // The cache and the table are cleared separately. Tiles left in the table could still be
    // painted by the redraw that follows.
    if (hooks_.clearTileTable)
        hooks_.clearTileTable();
    Redraw();
}

// Brings back the frame's two bars only; the user's bars keep their state. A bar that is already
// showing stays where it is docked, while a hidden one returns to the top area.
void CMainFrame::ShowToolBars()
{
    for (QToolBar* bar : {standardBar_, displayBar_}) {
        if (bar && bar->isHidden()) {
            addToolBar(Qt::TopToolBarArea, bar);
            bar->show();
        }
    }
    // A toolbar that the arrangement hid shows from now on, at the next start too.
    const ToolbarLayout now = ToolbarArrangement();
    // Saved only if some bar's visibility differs from the last layout, so choosing the command
    // twice writes once.
    if (now == toolbars_)
        return;
    toolbars_ = now;
    if (hooks_.saveToolbars)
        hooks_.saveToolbars(now, this);
}

void CMainFrame::ProxySettings()
{
    if (!hooks_.proxySettings) {
        NotAvailable(QStringLiteral("プロキシ サーバー設定"));
        return;
    }
    hooks_.proxySettings(this);
    // The new settings may reach the service, or no longer: asked again, answered later.
    app_.CheckTileService();
    Redraw();
}

// Takes the opposite of the editing state: false locks the frame while a stage command is open,
// true releases it.
void CMainFrame::SetEditingEnabled(bool enabled)
{
    // Has to be set before UpdateCommandStates, which reads it through IsCommandEnabled.
    // displayBar_ is not disabled as a whole, so its toggles can go on working.
    editing_ = !enabled;
    menuBar()->setEnabled(enabled);
    if (standardBar_)
        standardBar_->setEnabled(enabled);
    // The user's toolbars stay enabled: their buttons are the menus' commands,
    // each disabled while editing as its command is, so that a display toggle
    // placed there keeps acting.
    UpdateCommandStates();
    if (commandPane_)
        commandPane_->setEnabled(enabled);
}

// Checks the selection first, then the hook, and locks the frame only when something will really
// open. The lock ends in CloseStage, so whatever opens must send its close message.
void CMainFrame::OpenStage(StageCommand command)
{
    const auto warning = std::find_if(InstrumentWarnings.begin(), InstrumentWarnings.end(),
                                      [command](const InstrumentWarning& w) { return w.command == command; });
    if (warning != InstrumentWarnings.end()) {
        // Without a count hook nothing counts as selected, so the five listed commands end with
        // their warning.
        const int count = hooks_.selectedInstrumentCount ? hooks_.selectedInstrumentCount(command) : 0;
        if (count == 0) {
            MessageBoxes::Show(this, QString::fromUtf8(warning->text), MessageBoxes::Icon::Warning);
            return;
        }
    }
    // Without the engine nothing opens, so nothing waits for a closing.
    if (!hooks_.openStageCommand)
        return;
    // Locked before the call, so that a close message sent from inside the hook releases the frame
    // last. In the other order the frame would stay locked.
    SetEditingEnabled(false);
    hooks_.openStageCommand(command, this);
}

// Releases the frame whatever the result is, and even when no hook takes it.
void CMainFrame::CloseStage(StageCommand command, int result)
{
    if (hooks_.closeStageCommand)
        hooks_.closeStageCommand(command, result);
    SetEditingEnabled(true);
}

QString CMainFrame::PlanFilePath() const { return hooks_.planFilePath ? hooks_.planFilePath() : QString(); }

// Without the hook this is the last part of the path; an empty path gives an empty name.
QString CMainFrame::FileName() const
{
    if (hooks_.fileName)
        return hooks_.fileName();
    return QFileInfo(PlanFilePath()).fileName();
}

// The case that plan state is stored to and restored from. If the hook is set it must return a
// valid pointer, since the result is dereferenced; without it the frame's own save is used.
CPrmSave& CMainFrame::ActiveCaseSave() { return hooks_.activeCaseSave ? *hooks_.activeCaseSave : ownSave_; }

// A hook body must outlive the frame's use of it, as only a reference is passed on. The empty body
// stands in otherwise, so callers need no null test.
const PlanFile::Body& CMainFrame::Body() const { return hooks_.body ? *hooks_.body : *emptyBody_; }

// Hands PlanFile::ApplyPlan three steps: store the view into the active case, save the plan, and
// clear the modified mark. The result tells closeEvent whether applying worked.
bool CMainFrame::ApplyPlan()
{
    return PlanFile::ApplyPlan([this] { planState_.StorePlanState(ActiveCaseSave()); },
                               [this] {
                                   // A savePlan hook takes over the whole save; the frame then
                                   // does not write the file itself.
                                   if (hooks_.savePlan) // the plan document writes its apply marker too
                                       return hooks_.savePlan(this);
                                   return PlanFile::SavePlanFile(PlanFilePath(),
                                                                 QString::fromUtf8(CAboutDlg::VersionText), Body(),
                                                                 this);
                               },
                               [this] {
                                   if (hooks_.resetModify)
                                       hooks_.resetModify();
                               });
}

void CMainFrame::UpdateWindowTitle() { setWindowTitle(PlanFile::WindowTitle(FileName())); }

void CMainFrame::UpdateSiteLabel()
{
    // Without a hook for the case name, the label is made from an empty name.
    if (hooks_.setSiteLabel)
        hooks_.setSiteLabel(PlanFile::SiteLabel(hooks_.activeCaseName ? hooks_.activeCaseName() : QString()));
}

// Makes a plan from the request, both for the new-plan message and when OpenPlanFile cannot load
// the old one.
void CMainFrame::CreatePlanFromRequest()
{
    if (hooks_.importRequest)
        hooks_.importRequest();
    UpdateWindowTitle();
    UpdateSiteLabel();
    if (hooks_.selectChooserKind)
        hooks_.selectChooserKind(backgroundKind_);
    // Comes after the import, so the view is stored into whichever case is active by then.
    planState_.StorePlanState(ActiveCaseSave());
    FinishPlanOpening();
}

// The common end of making and opening a plan: it converts coordinates if needed, then tells the
// view, the label and the command panel which mode applies.
void CMainFrame::FinishPlanOpening()
{
    // A number of 0 or below means no conversion. The number was taken from the request in Create,
    // not from the plan file.
    if (centreJpRectNo_ > 0 && hooks_.convertCaseCoordinates)
        hooks_.convertCaseCoordinates(centreJpRectNo_);
    viewMapMode_ = modeText_ == "Map";
    if (hooks_.setViewParts)
        hooks_.setViewParts(&parts_, viewMapMode_);
    // Clears the notice that SetBackgroundKind may have set just before, since figure mode shows
    // no background map.
    if (!viewMapMode_ && hooks_.setNotice)
        hooks_.setNotice(QString());
    UpdateSiteLabel();
    if (hooks_.setCommandPanelMapMode)
        hooks_.setCommandPanelMapMode(viewMapMode_);
    // The background pictures are set in figure mode only.
    if (hooks_.enableCommandPanelButton)
        hooks_.enableCommandPanelButton(1003, !viewMapMode_);
}

void CMainFrame::OpenPlanFile()
{
    // Loading needs a body it can change, so the choice made by the const Body() is repeated here.
    PlanFile::Body* body = hooks_.body ? hooks_.body : emptyBody_.get();
    if (!PlanFile::LoadPlanFile(PlanFilePath(), QString::fromUtf8(PlanFile::Caption), *body, this)) {
        // The old plan cannot be used: the plan is made anew from the request,
        // as on a first opening, so there is always a case to show.
        MessageBoxes::Show(this, QStringLiteral("計器一覧から新しい平面図を作成します。"),
                           MessageBoxes::Icon::Information);
        // This path ends in FinishPlanOpening too, hence the return; going on would restore the
        // view from a plan that was not loaded.
        CreatePlanFromRequest();
        return;
    }
    UpdateWindowTitle();
    // Follows the load, which has to succeed before the case has a view to restore. The steps
    // below copy the restored kind and centre to the frame and the renderer.
    planState_.RestorePlanState(ActiveCaseSave());
    if (hooks_.fillLayerPane)
        hooks_.fillLayerPane(&parts_);
    // Passing the restored kind through SetBackgroundKind brings the frame and the renderer into
    // line with planState_. It also sets a notice, so it must run before FinishPlanOpening, which
    // clears the notice in figure mode.
    SetBackgroundKind(planState_.backgroundKind);
    ApplyStoredCentre();
    if (hooks_.selectChooserKind)
        hooks_.selectChooserKind(backgroundKind_);
    FinishPlanOpening();
}

bool CMainFrame::event(QEvent* event)
{
    // The window's normal handling runs first and its result is returned unchanged, so the fit
    // below comes in addition to what the double click does anyway.
    const bool handled = QMainWindow::event(event);
    // A double click on the caption fits the figure to the window as it now is.
    if (event->type() == QEvent::NonClientAreaMouseButtonDblClick && viewReady_ && !viewMapMode_) {
        // The reference size is taken before the redraw, so that the figure is painted with the
        // new size.
        if (hooks_.takeClientAsReference)
            hooks_.takeClientAsReference();
        OnMessage(FrameMessage::Redraw);
    }
    return handled;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The question depends on two things: whether the document was modified, and whether the view
    // still equals the one in the active case. Without an isModified hook the document counts as
    // unmodified.
    const PlanFile::ApplyAnswer answer =
        PlanFile::AskApplyPlan(hooks_.isModified && hooks_.isModified(),
                               planState_.IsPlanStateUnchanged(ActiveCaseSave()), FileName(), this);
    // ApplyPlan is passed as a callback and reports its success, so HandleClose can refuse the
    // closing. Ignoring the event keeps the window and the plan open.
    if (PlanFile::HandleClose(answer, [this] { return ApplyPlan(); }))
        event->accept();
    else
        event->ignore();
}
