/*
 * Asks the user for a template's name and description and hands back a path and a text; the
 * template itself is not written here. Form_Load puts proposed texts in the boxes and lists the
 * existing templates, and choosing one copies its name and description into the boxes. Entries
 * pass the same trim-and-check twice, once when a box is left and again on OK. refusedBox_ links
 * the two: a refusal on leaving marks the box, OK does nothing while the mark stands, and the
 * box's next FocusIn lifts it. TmpName and TmpRemark hold a result only once ret is true.
 */
#include "document/templates/SaveTempForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/CDrawInfo.h"
#include "document/templates/GraphTemplateFiles.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString RegisterCaption = QStringLiteral("テンプレートの登録");
const QString ProposedName = QStringLiteral("テンプレート名を入力してください");
const QString ProposedRemark = QStringLiteral("テンプレートに対する説明を入力してください");
// Both limits are compared with CountCharacters, which takes no account of width: 40 full-width
// characters pass just as 40 half-width ones do, and the 41st is refused.
constexpr qsizetype LongestName = 40;
constexpr qsizetype LongestRemark = 80;
constexpr int32_t RegisterHelpTopic = 40107;

// Characters, not UTF-16 units: a character outside the basic plane counts once.
qsizetype CountCharacters(const QString& text)
{
    // A surrogate pair becomes one UCS-4 element, so a text of one such pair and one Latin letter
    // has size() 3 but counts 2 here. A combining mark still counts by itself.
    return text.toUcs4().size();
}

} // namespace

SaveTempForm::SaveTempForm(QWidget* parent)
    : QDialog(parent)
    , checks_(new FieldLeaveChecks(this))
    , List1(new QListWidget(this))
    , Label1(new QLabel(QStringLiteral("テンプレート名"), this))
    , Text1(new QLineEdit(this))
    , Label2(new QLabel(QStringLiteral("説明"), this))
    , Text2(new QLineEdit(this))
    , Command1(new QPushButton(QStringLiteral("OK"), this))
    , Command2(new QPushButton(QStringLiteral("キャンセル"), this))
    , Command3(new QPushButton(QStringLiteral("ヘルプ"), this))
{
    setObjectName(QStringLiteral("SaveTempForm"));
    setWindowTitle(RegisterCaption);
    setModal(true);
    List1->setObjectName(QStringLiteral("List1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));

    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setMinimumHeight(8 * fontMetrics().lineSpacing());
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    // The proposed description shows whole.
    Text2->setMinimumWidth(fontMetrics().horizontalAdvance(ProposedRemark) + 24);
    // Enter moves on from the boxes; OK is pressed, never reached by Enter.
    Command1->setAutoDefault(false);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a line edit
    // could then press one. All three are switched off, as a single one left on would take the
    // key.
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);

    auto* listFrame = new QGroupBox(QStringLiteral("既存のテンプレート"), this);
    listFrame->setObjectName(QStringLiteral("Frame1"));
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(List1);

    auto* entryFrame = new QGroupBox(QStringLiteral("登録するテンプレート"), this);
    entryFrame->setObjectName(QStringLiteral("Frame2"));
    auto* entryLayout = new QGridLayout(entryFrame);
    entryLayout->addWidget(Label1, 0, 0);
    entryLayout->addWidget(Text1, 0, 1);
    entryLayout->addWidget(Label2, 1, 0);
    entryLayout->addWidget(Text2, 1, 1);
    entryLayout->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listFrame, 1);
    layout->addWidget(entryFrame);
    layout->addLayout(buttons);

    setTabOrder(List1, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    // A check that answers false refuses the leaving. BoxLostFocus has by then trimmed the text
    // and told the user why.
    checks_->Add(Text1, [this] { return BoxLostFocus(Text1); });
    checks_->Add(Text2, [this] { return BoxLostFocus(Text2); });
    // Leaving for Cancel discards the entries, so it checks nothing.
    checks_->SetNoCheckTarget(Command2);
    // The filter handles the moving keys and also clears refusedBox_ on FocusIn. Without it, one
    // refusal would leave the mark set and OK would do nothing from then on.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);

    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        ret = false;
        reject();
    });
    connect(Command3, &QPushButton::clicked, this, [] { HelpTopics::Show(RegisterHelpTopic); });

    // The boxes and the list are filled before adjustSize, and the size is settled before the
    // dialog is centred by it.
    Form_Load();
    adjustSize();
    FormModule::CenterForm(this);
    // List1 leads the tab order and would otherwise be first to get the focus.
    Text1->setFocus(Qt::OtherFocusReason);
}

SaveTempForm::~SaveTempForm() = default;

void SaveTempForm::Form_Load()
{
    ret = false;
    // The boxes' contents, not hints: kept unchanged they name and describe the template.
    Text1->setText(ProposedName);
    Text2->setText(ProposedRemark);
    // Names and rows are added in the same order, and the widget must not sort them: List1_Click
    // uses the row number as the index into files_.
    files_ = GraphTemplateFiles::List();
    List1->clear();
    for (const QString& file : files_)
        List1->addItem(GraphTemplateFiles::DisplayName(file));
}

