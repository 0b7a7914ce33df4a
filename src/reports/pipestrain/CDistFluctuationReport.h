#pragma once

#include "reports/pipestrain/CDistFluctuationRptPage.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The depth-wise fluctuation list (深度別変動量一覧表) of one output run: the
// header texts, already formatted, and the pages in order. Filled once by
// DistRptModule::MakeFluctuationReport, then only read by the printed list
// and the workbook.
class CDistFluctuationReport {
public:
    QString Gemba;
    QString Sokusen;
    QString BlockName;
    QString Kouban;
    QString Kikan;
    QString Hyoukou;
    QString KouteiSindo;
    QString Kijyunbi;

    void AddPage(std::unique_ptr<CDistFluctuationRptPage> aPage) { pages_.push_back(std::move(aPage)); }
    int32_t pageCount() const { return int32_t(pages_.size()); }
    // The page at `position` (1 to pageCount); nullptr for any other.
    const CDistFluctuationRptPage* page(int32_t position) const
    {
        return position >= 1 && size_t(position) <= pages_.size() ? pages_[size_t(position - 1)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<CDistFluctuationRptPage>> pages_;
};
