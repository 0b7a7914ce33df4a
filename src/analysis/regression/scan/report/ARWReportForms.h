#pragma once

#include "print/LayoutForm.h"

// The page templates of the regression analysis report, laid out in twips from
// each template's top-left corner. Every writer fills all the variable labels
// of a template before it prints it; a fresh set is made for every report, so
// nothing filled for one report can show in the next.
struct ARWReportForms {
    ARWReportForms();

    // Shared by the three writers.
    LayoutForm PArwReportChap1{QStringLiteral("PArwReportChap1")};
    LayoutForm PArwReportChap4{QStringLiteral("PArwReportChap4")};
    LayoutForm PArwReportChapAppendix{QStringLiteral("PArwReportChapAppendix")};
    LayoutForm PArwReportChapAppendixAve{QStringLiteral("PArwReportChapAppendixAve")};
    // Water-level base; chapter 3 hourly and the table also serve the other bases.
    LayoutForm PArwReportChap2WtoT{QStringLiteral("PArwReportChap2WtoT")};
    LayoutForm PArwReportChap3WtoT{QStringLiteral("PArwReportChap3WtoT")};
    LayoutForm PArwReportChap3EtoW{QStringLiteral("PArwReportChap3EtoW")};
    LayoutForm PArwReportChapAppendixHead2{QStringLiteral("PArwReportChapAppendixHead2")};
    LayoutForm PArwReportChapAppendixData2{QStringLiteral("PArwReportChapAppendixData2")};
    LayoutForm PArwReportChapAppendixEnd2{QStringLiteral("PArwReportChapAppendixEnd2")};
    // Effective-rainfall base.
    LayoutForm PArwReportChap2RtoW{QStringLiteral("PArwReportChap2RtoW")};
    LayoutForm PArwReportChap3RtoW{QStringLiteral("PArwReportChap3RtoW")};
    LayoutForm PArwReportChap3RtoWhour{QStringLiteral("PArwReportChap3RtoWhour")};
    LayoutForm PArwReportChapAppendixHead{QStringLiteral("PArwReportChapAppendixHead")};
    LayoutForm PArwReportChapAppendixData{QStringLiteral("PArwReportChapAppendixData")};
    LayoutForm PArwReportChapAppendixEnd{QStringLiteral("PArwReportChapAppendixEnd")};
    // Other bases.
    LayoutForm PArwReportChap2EtoW{QStringLiteral("PArwReportChap2EtoW")};

    // Client heights of the chapter-3 templates that chapter 4 follows on the
    // same page, and the frame a template window adds to them (caption bar and
    // borders): the running top grows by their sum.
    static constexpr int32_t Chap3WtoTHeight = 5355;
    static constexpr int32_t Chap3EtoWHeight = 4260;
    static constexpr int32_t FrameAllowance = 450;

private:
    void BuildChapters();
    void BuildAppendix();
};

// "Name(i)", the name of a control of a control array.
QString ReportLabelName(const char* name, int index);
