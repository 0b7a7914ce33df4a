/*
 * Lets the user rearrange the toolbars in a dialog that edits its own copy of the layout, layout_.
 * A row of the toolbar list is an index into layout_.bars, and a row of the button list is an
 * index into the chosen toolbar's buttons. An edit changes layout_ first, then refills the
 * affected list from it, then has UpdateStates enable the buttons that still make sense. Choosing
 * another toolbar takes the same path through FillButtons. The flag filling_ is up while code, not
 * the user, sets check marks or the label style, so that the signals this raises are not written
 * back into layout_.
 */
#include "mapviewer/app/CToolbarCustomizeDlg.h"

#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr auto AllCategories = "すべてのコマンド";
constexpr auto SeparatorText = "―――― 区切り ――――";

// The object name is the key by which Button finds the widget again, so a renamed one is no longer
// found there.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a QDialog push buttons are auto-default, so Enter would press the one that has the focus.
    // Turned off, Enter is left to the buttons of the dialog's button box.
    button->setAutoDefault(false);
    return button;
}

// A list at least this many rows high, so a toolbar's buttons show at a glance.
QListWidget* MakeList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumSize(190, 260);
    return list;
}

} // namespace

// Both arguments come by value and are moved in, so editing here does not touch the caller's
// arrangement. BuildControls must run first, since the fill methods use its widgets without
// checking for null. FillBars finds no earlier row to restore and leaves none chosen, which is why
// row 0 is then chosen here; that signal fills the button list.
CToolbarCustomizeDlg::CToolbarCustomizeDlg(ToolbarLayout layout, std::vector<ToolbarCommand> commands,
                                           QWidget* parent)
    : QDialog(parent), layout_(std::move(layout)), commands_(std::move(commands))
{
    setObjectName(QStringLiteral("CToolbarCustomizeDlg"));
    setWindowTitle(QStringLiteral("カスタマイズ"));
    // No help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    FillBars();
    FillCommands();
    if (barList_->count() > 0)
        barList_->setCurrentRow(0);
    UpdateStates();
}

CToolbarCustomizeDlg::~CToolbarCustomizeDlg() = default;

