#include "files/GenbaModule.h"

#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/MathModule.h"
#include "files/CPlaneMarkCol.h"
#include "files/CTimeLine.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The kinds of the sections that every version holds at the head and after the
// added kinds, in file order.
constexpr std::array<int16_t, 6> LeadingSectionKinds = {KindWater, KindInclino, KindDist,
                                                        KindStratum, KindTilt, KindExpand};
constexpr std::array<int16_t, 6> MiddleSectionKinds = {KindOther, KindRain, KindSnow,
                                                       KindMeltSnow, KindTemperat, KindGraph};
constexpr std::array<int16_t, 3> AddedSectionKinds = {KindClinoPole, KindAnchorLdm, KindFlowMeter};

// Versions are compared as texts.
bool VersionFrom(const QString& version, const char* gate)
{
    return version.compare(QLatin1String(gate)) >= 0;
}
bool VersionAfter(const QString& version, const char* gate)
{
    return version.compare(QLatin1String(gate)) > 0;
}

// Files of these versions hold the added kinds after the plan-view marks.
bool AddedKindsAfterMarks(const QString& version)
{
    return VersionFrom(version, "6.90.009") && version.compare(QLatin1String("6.90.013")) <= 0;
}

QString SectionHeader(int16_t kind)
{
    if (kind == KindGps)
        return QStringLiteral("[GPS計]");
    return QLatin1Char('[') + QString::fromUtf8(InstrumentKinds[kind].name) + QLatin1Char(']');
}

[[noreturn]] void SiteFileFails()
{
    throw DataFileError(QStringLiteral("現場ファイルが正しくありません。"));
}

// Reads the parts of a site file, throwing DataFileError at the first failure.
class SiteBodyReader {
public:
    explicit SiteBodyReader(TextLineReader& file) : file_(file) {}

    QString Line()
    {
        QString line;
        if (!file_.ReadLine(line))
            SiteFileFails();
        return line;
    }
    QString Item()
    {
        QString item;
        if (!file_.ReadItem(item))
            SiteFileFails();
        return item;
    }
    int16_t IntegerItem() { return Integer(Item()); }
    static int16_t Integer(const QString& text)
    {
        const std::optional<int16_t> value = TextLineReader::ToInteger(text);
        if (!value)
            SiteFileFails();
        return *value;
    }
    static bool Boolean(const QString& text)
    {
        const std::optional<bool> value = TextLineReader::ToBoolean(text);
        if (!value)
            SiteFileFails();
        return *value;
    }
    // Blank: NoDate; else any date the conversion takes, in every year it can
    // hold, the text's runs of digits read as year/month/day when it is no date
    // as it stands.
    double Date()
    {
        const QString line = Line();
        for (const QString& text : {line, MathModule::DigitsToDateText(line)}) {
            if (const std::optional<double> date = TextLineReader::ToDate(text))
                return *date;
        }
        SiteFileFails();
    }
    // A header (not compared), a count and that many names.
    void Section(QStringList& names)
    {
        const int16_t count = SectionCount();
        QStringList read;
        read.reserve(count);
        for (int16_t i = 0; i < count; ++i)
            read.append(Line());
        names = std::move(read);
    }
    // A section whose names are not wanted: passed over as Section reads it.
    void SkipSection()
    {
        const int16_t count = SectionCount();
        for (int16_t i = 0; i < count; ++i) {
            if (!file_.SkipLine())
                SiteFileFails();
        }
    }

private:
    int16_t SectionCount()
    {
        Item();
        const int16_t count = IntegerItem();
        if (count < 0 || count > file_.LinesLeft())
            SiteFileFails();
        return count;
    }

    TextLineReader& file_;
};

// Which name lists a read of the head keeps; the others are passed over.
enum class HeadNames { All, AddedKindsOnly };

