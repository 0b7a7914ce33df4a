/*
 * Converts single values and records between StepValue objects and exchange-file text. RecordBody
 * and AppendValue write; Cursor reads the bytes from left to right, its methods returning false on
 * the first mismatch and keeping the message of that one. StepParams then gives typed access to
 * the parameters of a record that was read, and gathers failures in one flag instead of returning
 * them call by call. Feature files quote their numbers, so these arrive as strings, and StepParams
 * turns them back into numbers.
 */
#include "cadcontrol/formats/sxf/StepSyntax.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Brindle {

namespace {

// Lists in our records are flat; a little nesting is tolerated, no more.
constexpr int MaxStepListDepth = 4;

bool IsStepDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The underscore counts as a letter, which lets a name such as "line_feature" be read as one
// keyword.
bool IsStepLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

int StepHexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A whole text as an integer or a finite real; nothing else may follow.
std::optional<int64_t> ParseStepInteger(QByteArrayView t)
{
    if (t.isEmpty())
        return std::nullopt;
    const char* first = t.data();
    const char* last = first + t.size();
    // from_chars takes a leading minus but no plus, so a plus is stepped over first.
    if (*first == '+')
        ++first;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    // Both tests are needed: the first catches text without digits and values too large for 64
    // bits, the second catches a tail, as in "12a".
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return v;
}

std::optional<double> ParseStepReal(QByteArrayView t)
{
    if (t.isEmpty())
        return std::nullopt;
    const char* first = t.data();
    const char* last = first + t.size();
    if (*first == '+')
        ++first;
    // from_chars would take "inf" and "nan"; an exchange-file number starts
    // with a digit or a point after its sign.
    const char* digits = first < last && *first == '-' ? first + 1 : first;
    if (digits >= last || !(IsStepDigit(*digits) || *digits == '.'))
        return std::nullopt;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // A number beyond the range of a double, such as "1E999", is refused and not turned into
    // infinity.
    if (ec != std::errc() || end != last || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

StepValue StepValue::Int(int64_t v)
{
    StepValue s;
    s.kind = Kind::Integer;
    s.integer = v;
    return s;
}

StepValue StepValue::Number(double v)
{
    StepValue s;
    s.kind = Kind::Real;
    s.real = v;
    return s;
}

StepValue StepValue::Str(const QString& t)
{
    StepValue s;
    s.kind = Kind::String;
    s.text = t;
    return s;
}

StepValue StepValue::Ref(int32_t id)
{
    // Lets a caller pass 0 for "no reference"; it is written as "$", and RefOrUnset gives 0 back
    // for it.
    if (id <= 0)
        return None();
    StepValue s;
    s.kind = Kind::Ref;
    s.integer = id;
    return s;
}

StepValue StepValue::List(std::vector<StepValue> items)
{
    StepValue s;
    s.kind = Kind::List;
    s.items = std::move(items);
    return s;
}

StepValue StepValue::Reals(const std::vector<double>& values)
{
    std::vector<StepValue> items;
    items.reserve(values.size());
    for (double v : values)
        items.push_back(Number(v));
    return List(std::move(items));
}

namespace StepSyntax {

// Gives the shortest digits that read back as the same double, then adjusts them to exchange-file
// form. 2.5 stays "2.5", 3 becomes "3." and 1e+20 becomes "1.E+20". Infinity and NaN have no such
// form and are written as "0.".
QByteArray RealText(double v)
{
    if (!std::isfinite(v))
        v = 0.0;
    // The shortest form of a double needs at most 24 characters, so the conversion has room to
    // spare.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    QByteArray t(buffer, ec == std::errc() ? end - buffer : 0);
    // An exchange-file real carries a decimal point and an upper-case exponent.
    const qsizetype e = t.indexOf('e');
    const QByteArray mantissa = e < 0 ? t : t.left(e);
    QByteArray exponent = e < 0 ? QByteArray() : t.mid(e + 1);
    QByteArray out = mantissa;
    if (!mantissa.contains('.'))
        out += '.';
    if (!exponent.isEmpty())
        out += 'E' + exponent;
    return out;
}

// Printable ASCII is copied, with apostrophe and backslash doubled. Other characters collect in
// one run of hex units until a plain character or the end closes it, so the two characters U+3042
// U+3044 come out as \X2\30423044\X0\.
QByteArray StringLiteral(const QString& text, bool escapeStar)
{
    QByteArray out("'");
    QByteArray wide; // pending UTF-16 units of an \X2\ run
    auto flush = [&]() {
        if (!wide.isEmpty()) {
            out += "\\X2\\" + wide + "\\X0\\";
            wide.clear();
        }
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = text[i].unicode();
        const bool high = QChar::isHighSurrogate(u);
        const bool low = QChar::isLowSurrogate(u);
        // A surrogate pair goes into the run as its two units, so U+1F600 is written as D83DDE00.
        // StringValue puts such pairs together again.
        if (high && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            wide += QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
            wide += QByteArray::number(text[i + 1].unicode(), 16).toUpper().rightJustified(4, '0');
            ++i;
            continue;
        }
        // A surrogate without its partner is replaced by U+FFFD, since StringValue refuses a lone
        // one when the file is read.
        if (high || low)
            u = 0xFFFD;
        if (u >= 0x20 && u <= 0x7E && !(escapeStar && u == '*')) {
            flush();
            if (u == '\'')
                out += "''";
            else if (u == '\\')
                out += "\\\\";
            else
                out += char(u);
        } else {
            wide += QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    flush();
    out += '\'';
    return out;
}

// In a feature file numbers are put in apostrophes, so 5 becomes '5', while "$", references and
// list brackets stay bare. Lists call this function again for their items, so the same rule holds
// inside them.
void AppendValue(QByteArray& out, const StepValue& value, StepEncoding encoding)
{
    const bool feature = encoding == StepEncoding::SxfFeatureComments;
    switch (value.kind) {
    case StepValue::Kind::Unset: out += '$'; break;
    case StepValue::Kind::Integer: {
        const QByteArray t = QByteArray::number(value.integer);
        out += feature ? '\'' + t + '\'' : t;
        break;
    }
    case StepValue::Kind::Real: {
        const QByteArray t = RealText(value.real);
        out += feature ? '\'' + t + '\'' : t;
        break;
    }
    case StepValue::Kind::String: out += StringLiteral(value.text, feature); break;
    case StepValue::Kind::Ref: out += '#' + QByteArray::number(value.integer); break;
    case StepValue::Kind::List:
        out += '(';
        for (size_t i = 0; i < value.items.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendValue(out, value.items[i], encoding);
        }
        out += ')';
        break;
    }
}

QByteArray RecordBody(const QByteArray& name, const std::vector<StepValue>& params, StepEncoding encoding)
{
    QByteArray out = name + '(';
    for (size_t i = 0; i < params.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendValue(out, params[i], encoding);
    }
    out += ')';
    return out;
}

bool Cursor::Fail(const char* what)
{
    // Keeps the first message, which belongs to the innermost failure, and the byte where it
    // happened. The result is always false, so a caller can return it directly.
    if (error.isEmpty())
        error = QStringLiteral("%1 (byte %2)").arg(QLatin1String(what)).arg(pos_);
    return false;
}

bool Cursor::SkipSpace(bool stopAtFeature)
{
    while (pos_ < bytes_.size()) {
        const char c = bytes_[pos_];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++pos_;
            continue;
        }
        if (c == '/' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '*') {
            if (stopAtFeature && LooksAt("/*SXF"))
                return true;
            const qsizetype close = QByteArrayView(bytes_).indexOf(QByteArrayView("*/"), pos_ + 2);
            if (close < 0)
                return Fail("unterminated comment");
            pos_ = close + 2;
            continue;
        }
        break;
    }
    return true;
}

bool Cursor::LooksAt(QByteArrayView text) const
{
    // The length is compared first, because sliced must not reach beyond the end of the bytes.
    return bytes_.size() - pos_ >= text.size() && bytes_.sliced(pos_, text.size()) == text;
}

bool Cursor::Expect(QByteArrayView text)
{
    if (!SkipSpace())
        return false;
    if (!LooksAt(text))
        return Fail("unexpected text");
    pos_ += text.size();
    return true;
}

bool Cursor::ExpectHere(QByteArrayView text)
{
    if (!LooksAt(text))
        return Fail("unexpected text");
    pos_ += text.size();
    return true;
}

bool Cursor::Keyword(QByteArray& out)
{
    if (!SkipSpace())
        return false;
    const qsizetype start = pos_;
    if (pos_ >= bytes_.size() || !IsStepLetter(bytes_[pos_]))
        return Fail("keyword expected");
    while (pos_ < bytes_.size()
           && (IsStepLetter(bytes_[pos_]) || IsStepDigit(bytes_[pos_]) || bytes_[pos_] == '-'))
        ++pos_;
    out = bytes_.sliced(start, pos_ - start).toByteArray();
    return true;
}

bool Cursor::EntityId(int32_t& id)
{
    if (!Expect("#"))
        return false;
    const qsizetype start = pos_;
    // The largest 32-bit id has 10 digits, so 12 are enough to recognise one that is too large
    // while staying well within 64 bits. A "#" without digits leaves an empty slice, which fails
    // below.
    while (pos_ < bytes_.size() && IsStepDigit(bytes_[pos_]) && pos_ - start < 12)
        ++pos_;
    const auto v = ParseStepInteger(bytes_.sliced(start, pos_ - start));
    if (!v || *v <= 0 || *v > std::numeric_limits<int32_t>::max())
        return Fail("bad entity number");
    id = static_cast<int32_t>(*v);
    return true;
}

// Reads a name and its bracketed parameters, leaving the position just after the closing bracket.
// "NAME()" gives no parameters, and "NAME(1,)" fails because a value must follow each comma.
bool Cursor::Body(QByteArray& name, std::vector<StepValue>& params)
{
    if (!Keyword(name) || !Expect("("))
        return false;
    params.clear();
    if (!SkipSpace())
        return false;
    if (LooksAt(")")) {
        ++pos_;
        return true;
    }
    for (;;) {
        StepValue v;
        if (!Value(v, 0))
            return false;
        params.push_back(std::move(v));
        if (!SkipSpace())
            return false;
        if (LooksAt(",")) {
            ++pos_;
            continue;
        }
        return Expect(")");
    }
}

// The first byte decides what kind of value follows. Callers pass a fresh StepValue, since the
// string case sets only the kind and the text.
bool Cursor::Value(StepValue& out, int depth)
{
    if (!SkipSpace())
        return false;
    if (pos_ >= bytes_.size())
        return Fail("value expected");
    const char c = bytes_[pos_];
    if (c == '$') {
        ++pos_;
        out = StepValue::None();
        return true;
    }
    if (c == '\'') {
        out.kind = StepValue::Kind::String;
        return StringValue(out.text);
    }
    if (c == '#') {
        int32_t id = 0;
        if (!EntityId(id))
            return false;
        out = StepValue::Ref(id);
        return true;
    }
    if (c == '(') {
        // A parameter starts at depth 0, so four lists may stand inside one another and a fifth is
        // refused. This also bounds the recursion on damaged input.
        if (depth >= MaxStepListDepth)
            return Fail("lists nested too deep");
        ++pos_;
        out = StepValue::List({});
        if (!SkipSpace())
            return false;
        if (LooksAt(")")) {
            ++pos_;
            return true;
        }
        for (;;) {
            StepValue item;
            if (!Value(item, depth + 1))
                return false;
            out.items.push_back(std::move(item));
            if (!SkipSpace())
                return false;
            if (LooksAt(",")) {
                ++pos_;
                continue;
            }
            return Expect(")");
        }
    }
    if (IsStepDigit(c) || c == '-' || c == '+' || c == '.')
        return NumberValue(out);
    return Fail("unknown value");
}

// Gathers the bytes that can occur in a number and leaves judging them to the parsers, so "1-2" is
// taken whole and then refused. A point or an exponent makes the value real: "2" is an integer,
// "2." and "2E3" are reals.
bool Cursor::NumberValue(StepValue& out)
{
    const qsizetype start = pos_;
    bool real = false;
    while (pos_ < bytes_.size() && pos_ - start < 64) {
        const char c = bytes_[pos_];
        if (IsStepDigit(c) || c == '-' || c == '+')
            ++pos_;
        else if (c == '.' || c == 'E' || c == 'e') {
            real = true;
            ++pos_;
        } else
            break;
    }
    const QByteArrayView t = bytes_.sliced(start, pos_ - start);
    if (real) {
        const auto v = ParseStepReal(t);
        if (!v)
            return Fail("bad real");
        out = StepValue::Number(*v);
    } else {
        const auto v = ParseStepInteger(t);
        if (!v)
            return Fail("bad integer");
        out = StepValue::Int(*v);
    }
    return true;
}

bool Cursor::StringValue(QString& out)
{
    ++pos_; // opening apostrophe
    out.clear();
    for (;;) {
        if (pos_ >= bytes_.size())
            return Fail("unterminated string");
        const char c = bytes_[pos_];
        if (c == '\'') {
            // Tested before the string is closed, because two apostrophes in a row stand for one
            // inside the text.
            if (pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\'') {
                out += QLatin1Char('\'');
                pos_ += 2;
                continue;
            }
            ++pos_;
            break;
        }
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned, they fail the second. Line breaks within a string are refused as
        // well.
        if (c < 0x20 || c > 0x7E)
            return Fail("character outside printable ASCII in a string");
        if (c != '\\') {
            out += QLatin1Char(c);
            ++pos_;
            continue;
        }
        if (LooksAt("\\\\")) {
            out += QLatin1Char('\\');
            pos_ += 2;
        } else if (LooksAt("\\X2\\")) {
            pos_ += 4;
            // Groups of four hex digits up to "\X0\".
            for (;;) {
                if (LooksAt("\\X0\\")) {
                    pos_ += 4;
                    break;
                }
                if (bytes_.size() - pos_ < 4)
                    return Fail("unterminated \\X2\\ escape");
                int unit = 0;
                // Each digit shifts the value by 16: for 3042 it runs 3, 48, 772, 12354, which is
                // U+3042.
                for (int k = 0; k < 4; ++k) {
                    const int d = StepHexDigitValue(bytes_[pos_ + k]);
                    if (d < 0)
                        return Fail("bad hex digit in \\X2\\ escape");
                    unit = unit * 16 + d;
                }
                pos_ += 4;
                out += QChar(char16_t(unit));
            }
        } else if (LooksAt("\\X\\")) {
            // Three bytes of escape and two hex digits. \X\E9 gives 14 * 16 + 9 = 233, the
            // character U+00E9.
            if (bytes_.size() - pos_ < 5)
                return Fail("unterminated \\X\\ escape");
            const int hi = StepHexDigitValue(bytes_[pos_ + 3]);
            const int lo = StepHexDigitValue(bytes_[pos_ + 4]);
            if (hi < 0 || lo < 0)
                return Fail("bad hex digit in \\X\\ escape");
            out += QChar(char16_t(hi * 16 + lo));
            pos_ += 5;
        } else {
            return Fail("unsupported escape in a string");
        }
    }
    // The decoded units must be well-formed UTF-16.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t u = out[i].unicode();
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 >= out.size() || !QChar::isLowSurrogate(out[i + 1].unicode()))
                return Fail("lone surrogate in a string");
            ++i;
        } else if (QChar::isLowSurrogate(u)) {
            return Fail("lone surrogate in a string");
        }
    }
    return true;
}

} // namespace StepSyntax

// A mismatch clears ok_, and nothing in the methods below sets it again, so a caller can read all
// parameters and test once. The result is therefore also false when an earlier access failed.
bool StepParams::RequireCount(size_t n)
{
    if (params_.size() != n)
        ok_ = false;
    return ok_;
}

const StepValue* StepParams::At(size_t i)
{
    if (i >= params_.size()) {
        ok_ = false;
        return nullptr;
    }
    return &params_[i];
}

std::optional<int64_t> StepParams::IntOf(const StepValue& v)
{
    if (v.kind == StepValue::Kind::Integer)
        return v.integer;
    // Takes the quoted numbers of feature files, where '12' arrives as a string. A real is not
    // accepted, so "5." is no integer.
    if (v.kind == StepValue::Kind::String && v.text.size() <= 32)
        return ParseStepInteger(v.text.toLatin1());
    return std::nullopt;
}

std::optional<double> StepParams::RealOf(const StepValue& v)
{
    if (v.kind == StepValue::Kind::Real)
        return v.real;
    // An integer will do where a real is wanted, so a file may give 5 for 5.0.
    if (v.kind == StepValue::Kind::Integer)
        return static_cast<double>(v.integer);
    if (v.kind == StepValue::Kind::String && v.text.size() <= 64)
        return ParseStepReal(v.text.toLatin1());
    return std::nullopt;
}

int64_t StepParams::Int(size_t i, int64_t lo, int64_t hi)
{
    const StepValue* v = At(i);
    if (!v)
        return lo;
    const auto n = IntOf(*v);
    // The lower bound doubles as the fallback: with a range of 1 to 16, a value of 20 returns 1
    // and clears ok_.
    if (!n || *n < lo || *n > hi) {
        ok_ = false;
        return lo;
    }
    return *n;
}

double StepParams::Real(size_t i)
{
    const StepValue* v = At(i);
    if (!v)
        return 0.0;
    const auto r = RealOf(*v);
    if (!r) {
        ok_ = false;
        return 0.0;
    }
    return *r;
}

QString StepParams::Str(size_t i)
{
    const StepValue* v = At(i);
    if (!v || v->kind != StepValue::Kind::String) {
        ok_ = false;
        return {};
    }
    return v->text;
}

int32_t StepParams::RefOrUnset(size_t i)
{
    const StepValue* v = At(i);
    if (!v)
        return 0;
    // An unset value is allowed and leaves ok_ alone, unlike a value of another kind. 0 cannot be
    // mistaken for a real id, because EntityId refuses anything below 1.
    if (v->kind == StepValue::Kind::Unset)
        return 0;
    if (v->kind != StepValue::Kind::Ref) {
        ok_ = false;
        return 0;
    }
    return static_cast<int32_t>(v->integer);
}

const std::vector<StepValue>& StepParams::List(size_t i)
{
    // Static, so that the reference returned after a failure stays valid.
    static const std::vector<StepValue> empty;
    const StepValue* v = At(i);
    if (!v || v->kind != StepValue::Kind::List) {
        ok_ = false;
        return empty;
    }
    return v->items;
}

// Converts a list item by item. One bad item empties the whole result, so the caller does not get
// a shorter list whose positions no longer match the file.
template <class T, class ItemOf>
std::vector<T> StepParams::ListOf(size_t i, ItemOf item)
{
    const auto& items = List(i);
    std::vector<T> out;
    out.reserve(items.size());
    for (const StepValue& value : items) {
        std::optional<T> converted = item(value);
        if (!converted) {
            ok_ = false;
            return {};
        }
        out.push_back(std::move(*converted));
    }
    return out;
}

std::vector<double> StepParams::Reals(size_t i)
{
    // Going through RealOf lets quoted numbers and integers count as reals inside lists too.
    return ListOf<double>(i, [](const StepValue& item) { return RealOf(item); });
}

std::vector<QString> StepParams::Strings(size_t i)
{
    return ListOf<QString>(i, [](const StepValue& item) -> std::optional<QString> {
        if (item.kind != StepValue::Kind::String)
            return std::nullopt;
        return item.text;
    });
}

// In contrast to RefOrUnset, an unset item is an error here and empties the list.
std::vector<int32_t> StepParams::Refs(size_t i)
{
    return ListOf<int32_t>(i, [](const StepValue& item) -> std::optional<int32_t> {
        if (item.kind != StepValue::Kind::Ref)
            return std::nullopt;
        return static_cast<int32_t>(item.integer);
    });
}

} // namespace Brindle
