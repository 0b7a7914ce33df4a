#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

namespace Brindle {

// Reads an ASCII DXF text held in memory as group-code/value pairs. A line ends
// at LF, a CR before it is dropped; the last line may lack its LF. Reading stops
// for good at the end of the text, when either line of a pair is missing.
class DxfPairReader {
public:
    explicit DxfPairReader(std::string_view text) : text_(text) {}

    // Reads the next pair; false, with code and value left as they were, at the end.
    bool Next();
    bool AtEnd() const { return end_; }

    int Code() const { return code_; }
    std::string_view Value() const { return value_; }
    bool Is(int code, std::string_view value) const { return code_ == code && value_ == value; }

    double Real() const { return ParseReal(value_); }
    int Int() const { return ParseInt(value_); }
    QString Text() const;

    // A reading position to come back to after looking ahead.
    struct Mark {
        size_t pos;
        int code;
        std::string_view value;
        bool end;
    };
    Mark Save() const { return {pos_, code_, value_, end_}; }
    void Restore(const Mark& m)
    {
        pos_ = m.pos;
        code_ = m.code;
        value_ = m.value;
        end_ = m.end;
    }

    size_t Size() const { return text_.size(); }

    // Leading blanks, an optional sign and the digits that follow; 0 when there
    // are none (the way a group code or an integer value reads). Saturates.
    static int ParseInt(std::string_view s);
    // The number at the start of the text after blanks; 0 when there is none or
    // it is not finite, so no infinity or NaN enters a drawing.
    static double ParseReal(std::string_view s);
    // The text without blanks, tabs, CR and LF on either side.
    static std::string_view Trim(std::string_view s);

private:
    bool ReadLine(std::string_view& line);

    std::string_view text_;
    size_t pos_ = 0;
    int code_ = 0;
    std::string_view value_;
    bool end_ = false;
};

} // namespace Brindle
