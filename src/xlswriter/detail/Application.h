#pragma once

#include "xlswriter/detail/Workbook.h"

#include <memory>
#include <vector>

namespace QvXls::detail {

// The open workbooks of one writer: the output first, the templates after it
// in opening order.
struct Application {
    std::vector<std::shared_ptr<Workbook>> workbooks;
};

} // namespace QvXls::detail
