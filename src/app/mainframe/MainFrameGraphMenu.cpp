// The graph menu's view and annotation commands on the active sheet, the two
// drawing switches of the settings menu, and the help menu's web pages.
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"

#include "common/HtmlHelpModule.h"
#include "common/ProgramSettings.h"
#include "document/CDrawInfo.h"
#include "document/CacheModule.h"
#include "document/ColDrawInfo.h"

#include <QAction>

#include <functional>

// Items whose list editor or export dialog is not registered with CDrawInfo get no connection
// here, so choosing them runs nothing from this window. The four commands at the end are connected
// in every case.
void MainFrame::ConnectGraphMenuCommands()
{
    MainMenus& menus = *menus_;
    // Each acts on the active sheet; with none it does nothing.
    const auto onSheet = [this](std::function<void(ColDrawInfo&)> command) {
        // DrawCol is read when the command runs, not when it is connected, so a collection that
        // was replaced or cleared in the meantime is respected. The std::function parameter lets
        // member functions such as ZoomIn and lambdas with fixed arguments share this one null
        // check.
        return [this, command = std::move(command)] {
            if (DrawCol)
                command(*DrawCol);
        };
    };
    menus.Connect(QStringLiteral("mnuGraphScaleUp"), onSheet(&ColDrawInfo::ZoomIn));
    menus.Connect(QStringLiteral("mnuGraphScaleDown"), onSheet(&ColDrawInfo::ZoomOut));
    menus.Connect(QStringLiteral("mnuGraphAllView"), onSheet(&ColDrawInfo::ZoomWhole));
    menus.Connect(QStringLiteral("mnuGraphTextAdd"), onSheet(&ColDrawInfo::AddText));
    menus.Connect(QStringLiteral("mnuGraphTextArticleAdd"), onSheet(&ColDrawInfo::AddTextArticle));
    menus.Connect(QStringLiteral("mnuGraphBarAdd"), onSheet(&ColDrawInfo::AddBar));
    menus.Connect(QStringLiteral("mnuGraphQuote(0)"), [this] { mnuGraphQuote_Click(0); });
    // The index is captured by value because the loop variable is gone by the time an item is
    // clicked. Indexes 0 to 2 need no dialog; index 3 is connected below only when the dimension
    // list dialog exists.
    for (int16_t index = 0; index <= 2; ++index)
        menus.Connect(QStringLiteral("mnuGraphDimensions(%1)").arg(index), [this, index] { mnuGraphDimensions_Click(index); });

    // The list editors, as far as they are part of the program.
    using Dialog = CDrawInfo::SheetDialog;
    if (CDrawInfo::HasDialog(Dialog::TextList))
        menus.Connect(QStringLiteral("mnuGraphTextList"), onSheet(&ColDrawInfo::ShowTextForm));
    if (CDrawInfo::HasDialog(Dialog::QuoteList))
        menus.Connect(QStringLiteral("mnuGraphQuote(1)"), [this] { mnuGraphQuote_Click(1); });
    if (CDrawInfo::HasDialog(Dialog::DimensionList))
        menus.Connect(QStringLiteral("mnuGraphDimensions(3)"), [this] { mnuGraphDimensions_Click(3); });
    if (CDrawInfo::HasDialog(Dialog::BarList))
        menus.Connect(QStringLiteral("mnuGraphBarList"), onSheet(&ColDrawInfo::ShowBarForm));
    if (CDrawInfo::HasDialog(Dialog::Export3D)) {
        menus.Connect(QStringLiteral("mnu3DCadDXFExptClinoPole"),
                      onSheet([](ColDrawInfo& sheets) { sheets.Export3DDXF(-1); }));
        menus.Connect(QStringLiteral("mnu3DCadDXFExptOther"), onSheet([](ColDrawInfo& sheets) { sheets.Export3DDXF(0); }));
    }

    menus.Connect(QStringLiteral("mnuConnectLine"), [this] { mnuConnectLine_Click(); });
    menus.Connect(QStringLiteral("mnuInclinoBottom"), [this] { mnuInclinoBottom_Click(); });
    menus.Connect(QStringLiteral("mnuHelpSuport"), [this] { mnuHelpSuport_Click(); });
    menus.Connect(QStringLiteral("mnuHelpInfoService"), [this] { mnuHelpInfoService_Click(); });
}

// The index in the menu item's name is passed on unchanged: "mnuGraphQuote(1)" arrives as 1.
void MainFrame::mnuGraphQuote_Click(int16_t index)
{
    if (DrawCol)
        DrawCol->OperationEditQuote(index);
}

void MainFrame::mnuGraphDimensions_Click(int16_t index)
{
    if (DrawCol)
        DrawCol->OperationEditDimensions(index);
}

void MainFrame::mnuConnectLine_Click()
{
    QAction* item = menus_->Item(QStringLiteral("mnuConnectLine"));
    // The item's check mark is the state being toggled here, not the stored setting: an unchecked
    // item gives true, gets checked and stores -1; a checked one stores 0.
    const bool on = !item->isChecked();
    item->setChecked(on);
    // ApplyDrawingCache takes no argument, so the new state is stored before the call.
    ProgramSettings.DrawingCache = on ? -1 : 0;
    ApplyDrawingCache();
}

void MainFrame::mnuInclinoBottom_Click()
{
    // Here the setting decides and the mark follows it: 0 becomes 1, and any other value, 1 or -1
    // alike, becomes 0.
    ProgramSettings.InclinoDrawBelowDeepest = ProgramSettings.InclinoDrawBelowDeepest == 0 ? 1 : 0;
    menus_->Item(QStringLiteral("mnuInclinoBottom"))->setChecked(ProgramSettings.InclinoDrawBelowDeepest == 1);
    // Without a sheet collection the setting and mark still change; only the redraw is skipped.
    if (DrawCol)
        DrawCol->ViewRefresh();
}

void MainFrame::mnuHelpSuport_Click()
{
    // The address is read from the settings at each click, so a changed setting applies without
    // reconnecting the menu.
    HtmlHelpModule::OpenLink(this, ProgramSettings.SupportPageAddress);
}

void MainFrame::mnuHelpInfoService_Click()
{
    HtmlHelpModule::OpenLink(this, ProgramSettings.InfoServiceAddress);
}
