#include "common/DataFileHeader.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"

#include <gtest/gtest.h>

namespace {

// A kind module stand-in: its table is the kind's name list, its name check
// counts warnings as the real ones show them.
struct CountingKinds {
    int warnings = 0;
    // Kinds in the order their name check was called, which lets a test prove both the search
    // order and where the search stopped.
    std::vector<int> asked;
    std::array<int32_t, InstrumentKindCount> intervals{};
    std::array<int32_t, InstrumentKindCount> decimals{};

    void Register(int kind)
    {
        KindDescriptor d;
        d.Read = [](BinaryReader&, int32_t, const QString&, const QString&) { return true; };
        // The flag is ignored and the position in the whole shared table is returned, so any
        // conversion to a position within one weather kind has to come from GenbaModule.
        d.Find = [kind](const QString& name, bool) -> int32_t {
            // Weather kinds share one table: rain, snow depth, snow melt, temperature.
            int32_t offset = 0;
            if (IsWeatherKind(kind)) {
                // Relies on the weather kinds having consecutive codes starting at KindRain. With
                // 2 rain, 1 snow and 3 melt names, the temperature block starts at 6.
                for (int w = KindRain; w < kind; ++w)
                    offset += OpenGenba.Count(w);
            }
            const qsizetype i = OpenGenba.NameList[kind].indexOf(name);
            return i < 0 ? -1 : offset + int32_t(i);
        };
        // True means the name is already taken. The comparison ignores case, unlike the lookup in
        // Find. The callback keeps a pointer to this object, so the object must stay alive and in
        // place while the check can still be called.
        d.CheckNameUnique = [this, kind](const QString& name, int32_t) {
            asked.push_back(kind);
            if (!OpenGenba.NameList[kind].contains(name, Qt::CaseInsensitive))
                return false;
            ++warnings;
            return true;
        };
        KindRegistry::Register(kind, d);
        GenbaModule::ItemFieldAccess access;
        access.InputInterval = [this, kind](int32_t) { return intervals[kind]; };
        access.DecimalDigits = [this, kind](int32_t) { return decimals[kind]; };
        GenbaModule::SetItemFieldAccess(kind, access);
    }
};


} // namespace

// GoogleTest does not allow TEST and TEST_F in one suite, hence the separate GenbaKinds suite for
// tests that need no cleanup.
class GenbaKindsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        KindRegistry::Reset();
        // Empty accessors replace the ones that point into a test's local CountingKinds, which is
        // already destroyed when this runs.
        for (int kind = 0; kind < InstrumentKindCount; ++kind)
            GenbaModule::SetItemFieldAccess(kind, {});
        OpenGenba = GenbaRecord();
        ProgramSheets::Replace();
    }
};

TEST(GenbaKinds, NamesExtensionsAndCodes)
{
    EXPECT_EQ(GenbaModule::GetKindName(KindGps), QStringLiteral("ＧＰＳ"));
    EXPECT_EQ(GenbaModule::GetKindName(18), QString());
    EXPECT_EQ(GenbaModule::GetKindExt(KindFlowMeter), QStringLiteral(".flw"));
    EXPECT_EQ(GenbaModule::GetKindExt(-1), QString());

    struct ExtCase {
        const char* text;
        int16_t kind;
    };
    // The leading dot is optional, but case matters and a whole file name is refused. Unknown text
    // gives -1.
    const ExtCase exts[] = {{".wat", 0}, {"wat", 0}, {".WAT", -1}, {"grf", 11}, {".anw", 16},
                            {"a.wat", -1}, {"", -1}, {"txt", -1}};
    for (const ExtCase& c : exts)
        EXPECT_EQ(GenbaModule::GetKindFromExt(QString::fromUtf8(c.text)), c.kind) << c.text;

    struct NameCase {
        const char* text;
        int16_t kind;
    };
    // Unknown names give 0, which is also a valid kind code, so callers cannot tell the two apart.
    // The half-width "GPS" is unknown because the kind's name is full-width.
    const NameCase names[] = {{"孔内傾斜計", 1}, {"ＧＰＳ", 12}, {"GPS", 0}, {"何か", 0},
                              {"流量計", 17}, {"断面図", 14}, {"グラフ", 11}};
    for (const NameCase& c : names)
        EXPECT_EQ(GenbaModule::GetKindFromName(QString::fromUtf8(c.text)), c.kind) << c.text;
}

