#include "exchange/xml/XMLExpandForm.h"
#include "exchange/xml/XMLSelectForm.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"

#include <algorithm>
#include <functional>

namespace {

// The chooser on a series instrument, then `save` when saving was chosen;
// true when a sheet was read.
template <typename Table>
bool ShowChooser(QWidget* owner, int32_t kind, const Table& table, int32_t index, int32_t insertAt,
                 const std::function<void(int32_t index, int32_t insertAt)>& save = {})
{
    if (index < 0 || size_t(index) >= table.size())
        return false;
    XMLSelectForm chooser(owner);
    chooser.Kind = kind;
    chooser.Index1 = index;
    chooser.InsertID = std::clamp(insertAt, 0, std::max(table[size_t(index)].PointCount, 0));
    chooser.exec();
    if (!chooser.DialogOK)
        return false;
    if (chooser.IsLoadXML)
        return true;
    if (save)
        save(index, chooser.InsertID);
    return false;
}

} // namespace

namespace XMLTiltModule {

QString SaveUnavailableReason()
{
    return QStringLiteral("（保存） 地盤傾斜計の計算表がまだ作れないため、XMLファイルに保存できません。");
}


bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt)
{
    return ShowChooser(owner, KindTilt, TiltGauges, index, insertAt);
}

} // namespace XMLTiltModule

namespace XMLExpandModule {


bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt)
{
    return ShowChooser(owner, KindExpand, ExpandGauges, index, insertAt, [owner](int32_t i, int32_t at) {
        XMLExpandForm form(owner);
        form.Index1 = i;
        form.InsertID = at;
        form.exec();
    });
}

} // namespace XMLExpandModule