// Everything up to and with the tree-pane width.
void ReadSiteHead(TextLineReader& file, GenbaRecord& record, const QString& v, const QString& expectedName,
                  HeadNames names = HeadNames::All)
{
    SiteBodyReader in(file);
    const auto section = [&in, names](QStringList& list) {
        if (names == HeadNames::All)
            in.Section(list);
        else
            in.SkipSection();
    };
    in.Item(); // "[現場情報]"
    in.Line(); // the stored name; the folder's name is the site's
    record.Name = expectedName;
    record.Client = in.Line();
    record.Contractor = in.Line();
    record.InCharge = in.Line();
    record.DateFormat = in.IntegerItem();
    record.StartDate = in.Date();
    if (VersionFrom(v, "5.93.000")) {
        record.SiteFlag = SiteBodyReader::Boolean(in.Line());
        record.JpCoordNo = in.IntegerItem();
    } else {
        record.SiteFlag = false;
        record.JpCoordNo = 1;
    }
    for (QString& line : record.Gaiyo)
        line = in.Line();

    for (int16_t kind : LeadingSectionKinds)
        section(record.NameList[kind]);
    if (VersionFrom(v, "5.92.000"))
        section(record.NameList[KindGps]);
    else
        record.NameList[KindGps].clear();
    if (VersionFrom(v, "6.90.014")) {
        for (int16_t kind : AddedSectionKinds)
            in.Section(record.NameList[kind]);
    }
    for (int16_t kind : MiddleSectionKinds)
        section(record.NameList[kind]);
    if (VersionFrom(v, "5.91.000")) {
        section(record.NameList[KindPlane]);
        section(record.NameList[KindCross]);
    } else {
        record.NameList[KindPlane].clear();
        record.NameList[KindCross].clear();
    }

    const int32_t flags = GenbaModule::NodeFlagCount(v);
    for (int32_t i = 0; i < flags; ++i)
        record.NodeExpanded[size_t(i)] = SiteBodyReader::Boolean(in.Item());

    record.TreeWidth = file.AtEnd() ? MissingInt16 : in.IntegerItem();
}

// The blocks behind the tree-pane width.
void ReadSiteTail(TextLineReader& file, GenbaRecord& record, const QString& v, CTimeLine& timeLine,
                  CPlaneMarkCol& marks)
{
    SiteBodyReader in(file);
    // A missing time-line block is no failure of its own: its search has then
    // used up the file, and the reads behind it fail.
    if (VersionAfter(v, "5.93.000"))
        timeLine.LoadTimeLine(file);
    if (VersionFrom(v, "6.90.019")) {
        if (!marks.LoadPlaneMarkV7(file))
            SiteFileFails();
    } else if (VersionFrom(v, "5.96.000")) {
        if (!marks.LoadPlaneMarkV6(file))
            SiteFileFails();
    }
    if (AddedKindsAfterMarks(v)) {
        for (int16_t kind : AddedSectionKinds)
            in.Section(record.NameList[kind]);
    }

    if (!VersionFrom(v, "7.00.004")) {
        static_cast<ColorPalette&>(record) = ColorPalette::Default();
    } else {
        in.Item(); // "[色名称]"
        for (QString& name : record.ColorName)
            name = in.Line();
        in.Item(); // "[色rgb]"
        for (int32_t& rgb : record.ColorRGB) {
            const std::optional<int32_t> value = TextLineReader::ToLong(in.Line());
            if (!value)
                SiteFileFails();
            rgb = *value;
        }
    }
    record.Changed = false;
}

void ReadSiteBody(TextLineReader& file, GenbaRecord& record, const QString& v, const QString& expectedName,
                  CTimeLine& timeLine, CPlaneMarkCol& marks)
{
    ReadSiteHead(file, record, v, expectedName);
    ReadSiteTail(file, record, v, timeLine, marks);
}

struct OpenSiteHeader {
    QString signature;
    QString version;
};

OpenSiteHeader& SiteHeaderTexts()
{
    static OpenSiteHeader header;
    return header;
}

