#include "app/mainframe/MainMenus.h"

#include "app/mainframe/PicExplorer.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

// Placeholder until the menu tables are built: items are made when first asked for.
MainMenus::MainMenus(QMainWindow* window)
    : QObject(window), window_(window), popupTree_(new QMenu(window)), popupEdit_(new QMenu(window)),
      graphMenu_(new QMenu(window)), toolbar1_(new QToolBar(window)), toolbar2_(new QToolBar)
{
    window->addToolBar(toolbar1_);
}

QAction* MainMenus::Item(const QString& name) const
{
    auto found = items_.find(name);
    if (found == items_.end()) {
        auto* action = new QAction(name, window_);
        action->setEnabled(false);
        found = items_.emplace(name, action).first;
    }
    return found->second;
}

void MainMenus::Connect(const QString& name, std::function<void()> handler)
{
    QAction* action = Item(name);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, [handler] { handler(); });
}

bool MainMenus::Run(const QString& name)
{
    QAction* action = Item(name);
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

bool MainMenus::IsOn(const QString& name) const { return Item(name)->isEnabled(); }
QMenu* MainMenus::PopupTree() const { return popupTree_; }
QMenu* MainMenus::PopupEdit() const { return popupEdit_; }
QMenu* MainMenus::GraphMenu() const { return graphMenu_; }
QToolBar* MainMenus::Toolbar1() const { return toolbar1_; }
QToolBar* MainMenus::Toolbar2() const { return toolbar2_; }
QAction* MainMenus::Toolbar1Button(int) const { return nullptr; }
QAction* MainMenus::Toolbar2Button(int) const { return nullptr; }
void MainMenus::ChangeMainMenu(const PicExplorer&) {}
void MainMenus::SetDataWorkMenu(const PicExplorer&, const QString&) {}
int16_t MainMenus::GetSelectedKind(const PicExplorer&) { return 0; }
void MainMenus::EnableGraphMenu(bool enabled) { graphMenu_->setEnabled(enabled); }
