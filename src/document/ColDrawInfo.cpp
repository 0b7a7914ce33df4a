/*
 * Keeps the sheets in order and passes commands on to the active one, which is looked up afresh
 * for each command. Callers count positions from 1; the vector index is one less. List changes are
 * reported in two ways: ChangedCount after additions and removals, and the site-changed hook of
 * CDrawInfo after removals and moves.
 */
#include "document/ColDrawInfo.h"

#include "document/CDrawInfo.h"
#include "document/ISheetWindow.h"

namespace {

void MarkSiteChanged()
{
    if (CDrawInfo::SetGenbaChanged)
        CDrawInfo::SetGenbaChanged();
}

constexpr int16_t GraphSheetItemKind = 11;

} // namespace

ColDrawInfo::ColDrawInfo(std::function<void()> changedCount) : ChangedCount(std::move(changedCount))
{
    // The callback runs before the constructor returns, so it must cope with an empty list and
    // with an owner that does not hold this object yet.
    RaiseChangedCount();
}

ColDrawInfo::~ColDrawInfo() = default;

void ColDrawInfo::RaiseChangedCount()
{
    if (ChangedCount)
        ChangedCount();
}

CDrawInfo* ColDrawInfo::Item(int32_t index) const
{
    if (index < 1 || index > count())
        return nullptr;
    return sheets_[size_t(index - 1)].get();
}

CDrawInfo* ColDrawInfo::ActiveDI() const
{
    for (const auto& sheet : sheets_) {
        if (sheet->Activate())
            return sheet.get();
    }
    return nullptr;
}

int32_t ColDrawInfo::FirstOfName(const QString& name) const
{
    // With duplicate captions the later sheets cannot be reached by name, only by position.
    for (int32_t i = 1; i <= count(); ++i) {
        if (Item(i)->Caption == name)
            return i;
    }
    return -1;
}

int32_t ColDrawInfo::GetIdFromName(const QString& sName, bool bLoadBody) const
{
    const int32_t id = FirstOfName(sName);
    if (id < 0)
        return -1;
    CDrawInfo* sheet = Item(id);
    // A body already in memory is not read again; FileLoadBody runs only when it is asked for and
    // bLoad is still false.
    if (bLoadBody && !sheet->bLoad && !sheet->FileLoadBody())
        return -1;
    return id;
}

CDrawInfo* ColDrawInfo::Add(std::shared_ptr<CDrawInfo> objNewMember, int32_t index)
{
    if (!objNewMember)
        return nullptr;
    // Taken before the move, which leaves objNewMember empty.
    CDrawInfo* added = objNewMember.get();
    // With 3 sheets, index 2 makes the new sheet the second, while 0, 4 or the default -1 puts it
    // last.
    if (index >= 1 && index <= count())
        sheets_.insert(sheets_.begin() + (index - 1), std::move(objNewMember));
    else
        sheets_.push_back(std::move(objNewMember));
    RaiseChangedCount();
    return added;
}

void ColDrawInfo::Remove(int32_t index)
{
    if (index < 1 || index > count())
        return;
    sheets_.erase(sheets_.begin() + (index - 1));
    RaiseChangedCount();
    MarkSiteChanged();
}

void ColDrawInfo::RemoveFromName(const QString& name)
{
    // The name may be the removed sheet's own caption, which goes with it.
    const QString DelName = name;
    const int32_t id = FirstOfName(DelName);
    if (id > 0) {
        // Held until it is out of the list, so its window closes on a live sheet.
        const std::shared_ptr<CDrawInfo> sheet = sheets_[size_t(id - 1)];
        // The position found above is used again after this call, so closing the window must not
        // reorder or shorten the list.
        sheet->ShowView(false, false);
        sheets_.erase(sheets_.begin() + (id - 1));
    }
    MarkSiteChanged();
    RaiseChangedCount();
    if (EnterDeleteItem)
        EnterDeleteItem(GraphSheetItemKind, DelName);
}