bool IsSiteSignature(const QString& text)
{
    return text == QLatin1String(DataFileSignature::Genba) || text == QLatin1String(DataFileSignature::GenbaQZ);
}

// A site file read from the disk once for the reads of its blocks: its lines
// from the first, the version its layout follows (the one on its own second
// line when it is a site file, since a work-folder copy is always of the
// current version whatever the listed site's; else the open site's), and a
// reader behind its tree-pane width where the blocks begin. That reader is
// found by reading the lines before it (into `head`, which of their names
// keeps the added kinds' alone, the only ones the blocks' reads take), so that
// a name or remark equal to a block's header line never stands in for the
// block; it is nothing when the file or those lines cannot be read.
struct SiteFileText {
    std::optional<TextLineReader> whole;
    QString version;
    std::optional<TextLineReader> pastHead;
    GenbaRecord head;
};

SiteFileText ReadSiteFileText(const QString& path)
{
    SiteFileText text;
    text.whole = TextLineReader::FromFile(path);
    text.version = GenbaModule::GetGenbaVersion();
    if (!text.whole)
        return text;
    TextLineReader file = *text.whole;
    QString signature;
    QString version;
    if (!file.ReadItem(signature) || !IsSiteSignature(signature) || !file.ReadItem(version))
        return text;
    text.version = version;
    try {
        ReadSiteHead(file, text.head, version, QString(), HeadNames::AddedKindsOnly);
        text.pastHead = file;
    } catch (const DataFileError&) {
    }
    return text;
}

// Behind the head, or at the first line when the lines before the blocks
// cannot be read, so that the blocks are searched for from there.
std::optional<TextLineReader> ReaderAtBlocks(const SiteFileText& text)
{
    return text.pastHead ? text.pastHead : text.whole;
}

// The clinopole, anchor-load and flow-meter lists where the file's layout puts
// them (in front of the tree-pane width or behind the plan marks, by version);
// false when the file cannot be read whole.
bool ReadAddedKindsInPlace(const SiteFileText& text, GenbaRecord& record)
{
    if (!text.pastHead)
        return false;
    GenbaRecord scratch = text.head;
    TextLineReader file = *text.pastHead;
    try {
        CTimeLine timeLine;
        CPlaneMarkCol marks;
        ReadSiteTail(file, scratch, text.version, timeLine, marks);
        for (int16_t kind : AddedSectionKinds)
            record.NameList[kind] = scratch.NameList[kind];
        return true;
    } catch (const DataFileError&) {
        return false;
    }
}

// Searches the file from its first line for the kind's section and reads its
// names into the record's list; false (list emptied) when that fails.
bool ReadKindSectionFromFile(const SiteFileText& text, int16_t kind, GenbaRecord& record)
{
    std::optional<TextLineReader> file = text.whole;
    try {
        if (file && file->SkipToLine(SectionHeader(kind))) {
            SiteBodyReader in(*file);
            const int16_t count = in.IntegerItem();
            if (count >= 0 && count <= file->LinesLeft()) {
                QStringList names;
                for (int16_t i = 0; i < count; ++i)
                    names.append(in.Line());
                record.NameList[kind] = std::move(names);
                return true;
            }
        }
    } catch (const DataFileError&) {
    }
    record.NameList[kind].clear();
    return false;
}

// Names the site and each mark line that was passed over, so that the user can
// set those marks again.
void TellSkippedPlaneMarks(const QString& site, const CPlaneMarkCol& marks)
{
    const int32_t passedOver = marks.PassedOverLines();
    if (marks.SkippedLines().empty() && passedOver == 0)
        return;
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    if (!marks.SkippedLines().empty()) {
        text = QStringLiteral("現場「") + site +
               QStringLiteral("」の平面図マークに読み込めない行がありました。次のマークは既定の設定で開きます。");
        for (const CPlaneMarkCol::SkippedLine& skipped : marks.SkippedLines())
            text += crlf + marks.Item(skipped.position)->name + QStringLiteral("：「") + skipped.line + QStringLiteral("」");
    }
    if (passedOver > 0) {
        const int32_t first = marks.count() + 1;
        const int32_t last = marks.count() + passedOver;
        if (!text.isEmpty())
            text += crlf;
        text += QStringLiteral("現場「") + site + QStringLiteral("」の平面図マークは%1個までです。").arg(marks.count())
            + (first == last ? QStringLiteral("%1番目の行は読み飛ばしました。").arg(first)
                             : QStringLiteral("%1番目から%2番目までの行は読み飛ばしました。").arg(first).arg(last));
    }
    MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Warning);
}

