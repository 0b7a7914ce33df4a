/*
 * Holds a one-line edit box to a byte length and to number rules, first as text comes in and again
 * when the focus leaves. ExpEditRules decides on plain strings; CExpEdit feeds it from keys, input
 * methods and paste. focusInEvent keeps the text found on entry, and focusOutEvent puts it back
 * when the check fails. Two flags link the events: a text change sets modified_, and Escape or a
 * move to a cancel button sets cancelPending_, which skips the check.
 */
#include "mapviewer/controls/CExpEdit.h"

#include "common/FormModule.h"
#include "common/forms/RefusedInput.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <charconv>
#include <memory>

namespace {

// QChar::isDigit would also take full-width digits, which TextNumber cannot read.
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A bound of the range message, with the decimals the box shows; an unset one
// is left blank.
QString BoundText(double bound, int decimals)
{
    if (bound == ExpEditRules::Unset)
        return {};
    return QString::number(bound, 'f', decimals > 0 ? decimals : 0);
}

} // namespace

// Reading stops at the first character that does not fit, and the rest is ignored: "12abc" gives
// 12. Text with no number at its start, or one too large for a double, gives 0. The point is the
// decimal sign whatever the locale.
double ExpEditRules::TextNumber(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

double ExpEditRules::TextValue(const QString& text) const { return text.isEmpty() ? emptyValue : TextNumber(text); }

// The counterpart of TextValue: the value that stands for an empty box turns back into empty text.
// With two decimals 1.5 becomes "1.50".
QString ExpEditRules::ValueText(double value) const
{
    if (value == emptyValue)
        return {};
    // A negative count asks for zeros before the point, not for decimals.
    return QString::number(value, 'f', decimals > 0 ? decimals : 0);
}

// The checks run in a fixed order, characters, range, decimals, and the first failure is reported.
// Empty text passes in every mode.
ExpEditRules::Check ExpEditRules::CheckText(const QString& text) const
{
    if (text.isEmpty() || mode == AnyText)
        return Valid;
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsAsciiDigit(c) || (c == u'-' && i == 0))
            continue;
        if (mode == Decimal && c == u'.' && ++points == 1)
            continue;
        return NotANumber;
    }
    const double value = mode == Integer ? std::trunc(TextNumber(text)) : TextNumber(text);
    // Both bounds are inclusive, and each is skipped when it is Unset.
    if ((minimum != Unset && minimum > value) || (maximum != Unset && maximum < value))
        return OutOfRange;
    if (mode != Decimal)
        return Valid;
    const qsizetype point = text.indexOf(u'.');
    if (decimals >= 0) {
        if (point >= 0) {
            // Digits past the allowed decimals are accepted when they are zeros: with two decimals
            // "1.250" passes and "1.255" does not.
            for (qsizetype i = point + 1 + decimals; i < text.size(); ++i)
                if (text[i] != u'0')
                    return TooManyDecimals;
        }
        return Valid;
    }
    // A negative count wants that many zeros at the end of the integer part. With -2, "1200"
    // passes and "1250" fails at the 5. The max covers texts shorter than the count, and the digit
    // test skips a leading minus.
    const qsizetype integerEnd = point >= 0 ? point : text.size();
    for (qsizetype i = std::max<qsizetype>(0, integerEnd + decimals); i < integerEnd; ++i)
        if (IsAsciiDigit(text[i]) && text[i] != u'0')
            return TooManyDecimals;
    // Decimals may then be zeros only. Without a point this starts past the end and does nothing.
    for (qsizetype i = integerEnd + 1; i < text.size(); ++i)
        if (text[i] != u'0')
            return TooManyDecimals;
    return Valid;
}

QString ExpEditRules::CheckMessage(Check check) const
{
    switch (check) {
    case Valid:
        return {};
    case NotANumber:
        return QStringLiteral("値が正しくありません。\n\n（数値を入力してください。）");
    case OutOfRange:
        return QStringLiteral("数値が範囲外です。\n\n（%1 ～ %2 までの範囲で入力してください。）")
            .arg(BoundText(minimum, decimals), BoundText(maximum, decimals));
    case TooManyDecimals:
        if (decimals >= 0)
            return QStringLiteral("小数桁がオーバーしています。\n\n（小数 %1桁 以内で入力してください。）").arg(decimals);
        return QStringLiteral("整数部下 %1桁 はゼロで入力してください。").arg(-decimals);
    }
    return {};
}

// Judges only whether the typed characters may go in. Range and decimals are left to CheckText,
// since a half-typed number may break them for a moment.
ExpEditRules::Key ExpEditRules::FilterKey(const QString& typed, const QString& text, int selectionStart,
                                          const QString& selected) const
{
    // Lengths are bytes in code page 932. The selection is about to be replaced, so its bytes
    // count as room: a limit of 10, a text of 10 and 3 selected leave 3.
    const qsizetype room = maxLength + Cp932::ByteLength(selected) - Cp932::ByteLength(text);
    // A double-byte character with one byte of room left is dropped too: the
    // text never passes its length nor ends in half a character.
    if (room <= 0 || room < Cp932::ByteLength(typed))
        return Key::NoRoom;
    if (mode == AnyText)
        return Key::Accept;
    for (const QChar c : typed) {
        if (IsAsciiDigit(c))
            continue;
        if (c == u'-' && !text.contains(u'-') && selectionStart == 0)
            continue;
        // A second point is allowed when the selection holds the first, which the typing replaces.
        if (mode == Decimal && c == u'.' && (!text.contains(u'.') || selected.contains(u'.')))
            continue;
        return Key::Refuse;
    }
    return Key::Accept;
}

