#pragma once

#include "site/entry/EntryForm.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The entry window "孔内水位" of one water-level instrument: its readings as
// entered values (stored value plus the pipe height) with the level below
// ground and the water-surface elevation worked out beside them, under the
// hole-mouth elevation, the pipe height and the level option.
class WaterForm : public EntryForm {
    Q_OBJECT
public:
    WaterForm(const QString& name, int32_t slot, QWidget* parent = nullptr);

    // The grid's columns for the instrument's decimal digits (3, else 4) and
    // level option: with option 1 the typed value is the level itself, so the
    // level column is hidden and the value column carries its heading.
    static EntryKind Kind(int32_t digits, int16_t pipeType);
    // The decimals the window shows and takes for Header.DecimalDigits.
    static int32_t DecimalsOf(int32_t decimalDigits) { return decimalDigits == 3 ? 3 : 4; }

    std::array<QRadioButton*, 2> OptPipetype{};
    QToolButton* cmdHelp;

protected:
    void FillHeader() override;

private:
    EntryKind MakeKind(int32_t digits, int16_t pipeType);
    // Column 7 the level below ground, column 8 the water-surface elevation.
    QString DerivedText(int32_t index, int derived) const;
    void PipeTypeClicked(int16_t pipeType);
    void SetPipeTypeLayout(int16_t pipeType);
    void ShowReferBox();

    QLineEdit* Text1;
    QLineEdit* PipeHeightEdit;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* LblTani;
    int32_t digits_ = 3;
};
