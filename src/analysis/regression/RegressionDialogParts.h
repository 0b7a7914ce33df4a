#pragma once

#include "common/FormModule.h"

#include <QButtonGroup>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QLineEdit>
#include <QString>

#include <array>

// What the regression's dialogs share: the size of their plot box, the
// colour of their grids' heading cells, their named labels, number boxes and
// option rows,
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

// A row of option buttons of one group, named prefix0, prefix1...
template <size_t N>
QHBoxLayout* OptionRow(std::array<QRadioButton*, N>& options, const QString& prefix,
                       const std::array<const char16_t*, N>& captions, QObject* owner)
{
    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(owner);
    for (size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(QString::fromUtf16(captions[i]));
        options[i]->setObjectName(prefix + QString::number(i));
        group->addButton(options[i], int(i));
        row->addWidget(options[i]);
    }
    row->addStretch(1);
    return row;
}

// A bound as a range line writes it: the shortest decimal text of the
// number ("0.001", "99999.9", "-5").
inline QString BoundText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace RegressionDialogParts
