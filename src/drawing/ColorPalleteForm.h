#pragma once

#include "drawing/ColorPalette.h"

#include <QDialog>

#include <functional>
#include <memory>

class QTableWidget;
class QvColorDialog;

// Lets the user rename the 16 palette colours and change their RGB values, or
// return to the default palette. The palette is changed only on OK; then
// `applied` runs (the owner marks the site changed and redraws every sheet).
class ColorPalleteForm : public QDialog {
    Q_OBJECT
public:
    ColorPalleteForm(ColorPalette& palette, std::function<void()> applied, QWidget* parent = nullptr);
    ~ColorPalleteForm() override;

    // Grid columns (zero-based): name, red, green, blue, sample.
    enum Column { NameColumn = 0, RedColumn = 1, GreenColumn = 2, BlueColumn = 3, SampleColumn = 4 };

private:
    void FillRows(const std::array<QString, ColorPalette::Size>& names,
                  const std::array<int32_t, ColorPalette::Size>& colours);
    void ColorSamples();
    int32_t RowColor(int row) const;
    void SampleDoubleClicked(int row, int column);
    void CommandDefaultClick();
    void CommandOKClick();

    ColorPalette& palette_;
    std::function<void()> applied_;
    QTableWidget* Grid;
    // Made at the first double-click and kept, so custom colours carry over.
    std::unique_ptr<QvColorDialog> colorDialog_;
    bool coloring_ = false;
};
