// The main window's analysis commands: the all-instrument CSV table and the
// analysis graphs made from their fixed templates.
#include "analysis/correlation/SoukanAllModule.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "document/CDrawInfo.h"
#include "document/templates/AnalysisTemplate.h"

void MainFrame::ConnectAnalysisCommands()
{
    menus_->Connect(QStringLiteral("mnuDataAllCsv"), [this] { RunAllInstrumentsCsv(); });
    // A sheet from a template is finished in the sheet settings dialog.
    if (CDrawInfo::HasDialog(CDrawInfo::SheetDialog::Property))
        menus_->Connect(QStringLiteral("mnuScatterSpan"), [this] { mnuScatterSpan_Click(); });
}

void MainFrame::RunAllInstrumentsCsv()
{
    // The caption's progress lets window events run: a second start waits.
    if (exportRunning_)
        return;
    exportRunning_ = true;
    const QString caption = windowTitle();
    SoukanAllModule::ExportAllInstrumentsCsv(*this);
    setWindowTitle(caption);
    exportRunning_ = false;
    FocusIfEnabled();
}

void MainFrame::mnuScatterSpan_Click()
{
    const AnalysisTemplate::Refusal refusal = {
        QStringLiteral("散布図(排水ボーリング機能低下)が生成できません。"),
        QStringLiteral("散布図(排水ボーリング機能低下) - 新規登録")};
    // A refused template leaves nothing to complete.
    CompleteNewSheet(AnalysisTemplate::Read(this, QStringLiteral("A3-散布図(排水ボーリング機能低下)"), refusal));
}
