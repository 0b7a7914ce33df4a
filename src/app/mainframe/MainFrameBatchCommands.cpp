// The main window's batch exchange commands: the open site's items written to,
// and taken in from, a folder of bulk exchange files.
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "exchange/frmTextFileInput.h"
#include "exchange/frmTextFileOutput.h"
#include "files/GenbaModule.h"
#include "platform/MessageBoxes.h"
#include "site/OpenSite.h"

void MainFrame::ConnectBatchCommands()
{
    MainMenus& menus = *menus_;
    menus.Connect(QStringLiteral("mnuDataAllOutput"), [this] { RunBatchOutput(); });
    menus.Connect(QStringLiteral("mnuPopupOUTPUT"), [this] { RunBatchOutput(); });
    menus.Connect(QStringLiteral("mnuDataAllInput"), [this] { RunBatchInput(); });
    menus.Connect(QStringLiteral("mnuPopupINPUT"), [this] { RunBatchInput(); });
}

void MainFrame::RunBatchOutput()
{
    // An export reads the site and changes nothing in it.
    frmTextFileOutput::ShowForm(this);
    FocusIfEnabled();
}

void MainFrame::RunBatchInput()
{
    if (frmTextFileInput::ShowForm(this)) {
        GenbaModule::RefreshEditForms();
        GenbaModule::SetGenbaChanged();
        PicExplorer_->SetGenbaTree();
        MessageBoxes::Show(this, QStringLiteral("データの取り込みが完了しました。"), MessageBoxes::Icon::Information);
    }
    FocusIfEnabled();
}
