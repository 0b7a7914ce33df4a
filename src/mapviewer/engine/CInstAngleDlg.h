#pragma once

#include "mapviewer/engine/KindDialogState.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class NumberEntryBox;
class QTableWidget;

// The direction angle of every instrument of the five kinds, one row each.
// Modeless; it edits its own copy of the kinds' records and hands them back
// on OK.
class CInstAngleDlg : public QDialog {
    Q_OBJECT
public:
    // Told once when the dialog ends: the edited records after OK, none after Cancel.
    using Ended = std::function<void(std::optional<std::vector<KindDialogState>> accepted)>;

    CInstAngleDlg(QWidget* owner, std::vector<KindDialogState> states, Ended ended);

    // The records with the angles the boxes hold; none, after telling the
    // user, while a box holds no number.
    std::optional<std::vector<KindDialogState>> EditedStates();

    // The angle box of an instrument, in the order of the rows.
    NumberEntryBox* AngleBox(int row) const { return angles_[size_t(row)]; }
    int RowCount() const { return int(angles_.size()); }

protected:
    void done(int result) override;

private:
    // Where the instrument of a row is in the records.
    struct RowPlace {
        size_t state;
        size_t instrument;
    };

    std::vector<KindDialogState> states_;
    Ended ended_;
    QTableWidget* table_;
    std::vector<RowPlace> places_;
    std::vector<NumberEntryBox*> angles_;
};
