#pragma once

// Instruments with correction coefficients kept in memory, registered for the
// four kinds that carry them around each test, as the instrument stores are
// above the site windows. Records what is stored and how often each
// instrument is marked modified.

#include "files/InstrumentKind.h"
#include "site/InstrumentCoefAccess.h"

#include <QString>

#include <map>
#include <utility>

class FakeCoefInstruments {
public:
    FakeCoefInstruments()
    {
        for (int kind : {KindInclino, KindDist, KindTilt, KindOther})
            InstrumentCoefAccess::Register(kind, Accessor(kind));
    }
    ~FakeCoefInstruments()
    {
        for (int kind : {KindInclino, KindDist, KindTilt, KindOther})
            InstrumentCoefAccess::Register(kind, {});
    }
    FakeCoefInstruments(const FakeCoefInstruments&) = delete;
    FakeCoefInstruments& operator=(const FakeCoefInstruments&) = delete;

    using Key = std::pair<int, QString>;
    std::map<Key, InstrumentCoefs> instruments;
    std::map<Key, int> marked;
    int stores = 0;

private:
    InstrumentCoefAccessor Accessor(int kind)
    {
        InstrumentCoefAccessor access;
        access.Read = [this, kind](const QString& name) -> std::optional<InstrumentCoefs> {
            const auto found = instruments.find({kind, name});
            if (found == instruments.end())
                return std::nullopt;
            return found->second;
        };
        access.Store = [this, kind](const QString& name, const std::vector<InstrumentCoef>& coefs, bool markModified) {
            const auto found = instruments.find({kind, name});
            if (found == instruments.end())
                return false;
            ++stores;
            std::vector<InstrumentCoef>& kept = found->second.Coefs;
            for (size_t i = 0; i < std::min(kept.size(), coefs.size()); ++i) {
                kept[i].Coef = coefs[i].Coef;
                kept[i].Maker = coefs[i].Maker;
                kept[i].InstrType = coefs[i].InstrType;
            }
            if (markModified)
                ++marked[{kind, name}];
            return true;
        };
        return access;
    }
};