// Only the length is tested. Letters pasted into a number box pass here and are caught by
// CheckText when the focus leaves.
bool ExpEditRules::PasteFits(const QString& pasted, const QString& text, const QString& selected) const
{
    return !pasted.isEmpty() &&
           maxLength + Cp932::ByteLength(selected) - Cp932::ByteLength(text) >= Cp932::ByteLength(pasted);
}

CExpEdit::CExpEdit(QWidget* parent) : QLineEdit(parent)
{
    // A drop would pass the byte limit by.
    setAcceptDrops(false);
    // textChanged also fires for setText, so the methods here that set the text themselves clear
    // the flag afterwards.
    connect(this, &QLineEdit::textChanged, this, [this] { modified_ = true; });
    RefusedInput::Watch();
}

void CExpEdit::SetReadOnly(bool readOnly)
{
    // Must come before ApplyColors, which asks isReadOnly() for the background.
    setReadOnly(readOnly);
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    if (readOnly)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
    ApplyColors();
}

void CExpEdit::SetColors(const QColor& text, const QColor& background)
{
    textColor_ = text;
    backColor_ = background;
    ApplyColors();
}

// Starts from the application's palette each time, so colours of an earlier call do not linger. An
// invalid colour means the palette's own, and a read-only box takes the button colour even when a
// background is set.
void CExpEdit::ApplyColors()
{
    QPalette colors = QApplication::palette(this);
    if (textColor_.isValid())
        colors.setColor(QPalette::Text, textColor_);
    if (isReadOnly())
        colors.setColor(QPalette::Base, colors.color(QPalette::Button));
    else if (backColor_.isValid())
        colors.setColor(QPalette::Base, backColor_);
    setPalette(colors);
}

// Recognises only a button placed directly in a QDialogButtonBox with the reject role. The
// const_cast is there because buttonRole takes a non-const pointer.
bool CExpEdit::IsCancelButton(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button)
        return false;
    const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
    return box && box->buttonRole(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::RejectRole;
}

// Without a selection selectionStart() is -1, so the cursor stands in for it.
int CExpEdit::SelectionStartOrCursor() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void CExpEdit::PasteChecked()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!isReadOnly() && data && data->hasText() && rules_.PasteFits(data->text(), text(), selectedText()))
        paste();
    else
        QApplication::beep();
}

void CExpEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        cancelPending_ = true;
    // Caught first, because QLineEdit would paste on this key without the length test.
    if (event->matches(QKeySequence::Paste)) {
        PasteChecked();
        return;
    }
    const QString typed = event->text();
    // Keys without text, such as the arrows, and control characters such as Backspace skip the
    // filter, so a full box can still be edited.
    const bool control = typed.isEmpty() || std::any_of(typed.begin(), typed.end(), [](QChar c) {
                             return c.unicode() < 0x20 || c.unicode() == 0x7F;
                         });
    if (!control && !isReadOnly()) {
        switch (rules_.FilterKey(typed, text(), SelectionStartOrCursor(), selectedText())) {
        case ExpEditRules::Key::Accept:
            break;
        case ExpEditRules::Key::NoRoom:
            return;
        case ExpEditRules::Key::Refuse:
            // Shortcuts with Ctrl pass whatever their character.
            if (!(event->modifiers() & Qt::ControlModifier)) {
                QApplication::beep();
                return;
            }
            break;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Text from an input method is held to the same rules as typed characters.
void CExpEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const ExpEditRules::Key key = rules_.FilterKey(commit, text(), SelectionStartOrCursor(), selectedText());
    if (key == ExpEditRules::Key::Accept) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (key == ExpEditRules::Key::Refuse)
        QApplication::beep();
    // The refused text is left out, but the composition part goes on, so that QLineEdit's view of
    // the input method stays current.
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
}

void CExpEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // The standard action is wired to paste(); without the disconnect both slots would run
            // and the length test would be bypassed.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CExpEdit::PasteChecked);
        }
    }
    menu->exec(event->globalPos());
}

void CExpEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    savedText_ = text();
    // Coming back from another window or a menu, the box is as the user left it.
    if (selectAllOnFocus_ && FormModule::FocusMoved(*event))
        QTimer::singleShot(0, this, [this] {
            if (window()->focusWidget() == this)
                selectAll();
        });
}

void CExpEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Opening the box's own menu, another window or leaving the program is no leaving.
    if (!FormModule::FocusMoved(*event))
        return;
    // The application already names the widget that receives the focus at this point.
    if (IsCancelButton(QApplication::focusWidget()))
        cancelPending_ = true;
    if (modified_ && !cancelPending_) {
        // Cleared before the message opens, so that a focus change meanwhile does not check the
        // same text again.
        modified_ = false;
        const ExpEditRules::Check check = rules_.CheckText(text());
        if (check != ExpEditRules::Valid) {
            const RefusedInput input;
            MessageBoxes::Show(this, {rules_.CheckMessage(check), QStringLiteral("入力確認"),
                                      MessageBoxes::Icon::Warning});
            input.Stop();
            setText(savedText_);
            // setText has just set the flag again.
            modified_ = false;
            // Waits until the present focus change is finished before the box is entered again.
            QTimer::singleShot(0, this, [box = QPointer<CExpEdit>(this)] {
                if (box)
                    FormModule::EnterAnew(*box);
            });
            return;
        }
    }
    // Brings the number into its standard form, for instance "1.5" to "1.50" with two decimals.
    // This also happens when the check was skipped. The flag is cleared after it because setText
    // may set it.
    if (rules_.mode == ExpEditRules::Decimal)
        setText(rules_.ValueText(GetValue()));
    modified_ = false;
    cancelPending_ = false;
}
