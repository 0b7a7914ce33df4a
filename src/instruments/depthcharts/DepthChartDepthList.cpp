#include "instruments/depthcharts/DepthChartDepthList.h"

#include "common/Values.h"
#include "drawing/StylePicker.h"

#include <QComboBox>

#include <algorithm>

namespace {

constexpr int DepthListDropRows = 20;
// What the list adds to its icon's width.
constexpr int IconGap = 4;

// The list sized from its contents length, far wider than the widest depth
// ("9999.00"), instead of by measuring each of up to a hundred entries. That
// policy keeps room for an icon: one character of the length is given to it,
// so the list keeps the width it had.
void SizeFromLength(QComboBox& list)
{
    const int character = list.fontMetrics().horizontalAdvance(u'X');
    // A dialog's lists hand the sizing to QComboBox only when first dropped down.
    if (auto* picker = qobject_cast<StylePicker*>(&list)) {
        if (picker->SizedFromContentsLength())
            return;
        picker->SizeFromContentsLength(list.minimumContentsLength() - 1);
        picker->SetPictureSize(QSize(std::max(0, character - IconGap), 0));
        return;
    }
    if (list.sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon)
        return;
    list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list.setMinimumContentsLength(list.minimumContentsLength() - 1);
    list.setIconSize(QSize(std::max(0, character - IconGap), 0));
}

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
    SizeFromLength(list);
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
