// The main window's saves: save, save as, the auto-save clock and its
// settings, and the loading and drawing-cache switches.
#include "app/mainframe/AutoSaveForm.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "app/mainframe/detail/SaveCommandScope.h"
#include "common/CExeStart.h"
#include "common/DataFileHeader.h"
#include "common/MathModule.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/WaitCursor.h"
#include "document/CDrawInfo.h"
#include "document/CacheModule.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/SiteFileState.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"
#include "site/InputBox.h"
#include "site/ProgramRunState.h"
#include "site/entry/PendingEntry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace {

constexpr int32_t MaxSiteNameBytes = 60;

void WarnSave(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

// What the save label says of a failed save of the clock until it is told.
const QString AutoSaveFailedLabel = QStringLiteral("自動保存に失敗");

// Red while the clock saves, and while its failure waits to be told. On the
// toolbar the label writes in the role of a button's text, not a window's.
void SetLabelRed(QLabel& label, bool red)
{
    QPalette palette;
    if (red)
        palette.setColor(label.foregroundRole(), QColor(255, 0, 0));
    label.setPalette(palette);
}

bool IsVariantSite()
{
    return GenbaModule::GetGenbaSignature() == QLatin1String(DataFileSignature::GenbaQZ);
}

void RecordCurrentFormat()
{
    GenbaModule::SetGenbaVersion(QString::fromLatin1(CurrentFormatVersion));
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::Genba));
}

QString SiteFolderOf(const QString& name)
{
    return FileModule::AddTrailingBackslash(FileModule::GenbaListFolder) + name;
}

// Where every item and sheet was read from or last written to, so that a
// failed save as can put the open site back as it was.
class DataPaths {
public:
    DataPaths()
    {
        for (int kind = 0; kind < InstrumentKindCount; ++kind) {
            const KindDescriptor* kindOps = KindRegistry::Find(kind);
            if (!kindOps || !kindOps->DataPath || kind == KindGraph)
                continue;
            const int32_t base = OpenGenba.WeatherBase(kind);
            for (int32_t position = 0; position < OpenGenba.Count(kind); ++position)
                items_.push_back({kind, base + position, kindOps->DataPath(base + position)});
        }
        ColDrawInfo& sheets = ProgramSheets::Current();
        for (int32_t index = 1; index <= sheets.count(); ++index)
            if (CDrawInfo* sheet = sheets.Item(index))
                sheets_.emplace_back(sheet, sheet->sPath);
    }

    void Restore() const
    {
        for (const Item& item : items_)
            if (const KindDescriptor* kindOps = KindRegistry::Find(item.kind); kindOps && kindOps->SetDataPath)
                kindOps->SetDataPath(item.slot, item.path);
        ColDrawInfo& sheets = ProgramSheets::Current();
        for (int32_t index = 1; index <= sheets.count(); ++index)
            for (const auto& [sheet, path] : sheets_)
                if (sheets.Item(index) == sheet)
                    sheet->sPath = path;
    }

private:
    struct Item {
        int kind;
        int32_t slot;
        QString path;
    };
    std::vector<Item> items_;
    std::vector<std::pair<CDrawInfo*, QString>> sheets_;
};

// The save-as state is set for the save service and always set back.
class SaveAsState {
public:
    SaveAsState(const QString& newName, const QString& oldName)
    {
        FileModule::SaveFormatCode = FileModule::SaveAsFormatCode;
        FileModule::SaveAsNewName = newName;
        FileModule::SaveAsOldName = oldName;
    }
    ~SaveAsState()
    {
        FileModule::SaveFormatCode = 0;
        FileModule::SaveAsNewName.clear();
        FileModule::SaveAsOldName.clear();
    }
    SaveAsState(const SaveAsState&) = delete;
    SaveAsState& operator=(const SaveAsState&) = delete;
};

} // namespace

