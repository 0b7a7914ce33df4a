/*
 * A right-aligned line edit for a number, which remembers the value and text it started with so
 * that an untouched entry loses no precision.
 */
#include "mapviewer/engine/NumberEntryBox.h"

#include <cmath>

NumberEntryBox::NumberEntryBox(double value, QWidget* parent)
    : QLineEdit(parent), shown_(value), shownText_(TextOf(value))
{
    setText(shownText_);
    setMaxLength(32);
    setAlignment(Qt::AlignRight);
}

QString NumberEntryBox::TextOf(double value) { return QString::number(value, 'g', 10); }

std::optional<double> NumberEntryBox::Value() const
{
    // The text holds ten significant digits: 1/3 shows as 0.3333333333. While it is unchanged the
    // full value is returned instead of the shortened one.
    if (text() == shownText_ && std::isfinite(shown_))
        return shown_;
    bool ok = false;
    // KC normalization turns full-width digits into ASCII ones, so "１２" reads as 12. Empty,
    // malformed or non-finite input gives no value.
    const double value = text().normalized(QString::NormalizationForm_KC).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
