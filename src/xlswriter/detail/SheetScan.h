#pragma once

#include <cstdint>
#include <string_view>

namespace QvXls::detail {

// What a template's worksheet part may hold and point at.
struct SheetScanLimits {
    int32_t xfCount = 0;
    int32_t stringCount = 0;
    int64_t rows = 0;
    int64_t cells = 0;
    int64_t merges = 0;
};

// What one walk over a template worksheet part's bytes found, without
// parsing them. `passed` says the part is of the plain form the walk reads
// (a declaration, then elements without prefixes, attributes in quotes and
// text; no comments, instructions, character data sections, type
// declarations or drawing) and passes every check a template's worksheet is
// held to, so that its parse will succeed and its checks pass. Otherwise only
// the parse can tell, and it gives the reason.
struct SheetScan {
    bool passed = false;
    // The part has its sheet data, and each of its rows and cells its
    // reference: read, it needs nothing added.
    bool complete = false;
    // The walk, plain so far, reached a row, cell or merged range past the
    // limits: reading the part stops at the same tag and refuses it for that.
    bool tooMany = false;
    // The start tags of rows, cells and merged ranges.
    int64_t rows = 0;
    int64_t cells = 0;
    int64_t merges = 0;
};

SheetScan ScanTemplateSheet(std::string_view data, const SheetScanLimits& limits);

} // namespace QvXls::detail
