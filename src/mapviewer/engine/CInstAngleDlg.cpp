/*
 * Lists the instruments of all the given kinds in one table, with an entry box for each direction
 * angle, and hands the edited records to a callback. The constructor flattens the states into
 * rows; places_ and angles_ grow in step, so one row number finds both the record and its box.
 * Ending the dialog runs through done, which on OK asks EditedStates for a checked copy. The
 * records in states_ stay as they were handed in.
 */
#include "mapviewer/engine/CInstAngleDlg.h"

#include "common/FormModule.h"
#include "mapviewer/engine/KindDialogTraits.h"
#include "mapviewer/engine/NumberEntryBox.h"
#include "platform/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The order must match the header labels and the column count set in the constructor.
enum AngleTableColumn { AngleKindColumn, AngleNameColumn, AngleValueColumn };

} // namespace

CInstAngleDlg::CInstAngleDlg(QWidget* owner, std::vector<KindDialogState> states, Ended ended)
    : QDialog(owner), states_(std::move(states)), ended_(std::move(ended)), table_(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("計器の向き"));
    setModal(false);
    table_->setObjectName(QStringLiteral("angles"));
    table_->setTabKeyNavigation(false);
    table_->setColumnCount(3);
    table_->setHorizontalHeaderLabels({QStringLiteral("種類"), QStringLiteral("計器名"), QStringLiteral("向き (度)")});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows follow the states in the order given, then the instruments within each: with 2
    // instruments in the first state and 3 in the second, row 2 has the place {1, 0}.
    for (size_t s = 0; s < states_.size(); ++s)
        for (size_t i = 0; i < states_[s].instruments.size(); ++i)
            places_.push_back({s, i});
    table_->setRowCount(int(places_.size()));
    for (int row = 0; row < int(places_.size()); ++row) {
        const KindDialogState& state = states_[places_[size_t(row)].state];
        const KindDialogInstrument& instrument = state.instruments[places_[size_t(row)].instrument];
        table_->setItem(row, AngleKindColumn, new QTableWidgetItem(TraitsOf(state.kind).Name()));
        table_->setItem(row, AngleNameColumn, new QTableWidgetItem(instrument.name));
        auto* angle = new NumberEntryBox(instrument.directionAngle, table_);
        angle->setObjectName(QStringLiteral("angle%1").arg(row));
        angle->setFrame(false);
        table_->setCellWidget(row, AngleValueColumn, angle);
        angles_.push_back(angle);
    }
    table_->resizeColumnsToContents();
    // Room beside the longest kind name for the cell's focus frame.
    table_->setColumnWidth(AngleKindColumn, table_->columnWidth(AngleKindColumn) + 12);
    table_->setColumnWidth(AngleNameColumn, std::max(table_->columnWidth(AngleNameColumn), 140));
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    // QDialog's accept and reject both end in the virtual done, which is where the entries get
    // checked.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(places_.empty() ? QStringLiteral("向きを設定する計器がありません。")
                                                 : QStringLiteral("計器ごとの向きを度で入力してください。"),
                                 this));
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(420, 360);
}

std::optional<std::vector<KindDialogState>> CInstAngleDlg::EditedStates()
{
    // The angles go into a copy, so a box that fails halfway down leaves no half-edited records
    // behind.
    std::vector<KindDialogState> edited = states_;
    for (size_t row = 0; row < places_.size(); ++row) {
        const std::optional<double> angle = angles_[row]->Value();
        KindDialogState& state = edited[places_[row].state];
        KindDialogInstrument& instrument = state.instruments[places_[row].instrument];
        // Only the first failing row is reported; the rows after it are not looked at until the
        // next try.
        if (!angle) {
            MessageBoxes::Show(this, {QStringLiteral("%1「%2」の向きには数値を入力してください。")
                                          .arg(TraitsOf(state.kind).Name(), instrument.name),
                                      QStringLiteral("入力確認"), MessageBoxes::Icon::Warning});
            // The scroll goes by the name cell, because the angle column holds widgets and has no
            // table item to scroll to.
            table_->scrollToItem(table_->item(int(row), AngleNameColumn));
            FormModule::EnterAnew(*angles_[row]);
            return std::nullopt;
        }
        instrument.directionAngle = *angle;
    }
    return edited;
}

void CInstAngleDlg::done(int result)
{
    std::optional<std::vector<KindDialogState>> edited;
    if (result == QDialog::Accepted) {
        edited = EditedStates();
        // Leaving without QDialog::done keeps the dialog open, with the entries as typed.
        if (!edited)
            return;
    }
    QDialog::done(result);
    // The member is emptied before the call, so a second done, even one from inside the callback,
    // reports nothing.
    if (Ended ended = std::exchange(ended_, nullptr))
        ended(std::move(edited));
}
