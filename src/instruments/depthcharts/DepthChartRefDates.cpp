/*
 * Keeps the extra label and the tooltip in step: a list of fewer than two dates goes through
 * HideMore, which also clears what a longer list left behind.
 */
#include "instruments/depthcharts/DepthChartRefDates.h"

#include "common/ColDate.h"
#include "common/basCommonLists.h"

#include <QLabel>

namespace DepthChartRefDates {

void ShowMore(QLabel& dateLabel, QLabel& moreLabel, const ColDate& dates)
{
    if (dates.count() < 2) {
        HideMore(dateLabel, moreLabel);
        return;
    }
    moreLabel.setVisible(true);
    dateLabel.setToolTip(basCommon::DateListText(dates));
}

void HideMore(QLabel& dateLabel, QLabel& moreLabel)
{
    moreLabel.setVisible(false);
    dateLabel.setToolTip(QString());
}

} // namespace DepthChartRefDates
