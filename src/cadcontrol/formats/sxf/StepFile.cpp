/*
 * Puts the frame of an exchange file around its records and takes it apart again. Writing builds
 * the whole file in memory and leaves the text of each record to StepSyntax::RecordBody. Reading
 * moves a single cursor from the first byte to the last, through header records and then data
 * records, and stops at the first thing that does not fit. The encoding matters only for data
 * records: how each is wrapped, named and its values written.
 */
#include "cadcontrol/formats/sxf/StepFile.h"

#include <unordered_set>

namespace Brindle {

namespace {

constexpr QByteArrayView SxfFeatureSuffix = "_feature";

} // namespace

QByteArray WriteStepExchange(const StepExchange& exchange, StepEncoding encoding)
{
    QByteArray out;
    out += "ISO-10303-21;\nHEADER;\n";
    for (const StepRecord& r : exchange.header)
        out += StepSyntax::RecordBody(r.name, r.params, StepEncoding::Part21) + ";\n";
    out += "ENDSEC;\nDATA;\n";
    for (const StepRecord& r : exchange.data) {
        const QByteArray id = '#' + QByteArray::number(r.id);
        if (encoding == StepEncoding::Part21) {
            out += id + '=' + StepSyntax::RecordBody(r.name, r.params, encoding) + ";\n";
        } else {
            const QByteArray name = r.name.toLower() + SxfFeatureSuffix.toByteArray();
            out += "/*SXF\n" + id + " = " + StepSyntax::RecordBody(name, r.params, encoding) + "\nSXF*/\n";
        }
    }
    out += "ENDSEC;\nEND-ISO-10303-21;\n";
    return out;
}

bool ReadStepExchange(QByteArrayView bytes, StepEncoding encoding, StepExchange& exchange, QString* error)
{
    exchange = {};
    StepSyntax::Cursor c(bytes);
    // The cursor's own message, which names a byte, takes precedence over the general one, so an
    // empty reason will do wherever a cursor call has failed. The exchange is emptied so that the
    // caller does not see part of a file.
    auto fail = [&](const QString& why) {
        if (error)
            *error = c.error.isEmpty() ? why : c.error;
        exchange = {};
        return false;
    };
    if (!c.Expect("ISO-10303-21") || !c.Expect(";") || !c.Expect("HEADER") || !c.Expect(";"))
        return fail(QStringLiteral("not an exchange file"));

    for (;;) {
        if (!c.SkipSpace())
            return fail({});
        if (c.LooksAt("ENDSEC")) {
            if (!c.Expect("ENDSEC") || !c.Expect(";"))
                return fail({});
            break;
        }
        StepRecord r;
        if (!c.Body(r.name, r.params) || !c.Expect(";"))
            return fail({});
        exchange.header.push_back(std::move(r));
    }

    if (!c.Expect("DATA") || !c.Expect(";"))
        return fail(QStringLiteral("no data section"));
    const bool feature = encoding == StepEncoding::SxfFeatureComments;
    std::unordered_set<int32_t> ids;
    for (;;) {
        if (!c.SkipSpace(feature))
            return fail({});
        if (c.LooksAt("ENDSEC")) {
            if (!c.Expect("ENDSEC") || !c.Expect(";"))
                return fail({});
            break;
        }
        StepRecord r;
        if (feature) {
            // Expect would not do here: it skips comments first, and this block is one.
            if (!c.ExpectHere("/*SXF"))
                return fail({});
        }
        if (!c.EntityId(r.id) || !c.Expect("=") || !c.Body(r.name, r.params))
            return fail({});
        if (feature) {
            if (!c.Expect("SXF*/"))
                return fail({});
            // The suffix is compared without regard to case and then cut off, so "line_feature"
            // becomes "line" and, below, "LINE".
            if (!r.name.toLower().endsWith(SxfFeatureSuffix))
                return fail(QStringLiteral("feature name without its suffix"));
            r.name.chop(SxfFeatureSuffix.size());
        } else if (!c.Expect(";")) {
            return fail({});
        }
        r.name = r.name.toUpper();
        if (!ids.insert(r.id).second)
            return fail(QStringLiteral("entity #%1 defined twice").arg(r.id));
        exchange.data.push_back(std::move(r));
    }
    // Space and comments may still follow the closing line, but nothing else.
    if (!c.Expect("END-ISO-10303-21") || !c.Expect(";") || !c.SkipSpace() || !c.AtEnd())
        return fail(QStringLiteral("bad end of file"));
    return true;
}

} // namespace Brindle
