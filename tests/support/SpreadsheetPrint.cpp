#include "SpreadsheetPrint.h"

#include "IndependentReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace SpreadsheetPrint {

namespace {

// The page is looked at two pixels a point: a ruling a fraction of a point
// thick still darkens a whole pixel row.
constexpr int PixelsPerPoint = 2;
// What counts as drawn ink, of 255 for white.
constexpr int InkGray = 160;

// A run of pixels, first and last inclusive.
struct Span {
    int first = 0;
    int last = -1;
    int Length() const { return last - first + 1; }
};

// Neighbouring indices in one span each.
std::vector<Span> Grouped(const std::vector<int>& indices)
{
    std::vector<Span> spans;
    for (const int i : indices) {
        if (spans.empty() || i > spans.back().last + 1)
            spans.push_back({i, i});
        else
            spans.back().last = i;
    }
    return spans;
}

// The longest run of ink in a pixel row, across gaps of a pixel or two
// where a ruling's segments meet.
Span LongestInkRun(const QImage& image, int y)
{
    const uchar* row = image.constScanLine(y);
    Span best, run;
    int lastInk = -10;
    for (int x = 0; x < image.width(); ++x) {
        if (row[x] >= InkGray)
            continue;
        if (x - lastInk > 3)
            run = {x, x};
        run.last = x;
        lastInk = x;
        if (run.Length() > best.Length())
            best = run;
    }
    return best;
}

struct Word {
    double xMin, yMin, xMax, yMax;
    QString text;
};

QString Unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// pdftotext's words of the page with their boxes, in points.
std::vector<Word> WordsOf(const QString& pdf, int page, QString* failure)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                               QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                               QString::number(page), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(120000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        *failure = QStringLiteral("pdftotext: ") + QString::fromUtf8(reader.readAllStandardError()) + reader.errorString();
        return {};
    }
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    auto it = word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), Unescaped(m.captured(5))});
    }
    return words;
}

} // namespace

bool HasCalc()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

QString PdfOf(const QString& workbook, const QString& folder)
{
    return QDir(folder).filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".pdf"));
}

QString PrintToPdf(const QStringList& workbooks, const QString& folder)
{
    QTemporaryDir profile;
    if (!profile.isValid())
        return QStringLiteral("no folder for LibreOffice's profile");
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(QStringLiteral("soffice"),
               QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                           QStringLiteral("pdf"), QStringLiteral("--outdir"), folder} +
                   workbooks);
    if (!calc.waitForFinished(300000) || calc.exitStatus() != QProcess::NormalExit || calc.exitCode() != 0) {
        calc.kill();
        calc.waitForFinished(10000);
        return QStringLiteral("soffice: ") + calc.errorString() + u' ' + QString::fromUtf8(calc.readAll());
    }
    QStringList missing;
    for (const QString& workbook : workbooks)
        if (!QFileInfo::exists(PdfOf(workbook, folder)))
            missing << QFileInfo(workbook).fileName();
    if (missing.isEmpty())
        return {};
    return QStringLiteral("soffice wrote no PDF of ") + missing.join(QStringLiteral(", ")) + u' ' +
           QString::fromUtf8(calc.readAll());
}

int PageCount(const QString& pdf)
{
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    return read.failure.isEmpty() ? int(read.pageSizes.size()) : -1;
}

void ExpectPagesPrinted(const QStringList& workbooks, const QList<int>& pages, const QString& folder)
{
    ASSERT_EQ(workbooks.size(), pages.size());
    const QString failure = PrintToPdf(workbooks, folder);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    for (qsizetype i = 0; i < workbooks.size(); ++i)
        EXPECT_EQ(PageCount(PdfOf(workbooks[i], folder)), pages[i]) << QFileInfo(workbooks[i]).fileName().toStdString();
}

QStringList FirstRowCellTexts(const QString& pdf, int page)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("page.png"));
    if (!IndependentReaders::RenderPdfPage(pdf, page, png, 72 * PixelsPerPoint)) {
        ADD_FAILURE() << "pdftoppm rendered no page " << page << " of " << pdf.toStdString();
        return {};
    }
    const QImage image = QImage(png).convertToFormat(QImage::Format_Grayscale8);
    // The rulings across the table: pixel rows whose ink runs nearly as wide as the widest.
    std::vector<Span> runs;
    int widest = 0;
    for (int y = 0; y < image.height(); ++y) {
        runs.push_back(LongestInkRun(image, y));
        widest = std::max(widest, runs.back().Length());
    }
    std::vector<int> across;
    for (int y = 0; y < image.height(); ++y)
        if (widest > 0 && runs[size_t(y)].Length() >= widest * 9 / 10)
            across.push_back(y);
    const std::vector<Span> rulings = Grouped(across);
    if (rulings.size() < 2) {
        ADD_FAILURE() << "page " << page << " of " << pdf.toStdString() << " shows no ruled table row";
        return {};
    }
    const Span band{rulings[0].last + 1, rulings[1].first - 1};
    const Span table = runs[size_t(rulings[0].first)];
    // The cells' borders: pixel columns inked down nearly the whole row.
    std::vector<int> down;
    for (int x = table.first; x <= table.last; ++x) {
        int ink = 0;
        for (int y = band.first; y <= band.last; ++y)
            ink += image.constScanLine(y)[x] < InkGray;
        if (ink >= band.Length() * 9 / 10)
            down.push_back(x);
    }
    const std::vector<Span> borders = Grouped(down);
    QString failure;
    const std::vector<Word> words = WordsOf(pdf, page, &failure);
    if (!failure.isEmpty()) {
        ADD_FAILURE() << failure.toStdString();
        return {};
    }
    QStringList texts;
    for (size_t i = 0; i + 1 < borders.size(); ++i) {
        const double left = double(borders[i].last + 1) / PixelsPerPoint;
        const double right = double(borders[i + 1].first - 1) / PixelsPerPoint;
        const double top = double(band.first) / PixelsPerPoint;
        const double bottom = double(band.last) / PixelsPerPoint;
        std::vector<const Word*> inside;
        for (const Word& w : words) {
            const double x = (w.xMin + w.xMax) / 2;
            const double y = (w.yMin + w.yMax) / 2;
            if (x > left && x < right && y > top && y < bottom)
                inside.push_back(&w);
        }
        // Lines from the top, each left to right: a word more than a few
        // points below the first of its line starts the next.
        std::sort(inside.begin(), inside.end(), [](const Word* a, const Word* b) { return a->yMin < b->yMin; });
        std::vector<std::vector<const Word*>> lines;
        for (const Word* w : inside) {
            if (lines.empty() || w->yMin > lines.back().front()->yMin + 3)
                lines.emplace_back();
            lines.back().push_back(w);
        }
        QString text;
        for (std::vector<const Word*>& line : lines) {
            std::sort(line.begin(), line.end(), [](const Word* a, const Word* b) { return a->xMin < b->xMin; });
            for (const Word* w : line)
                text += w->text;
        }
        texts << text.remove(QRegularExpression(QStringLiteral("\\s")));
    }
    return texts;
}

} // namespace SpreadsheetPrint
