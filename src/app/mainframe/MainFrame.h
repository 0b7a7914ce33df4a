#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

class CDrawInfo;
class ColDrawInfo;
class MainMenus;
class PicExplorer;
class QCheckBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class QPushButton;
class QTimer;
namespace SiteDialogs {
struct ItemPropertyCall;
}

// The program's main window while a site is open: the site tree pane on the
// left, the child windows of the site's items in a multiple-document area, the
// menus and toolbars, and a strip right of Toolbar1 with the auto-save and
// drawing-cache labels. Made by the opener for each site and deleted after it
// closes; closing it releases the site and either returns to the site
// selection window (BackFlg) or ends the program. The menus and toolbars are
// the run's: each window takes them, connects its commands and gives them back.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);
    ~MainFrame() override;

    // The window of the open site; nullptr while none is open.
    static MainFrame* Current();
    // Commands that compositions add to every new main window's menus, run
    // after the window's own are connected.
    static inline std::vector<std::function<void(MainFrame& frame)>> CommandProviders;

    // Makes the window for OpenGenba (or for a new site while NewGenbaFlg is
    // set), shows it and loads the site. Answers flgLoad, or for a new site
    // whether NewGenbaFlg is still set.
    static bool ShowMainFrame();
    // Closes the window of the open site with BackFlg set, after a failed open.
    static void CloseMainFrameBack();
    // Opens the site `genbaName` from the work folder the last run left behind.
    // A name that is not a site of the site-list folder is told to the user and
    // the site selection window shows; the work folder stays.
    static void DataReadingReady(const QString& genbaName);

    // True: closing returns to the site selection window instead of ending the program.
    bool BackFlg = false;
    // True when the load read the site's data files.
    bool flgLoad = false;
    // The open site's sheets; follows the program's collection when it is replaced.
    ColDrawInfo* DrawCol = nullptr;
    // The preset kind of the next new-item dialog; -1 for none.
    int16_t NewItemKind = -1;
    // Minutes counted by Timer1 towards the next auto-save.
    uint8_t MinuteCount = 0;

    PicExplorer& Tree() const { return *PicExplorer_; }
    MainMenus& Menus() const;
    QMdiArea& MdiArea() const { return *mdiArea_; }
    QTimer& Timer1() const { return *Timer1_; }

    // Closes every data-entry window and every sheet window.
    void UnloadChildren();
    // "Tervix Version7 - <site>", or " - 現場なし" without a site.
    void SetFrameCaption();
    // The swatches of the colour pickers follow the site's palette.
    void RefreshColorList();
    // The site tree pane's width in twips.
    int32_t TreePaneWidthTwips() const;

    // Saves the open site over its own folder; false after a failure was shown.
    bool SaveGenba();
    // The save behind the closing question's Yes: the site as it is recorded,
    // a variant site kept one and its version texts as they are; a site never
    // saved gets its folder first. False after a failure was shown.
    bool SaveGenbaOnClosing();
    // Asks for a new name and saves the open site under it, then works on the
    // new site; false when nothing was saved (the old site stays open as it was).
    bool SaveGenbaAs();
    // One tick of the minute clock.
    void DoAutoSave();
    // The menu command of the older format `format` (1 to 6), with its checks.
    void SaveInOldFormatCommand(int32_t format);
    // Prepares the copy folder, writes the copy and shows the format's folder.
    void SaveInOldFormat(int32_t format);
    void mnuDataAutoSave_Click();
    void ComAutoSave_Click();
    void mnuLoadDyna_Click();
    void chkUseCache_Click();
    void ApplyDrawingCache();
    // The save progress of the save service: shown from 0, hidden at 100.
    void ShowSaveProgress(int percent);
    // A save command of this window runs, its dialogs and messages included.
    bool SaveCommandRunning() const { return saveCommandRunning_; }

    // Commands on the item selected in the site tree, and site commands.
    void mnuDataSet_Click();
    void mnuDataDelete_Click();
    void mnuDataEdit_Click();
    void mnuDataView_Click();
    void mnuDataPrintWaterList_Click();
    void mnuTimeLine_Click();
    void mnuDataReference_Click();
    void mnuGenbaInfo_Click();
    void mnuDataCoefReg_Click();
    void mnuGenbaExplorer_Click();
    // The graph menu's leader and dimension items by their index; the drawing
    // cache and the depth below the deepest inclinometer point; the web pages.
    void mnuGraphQuote_Click(int16_t index);
    void mnuGraphDimensions_Click(int16_t index);
    void mnuConnectLine_Click();
    void mnuInclinoBottom_Click();
    void mnuHelpSuport_Click();
    void mnuHelpInfoService_Click();
    // The new-item commands of the Data menu; the tree pop-up's new-instrument
    // and new-weather entries preset NewItemKind first.
    void mnuDataNewInst_Click();
    void mnuDataNewWet_Click();
    void mnuDataNewGraph_Click();
    void mnuDataNewPlane_Click();
    void mnuDataNewCross_Click();
    // The analysis graphs from their templates: the period-split scatter
    // diagram that judges the decline of drainage borings, the regression
    // figure of the pair chosen in its template dialog, and the threshold
    // effective-rainfall figure of the analysis chosen in its own.
    void mnuScatterSpan_Click();
    void mnuNewGraphCorrelation_Click();
    void mnuThresholdEffectRain_Click();
    // The failure-time prediction figure from its template.
    void mnuCollapseEstimate_Click();
    // The data-work copies of the selected leaf: with its own input interval,
    // with the interval given (0 day to 3 second), and with the other number
    // of decimals (mode 0 rounded, 1 cut, 2 raised); the combination dialog.
    void CopySelectedItem();
    void DuplicateSelectedItem(int16_t interval);
    void CopyWithDecimalChange(int16_t mode);
    void CombineSelectedItem();
    // Switches the item (and its partner) between 3 and 4 decimals and
    // converts its readings; false when it is not found, its kind keeps no
    // such choice or its count is neither 3 nor 4.
    bool ChangeDecimalDigits(int16_t kind, const QString& name, int16_t mode);
    void ConvertWaterDecimals(int32_t index, int16_t mode);
    void ConvertInclinoDecimals(int32_t index, int16_t mode);
    void ConvertOtherDecimals(int32_t index, int16_t mode);

    void mnuGenbaBack_Click();
    void mnuGenbaEnd_Click();
    void mnuColorPallete_Click();
    void mnuCloseAll_Click();
    // The active sheet's settings; the active sheet to the printer and to the
    // clipboard; the batch print of the site tree.
    void mnuGraphSet_Click();
    void mnuGraphPrint_Click();
    void mnuGraphClipboard_Click();
    void mnuPopup_SeialPrint_Click();
    void mnuGraphDXF_Click();
    void mnuPopup_BunchCAD_Click();
    // The open site's items to and from a folder of bulk exchange files.
    void RunBatchOutput();
    void RunBatchInput();
    // The all-instrument CSV table; the caption is put back afterwards. While
    // it runs, the window takes no command and does not close.
    void RunAllInstrumentsCsv();
    bool ExportRunning() const { return exportRunning_; }

    // The tree pane's width when the site record holds none.
    static constexpr int32_t DefaultTreeWidthTwips = 3350;