void WriteSection(TextLineWriter& out, const GenbaRecord& record, int16_t kind)
{
    out.WriteLine(SectionHeader(kind));
    out.WriteInteger(record.NameList[kind].size());
    for (const QString& name : record.NameList[kind])
        out.WriteLine(name);
}

// The time line and plan-view marks into the program's, from behind the
// tree-pane width; false when the version has none or the file cannot be read.
bool ReadTimeLineAndMarksOf(const SiteFileText& text)
{
    const QString& v = text.version;
    if (!VersionAfter(v, "5.93.000"))
        return false;
    std::optional<TextLineReader> file = ReaderAtBlocks(text);
    if (!file)
        return false;
    try {
        ProgramTimeLine::Current().LoadTimeLine(*file);
    } catch (const DataFileError&) {
    }
    CPlaneMarkCol& marks = ProgramPlaneMarks::Current();
    try {
        if (VersionFrom(v, "6.90.019"))
            marks.LoadPlaneMarkV7(*file);
        else if (VersionFrom(v, "5.96.000"))
            marks.LoadPlaneMarkV6(*file);
    } catch (const DataFileError&) {
    }
    TellSkippedPlaneMarks(OpenGenba.Name, marks);
    return true;
}

bool ReadAddedKindSectionsOf(const SiteFileText& text, GenbaRecord& record)
{
    if (!VersionFrom(text.version, "6.90.009")) {
        for (int16_t kind : AddedSectionKinds)
            record.NameList[kind].clear();
        return true;
    }
    // A section header is searched for only in a file that cannot be read
    // whole: an item named like one would stand in for it.
    if (ReadAddedKindsInPlace(text, record))
        return true;
    for (int16_t kind : AddedSectionKinds) {
        if (!ReadKindSectionFromFile(text, kind, record))
            return false;
    }
    return true;
}

} // namespace

