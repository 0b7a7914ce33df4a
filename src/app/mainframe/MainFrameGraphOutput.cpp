// The graph menu's commands on the active sheet (its settings, printing, the
// clipboard and the CAD file) and the batch print and CAD output of the site tree.
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/frmBunchCad.h"
#include "files/GenbaModule.h"
#include "print/GraphBatchPrint.h"

void MainFrame::ConnectGraphOutputCommands()
{
    MainMenus& menus = *menus_;
    if (CDrawInfo::HasDialog(CDrawInfo::SheetDialog::Property))
        menus.Connect(QStringLiteral("mnuGraphSet"), [this] { mnuGraphSet_Click(); });
    menus.Connect(QStringLiteral("mnuGraphPrint"), [this] { mnuGraphPrint_Click(); });
    menus.Connect(QStringLiteral("mnuGraphClipboard"), [this] { mnuGraphClipboard_Click(); });
    menus.Connect(QStringLiteral("mnuPopup_SeialPrint"), [this] { mnuPopup_SeialPrint_Click(); });
    menus.Connect(QStringLiteral("mnuGraphDXF"), [this] { mnuGraphDXF_Click(); });
    menus.Connect(QStringLiteral("mnuPopup_BunchCAD"), [this] { mnuPopup_BunchCAD_Click(); });
}

void MainFrame::mnuGraphSet_Click()
{
    if (DrawCol && DrawCol->ShowProperty(1))
        GenbaModule::SetGraphNameList();
    FocusIfEnabled();
}

void MainFrame::mnuGraphPrint_Click()
{
    if (DrawCol)
        DrawCol->PrintOut(1.0);
}

void MainFrame::mnuGraphClipboard_Click()
{
    if (DrawCol)
        DrawCol->CopyToClipboad();
    activateWindow();
    raise();
}

void MainFrame::mnuPopup_SeialPrint_Click()
{
    GraphBatchPrint::Run(DrawCol, this);
}

void MainFrame::mnuGraphDXF_Click()
{
    // The sheet asks for the file itself.
    if (DrawCol)
        DrawCol->SaveAsDXF();
}

void MainFrame::mnuPopup_BunchCAD_Click()
{
    frmBunchCad dialog(DrawCol, this);
    dialog.exec();
    if (dialog.passedOutput())
        dialog.BunchCad();
}
