#pragma once

#include "common/FormModule.h"

#include <QColor>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QString>

// What the regression's dialogs share: the size of their plot box, the
// colour of their grids' heading cells, their named labels and number boxes,
// and how their range lines write a bound.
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

// A right-aligned number box `chars` digits wide, named like the form's
// control; Up, Down and Enter move the focus, entering selects the text.
inline QLineEdit* NumberBox(const QString& name, int chars, QWidget* parent = nullptr)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 16);
    FormModule::UseEntryConvention(box);
    return box;
}

// A bound as a range line writes it: the shortest decimal text of the
// number ("0.001", "99999.9", "-5").
inline QString BoundText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace RegressionDialogParts
