#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class CFigTitle;
class ColFigure;

// What every shipped template sheet shares: the paper and frame, and the
// title row over the figures.
namespace ShippedTemplates::detail {

// The template bytes of an A3 landscape sheet holding `figures` (listed from
// the frame's origin upwards), laid out across the frame's width and stacked
// from its origin, with the description `remark`.
QByteArray LandscapeA3(const QString& remark, ColFigure& figures);

// A title row of `text` in 6 mm letters, 20 mm high.
std::unique_ptr<CFigTitle> TitleRow(const QString& text);

} // namespace ShippedTemplates::detail
