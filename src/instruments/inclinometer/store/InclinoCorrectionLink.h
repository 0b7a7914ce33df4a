#pragma once

#include <QString>

#include <memory>

class BinaryReader;
class BinaryWriter;
class CTaoreNejireHoseiInfo;

// The store's few uses of the correction settings object, kept in one place.
namespace InclinoCorrectionLink {

// New settings with their own defaults.
std::shared_ptr<CTaoreNejireHoseiInfo> NewSettings();
// A clone of `source`; none for none.
std::shared_ptr<CTaoreNejireHoseiInfo> CloneSettings(const std::shared_ptr<CTaoreNejireHoseiInfo>& source);
// New settings filled from the block of the inclinometer file; a bad block
// throws DataFileError.
std::shared_ptr<CTaoreNejireHoseiInfo> LoadSettings(BinaryReader& file, const QString& version);
// Writes the block of `settings` (new defaults for none).
void SaveSettings(BinaryWriter& file, const std::shared_ptr<CTaoreNejireHoseiInfo>& settings, const QString& version);

} // namespace InclinoCorrectionLink
