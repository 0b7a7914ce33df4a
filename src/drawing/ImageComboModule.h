#pragma once

#include "drawing/StyleImageLists.h"

#include <QString>

#include <cstdint>

class QComboBox;

// Fills the style pickers (combo boxes whose entries show a picture and a name)
// from the drawing vocabulary and converts between the selected entry and its
// code: entry i of a filled picker stands for code i of its table. A dialog's
// pickers are StylePicker (same look, far cheaper to open); any QComboBox
// takes the same fill.
namespace ImageComboModule {

// Picker kinds (StyleComboKind).
enum StyleComboKind : int16_t {
    ColorCombo = 0,     // palette colour codes, 16
    LineStyleCombo = 1, // line-style codes, 15
    MarkCombo = 2,      // mark kinds, 11
    HatchCombo = 3,     // hatch kinds, 7
    ThicknessCombo = 4, // solid line thicknesses: the first three line styles
};

// Gives the picker an image list (nullptr takes it away); entries added later
// show its pictures.
void SetImageList(QComboBox& picker, const StyleImageLists::ImageList* images);
// Appends an entry with the text and, when the picker has an image list that
// holds it, the picture of zero-based image number `image`.
void AddComboItem(QComboBox& picker, const QString& text, int16_t image);
// Selects the entry at the position; a position outside the entries selects the
// first one, so a picker never loses its selection.
void SetComboIndex(QComboBox& picker, int16_t position);
// The position of the selected entry; 0 when none is selected.
int16_t GetComboIndex(const QComboBox& picker);
// Refills the picker with the entries of the kind and selects the position. Any
// other kind leaves the picker as it was.
void FillStyleCombo(int16_t kind, QComboBox& picker, int16_t position);

} // namespace ImageComboModule
