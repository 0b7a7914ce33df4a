/*
 * Creates, copies, loads and saves CTaoreNejireHoseiInfo settings through shared pointers, so
 * callers can hold them without including the class's header.
 */
#include "instruments/inclinometer/store/InclinoCorrectionLink.h"

#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"

namespace InclinoCorrectionLink {

std::shared_ptr<CTaoreNejireHoseiInfo> NewSettings()
{
    return std::make_shared<CTaoreNejireHoseiInfo>();
}

std::shared_ptr<CTaoreNejireHoseiInfo> CloneSettings(const std::shared_ptr<CTaoreNejireHoseiInfo>& source)
{
    if (!source)
        return nullptr;
    // The copy gets an owner of its own, so changing it leaves the source alone.
    return std::shared_ptr<CTaoreNejireHoseiInfo>(source->Clone());
}

std::shared_ptr<CTaoreNejireHoseiInfo> LoadSettings(BinaryReader& file, const QString& version)
{
    auto settings = std::make_shared<CTaoreNejireHoseiInfo>();
    settings->FileLoad(file, 0, version);
    return settings;
}

void SaveSettings(BinaryWriter& file, const std::shared_ptr<CTaoreNejireHoseiInfo>& settings, const QString& version)
{
    if (settings) {
        settings->FileSave(file, 0, version);
        return;
    }
    // Default settings are written for null because LoadSettings reads a block unconditionally;
    // leaving it out would shift everything after it.
    CTaoreNejireHoseiInfo{}.FileSave(file, 0, version);
}

} // namespace InclinoCorrectionLink
