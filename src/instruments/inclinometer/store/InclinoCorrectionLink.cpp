#include "instruments/inclinometer/store/InclinoCorrectionLink.h"

#include "common/DataFileError.h"

// Interim: the correction settings object is not built yet, so records carry
// none and files holding its block cannot be read or written.
namespace InclinoCorrectionLink {

std::shared_ptr<CTaoreNejireHoseiInfo> NewSettings()
{
    return nullptr;
}

std::shared_ptr<CTaoreNejireHoseiInfo> CloneSettings(const std::shared_ptr<CTaoreNejireHoseiInfo>&)
{
    return nullptr;
}

std::shared_ptr<CTaoreNejireHoseiInfo> LoadSettings(BinaryReader&, const QString&)
{
    throw DataFileError(QStringLiteral("補正設定を読み込めません。"));
}

void SaveSettings(BinaryWriter&, const std::shared_ptr<CTaoreNejireHoseiInfo>&, const QString&)
{
    throw DataFileError(QStringLiteral("補正設定を書き込めません。"));
}

} // namespace InclinoCorrectionLink
