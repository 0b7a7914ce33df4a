// The main window's analysis commands: the all-instrument CSV table.
#include "analysis/correlation/SoukanAllModule.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"

void MainFrame::ConnectAnalysisCommands()
{
    menus_->Connect(QStringLiteral("mnuDataAllCsv"), [this] { RunAllInstrumentsCsv(); });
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
