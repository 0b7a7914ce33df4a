#pragma once

#include <QLineEdit>

#include <optional>

// A box for one real number of the engine's dialogs. It shows its value
// shortly and hands the value back unchanged while its text is, so opening a
// dialog and pressing OK never rounds what the plan holds.
class NumberEntryBox : public QLineEdit {
public:
    explicit NumberEntryBox(double value, QWidget* parent = nullptr);

    // The finite number the box holds; none for an empty box or a text that is
    // no number. Full-width digits count as digits.
    std::optional<double> Value() const;

    // The short text a value is shown with.
    static QString TextOf(double value);

private:
    double shown_;
    QString shownText_;
};
