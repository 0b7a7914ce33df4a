#pragma once

// The control-building steps both scatter settings dialogs (the single
// figure's and the matrix's) take alike, so that their controls carry the
// same names, limits and sizes.

#include <QComboBox>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class SpreadGrid;

namespace ScatterDialogParts {

QLabel* NewLabel(const QString& caption, const QString& name, QWidget* parent);
QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent);
QLineEdit* NewBox(const QString& name, QWidget* parent);

template <class Box = QComboBox>
QComboBox* NewCombo(const QString& name, QWidget* parent)
{
    auto* combo = new Box(parent);
    combo->setObjectName(name);
    return combo;
}

// "name_index", the name a control of an indexed set carries.
QString Indexed(const char* name, int16_t index);

// The read-only one-row grid of the observed period (start, end).
void SetUpTermGrid(SpreadGrid& grid);

// The axis scale grid: an automatic check and a value a scale row for X and
// for Y, each axis with its own limit and decimals.
SpreadGrid* NewScaleGrid(QWidget* parent, const std::array<double, 2>& limits,
                         const std::array<int, 2>& decimals);

} // namespace ScatterDialogParts
