#pragma once

#include "common/Values.h"

#include <cstdint>
#include <memory>

// The line style, colour and mark that one survey date's curve of a depth figure
// is drawn in instead of the figure's common ones. Plain stored values: the
// codes are not checked here.
class classlIndivStyleMember {
public:
    double PDAtDate = NoDate;    // the survey date the style applies to
    int16_t PINtLineStyle = 0;   // line-style code, 0 to 14
    int16_t PINtLineColor = 0;   // palette colour code, 0 to 15
    int16_t PINtMarkStyle = 0;   // mark kind, 0 to 10

    // A new member with the same date, colour, line style and mark.
    std::shared_ptr<classlIndivStyleMember> FClsCopy() const
    {
        return std::make_shared<classlIndivStyleMember>(*this);
    }
};
