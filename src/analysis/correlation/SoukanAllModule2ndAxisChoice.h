#pragma once

#include <cstdint>
#include <span>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class SpreadGrid;

// The axis controls that the scatter dialogs share: the kind combo, the refill
// of an axis after its kind changed, the enabled states that follow from the
// chosen instrument and the locking of the axis-scale grid. The dialogs pass
// their controls as arrays indexed by the axis (0 horizontal, 1 vertical);
// an axis index outside an array changes nothing. Nothing here keeps state.
namespace SoukanAllModule2nd {

template <class Control>
using AxisControls = std::span<Control* const>;

// Clears the combo and adds the names of the offered kinds in combo order,
// none of them chosen.
void SetKindCombo(QComboBox& combo);

// Refills axis `axis` after its kind combo (Combo1) changed: the instrument
// combo (Combo2) lists the kind's instruments with none chosen; the item combo
// (ComboKind) or, for the depth kinds, the depth box (TextDep) under the
// caption "深度(共通)" of its label (LabelDep); the sub-item combo (Combo4) and
// its label; the effective-rainfall button (CommandJikkou) shown for rain
// only. For the pipe strain gauge and rain it ends with SetAxisOptionsByKeiki.
// The combos report only the entry finally chosen, never one passed while
// they are filled.
void ChangeDataKind(int axis, AxisControls<QComboBox> Combo1, AxisControls<QComboBox> Combo2,
                    AxisControls<QComboBox> Combo4, AxisControls<QComboBox> ComboKind,
                    AxisControls<QAbstractButton> CommandJikkou, AxisControls<QLabel> LabelDep,
                    AxisControls<QLineEdit> TextDep, AxisControls<QLabel> subItemLabels,
                    bool effectiveRainDefault);

// The enabled states that depend on the instrument chosen on axis `axis`: a
// one-direction pipe strain gauge (or none) offers only its X component;
// effective rainfall is offered only for a rain gauge of daily or hourly
// readings. Without a rain gauge chosen the item shows "実効雨量" when
// `effectiveRainDefault`, else "降水量". Other kinds change nothing.
void SetAxisOptionsByKeiki(AxisControls<QComboBox> Combo1, AxisControls<QComboBox> Combo2,
                           AxisControls<QComboBox> ComboKind, AxisControls<QComboBox> Combo4,
                           AxisControls<QAbstractButton> CommandJikkou, int axis, bool effectiveRainDefault);

// Locks the whole axis-scale grid (columns 1 to 4, rows 1 to 5) while an axis
// lacks its instrument's first observation date (cell 1, 1 of its term grid)
// or, for a depth kind, its depth; otherwise the "自動" columns 1 and 3 are
// open and each value cell is locked exactly while its "自動" is ticked.
void SetScaleGridEnabled(AxisControls<QComboBox> Combo1, AxisControls<QLineEdit> TextDep, const SpreadGrid& vaTermX,
                         const SpreadGrid& vaTermY, SpreadGrid& vaSpreadAxisText);

} // namespace SoukanAllModule2nd
