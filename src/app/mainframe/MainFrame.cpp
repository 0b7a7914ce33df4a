#include "app/mainframe/MainFrame.h"

#include "app/dialogs/frmAbout.h"
#include "app/mainframe/ChildWindowArrange.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/MainModule.h"
#include "common/CExeStart.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/HtmlHelpModule.h"
#include "common/ProgramSettings.h"
#include "common/ResourceFolder.h"
#include "common/WindowPlacement.h"
#include "common/forms/DocumentHost.h"
#include "common/forms/TwipsScale.h"
#include "document/CDrawInfo.h"
#include "document/CacheModule.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/sheetwindow/PaperForm.h"
#include "drawing/ColorPalleteForm.h"
#include "drawing/FontsModule.h"
#include "drawing/StyleImageLists.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "files/SiteLoad.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/GenbaList.h"
#include "site/GenbaPropertyForm.h"
#include "site/GenbaSelectForm.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"
#include "site/ProgramRunState.h"
#include "site/entry/PendingEntry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString ProgramTitle = QStringLiteral("Tervix Version7");
constexpr int MinuteMilliseconds = 60000;
// The window states the settings keep.
constexpr int16_t StoredNormal = 0;
constexpr int16_t StoredMaximised = 2;

QPointer<MainFrame>& Instance()
{
    static QPointer<MainFrame> frame;
    return frame;
}

// Closes the window of every slot in use; each window frees its own slot.
void UnloadPool(EditFormKind kind)
{
    std::vector<QPointer<QWidget>> windows;
    for (const EditFormSlot& slot : EditFormSlots::Table(kind))
        if (!slot.Free && slot.Window)
            windows.push_back(slot.Window);
    for (const QPointer<QWidget>& window : windows)
        if (window)
            window->close();
}

QString RecoveryLoadedMessage(const QString& name)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("現場 「") + name + QStringLiteral("」 を自動保存用フォルダから読み込みました。") + crlf +
           crlf + QStringLiteral("この内容でよければ 「現場の上書き保存」 でデータを保存してください。") + crlf +
           QStringLiteral("保存しなかった場合は、自動保存データは削除されます。") + crlf;
}

QString NotListedMessage(const QString& name)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("現場 「") + name + QStringLiteral("」 が現場一覧のフォルダに見つかりません。") + crlf +
           crlf + QStringLiteral("自動保存データは自動保存用フォルダに残してあります。") + crlf +
           QStringLiteral("「現場の選択」画面を表示します。");
}

// Ctrl+Tab and Ctrl+Shift+Tab, the area's switch to the next or the previous
// document window, leave the active window as a click on another one does:
// what is being typed there is taken first, and a refused value keeps the
// window in front with the caret back in its box. A window minimised by its
// button stays the area's active one: a switch from it leaves nothing. A
// minimised window the switch lands on comes back normal, with the keys where
// the user left them, as from the tree. Installed on the program after the
// area's own watch of these keys, it sees them first.
class WindowSwitchCheck final : public QObject {
public:
    explicit WindowSwitchCheck(QMdiArea& area) : QObject(&area), area_(area) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The area makes its switch as Control is let go.
        if (event->type() == QEvent::KeyRelease) {
            if (key->key() == Qt::Key_Control && std::exchange(switching_, false))
                QTimer::singleShot(0, &area_, [this] { BringBackMinimised(); });
            return false;
        }
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || !(key->modifiers() & Qt::ControlModifier))
            return false;
        // A single window is no switch: the area does nothing then.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !area_.isAncestorOf(widget) || area_.subWindowList().size() < 2)
            return false;
        // A window that is away (minimised, hidden) is not left by a switch
        // from it: what is typed there waits for the user's return.
        QMdiSubWindow* active = area_.activeSubWindow();
        QWidget* form = DocumentHost::FormOf(active);
        if (form && !active->isMinimized() && active->isVisible() && !PendingEntry::Take(*form))
            return true;
        switching_ = true;
        return false;
    }

private:
    void BringBackMinimised() const
    {
        QMdiSubWindow* frame = area_.activeSubWindow();
        if (QWidget* form = DocumentHost::FormOf(frame); form && frame->isMinimized())
            DocumentHost::BringToFront(*form, [](QWidget& window) { window.showNormal(); });
    }

    QMdiArea& area_;
    bool switching_ = false;
};

} // namespace

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWindow();
    const MainMenus::Wiring wiring = MainMenus::ForWindow(*this);
    menus_ = &wiring.Menus();
    BuildInfoStrip();
    WireTreeAndMenus();
    ConnectOwnItems();
}

