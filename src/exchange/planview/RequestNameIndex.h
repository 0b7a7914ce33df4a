#pragma once

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>

// The place of each name in the open site's name list of its kind, indexed on
// the first look-up of the kind: a request that looks up every item of a plan
// searches each list once instead of once per item. For one request only; the
// lists must not change while it is used.
class RequestNameIndex {
public:
    // The name's place in OpenGenba.NameList[kind]; -1 when the list lacks it.
    int32_t Find(int kind, const QString& name)
    {
        if (!IsValidKind(kind))
            return -1;
        QHash<QString, int32_t>& index = byName_[size_t(kind)];
        if (index.isEmpty()) {
            const QStringList& names = OpenGenba.NameList[size_t(kind)];
            index.reserve(names.size());
            // The first of two equal names wins, as in the kinds' own searches.
            for (qsizetype i = names.size() - 1; i >= 0; --i)
                index.insert(names.at(i), int32_t(i));
        }
        return index.value(name, -1);
    }

private:
    std::array<QHash<QString, int32_t>, InstrumentKindCount> byName_;
};
