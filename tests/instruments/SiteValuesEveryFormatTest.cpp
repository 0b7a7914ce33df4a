// One site of awkward values: an instrument of every kind with texts in all its
// free fields, readings and surveys dated before 1900 and after 2100, the
// site's own texts and start date, its notes and its time line. Saved in the
// current format and in every older one that the whole-site save offers, and
// opened again from each as the site list and the main window open a site,
// whole and on demand: every value comes back as written or as its format
// replaces it.

#include "AllKindsSite.h"

#include "common/OleDate.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/CTimeLine.h"
#include "files/RecInfoModule.h"
#include "files/WorkFolder.h"
#include "site/GenbaList.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace AllKindsSite;

// A text as the site holds it and as it opens again; %1 stands for the number
// that keeps the texts of all fields apart.
// - The binary data files and the site notes keep every character CP932 holds,
//   line breaks, commas and blanks at either end with them.
// - The site file, a value a line, drops carriage returns and line feeds
//   (RemoveCrLf); commas and blanks stay, its texts being read as whole lines.
// - Everywhere a character CP932 cannot hold is written as one "?" (a surrogate
//   pair too), except those CP932 holds as a look-alike, written as that: the
//   wave dash as the full-width tilde, the minus sign as the full-width
//   hyphen-minus, the yen sign as the backslash (also the overline as the
//   tilde, and the em dash, double vertical line, cent, pound and not signs as
//   their full-width forms).
struct AwkwardText {
    const char* held;
    const char* fromDataFile;
    const char* fromSiteFile;
};

constexpr AwkwardText AwkwardTexts[] = {
    {"一行目\r\n二行目%1", "一行目\r\n二行目%1", "一行目二行目%1"},
    {" 上%1\r下,右 ", " 上%1\r下,右 ", " 上%1下,右 "},
    {"前\n後,%1", "前\n後,%1", "前後,%1"},
    {"한,〜−𠮷¥%1", "?,～－?\\%1", "?,～－?\\%1"},
};

// Text n of the site in one of its forms.
QString Awkward(int n, const char* AwkwardText::*form)
{
    const AwkwardText& text = AwkwardTexts[size_t(n) % std::size(AwkwardTexts)];
    return QString::fromUtf8(text.*form).arg(n);
}

QString Held(int n)
{
    return Awkward(n, &AwkwardText::held);
}

QString FromDataFile(int n)
{
    return Awkward(n, &AwkwardText::fromDataFile);
}

QString FromSiteFile(int n)
{
    return Awkward(n, &AwkwardText::fromSiteFile);
}

// Where each part of the site takes its texts from.
constexpr int ClientText = 0;
constexpr int ContractorText = 1;
constexpr int InChargeText = 2;
constexpr int FirstGaiyoText = 3; // to 7
constexpr int ColorNameText = 8;
constexpr int FirstNoteText = 10; // to 13
// A CR LF, a bare CR, and characters CP932 lacks.
constexpr int ReadingRemarkTexts[] = {20, 21, 23};
constexpr int FirstKindText = 100;
constexpr size_t TextsPerKind = 20;
int KindText(size_t kindIndex, size_t field)
{
    return FirstKindText + int(TextsPerKind * kindIndex + field);
}

double Day(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}

SiteSample AwkwardSample()
{
    SiteSample sample;
    sample.readingDates = {Day(1850, 1, 1), 45001.0, Day(2150, 12, 31)};
    for (size_t i = 0; i < sample.readingRemarks.size(); ++i)
        sample.readingRemarks[i] = Held(ReadingRemarkTexts[i]);
    sample.surveyDates = {Day(1850, 4, 1), Day(2150, 4, 1)};
    return sample;
}

// Notes out of date order, one dated before 1900 and one after 2100 to the
// second, one with the date of a note whose date could not be read.
std::vector<RirekiItem> Notes(QString (*form)(int))
{
    constexpr double UnreadNoteDate = -657434;
    return {{Day(2150, 12, 31, 23, 59, 59), form(FirstNoteText), form(FirstNoteText + 1)},
            {Day(1850, 4, 1, 10, 30, 15), form(FirstNoteText + 2), form(FirstNoteText + 3)},
            {UnreadNoteDate, QString(), QString()}};
}

QStringList Values(const TextFields& fields)
{
    QStringList values;
    for (const QString* field : fields)
        values.append(*field);
    return values;
}

// A format of the whole-site save, the start date and time-line period its
// site is saved with, and whether its site file keeps the time line and the
// palette names.
struct SaveFormat {
    int32_t code;
    double startDate;
    double lineStart;
    double lineEnd;
    bool holdsTimeLine;
    bool holdsPalette;
};

class SiteValuesEveryFormatTest : public AllKindsSiteFixture {
protected:
    void SetUp() override
    {
        AllKindsSiteFixture::SetUp();
        sitesFolder = FileModule::GenbaListFolder;
    }

