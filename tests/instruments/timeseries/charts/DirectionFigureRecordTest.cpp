// The direction figures' record: its size at each version gate, what old
// records leave at the creation defaults, templates, the sheets older than a
// kind, damaged records, copies and the data period.
#include "DirectionFigureTestSupport.h"

#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/FigureFormats.h"

namespace {

// Checks the stored form of the three direction figures by writing a figure at a chosen version,
// reading the bytes into a fresh figure and comparing the two. Most tests take their figures from
// NewOfType or build them directly, give them known settings with Fill, and go through Saved and
// Load. The version passed to both decides which fields the bytes hold, so the writer and reader
// must agree on it; one test makes them differ on purpose. The figure types are registered by the
// base fixture's SetUp, which NewOfType depends on.
class DirectionFigureRecordTest : public DirectionFigureTest {
protected:
    static void Fill(CPolarFigure& f) { PolarFigureRecords::Fill(f, Day0); }
};

// One row of the size table; size is the byte length expected for an unfilled figure, and 0 means
// that the version holds no record of this type.
struct SizeCase {
    int16_t type;
    const char* version;
    qsizetype size;
};

TEST_F(DirectionFigureRecordTest, TheRecordSizeFollowsTheVersionGatesOfEachKind)
{
    // Neighbouring rows bracket a version gate, and their difference is the width of what the gate
    // adds. For the tilt figure, 199 to 207 bytes is an eight-byte field that arrives by 1.12.000.
    // For the clinopole, 241 to 245 at 6.90.018 is the four-byte count of an empty date list, and
    // 245 to 247 at 6.90.019 is a two-byte switch.
    const SizeCase cases[] = {
        {CFigTiltB::TypeCode, "7.03.000", 237},
        {CFigGpsB::TypeCode, "7.03.000", 235},
        {CFigClinoPoleB::TypeCode, "7.03.000", 247},
        {CFigTiltB::TypeCode, "4.00.005", 237},
        {CFigTiltB::TypeCode, "4.00.000", 229},
        {CFigTiltB::TypeCode, "2.30.000", 229},
        {CFigTiltB::TypeCode, "2.01.000", 209},
        {CFigTiltB::TypeCode, "2.00.000", 207},
        {CFigTiltB::TypeCode, "1.12.000", 207},
        {CFigTiltB::TypeCode, "1.10.000", 199},
        {CFigGpsB::TypeCode, "5.92.000", 235},
        {CFigGpsB::TypeCode, "5.02.000", 0},
        // Rows older readers never read are left out of their versions.
        {CFigClinoPoleB::TypeCode, "6.90.019", 247},
        {CFigClinoPoleB::TypeCode, "6.90.018", 245},
        {CFigClinoPoleB::TypeCode, "6.90.017", 241},
        {CFigClinoPoleB::TypeCode, "6.90.009", 241},
        {CFigClinoPoleB::TypeCode, "6.00.001", 0},
    };
    for (const SizeCase& c : cases) {
        const auto figure = NewOfType(c.type);
        // An assertion, not an expectation, because the next line dereferences the pointer.
        ASSERT_TRUE(figure) << c.type;
        const QByteArray bytes = Saved(*figure, QString::fromLatin1(c.version));
        EXPECT_EQ(bytes.size(), c.size) << c.type << " at " << c.version;
        // A version without the type yields no bytes, so there is nothing to read back.
        if (c.size > 0) {
            const auto read = NewOfType(c.type);
            Load(*read, bytes, QString::fromLatin1(c.version));
        }
    }
}

TEST_F(DirectionFigureRecordTest, EverySettingComesBackAndOldTiltRecordsKeepTheDefaults)
{
    for (const int16_t type : {CFigTiltB::TypeCode, CFigGpsB::TypeCode, CFigClinoPoleB::TypeCode}) {
        const auto figure = NewOfType(type);
        Fill(*figure);
        const QByteArray bytes = Saved(*figure, QStringLiteral("7.03.000"));
        const auto read = NewOfType(type);
        Load(*read, bytes, QStringLiteral("7.03.000"));
        // Writing the loaded figure again compares the whole record at once; the named checks
        // below show which values a reader should find in it.
        EXPECT_EQ(Saved(*read, QStringLiteral("7.03.000")), bytes) << type;
        EXPECT_EQ(read->KoName, QStringLiteral("孔1"));
        EXPECT_FALSE(read->WriteWaku(2));
        EXPECT_TRUE(read->WriteWaku(3));
        EXPECT_EQ(read->LstDateUndraw.count(), 1);
        EXPECT_EQ(read->AxisSmallText(3), QStringLiteral("1"));
    }

    CFigTiltB tilt;
    Fill(tilt);
    // Set apart from Fill so that its return below shows the 1.10.000 record already carries the
    // draw style.
    tilt.DrawStyle = 4;
    CFigTiltB old;
    Load(old, Saved(tilt, QStringLiteral("1.10.000")), QStringLiteral("1.10.000"));
    EXPECT_EQ(old.DrawStyle, 4);
    EXPECT_EQ(old.LMark, 6);
    // Fill's mark size is 1.5, as the QZ case below reads back. The 1.10.000 record has no place
    // for it, so the new figure keeps 0.5.
    EXPECT_EQ(old.LSize, 0.5);
    EXPECT_FALSE(old.IsFigureDateLatest);
    EXPECT_EQ(old.AxisLargeText(0), QStringLiteral("N"));
    EXPECT_EQ(old.AxisLargeText(1), QStringLiteral("S"));
    EXPECT_EQ(old.AxisLargeText(2), QStringLiteral("E"));
    EXPECT_EQ(old.AxisLargeText(3), QStringLiteral("W"));
    EXPECT_TRUE(old.AxisSmallText(3).isEmpty());
    EXPECT_EQ(old.DrawFigFromDateStd, 1);
    EXPECT_EQ(old.LstDateUndraw.count(), 0);
    EXPECT_EQ(old.LColorW, 7);

    // A sheet of the QZ variant held the mark size before "1.12.000" too.
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    CFigTiltB qz;
    // Written as 1.12.000 but read as 1.10.000, on purpose: the 1.12.000 layout has the eight
    // bytes of the mark size, and under the QZ signature the reader must expect them in the older
    // version too. The signature is set outside the figure, so the ordinary 1.10.000 load has to
    // come before it.
    Load(qz, Saved(tilt, QStringLiteral("1.12.000")), QStringLiteral("1.10.000"));
    EXPECT_EQ(qz.LSize, 1.5);
    EXPECT_EQ(qz.LColorW, 7);
}

TEST_F(DirectionFigureRecordTest, TheClinopoleReadsItsReferenceDatesAndBearingSwitchFromTheirVersions)
{
    CFigClinoPoleB clino;
    Fill(clino);
    clino.ListDateStandard.Add(Day0 + 3.0);
    clino.VisibleDirection = false;

    CFigClinoPoleB before;
    // Puts a date in the list before loading, so that the zero count below proves that reading an
    // older record empties the list and does not merely leave it alone.
    before.ListDateStandard.Add(Day0);
    Load(before, Saved(clino, QStringLiteral("6.90.017")), QStringLiteral("6.90.017"));
    EXPECT_EQ(before.ListDateStandard.count(), 0);
    // The saved figure had the switch off, so true here can come only from the default, not from
    // the record.
    EXPECT_TRUE(before.VisibleDirection);

    CFigClinoPoleB listOnly;
    Load(listOnly, Saved(clino, QStringLiteral("6.90.018")), QStringLiteral("6.90.018"));
    ASSERT_EQ(listOnly.ListDateStandard.count(), 1);
    // Items are counted from 1, so this is the sole entry.
    EXPECT_EQ(listOnly.ListDateStandard.Item(1), Day0 + 3.0);
    EXPECT_TRUE(listOnly.VisibleDirection);

    CFigClinoPoleB both;
    Load(both, Saved(clino, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"));
    EXPECT_EQ(both.ListDateStandard.count(), 1);
    EXPECT_FALSE(both.VisibleDirection);
}

TEST_F(DirectionFigureRecordTest, SheetsOlderThanAKindKeepABlankRowAndTheNextFigureReadsIntact)
{
    struct Case {
        int16_t type;
        const char* version;
        bool lacks;
    };
    // The GPS and clinopole figures each appear on both sides of the version that introduced them;
    // the tilt figure is present even at 1.10.000.
    const Case cases[] = {{CFigGpsB::TypeCode, "5.02.000", true},    {CFigGpsB::TypeCode, "5.92.000", false},
                          {CFigClinoPoleB::TypeCode, "6.00.001", true}, {CFigClinoPoleB::TypeCode, "6.90.009", false},
                          {CFigTiltB::TypeCode, "1.10.000", false}};
    for (const Case& c : cases) {
        const QString version = QString::fromLatin1(c.version);
        EXPECT_EQ(FigureFormats::FormatLacksFigure(c.type, version), c.lacks) << c.type << " " << c.version;
        ColFigure figures;
        auto figure = NewOfType(c.type);
        Fill(*figure);
        figures.Add(std::move(figure));
        // A named figure behind the tested one: if the first row took too many or too few bytes,
        // this name would not come back.
        auto next = std::make_unique<CFigTiltB>();
        next->KoName = QStringLiteral("次");
        figures.Add(std::move(next));
        BinaryWriter writer;
        figures.FileSave(writer, 0, version);
        ColFigure opened;
        BinaryReader reader(writer.Data());
        opened.FileLoad(reader, 0, 2, version);
        EXPECT_TRUE(reader.AtEnd()) << c.version;
        ASSERT_EQ(opened.count(), 2) << c.version;
        // The blank holds the place of the figure that could not be stored, so the count stays 2
        // and the following figure keeps position 2.
        EXPECT_EQ(opened.Item(1)->FigType(), c.lacks ? CFigBlank::TypeCode : c.type) << c.version;
        // Must stop the test on a mismatch, since the cast below relies on this type.
        ASSERT_EQ(opened.Item(2)->FigType(), CFigTiltB::TypeCode);
        EXPECT_EQ(static_cast<CFigTiltB*>(opened.Item(2))->KoName, QStringLiteral("次")) << c.version;
    }
}

TEST_F(DirectionFigureRecordTest, TemplatesLeaveOutTheInstrumentAndItsDates)
{
    for (const int16_t type : {CFigTiltB::TypeCode, CFigGpsB::TypeCode, CFigClinoPoleB::TypeCode}) {
        const auto figure = NewOfType(type);
        Fill(*figure);
        if (type == CFigClinoPoleB::TypeCode)
            static_cast<CFigClinoPoleB&>(*figure).ListDateStandard.Add(Day0);
        const auto read = NewOfType(type);
        // Mode 1 is given to both writing and reading, as the template form differs from the full
        // record of mode 0.
        Load(*read, Saved(*figure, QStringLiteral("7.03.000"), 1), QStringLiteral("7.03.000"), 1);
        EXPECT_TRUE(read->fileName.isEmpty());
        EXPECT_TRUE(read->KoName.isEmpty());
        EXPECT_EQ(read->DateStart, NoDate);
        EXPECT_EQ(read->DateEnd, NoDate);
        EXPECT_EQ(read->LstDateUndraw.count(), 0);
        if (type == CFigClinoPoleB::TypeCode) {
            EXPECT_EQ(static_cast<CFigClinoPoleB&>(*read).ListDateStandard.count(), 0);
        }
        EXPECT_EQ(read->DataMax, 12.0) << "the looks stay";
        EXPECT_TRUE(read->DrawArrow);
        EXPECT_EQ(read->AxisLargeText(0), QStringLiteral("北"));
    }
}

TEST_F(DirectionFigureRecordTest, ADamagedRecordThrowsAndLeavesTheFigureAsItWas)
{
    CFigGpsB gps;
    Fill(gps);
    // A value other than the initial 0, so a plane assigned before the failure would show up in
    // the checks below.
    gps.gpsPlane = 2;
    const QByteArray bytes = Saved(gps, QStringLiteral("7.03.000"));
    // The cuts run from an empty record to one lacking just its last byte, so reading fails at
    // early and late fields alike.
    for (const qsizetype cut : {qsizetype(0), qsizetype(39), qsizetype(100), bytes.size() - 1}) {
        CFigGpsB read;
        read.KoName = QStringLiteral("元");
        BinaryReader reader(bytes.left(cut));
        EXPECT_THROW(read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << cut;
        EXPECT_EQ(read.KoName, QStringLiteral("元")) << cut;
        EXPECT_EQ(read.gpsPlane, 0) << cut;
    }
    // An undrawn-date list (the last row: count 1 and its date) whose count runs past the record's end.
    QByteArray garbage = bytes;
    // Removes the four-byte count and the eight-byte date, 12 bytes in all. The four bytes put in
    // their place, read low byte first, give a count of 2147483647 with no dates behind it.
    garbage.chop(12);
    garbage.append(QByteArray::fromHex("ffffff7f"));
    CFigGpsB read;
    BinaryReader reader(garbage);
    EXPECT_THROW(read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(read.fileName, QString());
}

TEST_F(DirectionFigureRecordTest, ANewFigureAndItsCopy)
{
    CFigClinoPoleB fresh;
    EXPECT_EQ(fresh.Height(), 200.0);
    EXPECT_EQ(fresh.Title, QStringLiteral("クリノポール傾斜方向図"));
    EXPECT_EQ(fresh.TiFont.Size, 5.0);
    EXPECT_EQ(fresh.AxisLargeText(1), QStringLiteral("X-"));
    EXPECT_EQ(CFigGpsB().Title, QStringLiteral("ＧＰＳ変動方向図"));
    EXPECT_EQ(CFigTiltB().Title, QStringLiteral("地盤傾斜計傾斜方向図"));
    // The four axis texts have indexes 0 to 3; 4 and -1 are the nearest values outside on either
    // side.
    EXPECT_THROW(fresh.AxisLargeText(4), std::out_of_range);
    EXPECT_THROW(fresh.SetAxisSmallText(-1, QString()), std::out_of_range);
    // These figures take no part in sharing: neither a partner handed over nor the switch itself
    // has an effect.
    fresh.SetFigShare(std::make_unique<CFigTiltB>());
    EXPECT_EQ(fresh.FigShare(), nullptr);
    fresh.SetIsShared(true);
    EXPECT_FALSE(fresh.IsShared());

    CFigClinoPoleB original;
    Fill(original);
    original.ListDateStandard.Add(Day0);
    const auto copy = original.Copy();
    ASSERT_EQ(copy->FigType(), CFigClinoPoleB::TypeCode);
    auto& c = static_cast<CFigClinoPoleB&>(*copy);
    EXPECT_EQ(Saved(c, QStringLiteral("7.03.000")), Saved(original, QStringLiteral("7.03.000")));
    // Changes the original after copying. The copy must still have one date in each list and a
    // font size of 4.0, which holds only if it owns its lists and font.
    original.LstDateUndraw.Add(Day0 + 5.0);
    original.ListDateStandard.Reset();
    original.KoFont.Size = 9.0;
    EXPECT_EQ(c.LstDateUndraw.count(), 1);
    EXPECT_EQ(c.ListDateStandard.count(), 1);
    EXPECT_EQ(c.KoFont.Size, 4.0);
}

TEST_F(DirectionFigureRecordTest, TheDataPeriodOfOneReadingSpansOneIntervalOfTheInstrument)
{
    CFigTiltB none;
    double start = 0.0, end = 0.0;
    // With no instrument named, both ends are set to NoDate, replacing the zeros passed in.
    none.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);

    AddTilt(QStringLiteral("T-1"), {{4, 1.0, 1.0}});
    CFigTiltB daily;
    daily.fileName = QStringLiteral("T-1");
    daily.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 4.0);
    // A single reading on day 4 would give a period of no length, so the end lies one daily
    // interval later, on day 5.
    EXPECT_EQ(end, Day0 + 5.0);

    // The last argument makes the series hourly, so the same rule adds 1/24 of a day. That
    // fraction has no exact binary form, hence the tolerance below.
    AddGps(QStringLiteral("G-1"), {{4.25, 1.0, 1.0, 1.0}}, 1);
    CFigGpsB hourly;
    hourly.fileName = QStringLiteral("G-1");
    hourly.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 4.25);
    EXPECT_NEAR(end, Day0 + 4.25 + 1.0 / 24.0, 1e-9);

    AddClino(QStringLiteral("C-1"), {{1, 0.0, 0.0, 0.0}, {6, 1.0, 1.0, 0.0}});
    CFigClinoPoleB clino;
    clino.fileName = QStringLiteral("C-1");
    clino.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 1.0);
    // With two readings the period ends at the last one, day 6, and no interval is added.
    EXPECT_EQ(end, Day0 + 6.0);
}

} // namespace
