#include "print/RecInfoRptModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/RecInfoModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/LayoutForm.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "site/SitePrintHeader.h"

#include <QGuiApplication>

namespace RecInfoRptModule {

namespace {

constexpr int32_t HeadHeight = 3540;
constexpr int32_t TopHeight = 720;
constexpr int32_t RowHeight = 300;
constexpr double BandFont = 11.25;

LayoutLabel Text(const QString& name, const QString& caption, int32_t left, int32_t top, double size = BandFont)
{
    return {.Name = name, .Caption = caption, .FontSize = size, .Left = left, .Top = top};
}

LayoutLine Rule(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1)
{
    return {.Name = name, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
}

LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PRecInfoHeadForm"));
    f.AddLine(Rule(QStringLiteral("Line1"), 3960, 420, 5460, 420));
    f.AddLine(Rule(QStringLiteral("Line2"), 300, 720, 9240, 720, 3));
    f.AddLine(Rule(QStringLiteral("Line4"), 300, 3540, 9240, 3540, 3));
    f.AddLine(Rule(QStringLiteral("Line5"), 300, 720, 300, 3540, 3));
    f.AddLine(Rule(QStringLiteral("Line7"), 9240, 720, 9240, 3540, 3));
    f.AddLine(Rule(QStringLiteral("Line6"), 1680, 720, 1680, 3540, 2));
    f.AddLine(Rule(QStringLiteral("Line8"), 300, 1020, 9240, 1020));
    f.AddLine(Rule(QStringLiteral("Line9"), 300, 1320, 9240, 1320));
    f.AddLine(Rule(QStringLiteral("Line12"), 300, 1620, 9240, 1620));
    f.AddLine(Rule(QStringLiteral("Line10"), 300, 1920, 9240, 1920));
    f.AddLine(Rule(QStringLiteral("Line11"), 300, 2220, 9240, 2220));
    LayoutLabel title = Text(QStringLiteral("Label1"), QStringLiteral("現場記事"), 4080, 120, 15.75);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 0, 60));
    const struct {
        const char16_t* chars;
        std::vector<int32_t> lefts;
        int32_t top;
    } headings[] = {
        {u"現場名", {390, 870, 1350}, 765},          {u"発注者", {390, 870, 1350}, 1065},
        {u"受注者", {390, 870, 1350}, 1365},         {u"担当者", {390, 870, 1350}, 1665},
        {u"観測開始日", {390, 630, 870, 1110, 1350}, 1965}, {u"備考", {390, 1350}, 2265},
    };
    for (const auto& h : headings) {
        const QString chars = QString::fromUtf16(h.chars);
        for (qsizetype i = 0; i < chars.size(); ++i)
            f.AddLabel(Text(QString(), chars.mid(i, 1), h.lefts[size_t(i)], h.top));
    }
    f.AddLabel(Text(QStringLiteral("strNema"), QString(), 1740, 765));
    f.AddLabel(Text(QStringLiteral("strOrder"), QString(), 1740, 1065));
    f.AddLabel(Text(QStringLiteral("strSubCon"), QString(), 1740, 1365));
    f.AddLabel(Text(QStringLiteral("strInCharge"), QString(), 1740, 1665));
    f.AddLabel(Text(QStringLiteral("strStartDate"), QString(), 1740, 1965));
    for (int i = 0; i < 5; ++i)
        f.AddLabel(Text(QStringLiteral("strRemark%1").arg(i), QString(), 1740, 2280 + 240 * i));
    return f;
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PRecInfoTopForm"));
    f.AddLine(Rule(QStringLiteral("Line1"), 300, 360, 9240, 360, 3));
    f.AddLine(Rule(QStringLiteral("Line3"), 300, 720, 9240, 720, 2));
    f.AddLine(Rule(QStringLiteral("Line2"), 300, 360, 300, 720, 3));
    f.AddLine(Rule(QStringLiteral("Line4"), 9240, 360, 9240, 720, 3));
    f.AddLine(Rule(QStringLiteral("Line5"), 2280, 360, 2280, 720));
    f.AddLine(Rule(QStringLiteral("Line6"), 3480, 360, 3480, 720));
    f.AddLine(Rule(QStringLiteral("Line7"), 4500, 360, 4500, 720));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 0, 60));
    f.AddLabel(Text(QString(), QStringLiteral("日  付"), 948, 456));
    f.AddLabel(Text(QString(), QStringLiteral("時  間"), 2538, 456));
    f.AddLabel(Text(QString(), QStringLiteral("分 類"), 3708, 456));
    f.AddLabel(Text(QString(), QStringLiteral("記    事"), 6408, 456));
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PRecInfoDataForm"));
    f.AddLine(Rule(QStringLiteral("Line1"), 300, 0, 300, 300, 3));
    f.AddLine(Rule(QStringLiteral("Line2"), 2280, 0, 2280, 300));
    f.AddLine(Rule(QStringLiteral("Line4"), 3480, 0, 3480, 300));
    f.AddLine(Rule(QStringLiteral("Line5"), 4500, 0, 4500, 300));
    f.AddLine(Rule(QStringLiteral("Line6"), 9240, 0, 9240, 300, 3));
    f.AddLine(Rule(QStringLiteral("Line3"), 300, 300, 9240, 300));
    for (int i = 1; i <= 3; ++i)
        f.AddLabel(Text(QStringLiteral("Label%1").arg(i), QString(), 0, 60, 10.5));
    f.AddLabel(Text(QStringLiteral("Label4"), QString(), 4620, 60, 10.5));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PRecInfoEndForm"));
    f.AddLine(Rule(QStringLiteral("Line1"), 300, 0, 9240, 0, 3));
    return f;
}