TEST_F(GenbaKindsTest, CountsComeFromTheNameLists)
{
    EXPECT_EQ(GenbaModule::GetInstCount(), 0);
    EXPECT_EQ(GenbaModule::GetWeatherCount(), 0);
    OpenGenba.NameList[KindWater] = QStringList{"a", "b"};
    OpenGenba.NameList[KindFlowMeter] = QStringList{"f"};
    OpenGenba.NameList[KindGps] = QStringList{"g"};
    OpenGenba.NameList[KindRain] = QStringList{"r"};
    OpenGenba.NameList[KindTemperat] = QStringList{"t"};
    OpenGenba.NameList[KindGraph] = QStringList{"s"};
    OpenGenba.NameList[KindPlane] = QStringList{"p"};
    // Water 2, flow meter 1 and GPS 1 make 4. Rain and temperature go to the weather count, while
    // graph and plane names enter neither.
    EXPECT_EQ(GenbaModule::GetInstCount(), 4);
    EXPECT_EQ(GenbaModule::GetWeatherCount(), 2);
}

TEST_F(GenbaKindsTest, FindItemIndexAndTheWeatherBlocks)
{
    CountingKinds kinds;
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        kinds.Register(kind);
    OpenGenba.NameList[KindRain] = QStringList{"r1", "r2"};
    OpenGenba.NameList[KindSnow] = QStringList{"s1"};
    OpenGenba.NameList[KindMeltSnow] = QStringList{"m1", "m2", "m3"};
    OpenGenba.NameList[KindTemperat] = QStringList{"t1"};
    OpenGenba.NameList[KindTilt] = QStringList{"T-1", "T-2"};
    OpenGenba.NameList[KindPlane] = QStringList{"p"};

    // The shared table position is 2 + 1 + 3 + 0 = 6. With the flag set, the preceding blocks are
    // taken off and the same item becomes 0.
    EXPECT_EQ(GenbaModule::FindItemIndex(KindTemperat, "t1", false), 6);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindTemperat, "t1", true), 0);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindMeltSnow, "m2", true), 1);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindRain, "r2", true), 1);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindSnow, "none", true), -1);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindTilt, "T-2", true), 1);
    // The registered Find would return 0 here, so -1 shows that plane items are not looked up
    // through it.
    EXPECT_EQ(GenbaModule::FindItemIndex(KindPlane, "p", false), -1);
    EXPECT_EQ(GenbaModule::FindItemIndex(-1, "p", false), -1);
    EXPECT_EQ(GenbaModule::FindItemIndex(18, "p", false), -1);

    KindRegistry::Register(KindTilt, {});
    EXPECT_EQ(GenbaModule::FindItemIndex(KindTilt, "T-2", false), -1); // a kind not built finds nothing
}

TEST_F(GenbaKindsTest, GraphSheetsAreFoundByCaption)
{
    for (const char* caption : {"一枚目", "二枚目"}) {
        auto sheet = std::make_shared<CDrawInfo>();
        sheet->Caption = QString::fromUtf8(caption);
        sheet->bLoad = true;
        ProgramSheets::Current().Add(sheet);
    }
    // The name list is empty here, so the match comes from the sheet captions. The second sheet
    // added gives 2, not a zero-based 1.
    EXPECT_EQ(GenbaModule::FindItemIndex(KindGraph, QStringLiteral("二枚目"), false), 2);
    EXPECT_EQ(GenbaModule::FindItemIndex(KindGraph, QStringLiteral("三枚目"), false), -1);
    EXPECT_EQ(GenbaModule::GetInpType(KindGraph, QStringLiteral("一枚目")), 0);
}

