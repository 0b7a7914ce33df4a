#pragma once

#include "mapviewer/request/GeoPoint.h"

#include <QColor>
#include <QLineEdit>
#include <QString>

class QAbstractButton;

// What a checked edit box accepts. Lengths are bytes of the Japanese code page.
struct ExpEditRules {
    enum Mode { AnyText = 0, Integer = 1, Decimal = 2 };
    // A bound or the empty value is set when it differs from this.
    static constexpr double Unset = Geo::UnsetCoordinate;

    int mode = AnyText;
    int maxLength = 30000;
    double minimum = Unset;
    double maximum = Unset;
    // The value of an empty box.
    double emptyValue = Unset;
    // Decimal places allowed; a negative n asks the last -n digits of the
    // integer part to be 0.
    int decimals = 0;

    enum Check { Valid = 0, NotANumber = 1, OutOfRange = 2, TooManyDecimals = 3 };
    Check CheckText(const QString& text) const;
    // The message for a failed check, empty for Valid.
    QString CheckMessage(Check check) const;

    // The number of a text, 0 for one that is none ("-", ".").
    static double TextNumber(const QString& text);
    // The value of a text: the empty value when it is empty.
    double TextValue(const QString& text) const;
    // The value as the box shows it: exactly the box's decimals, empty for the empty value.
    QString ValueText(double value) const;

    enum class Key { Accept, Refuse, NoRoom };
    // Whether `typed` may replace the selection (`selectionStart`, `selected`)
    // of `text`. NoRoom is dropped silently, Refuse with a beep.
    Key FilterKey(const QString& typed, const QString& text, int selectionStart, const QString& selected) const;
    // A paste must fit whole in the room left; it is not filtered by mode.
    bool PasteFits(const QString& pasted, const QString& text, const QString& selected) const;
};

// An edit box of text, integers or decimals with a byte-length limit, checked
// when it is left: an entry that fails keeps the user in the box with the text
// it had when it got the focus, after a message, and the click that took the
// focus reaches nothing (RefusedInput). Leaving it for Cancel, or
// after Escape, checks nothing, so a dialog can always be cancelled.
class CExpEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CExpEdit(QWidget* parent = nullptr);

    ExpEditRules& Rules() { return rules_; }
    const ExpEditRules& Rules() const { return rules_; }
    void SetSelectAllOnFocus(bool selectAll) { selectAllOnFocus_ = selectAll; }
    // A read-only box takes no focus, shows no text cursor and stands on the
    // button face.
    void SetReadOnly(bool readOnly);
    // The text and the background of an editable box; invalid colours stand
    // for the system's.
    void SetColors(const QColor& text, const QColor& background);

    double GetValue() const { return rules_.TextValue(text()); }
    void SetValue(double value) { setText(rules_.ValueText(value)); }

    // A button that cancels its dialog (the reject role of a button box).
    static bool IsCancelButton(const QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int SelectionStartOrCursor() const;
    void ApplyColors();
    void PasteChecked();

    ExpEditRules rules_;
    QString savedText_;
    bool modified_ = false;
    bool cancelPending_ = false;
    bool selectAllOnFocus_ = true;
    QColor textColor_;
    QColor backColor_;
};
