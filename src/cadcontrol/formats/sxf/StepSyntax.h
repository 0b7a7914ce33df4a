#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Brindle {

// One parameter of an exchange-file record: unset ("$"), an integer, a real, a
// string, a reference "#n" to another record, or a list of parameters.
struct StepValue {
    enum class Kind : uint8_t { Unset, Integer, Real, String, Ref, List };

    Kind kind = Kind::Unset;
    int64_t integer = 0; // Integer, Ref
    double real = 0.0;
    QString text;
    std::vector<StepValue> items;

    static StepValue None() { return {}; }
    static StepValue Int(int64_t v);
    static StepValue Number(double v);
    static StepValue Str(const QString& s);
    static StepValue Ref(int32_t id);
    static StepValue List(std::vector<StepValue> items);
    static StepValue Reals(const std::vector<double>& values);
};

// A record "#id=NAME(params)"; header records have id 0.
struct StepRecord {
    int32_t id = 0;
    QByteArray name;
    std::vector<StepValue> params;
};

struct StepExchange {
    std::vector<StepRecord> header;
    std::vector<StepRecord> data;
};

// The two encodings: the ISO 10303-21 exchange file (".p21") and the SXF
// feature-comment form (".sfc"), whose data section holds every record in its
// own comment block "/*SXF #id = name_feature(...) SXF*/" with numbers quoted.
enum class StepEncoding { Part21, SxfFeatureComments };

namespace StepSyntax {

// The shortest text that reads back to exactly `v`, as an exchange-file real
// (always with a decimal point, "1.", "0.5", "1.5E-07"). A value that is not
// finite has no exchange-file form and is written as 0.
QByteArray RealText(double v);

// `text` as an exchange-file string literal in printable ASCII: apostrophes
// doubled, a backslash doubled, and every other character outside 0x20-0x7E
// written as "\X2\hhhh...\X0\" (UTF-16 code units, upper-case hex). With
// `escapeStar` a "*" is escaped the same way, so no string can open or close a
// comment block. A lone surrogate is written as U+FFFD.
QByteArray StringLiteral(const QString& text, bool escapeStar);

// Appends `value` in the syntax of `encoding` (numbers quoted in the feature form).
void AppendValue(QByteArray& out, const StepValue& value, StepEncoding encoding);

// The text of a record body "NAME(p1,p2,...)".
QByteArray RecordBody(const QByteArray& name, const std::vector<StepValue>& params, StepEncoding encoding);

// A cursor over the bytes of an exchange file. Every parse function returns
// false at the first fault, with `error` set; nothing is trusted.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype Position() const { return pos_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    // Skips blanks, line ends and "/*...*/" comments; with `stopAtFeature` a
    // comment that opens with "/*SXF" is left in place.
    bool SkipSpace(bool stopAtFeature = false);
    bool LooksAt(QByteArrayView text) const;
    // Consumes `text` after optional space.
    bool Expect(QByteArrayView text);
    // Consumes `text` right here, without skipping anything first.
    bool ExpectHere(QByteArrayView text);
    // A keyword: a letter or "_" followed by letters, digits, "_" and "-".
    bool Keyword(QByteArray& out);
    // "NAME(params)" of a header record or a record body.
    bool Body(QByteArray& name, std::vector<StepValue>& params);
    // "#id" with id 1 to 2^31-1.
    bool EntityId(int32_t& id);
    bool Value(StepValue& out, int depth);

    QString error;

private:
    bool Fail(const char* what);
    bool StringValue(QString& out);
    bool NumberValue(StepValue& out);

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

} // namespace StepSyntax

// Typed access to the parameters of one record read from a file. Every
// accessor checks the index, the kind and the range; the first mismatch clears
// Ok() and the accessors then give neutral values, so a converter reads all it
// needs and tests Ok() once. Numbers may come as numbers or as quoted texts.
class StepParams {
public:
    explicit StepParams(const StepRecord& record) : params_(record.params) {}
    StepParams(const std::vector<StepValue>& params) : params_(params) {}

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    size_t Count() const { return params_.size(); }
    // Fails unless there are exactly `n` parameters.
    bool RequireCount(size_t n);

    int64_t Int(size_t i, int64_t lo, int64_t hi);
    double Real(size_t i);
    QString Str(size_t i);
    // The id of a reference; 0 for an unset parameter.
    int32_t RefOrUnset(size_t i);
    const std::vector<StepValue>& List(size_t i);
    std::vector<double> Reals(size_t i);
    std::vector<QString> Strings(size_t i);
    std::vector<int32_t> Refs(size_t i);

    // The same readings on a single value (a list item).
    static std::optional<int64_t> IntOf(const StepValue& v);
    static std::optional<double> RealOf(const StepValue& v);

private:
    const StepValue* At(size_t i);
    // The items of list parameter `i` each through `item` (an empty optional
    // for an item of the wrong kind); one bad item fails the whole list.
    template <class T, class ItemOf>
    std::vector<T> ListOf(size_t i, ItemOf item);

    const std::vector<StepValue>& params_;
    bool ok_ = true;
};

} // namespace Brindle