    void TearDown() override
    {
        GenbaModule::InitGenba();
        AllKindsSiteFixture::TearDown();
    }

    void SetTimeLine(CTimeLine& line, const SaveFormat& format) const
    {
        line.InitTimeLine();
        line.LineType = 2;
        line.WidthType = 1;
        line.LineStart = format.lineStart;
        line.LineEnd = format.lineEnd;
        for (const SiteKind& c : kinds)
            line.AddNew(int16_t(c.kind), c.name);
    }

    // The site in memory, every item unsaved; what its items read back as.
    void BuildSite(const SaveFormat& format)
    {
        GenbaModule::InitGenba();
        FileModule::GenbaListFolder = sitesFolder;
        OpenGenba.Name = siteName;
        ASSERT_TRUE(FileModule::PrepareWorkFolder(siteName));
        OpenGenba.Client = Held(ClientText);
        OpenGenba.Contractor = Held(ContractorText);
        OpenGenba.InCharge = Held(InChargeText);
        for (size_t i = 0; i < OpenGenba.Gaiyo.size(); ++i)
            OpenGenba.Gaiyo[i] = Held(FirstGaiyoText + int(i));
        OpenGenba.ColorName[3] = Held(ColorNameText);
        OpenGenba.StartDate = format.startDate;
        SetTimeLine(ProgramTimeLine::Current(), format);
        RecInfoModule::RirekiItems = Notes(Held);

        const SiteSample sample = AwkwardSample();
        readingsBack.clear();
        textsBack.clear();
        for (size_t k = 0; k < kinds.size(); ++k) {
            const SiteKind& c = kinds[k];
            const int32_t slot = Ops(c.kind).New(c.name);
            ASSERT_GE(slot, 0) << c.kind;
            c.fill(slot, sample);
            const TextFields fields = c.texts(slot);
            ASSERT_LE(fields.size(), TextsPerKind) << c.kind;
            QStringList back;
            for (size_t i = 0; i < fields.size(); ++i) {
                *fields[i] = Held(KindText(k, i));
                back.append(FromDataFile(KindText(k, i)));
            }
            textsBack.push_back(back);
            QStringList readings = c.readings(slot);
            for (QString& line : readings)
                for (int n : ReadingRemarkTexts)
                    line.replace(Held(n), FromDataFile(n));
            readingsBack.push_back(readings);
            Ops(c.kind).SetUnsaved(slot, true);
        }
        OpenGenba.Changed = true;
    }

    // Opens the site of the site-list folder `listFolder` as the site list and
    // the main window do: the listed record, the time line, plan-view marks and
    // added kinds read again from its site file, then every item's data file.
    ::testing::AssertionResult Reopened(const QString& listFolder, bool onDemand)
    {
        GenbaModule::InitGenba();
        FileModule::GenbaListFolder = listFolder;
        FileModule::LoadDynaActive = onDemand;
        std::vector<GenbaModule::ListedGenba> listed;
        GenbaModule::GetGenbaList(listFolder, listed);
        const auto site = std::find_if(listed.begin(), listed.end(),
                                       [this](const GenbaRecord& r) { return r.Name == siteName; });
        if (site == listed.end())
            return ::testing::AssertionFailure() << "the site is not listed";
        GenbaModule::CopyGenbaRecord(OpenGenba, *site);
        GenbaModule::SelectGenbaHeader(*site);
        const QString siteFile = listFolder + QLatin1Char('/') + siteName + QLatin1Char('/') + siteName +
                                 QStringLiteral(".gen");
        GenbaModule::ReadTimeLineAndMarks(siteFile);
        GenbaModule::ReadAddedKindSections(siteFile, OpenGenba);
        if (!FileModule::LoadGenbaData(siteName))
            return ::testing::AssertionFailure() << "the site does not load";
        return ::testing::AssertionSuccess();
    }