void MainFrame::ConnectSaveItems()
{
    MainMenus& menus = *menus_;
    menus.Connect(QStringLiteral("mnuGenbaSave"), [this] { SaveGenba(); });
    menus.Connect(QStringLiteral("mnuGenbaSaveAs"), [this] { SaveGenbaAs(); });
    const char* oldFormats[] = {"mnuGenbaTX110Save", "mnuGenbaTX201Save", "mnuGenbaTX3Save",
                                "mnuGenbaTX4Save",   "mnuGenbaTX5Save",   "mnuGenbaTX6Save"};
    for (int32_t format = 1; format <= 6; ++format)
        menus.Connect(QString::fromLatin1(oldFormats[format - 1]), [this, format] { SaveInOldFormatCommand(format); });
    menus.Connect(QStringLiteral("mnuDataAutoSave"), [this] { mnuDataAutoSave_Click(); });
    menus.Connect(QStringLiteral("mnuLoadDyna"), [this] { mnuLoadDyna_Click(); });
    connect(Timer1_, &QTimer::timeout, this, [this] { DoAutoSave(); });
    // An edit ends with the focus moving: a failure of the clock's save that
    // waited for it is told then, once the move has finished.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (!autoSaveFailureToTell_.isEmpty())
            QTimer::singleShot(0, this, [this] { TellAutoSaveFailureOnceIdle(); });
    });
    connect(ComAutoSave, &QPushButton::clicked, this, [this] { ComAutoSave_Click(); });
    connect(chkUseCache, &QCheckBox::clicked, this, [this] { chkUseCache_Click(); });
}

bool MainFrame::MayStartSave() const
{
    // While an outside program is waited for, its document is still out of
    // the work folder: no save may start, from the clock or a command.
    return siteOpen_ && !saveCommandRunning_ && !exportRunning_ && !FileModule::IsSaving() && !CExeStart::IsBusy();
}

bool MainFrame::SaveGenba()
{
    if (!MayStartSave())
        return false;
    SaveCommandScope running(*this);
    // The toolbar button and the keys leave the caret where it is; a refused
    // value is corrected before anything is saved.
    if (!TakeEntryForSave())
        return false;
    FileModule::SaveFormatCode = 0;
    if (IsVariantSite())
        FileModule::MarkAllChanged();
    MakeNewSiteFolder();
    const bool saved = FileModule::SaveGenba();
    MinuteCount = 0;
    // A failed save leaves the site as it was recorded: a variant site is
    // converted only once all of it reached the site folder.
    if (saved) {
        RecordCurrentFormat();
        autoSaveFailureShown_ = false;
    }
    return saved;
}

bool MainFrame::SaveGenbaOnClosing()
{
    if (!MayStartSave())
        return false;
    SaveCommandScope running(*this);
    // Without the folder the save could not reach the site list at all.
    MakeNewSiteFolder();
    return FileModule::SaveGenba();
}

void MainFrame::MakeNewSiteFolder() const
{
    if (MainModule::NewGenbaFlg && FileModule::IsValidFileName(OpenGenba.Name) && !OpenGenba.Name.isEmpty() &&
        !FileModule::GenbaListFolder.isEmpty() && !QFileInfo(SiteFolderOf(OpenGenba.Name)).isDir())
        QDir().mkpath(SiteFolderOf(OpenGenba.Name));
}