int32_t ColDrawInfo::UpItem(const QString& ItemName)
{
    const int32_t i = FirstOfName(ItemName);
    // Covers both the first sheet, which stays at 1, and an unknown name, which gives -1. Sheet 3
    // swaps vector entries 2 and 1 and returns 2.
    if (i <= 1)
        return i;
    std::swap(sheets_[size_t(i - 1)], sheets_[size_t(i - 2)]);
    MarkSiteChanged();
    return i - 1;
}

int32_t ColDrawInfo::DownItem(const QString& ItemName)
{
    const int32_t i = FirstOfName(ItemName);
    // The last sheet stays where it is. Of 4 sheets, the one at position 2 swaps entries 1 and 2
    // and returns 3.
    if (i < 0 || i == count())
        return i;
    std::swap(sheets_[size_t(i - 1)], sheets_[size_t(i)]);
    MarkSiteChanged();
    return i + 1;
}

SheetOutputResult ColDrawInfo::PrintOut(double Zoom)
{
    CDrawInfo* sheet = ActiveDI();
    return sheet != nullptr ? sheet->PrintOut(Zoom) : SheetOutputResult::Cancelled;
}

SheetOutputResult ColDrawInfo::SaveAsDXF()
{
    CDrawInfo* sheet = ActiveDI();
    return sheet != nullptr ? sheet->SaveAsDXF(QString()) : SheetOutputResult::Cancelled;
}

SheetOutputResult ColDrawInfo::CopyToClipboad()
{
    CDrawInfo* sheet = ActiveDI();
    return sheet != nullptr ? sheet->CopyToClipboad() : SheetOutputResult::Cancelled;
}

void ColDrawInfo::ZoomIn()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->ZoomIn();
}

void ColDrawInfo::ZoomOut()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->ZoomOut();
}

void ColDrawInfo::ZoomWhole()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->ViewWholePaper();
}

void ColDrawInfo::ViewRefresh()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->ViewRefresh();
}

bool ColDrawInfo::ShowProperty(int16_t showmode)
{
    CDrawInfo* sheet = ActiveDI();
    return sheet != nullptr && sheet->ShowProperty(showmode);
}

void ColDrawInfo::AddText()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->AddText();
}

void ColDrawInfo::AddTextArticle()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->AddTextArticle();
}

void ColDrawInfo::Export3DDXF(int16_t isClinoPole)
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->Export3DDXF(isClinoPole);
}

void ColDrawInfo::ShowTextForm()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->ShowTextForm();
}

void ColDrawInfo::OperationEditQuote(int16_t index)
{
    CDrawInfo* sheet = ActiveDI();
    if (sheet == nullptr)
        return;
    if (index == 0)
        sheet->AddQuote();
    else if (index == 1)
        sheet->ShowTextQuote();
}

void ColDrawInfo::OperationEditDimensions(int16_t index)
{
    CDrawInfo* sheet = ActiveDI();
    if (sheet == nullptr)
        return;
    // Indexed by the parameter: 0 starts command 21, 1 starts 22 and 2 starts 20, so the order of
    // the entries matters.
    static constexpr int16_t commands[] = {21, 22, 20};
    if (index >= 0 && index <= 2) {
        // The command runs in the paper view; a sheet that has none ignores it.
        if (sheet->PaperView() != nullptr)
            sheet->PaperView()->StartCommand(commands[index]);
    } else if (index == 3) {
        sheet->ShowDimensionForm();
    }
}

void ColDrawInfo::AddBar()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->AddBar();
}

void ColDrawInfo::ShowBarForm()
{
    if (CDrawInfo* sheet = ActiveDI())
        sheet->ShowBarForm();
}

void ColDrawInfo::ViewRefreshAll()
{
    for (const auto& sheet : sheets_) {
        if (sheet->IsShown)
            sheet->ViewRefresh();
    }
}

void ColDrawInfo::CacheClearAll()
{
    // Hidden sheets are cleared too, unlike in ViewRefreshAll.
    for (const auto& sheet : sheets_)
        sheet->CacheClear();
}

bool ColDrawInfo::FileLoadBody()
{
    bool all = true;
    // The call stands left of && so that it runs for every sheet; the other way round, the first
    // failure would keep the remaining bodies from being loaded.
    for (const auto& sheet : sheets_)
        all = sheet->FileLoadBody() && all;
    return all;
}