    void ExpectSiteAsSaved(const SaveFormat& format, const QString& version)
    {
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        messages.clear();

        EXPECT_EQ(OpenGenba.Client, FromSiteFile(ClientText));
        EXPECT_EQ(OpenGenba.Contractor, FromSiteFile(ContractorText));
        EXPECT_EQ(OpenGenba.InCharge, FromSiteFile(InChargeText));
        for (size_t i = 0; i < OpenGenba.Gaiyo.size(); ++i)
            EXPECT_EQ(OpenGenba.Gaiyo[i], FromSiteFile(FirstGaiyoText + int(i))) << i;
        EXPECT_EQ(OpenGenba.ColorName[3],
                  format.holdsPalette ? FromSiteFile(ColorNameText) : ColorPalette::Default().ColorName[3]);
        EXPECT_EQ(OpenGenba.StartDate, format.startDate);

        // A format without the block leaves the time line new.
        CTimeLine line;
        if (format.holdsTimeLine)
            SetTimeLine(line, format);
        const CTimeLine& back = ProgramTimeLine::Current();
        EXPECT_EQ(back.LineType, line.LineType);
        EXPECT_EQ(back.WidthType, line.WidthType);
        EXPECT_EQ(back.LineStart, line.LineStart);
        EXPECT_EQ(back.LineEnd, line.LineEnd);
        EXPECT_EQ(back.ItemCol().Refs(), line.ItemCol().Refs());

        EXPECT_EQ(RecInfoModule::RirekiItems, Notes(FromDataFile));

        for (size_t k = 0; k < kinds.size(); ++k) {
            const SiteKind& c = kinds[k];
            SCOPED_TRACE(c.kind);
            if (!c.IsListedIn(version)) {
                EXPECT_TRUE(OpenGenba.NameList[c.kind].isEmpty()) << "a kind the format does not list";
                continue;
            }
            ASSERT_EQ(OpenGenba.NameList[c.kind], QStringList{c.name});
            const int32_t slot = Ops(c.kind).Find(c.name, true);
            ASSERT_GE(slot, 0);
            EXPECT_EQ(c.readings(slot), readingsBack[k]);
            EXPECT_EQ(Values(c.texts(slot)), textsBack[k]);
        }
    }

    QString sitesFolder;
    // What the items' readings and texts open again as.
    std::vector<QStringList> readingsBack;
    std::vector<QStringList> textsBack;
};

TEST_F(SiteValuesEveryFormatTest, EveryValueOpensAgainAsWrittenOrAsItsFormatReplacesIt)
{
    // Only "6.00.001" and the current format keep the time line, only the
    // current one the palette names. The start dates and the time-line periods
    // alternate between years before 1900, after 2100 and no dates at all.
    const SaveFormat formats[] = {
        {0, Day(1850, 4, 1), NoDate, NoDate, true, true},
        {0, Day(2150, 4, 1), Day(1850, 1, 1), Day(2150, 12, 31), true, true},
        {6, Day(2150, 4, 1), NoDate, NoDate, true, false},
        {6, Day(1850, 4, 1), Day(1850, 1, 1), Day(2150, 12, 31), true, false},
        {5, Day(2150, 4, 1), NoDate, NoDate, false, false},
        {4, Day(1850, 4, 1), NoDate, NoDate, false, false},
        {3, Day(2150, 4, 1), NoDate, NoDate, false, false},
        {2, Day(1850, 4, 1), NoDate, NoDate, false, false},
        {1, Day(2150, 4, 1), NoDate, NoDate, false, false},
    };
    for (size_t row = 0; row < std::size(formats); ++row) {
        const SaveFormat& format = formats[row];
        const QString version = SystemModule::SaveFormatVersionText(format.code);
        SCOPED_TRACE(::testing::Message() << "row " << row << ", " << version.toStdString());
        BuildSite(format);
        ASSERT_FALSE(HasFatalFailure());
        QString listFolder = sitesFolder;
        if (format.code == 0) {
            FileModule::SaveFormatCode = 0;
            ASSERT_TRUE(Saved());
        } else {
            SaveOlderCopy(format.code);
            FileModule::SaveFormatCode = 0;
            listFolder = SystemModule::OldVersionFolder(format.code);
        }
        for (bool onDemand : {false, true}) {
            SCOPED_TRACE(onDemand ? "opened on demand" : "opened whole");
            ASSERT_TRUE(Reopened(listFolder, onDemand));
            ExpectSiteAsSaved(format, version);
        }
    }

    // Names are the one exception: the site file lists an item or a sheet by
    // its name, and one listed in another form would not find its data file at
    // the next opening. Every save refuses them and names their files, as it
    // does for a name with a comma.
    BuildSite(formats[0]);
    ASSERT_FALSE(HasFatalFailure());
    const QString unlisted[] = {QStringLiteral("水位\r\n2"), QStringLiteral("水位-한")};
    for (const QString& name : unlisted) {
        const int32_t slot = Ops(KindWater).New(name);
        ASSERT_GE(slot, 0);
        Ops(KindWater).SetUnsaved(slot, true);
    }
    CDrawInfo* sheet = ProgramSheets::Current().Add(std::make_shared<CDrawInfo>());
    sheet->Caption = QStringLiteral("グラフ한");
    sheet->IsChanged = true;
    GenbaModule::SetGraphNameList();
    const QStringList refused = {unlisted[0] + QStringLiteral(".wat"), unlisted[1] + QStringLiteral(".wat"),
                                 sheet->Caption + GenbaModule::GetKindExt(KindGraph)};
    for (int32_t code = 0; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        const FileModule::SaveResult result = FileModule::SaveGenbaData();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failures, refused) << result.failures.join(" / ").toStdString();
    }
    FileModule::SaveFormatCode = 0;
}

} // namespace
