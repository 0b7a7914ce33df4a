#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "print/GraphBatchPrint.h"

void MainFrame::ConnectGraphOutputCommands()
{
    MainMenus& menus = *menus_;
    menus.Connect(QStringLiteral("mnuGraphPrint"), [this] { mnuGraphPrint_Click(); });
    menus.Connect(QStringLiteral("mnuGraphClipboard"), [this] { mnuGraphClipboard_Click(); });
    menus.Connect(QStringLiteral("mnuPopup_SeialPrint"), [this] { mnuPopup_SeialPrint_Click(); });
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