bool MainFrame::SaveGenbaAs()
{
    if (!MayStartSave())
        return false;
    SaveCommandScope running(*this);
    if (!TakeEntryForSave())
        return false;
    QString name = OpenGenba.Name;
    if (!InputBox(this, QStringLiteral("新しい名前を入力してください。"), QStringLiteral("名前を付けて保存"), name) ||
        name.isEmpty())
        return false;
    if (MathModule::AnsiByteLength(name) > MaxSiteNameBytes) {
        WarnSave(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")));
        return false;
    }
    if (!FileModule::IsValidFileName(name)) {
        WarnSave(this, FileModule::InvalidNameMessage());
        return false;
    }
    const QString newFolder = SiteFolderOf(name);
    if (QFileInfo(newFolder).isDir()) {
        WarnSave(this, QStringLiteral("すでに '") + name + QStringLiteral("'フォルダが存在します。"));
        return false;
    }
    if (FileModule::GenbaListFolder.isEmpty() || !QDir().mkdir(newFolder) || !QFileInfo(newFolder).isDir()) {
        WarnSave(this, QStringLiteral("フォルダの作成に失敗しました。"));
        return false;
    }

    WaitCursor hourglass;
    const QString oldName = OpenGenba.Name;
    const DataPaths pathsBefore;
    bool saved = false;
    {
        SaveAsState state(name, oldName);
        OpenGenba.Name = name;
        FileModule::MarkAllChanged();
        saved = FileModule::SaveGenba();
    }
    MinuteCount = 0;
    if (!saved) {
        // The old site stays open, every item still to be saved; the new
        // folder made above holds only what the failed save wrote.
        OpenGenba.Name = oldName;
        pathsBefore.Restore();
        FileModule::MarkAllChanged();
        OpenGenba.Changed = true;
        if (FileModule::IsInsideFolder(newFolder, FileModule::GenbaListFolder))
            QDir(newFolder).removeRecursively();
        return false;
    }

    FileModule::RemoveWorkFolder();
    // A work folder of the new name was left by another run of a site of
    // that name: its files must not reach the new site at the next save.
    const QString work = FileModule::AddTrailingBackslash(SystemModule::AutoSaveFolder()) + name;
    if (QFileInfo(work).isDir())
        FileModule::DeleteFolderFiles(work);
    else
        QDir().mkpath(work);
    FileModule::WorkFolderPath = work;
    RecordCurrentFormat();
    autoSaveFailureShown_ = false;
    SetFrameCaption();
    if (QTreeWidgetItem* root = PicExplorer_->Node(1))
        root->setText(0, name);
    return true;
}

void MainFrame::DoAutoSave()
{
    // A tick inside a save, or inside the dialogs of a save command, waits:
    // the minute is not counted.
    if (!MayStartSave())
        return;
    TellAutoSaveFailureOnceIdle();
    ++MinuteCount;
    const int16_t interval = AutoSaveForm::UsableInterval(ProgramSettings.AutoSaveInterval);
    // Without a usable interval the count would run past its width; it
    // restarts every minute and nothing is saved.
    if (interval == 0) {
        MinuteCount = 0;
        return;
    }
    if (MinuteCount != interval)
        return;
    if (ProgramSettings.AutoSaveOn == 1)
        RunAutoSave(true);
    MinuteCount = 0;
}

void MainFrame::RunAutoSave(bool fromClock)
{
    SaveCommandScope running(*this);
    // The clock saves what is stored and never touches what is being typed:
    // ending an edit there would check, reformat or move a value the user has
    // not finished. The button is a save the user asked for, and takes it.
    if (!fromClock && !TakeEntryForSave())
        return;
    if (fromClock) {
        SetLabelRed(*lblAutoSaveInfo, true);
        lblAutoSaveInfo->repaint();
        if (IsVariantSite())
            FileModule::MarkAllChanged();
    }
    FileModule::AutoSaving = true;
    const FileModule::SaveResult result = FileModule::SaveGenbaData();
    FileModule::AutoSaving = false;
    if (result.ok) {
        if (fromClock)
            RecordCurrentFormat();
        autoSaveFailureShown_ = false;
        DropAutoSaveFailure();
    } else if (!autoSaveFailureShown_) {
        // Told once: a full disk would otherwise ask every minute.
        autoSaveFailureShown_ = true;
        const QString text =
            QStringLiteral("自動保存に失敗しました。\r\n") + result.failures.join(QStringLiteral("\r\n"));
        // A box now would take the activation from under the user's fingers
        // and end the edit there.
        if (fromClock && PendingEntry::IsTyping())
            DeferAutoSaveFailure(text);
        else
            WarnSave(this, text);
    }
    if (fromClock) {
        SetLabelRed(*lblAutoSaveInfo, !autoSaveFailureToTell_.isEmpty());
        lblAutoSaveInfo->repaint();
    }
}

bool MainFrame::TakeEntryForSave()
{
    if (!PendingEntry::TakeAll())
        return false;
    TellAutoSaveFailure();
    return true;
}

void MainFrame::DeferAutoSaveFailure(const QString& text)
{
    if (autoSaveFailureToTell_.isEmpty())
        autoSaveInfoBeforeFailure_ = lblAutoSaveInfo->text();
    autoSaveFailureToTell_ = text;
    lblAutoSaveInfo->setText(AutoSaveFailedLabel);
    lblAutoSaveInfo->setToolTip(text);
    SetLabelRed(*lblAutoSaveInfo, true);
}

void MainFrame::TellAutoSaveFailureOnceIdle()
{
    // Not inside a save, nor over another box (a refusal's, a dialog), nor
    // while anything is being typed; never once its site has closed.
    if (autoSaveFailureToTell_.isEmpty() || !siteOpen_ || saveCommandRunning_ || QApplication::activeModalWidget() ||
        PendingEntry::IsTyping())
        return;
    TellAutoSaveFailure();
}

void MainFrame::TellAutoSaveFailure()
{
    if (autoSaveFailureToTell_.isEmpty())
        return;
    const QString text = autoSaveFailureToTell_;
    DropAutoSaveFailure();
    WarnSave(this, text);
}

void MainFrame::DropAutoSaveFailure()
{
    if (autoSaveFailureToTell_.isEmpty())
        return;
    autoSaveFailureToTell_.clear();
    if (lblAutoSaveInfo->text() == AutoSaveFailedLabel)
        lblAutoSaveInfo->setText(autoSaveInfoBeforeFailure_);
    lblAutoSaveInfo->setToolTip(QString());
    SetLabelRed(*lblAutoSaveInfo, false);
}

void MainFrame::ComAutoSave_Click()
{
    if (MayStartSave())
        RunAutoSave(false);
}

void MainFrame::mnuDataAutoSave_Click()
{
    // No tick while the settings are being changed.
    Timer1_->stop();
    AutoSaveForm form(this);
    form.exec();
    Timer1_->start();
    MinuteCount = 0;
    ShowAutoSaveInfo(QString(QChar(0x3000)));
}

void MainFrame::ShowAutoSaveInfo(const QString& blank)
{
    const int16_t interval = AutoSaveForm::UsableInterval(ProgramSettings.AutoSaveInterval);
    lblAutoSaveInfo->setVisible(ProgramSettings.AutoSaveOn != 0 && interval != 0);
    lblAutoSaveInfo->setText(QStringLiteral("自動保存設定") + blank + QString::number(interval) + QStringLiteral("分"));
}

void MainFrame::mnuLoadDyna_Click()
{
    ProgramSettings.LoadOnDemand = !ProgramSettings.LoadOnDemand;
    if (QAction* item = menus_->Item(QStringLiteral("mnuLoadDyna"))) {
        item->setCheckable(true);
        item->setChecked(ProgramSettings.LoadOnDemand);
    }
    MessageBoxes::Show(this, QStringLiteral("次回、現場ファイルを開く際に有効となります。"),
                       MessageBoxes::Icon::Information);
}

void MainFrame::chkUseCache_Click()
{
    ProgramSettings.DrawingCache = chkUseCache->isChecked() ? -1 : 0;
    ApplyDrawingCache();
}

void MainFrame::ApplyDrawingCache()
{
    // While the cache was off nothing kept the recordings up to date with the
    // data: none made before the switch is replayed after it.
    if (DrawCol)
        DrawCol->CacheClearAll();
    UseDrawingCache = ProgramSettings.DrawingCache == -1;
    lblDrawCash->setVisible(UseDrawingCache);
    if (QAction* item = menus_->Item(QStringLiteral("mnuConnectLine")))
        item->setChecked(UseDrawingCache);
    if (chkUseCache->isVisible())
        chkUseCache->setChecked(UseDrawingCache);
    if (DrawCol)
        DrawCol->ViewRefresh();
}

void MainFrame::ShowSaveProgress(int percent)
{
    const bool shown = percent < 100;
    ProgBar->setValue(percent);
    // Laid out and painted at once: letting events through here would let a
    // tick or a click into the save.
    if (saveProgressItem_->isVisible() != shown) {
        saveProgressItem_->setVisible(shown);
        if (QLayout* layout = menus_->Toolbar1()->layout())
            layout->activate();
    }
    if (QWidget* progressBox = lblAutoSave->parentWidget(); progressBox->isVisible())
        progressBox->repaint();
}
