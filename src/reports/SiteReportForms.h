#pragma once

#include "print/LayoutForm.h"

// The nine bands of the site report "現場概要", laid out in twips from each
// band's top-left corner: the cover, the head of the instrument lists, the
// header, row and closing bands of the instrument tables (the pipe strain
// gauge has its own header) and of the weather tables.
struct SiteReportForms {
    SiteReportForms();

    LayoutForm PCoverGenbaForm{QStringLiteral("PCoverGenbaForm")};
    LayoutForm PInstInfoHeadForm{QStringLiteral("PInstInfoHeadForm")};
    LayoutForm PInstInfoTopForm{QStringLiteral("PInstInfoTopForm")};
    LayoutForm PInstInfoTopDForm{QStringLiteral("PInstInfoTopDForm")};
    LayoutForm PInstInfoDataForm{QStringLiteral("PInstInfoDataForm")};
    LayoutForm PInstInfoEndForm{QStringLiteral("PInstInfoEndForm")};
    LayoutForm PWetInfoTopForm{QStringLiteral("PWetInfoTopForm")};
    LayoutForm PWetInfoDataForm{QStringLiteral("PWetInfoDataForm")};
    LayoutForm PWetInfoEndForm{QStringLiteral("PWetInfoEndForm")};

    // Heights of the bands that have no closing line of their own.
    static constexpr int32_t HeadHeight = 585;
    static constexpr int32_t InstEndHeight = 540;
    static constexpr int32_t WetEndHeight = 210;
};