namespace GenbaModule {

void SetGenbaVersion(const QString& version)
{
    SiteHeaderTexts().version = version;
}

QString GetGenbaVersion()
{
    return SiteHeaderTexts().version;
}

void SetGenbaSignature(const QString& signature)
{
    SiteHeaderTexts().signature = signature;
}

QString GetGenbaSignature()
{
    return SiteHeaderTexts().signature;
}

int32_t NodeFlagCount(const QString& version)
{
    if (VersionFrom(version, "6.90.009"))
        return 18;
    if (VersionFrom(version, "5.92.000"))
        return 15;
    if (version == QLatin1String("5.91.000"))
        return 17;
    return 12;
}

int32_t CurrentTreePaneWidth()
{
    if (TreePaneWidthHook)
        return TreePaneWidthHook();
    return OpenGenba.TreeWidth < 1 ? 3350 : OpenGenba.TreeWidth;
}

void ClearGenbaRecord(GenbaRecord& record)
{
    record = GenbaRecord();
    record.DateFormat = CurrentDateFormat;
}

void CopyGenbaRecord(GenbaRecord& destination, const GenbaRecord& source)
{
    destination = source;
}

void SetGenbaChanged()
{
    OpenGenba.Changed = true;
}

bool ReadGenbaRecord(TextLineReader& file, GenbaRecord& record, const QString& version,
                     const QString& expectedName, bool openSite)
{
    try {
        if (openSite) {
            ReadSiteBody(file, record, version, expectedName, ProgramTimeLine::Current(), ProgramPlaneMarks::Current());
        } else {
            CTimeLine timeLine;
            CPlaneMarkCol marks;
            ReadSiteBody(file, record, version, expectedName, timeLine, marks);
        }
        return true;
    } catch (const DataFileError&) {
        return false;
    }
}

bool ReadGenbaFile(const QString& path, GenbaRecord& record)
{
    std::optional<TextLineReader> file = TextLineReader::FromFile(path);
    if (!file)
        return false;
    QString signature;
    QString version;
    if (!file->ReadItem(signature) || !IsSiteSignature(signature) || !file->ReadItem(version))
        return false;
    return ReadGenbaRecord(*file, record, version, record.Name, true);
}

bool ReadTimeLineAndMarks(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    return ReadTimeLineAndMarksOf(ReadSiteFileText(path));
}

bool ReadAddedKindSections(const QString& path, GenbaRecord& record)
{
    return ReadAddedKindSectionsOf(ReadSiteFileText(path), record);
}

void ReadTimeLineMarksAndAddedKinds(const QString& path, GenbaRecord& record)
{
    const SiteFileText text = ReadSiteFileText(path);
    if (QFileInfo(path).isFile())
        ReadTimeLineAndMarksOf(text);
    ReadAddedKindSectionsOf(text, record);
}

void WriteGenbaRecord(TextLineWriter& out)
{
    const QString v = SystemModule::SaveFormatVersionText(FileModule::SaveFormatCode);
    const GenbaRecord& record = OpenGenba;

    out.WriteLine(QStringLiteral("[現場情報]"));
    out.WriteLine(record.Name);
    out.WriteLine(record.Client);
    out.WriteLine(record.Contractor);
    out.WriteLine(record.InCharge);
    out.WriteInteger(record.DateFormat);
    out.WriteDate(record.StartDate);
    if (VersionFrom(v, "5.93.000")) {
        out.WriteBoolean(record.SiteFlag);
        out.WriteInteger(record.JpCoordNo);
    }
    for (const QString& line : record.Gaiyo)
        out.WriteLine(line);

    for (int16_t kind : LeadingSectionKinds)
        WriteSection(out, record, kind);
    if (VersionFrom(v, "5.92.000"))
        WriteSection(out, record, KindGps);
    if (VersionFrom(v, "6.90.009")) {
        for (int16_t kind : AddedSectionKinds)
            WriteSection(out, record, kind);
    }
    for (int16_t kind : MiddleSectionKinds)
        WriteSection(out, record, kind);
    if (VersionFrom(v, "5.91.000")) {
        WriteSection(out, record, KindPlane);
        WriteSection(out, record, KindCross);
    }

    const int32_t flags = NodeFlagCount(v);
    for (int32_t i = 0; i < flags; ++i)
        out.WriteBoolean(record.NodeExpanded[size_t(i)]);

    // The reader takes the width as a 16-bit number; a wider pane would make the
    // file unreadable.
    if (VersionFrom(v, "5.91.000"))
        out.WriteInteger(std::clamp<int32_t>(CurrentTreePaneWidth(), std::numeric_limits<int16_t>::min(),
                                             std::numeric_limits<int16_t>::max()));
    if (VersionAfter(v, "5.93.000"))
        ProgramTimeLine::Current().SaveTimeLine(out);
    if (VersionFrom(v, "6.90.019"))
        ProgramPlaneMarks::Current().SavePlaneMarkV7(out);
    else if (VersionFrom(v, "5.96.000"))
        ProgramPlaneMarks::Current().SavePlaneMark(out);
    if (VersionFrom(v, "7.00.004")) {
        out.WriteLine(QStringLiteral("[色名称]"));
        for (const QString& name : record.ColorName)
            out.WriteLine(name);
        out.WriteLine(QStringLiteral("[色rgb]"));
        for (int32_t rgb : record.ColorRGB)
            out.WriteInteger(rgb);
    }
    OpenGenba.Changed = false;
}

} // namespace GenbaModule
