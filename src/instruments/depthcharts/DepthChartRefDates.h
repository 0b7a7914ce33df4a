#pragma once

class ColDate;
class QLabel;

// The reference dates of a variation-by-depth chart as its settings dialogs
// show them: the first date in the date label, and "など" beside it with every
// date in the label's tooltip when there is more than one.
namespace DepthChartRefDates {

// "など" shown and the tooltip set for two or more dates; hidden and empty otherwise.
void ShowMore(QLabel& dateLabel, QLabel& moreLabel, const ColDate& dates);
// "など" hidden and the tooltip emptied.
void HideMore(QLabel& dateLabel, QLabel& moreLabel);

} // namespace DepthChartRefDates