MainFrame::~MainFrame()
{
    ReleaseMenus();
    if (Instance() == this)
        Instance() = nullptr;
}

void MainFrame::ReleaseMenus()
{
    if (menus_ && menus_->Window() == this)
        menus_->Release();
}

MainFrame* MainFrame::Current()
{
    return Instance();
}

MainMenus& MainFrame::Menus() const
{
    return *menus_;
}

void MainFrame::BuildWindow()
{
    mdiArea_ = new QMdiArea;
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    PicExplorer_ = new PicExplorer;
    PicExplorer_->setObjectName(QStringLiteral("PicExplorer"));
    PicExplorer_->hide();
    // The pane keeps its own width and its own splitter strip.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(PicExplorer_);
    row->addWidget(mdiArea_, 1);
    setCentralWidget(client);
    AddChildCloseKey();
    TellDocumentActivation();
    new WindowSwitchCheck(*mdiArea_);
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(MinuteMilliseconds);
}

void MainFrame::BuildInfoStrip()
{
    PicExplorer_->SetToolbar(menus_->Toolbar2());

    PictureInfoBox = new QWidget;
    PictureInfoBox->setObjectName(QStringLiteral("PictureInfoBox"));
    lblAutoSaveInfo = new QLabel(QStringLiteral("自動保存設定　○分"));
    lblAutoSaveInfo->setObjectName(QStringLiteral("lblAutoSaveInfo"));
    lblDrawCash = new QLabel(QStringLiteral("描画キャッシュ中"));
    lblDrawCash->setObjectName(QStringLiteral("lblDrawCash"));
    chkUseCache = new QCheckBox(QStringLiteral("描画ｷｬｯｼｭ(ﾃｽﾄ用)"));
    chkUseCache->setObjectName(QStringLiteral("chkUseCache"));
    chkUseCache->hide();
    ComAutoSave = new QPushButton(QStringLiteral("自動保存実行"));
    ComAutoSave->setObjectName(QStringLiteral("ComAutoSave"));
    ComAutoSave->hide();
    lblAutoSave = new QLabel(QStringLiteral("保存中..."));
    lblAutoSave->setObjectName(QStringLiteral("lblAutoSave"));
    ProgBar = new QProgressBar;
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setRange(0, 100);
    ProgBar->setFixedWidth(160);
    auto* strip = new QHBoxLayout(PictureInfoBox);
    strip->setContentsMargins(8, 0, 8, 0);
    // The two labels one above the other: side by side they made the strip
    // too wide for the toolbar, which then hid it behind its overflow button.
    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(0);
    labels->addWidget(lblAutoSaveInfo);
    labels->addWidget(lblDrawCash);
    strip->addLayout(labels);
    strip->addWidget(chkUseCache);
    strip->addWidget(ComAutoSave);
    strip->addStretch(1);
    // The strip stands right of the last button of Toolbar1.
    QAction* stripAction = menus_->AddWindowWidget(PictureInfoBox);
    stripAction->setObjectName(QStringLiteral("PictureInfoBoxAction"));
    stripAction->setVisible(false);
    // The save's progress comes and goes as a toolbar item of its own: grown
    // inside the strip, it pushed the strip behind the toolbar's overflow
    // button, and the toolbar never brought it back.
    auto* progressBox = new QWidget;
    progressBox->setObjectName(QStringLiteral("SaveProgressBox"));
    auto* progress = new QHBoxLayout(progressBox);
    progress->setContentsMargins(0, 0, 8, 0);
    progress->addWidget(lblAutoSave);
    progress->addWidget(ProgBar);
    saveProgressItem_ = menus_->AddWindowWidget(progressBox);
    saveProgressItem_->setObjectName(QStringLiteral("SaveProgressAction"));
    saveProgressItem_->setVisible(false);
}