// Tests run from empty to length to characters, and the first failure gives the message. The name
// must come in trimmed, since blanks alone are not caught by the empty test.
QString SaveTempForm::NameRefusal(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("テンプレート名を入力してください。");
    if (CountCharacters(name) > LongestName)
        return QStringLiteral("テンプレート名は半角 40 文字以内で入力してください。");
    // The name becomes a file name: besides these twelve characters, what a
    // sheet or site name may not hold (control characters) never reaches a path.
    const QLatin1String refused("\\/:.,;*?\"<>|");
    // The dot is among the refused characters, so a typed "x.tpl" is turned down and cannot become
    // "x.tpl.tpl" when OK adds the ending.
    const bool holdsRefused =
        std::any_of(name.begin(), name.end(), [&refused](QChar c) { return refused.contains(c); });
    if (holdsRefused || !CDrawInfo::IsValidCaption(name))
        return QStringLiteral("テンプレート名には次の文字は使えません。") + QStringLiteral("\r\t") +
               QStringLiteral("\\ / : . , ; * ?") + QLatin1Char('"') + QStringLiteral("< > |");
    return {};
}

// An empty description is accepted; only the length is limited.
QString SaveTempForm::RemarkRefusal(const QString& remark)
{
    if (CountCharacters(remark) > LongestRemark)
        return QStringLiteral("説明は半角 80 文字以内で入力してください。");
    return {};
}

void SaveTempForm::Warn(const QString& text)
{
    MessageBoxes::Show(this, {.text = text, .title = RegisterCaption, .icon = MessageBoxes::Icon::Warning});
}

QString SaveTempForm::TrimmedRefusal(QLineEdit* box)
{
    // The trimmed text replaces what was typed, so later reads of the box get exactly what was
    // checked. trimmed() takes off full-width spaces too.
    box->setText(box->text().trimmed());
    return box == Text1 ? NameRefusal(box->text()) : RemarkRefusal(box->text());
}

bool SaveTempForm::BoxLostFocus(QLineEdit* box)
{
    const QString refusal = TrimmedRefusal(box);
    if (refusal.isEmpty())
        return true;
    // Marked before the message is shown. The focus can come back while the message closes, and a
    // mark set after that FocusIn would stay and block OK.
    refusedBox_ = box;
    Warn(refusal);
    return false;
}

bool SaveTempForm::eventFilter(QObject* watched, QEvent* event)
{
    // For a watched object that is no line edit the cast gives null, which matches neither box.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != Text1 && box != Text2)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (box == refusedBox_)
            refusedBox_ = nullptr;
        if (FormModule::FocusMoved(*event))
            FormModule::SelectAllOnFocus(box);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The name box moves back with Up; both move on with Enter, the name box also with Down.
        const bool moves = key == Qt::Key_Return || key == Qt::Key_Enter ||
                           (box == Text1 && (key == Qt::Key_Up || key == Qt::Key_Down));
        // True from NavigateByKey swallows the key; false lets the line edit have it. Up and Down
        // in the description box are not intercepted.
        if (moves)
            return FormModule::NavigateByKey(this, key);
    }
    return QDialog::eventFilter(watched, event);
}

void SaveTempForm::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    // An item can be current without being selected, for instance after Ctrl+click takes the
    // selection off; the boxes then keep their text.
    if (!item || !item->isSelected())
        return;
    const int entry = List1->row(item);
    const QString file = files_.value(entry);
    QString description;
    // Reading a file without the signature as a bare record lets its description be offered as
    // well, where the selection dialog would refuse it.
    const auto read = GraphTemplateFiles::ReadDescription(QDir(GraphTemplateFiles::Folder()).filePath(file),
                                                          description, GraphTemplateFiles::Foreign::ReadAsBareRecord);
    // Set whether or not the description could be read. Setting the text runs no check: a file
    // "a.b.tpl" puts "a.b" in the box, which is refused only when the box is left or OK is
    // pressed.
    Text1->setText(GraphTemplateFiles::DisplayName(file));
    if (read == GraphTemplateFiles::DescriptionResult::Read) {
        Text2->setText(description);
        return;
    }
    // Its name can still be written over; the unreadable description is not offered.
    Text2->clear();
    Warn(QStringLiteral("テンプレート「%1」の説明を読み込めませんでした。").arg(GraphTemplateFiles::DisplayName(file)));
}

// Each early return leaves the dialog open with ret still false, so the user can correct the entry
// and press OK again.
void SaveTempForm::Command1_Click()
{
    // A refusal of the box the click left has just been shown.
    if (refusedBox_ || !checks_->CheckFocusedBox())
        return;
    // Checked again here: a name can reach the box without leaving it (a listed
    // file's name), and none that fails may become a path.
    for (QLineEdit* box : {Text1, Text2}) {
        // The name is checked before the description and the first refusal ends the attempt, so
        // one press gives one warning.
        const QString refusal = TrimmedRefusal(box);
        if (!refusal.isEmpty()) {
            Warn(refusal);
            FormModule::EnterAnew(*box);
            return;
        }
    }
    const QString folder = GraphTemplateFiles::Folder();
    if (folder.isEmpty()) {
        Warn(QStringLiteral("テンプレートの保存先がありません。"));
        return;
    }
    // The loop above has put the trimmed name back in the box: " abc " gives "abc.tpl" in the
    // template folder.
    const QString path = QDir(folder).filePath(Text1->text() + QStringLiteral(".tpl"));
    // Any answer but Yes returns to the dialog with the entries kept. The old file is not touched
    // here even after Yes.
    if (QFileInfo::exists(path) &&
        MessageBoxes::Show(this, {.text = QStringLiteral("同名のテンプレートが既に存在します。上書きして登録しますか？"),
                                  .title = RegisterCaption,
                                  .icon = MessageBoxes::Icon::None,
                                  .buttons = QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return;
    // The results are set before accept(), because the caller reads them as soon as the modal
    // dialog ends.
    TmpName = path;
    TmpRemark = Text2->text();
    ret = true;
    accept();
}
