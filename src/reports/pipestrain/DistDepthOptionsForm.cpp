/*
 * Runs a modal dialog that edits the depth options of one strain gauge: depth, text colour and
 * comment, shown a few at a time in a scrolling grid. ShowForm copies the gauge's option table,
 * and the grid shows a window of that copy starting at first_. An event filter on the boxes checks
 * and stores a row when the focus leaves it, which scrolling and OK rely on. Accept moves the copy
 * into the gauge, while Cancel drops it. The comment list beside the grid is a shared instance,
 * which adding and deleting change at once.
 */
#include "reports/pipestrain/DistDepthOptionsForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/RefusedInput.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "instruments/pipestrain/CDistDepthOptionCommentList.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "instruments/pipestrain/DistDepthCommentsFile.h"
#include "instruments/pipestrain/DistModule.h"
#include "platform/MessageBoxes.h"
#include "site/InputBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The design is laid out in twips; 15 make a pixel at the usual 96 dpi.
int Px(int twips)
{
    return twips / 15;
}

QRect TwipRect(int left, int top, int width, int height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

// Row r of the grid stands 300 twips below the one above, with a small gap after the fifth.
int RowTop(int r)
{
    return 600 + 300 * r + (r >= 5 ? 60 : 0);
}

// The limit in bytes as AnsiByteLength counts them; the messages give it as a number of half-width
// characters.
constexpr int CommentBytes = 24;
const QColor CurrentRowColour(0xA0, 0xA0, 0xA0);

QLabel* NewLabel(const QString& text, QWidget* parent, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->move(Px(left), Px(top));
    label->adjustSize();
    return label;
}

QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a box would then
    // press one; here Enter moves between the boxes.
    button->setAutoDefault(false);
    button->setGeometry(place);
    return button;
}

} // namespace