void MainFrame::AddChildCloseKey()
{
    // Ctrl+F4 closes the active entry or sheet window as the platform's close
    // keys do; only some platforms' keys hold it. It joins the window's own
    // close command, so that the two keys never compete for one window.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* child) {
        if (!child || !child->systemMenu())
            return;
        const QList<QKeySequence> platformKeys = QKeySequence::keyBindings(QKeySequence::Close);
        const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
        for (QAction* command : child->systemMenu()->actions()) {
            QList<QKeySequence> keys = command->shortcuts();
            const bool closes = std::any_of(keys.begin(), keys.end(),
                                            [&platformKeys](const QKeySequence& key) { return platformKeys.contains(key); });
            if (closes && !keys.contains(ctrlF4)) {
                keys << ctrlF4;
                command->setShortcuts(keys);
            }
        }
    });
}

void MainFrame::TellDocumentActivation()
{
    // The area lets its active window go as the program is left or the main
    // window minimised, and makes it active again on the way back: neither is
    // told, so that coming back moves nothing, the site tree's selection too.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* child) {
        if (!child && (!isActiveWindow() || isMinimized() || !mdiArea_->isVisible()))
            return;
        if (child && child == activeDocument_)
            return;
        activeDocument_ = child;
        emit DocumentActivated(child);
    });
}

void MainFrame::WireTreeAndMenus()
{
    PicExplorer& tree = *PicExplorer_;
    MainMenus& menus = *menus_;
    tree.ChangeMainMenu = [this] { menus_->ChangeMainMenu(*PicExplorer_); };
    tree.EnableGraphMenu = [this](bool enabled) { menus_->EnableGraphMenu(enabled); };
    tree.SetDataWorkMenu = [this](const QString& text) { menus_->SetDataWorkMenu(*PicExplorer_, text); };
    tree.IsMenuOn = [this](const QString& item) { return menus_->IsOn(item); };
    tree.RunMenu = [this](const QString& item) { return menus_->Run(item); };
    tree.ShowTreePopup = [this](const QPoint& globalPos) { menus_->PopupTree()->popup(globalPos); };
    tree.UnloadChildren = [this] { UnloadChildren(); };

    menus.PresetNewItemKind = [this] {
        const QTreeWidgetItem* selected = PicExplorer_->GenbaTreeView->currentItem();
        NewItemKind = selected ? int16_t(PicExplorer::GetKindFromKey(PicExplorer::NodeKey(selected))) : 0;
    };
    menus.ExpandAllNodes = [this](bool expanded) { PicExplorer_->ExpandAllNodes(expanded); };
    menus.FocusTree = [this] { PicExplorer_->GenbaTreeView->setFocus(); };
    menus.Connect(QStringLiteral("mnuPopupTreeUp"), [this] { PicExplorer_->MoveSelectedItem(true); });
    menus.Connect(QStringLiteral("mnuPopupTreeDown"), [this] { PicExplorer_->MoveSelectedItem(false); });
}

void MainFrame::ConnectOwnItems()
{
    MainMenus& menus = *menus_;
    // What is being typed in an entry window is taken before any command:
    // a dialog's OK or a command's redisplay would otherwise show the records
    // over it. A refused value stops the command, the caret back in its place.
    menus.BeforeCommand = [this] { return !siteOpen_ || PendingEntry::TakeAll(); };
    menus.Connect(QStringLiteral("mnuGenbaBack"), [this] { mnuGenbaBack_Click(); });
    menus.Connect(QStringLiteral("mnuGenbaEnd"), [this] { mnuGenbaEnd_Click(); });
    menus.Connect(QStringLiteral("mnuColorPallete"), [this] { mnuColorPallete_Click(); });
    menus.Connect(QStringLiteral("mnuCascade"), [this] {
        ChildWindowArrange::Cascade(*mdiArea_, [](const QMdiSubWindow& window) {
            return qobject_cast<PaperForm*>(DocumentHost::FormOf(&window)) != nullptr;
        });
    });
    menus.Connect(QStringLiteral("mnuTileUd"), [this] { ChildWindowArrange::Tile(*mdiArea_, Qt::Vertical); });
    menus.Connect(QStringLiteral("mnuTileLr"), [this] { ChildWindowArrange::Tile(*mdiArea_, Qt::Horizontal); });
    menus.Connect(QStringLiteral("mnuCloseAll"), [this] { mnuCloseAll_Click(); });
    menus.Connect(QStringLiteral("mnuHelpTervix"), [] { HelpTopics::Show(99900); });
    menus.Connect(QStringLiteral("mnuHelpManual"), [] {
        HtmlHelpModule::OpenDocument(ResourceFolder::Path() + QStringLiteral("/Manual/Manual.pdf"));
    });
    menus.Connect(QStringLiteral("mnuHelpVersion"), [this] {
        frmAbout about(this);
        about.exec();
    });
    ConnectSaveItems();
    ConnectNewItemCommands();
    ConnectItemCommands();
    ConnectGraphOutputCommands();
    ConnectGraphMenuCommands();
    ConnectDataWorkCommands();
    ConnectBatchCommands();
    ConnectAnalysisCommands();
    for (const auto& provider : CommandProviders)
        provider(*this);
}

