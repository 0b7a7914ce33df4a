#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

// What the regression's dialogs share: the size of their plot box, the
// colour of their grids' heading cells and their named labels.
namespace RegressionDialogParts {

inline constexpr double PlotWidthTwips = 6795;
inline constexpr double PlotHeightTwips = 6435;
inline const QColor HeadingColour(200, 255, 160);

// A label named like the form's control.
inline QLabel* NamedLabel(const QString& name, const QString& text = QString())
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace RegressionDialogParts
