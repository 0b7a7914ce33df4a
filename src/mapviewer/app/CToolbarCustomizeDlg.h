#pragma once

#include "mapviewer/app/ToolbarLayout.h"

#include <QDialog>
#include <QIcon>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

// A command that a toolbar button may carry, as the menus list it.
struct ToolbarCommand {
    QString category;  // the menu it comes from
    int command = 0;
    QString text;
    QIcon icon;
};

// The toolbars' customisation: which toolbars show, how their buttons show
// their texts, which commands they hold in which order, and toolbars of the
// user's own. It works on a copy: OK hands back the arrangement, キャンセル
// leaves the caller's as it was.
class CToolbarCustomizeDlg : public QDialog {
    Q_OBJECT
public:
    CToolbarCustomizeDlg(ToolbarLayout layout, std::vector<ToolbarCommand> commands, QWidget* parent = nullptr);
    ~CToolbarCustomizeDlg() override;

    const ToolbarLayout& Layout() const { return layout_; }

    // Asks for a toolbar's name; nothing when the user cancels. Unset, the
    // platform's text input asks.
    std::function<std::optional<QString>(const QString& title, const QString& initial)> askName;

    // The controls, for whoever drives the dialog.
    QListWidget* BarList() const { return barList_; }
    QListWidget* CommandList() const { return commandList_; }
    QListWidget* ButtonList() const { return buttonList_; }
    QComboBox* CategoryBox() const { return categoryBox_; }
    QComboBox* LabelsBox() const { return labelsBox_; }
    QPushButton* Button(const QString& objectName) const;

private:
    void BuildControls();
    void FillBars();
    void FillCommands();
    void FillButtons();
    void UpdateStates();
    ToolbarSetup* CurrentBar();
    const ToolbarCommand* CommandOf(int command) const;
    int CurrentButtonRow() const;
    std::optional<QString> AskName(const QString& title, const QString& initial, const ToolbarSetup* renamed);
    void NewBar();
    void RenameBar();
    void DeleteBar();
    void ResetBar();
    void InsertButton(int command);
    void RemoveButton();
    void MoveButton(int step);

    ToolbarLayout layout_;
    std::vector<ToolbarCommand> commands_;
    bool filling_ = false;
    QListWidget* barList_ = nullptr;
    QComboBox* labelsBox_ = nullptr;
    QComboBox* categoryBox_ = nullptr;
    QListWidget* commandList_ = nullptr;
    QListWidget* buttonList_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* renameButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* separatorButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
};
