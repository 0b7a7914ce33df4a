#pragma once

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace QvXls::detail {

// One cell format: indexes into the font, fill, border and number format
// tables, with its alignment and protection as serialised elements.
struct CellXf {
    int32_t numFmtId = 0;
    int32_t fontId = 0;
    int32_t fillId = 0;
    int32_t borderId = 0;
    std::string alignment;
    std::string protection;
    bool quotePrefix = false;
    bool operator==(const CellXf&) const = default;
    std::string Key() const;
};

// The style part of a workbook. Fonts, fills, borders and differential
// formats are kept as serialised elements, each stored once.
class StyleTable {
public:
    // The tables of a new workbook: one font, the two fills every workbook
    // starts with, one border and the plain format.
    StyleTable();

    // Reads a template's style part; false, with the reason, for a part whose
    // indexes point outside its own tables.
    bool Decode(const pugi::xml_document& doc, QString* why);
    std::string Encode() const;

    int32_t XfCount() const { return int32_t(xfs_.size()); }
    const CellXf& Xf(int32_t index) const { return xfs_.at(size_t(index)); }
    int32_t AddXf(const CellXf& xf);
    int32_t AddFont(const std::string& xml) { return Add(fonts_, fontIndex_, xml); }
    int32_t AddFill(const std::string& xml) { return Add(fills_, fillIndex_, xml); }
    int32_t AddBorder(const std::string& xml) { return Add(borders_, borderIndex_, xml); }
    int32_t AddDxf(const std::string& xml) { return Add(dxfs_, dxfIndex_, xml); }
    const std::string& Font(int32_t index) const { return fonts_.at(size_t(index)); }
    const std::string& Fill(int32_t index) const { return fills_.at(size_t(index)); }
    const std::string& Border(int32_t index) const { return borders_.at(size_t(index)); }
    int32_t DxfCount() const { return int32_t(dxfs_.size()); }
    const std::string& Dxf(int32_t index) const { return dxfs_.at(size_t(index)); }
    // The standard font is font 0.
    void SetStandardFont(const std::string& xml);

    // The code of a number format id ("General" for unknown ones).
    std::string NumFmtCode(int32_t id) const;
    // The id of a code: a built-in one, or a custom one made on first use.
    int32_t NumFmtId(const std::string& code);

    // A format derived from `base` by `change`, made once per base and change
    // key (ChangeKey: a kind of change and its parameter).
    int32_t Derive(int32_t base, uint64_t changeKey, const std::function<void(CellXf&)>& change);
    // The format of another workbook's table, its font, fill, border and
    // number format carried over into this one.
    int32_t Import(const StyleTable& from, int32_t index);

private:
    int32_t FindOrAddNumFmt(const std::string& code);
    static int32_t Add(std::vector<std::string>& table, std::unordered_map<std::string, int32_t>& index,
                       const std::string& xml);

    std::vector<std::string> fonts_;
    std::vector<std::string> fills_;
    std::vector<std::string> borders_;
    std::vector<std::string> dxfs_;
    std::unordered_map<std::string, int32_t> fontIndex_, fillIndex_, borderIndex_, dxfIndex_;
    std::map<int32_t, std::string> numFmts_;
    std::unordered_map<std::string, int32_t> numFmtIndex_;
    std::vector<CellXf> xfs_;
    std::unordered_map<std::string, int32_t> xfIndex_;
    struct PairHash {
        size_t operator()(const std::pair<int32_t, uint64_t>& key) const
        {
            return std::hash<uint64_t>()(key.second * 0x9E3779B97F4A7C15ull ^ uint64_t(uint32_t(key.first)));
        }
    };
    std::unordered_map<std::pair<int32_t, uint64_t>, int32_t, PairHash> derived_;
};

// Serialised element helpers for the font, fill and border changes.
enum class ChangeKind : uint64_t { FontColor = 1, NumFmt, Fill, Alignment, Border, FontSize, Wrap };
inline uint64_t ChangeKey(ChangeKind kind, uint64_t parameter)
{
    return (uint64_t(kind) << 56) | (parameter & 0x00FFFFFFFFFFFFFFull);
}

std::string FontWithColor(const std::string& fontXml, uint32_t argb);
std::string FontWithSize(const std::string& fontXml, double size);
std::string SolidFill(uint32_t argb);
// Sides: "left", "right", "top", "bottom"; styles "thin", "hair".
std::string BorderWithSide(const std::string& borderXml, const std::string& side, const std::string& style);
// The alignment with `attribute` ("horizontal", "wrapText") set to `value`.
std::string AlignmentWithSetting(const std::string& alignmentXml, const char* attribute, const std::string& value);
std::string FontXml(const QString& name, double size);
// The font's name and size; empty and 0 when it has none.
QString FontName(const std::string& fontXml);
double FontSize(const std::string& fontXml);
// The font's colour as 0x00BBGGRR; -1 for an automatic or theme colour.
int32_t FontColor(const std::string& fontXml);

} // namespace QvXls::detail
