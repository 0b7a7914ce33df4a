#include "document/ProgramSheets.h"

#include "document/ColDrawInfo.h"

#include <memory>

namespace {
std::unique_ptr<ColDrawInfo>& Instance()
{
    static std::unique_ptr<ColDrawInfo> sheets = std::make_unique<ColDrawInfo>();
    return sheets;
}
} // namespace

namespace ProgramSheets {

ColDrawInfo& Current()
{
    return *Instance();
}

void Replace()
{
    Instance() = std::make_unique<ColDrawInfo>();
}

} // namespace ProgramSheets