bool MainFrame::ShowMainFrame()
{
    // The window waiting for an outside program is not replaced under it.
    if (CExeStart::IsBusy() && Instance())
        return false;
    // A window left by an earlier site goes before the next one is made.
    if (MainFrame* earlier = Instance())
        delete earlier;
    const bool newSite = MainModule::NewGenbaFlg;
    auto* frame = new MainFrame;
    Instance() = frame;
    frame->MDIForm_Load();
    return newSite ? MainModule::NewGenbaFlg : frame->flgLoad;
}

void MainFrame::CloseMainFrameBack()
{
    if (MainFrame* frame = Instance()) {
        frame->BackFlg = true;
        frame->close();
    }
}

void MainFrame::DataReadingReady(const QString& genbaName)
{
    MainModule::AutoSaveOpenFlg = true;
    std::vector<GenbaModule::ListedGenba> sites;
    GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(FileModule::GenbaListFolder), sites);
    const auto site = std::find_if(sites.begin(), sites.end(),
                                   [&genbaName](const GenbaModule::ListedGenba& s) { return s.Name == genbaName; });
    if (site == sites.end()) {
        // Not a site we can open: nothing is taken over, so the work folder
        // stays for the next start.
        MainModule::AutoSaveOpenFlg = false;
        MessageBoxes::Show(nullptr, NotListedMessage(genbaName), MessageBoxes::Icon::Warning);
        MainModule::SelectForm().ShowForm();
        return;
    }
    if (FontsModule::FontCount() == 0)
        FontsModule::BuildFontList();
    GenbaModule::CopyGenbaRecord(OpenGenba, *site);
    ProgramSettings.DateFormat = site->DateFormat;
    MainModule::LastGenbaName = site->Name;
    MainModule::NewGenbaFlg = false;
    GenbaModule::SelectGenbaHeader(*site);
    if (!ShowMainFrame())
        CloseMainFrameBack();
}

void MainFrame::MDIForm_Load()
{
    PictureInfoBox->hide();
    DrawCol = &ProgramSheets::Current();
    PicExplorer_->SelectedNodeIndex = 1;
    SetFrameCaption();
    BackFlg = false;
    ApplyPlacement();
    ReadSiteFile();
    FileModule::LoadDynaActive = ProgramSettings.LoadOnDemand;

    if (MainModule::NewGenbaFlg) {
        // No auto-save tick while the new site is being described.
        Timer1_->stop();
        GenbaPropertyForm property(this);
        property.exec();
        Timer1_->start();
        if (MainModule::NewGenbaFlg) {
            ShowTree(DefaultTreeWidthTwips);
            MainModule::NewGenbaFlg = FileModule::PrepareWorkFolder(OpenGenba.Name);
            siteOpen_ = MainModule::NewGenbaFlg;
        }
    } else if (FileModule::LoadGenbaData(OpenGenba.Name)) {
        ShowTree(OpenGenba.TreeWidth <= 0 ? DefaultTreeWidthTwips : OpenGenba.TreeWidth);
        flgLoad = true;
        siteOpen_ = true;
    } else {
        flgLoad = false;
    }

    MinuteCount = 0;
    ShowAutoSaveInfo(QStringLiteral(" "));
    // What the two test controls do belongs to the auto-save and drawing-cache commands.
    if (QFileInfo(SystemModule::DataRoot() + QStringLiteral("/Debug")).isFile()) {
        ComAutoSave->show();
        chkUseCache->setEnabled(true);
        chkUseCache->show();
        chkUseCache->setChecked(ProgramSettings.DrawingCache == -1);
    }
    // The figures record their screen drawing while the setting is on.
    UseDrawingCache = ProgramSettings.DrawingCache == -1;
    lblDrawCash->setVisible(UseDrawingCache);
    if (MainModule::AutoSaveOpenFlg && siteOpen_)
        MessageBoxes::Show(this, RecoveryLoadedMessage(OpenGenba.Name), MessageBoxes::Icon::Information);

    const auto check = [this](const char* name, bool on) {
        if (QAction* item = menus_->Item(QString::fromLatin1(name))) {
            item->setCheckable(true);
            item->setChecked(on);
        }
    };
    check("mnuInclinoBottom", ProgramSettings.InclinoDrawBelowDeepest == 1);
    check("mnuXMLmoji", XmlCautionCheck == 1);
    check("mnuLoadDyna", ProgramSettings.LoadOnDemand);
    check("mnuConnectLine", ProgramSettings.DrawingCache == -1);
    ShowInfoStrip();
    NewItemKind = -1;
    RefreshColorList();
    Timer1_->start();
}

