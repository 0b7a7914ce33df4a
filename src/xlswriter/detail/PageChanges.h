#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace QvXls::detail {

// What a worksheet copied into another workbook changes of its part: the
// elements that stay with the template, the references to the template's
// relationships, and its formats, strings and differential formats numbered
// as the workbook taking it numbers them. Copying a document and writing a
// page's image straight from the template's document both follow it.
struct PageChanges {
    const std::vector<int32_t>& xf;
    const std::vector<int32_t>& strings;
    const std::vector<int32_t>& dxf;

    // A child of the worksheet element that points at parts (pictures,
    // comments, controls, tables) staying with the template: a copy leaves it.
    static bool Detached(std::string_view localName);
    // An attribute naming one of the template's relationships ("r:id").
    static bool NamesRelationship(std::string_view attributeName);
    // The format the taking workbook gives a template's one; its first for
    // one outside the template's table.
    int32_t Xf(int index) const;
    int32_t String(int index) const;
    // Nothing for one outside the template's table: the reference goes.
    std::optional<int32_t> Dxf(int index) const;

    // Makes a copy of a template's worksheet part the taking workbook's own.
    void Apply(pugi::xml_document& doc) const;
    // Leaves out the detached elements alone (a copy within one workbook).
    static void LeaveDetached(pugi::xml_document& doc);
};

} // namespace QvXls::detail
