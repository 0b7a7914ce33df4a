// The main window's analysis commands: the all-instrument CSV table and the
// analysis graphs made from their templates.
#include "analysis/correlation/SoukanAllModule.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "document/CDrawInfo.h"
#include "document/templates/AnalysisTemplate.h"

#include <QScopeGuard>

void MainFrame::ConnectAnalysisCommands()
{
    menus_->Connect(QStringLiteral("mnuDataAllCsv"), [this] { RunAllInstrumentsCsv(); });
    // A sheet from a template is finished in the sheet settings dialog.
    if (CDrawInfo::HasDialog(CDrawInfo::SheetDialog::Property)) {
        menus_->Connect(QStringLiteral("mnuScatterSpan"), [this] { mnuScatterSpan_Click(); });
        menus_->Connect(QStringLiteral("mnuNewGraphCorrelation"), [this] { mnuNewGraphCorrelation_Click(); });
        menus_->Connect(QStringLiteral("mnuThresholdEffectRain"), [this] { mnuThresholdEffectRain_Click(); });
        // The failure-time prediction.
        menus_->Connect(QStringLiteral("mnuCollapseEstimate"), [this] { mnuCollapseEstimate_Click(); });
    }
}

void MainFrame::RunAllInstrumentsCsv()
{
    // The caption's progress lets window events run: a second start waits.
    if (exportRunning_)
        return;
    {
        exportRunning_ = true;
        const QString caption = windowTitle();
        // However the table ends, the window gets its caption back and may
        // close and save again.
        const auto restore = qScopeGuard([this, caption] {
            setWindowTitle(caption);
            exportRunning_ = false;
        });
        SoukanAllModule::ExportAllInstrumentsCsv(*this);
    }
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

void MainFrame::mnuCollapseEstimate_Click()
{
    const AnalysisTemplate::Refusal refusal = {QStringLiteral("崩壊予測グラフが生成できません。"),
                                               QStringLiteral("崩壊予測グラフ - 新規登録")};
    CompleteNewSheet(AnalysisTemplate::Read(this, QStringLiteral("A3-崩壊予測"), refusal));
}
