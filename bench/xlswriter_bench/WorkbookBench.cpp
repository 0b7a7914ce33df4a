// The workbook writer filling 1, 100 and 1,000 pages of a calculation-sheet
// template (a first page of 21 rows and further pages of 30, eleven text keys
// and four column tables each) beside the plainest way to make a package of
// the same worksheets: their XML zipped with libzip alone. Each case reports
// its time over the baseline's (measured interleaved in the same run), the
// time per page, the memory each side adds at its peak and their ratio (each
// side holding its input; the writer's own apart), and the file sizes. Both
// sides start from their texts: the writer from the values' texts a report
// module would hand it, the baseline from the sheet XML.
//
// The writer saves durably (its file is flushed to the disk before it takes
// the name), which the plain baseline does not: a flush costs a millisecond
// or more, as much as zipping a page. Beside it stands the fair baseline, the
// same libzip package with the same flush, and x_durable is over that one.
// Neither reads a template or writes the parts beside the worksheets, which
// the writer must: x_whole is over libzip reading the template's entries and
// zipping every part of the written workbook, flushed the same way.
#include "support/AlternatingRounds.h"
#include "xlswriter/QvExcel7.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// The template, made once by the project's script; empty when it could not be.
const QString& CalcSheet()
{
    static const QString path = [] {
        QProcess maker;
        maker.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TERVIX_WORKBOOK_SCRIPT), Folder().path()});
        if (!maker.waitForFinished(120000) || maker.exitCode() != 0)
            return QString();
        return Folder().filePath(QStringLiteral("calcsheet.xlsx"));
    }();
    return path;
}

// A template the script makes beside it.
QString Made(const char* name)
{
    return CalcSheet().isEmpty() ? QString() : Folder().filePath(QString::fromLatin1(name));
}

const char* const TextKeys[] = {"strGenba", "strKoban", "strKikan", "strBiko",    "strBlock", "strLine",
                                "strIchi",  "strHyoko", "strKijun", "strSokutei", "strPage"};
const char* const TableKeys[] = {"tblDepth", "tblX", "tblY", "tblSum"};

// The texts a report module hands the writer, made before the clock starts as
// the baseline's sheet XML is: per page its eleven texts, then its four columns.
struct PageTexts {
    std::vector<QString> texts;
    std::vector<std::vector<QString>> columns;
};

std::vector<PageTexts> MakeTexts(int pages)
{
    std::vector<PageTexts> texts;
    for (int k = 1; k <= pages; ++k) {
        PageTexts page;
        for (const char* key : TextKeys)
            page.texts.push_back(QStringLiteral("%1 %2").arg(QString::fromLatin1(key)).arg(k));
        for (int t = 0; t < 4; ++t) {
            std::vector<QString> column;
            for (int r = 1; r <= (k == 1 ? 16 : 25); ++r)
                column.push_back(QString::number(0.5 * r + t - k * 0.001, 'f', 3));
            page.columns.push_back(std::move(column));
        }
        texts.push_back(std::move(page));
    }
    return texts;
}

const std::vector<PageTexts>& TextsOf(int pages)
{
    static std::map<int, std::vector<PageTexts>> made;
    std::vector<PageTexts>& texts = made[pages];
    if (texts.empty())
        texts = MakeTexts(pages);
    return texts;
}

std::shared_ptr<QvXlsCellTable> Column(const std::vector<QString>& texts)
{
    auto table = std::make_shared<QvXlsCellTable>();
    table->SetSize(1, int16_t(texts.size()));
    for (size_t r = 0; r < texts.size(); ++r)
        table->SetValue(1, int16_t(r + 1), texts[r]);
    return table;
}

void WriteWorkbook(int pages, const QString& path, const std::vector<PageTexts>& texts,
                   const QString& templatePath = CalcSheet())
{
    QvXlsWriter writer;
    writer.CreateExcelApplication();
    writer.AddXlsFile(templatePath);
    writer.AddTemplateSheet(1, QStringLiteral("1stPage"));
    if (pages > 1)
        writer.AddTemplateSheet(1, QStringLiteral("OtherPage"));
    for (int k = 3; k <= pages; ++k)
        writer.Sheets()->Add(writer.Sheets()->IndexTo(2)->Clone());
    QvXlsLib_ lib;
    for (int16_t k = 1; k <= writer.Sheets()->Count(); ++k) {
        const std::shared_ptr<QvXlsCellList> cells = writer.Sheets()->IndexTo(k)->Cells();
        const PageTexts& page = texts[size_t(k - 1)];
        for (size_t t = 0; t < std::size(TextKeys); ++t)
            cells->Item(QString::fromLatin1(TextKeys[t]))->SetCellValue(lib.NewXlsCellTextValue(page.texts[t]));
        for (size_t t = 0; t < std::size(TableKeys); ++t)
            cells->Item(QString::fromLatin1(TableKeys[t]))->SetCellValue(Column(page.columns[t]));
    }
    for (int16_t k = 1; k <= writer.Sheets()->Count(); ++k)
        writer.Flash(writer.Sheets()->IndexTo(k));
    writer.CleanUp();
    writer.SaveOutput(path);
}

