#include "document/elements/DataConvertor_.h"

#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "document/elements/IFigText.h"

namespace DataConvertor_ {

ColFigure CFigTextToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame)
{
    ColFigure converted;
    for (const auto& figure : list) {
        std::unique_ptr<CFigure> copy = figure->Copy();
        if (!copy)
            continue;
        if (auto* text = dynamic_cast<IFigText*>(copy.get()); text && text->SpecifyDate()) {
            text->SetSpecifyDate(false);
            text->SetOrgX(frame.calcSpecifyX(text->mdate()));
        }
        converted.Add(std::move(copy));
    }
    return converted;
}

} // namespace DataConvertor_