TEST_F(GenbaKindsTest, InputIntervalsAndDecimals)
{
    CountingKinds kinds;
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        kinds.Register(kind);
    kinds.intervals.fill(2);
    kinds.decimals.fill(3);
    OpenGenba.NameList[KindStratum] = QStringList{"S-1"};
    OpenGenba.NameList[KindDist] = QStringList{"D-1"};
    OpenGenba.NameList[KindWater] = QStringList{"W-1"};
    OpenGenba.NameList[KindSnow] = QStringList{"s"};

    // Stratum items report 0 although the accessor offers 2; an unknown name still gives -1.
    EXPECT_EQ(GenbaModule::GetInpType(KindStratum, "S-1"), 0);
    EXPECT_EQ(GenbaModule::GetInpType(KindStratum, "S-2"), -1);
    EXPECT_EQ(GenbaModule::GetInpType(KindCross, "S-1"), -1);
    EXPECT_EQ(GenbaModule::GetInpType(KindDist, "D-1"), 2);
    EXPECT_EQ(GenbaModule::GetInpType(KindSnow, "s"), 2);
    // Distance items have no decimals whatever the accessor says (3 here). An unknown name also
    // gives 0, not -1 as for the interval.
    EXPECT_EQ(GenbaModule::GetDecimalDigits(KindDist, "D-1"), 0);
    EXPECT_EQ(GenbaModule::GetDecimalDigits(KindWater, "W-1"), 3);
    EXPECT_EQ(GenbaModule::GetDecimalDigits(KindWater, "W-9"), 0);
}

TEST_F(GenbaKindsTest, ExistItemNameAsksTheKindsInOrderAndWarnsOnce)
{
    CountingKinds kinds;
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        kinds.Register(kind);
    OpenGenba.NameList[KindTilt] = QStringList{"Tilt-A"};
    OpenGenba.NameList[KindGraph] = QStringList{"Sheet"};
    OpenGenba.NameList[KindFlowMeter] = QStringList{"Tilt-a"};

    EXPECT_TRUE(GenbaModule::ExistItemName(QStringLiteral("tilt-a")));
    EXPECT_EQ(kinds.warnings, 1);
    // The search stops at the tilt kind, so the flow meter's equal name is never asked about and
    // only one warning is counted.
    EXPECT_EQ(kinds.asked, (std::vector<int>{0, 1, 2, 3, 4}));
    // Unlike ExistItemName, this check is case-sensitive.
    EXPECT_FALSE(GenbaModule::ExistGenbaItem(KindTilt, QStringLiteral("tilt-a")));
    EXPECT_TRUE(GenbaModule::ExistGenbaItem(KindTilt, QStringLiteral("Tilt-A")));
    EXPECT_FALSE(GenbaModule::ExistGenbaItem(18, QStringLiteral("Tilt-A")));

    kinds.asked.clear();
    EXPECT_FALSE(GenbaModule::ExistItemName(QStringLiteral("Sheet")));
    EXPECT_EQ(kinds.warnings, 1);
    // GPS (12) is asked straight after 5, and graph (11) is left out, which is why "Sheet" is not
    // found.
    EXPECT_EQ(kinds.asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 12, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17}));

    // The name is still in the list, but without registered checks nothing reports it.
    KindRegistry::Reset();
    EXPECT_FALSE(GenbaModule::ExistItemName(QStringLiteral("Tilt-A")));
}

TEST(GenbaKinds, HeaderTextsAndHelpPictures)
{
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::GenbaQZ));
    GenbaModule::SetGenbaVersion(QStringLiteral("6.90.011"));
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::GenbaQZ));
    EXPECT_EQ(GenbaModule::GetGenbaVersion(), QStringLiteral("6.90.011"));
    GenbaModule::SetGenbaSignature(QString());
    GenbaModule::SetGenbaVersion(QString());

    GenbaModule::ShowPlaneCoordHelp(); // no viewer set: nothing happens
    QStringList shown;
    GenbaModule::ShowPictureHook = [&shown](const QString& file, const QString& title) { shown << file << title; };
    GenbaModule::SetManualFolder(QStringLiteral("/res/Manual"));
    GenbaModule::ShowPlaneCoordHelp();
    GenbaModule::ShowCoordFormatHelp();
    // The hook holds a reference to the local list, so it must be removed before the test returns.
    GenbaModule::ShowPictureHook = nullptr;
    GenbaModule::SetManualFolder(QString());
    EXPECT_EQ(shown, (QStringList{"/res/Manual/refHeimen.bmp", "平面直角座標系について", "/res/Manual/refCoord.bmp",
                                  "座標の形式について"}));
}