void MainFrame::ApplyPlacement()
{
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    if (ProgramSettings.MainWindowState == ProgramSettingsRecord::NotStored) {
        ProgramSettings.MainWindowState = StoredNormal;
        const QList<QRect> screens = WindowPlacement::AvailableScreens();
        const QRect screen = screens.isEmpty() ? QRect(0, 0, 1024, 768) : screens.first();
        resize(std::min(screen.width(), 1100), std::min(screen.height(), 760));
        // Centred before it is shown too, so that the window manager frames
        // it there and not at a place of its own choosing; shown, it has the
        // size its content takes.
        FormModule::CenterForm(this);
        show();
        FormModule::CenterForm(this);
        WindowPlacement::FitOnceFramed(*this);
        StorePlacement();
        return;
    }
    const QRect stored(TwipsScale::ToPixels(ProgramSettings.MainLeft, dpiX),
                       TwipsScale::ToPixels(ProgramSettings.MainTop, dpiY),
                       TwipsScale::ToPixels(ProgramSettings.MainWidth, dpiX),
                       TwipsScale::ToPixels(ProgramSettings.MainHeight, dpiY));
    // The placement is the window's own rectangle, without the frame that a
    // window manager draws around it, as the program has always stored it: the
    // frame is fitted once it is known. A screen may have gone since.
    setGeometry(WindowPlacement::FitOnScreens(stored, WindowPlacement::AvailableScreens()));
    // Maximised as it is shown, the window manager maps it maximised: told
    // after, it would frame it normal first and then maximise it.
    if (ProgramSettings.MainWindowState == StoredMaximised)
        setWindowState(Qt::WindowMaximized);
    show();
    WindowPlacement::FitOnceFramed(*this);
}

void MainFrame::StorePlacement()
{
    const QRect normal = (isMaximized() || isMinimized() || isFullScreen()) && normalGeometry().isValid()
                             ? normalGeometry()
                             : geometry();
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    ProgramSettings.MainLeft = TwipsScale::FromPixels(normal.x(), dpiX);
    ProgramSettings.MainTop = TwipsScale::FromPixels(normal.y(), dpiY);
    ProgramSettings.MainWidth = TwipsScale::FromPixels(normal.width(), dpiX);
    ProgramSettings.MainHeight = TwipsScale::FromPixels(normal.height(), dpiY);
}

void MainFrame::ReadSiteFile()
{
    const QString name = OpenGenba.Name;
    if (!FileModule::IsValidFileName(name))
        return;
    const QString file = name + QLatin1Char('/') + name + QStringLiteral(".gen");
    if (MainModule::AutoSaveOpenFlg) {
        const QString path = FileModule::AddTrailingBackslash(SystemModule::AutoSaveFolder()) + file;
        // Without a readable site file there, the record from the site list stays.
        if (GenbaModule::ReadGenbaFile(path, OpenGenba))
            GenbaModule::ReadTimeLineMarksAndAddedKinds(path, OpenGenba);
        return;
    }
    const QString path = FileModule::AddTrailingBackslash(FileModule::GenbaListFolder) + file;
    GenbaModule::ReadTimeLineMarksAndAddedKinds(path, OpenGenba);
}

void MainFrame::ShowTree(int32_t widthTwips)
{
    PicExplorer_->show();
    PicExplorer_->SetGenbaTree();
    if (PicExplorer_->GenbaTreeView->isEnabled())
        PicExplorer_->GenbaTreeView->setFocus();
    SetTreePaneWidth(widthTwips);
}