// Creates the widgets, then connects them, and fills categoryBox_ last. The order matters because
// the handlers reach across the whole dialog: FillCommands ends in UpdateStates, which touches
// both lists and nearly all the buttons. The Qt parents and layouts own what is created with new.
void CToolbarCustomizeDlg::BuildControls()
{
    auto* bars = new QGroupBox(QStringLiteral("ツール バー"), this);
    barList_ = MakeList(bars, "barList");
    // Replaces only the width that MakeList set, 190 by 170; the minimum height stays.
    barList_->setMinimumWidth(170);
    newButton_ = MakeButton(bars, "newButton", "新規作成(&N)...");
    renameButton_ = MakeButton(bars, "renameButton", "名前の変更(&E)...");
    deleteButton_ = MakeButton(bars, "deleteButton", "削除(&D)");
    resetButton_ = MakeButton(bars, "resetButton", "リセット(&R)");
    labelsBox_ = new QComboBox(bars);
    labelsBox_->setObjectName(QStringLiteral("labelsBox"));
    // Filled before its signal is connected, so the first entry becoming current writes no style
    // to a toolbar. Each entry carries its style as an int, which FillButtons searches for and the
    // change handler casts back.
    for (const ToolbarLabelStyle& choice : ToolbarLabelStyles)
        labelsBox_->addItem(QString::fromUtf8(choice.caption), int(choice.style));
    auto* labelsLabel = new QLabel(QStringLiteral("ボタンの表示(&T):"), bars);
    labelsLabel->setBuddy(labelsBox_);
    auto* barButtons = new QVBoxLayout;
    for (QPushButton* button : {newButton_, renameButton_, deleteButton_, resetButton_})
        barButtons->addWidget(button);
    barButtons->addStretch();
    auto* barsLayout = new QGridLayout(bars);
    barsLayout->addWidget(barList_, 0, 0);
    barsLayout->addLayout(barButtons, 0, 1);
    barsLayout->addWidget(labelsLabel, 1, 0, 1, 2);
    barsLayout->addWidget(labelsBox_, 2, 0, 1, 2);

    auto* buttons = new QGroupBox(QStringLiteral("ボタン"), this);
    categoryBox_ = new QComboBox(buttons);
    categoryBox_->setObjectName(QStringLiteral("categoryBox"));
    auto* categoryLabel = new QLabel(QStringLiteral("分類(&G):"), buttons);
    categoryLabel->setBuddy(categoryBox_);
    commandList_ = MakeList(buttons, "commandList");
    auto* commandLabel = new QLabel(QStringLiteral("コマンド(&C):"), buttons);
    commandLabel->setBuddy(commandList_);
    buttonList_ = MakeList(buttons, "buttonList");
    auto* buttonLabel = new QLabel(QStringLiteral("ツール バーのボタン(&B):"), buttons);
    buttonLabel->setBuddy(buttonList_);
    addButton_ = MakeButton(buttons, "addButton", "追加(&A) >");
    removeButton_ = MakeButton(buttons, "removeButton", "< 外す(&V)");
    separatorButton_ = MakeButton(buttons, "separatorButton", "区切り(&S)");
    upButton_ = MakeButton(buttons, "upButton", "上へ(&U)");
    downButton_ = MakeButton(buttons, "downButton", "下へ(&W)");
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {addButton_, removeButton_, separatorButton_})
        moves->addWidget(button);
    moves->addSpacing(12);
    for (QPushButton* button : {upButton_, downButton_})
        moves->addWidget(button);
    moves->addStretch();
    auto* buttonsLayout = new QGridLayout(buttons);
    buttonsLayout->addWidget(categoryLabel, 0, 0);
    buttonsLayout->addWidget(categoryBox_, 1, 0);
    buttonsLayout->addWidget(commandLabel, 2, 0);
    buttonsLayout->addWidget(commandList_, 3, 0);
    buttonsLayout->addLayout(moves, 3, 1);
    buttonsLayout->addWidget(buttonLabel, 2, 2);
    buttonsLayout->addWidget(buttonList_, 3, 2);

    auto* box = new QDialogButtonBox(this);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("okButton"));
    box->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(bars);
    top->addWidget(buttons, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(box);

    // The tab order follows the eye: the toolbars, then their buttons, then OK.
    QWidget* order[] = {barList_,      newButton_,   renameButton_,    deleteButton_, resetButton_,
                        labelsBox_,    categoryBox_, commandList_,     addButton_,    removeButton_,
                        separatorButton_, upButton_, downButton_, buttonList_};
    // Each call places one widget right after its predecessor, so the pairs must be linked from
    // front to back to form a single chain.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // FillButtons goes first because UpdateStates reads the row and the count of the button list
    // it has just refilled.
    connect(barList_, &QListWidget::currentRowChanged, this, [this] {
        FillButtons();
        UpdateStates();
    });
    connect(barList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // FillBars adds an item to the list before giving it flags and a check mark, and both
        // changes raise this signal. Without the test, the change of flags would arrive with the
        // item still unchecked and store shown as false before FillBars had read it.
        if (filling_)
            return;
        const int row = barList_->row(item);
        if (row >= 0 && size_t(row) < layout_.bars.size())
            layout_.bars[size_t(row)].shown = item->checkState() == Qt::Checked;
    });
    // FillButtons also moves this box, to show the chosen toolbar's style; only a change made by
    // the user may reach the layout.
    connect(labelsBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (ToolbarSetup* bar = CurrentBar(); bar && !filling_)
            bar->labels = Qt::ToolButtonStyle(labelsBox_->currentData().toInt());
    });
    connect(categoryBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            FillCommands();
    });
    connect(commandList_, &QListWidget::currentRowChanged, this, &CToolbarCustomizeDlg::UpdateStates);
    // Goes through the button because click() does nothing while it is disabled, so a double click
    // obeys the same conditions as the button.
    connect(commandList_, &QListWidget::itemDoubleClicked, this, [this] { addButton_->click(); });
    connect(buttonList_, &QListWidget::currentRowChanged, this, &CToolbarCustomizeDlg::UpdateStates);
    connect(newButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::NewBar);
    connect(renameButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::RenameBar);
    connect(deleteButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::DeleteBar);
    connect(resetButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::ResetBar);
    connect(addButton_, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = commandList_->currentItem())
            InsertButton(item->data(Qt::UserRole).toInt());
    });
    connect(separatorButton_, &QPushButton::clicked, this, [this] { InsertButton(ToolbarSetup::Separator); });
    connect(removeButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::RemoveButton);
    connect(upButton_, &QPushButton::clicked, this, [this] { MoveButton(-1); });
    connect(downButton_, &QPushButton::clicked, this, [this] { MoveButton(+1); });

    // The menus' own order of categories.
    categoryBox_->addItem(QString::fromUtf8(AllCategories));
    // A category is added at its first appearance only: commands in categories A, B, A give the
    // entries "all", A, B. The very first entry becomes current at once and so already runs
    // FillCommands.
    for (const ToolbarCommand& command : commands_)
        if (categoryBox_->findText(command.category) < 0)
            categoryBox_->addItem(command.category);
}