// The bytes of the package's entry `i`, inflated.
std::string EntryData(zip_t* archive, zip_int64_t i)
{
    zip_stat_t stat;
    zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
    std::string data(size_t(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    return data;
}

// The worksheet parts of a written workbook, as its package holds them.
std::vector<std::string> SheetParts(const QString& path)
{
    std::vector<std::string> parts;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const std::string name = zip_get_name(archive, zip_uint64_t(i), 0);
        if (name.rfind("xl/worksheets/", 0) != 0)
            continue;
        parts.push_back(EntryData(archive, i));
    }
    zip_close(archive);
    return parts;
}

// The baseline: the same worksheet XML deflated into a package file with libzip alone.
void ZipParts(const std::vector<std::string>& parts, const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (size_t i = 0; i < parts.size(); ++i) {
        zip_source_t* source = zip_source_buffer(archive, parts[i].data(), parts[i].size(), 0);
        const std::string name = "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    zip_close(archive);
}

// The baseline flushed to the disk as the writer's save is: the same package,
// then its file's data synchronised.
void ZipPartsDurably(const std::vector<std::string>& parts, const QString& path)
{
    ZipParts(parts, path);
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    ::fdatasync(file);
    ::close(file);
}

// Every part of a written workbook, by name, in the package's order.
std::vector<std::pair<std::string, std::string>> AllParts(const QString& path)
{
    std::vector<std::pair<std::string, std::string>> parts;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        parts.emplace_back(zip_get_name(archive, zip_uint64_t(i), 0), EntryData(archive, i));
    }
    zip_close(archive);
    return parts;
}

// The bare work of filling a template, which the plain baseline leaves out:
// libzip reads every entry of the template, then zips every part of the
// written workbook (not its worksheets alone) and the file is flushed.
void ReadTemplateZipAllDurably(const QString& templatePath, const std::vector<std::pair<std::string, std::string>>& parts,
                               const QString& path)
{
    int error = 0;
    if (zip_t* source = zip_open(QFile::encodeName(templatePath).constData(), ZIP_RDONLY, &error)) {
        std::string data;
        for (zip_int64_t i = 0; i < zip_get_num_entries(source, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(source, zip_uint64_t(i), 0, &stat);
            data.assign(size_t(stat.size), '\0');
            zip_file_t* file = zip_fopen_index(source, zip_uint64_t(i), 0);
            zip_fread(file, data.data(), stat.size);
            zip_fclose(file);
        }
        zip_discard(source);
    }
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    zip_close(archive);
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    ::fdatasync(file);
    ::close(file);
}

// The anonymous memory of the process in kB, counted page by page; -1 when
// unreadable. The status file's high-water mark is not used: it is kept from
// counters that each processor updates in batches, and can be short by 128 kB
// for each processor the process ran on, as much as a workbook of one page adds.
long AnonymousKilobytes()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
        if (line.rfind("Anonymous:", 0) == 0)
            return std::stol(line.substr(10));
    return -1;
}

// The resident memory a call adds at its peak, in MB, measured the same way
// each time: the call runs in a child process whose allocator keeps what the
// call frees (no block mapped apart, nothing given back), so that its peak is
// its last size, read exactly. It runs on a thread of its own, whose heap is
// new: what the process freed before (which differs from round to round)
// neither lends it room nor leaves holes in its way. What an empty call adds
// so (the thread's stack and heap) is taken off. -1 where it cannot be measured.
double AddedInNewHeapKilobytes(const std::function<void()>& op)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        malloc_trim(0);
        const long before = AnonymousKilobytes();
        long after = -1;
        std::thread([&] {
            op();
            after = AnonymousKilobytes();
        }).join();
        const double added = before < 0 || after < 0 ? -1 : double(after - before);
        const bool sent = ::write(channel[1], &added, sizeof added) == ssize_t(sizeof added);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    double added = -1;
    if (child < 0 || ::read(channel[0], &added, sizeof added) != ssize_t(sizeof added))
        added = -1;
    ::close(channel[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return added;
}

double PeakAddedMegabytes(const std::function<void()>& op)
{
    static const double empty = AddedInNewHeapKilobytes([] {});
    const double added = AddedInNewHeapKilobytes(op);
    return added < 0 || empty < 0 ? -1 : (added - empty) / 1024.0;
}

void BM_WriteCalcSheetPages(benchmark::State& state)
{
    if (CalcSheet().isEmpty()) {
        state.SkipWithError("the template could not be made (python3-openpyxl)");
        return;
    }
    const int pages = int(state.range(0));
    const QString path = Folder().filePath(QStringLiteral("pages%1.xlsx").arg(pages));
    const QString zipped = Folder().filePath(QStringLiteral("zipped%1.zip").arg(pages));
    const std::vector<PageTexts>& texts = TextsOf(pages);
    for (auto _ : state)
        WriteWorkbook(pages, path, texts);
    const std::vector<std::string> parts = SheetParts(path);
    const std::vector<std::pair<std::string, std::string>> allParts = AllParts(path);
    // More rounds where a round is short, so that a busy moment does not decide
    // the ratio; the fair baselines take their turns in each round too.
    double durable = std::numeric_limits<double>::max();
    double whole = std::numeric_limits<double>::max();
    const BestTimes best = BestOfAlternatingRounds(
        pages >= 1000 ? 7 : 15, [&] { return SecondsOf([&] { WriteWorkbook(pages, path, texts); }); },
        [&] {
            durable = std::min(durable, SecondsOf([&] { ZipPartsDurably(parts, zipped); }));
            whole = std::min(whole, SecondsOf([&] { ReadTemplateZipAllDurably(CalcSheet(), allParts, zipped); }));
            return SecondsOf([&] { ZipParts(parts, zipped); });
        });
    // Each side's memory holds its input: the writer its values' texts, the
    // baseline its sheet XML; the writer's own is shown apart.
    const double writerPeak = PeakAddedMegabytes([&] { WriteWorkbook(pages, path, MakeTexts(pages)); });
    const double writerOwnPeak = PeakAddedMegabytes([&] { WriteWorkbook(pages, path, texts); });
    const double baselinePeak = PeakAddedMegabytes([&] {
        const std::vector<std::string> held(parts.begin(), parts.end());
        ZipParts(held, zipped);
    });
    state.counters["x_baseline"] = best.Ratio();
    state.counters["x_durable"] = best.subject / durable;
    state.counters["x_whole"] = best.subject / whole;
    state.counters["us_per_page"] = best.subject * 1e6 / pages;
    state.counters["peak_MB"] = writerPeak;
    state.counters["own_peak_MB"] = writerOwnPeak;
    state.counters["baseline_peak_MB"] = baselinePeak;
    state.counters["x_peak"] = writerPeak > 0 && baselinePeak > 0 ? writerPeak / baselinePeak : -1;
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.counters["x_size"] = double(QFile(path).size()) / double(std::max<qint64>(1, QFile(zipped).size()));
    char label[160];
    std::snprintf(label, sizeof label,
                  "%.2fx of zipping its sheets with libzip, %.2fx of that flushed, %.2fx of reading the template and "
                  "zipping every part, %.0f us a page",
                  best.Ratio(), best.subject / durable, best.subject / whole, best.subject * 1e6 / pages);
    state.SetLabel(label);
}
BENCHMARK(BM_WriteCalcSheetPages)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

const char* const HostileTemplates[] = {"hostile-sharedpart.xlsx", "hostile-emptyrows.xlsx", "hostile-merges.xlsx",
                                        "hostile-shareddrawing.xlsx"};

// A report of ten pages from a hostile template: opened, filled and saved, or refused.
void BM_HostileTemplateReport(benchmark::State& state)
{
    const char* name = HostileTemplates[state.range(0)];
    const QString hostile = Made(name);
    if (hostile.isEmpty()) {
        state.SkipWithError("the template could not be made (python3-openpyxl)");
        return;
    }
    const QString path = Folder().filePath(QStringLiteral("hostile.xlsx"));
    const std::vector<PageTexts>& texts = TextsOf(10);
    bool refused = false;
    auto report = [&] {
        try {
            WriteWorkbook(10, path, texts, hostile);
            refused = false;
        } catch (const QvXlsError&) {
            refused = true;
        }
    };
    double best = std::numeric_limits<double>::max();
    for (auto _ : state)
        for (int round = 0; round < 3; ++round)
            best = std::min(best, SecondsOf(report));
    state.counters["ms"] = best * 1e3;
    state.counters["peak_MB"] = PeakAddedMegabytes(report);
    state.counters["refused"] = refused ? 1 : 0;
    char label[96];
    std::snprintf(label, sizeof label, "%s: %.1f ms, %s", name, best * 1e3, refused ? "refused" : "written");
    state.SetLabel(label);
}
BENCHMARK(BM_HostileTemplateReport)->DenseRange(0, int(std::size(HostileTemplates)) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
