#pragma once

#include "common/Values.h"

#include <QString>

#include <array>
#include <cstdint>

// The site texts of printed headers, as the site property dialog last held
// them: it copies its uncommitted values here before it prints or opens the
// notes list, so that a print shows what the dialog shows.
struct SitePrintHeaderRecord {
    QString Name;
    QString Client;
    QString Contractor;
    QString InCharge;
    double StartDate = NoDate;
    std::array<QString, 5> Gaiyo;
    int16_t DateFormat = 1;
};

inline SitePrintHeaderRecord SitePrintHeader;
