#pragma once

#include <cstdint>

class LayoutForm;
class PrintDocument;

// The page flow of the regression report: templates are printed at a running
// top that starts at the page origin, grows by whole twips within a page and
// goes back to the origin's top on every new page.
class ARWReportPager {
public:
    ARWReportPager(PrintDocument& vs, int16_t left, int16_t top) : vs_(vs), left_(left), pageTop_(top), top_(top) {}

    // The template at (left, running top) of the current page.
    void Print(const LayoutForm& form);
    // The running top grows by `twips`, kept as a 16-bit position (halves to even).
    void Grow(double twips);
    void NewPage();

    int16_t Top() const { return top_; }

private:
    PrintDocument& vs_;
    int16_t left_;
    int16_t pageTop_;
    int16_t top_;
};
