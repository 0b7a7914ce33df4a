#include "document/ValuInfoModule.h"

#include "document/CValueInfo.h"
#include "platform/MessageBoxes.h"

namespace ValuInfoModule {

CDateValueInfo NewDateValueInfo(double aMin, double aMax, double aNullValue, int16_t aFormatType)
{
    return CValueInfo::NewDateValueInfo(aMin, aMax, aNullValue, aFormatType);
}

std::optional<CDblValueInfo> ToDblValueInfo(const QVariant& object)
{
    if (object.metaType() != QMetaType::fromType<CDblValueInfo>())
        return std::nullopt;
    return object.value<CDblValueInfo>();
}

void ShowWarning(const QString& prompt)
{
    MessageBoxes::Show(nullptr, prompt, MessageBoxes::Icon::Warning, QMessageBox::Ok);
}

} // namespace ValuInfoModule