signals:
    // Another document window of the area became the active one, or none is:
    // what the area tells, but for its active window made active again as
    // the user comes back to the program, which changes nothing the user left.
    void DocumentActivated(QMdiSubWindow* active);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildInfoStrip();
    // Gives the menus and toolbars back once the window is done with them.
    void ReleaseMenus();
    void AddChildCloseKey();
    void TellDocumentActivation();
    void WireTreeAndMenus();
    void ConnectOwnItems();
    // The load of the site into the window, in its fixed order.
    void MDIForm_Load();
    void ApplyPlacement();
    void StorePlacement();
    void ReadSiteFile();
    void ShowTree(int32_t widthTwips);
    void SetTreePaneWidth(int32_t twips);
    void ShowInfoStrip();
    void ConnectSaveItems();
    void ConnectNewItemCommands();
    void ConnectItemCommands();
    void ConnectGraphOutputCommands();
    void ConnectGraphMenuCommands();
    void ConnectDataWorkCommands();
    void ConnectBatchCommands();
    void ConnectAnalysisCommands();
    // The main window takes the focus back after a command's dialog, when it may.
    void FocusIfEnabled();
    // Whether the water level (and its partner) went; nothing when the
    // deletion ended before its question.
    std::optional<bool> DeleteWaterItem(const QString& name);
    bool DeleteSheet(const QString& name);
    // Creates or refreshes the kind's folder and appends the item's leaf, unselected.
    void AddItemLeaf(int16_t kind, const QString& name);
    // Every new sheet ends here: its window opens maximised and its settings
    // follow; confirmed, the sheet joins the site, its name list and the
    // tree, and its leaf is selected; otherwise its window closes and the
    // site stays as it was.
    void CompleteNewSheet(std::shared_ptr<CDrawInfo> sheet);
    void NewDrawingItem(int16_t kind,
                        const std::function<void(QWidget*, SiteDialogs::ItemPropertyCall&)>& dialog);
    void ShowAutoSaveInfo(const QString& blank);
    // Whether a tick, a menu command or a button may start a save now.
    bool MayStartSave() const;
    // The folder of a site never saved, which the site list did not have.
    void MakeNewSiteFolder() const;
    void RunAutoSave(bool fromClock);
    // A save the user asks for takes what is being typed first (false: a
    // refusal stops the save), then tells a failure of the clock's save that
    // waited for the typing to end.
    bool TakeEntryForSave();
    // The clock's failure, kept while the user types: the label tells it
    // without taking the focus, and the box follows once no edit is open.
    void DeferAutoSaveFailure(const QString& text);
    void TellAutoSaveFailureOnceIdle();
    void TellAutoSaveFailure();
    void DropAutoSaveFailure();

    PicExplorer* PicExplorer_;
    QPointer<MainMenus> menus_;
    QMdiArea* mdiArea_;
    // The document window last told active.
    QPointer<QMdiSubWindow> activeDocument_;
    QTimer* Timer1_;
    QWidget* PictureInfoBox;
    QLabel* lblAutoSaveInfo;
    QLabel* lblDrawCash;
    QCheckBox* chkUseCache;
    QPushButton* ComAutoSave;
    QLabel* lblAutoSave;
    QProgressBar* ProgBar;
    // The save's label and bar, a toolbar item of their own beside the strip.
    QAction* saveProgressItem_;
    bool saveCommandRunning_ = false;
    bool exportRunning_ = false;
    // A failed auto-save is told once; the next successful save clears it.
    bool autoSaveFailureShown_ = false;
    // The failure's message waiting for the typing to end, and what the label said before it.
    QString autoSaveFailureToTell_;
    QString autoSaveInfoBeforeFailure_;
    friend class SaveCommandScope;
    // Only a window whose site was read or set up may be saved on close: a
    // half-read site must never overwrite the one on disk.
    bool siteOpen_ = false;
};
