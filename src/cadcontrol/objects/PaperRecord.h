#pragma once

#include <cstdint>

namespace Brindle {

// The paper of a drawing, in millimetres; the paper lies centred on the paper
// coordinates' zero point.
struct PaperRecord {
    double width = 500.0;
    double height = 500.0;
    double edgeSize = 10.0;
    int32_t type = 2;

    friend bool operator==(const PaperRecord&, const PaperRecord&) = default;
};

// The standard size of a paper type 0 to 13, width the longer side; false for
// any other type.
bool StandardPaperSize(int32_t type, double& width, double& height);

} // namespace Brindle