DistDepthOptionsForm::DistDepthOptionsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DistDepthOptionsForm"));
    setWindowTitle(QStringLiteral("深度別変動量一覧表の深度別設定"));
    setModal(true);
    setFixedSize(Px(10635), Px(4995));

    auto* frame = new QGroupBox(QStringLiteral("深度別設定"), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setGeometry(TwipRect(120, 120, 6705, 4215));
    NewLabel(QStringLiteral("深度"), frame, 600, 360);
    NewLabel(QStringLiteral("文字色"), frame, 1770, 360);
    NewLabel(QStringLiteral("コメント"), frame, 3420, 360);
    UpButton = NewButton(QStringLiteral("▲"), QStringLiteral("UpButton"), frame, TwipRect(180, 300, 375, 315));
    // 3060 below the first row is 3660, where a tenth row ends: RowTop(9) is 3360 and a row takes
    // 300.
    DownButton = NewButton(QStringLiteral("▼"), QStringLiteral("DownButton"), frame, TwipRect(180, RowTop(0) + 3060, 375, 315));
    // Has to follow the frame and both arrow buttons: it finds the frame by its object name and
    // links the buttons into the tab order.
    BuildRows();

    AddCommentFromListButton = NewButton(QStringLiteral("←"), QStringLiteral("AddCommentFromListButton"), this,
                                         TwipRect(6960, 1980, 735, 555));
    NewLabel(QStringLiteral("代入"), this, 7020, 2640);
    const QLabel* listLabel = NewLabel(QStringLiteral("コメントリスト"), this, 7860, 300);
    CommentListbox = new QListWidget(this);
    CommentListbox->setObjectName(QStringLiteral("CommentListbox"));
    CommentListbox->setGeometry(TwipRect(7860, 660, 2625, 3660));
    AddNewComment = NewButton(QStringLiteral("追加"), QStringLiteral("AddNewComment"), this, TwipRect(9060, 180, 675, 375));
    DeleteCommnet = NewButton(QStringLiteral("削除"), QStringLiteral("DeleteCommnet"), this, TwipRect(9840, 180, 675, 375));
    // The list's caption stands on the buttons' row: where this font draws it
    // wider than the room before 追加, both buttons move right (and the dialog
    // widens with them) rather than cover its last characters.
    const int overlap = listLabel->geometry().right() + Px(60) - AddNewComment->x();
    if (overlap > 0) {
        AddNewComment->move(AddNewComment->pos() + QPoint(overlap, 0));
        DeleteCommnet->move(DeleteCommnet->pos() + QPoint(overlap, 0));
        setFixedWidth(std::max(width(), DeleteCommnet->geometry().right() + Px(120)));
    }
    HelpButton = NewButton(QStringLiteral("ヘルプ"), QStringLiteral("HelpButton"), this, TwipRect(120, 4500, 735, 375));
    OkButton = NewButton(QStringLiteral("OK"), QStringLiteral("OkButton"), this, TwipRect(8340, 4500, 1035, 375));
    CancelButton = NewButton(QStringLiteral("キャンセル"), QStringLiteral("CancelButton"), this, TwipRect(9480, 4500, 1035, 375));

    connect(UpButton, &QPushButton::clicked, this, [this] { ScrollRows(-Rows); });
    connect(DownButton, &QPushButton::clicked, this, [this] { ScrollRows(Rows); });
    connect(AddCommentFromListButton, &QPushButton::clicked, this, &DistDepthOptionsForm::InsertListComment);
    connect(CommentListbox, &QListWidget::itemDoubleClicked, this, &DistDepthOptionsForm::InsertListComment);
    connect(AddNewComment, &QPushButton::clicked, this, &DistDepthOptionsForm::AddComment);
    connect(DeleteCommnet, &QPushButton::clicked, this, &DistDepthOptionsForm::DeleteComment);
    connect(HelpButton, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    connect(OkButton, &QPushButton::clicked, this, &DistDepthOptionsForm::Accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

DistDepthOptionsForm::~DistDepthOptionsForm() = default;

void DistDepthOptionsForm::BuildRows()
{
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame3"));
    for (int r = 0; r < Rows; ++r) {
        const int top = RowTop(r);
        auto* number = new QLabel(QString::number(r + 1), frame);
        number->setObjectName(QStringLiteral("NoLabel_%1").arg(r));
        number->setGeometry(TwipRect(180, top, 375, 315));
        number->setAlignment(Qt::AlignCenter);
        number->setAutoFillBackground(true);
        NoLabel[size_t(r)] = number;
        auto* depth = new QLineEdit(frame);
        depth->setObjectName(QStringLiteral("DepthTextBox_%1").arg(r));
        depth->setGeometry(TwipRect(540, top, 1125, 315));
        depth->setAlignment(Qt::AlignRight);
        DepthTextBox[size_t(r)] = depth;
        auto* colour = new QComboBox(frame);
        colour->setObjectName(QStringLiteral("ColorImageCombo_%1").arg(r));
        colour->setGeometry(TwipRect(1680, top, 1755, 315));
        ColorImageCombo[size_t(r)] = colour;
        auto* comment = new QLineEdit(frame);
        comment->setObjectName(QStringLiteral("CommentTextBox_%1").arg(r));
        comment->setGeometry(TwipRect(3420, top, 3105, 315));
        CommentTextBox[size_t(r)] = comment;
        // The filter drives the checks, the storing, the row mark and the keys; a control without
        // it would take part in none of these.
        for (QWidget* control : {static_cast<QWidget*>(depth), static_cast<QWidget*>(colour), static_cast<QWidget*>(comment)})
            control->installEventFilter(this);
    }
    // Tab runs from the up button through depth, colour and comment of each row to the down
    // button. Each link starts from the control the previous one ended on, so the calls have to
    // keep this order.
    for (int r = 0; r < Rows; ++r) {
        QWidget::setTabOrder(r == 0 ? static_cast<QWidget*>(UpButton) : CommentTextBox[size_t(r - 1)], DepthTextBox[size_t(r)]);
        QWidget::setTabOrder(DepthTextBox[size_t(r)], ColorImageCombo[size_t(r)]);
        QWidget::setTabOrder(ColorImageCombo[size_t(r)], CommentTextBox[size_t(r)]);
    }
    QWidget::setTabOrder(CommentTextBox[Rows - 1], DownButton);
}

// Returns when the dialog is closed, as exec blocks until then. An index outside DistGauges shows
// nothing.
void DistDepthOptionsForm::ShowForm(int32_t gaugeIndex)
{
    if (gaugeIndex < 0 || size_t(gaugeIndex) >= DistModule::DistGauges.size())
        return;
    gauge_ = gaugeIndex;
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(gaugeIndex)];
    edit_ = gauge.DepthOptions ? gauge.DepthOptions->GetClone() : CDistDepthOptionTable::MakeDefault()->GetClone();
    // A table of fewer options read from a file is shown whole, the missing
    // ones at the defaults of a new gauge; options past the grid stay as read.
    const std::shared_ptr<CDistDepthOptionTable> defaults = CDistDepthOptionTable::MakeDefault();
    // Options are numbered from 1, so a table of 3 gets numbers 4 to OptionCount added. After this
    // the grid finds an option for every row it can scroll to.
    for (int32_t n = edit_->count() + 1; n <= OptionCount; ++n)
        edit_->Add(defaults->Item(n) != nullptr ? defaults->Item(n)->GetClone() : std::make_unique<CDistDepthOptionItem>());

    const auto names = DrawDefine::GetColorNames();
    // A colour's position in names serves as its image index too. The combos have to be filled
    // before ShowRowsFrom selects entries in them.
    for (QComboBox* colour : ColorImageCombo) {
        colour->clear();
        ImageComboModule::SetImageList(*colour, &StyleImageLists::ColorList());
        for (size_t k = 0; k < names.size(); ++k)
            ImageComboModule::AddComboItem(*colour, names[k], int16_t(k));
    }
    first_ = 1;
    ShowRowsFrom();
    FillCommentList();
    exec();
    edit_.reset();
}

// Does its setup on the first showing only. Until activated_ is set, the filter ignores focus
// arriving in a box, so focus events during the opening do not move the row mark.
void DistDepthOptionsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    SetCurrentRow(0);
    activated_ = true;
    DepthTextBox[0]->setFocus(Qt::OtherFocusReason);
}

void DistDepthOptionsForm::ShowRowsFrom()
{
    for (int r = 0; r < Rows; ++r)
        ShowRow(r);
}

// Copies option first_ + r into the boxes. The number label is more than a caption: StoreRow reads
// it to learn which option the row holds.
void DistDepthOptionsForm::ShowRow(int r)
{
    const int32_t n = first_ + r;
    NoLabel[size_t(r)]->setText(QString::number(n));
    const CDistDepthOptionItem* option = edit_ ? edit_->Item(n) : nullptr;
    if (option == nullptr)
        return;
    DepthTextBox[size_t(r)]->setText(TypeModule::FormatNumberOrBlank(option->Depth(), MissingValue, 0, 0, 2));
    ImageComboModule::SetComboIndex(*ColorImageCombo[size_t(r)], option->ColorIndex());
    CommentTextBox[size_t(r)]->setText(option->Comment());
}

// Writes the row to the option named by its label, not by first_. The first check also covers
// focus events that arrive once Accept has moved the copy away and edit_ is null. Depth text that
// gives no number is stored as MissingValue.
void DistDepthOptionsForm::StoreRow(int r)
{
    if (!edit_ || r < 0 || r >= Rows)
        return;
    CDistDepthOptionItem* option = edit_->Item(NoLabel[size_t(r)]->text().toInt());
    if (option == nullptr)
        return;
    option->SetDepth(TypeModule::TextToDoubleOr(DepthTextBox[size_t(r)]->text(), MissingValue));
    option->SetColorIndex(ImageComboModule::GetComboIndex(*ColorImageCombo[size_t(r)]));
    option->SetComment(CommentTextBox[size_t(r)]->text());
}

// Keeps the window inside the options: 30 options in 10 rows, for instance, would allow it to
// start from 1 up to 21. The boxes are overwritten from the copy, so edits have to be stored
// beforehand.
void DistDepthOptionsForm::ScrollRows(int step)
{
    int32_t first = first_ + step;
    if (step <= 0)
        first = std::max(first, 1);
    else if (first >= OptionCount - Rows)
        first = OptionCount - Rows + 1;
    first_ = first;
    ShowRowsFrom();
}

// Clears the old mark before taking the palette, so marking the same row again works too. The
// colour shows because BuildRows lets the labels fill their background.
void DistDepthOptionsForm::SetCurrentRow(int r)
{
    if (current_ >= 0 && current_ < Rows)
        NoLabel[size_t(current_)]->setPalette(QPalette());
    current_ = r;
    QPalette marked = NoLabel[size_t(r)]->palette();
    marked.setColor(QPalette::Window, CurrentRowColour);
    NoLabel[size_t(r)]->setPalette(marked);
}

bool DistDepthOptionsForm::IsCommentLengthValid(const QString& text)
{
    return MathModule::AnsiByteLength(text) <= CommentBytes;
}

// Sends the focus back once the event loop runs again, because a refusal can come while the focus
// is still moving. Until then refused_ stays set and Accept does nothing. With box as context, the
// call is dropped if the box is destroyed.
void DistDepthOptionsForm::Refuse(QLineEdit* box)
{
    refused_ = true;
    QTimer::singleShot(0, box, [this, box] {
        FormModule::EnterAnew(*box);
        refused_ = false;
    });
}

// A number that passes is rewritten in the uniform format before StoreRow reads the box; a blank
// that passes is left alone. On a refusal the user is told first, and only then is the focus sent
// back.
bool DistDepthOptionsForm::CheckDepth(int r)
{
    QLineEdit* box = DepthTextBox[size_t(r)];
    const QString text = box->text();
    if (TypeModule::CheckNumericText(text, -9.99, 99.99, 2, 2) != CheckValid) {
        RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(1, QStringLiteral("-9.99～99.99")),
                           MessageBoxes::Icon::None);
        Refuse(box);
        return false;
    }
    if (!text.trimmed().isEmpty())
        box->setText(TypeModule::FormatNumberOrBlank(TypeModule::TextToDoubleOr(text, MissingValue), MissingValue, 2, 2, 2));
    return true;
}