// Searches all descendants, so it also finds okButton and cancelButton; null when no push button
// has that name.
QPushButton* CToolbarCustomizeDlg::Button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

// Rebuilds the toolbar list from layout_ and keeps the chosen row where it can. Call it after each
// change to the number or the names of the toolbars, or rows and indexes drift apart.
void CToolbarCustomizeDlg::FillBars()
{
    // The earlier value is put back instead of a plain false, since a row change during the refill
    // can run FillButtons, which raises the flag as well. Its end must not lower the flag for this
    // loop.
    const bool outer = std::exchange(filling_, true);
    const int row = barList_->currentRow();
    barList_->clear();
    for (const ToolbarSetup& bar : layout_.bars) {
        auto* item = new QListWidgetItem(bar.name, barList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(bar.shown ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = outer;
    // The row was read before clear(), which loses it. With three toolbars and row 2 deleted,
    // min(2, 1) chooses the new last one; with none left the result is -1, no choice.
    barList_->setCurrentRow(std::min(row, barList_->count() - 1));
}

void CToolbarCustomizeDlg::FillCommands()
{
    // Entry 0 stands for all commands and is recognised by its position; an empty category then
    // means no filter.
    const QString category = categoryBox_->currentIndex() > 0 ? categoryBox_->currentText() : QString();
    commandList_->clear();
    for (const ToolbarCommand& command : commands_) {
        if (!category.isEmpty() && command.category != category)
            continue;
        auto* item = new QListWidgetItem(command.icon, command.text, commandList_);
        item->setData(Qt::UserRole, command.command);
    }
    if (commandList_->count() > 0)
        commandList_->setCurrentRow(0);
    UpdateStates();
}

// Shows the chosen toolbar's buttons and label style, or an empty list when none is chosen. The
// row number is kept even across toolbars: row 5 becomes row 2 on a toolbar of three buttons.
void CToolbarCustomizeDlg::FillButtons()
{
    const int row = buttonList_->currentRow();
    buttonList_->clear();
    const ToolbarSetup* bar = CurrentBar();
    const bool outer = std::exchange(filling_, true);
    // A style that the box does not offer gives -1 from findData and shows as the first entry; as
    // filling_ is up, the toolbar keeps its own style.
    if (bar)
        labelsBox_->setCurrentIndex(std::max(0, labelsBox_->findData(int(bar->labels))));
    filling_ = outer;
    if (!bar)
        return;
    for (int command : bar->buttons) {
        auto* item = new QListWidgetItem(buttonList_);
        item->setData(Qt::UserRole, command);
        if (command == ToolbarSetup::Separator) {
            item->setText(QString::fromUtf8(SeparatorText));
        } else if (const ToolbarCommand* known = CommandOf(command)) {
            item->setText(known->text);
            item->setIcon(known->icon);
        } else {
            // A command that commands_ does not know still gets a row, showing its number.
            // Skipping it would shift the later rows against the indexes that RemoveButton and
            // MoveButton use.
            item->setText(QString::number(command));
        }
    }
    buttonList_->setCurrentRow(std::min(row, buttonList_->count() - 1));
}

void CToolbarCustomizeDlg::UpdateStates()
{
    const ToolbarSetup* bar = CurrentBar();
    const bool user = bar && bar->userMade;
    // This is where the limit on toolbars is kept; NewBar itself does not count them.
    newButton_->setEnabled(int(layout_.bars.size()) < ToolbarLayout::MaxBars);
    renameButton_->setEnabled(user);
    deleteButton_->setEnabled(user);
    // A toolbar of the user's own has no arrangement to go back to.
    resetButton_->setEnabled(bar && !user);
    labelsBox_->setEnabled(bar != nullptr);
    // Separators are entries of buttons too and count towards the limit.
    const bool room = bar && int(bar->buttons.size()) < ToolbarLayout::MaxButtons;
    const QListWidgetItem* chosen = commandList_->currentItem();
    // A toolbar holds each command once.
    const bool onBar = bar && chosen &&
                       std::find(bar->buttons.begin(), bar->buttons.end(), chosen->data(Qt::UserRole).toInt()) !=
                           bar->buttons.end();
    addButton_->setEnabled(room && chosen && !onBar);
    separatorButton_->setEnabled(room);
    const int row = CurrentButtonRow();
    removeButton_->setEnabled(row >= 0);
    upButton_->setEnabled(row > 0);
    downButton_->setEnabled(row >= 0 && row + 1 < buttonList_->count());
}

// The pointer goes into the vector itself, so it is void once a toolbar is added or erased. Null
// when no row is chosen, or when the row lies past the end, as it can between the erase in
// DeleteBar and the refill.
ToolbarSetup* CToolbarCustomizeDlg::CurrentBar()
{
    const int row = barList_->currentRow();
    if (row < 0 || size_t(row) >= layout_.bars.size())
        return nullptr;
    return &layout_.bars[size_t(row)];
}

const ToolbarCommand* CToolbarCustomizeDlg::CommandOf(int command) const
{
    const auto found = std::find_if(commands_.begin(), commands_.end(),
                                    [command](const ToolbarCommand& c) { return c.command == command; });
    return found == commands_.end() ? nullptr : &*found;
}

int CToolbarCustomizeDlg::CurrentButtonRow() const
{
    const int row = buttonList_->currentRow();
    return row < buttonList_->count() ? row : -1;
}

// Asks until the layout accepts the name or the user cancels, which gives nullopt. A refused name
// is offered again for correction. A set askName takes the place of the input dialog and must in
// the end return an accepted name or nothing, as the loop has no other way out.
std::optional<QString> CToolbarCustomizeDlg::AskName(const QString& title, const QString& initial,
                                                     const ToolbarSetup* renamed)
{
    QString name = initial;
    for (;;) {
        std::optional<QString> typed;
        if (askName) {
            typed = askName(title, name);
        } else {
            bool ok = false;
            const QString text =
                QInputDialog::getText(this, title, QStringLiteral("ツール バー名:"), QLineEdit::Normal, name, &ok);
            if (ok)
                typed = text;
        }
        if (!typed)
            return std::nullopt;
        const QString problem = layout_.NameProblem(*typed, renamed);
        if (problem.isEmpty())
            return typed;
        MessageBoxes::Show(this, problem, MessageBoxes::Icon::Warning);
        name = *typed;
    }
}

void CToolbarCustomizeDlg::NewBar()
{
    // The first free "ユーザー定義 n" as the name offered.
    QString offered;
    // If the names with 1 and 2 are refused, 3 is offered. Should all be refused, the last one
    // tried is offered, and AskName still checks it.
    for (int n = 1; n <= ToolbarLayout::MaxBars + 2; ++n) {
        offered = QStringLiteral("ユーザー定義 %1").arg(n);
        if (layout_.NameProblem(offered).isEmpty())
            break;
    }
    const std::optional<QString> name = AskName(QStringLiteral("新しいツール バー"), offered, nullptr);
    if (!name)
        return;
    ToolbarSetup bar;
    bar.name = *name;
    bar.userMade = true;
    layout_.bars.push_back(bar);
    FillBars();
    // The new toolbar was appended, so it is the last row; FillBars has to come first, as the row
    // does not exist before it.
    barList_->setCurrentRow(barList_->count() - 1);
    UpdateStates();
}

void CToolbarCustomizeDlg::RenameBar()
{
    ToolbarSetup* bar = CurrentBar();
    if (!bar || !bar->userMade)
        return;
    const std::optional<QString> name = AskName(QStringLiteral("ツール バー名の変更"), bar->name, bar);
    if (!name)
        return;
    bar->name = *name;
    FillBars();
}

void CToolbarCustomizeDlg::DeleteBar()
{
    const int row = barList_->currentRow();
    ToolbarSetup* bar = CurrentBar();
    if (!bar || !bar->userMade)
        return;
    // From here on bar no longer points at the deleted toolbar and must not be used.
    layout_.bars.erase(layout_.bars.begin() + row);
    FillBars();
    // Refilled outright because the same row may now mean another toolbar: after deleting row 1 of
    // three, row 1 is the former row 2.
    FillButtons();
    UpdateStates();
}

void CToolbarCustomizeDlg::ResetBar()
{
    ToolbarSetup* bar = CurrentBar();
    // The defaults are looked up by name. With no toolbar chosen own is null too, so the test
    // below ends before it reads bar. Only buttons and labels go back; whether the toolbar is
    // shown stays as the user set it.
    const ToolbarSetup* own = bar ? ToolbarLayout::DefaultOf(bar->name) : nullptr;
    if (!own || bar->userMade)
        return;
    bar->buttons = own->buttons;
    bar->labels = own->labels;
    FillButtons();
    UpdateStates();
}

void CToolbarCustomizeDlg::InsertButton(int command)
{
    ToolbarSetup* bar = CurrentBar();
    if (!bar || int(bar->buttons.size()) >= ToolbarLayout::MaxButtons)
        return;
    // Separators may repeat; any other command already on the toolbar is left where it is.
    if (command != ToolbarSetup::Separator &&
        std::find(bar->buttons.begin(), bar->buttons.end(), command) != bar->buttons.end())
        return;
    // After the chosen button, or at the end.
    const int row = CurrentButtonRow();
    // With four buttons and row 1 chosen the new one goes to index 2; with none chosen, to index
    // 4.
    const int at = row < 0 ? int(bar->buttons.size()) : row + 1;
    bar->buttons.insert(bar->buttons.begin() + at, command);
    FillButtons();
    // FillButtons restores the old row, so the new button is chosen here; further additions then
    // follow one another in the order they were made.
    buttonList_->setCurrentRow(at);
    UpdateStates();
}

void CToolbarCustomizeDlg::RemoveButton()
{
    ToolbarSetup* bar = CurrentBar();
    const int row = CurrentButtonRow();
    if (!bar || row < 0)
        return;
    bar->buttons.erase(bar->buttons.begin() + row);
    // The row number stays, so the button after the removed one becomes chosen, or the new last
    // one if the end was removed. Repeated removal thus works down the list.
    FillButtons();
    UpdateStates();
}

void CToolbarCustomizeDlg::MoveButton(int step)
{
    ToolbarSetup* bar = CurrentBar();
    const int row = CurrentButtonRow();
    // With no button chosen, row is -1 and a step of +1 would give 0, a valid index; hence row is
    // tested as well as the target.
    const int to = row + step;
    if (!bar || row < 0 || to < 0 || to >= int(bar->buttons.size()))
        return;
    std::swap(bar->buttons[size_t(row)], bar->buttons[size_t(to)]);
    FillButtons();
    // The choice follows the moved button, so that pressing the same button again carries it
    // further.
    buttonList_->setCurrentRow(to);
    UpdateStates();
}
