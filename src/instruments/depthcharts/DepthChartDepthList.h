#pragma once

#include <QStringList>

#include <vector>

class QComboBox;

// The depth list of a row of the variation-by-depth settings dialogs: one
// entry per depth row of the reference survey ("x" for a row without a
// depth), then "なし".
namespace DepthChartDepthList {

// The entries of the depth rows, without "なし".
QStringList Texts(const std::vector<double>& depths);
// The list filled anew with the entries and "なし", nothing selected.
void Fill(QComboBox& list, const QStringList& texts);
// The depth an entry stands for: MissingValue for "x", "なし" and no entry.
double DepthAt(const std::vector<double>& depths, int entry);

} // namespace DepthChartDepthList
