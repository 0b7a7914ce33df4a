#pragma once

#include "common/TypeModule.h"
#include "common/Values.h"
#include "drawing/ColorPalette.h"
#include "files/InstrumentKind.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// A site's properties and the names of all its items, the in-memory form of the
// site file "<name>.gen". The palette part is what the drawing code resolves
// colour codes against (ZColor_::SetPalette takes the open site's record).
// A value: copies share nothing.
struct GenbaRecord : ColorPalette {
    QString Name;
    QString Client;
    QString Contractor;
    QString InCharge;
    int16_t DateFormat = 1;
    double StartDate = NoDate;
    bool SiteFlag = false;
    int16_t JpCoordNo = 1;
    std::array<QString, 5> Gaiyo;
    // Item names per `InstrumentKind`; the list's size is the kind's count and
    // name i belongs to entry i of the kind's table of records.
    std::array<QStringList, InstrumentKindCount> NameList;
    std::array<bool, InstrumentKindCount> NodeExpanded;
    int16_t TreeWidth = MissingInt16;
    bool Changed = false;

    GenbaRecord() : ColorPalette(ColorPalette::Default()) { NodeExpanded.fill(true); }

    int32_t Count(int kind) const { return IsValidKind(kind) ? int32_t(NameList[kind].size()) : 0; }

    // Where a weather kind's block starts in the shared weather table (the
    // counts of the weather kinds before it); 0 for every other kind.
    int32_t WeatherBase(int kind) const
    {
        int32_t base = 0;
        for (int k = KindRain; k < kind && IsWeatherKind(kind); ++k)
            base += Count(k);
        return base;
    }
};

// The open site. One at a time; cleared when a site closes.
inline GenbaRecord OpenGenba;