void MainFrame::SetTreePaneWidth(int32_t twips)
{
    PicExplorer_->SetPaneWidthTwips(twips);
}

int32_t MainFrame::TreePaneWidthTwips() const
{
    return PicExplorer_->PaneWidthTwips();
}

void MainFrame::ShowInfoStrip()
{
    for (QAction* action : menus_->Toolbar1()->actions())
        if (action->objectName() == QLatin1String("PictureInfoBoxAction"))
            action->setVisible(true);
    PictureInfoBox->show();
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // The export reads the site's records to its end, and an outside
    // program's wait returns to this window and its site: the window stays.
    if (exportRunning_ || CExeStart::IsBusy()) {
        BackFlg = false;
        event->ignore();
        return;
    }
    // What is still being typed in an entry window counts as a change of the
    // site, so that the question below knows of it; a refused value keeps
    // everything open for the user to correct it.
    if (siteOpen_ && !PendingEntry::TakeAll()) {
        BackFlg = false;
        event->ignore();
        return;
    }
    // The user answers the closing question knowing that the clock's save
    // failed; a site that closes without it takes the failure with it.
    if (siteOpen_ && OpenGenba.Changed)
        TellAutoSaveFailure();
    const bool mayClose = !siteOpen_ || GenbaModule::ConfirmSaveGenba();
    if (!mayClose) {
        // Nothing is released: the site, its work folder and the placement stay.
        BackFlg = false;
        event->ignore();
        return;
    }
    ProgramSettings.MainWindowState = isMaximized() && !isMinimized() ? StoredMaximised : StoredNormal;
    StorePlacement();
    Timer1_->stop();
    // The child windows go while the data they show is still there.
    UnloadChildren();
    mdiArea_->closeAllSubWindows();
    GenbaModule::InitGenba();
    FileModule::RemoveWorkFolder();
    siteOpen_ = false;
    DropAutoSaveFailure();
    // No command of the run's menus reaches a window that is going.
    ReleaseMenus();
    if (Instance() == this)
        Instance() = nullptr;
    const bool back = BackFlg;
    BackFlg = false;
    HtmlHelpModule::CloseAllHelp();
    event->accept();
    if (back) {
        if (MainModule::AutoSaveOpenFlg)
            MainModule::SelectForm().Update();
        MainModule::SelectForm().ShowForm();
    } else if (MainFrameHooks::EndProgram) {
        MainFrameHooks::EndProgram();
    } else {
        MainModule::EndProgram();
    }
}

void MainFrame::UnloadChildren()
{
    for (EditFormKind kind : {EditFormKind::Water, EditFormKind::Inclino, EditFormKind::Dist, EditFormKind::Stratum,
                              EditFormKind::Tilt, EditFormKind::Expand, EditFormKind::Gps, EditFormKind::Other,
                              EditFormKind::Weather})
        UnloadPool(kind);
    if (DrawCol) {
        for (int32_t index = 1; index <= DrawCol->count(); ++index)
            if (CDrawInfo* sheet = DrawCol->Item(index))
                sheet->ShowView(false, false);
    }
    for (EditFormKind kind : {EditFormKind::ClinoPole, EditFormKind::AnchorLdm, EditFormKind::FlowMeter})
        UnloadPool(kind);
}

void MainFrame::SetFrameCaption()
{
    setWindowTitle(ProgramTitle + (OpenGenba.Name.isEmpty() ? QStringLiteral(" - 現場なし")
                                                            : QStringLiteral(" - ") + OpenGenba.Name));
}

void MainFrame::RefreshColorList()
{
    StyleImageLists::RebuildColorList();
}

void MainFrame::mnuGenbaBack_Click()
{
    BackFlg = true;
    close();
}

void MainFrame::mnuGenbaEnd_Click()
{
    close();
}

void MainFrame::mnuColorPallete_Click()
{
    ColorPalleteForm palette(
        OpenGenba,
        [this] {
            GenbaModule::SetGenbaChanged();
            if (DrawCol) {
                DrawCol->CacheClearAll();
                DrawCol->ViewRefreshAll();
            }
        },
        this);
    palette.exec();
    RefreshColorList();
}

void MainFrame::mnuCloseAll_Click()
{
    mdiArea_->closeAllSubWindows();
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window == this || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        windows.emplace_back(window);
    }
    for (const QPointer<QWidget>& window : windows)
        if (window)
            window->close();
}
