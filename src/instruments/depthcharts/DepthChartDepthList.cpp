#include "instruments/depthcharts/DepthChartDepthList.h"

#include "common/Values.h"

#include <QComboBox>

namespace {

constexpr int DepthListDropRows = 20;

} // namespace

namespace DepthChartDepthList {

QStringList Texts(const std::vector<double>& depths)
{
    QStringList texts;
    texts.reserve(int(depths.size()));
    for (const double depth : depths)
        texts << (depth == MissingValue ? QStringLiteral("x") : QString::number(depth, 'f', 2));
    return texts;
}

void Fill(QComboBox& list, const QStringList& texts)
{
    list.clear();
    list.addItems(texts);
    list.addItem(QStringLiteral("なし"));
    list.setCurrentIndex(-1);
    // As the other lists of the rows: a style sheet per list would cost more than the list.
    list.setMaxVisibleItems(DepthListDropRows);
}

double DepthAt(const std::vector<double>& depths, int entry)
{
    return entry >= 0 && size_t(entry) < depths.size() ? depths[size_t(entry)] : MissingValue;
}

} // namespace DepthChartDepthList
