/*
 * Makes a worksheet document fit another workbook by editing it in place. Apply walks the root's
 * children once and picks the change by local name, while LeaveDetached only removes the detached
 * elements. The two name tests and the three lookups are also used by the writer in PageImage.cpp,
 * so a rule changed here changes both ways of copying a page.
 */
#include "xlswriter/detail/PageChanges.h"

#include "xlswriter/detail/Xml.h"

#include <algorithm>
#include <array>

namespace QvXls::detail {

namespace {

// The count is written out: raising it without adding a name would leave an empty view in the
// list.
constexpr std::array<std::string_view, 11> DetachedNames{"drawing",  "legacyDrawing", "legacyDrawingHF",
                                                         "drawingHF", "picture",       "oleObjects",
                                                         "controls", "webPublishItems", "tableParts",
                                                         "extLst",   "dimension"};

// With numbers {4, 7}, index 1 gives 7, while 2 and -1 both give 0.
int32_t Renumbered(const std::vector<int32_t>& numbers, int index)
{
    return index >= 0 && index < int(numbers.size()) ? numbers[size_t(index)] : 0;
}

} // namespace

bool PageChanges::Detached(std::string_view localName)
{
    return std::find(DetachedNames.begin(), DetachedNames.end(), localName) != DetachedNames.end();
}

bool PageChanges::NamesRelationship(std::string_view attributeName)
{
    // The prefix is free, so "r:id" and "rel:id" both match, but a plain "id" does not.
    return attributeName.ends_with(":id");
}

int32_t PageChanges::Xf(int index) const
{
    return Renumbered(xf, index);
}

int32_t PageChanges::String(int index) const
{
    return Renumbered(strings, index);
}

std::optional<int32_t> PageChanges::Dxf(int index) const
{
    if (index < 0 || index >= int(dxf.size()))
        return std::nullopt;
    // The entry itself may be 0, which is why an index outside the table needs an empty result of
    // its own.
    return dxf[size_t(index)];
}

void PageChanges::LeaveDetached(pugi::xml_document& doc)
{
    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node child = root.first_child(); child;) {
        // Taken before the removal, which destroys the child and its link to the next one.
        const pugi::xml_node next = child.next_sibling();
        if (Detached(LocalName(child)))
            root.remove_child(child);
        child = next;
    }
}

void PageChanges::Apply(pugi::xml_document& doc) const
{
    pugi::xml_node root = doc.document_element();
    auto remap = [this](pugi::xml_node node, const char* name) {
        // An element without the attribute is left without it. One with no value reads as -1 and
        // so gets format 0.
        if (pugi::xml_attribute s = node.attribute(name))
            s = Xf(s.as_int(-1));
    };
    for (pugi::xml_node child = root.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        const std::string_view name = LocalName(child);
        if (Detached(name)) {
            root.remove_child(child);
        } else if (name == "sheetData") {
            for (pugi::xml_node row : child.children()) {
                remap(row, "s");
                for (pugi::xml_node c : row.children()) {
                    remap(c, "s");
                    if (std::string_view(c.attribute("t").as_string()) == "s") {
                        // With type "s" the value is an index into the shared strings. A cell
                        // without v stays as it is, but a v without text gets the text "0".
                        pugi::xml_text v = Child(c, "v").text();
                        v = String(v.as_int(-1));
                    }
                }
            }
        } else if (name == "cols") {
            for (pugi::xml_node col : child.children())
                remap(col, "style");
        } else if (name == "conditionalFormatting") {
            for (pugi::xml_node rule : child.children()) {
                pugi::xml_attribute dxf = rule.attribute("dxfId");
                if (!dxf)
                    continue;
                // A number kept from outside the table could pick an unrelated format of the
                // taking workbook.
                if (const std::optional<int32_t> index = Dxf(dxf.as_int(-1)))
                    dxf = *index;
                else
                    rule.remove_attribute(dxf);
            }
        } else if (name == "hyperlinks") {
            for (pugi::xml_node link = child.first_child(); link;) {
                const pugi::xml_node following = link.next_sibling();
                for (pugi::xml_attribute attribute : link.attributes())
                    if (NamesRelationship(attribute.name())) {
                        child.remove_child(link);
                        // The link is gone with its attributes, so the loop over them has to stop
                        // here.
                        break;
                    }
                link = following;
            }
            // The format wants at least one link in this element, so an emptied one goes too.
            if (!child.first_child())
                root.remove_child(child);
        } else if (name == "pageSetup") {
            for (pugi::xml_attribute attribute = child.first_attribute(); attribute;) {
                const pugi::xml_attribute following = attribute.next_attribute();
                if (NamesRelationship(attribute.name()))
                    child.remove_attribute(attribute);
                attribute = following;
            }
        } else if (name == "sheetViews") {
            for (pugi::xml_node view : child.children())
                view.remove_attribute("tabSelected");
        }
        child = next;
    }
}

} // namespace QvXls::detail