QString PageText(int32_t page, int32_t total)
{
    return QStringLiteral("%1/%2").arg(page).arg(total);
}

// Fills a row's cells and centres the first three in their columns.
void FillRow(LayoutForm& row, const QString& date, const QString& time, const QString& category,
             const QString& article)
{
    const QString cells[] = {date, time, category, article};
    for (int i = 0; i < 4; ++i)
        row.Label(QStringLiteral("Label%1").arg(i + 1)).Caption = cells[i];
    const QString lines[] = {QStringLiteral("Line1"), QStringLiteral("Line2"), QStringLiteral("Line4"),
                             QStringLiteral("Line5")};
    for (int i = 0; i < 3; ++i) {
        LayoutLabel& label = row.Label(QStringLiteral("Label%1").arg(i + 1));
        label.Left = PrintModule::GetCenteredLeft(label, row.Line(lines[i]), row.Line(lines[i + 1]));
    }
}

} // namespace

int32_t PageTotal(int32_t visible)
{
    if (visible <= FirstPageRows)
        return 1;
    return 1 + (visible - FirstPageRows + FurtherPageRows - 1) / FurtherPageRows;
}

void PrintRirekiList(PrintDocument& printer, int16_t x, int16_t y0)
{
    std::vector<const RirekiItem*> notes;
    for (const int32_t n : PrintedNotes)
        if (n >= 0 && size_t(n) < RecInfoModule::RirekiItems.size())
            notes.push_back(&RecInfoModule::RirekiItems[size_t(n)]);
    const int32_t total = PageTotal(int32_t(notes.size()));

    LayoutForm head = HeadForm();
    LayoutForm top = TopForm();
    LayoutForm row = DataForm();
    const LayoutForm end = EndForm();

    PrintModule::RecordPageOrientation(printer, PrintDocument::Portrait);
    int32_t y = y0;
    const SitePrintHeaderRecord& site = SitePrintHeader;
    head.Label(QStringLiteral("strNema")).Caption = site.Name;
    head.Label(QStringLiteral("strOrder")).Caption = site.Client;
    head.Label(QStringLiteral("strSubCon")).Caption = site.Contractor;
    head.Label(QStringLiteral("strInCharge")).Caption = site.InCharge;
    head.Label(QStringLiteral("strStartDate")).Caption =
        TypeModule::FormatDateSpacedOrBlank(site.StartDate, NoDate, CurrentDateFormat);
    for (int i = 0; i < 5; ++i)
        head.Label(QStringLiteral("strRemark%1").arg(i)).Caption = site.Gaiyo[size_t(i)];
    LayoutLabel& headPage = head.Label(QStringLiteral("strPage"));
    headPage.Caption = PageText(1, total);
    headPage.Left = PrintModule::GetRightAlignedLeft(headPage, int16_t(head.Line(QStringLiteral("Line7")).X1));
    PrintModule::PrintLayoutForm(printer, head, x, int16_t(y));
    y += HeadHeight;

    int32_t page = 1, limit = FirstPageRows, rowsOnPage = 0;
    auto drawRow = [&] {
        PrintModule::PrintLayoutForm(printer, row, x, int16_t(y));
        y += RowHeight;
        ++rowsOnPage;
    };
    for (const RirekiItem* note : notes) {
        if (rowsOnPage == limit) {
            printer.NewPage();
            PrintModule::RecordPageOrientation(printer, PrintDocument::Portrait);
            y = y0;
            ++page;
            limit = FurtherPageRows;
            rowsOnPage = 0;
        }
        if (rowsOnPage == 0) {
            LayoutLabel& pageLabel = top.Label(QStringLiteral("strPage"));
            pageLabel.Caption = PageText(page, total);
            pageLabel.Left = PrintModule::GetRightAlignedLeft(pageLabel, int16_t(top.Line(QStringLiteral("Line4")).X1));
            pageLabel.Enabled = page != 1;
            PrintModule::PrintLayoutForm(printer, top, x, int16_t(y));
            y += TopHeight;
        }
        FillRow(row, TypeModule::FormatDateOrBlank(note->DateTime, NoDate, CurrentDateFormat),
                TypeModule::FormatDateOrBlank(note->DateTime, NoDate, 60), note->Category, note->Article);
        drawRow();
        if (rowsOnPage == limit)
            PrintModule::PrintLayoutForm(printer, end, x, int16_t(y));
    }
    if (rowsOnPage < limit) {
        FillRow(row, QString(), QString(), QString(), QString());
        while (rowsOnPage < limit + 1)
            drawRow();
        PrintModule::PrintLayoutForm(printer, end, x, int16_t(y));
    }
}

void RegisterPageBuilder()
{
    PrintModule::RegisterPageBuilder(QString::fromUtf16(SheetTitle),
                                     [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget*) {
                                         PrintRirekiList(control, left, top);
                                     });
}

void PreviewRirekiList(QWidget* owner, const std::vector<int32_t>& shownNotes)
{
    PrintedNotes = shownNotes;
    PreviewDlg dlg(owner);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintModule::PrintSheetByTitle(dlg.vsPrint->Document(), QString::fromUtf16(SheetTitle), QString(), owner);
    QGuiApplication::restoreOverrideCursor();
    dlg.exec();
}

} // namespace RecInfoRptModule
