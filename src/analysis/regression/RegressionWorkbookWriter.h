#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

// What the batch regression writes into its workbook: one new workbook of one
// sheet, texts in cells, row heights, the plots' bitmaps placed at cells and
// scaled, and the page set-up, saved whole to the file the user named. Every
// step answers what failed; an empty text is done. Rows and columns count from 1.
class RegressionWorkbookWriter {
public:
    virtual ~RegressionWorkbookWriter() = default;

    // A new workbook of the one worksheet `sheetName`, whose standard font
    // (that of every cell) is `fontName` at `fontSize` points, set in the
    // workbook's own styles: no other workbook and no program setting changes.
    virtual QString NewWorkbook(const QString& sheetName, const QString& fontName, double fontSize) = 0;
    // Paper size code (8 A3), orientation (2 landscape) and left margin in points.
    virtual QString SetPageSetup(int32_t paperSize, int32_t orientation, double leftMarginPoints) = 0;
    // Horizontal alignment of every cell, present and future (-4131 left).
    virtual QString SetAllCellsHorizontalAlignment(int32_t code) = 0;
    // Stored as text, whatever it looks like.
    virtual QString SetCellText(int32_t row, int32_t col, const QString& text) = 0;
    virtual QString SetRowHeight(int32_t row, double points) = 0;
    // A bitmap or PNG file with its top-left corner at the cell, at `percent`
    // of its size; a missing or unreadable file places nothing and says so.
    virtual QString AddPicture(int32_t row, int32_t col, const QString& path, int32_t percent) = 0;
    // Writes the workbook to `path`, complete or not at all: an older file
    // there stays as it was when the save fails.
    virtual QString SaveAs(const QString& path) = 0;
    // Asks the user where the finished workbook goes (`suggestedName` in the
    // box), saves it there as SaveAs does and offers to open it. A cancel
    // saves nothing and answers empty, like a finished save.
    virtual QString Show(QWidget* owner, const QString& suggestedName) = 0;

    // Makes a writer; none while the program has no workbook writer.
    static inline std::function<std::unique_ptr<RegressionWorkbookWriter>()> Create;
};

// The sheet the batch regression fills, as the program's users know it.
namespace RegressionWorkbookSheet {
inline const QString SheetName = QStringLiteral("相関図一覧");
inline const QString FontName = QStringLiteral("ＭＳ 明朝");
constexpr double FontSize = 9;
constexpr int32_t PaperA3 = 8;
constexpr int32_t Landscape = 2;
constexpr double LeftMarginPoints = 70;
constexpr int32_t AlignLeft = -4131;
} // namespace RegressionWorkbookSheet