bool DistDepthOptionsForm::CheckComment(int r)
{
    QLineEdit* box = CommentTextBox[size_t(r)];
    if (IsCommentLengthValid(box->text()))
        return true;
    RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角%1文字").arg(CommentBytes)));
    Refuse(box);
    return false;
}

// column becomes 0 for depth, 1 for colour and 2 for comment; it keeps its value when the control
// belongs to no row and -1 is returned.
int DistDepthOptionsForm::RowOf(QObject* control, int& column) const
{
    for (int r = 0; r < Rows; ++r) {
        if (control == DepthTextBox[size_t(r)])
            column = 0;
        else if (control == ColorImageCombo[size_t(r)])
            column = 1;
        else if (control == CommentTextBox[size_t(r)])
            column = 2;
        else
            continue;
        return r;
    }
    return -1;
}

// Returns true for the keys it has used up. Moving to another row needs no check here, as the
// focus change brings one. On the first and last rows the focus stays put, so the box is checked
// and stored before the grid scrolls by one.
bool DistDepthOptionsForm::HandleKey(int r, bool depthColumn, int key)
{
    const auto& boxes = depthColumn ? DepthTextBox : CommentTextBox;
    const auto leave = [this, r, depthColumn] { return depthColumn ? CheckDepth(r) : CheckComment(r); };
    switch (key) {
    case Qt::Key_Up:
        if (r > 0) {
            boxes[size_t(r - 1)]->setFocus(Qt::OtherFocusReason);
        } else if (leave()) {
            // The box keeps the focus and shows the option before: store first.
            StoreRow(0);
            ScrollRows(-1);
        }
        return true;
    case Qt::Key_Down:
        if (r < Rows - 1) {
            boxes[size_t(r + 1)]->setFocus(Qt::OtherFocusReason);
        } else if (leave()) {
            StoreRow(Rows - 1);
            ScrollRows(1);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter goes from depth to colour and from comment to the next row's depth, wrapping from
        // the last row to the first without scrolling; the step from colour to comment is in
        // eventFilter.
        if (depthColumn)
            ColorImageCombo[size_t(r)]->setFocus(Qt::OtherFocusReason);
        else
            DepthTextBox[size_t(r < Rows - 1 ? r + 1 : 0)]->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

bool DistDepthOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    int column = -1;
    const int r = RowOf(watched, column);
    if (r < 0)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (activated_) {
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && FormModule::FocusMoved(*event))
                FormModule::SelectAllOnFocus(box);
            SetCurrentRow(r);
        }
        break;
    case QEvent::FocusOut:
        // Leaving for Cancel drops the edits anyway; a popup of the box itself,
        // another window or the program left is no leaving.
        if (QApplication::focusWidget() == CancelButton || !FormModule::FocusMoved(*event))
            break;
        // A refused value is not stored, so the copy keeps what it had. The colour column has
        // nothing to check.
        if ((column == 0 && !CheckDepth(r)) || (column == 2 && !CheckComment(r)))
            break;
        StoreRow(r);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The arrow keys are left to the combo box, where they change the choice.
        if (column == 1) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                CommentTextBox[size_t(r)]->setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        }
        if (HandleKey(r, column == 0, key))
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void DistDepthOptionsForm::FillCommentList()
{
    CommentListbox->clear();
    const CDistDepthOptionCommentList& list = CDistDepthOptionCommentList::Instance();
    // List numbers count from 1 and widget rows from 0, which is why DeleteComment adds 1.
    for (int32_t k = 1; k <= list.count(); ++k)
        CommentListbox->addItem(list.Item(k));
}

// Puts the chosen comment in the row last entered: current_ still points to it, as the list itself
// is not filtered. The text is checked and stored when its box loses the focus.
void DistDepthOptionsForm::InsertListComment()
{
    const int selected = CommentListbox->currentRow();
    if (selected < 0 || CommentListbox->selectedItems().isEmpty() || current_ < 0)
        return;
    QLineEdit* box = CommentTextBox[size_t(current_)];
    box->setText(CommentListbox->item(selected)->text());
    box->setFocus(Qt::OtherFocusReason);
    // After the focus has settled, which selects the whole text.
    QTimer::singleShot(0, box, [box] { box->setSelection(int(box->text().size()) - 1, 1); });
}

// Asks again while the entry is too long. Cancelling empties it, which passes the length test and
// ends the loop, and a blank entry is then dropped. The list changes in memory here; Accept writes
// it to file.
void DistDepthOptionsForm::AddComment()
{
    const QString prompt = QStringLiteral("新しいコメントを入力して下さい。(半角%1文字)").arg(CommentBytes);
    QString entry;
    do {
        if (!InputBox(this, prompt, MessageBoxes::ProgramTitle(), entry))
            entry.clear();
    } while (!IsCommentLengthValid(entry));
    if (entry.trimmed().isEmpty())
        return;
    CDistDepthOptionCommentList::Instance().Add(entry);
    FillCommentList();
}

void DistDepthOptionsForm::DeleteComment()
{
    const int selected = CommentListbox->selectedItems().isEmpty() ? -1 : CommentListbox->currentRow();
    if (CDistDepthOptionCommentList::Instance().Remove(selected + 1)) {
        FillCommentList();
        return;
    }
    MessageBoxes::Show(this, QStringLiteral("初期登録されているコメントは削除できません。"), MessageBoxes::Icon::Warning);
}

void DistDepthOptionsForm::Accept()
{
    // A box whose leaving check just refused it gets the focus back first.
    if (refused_ || !edit_ || gauge_ < 0 || size_t(gauge_) >= DistModule::DistGauges.size())
        return;
    // A failed save of the comment list only warns; the gauge still takes over its options.
    if (!SystemModule::SaveDistDepthComments(CDistDepthOptionCommentList::Instance()))
        MessageBoxes::Show(this, QStringLiteral("コメントリストを保存できませんでした。"), MessageBoxes::Icon::Warning);
    DistGaugeRecord& gauge = DistModule::DistGauges[size_t(gauge_)];
    // The move leaves edit_ null, so later focus events store nothing and ShowForm has nothing
    // left to drop.
    gauge.DepthOptions = std::shared_ptr<CDistDepthOptionTable>(std::move(edit_));
    DistModule::MarkDistModified(gauge);
    accept();
}
