/*
 * Prints layout templates at a running top; Grow adds in double before narrowing, and NewPage
 * starts the page before resetting the top.
 */
#include "analysis/regression/scan/report/ARWReportPager.h"

#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"

void ARWReportPager::Print(const LayoutForm& form)
{
    PrintModule::PrintLayoutForm(vs_, form, left_, top_);
}

void ARWReportPager::Grow(double twips)
{
    top_ = PrintModule::ToTwips16(double(top_) + twips);
}

void ARWReportPager::NewPage()
{
    vs_.NewPage();
    top_ = pageTop_;
}
