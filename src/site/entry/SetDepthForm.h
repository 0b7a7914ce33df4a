#pragma once

#include "files/InstrumentKind.h"

#include <QDialog>

#include <array>
#include <cstdint>

class DepthGridTarget;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "深度の間隔": lays a regular depth column, from a start depth down at a
// chosen pitch to the drilled depth, into the current survey of a borehole
// instrument (inclinometer, pipe strain gauge, multi-layer gauge) or into all
// its surveys, keeping the readings. On OK it changes the instrument, marks it
// modified and has the entry window in pool slot "Tag" show it again; Cancel
// changes nothing.
class SetDepthForm : public QDialog {
    Q_OBJECT
public:
    explicit SetDepthForm(QWidget* parent = nullptr);

    // Set before each showing: the instrument's kind, its surveys and the
    // drilled depth shown at opening (MissingValue: blank).
    int16_t Kind = KindInclino;
    DepthGridTarget* Target = nullptr;
    double opText2 = 0;

    // Shows the dialog for the instrument of `target`, called from the entry
    // window in pool slot `slot`.
    static void Ask(QWidget* owner, int16_t kind, int32_t slot, DepthGridTarget& target);

    int exec() override;
    // Writes the depths; run once the dialog closes with OK.
    void SetDepth();

    QLineEdit* Text1; // start depth
    QLineEdit* Text2; // drilled depth
    // By pitch index: 0.25, 0.50, 1.00 and 2.00 m.
    std::array<QRadioButton*, 4> Option1{};
    QCheckBox* Check1; // every survey
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void StartLeft();
    bool CheckInput();
    // The drilled depth in centimetres when it gives at least one and at most
    // the grid's rows from the start depth at the pitch; the message otherwise.
    bool DrilledDepthFits(int32_t start, int32_t pitch, int32_t& drilled);

    bool okFlg_ = false;
    int16_t pitchIndex_ = -1;
    double lastStart_ = 1.0;
};
