/*
 * Draws the verification table by stamping two reusable layout forms onto a print document.
 * HeaderLayout and DataLayout build the forms once per print; BuildVerificationPages then rewrites
 * their named labels, placing the header form once per page and the one-row data form once per
 * depth row below it. Both forms measure from the same left edge and use the same column
 * positions, so the rules of the titles and the rows join into one grid. The label names link
 * layout and filling code and must match in both. PrintVerificationPages runs the build into the
 * preview's document before showing it.
 */
#include "instruments/inclinometer/correction/dialogs/output/PrintInclinoDataApproval.h"

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/LayoutForm.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace PrintInclinoDataApproval {

namespace {

const QString ApprovalTitle = QStringLiteral("孔内傾斜計データ　検定表");
const QString ApprovalMincho = QStringLiteral("ＭＳ 明朝");
constexpr double ApprovalFontSize = 9.75;
constexpr uint32_t ApprovalRed = 0x0000FF; // 0x00BBGGRR
// Right edge of the frame in both forms; changing it moves the header boxes and the data rows
// together, but not the label positions.
constexpr int32_t ApprovalRight = 9660;

LayoutLine ApprovalRule(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 2)
{
    return {.BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
}

// Never drawn: it carries a block's height or right edge.
LayoutLine ApprovalMarker(const QString& name, int32_t x, int32_t y)
{
    // Both ends lie on one point, so Y1 by itself gives the height that BuildVerificationPages
    // reads from EndLine.
    return {.Name = name, .Visible = false, .X1 = x, .Y1 = y, .X2 = x, .Y2 = y};
}

LayoutLabel ApprovalLabel(const QString& name, const QString& caption, int32_t left, int32_t top, int32_t width,
                          int32_t height, const QString& tag = {})
{
    return {.Name = name, .Caption = caption, .Tag = tag, .FontName = ApprovalMincho, .FontSize = ApprovalFontSize,
            .Left = left, .Top = top, .Width = width, .Height = height};
}

void AddHorizontal(LayoutForm& f, int32_t y, int32_t from, int32_t to, int16_t width = 2)
{
    f.AddLine(ApprovalRule(from, y, to, y, width));
}

void AddVertical(LayoutForm& f, int32_t x, int32_t from, int32_t to)
{
    f.AddLine(ApprovalRule(x, from, x, to));
}

// The data form's labels by column, in the order of VerificationPageRows::Column.
const char* const DataLabelNames[VerificationPageRows::ColumnCount] = {
    "lblDepth",       "lblDirectionX0",   "lblDirectionX180",           "lblPeculiarErrorDirectionX",
    "lblPeculiarDeviationDirectionX", "lblDirectionY0", "lblDirectionY180", "lblPeculiarErrorDirectionY",
    "lblPeculiarDeviationDirectionY"};

// The record's RowCount and its column vectors are separate public fields, so a column may be
// shorter than RowCount. Such a cell prints blank instead of reading past the end.
QString RowText(const VerificationPageRows& rows, int column, int32_t r)
{
    const std::vector<QString>& texts = rows.Texts[size_t(column)];
    return r >= 0 && size_t(r) < texts.size() ? texts[size_t(r)] : QString();
}

// A row without a flag counts as not over, so it prints in black.
bool RowOver(const std::vector<bool>& over, int32_t r)
{
    return r >= 0 && size_t(r) < over.size() && over[size_t(r)];
}

} // namespace

// assign replaces the old contents, so a record used again keeps no texts or flags from its
// earlier use.
void InitPageRows(VerificationPageRows& rows, int32_t n)
{
    rows.RowCount = std::max(n, 0);
    for (std::vector<QString>& column : rows.Texts)
        column.assign(size_t(rows.RowCount), QString());
    rows.XDeviationOver.assign(size_t(rows.RowCount), false);
    rows.YDeviationOver.assign(size_t(rows.RowCount), false);
}

LayoutForm HeaderLayout()
{
    LayoutForm f(QStringLiteral("frmInclinoDataApprovalHeader"));
    LayoutLabel title = ApprovalLabel(QStringLiteral("lblTitle"), ApprovalTitle, 0, 0, 4140, 315);
    title.FontSize = 15.75;
    title.FontBold = true;
    f.AddLabel(title);
    f.AddLabel(ApprovalLabel(QStringLiteral("lblPage"), QString(), 8040, 0, 1635, 255, QStringLiteral("r")));

    // Entries with an empty name are fixed captions. Those with a name start blank and are filled
    // for each page in BuildVerificationPages, so renaming one here means renaming it there too.
    const struct {
        const char16_t* name;
        const char16_t* caption;
        int32_t left, top, width, height;
        const char16_t* tag;
    } labels[] = {
        {u"", u"孔 番 号", 180, 540, 885, 195, u""},
        {u"lblInclinoNumber", u"", 1260, 540, 4785, 195, u""},
        {u"", u"観測日時", 6300, 540, 840, 195, u""},
        {u"lblSurveyDate", u"", 7380, 540, 2175, 195, u""},
        {u"", u"測定計器", 180, 840, 885, 195, u""},
        {u"lblMeasurementMachinery", u"", 1260, 840, 4785, 195, u""},
        {u"", u"検定プログラム", 6300, 840, 1500, 195, u""},
        {u"lblApprovalProgramName", u"", 7980, 840, 1545, 195, u""},
        {u"", u"検定深度", 180, 1140, 885, 195, u""},
        {u"lblDepthRange", u"", 1260, 1140, 1305, 195, u""},
        {u"", u"固有偏差標準値", 6300, 1140, 1500, 195, u""},
        {u"lblPeculiarDeviationStdValue", u"", 7980, 1140, 1545, 195, u""},
        {u"", u"検定対象", 180, 1770, 840, 195, u""},
        {u"lblApprovalObject", u"", 1260, 1770, 1905, 195, u""},
        {u"", u"標準偏差", 3660, 1770, 840, 195, u""},
        {u"", u"X方向", 4770, 1620, 600, 195, u""},
        {u"lblStandardDeviationX", u"", 5460, 1620, 765, 195, u"r"},
        {u"", u"Y方向", 4770, 1920, 600, 195, u""},
        {u"lblStandardDeviationY", u"", 5460, 1920, 765, 195, u"r"},
        {u"", u"判定結果", 6660, 1770, 840, 195, u""},
        {u"", u"X方向", 7770, 1620, 600, 225, u""},
        {u"lblCheckResultX", u"", 8520, 1620, 630, 195, u""},
        {u"", u"Y方向", 7770, 1920, 600, 225, u""},
        {u"lblCheckResultY", u"", 8520, 1920, 1050, 195, u""},
        {u"", u"深度", 180, 2550, 420, 225, u""},
        {u"", u"X方向", 2760, 2400, 600, 225, u""},
        {u"", u"Y方向", 7200, 2400, 600, 225, u""},
        {u"", u"X0", 1260, 2700, 210, 195, u""},
        {u"", u"X180", 2400, 2700, 420, 195, u""},
        {u"", u"固有誤差", 3300, 2700, 840, 195, u""},
        {u"", u"固有偏差", 4320, 2700, 840, 195, u""},
        {u"", u"Y0", 5700, 2700, 210, 195, u""},
        {u"", u"Y180", 6840, 2700, 420, 195, u""},
        {u"", u"固有誤差", 7740, 2700, 840, 195, u""},
        {u"", u"固有偏差", 8760, 2700, 840, 195, u""},
    };
    for (const auto& l : labels)
        f.AddLabel(ApprovalLabel(QString::fromUtf16(l.name), QString::fromUtf16(l.caption), l.left, l.top, l.width,
                                 l.height, QString::fromUtf16(l.tag)));

    // The identification box.
    for (int32_t y : {480, 780, 1080, 1380})
        AddHorizontal(f, y, 0, ApprovalRight);
    for (int32_t x : {0, 1140, 6120, ApprovalRight})
        AddVertical(f, x, 480, 1380);
    // The divider between caption and value stands at 7260 in the first row but at 7860 in the two
    // rows below, where the captions are 1500 wide from 6300 and end at 7800.
    AddVertical(f, 7260, 480, 780);
    AddVertical(f, 7860, 780, 1380);
    // The verdict boxes.
    for (int32_t y : {1560, 2160}) {
        // Three separate boxes share these top and bottom rules, with gaps of 180 between them:
        // 3300 to 3480 and 6300 to 6480.
        AddHorizontal(f, y, 0, 3300);
        AddHorizontal(f, y, 3480, 6300);
        AddHorizontal(f, y, 6480, ApprovalRight);
    }
    // A thin rule halfway between 1560 and 2160 parts the X line from the Y line. It starts at
    // 4620, right of the caption, so that 標準偏差 keeps one cell over both lines; the next rule does
    // the same for 判定結果.
    AddHorizontal(f, 1860, 4620, 6300, 1);
    AddHorizontal(f, 1860, 7620, ApprovalRight, 1);
    for (int32_t x : {0, 1140, 3300, 3480, 4620, 5400, 6300, 6480, 7620, 8400, ApprovalRight})
        AddVertical(f, x, 1560, 2160);
    // The column titles.
    AddHorizontal(f, 2340, 0, ApprovalRight);
    // Starting at 780 leaves the depth title one cell over both title lines.
    AddHorizontal(f, 2640, 780, ApprovalRight);
    AddHorizontal(f, 2940, 0, ApprovalRight);
    for (int32_t x : {0, 780, 5220, ApprovalRight})
        AddVertical(f, x, 2340, 2940);
    // These dividers cover only the lower title line, so X方向 and Y方向 span their four columns.
    // Together with the four positions above they are the ten verticals of DataLayout; move a
    // column in both places or the grid breaks at the first row.
    for (int32_t x : {1980, 3180, 4200, 6420, 7620, 8640})
        AddVertical(f, x, 2640, 2940);

    // The marker lies on the bottom rule of the titles, so the first data row begins exactly where
    // the header ends.
    f.AddLine(ApprovalMarker(QStringLiteral("EndLine"), 0, 2940));
    f.AddLine(ApprovalMarker(QStringLiteral("SideLine"), 10590, 0));
    return f;
}

LayoutForm DataLayout()
{
    LayoutForm f(QStringLiteral("frmInclinoDataApprovalData01"));
    // Listed in the order of VerificationPageRows::Column, like DataLabelNames, since one index c
    // reads both.
    const struct {
        int32_t left, width;
        // A placeholder showing the widest expected form; BuildVerificationPages overwrites it for
        // every row before the form is printed.
        const char* design;
    } columns[VerificationPageRows::ColumnCount] = {{60, 630, "000.00"},  {840, 1095, "-00.000"},
                                                    {2040, 1095, "-00.000"}, {3240, 915, "-00.000"},
                                                    {4260, 915, "-00.000"},  {5280, 1095, "-00.000"},
                                                    {6480, 1095, "-00.000"}, {7680, 915, "-00.000"},
                                                    {8700, 915, "-00.000"}};
    for (int c = 0; c < VerificationPageRows::ColumnCount; ++c)
        f.AddLabel(ApprovalLabel(QString::fromLatin1(DataLabelNames[c]), QString::fromLatin1(columns[c].design),
                                 columns[c].left, 60, columns[c].width, 195, QStringLiteral("r")));
    for (int32_t x : {0, 780, 1980, 3180, 4200, 5220, 6420, 7620, 8640, ApprovalRight})
        AddVertical(f, x, 0, 300);
    // A row draws just its bottom rule. Its top edge is the bottom rule of the row above, or of
    // the column titles for the first row.
    AddHorizontal(f, 300, 0, ApprovalRight, 1);
    f.AddLine(ApprovalMarker(QStringLiteral("EndLine"), 0, 300));
    return f;
}

void BuildVerificationPages(PrintDocument& control, const VerificationPages& pages)
{
    // Both forms are reused for the whole document, so every variable caption and colour has to be
    // set again before each stamp, or the previous page's or row's value would show.
    LayoutForm header = HeaderLayout();
    LayoutForm data = DataLayout();
    control.SetOrientation(PrintDocument::Portrait);
    control.SetPaperSize(PrintDocument::PaperA4);
    // These scales are shared state of PrintModule, not arguments. Setting them to 1 keeps values
    // left by another printout from taking effect here, and they stay at 1 afterwards.
    PrintModule::PrintScaleX = 1;
    PrintModule::PrintScaleY = 1;
    PrintModule::PrintFontScale = 1;
    const int16_t originX = int16_t(std::floor(control.MarginLeft() + 850));
    const int16_t originY = int16_t(std::floor(control.MarginTop() + 420));
    // Heights come from the forms' markers, so a change of layout height needs no change here.
    const int32_t headerHeight = header.Line(QStringLiteral("EndLine")).Y1;
    const int32_t rowHeight = data.Line(QStringLiteral("EndLine")).Y1;

    // Every page is of the same inclinometer.
    control.SetDocName(
        PrintModule::JobName(ApprovalTitle, pages.Headers.empty() ? QString() : pages.Headers.front().InclinoNumber));
    control.StartDoc();
    // The headers decide the number of pages; a rows record beyond the last header is not printed.
    // With no headers the document is started and ended without any form on it.
    const size_t count = pages.Headers.size();
    const QString suffix = QStringLiteral("/%1").arg(count);
    VerificationPageRows emptyRows;
    InitPageRows(emptyRows, RowsPerPage);
    for (size_t i = 0; i < count; ++i) {
        PrintModule::RecordPageOrientation(control, PrintDocument::Portrait);
        const VerificationPageHeader& h = pages.Headers[i];
        // With three pages, i = 0 gives "1/3" and i = 2 gives "3/3".
        header.Label(QStringLiteral("lblPage")).Caption = QString::number(i + 1) + suffix;
        const std::pair<const char*, const QString*> texts[] = {
            {"lblInclinoNumber", &h.InclinoNumber},
            {"lblSurveyDate", &h.SurveyDate},
            {"lblMeasurementMachinery", &h.MeasurementMachinery},
            {"lblApprovalProgramName", &h.ApprovalProgramName},
            {"lblDepthRange", &h.DepthRange},
            {"lblPeculiarDeviationStdValue", &h.PeculiarDeviationStdValue},
            {"lblApprovalObject", &h.ApprovalObject},
            {"lblStandardDeviationX", &h.StandardDeviationX},
            {"lblStandardDeviationY", &h.StandardDeviationY},
            {"lblCheckResultX", &h.CheckResultX},
            {"lblCheckResultY", &h.CheckResultY},
        };
        for (const auto& [name, text] : texts)
            header.Label(QString::fromLatin1(name)).Caption = *text;
        // y restarts on each page and is kept in 32 bits, then narrowed for the call. With 40 rows
        // the last one starts at originY + 2940 + 39 * 300 = originY + 14640, which fits 16 bits
        // for ordinary margins; many more rows per page would need a new look at the cast.
        int32_t y = originY;
        PrintModule::PrintLayoutForm(control, header, originX, int16_t(y));
        y += headerHeight;

        // A page set without its rows record still prints its framed rows.
        const VerificationPageRows& rows = i < pages.Rows.size() ? pages.Rows[i] : emptyRows;
        // The loop follows the record's own RowCount rather than RowsPerPage, so a caller that
        // sets more rows gets them drawn on the same page.
        for (int32_t r = 0; r < rows.RowCount; ++r) {
            for (int c = 0; c < VerificationPageRows::ColumnCount; ++c)
                data.Label(QString::fromLatin1(DataLabelNames[c])).Caption = RowText(rows, c, r);
            LayoutLabel& xDeviation = data.Label(QString::fromLatin1(DataLabelNames[VerificationPageRows::XDeviation]));
            LayoutLabel& yDeviation = data.Label(QString::fromLatin1(DataLabelNames[VerificationPageRows::YDeviation]));
            // The colour is set in both cases, because the label is reused and red from the row
            // above would otherwise remain. A blank cell is given black even when its flag is set.
            xDeviation.ForeColor = RowOver(rows.XDeviationOver, r) && !xDeviation.Caption.isEmpty() ? ApprovalRed : 0;
            yDeviation.ForeColor = RowOver(rows.YDeviationOver, r) && !yDeviation.Caption.isEmpty() ? ApprovalRed : 0;
            // y moves on before every row except the first, which sits directly under the header.
            if (r > 0)
                y += rowHeight;
            PrintModule::PrintLayoutForm(control, data, originX, int16_t(y));
        }
        // Pages are broken between records and not after the last one, so no empty page trails the
        // table.
        if (i + 1 < count)
            control.NewPage();
    }
    control.EndDoc();
}

void PrintVerificationPages(QWidget* owner, const VerificationPages& pages)
{
    // The dialog has to exist first, since its preview control supplies the document to draw on.
    // exec then blocks until the user closes it, and the dialog is destroyed on return.
    PreviewDlg preview(owner);
    BuildVerificationPages(preview.vsPrint->Document(), pages);
    preview.exec();
}

} // namespace PrintInclinoDataApproval
