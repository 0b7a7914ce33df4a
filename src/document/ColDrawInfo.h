#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDrawInfo;
enum class SheetOutputResult;

// The graph sheets of the open site in the order of the site tree, positions 1
// to count. Captions are not kept unique here: every lookup by name takes the
// first sheet of that caption. Most members act on the active sheet (the first
// whose window is active) and do nothing when there is none.
class ColDrawInfo {
public:
    // Notes a data file for deletion at the next save (kind 11: "<name>.grf");
    // set by the site code.
    static inline std::function<void(int16_t kind, const QString& name)> EnterDeleteItem;
    // Notes a change of a data file's name (kind 11: a sheet's caption), so
    // that the next save removes the file of the old name; set by the site code.
    static inline std::function<void(int16_t kind, const QString& oldName, const QString& newName)> EnterRenameItem;

    // Raised once at creation (when given) and after every Add, Remove and RemoveFromName.
    explicit ColDrawInfo(std::function<void()> changedCount = {});
    ~ColDrawInfo();

    std::function<void()> ChangedCount;

    // The sheet at a position; none outside 1 to count.
    CDrawInfo* Item(int32_t index) const;
    int32_t count() const { return int32_t(sheets_.size()); }
    auto begin() const { return sheets_.begin(); }
    auto end() const { return sheets_.end(); }
    CDrawInfo* ActiveDI() const;

    // Position of the first sheet of the caption, -1 for none; with bLoadBody
    // its body is loaded first, and -1 when that fails.
    int32_t GetIdFromName(const QString& sName, bool bLoadBody) const;
    // Inserts before `index` when it is 1 to count, else appends; the added sheet.
    CDrawInfo* Add(std::shared_ptr<CDrawInfo> objNewMember, int32_t index = -1);
    // Removes the sheet at a position (nothing outside 1 to count) and marks the site changed.
    void Remove(int32_t index);
    // Closes and removes the first sheet of the name, and in every case marks
    // the site changed and notes "<DelName>.grf" for deletion.
    void RemoveFromName(const QString& name);
    // Move the first sheet of the name one place; its new position, -1 for none.
    int32_t UpItem(const QString& ItemName);
    int32_t DownItem(const QString& ItemName);

    // Print, CAD save (the file name asked for) and clipboard copy of the active
    // sheet; Cancelled when there is none.
    SheetOutputResult PrintOut(double Zoom);
    SheetOutputResult SaveAsDXF();
    SheetOutputResult CopyToClipboad();
    void ZoomIn();
    void ZoomOut();
    void ZoomWhole();
    void ViewRefresh();
    bool ShowProperty(int16_t showmode);
    void AddText();
    void AddTextArticle();
    void Export3DDXF(int16_t isClinoPole);
    void ShowTextForm();
    // 0 leader add mode, 1 leader list editor.
    void OperationEditQuote(int16_t index);
    // 0 horizontal, 1 vertical, 2 free dimension add mode, 3 dimension list editor.
    void OperationEditDimensions(int16_t index);
    void AddBar();
    void ShowBarForm();

    // Repaints every sheet whose window is shown.
    void ViewRefreshAll();
    void CacheClearAll();
    // Loads every body not loaded yet; false when one could not be read.
    bool FileLoadBody();

private:
    int32_t FirstOfName(const QString& name) const;
    void RaiseChangedCount();

    std::vector<std::shared_ptr<CDrawInfo>> sheets_;
};
