/*
 * Turns a date list into one line of text, in list order.
 */
#include "common/basCommonLists.h"

#include "common/ColDate.h"
#include "common/LocaleDate.h"

#include <QStringList>

namespace basCommon {

QString DateListText(const ColDate& dates)
{
    QStringList texts;
    // Items count from 1, up to count() itself.
    for (int32_t i = 1; i <= dates.count(); ++i)
        texts << LocaleDate::StandardDateText(dates.Item(i));
    return texts.join(QLatin1Char(','));
}

} // namespace basCommon
