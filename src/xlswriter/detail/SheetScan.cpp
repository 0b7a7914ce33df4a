/*
 * Walks the bytes of a worksheet part once, without building a document, and checks its rows,
 * cells, columns, merged ranges, formats and string numbers. Run alternates between tags and text,
 * StartTag and EndTag keep a stack of open elements, and Enter judges each new element by the
 * context of its parent. The walk knows only a plain subset of XML: comments, CDATA or prefixed
 * element names end it without a pass, which does not mean that the part is bad. Counts are handed
 * out only on a pass.
 */
#include "xlswriter/detail/SheetScan.h"

#include "xlswriter/detail/CellRef.h"
#include "xlswriter/detail/Xml.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cstring>
#include <optional>
#include <vector>

namespace QvXls::detail {

namespace {

// Matched as a prefix, so a longer element name that begins this way is found too.
constexpr std::string_view DrawingTag = "<drawing";

// The kinds of character the walk tells apart, looked up by byte.
enum : uint8_t { Blank = 1, NameStart = 2, NameChar = 4, Digit = 8 };

// Bytes not set here have no kind. A name with a character outside ASCII therefore ends the walk,
// and ":" is let through only where attribute names are read.
constexpr std::array<uint8_t, 256> Kinds = [] {
    std::array<uint8_t, 256> kinds{};
    for (char c : {' ', '\t', '\r', '\n'})
        kinds[uint8_t(c)] = Blank;
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            kinds[size_t(c)] = NameStart | NameChar;
        if (c >= '0' && c <= '9')
            kinds[size_t(c)] = NameChar | Digit;
    }
    kinds[uint8_t('-')] = NameChar;
    kinds[uint8_t('.')] = NameChar;
    return kinds;
}();

bool Is(char c, uint8_t kind)
{
    // The cast matters where char is signed: a byte from 0x80 up would otherwise index below the
    // table.
    return (Kinds[uint8_t(c)] & kind) != 0;
}

bool IsBlank(char c)
{
    return Is(c, Blank);
}

// A number of at most nine plain digits, read as the parser's readers read
// it; -1 for any other text, which only the parse can judge.
int64_t PlainNumber(std::string_view text)
{
    // Nine digits cannot overflow the value. "007" gives 7, while an empty text, "+5" and
    // "1234567890" give -1.
    if (text.empty() || text.size() > 9)
        return -1;
    int64_t value = 0;
    for (char c : text) {
        if (!Is(c, Digit))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A value the parser hands over as written: no escapes, no blanks it would turn into spaces.
bool AsWritten(std::string_view value)
{
    // "&#65;1" would reach a reader as "A1", so judging the bytes as they stand would be wrong.
    for (char c : value)
        if (c == '&' || c == '\t' || c == '\r' || c == '\n')
            return false;
    return true;
}

// The attributes the checks read, each the first of its name, kept as
// places in the bytes: a tag sets up no more than it reads.
class Attributes {
public:
    // Count is both the number of slots and the mark for a name that has none.
    enum Name : uint8_t { R, S, T, Min, Max, Style, Ref, Count };

    std::optional<std::string_view> operator[](Name name) const
    {
        // A missing attribute gives nothing, but s="" gives an empty value, which the number
        // checks then refuse.
        if (sizes_[name] == Absent)
            return std::nullopt;
        return std::string_view(data_ + froms_[name], sizes_[name]);
    }

    // `data` is the start of the whole part and must be the same for every attribute of a tag, as
    // the places are measured from it. They are 32 bits wide, enough for a part below 4 GiB.
    void Take(const char* data, std::string_view name, std::string_view value)
    {
        Name slot = Count;
        switch (name.size()) {
        case 1: slot = name[0] == 'r' ? R : name[0] == 's' ? S : name[0] == 't' ? T : Count; break;
        case 3: slot = name == "min" ? Min : name == "max" ? Max : name == "ref" ? Ref : Count; break;
        case 5: slot = name == "style" ? Style : Count; break;
        default: break;
        }
        if (slot == Count || sizes_[slot] != Absent)
            return;
        data_ = data;
        froms_[slot] = uint32_t(value.data() - data);
        sizes_[slot] = uint32_t(value.size());
    }

private:
    static constexpr uint32_t Absent = UINT32_MAX;
    const char* data_ = nullptr;
    std::array<uint32_t, Count> froms_{};
    // One entry per slot: a new name needs one more here, or its size would start at 0 and read as
    // present but empty.
    std::array<uint32_t, Count> sizes_{Absent, Absent, Absent, Absent, Absent, Absent, Absent};
};

// Where an open element stands for the checks.
enum class Context : uint8_t { Other, Root, SheetData, Row, StringCell, Cols, Merges };

// Serves a single Run, since nothing resets its state. It holds the limits by reference and the
// bytes as a view, so both must outlast it.
class Scanner {
public:
    Scanner(std::string_view data, const SheetScanLimits& limits) : data_(data), limits_(limits) {}

    SheetScan Run()
    {
        SheetScan scan;
        // A part naming a drawing is read at once for it: no walk is spent on it first.
        static const std::boyer_moore_horspool_searcher drawing(DrawingTag.begin(), DrawingTag.end());
        if (std::memchr(data_.data(), '\0', data_.size()) ||
            std::search(data_.begin(), data_.end(), drawing) != data_.end() || !Declaration())
            return scan;
        // Tag and Text each move `at_` forward when they succeed, so the loop ends.
        while (at_ < data_.size()) {
            const bool ok = data_[at_] == '<' ? Tag() : Text();
            if (!ok) {
                // Set only when a limit was passed, which tells such a part from one the walk
                // could not follow.
                scan.tooMany = tooMany_;
                return scan;
            }
        }
        // Reached at the end of the bytes: a part that is empty or cut off before its root closes
        // does not pass.
        if (!rootClosed_)
            return scan;
        scan.passed = true;
        // Complete means that the cell data was found and every checked row and cell names its own
        // place.
        scan.complete = sheetDataSeen_ && !referenceMissing_;
        scan.rows = rows_;
        scan.cells = cells_;
        scan.merges = merges_;
        return scan;
    }

private:
    struct Open {
        std::string_view name;
        Context context;
        // A string cell's value was seen.
        bool valueSeen = false;
    };

    // An optional declaration of plain characters at the very start.
    bool Declaration()
    {
        // Something like "<?xml-stylesheet" is no declaration: it stays in place, and Tag then
        // refuses its "?".
        if (!data_.starts_with("<?xml") || data_.size() < 6 || !IsBlank(data_[5]))
            return true;
        const size_t end = data_.find("?>", 5);
        if (end == std::string_view::npos)
            return false;
        for (size_t i = 5; i < end; ++i) {
            const char c = data_[i];
            if (!Is(c, NameChar | Blank) && c != '=' && c != '"' && c != '\'')
                return false;
        }
        at_ = end + 2;
        return true;
    }

    bool Text()
    {
        size_t next = data_.find('<', at_);
        if (next == std::string_view::npos)
            next = data_.size();
        const std::string_view text = data_.substr(at_, next - at_);
        at_ = next;
        if (open_.empty()) {
            // Outside the root only blanks may stand.
            for (char c : text)
                if (!IsBlank(c))
                    return false;
            return true;
        }
        // Text among the columns or merged ranges would be read as one of them.
        const Context context = open_.back().context;
        // Blanks count as well: a line break between two <col> elements ends the walk.
        return context != Context::Cols && context != Context::Merges;
    }

    bool Tag()
    {
        if (at_ + 1 >= data_.size())
            return false;
        if (data_[at_ + 1] == '/')
            return EndTag();
        // A name must start with a letter or "_", so "<!--", "<![CDATA[" and "<?" all end the walk
        // here.
        return Is(data_[at_ + 1], NameStart) && StartTag();
    }

    bool EndTag()
    {
        const size_t from = at_ + 2;
        size_t i = from;
        while (i < data_.size() && Is(data_[i], NameChar))
            ++i;
        // Only the exact form "</row>" of the innermost open element is taken; "</row >" is left
        // to the parse.
        if (i >= data_.size() || data_[i] != '>' || open_.empty() || open_.back().name != data_.substr(from, i - from))
            return false;
        const Open& closing = open_.back();
        // A cell of type "s" that closes without a <v> names no string.
        if (closing.context == Context::StringCell && !closing.valueSeen)
            return false;
        open_.pop_back();
        // Once the stack is empty, StartTag refuses a second root and Text accepts only blanks.
        rootClosed_ = open_.empty();
        at_ = i + 1;
        return true;
    }

    bool StartTag()
    {
        if (rootClosed_)
            return false;
        const size_t from = at_ + 1;
        size_t i = from;
        while (i < data_.size() && Is(data_[i], NameChar))
            ++i;
        const std::string_view name = data_.substr(from, i - from);
        // Only rows, cells, columns and merged ranges have attributes the checks read.
        const Context parent = open_.empty() ? Context::Other : open_.back().context;
        // The attributes of other elements are still walked for their form, but not kept.
        const bool read = (parent == Context::SheetData && name == "row") || (parent == Context::Row && name == "c") ||
                          parent == Context::Cols || parent == Context::Merges;
        Attributes attributes;
        bool empty = false;
        for (;;) {
            if (i >= data_.size())
                return false;
            const char c = data_[i];
            if (c == '>') {
                ++i;
                break;
            }
            if (c == '/') {
                if (i + 1 >= data_.size() || data_[i + 1] != '>')
                    return false;
                empty = true;
                i += 2;
                break;
            }
            if (!IsBlank(c))
                return false;
            while (i < data_.size() && IsBlank(data_[i]))
                ++i;
            // Blanks before the end, as in <c r="A1" />, go back to the top of the loop, which
            // handles ">" and "/".
            if (i < data_.size() && (data_[i] == '>' || data_[i] == '/'))
                continue;
            if (i >= data_.size() || !Is(data_[i], NameStart))
                return false;
            const size_t nameFrom = i;
            while (i < data_.size() && (Is(data_[i], NameChar) || data_[i] == ':'))
                ++i;
            const std::string_view attribute = data_.substr(nameFrom, i - nameFrom);
            // The "=" must touch both the name and the quote; blanks around it end the walk.
            if (i + 1 >= data_.size() || data_[i] != '=' || (data_[i + 1] != '"' && data_[i + 1] != '\''))
                return false;
            // Values are short: one plain walk finds the closing quote and any "<".
            const char quote = data_[i + 1];
            size_t close = i + 2;
            while (close < data_.size() && data_[close] != quote) {
                if (data_[close] == '<')
                    return false;
                ++close;
            }
            if (close >= data_.size())
                return false;
            if (read)
                attributes.Take(data_.data(), attribute, data_.substr(i + 2, close - i - 2));
            i = close + 1;
        }
        // Moved past the tag before Enter runs, because StringValue reads the cell's number from
        // here on.
        at_ = i;
        // Counted by name wherever the element stands, even outside the cell data. With a limit of
        // 100 rows, the 101st fails.
        if ((name == "row" && ++rows_ > limits_.rows) || (name == "c" && ++cells_ > limits_.cells) ||
            (name == "mergeCell" && ++merges_ > limits_.merges)) {
            tooMany_ = true;
            return false;
        }
        std::optional<Context> context = Enter(name, attributes, empty);
        if (!context)
            return false;
        // An empty element never joins the stack. A lone <worksheet/> thus leaves `rootClosed_`
        // unset and does not pass.
        if (empty)
            return true;
        if (open_.size() >= size_t(MaxXmlDepth))
            return false;
        open_.push_back(Open{name, *context});
        return true;
    }

    // No format is fine. With 20 formats "19" is good, while "20", "-1" and an empty value are
    // bad.
    bool BadXf(const std::optional<std::string_view>& s) const
    {
        if (!s)
            return false;
        const int64_t xf = PlainNumber(*s);
        return xf < 0 || xf >= limits_.xfCount;
    }

    // The element's checks where it stands; its own standing, or nothing when it fails them.
    std::optional<Context> Enter(std::string_view name, const Attributes& attributes, bool empty)
    {
        if (open_.empty())
            return name == "worksheet" ? std::optional(Context::Root) : std::nullopt;
        Open& parent = open_.back();
        switch (parent.context) {
        case Context::Root:
            // A drawing is kept or left out as the parse finds it.
            if (name == "drawing")
                return std::nullopt;
            // Only the first of each block is checked in depth. A second one falls through to
            // Other, and nothing below an Other element is checked except its form and the counts.
            if (name == "sheetData" && !sheetDataSeen_) {
                sheetDataSeen_ = true;
                return Context::SheetData;
            }
            if (name == "cols" && !colsSeen_) {
                colsSeen_ = true;
                return Context::Cols;
            }
            if (name == "mergeCells" && !mergesSeen_) {
                mergesSeen_ = true;
                return Context::Merges;
            }
            return Context::Other;
        case Context::SheetData: return name == "row" ? Row(attributes) : std::optional(Context::Other);
        case Context::Row: return name == "c" ? Cell(attributes, empty) : std::optional(Context::Other);
        case Context::StringCell:
            // The mark is set on the open cell itself, so a second <v> is not checked and EndTag
            // can tell that one was there.
            if (name == "v" && !parent.valueSeen) {
                parent.valueSeen = true;
                return StringValue(empty) ? std::optional(Context::Other) : std::nullopt;
            }
            return Context::Other;
        case Context::Cols: return Column(attributes) ? std::optional(Context::Other) : std::nullopt;
        case Context::Merges: return Merge(attributes) ? std::optional(Context::Other) : std::nullopt;
        case Context::Other: return Context::Other;
        }
        return std::nullopt;
    }

    std::optional<Context> Row(const Attributes& attributes)
    {
        const std::optional<std::string_view> r = attributes[Attributes::R];
        referenceMissing_ = referenceMissing_ || !r;
        // A row without a number follows the last one: after row 5 it is 6.
        const int64_t row = r ? PlainNumber(*r) : lastRow_ + 1;
        // Rows must ascend without repeats. As `lastRow_` is never below 0, the same comparison
        // refuses row 0 and the -1 of an unreadable number.
        if (row <= lastRow_ || row > MaxRow || BadXf(attributes[Attributes::S]))
            return std::nullopt;
        lastRow_ = row;
        // Columns start over in each row, so its first cell may stand in column 1.
        lastCol_ = 0;
        return Context::Row;
    }

    std::optional<Context> Cell(const Attributes& attributes, bool empty)
    {
        const std::optional<std::string_view> r = attributes[Attributes::R];
        int64_t col = lastCol_ + 1;
        referenceMissing_ = referenceMissing_ || !r;
        if (r) {
            if (!AsWritten(*r))
                return std::nullopt;
            const std::optional<CellPos> pos = ParseCellRef(*r);
            // The reference must name the row it stands in: "B4" inside row 5 fails.
            if (!pos || pos->row != lastRow_)
                return std::nullopt;
            col = pos->col;
        }
        // Cells ascend within their row: after C5, neither B5 nor another C5 is accepted.
        if (col <= lastCol_ || col > MaxCol || BadXf(attributes[Attributes::S]))
            return std::nullopt;
        lastCol_ = col;
        const std::optional<std::string_view> t = attributes[Attributes::T];
        if (t && !AsWritten(*t))
            return std::nullopt;
        // A missing type compares unequal to "s", so such a cell takes this way too.
        if (t != "s")
            return Context::Other;
        // A string cell's number stands in its value, which an empty cell lacks.
        return empty ? std::nullopt : std::optional(Context::StringCell);
    }

    // A string cell's value: digits alone, naming a string of the table.
    bool StringValue(bool empty)
    {
        if (empty)
            return false;
        const size_t end = data_.find('<', at_);
        // The digits must run straight up to "</v>". With 12 strings in the table, <v>11</v>
        // passes and <v>12</v> does not.
        if (end == std::string_view::npos || data_.substr(end, 4) != "</v>")
            return false;
        const int64_t index = PlainNumber(data_.substr(at_, end - at_));
        return index >= 0 && index < limits_.stringCount;
    }

    bool Column(const Attributes& attributes) const
    {
        const std::optional<std::string_view> min = attributes[Attributes::Min];
        const std::optional<std::string_view> max = attributes[Attributes::Max];
        // A missing bound becomes 0 and an unreadable one -1, and both fail the range check below.
        // A first of 3 with a last of 5 passes, the reverse does not.
        const int64_t first = min ? PlainNumber(*min) : 0;
        const int64_t last = max ? PlainNumber(*max) : 0;
        return first >= 1 && last >= first && last <= MaxCol && !BadXf(attributes[Attributes::S]) &&
               !BadXf(attributes[Attributes::Style]);
    }

    static bool Merge(const Attributes& attributes)
    {
        const std::optional<std::string_view> ref = attributes[Attributes::Ref];
        if (!ref || !AsWritten(*ref))
            return false;
        // A range needs both corners, so a lone "A1" is refused.
        const size_t colon = ref->find(':');
        return colon != std::string_view::npos && ParseCellRef(ref->substr(0, colon)) &&
               ParseCellRef(ref->substr(colon + 1));
    }

    std::string_view data_;
    const SheetScanLimits& limits_;
    size_t at_ = 0;
    std::vector<Open> open_;
    bool rootClosed_ = false;
    bool sheetDataSeen_ = false;
    bool colsSeen_ = false;
    bool mergesSeen_ = false;
    bool referenceMissing_ = false;
    bool tooMany_ = false;
    // Zero stands for nothing seen yet, which makes 1 the lowest row or column accepted.
    int64_t lastRow_ = 0;
    int64_t lastCol_ = 0;
    int64_t rows_ = 0;
    int64_t cells_ = 0;
    int64_t merges_ = 0;
};

} // namespace

SheetScan ScanTemplateSheet(std::string_view data, const SheetScanLimits& limits)
{
    return Scanner(data, limits).Run();
}

} // namespace QvXls::detail
