/*
 * Saves sheets to bytes, reads them back and compares the result with hand-built records, for
 * several format versions, for templates and for damaged bodies. Fake converters take the place of
 * the conversions to and from older versions and leave their mark in the figure ids, so a list's
 * ids tell which conversion it went through. A second fixture puts a file header before the body
 * and checks reading on demand, where a sheet has its caption first and gets its figures later.
 * Copies, frame and paper events and saves during a drag are checked on the same filled sheet.
 */
#include "SheetTestSupport.h"

#include "common/DataFileHeader.h"
#include "document/CNullFigure.h"
#include "document/SheetListConverters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace DocumentTest;

namespace {

// The graph frame with its defaults and the period of a site starting on
// 2024-01-01; in a template both dates are NoDate.
const char* const FrameHex = "00 00 00 00 00 00 79 40  00 00 00 00 00 00 49 40  00 00 00 00 00 00 49 40"
                             "00 00 00 00 00 00 24 40  00 00 00 00 00 00 21 40"
                             "00 00 00 00 80 1D E6 40  00 00 00 00 40 4B E6 40";
// Same layout as the frame above; just the two dates at the end differ.
const char* const TemplateFrameHex = "00 00 00 00 00 00 79 40  00 00 00 00 00 00 49 40  00 00 00 00 00 00 49 40"
                                     "00 00 00 00 00 00 24 40  00 00 00 00 00 00 21 40"
                                     "00 00 00 00 34 10 24 C1  00 00 00 00 34 10 24 C1";
// The paper with its defaults: A3 landscape, a 400 x 280 mm grid box.
const char* const PaperHex = "04 00 02 00  00 00 00 00 00 90 72 40  00 00 00 00 00 40 7A 40"
                             "00 00 00 00 00 00 24 40  00 00 00 00 00 00 24 40"
                             "00 00 00 00 00 00 21 40  00 00 00 00 00 00 21 40"
                             "00 00 0B 00 00 00 00 00 FF FF FF FF"
                             "00 00 00 00 00 00 24 40  00 00 00 00 00 00 21 40"
                             "00 00 00 00 00 00 79 40  00 00 00 00 00 80 71 40";

// A list record of one test figure with the default box.
QByteArray OneFigureList(int16_t type, int16_t id)
{
    // The list begins with a four-byte count, followed by the figure's type. Two-byte numbers go
    // low byte first: type 151 becomes 97 00 and id 403 becomes 93 01.
    QByteArray bytes = TestBytes::FromHex("01 00 00 00");
    bytes += char(type & 0xFF);
    bytes += char((type >> 8) & 0xFF);
    bytes += TestBytes::FromHex("00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
                                "00 00 00 00 00 00 59 40  00 00 00 00 00 00 49 40"
                                "00 00 00 00 00 00 00 00");
    bytes += char(id & 0xFF);
    bytes += char((id >> 8) & 0xFF);
    bytes += TestBytes::FromHex("00 00");
    return bytes;
}

// The converters tag what they made by shifting the figure ids.
ColFigure Shifted(const ColFigure& list, int16_t by)
{
    // Builds a new list and leaves the given one untouched. Type and id are carried over while the
    // box falls back to its defaults, which is what OneFigureList expects. The cast below requires
    // that the list holds nothing but TestFigure objects.
    ColFigure out;
    for (const auto& f : list)
        out.Add(std::make_unique<TestFigure>(f->FigType(), int16_t(static_cast<const TestFigure&>(*f).Id() + by)));
    return out;
}

} // namespace

class CDrawInfoTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Each conversion adds its own hundreds, so a written id names its path: text 2 becomes
        // 102, leader 3 becomes 203 or, in the old form, 403, and dimension 4 becomes 304.
        SheetListConverters::CFigTextToDownConvertNotSpecifyDate = [](const ColFigure& l, const CGraphInfo&) {
            return Shifted(l, 100);
        };
        SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate = [](const ColFigure& l, const CGraphInfo&) {
            return Shifted(l, 200);
        };
        SheetListConverters::CFigDimensionToDownConvertNotSpecifyDate = [](const ColFigure& l, const CGraphInfo&) {
            return Shifted(l, 300);
        };
        SheetListConverters::CFigQuoteToDownConvertQuote = [](const ColFigure& l, const CGraphInfo&) {
            return Shifted(l, 400);
        };
        // Reading takes the 400 off again, so 403 comes back as 3. The other shifts have no
        // counterpart on reading and stay visible in the ids.
        SheetListConverters::OldQuoteDataToCFigQuote = [](const ColFigure& l) { return Shifted(l, -400); };
    }
    void TearDown() override
    {
        // The converters are shared by the whole process; left set, they would still be in force
        // for later tests.
        SheetListConverters::CFigTextToDownConvertNotSpecifyDate = nullptr;
        SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate = nullptr;
        SheetListConverters::CFigDimensionToDownConvertNotSpecifyDate = nullptr;
        SheetListConverters::CFigQuoteToDownConvertQuote = nullptr;
        SheetListConverters::OldQuoteDataToCFigQuote = nullptr;
        SheetTest::TearDown();
    }

    // New frames take their period from this date. As a member it is in place before a test body
    // makes its first sheet.
    SiteStart site{Jan1st2024};
};

// What a body of each version holds: the id of the text, leader and dimension
// written (0 for no list), the AutoFinish field ("" for none) and whether the
// bar list follows.
struct BodyGateCase {
    const char* version;
    int16_t text;
    int16_t quote;
    int16_t dimension;
    // Hex of a two-byte field. "00 00" reads back as false; "FF FF" reads back as true, and so
    // does a body without the field, since the sheet then keeps its default.
    const char* autoFinish;
    bool bar;
};

TEST_F(CDrawInfoTest, BodyHoldsWhatEachVersionGateAllows)
{
    // Several rows sit in pairs around a version where the layout changes: AutoFinish appears at
    // 4.00.006, lists go out unconverted from 6.90.006 and the bar list follows from 6.90.013.
    // Leaders are written for 1.12.000 and 2.00.000 but not for 1.12.001 between them. The same
    // filled sheet gives 00 00 for 6.00.001 and FF FF for 6.90.000, so the AutoFinish value
    // depends on the version as well.
    const BodyGateCase cases[] = {
        {"1.10.000", 102, 0, 0, "", false},
        {"1.12.000", 102, 403, 0, "", false},
        {"1.12.001", 102, 0, 0, "", false},
        {"2.00.000", 102, 403, 0, "", false},
        {"3.01.000", 102, 403, 0, "", false},
        {"4.00.000", 102, 203, 304, "", false},
        {"4.00.005", 102, 203, 304, "", false},
        {"4.00.006", 102, 203, 304, "00 00", false},
        {"6.00.001", 102, 203, 304, "00 00", false},
        {"6.90.000", 102, 203, 304, "FF FF", false},
        {"6.90.005", 102, 203, 304, "FF FF", false},
        {"6.90.006", 2, 3, 4, "FF FF", false},
        {"6.90.012", 2, 3, 4, "FF FF", false},
        {"6.90.013", 2, 3, 4, "FF FF", true},
        {"7.03.000", 2, 3, 4, "FF FF", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const QString v = QString::fromLatin1(c.version);
        auto sheet = FilledSheet();
        sheet->IsChanged = true;

        // Format number 2, then the remark R and the caption G1, each behind a two-byte length.
        // The remark comes first, which lets a template listing stop before the caption.
        QByteArray expected = TestBytes::FromHex("02 00  01 00 52  02 00 47 31");
        expected += TestBytes::FromHex(FrameHex) + TestBytes::FromHex(PaperHex);
        expected += OneFigureList(17, 1) + OneFigureList(151, c.text);
        // A list the version does not have leaves no bytes at all, not even a count of 0.
        if (c.quote != 0)
            expected += OneFigureList(154, c.quote);
        if (c.dimension != 0)
            expected += OneFigureList(153, c.dimension);
        expected += TestBytes::FromHex(c.autoFinish);
        if (c.bar)
            expected += OneFigureList(155, 5);

        const QByteArray written = Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, v); });
        EXPECT_EQ(TestBytes::ToHex(written), TestBytes::ToHex(expected));
        // A finished save clears the mark; a refused one leaves it set.
        EXPECT_FALSE(sheet->IsChanged);
        // The sheet's own lists are never converted in place.
        EXPECT_EQ(Ids(sheet->LstText), QList<int>{2});
        EXPECT_EQ(Ids(sheet->LstQuote), QList<int>{3});

        CDrawInfo read;
        BinaryReader r(written);
        read.FileLoad(r, 0, v, QString());
        // Reading must use up the body to its last byte, or the version gates for reading and
        // writing would disagree.
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(read.Caption, QStringLiteral("G1"));
        EXPECT_EQ(read.Remark, QStringLiteral("R"));
        EXPECT_EQ(Ids(read.LstFigure), QList<int>{1});
        EXPECT_EQ(Ids(read.LstText), QList<int>{c.text});
        // The old leader form is turned back into leaders on reading.
        const QList<int> quotes = c.quote == 0 ? QList<int>{} : QList<int>{c.quote > 400 ? c.quote - 400 : c.quote};
        EXPECT_EQ(Ids(read.LstQuote), quotes);
        EXPECT_EQ(Ids(read.LstDimension), c.dimension == 0 ? QList<int>{} : QList<int>{c.dimension});
        EXPECT_EQ(read.AutoFinish, QByteArray(c.autoFinish) != "00 00");
        EXPECT_EQ(Ids(read.lstbar), c.bar ? QList<int>{5} : QList<int>{});
        EXPECT_TRUE(read.bLoad);

        // A current body reads back into exactly the same bytes.
        if (v >= QLatin1String("6.90.013")) {
            EXPECT_EQ(Written([&](BinaryWriter& w) { read.FileSave(w, 0, v); }), written);
        }
    }
}

TEST_F(CDrawInfoTest, TemplateModeWritesNoCaptionNoDatesAndReadsOnlyTheDescription)
{
    auto sheet = std::make_unique<CDrawInfo>();
    sheet->Caption = QStringLiteral("G1");
    sheet->Remark = QStringLiteral("R");
    const QByteArray written = Written([&](BinaryWriter& w) { sheet->FileSave(w, 1, QStringLiteral("7.03.000")); });
    // In mode 1 the caption goes out as an empty string, although the sheet has one. After the
    // paper come four empty lists with a count of 0 each, then AutoFinish and the empty bar list.
    const QByteArray expected = TestBytes::FromHex("02 00  01 00 52  00 00") + TestBytes::FromHex(TemplateFrameHex)
        + TestBytes::FromHex(PaperHex) + TestBytes::FromHex("00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  FF FF  00 00 00 00");
    EXPECT_EQ(TestBytes::ToHex(written), TestBytes::ToHex(expected));

    CDrawInfo listing;
    listing.Caption = QStringLiteral("kept");
    BinaryReader r(written);
    listing.FileLoad(r, 1, QStringLiteral("7.03.000"), QString());
    EXPECT_EQ(listing.Remark, QStringLiteral("R"));
    EXPECT_EQ(listing.Caption, QStringLiteral("kept"));
    // Two bytes of format number, two of length and one for R make 5. Mode 1 stops there, before
    // the caption, so the caption held earlier stays.
    EXPECT_EQ(r.Position(), 5);

    // Made into a sheet, the template has no name yet and takes the site's period.
    CDrawInfo fromTemplate;
    BinaryReader r0(written);
    // Mode 0 reads the same bytes to the end. Both dates in them are NoDate, so the period has to
    // come from the site's start.
    fromTemplate.FileLoad(r0, 0, QStringLiteral("7.03.000"), QString());
    EXPECT_EQ(fromTemplate.Caption, QString());
    EXPECT_EQ(fromTemplate.GraphInfo().DateStart, Jan1st2024);
}

TEST_F(CDrawInfoTest, OldLeaderListOfTenFiguresGivesTheConvertersResultAndAnEmptyOneStaysEmpty)
{
    // Makes one leader of every five old figures, so ten figures give the ids 1 and 2. The ids are
    // counted here and not taken from the figures read, which shows that the sheet keeps the
    // converter's result.
    SheetListConverters::OldQuoteDataToCFigQuote = [](const ColFigure& l) {
        ColFigure out;
        for (int32_t i = 0; i < l.count() / 5; ++i)
            out.Add(std::make_unique<TestFigure>(154, int16_t(i + 1)));
        return out;
    };
    auto sheet = std::make_unique<CDrawInfo>();
    for (int16_t i = 0; i < 10; ++i)
        AddFigure(sheet->LstQuote, 150 + (i % 2), i);
    // The save hands on the ten figures unchanged, so the body holds exactly what the reading
    // converter is to receive.
    SheetListConverters::CFigQuoteToDownConvertQuote = [](const ColFigure& l, const CGraphInfo&) { return l.Copy(); };
    // Reading makes each figure through the factory by its type, so 150 has to be registered
    // before the load. The registry outlives the test, hence the Unregister at the end.
    FigureFactory::Register(150, [] { return std::make_unique<TestFigure>(150); });
    const QString v = QStringLiteral("3.01.000");
    const QByteArray bytes = Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, v); });
    CDrawInfo read;
    BinaryReader r(bytes);
    read.FileLoad(r, 0, v, QString());
    EXPECT_EQ(Ids(read.LstQuote), (QList<int>{1, 2}));

    CDrawInfo empty;
    const QByteArray emptyBytes = Written([&](BinaryWriter& w) { CDrawInfo().FileSave(w, 0, v); });
    BinaryReader r2(emptyBytes);
    empty.FileLoad(r2, 0, v, QString());
    EXPECT_EQ(empty.LstQuote.count(), 0);
    FigureFactory::Unregister(150);
}

TEST_F(CDrawInfoTest, OlderFormatWithoutItsConverterIsRefusedWritingNothing)
{
    SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate = nullptr;
    auto sheet = FilledSheet();
    sheet->IsChanged = true;
    BinaryWriter w;
    // The lack of a converter has to show before the first byte goes out. The writer then stays
    // empty instead of holding half a body, and the sheet still counts as changed.
    EXPECT_THROW(sheet->FileSave(w, 0, QStringLiteral("6.00.001")), DataFileError);
    EXPECT_EQ(w.Size(), 0);
    EXPECT_TRUE(sheet->IsChanged);
    // Without leaders nothing needs converting.
    sheet->LstQuote = ColFigure();
    EXPECT_NO_THROW(sheet->FileSave(w, 0, QStringLiteral("6.00.001")));
}

TEST_F(CDrawInfoTest, BodyOfANewerProgramIsReportedKeptNamedAndNeverWrittenBack)
{
    BinaryWriter w;
    // Format number 3 is above the 2 that a sheet writes itself. Remark and caption are still
    // taken from their usual places; the 20 bytes behind them are not read as lists.
    w.WriteInt16(3);
    w.WriteLengthString(QStringLiteral("R"));
    w.WriteLengthString(QStringLiteral("G9"));
    w.WriteBytes(QByteArray(20, '\x7F'));
    CDrawInfo sheet;
    BinaryReader r(w.Data());
    sheet.FileLoad(r, 0, QStringLiteral("7.03.000"), QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("ファイルの読込みに失敗しました。新しいバージョンの")));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("から読込んでください。")));
    EXPECT_EQ(boxes[0].title, QStringLiteral("読込み"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(sheet.Caption, QStringLiteral("G9"));
    EXPECT_EQ(sheet.Remark, QStringLiteral("R"));
    // FileLoad returns normally here instead of throwing, so this flag is what later stops a save.
    // Without it the newer body could be replaced by the empty lists of this sheet.
    EXPECT_TRUE(sheet.BodyUnreadable());

    BinaryWriter out;
    EXPECT_THROW(sheet.FileSave(out, 0, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(out.Size(), 0);
}

TEST_F(CDrawInfoTest, CaptionFromAFileIsCheckedLikeATypedName)
{
    // The rule holds in both directions: a save with such a caption is refused, and a load that
    // meets one throws and leaves the earlier caption in place.
    for (const char* bad : {"../x", "a/b", "a\\b", ".hidden", "a:b", "a*b", "a|b"}) {
        SCOPED_TRACE(bad);
        auto sheet = FilledSheet();
        sheet->Caption = QString::fromUtf8(bad);
        BinaryWriter rejected;
        EXPECT_THROW(sheet->FileSave(rejected, 0, QStringLiteral("7.03.000")), DataFileError);

        BinaryWriter w;
        w.WriteInt16(2);
        w.WriteLengthString(QStringLiteral("R"));
        w.WriteLengthString(QString::fromUtf8(bad));
        CDrawInfo read;
        read.Caption = QStringLiteral("before");
        BinaryReader r(w.Data());
        EXPECT_THROW(read.FileLoad(r, 0, QStringLiteral("7.03.000"), QString()), DataFileError);
        EXPECT_EQ(read.Caption, QStringLiteral("before"));
    }
    // Japanese text, spaces, brackets and a dot inside the name are allowed. The empty caption
    // passes too, since a sheet made from a template has no name yet. A tab is refused.
    EXPECT_TRUE(CDrawInfo::IsValidCaption(QStringLiteral("孔内傾斜 No.1 (2024)")));
    EXPECT_TRUE(CDrawInfo::IsValidCaption(QString()));
    EXPECT_FALSE(CDrawInfo::IsValidCaption(QStringLiteral("a\tb")));
}

TEST_F(CDrawInfoTest, DamagedBodiesEndInACleanErrorAndLeaveTheSheetAsItWas)
{
    // 3.01.000 holds its leaders in the old form, so damage is also tried on the path through the
    // reading converter.
    for (const char* version : {"7.03.000", "3.01.000"}) {
        SCOPED_TRACE(version);
        const QString v = QString::fromLatin1(version);
        const QByteArray valid = Written([&](BinaryWriter& w) { FilledSheet()->FileSave(w, 0, v); });
        auto sheet = FilledSheet();
        ExpectCleanFailures(
            valid, [&](BinaryReader& r) { sheet->FileLoad(r, 0, v, QString()); },
            [&] {
                // The state compared is the sheet's texts and the bytes it would save. If a load
                // ends with the body marked unreadable, FileSave throws; the fixed pair below then
                // describes that state, so the exception does not end the comparison.
                try {
                    return std::make_pair(sheet->Caption + sheet->Remark,
                                          Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, v); }));
                } catch (const DataFileError&) {
                    return std::make_pair(QStringLiteral("unreadable"), QByteArray());
                }
            });
    }
}

TEST_F(CDrawInfoTest, UnknownFigureTypeIsACleanErrorNamingNothingNew)
{
    auto sheet = FilledSheet();
    const QByteArray valid = Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, QStringLiteral("7.03.000")); });
    // Type 155 belongs to the bar list, the last one in the body, so the lists before it can be
    // read before the load fails. None of them may reach the sheet: caption and figures stay
    // empty.
    FigureFactory::Unregister(155);
    CDrawInfo read;
    BinaryReader r(valid);
    EXPECT_THROW(read.FileLoad(r, 0, QStringLiteral("7.03.000"), QString()), DataFileError);
    EXPECT_EQ(read.Caption, QString());
    EXPECT_EQ(read.LstFigure.count(), 0);
}

// A sheet file with header and body in a temporary folder.
class CDrawInfoFileTest : public CDrawInfoTest {
protected:
    // A different signature gives a file with a good body under the header of another kind. The
    // file is closed when the function returns, so the path can be opened again at once.
    QString WriteSheetFile(const QString& name, const QByteArray& body, const char* signature = DataFileSignature::Draw)
    {
        BinaryWriter w;
        FileModule::WriteFileHeader(w, QStringLiteral("7.03.000"), QString::fromLatin1(signature));
        w.WriteBytes(body);
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(w.Data());
        return path;
    }
    QByteArray Body() { return Written([&](BinaryWriter& w) { FilledSheet()->FileSave(w, 0, QStringLiteral("7.03.000")); }); }

    // A sheet as the site load makes it: header read, body through FileLoad with the path.
    std::unique_ptr<CDrawInfo> LoadAsSite(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        BinaryReader r(file.readAll());
        QString version;
        // Moves the reader past the header to the body and yields the version the body was written
        // in. A header of another kind does not end the load here; the tests expect FileLoadBody
        // to refuse it.
        FileModule::ReadFileHeader(r, QString::fromLatin1(DataFileSignature::Draw), version);
        auto sheet = std::make_unique<CDrawInfo>();
        // With UseLazyLoading on and a path given, FileLoad fills in the description but leaves
        // the lists empty and bLoad false. Otherwise it reads the whole body at once.
        sheet->FileLoad(r, 0, version, path);
        // FileLoadBody finds the body through this path later on.
        sheet->sPath = path;
        return sheet;
    }

    QTemporaryDir dir;
};

TEST_F(CDrawInfoFileTest, OnDemandTheBodyIsReadOnceWhenFirstNeeded)
{
    CDrawInfo::UseLazyLoading = true;
    auto sheet = LoadAsSite(WriteSheetFile(QStringLiteral("G1.grf"), Body()));
    EXPECT_EQ(sheet->Caption, QStringLiteral("G1"));
    EXPECT_FALSE(sheet->bLoad);
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(sheet->LstFigure.count(), 0);

    // Showing the sheet needs its figures, so ShowView reads the body and passes its two flags to
    // the window, where they are logged as 1 and 0.
    EXPECT_TRUE(sheet->ShowView(true, false));
    EXPECT_TRUE(sheet->bLoad);
    EXPECT_EQ(Ids(sheet->lstbar), QList<int>{5});
    EXPECT_EQ(windows.back()->calls, QStringList{QStringLiteral("Show 1 0")});
    AddFigure(sheet->LstText, 151, 9);
    // bLoad is set by now, so the call reports success without reading. A second read would
    // replace the list and lose figure 9.
    EXPECT_TRUE(sheet->FileLoadBody());
    EXPECT_EQ(Ids(sheet->LstText), (QList<int>{2, 9}));
}

TEST_F(CDrawInfoFileTest, ASheetReadWholeIsNotReadAgainOverItsEdits)
{
    auto sheet = LoadAsSite(WriteSheetFile(QStringLiteral("G1.grf"), Body()));
    // The load took the body at once. ShowView must go by this flag and not by the path, or it
    // would read the file again and drop the figure added next.
    EXPECT_TRUE(sheet->bLoad);
    AddFigure(sheet->LstText, 151, 9);
    EXPECT_TRUE(sheet->ShowView(true, true));
    EXPECT_EQ(Ids(sheet->LstText), (QList<int>{2, 9}));
}

TEST_F(CDrawInfoFileTest, ABodyThatCannotBeReadOnDemandFailsAndIsNeverSaved)
{
    CDrawInfo::UseLazyLoading = true;
    const QByteArray body = Body();
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* signature;
    };
    // Three bytes short, the first body still holds remark and caption, so the sheet is made and
    // the damage shows only when the lists are read. The second body is whole but stands under
    // another kind's header.
    const Case cases[] = {
        {"truncated.grf", body.left(body.size() - 3), DataFileSignature::Draw},
        {"otherkind.grf", body, DataFileSignature::Water},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = LoadAsSite(WriteSheetFile(QString::fromLatin1(c.name), c.bytes, c.signature));
        EXPECT_FALSE(sheet->FileLoadBody());
        EXPECT_FALSE(sheet->bLoad);
        EXPECT_TRUE(sheet->BodyUnreadable());
        EXPECT_FALSE(sheet->LoadError().isEmpty());
        EXPECT_FALSE(sheet->ShowView(true, false));
        BinaryWriter w;
        // The lists are empty because the read failed, so a save would put an empty body in place
        // of the real one.
        EXPECT_THROW(sheet->FileSave(w, 0, QStringLiteral("7.03.000")), DataFileError);
    }
    // A path to a file that is not there counts as a failure. A sheet without a path has nothing
    // to read, so the same call succeeds for it.
    CDrawInfo missing;
    missing.sPath = dir.filePath(QStringLiteral("gone.grf"));
    EXPECT_FALSE(missing.FileLoadBody());
    CDrawInfo made;
    EXPECT_TRUE(made.FileLoadBody());
}

TEST_F(CDrawInfoTest, CopiesAreDeepButShareTheWindow)
{
    auto sheet = FilledSheet();
    sheet->AutoFinish = false;
    sheet->IsShown = true;
    sheet->SetPrivateValue(true);
    sheet->sPath = QStringLiteral("/x/G1.grf");
    sheet->IsChanged = true;
    sheet->GraphInfo().OrgX = 25.0;

    const std::size_t windowsBefore = windows.size();
    // The copy takes over the shown and private state and uses the original's window, so no window
    // is added. It starts unchanged and without a path, which keeps it apart from the original's
    // file.
    auto copy = sheet->Copy();
    EXPECT_EQ(windows.size(), windowsBefore);
    EXPECT_EQ(copy->PaperView(), sheet->PaperView());
    EXPECT_EQ(copy->Caption, sheet->Caption);
    EXPECT_FALSE(copy->AutoFinish);
    EXPECT_TRUE(copy->IsShown);
    EXPECT_TRUE(copy->Activate());
    EXPECT_TRUE(copy->sPath.isEmpty());
    EXPECT_FALSE(copy->IsChanged);
    EXPECT_EQ(copy->GraphInfo().OrgX, 25.0);
    // Different addresses show that the copy has figures of its own; moving one does not move the
    // other.
    EXPECT_NE(copy->LstText.Item(1), sheet->LstText.Item(1));
    EXPECT_EQ(Ids(copy->lstbar), QList<int>{5});

    CDrawInfo other;
    // Called with true and false, DataCopy leaves out the shown and private state, and the target
    // keeps the window it was made with.
    other.DataCopy(*sheet, true, false);
    EXPECT_FALSE(other.IsShown);
    EXPECT_FALSE(other.Activate());
    EXPECT_NE(other.PaperView(), sheet->PaperView());
}

TEST_F(CDrawInfoTest, FrameAndPaperEventsReachTheSheetAlsoAfterALoad)
{
    auto sheet = FilledSheet();
    const QByteArray bytes = Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, QStringLiteral("7.03.000")); });
    BinaryReader r(bytes);
    sheet->FileLoad(r, 0, QStringLiteral("7.03.000"), QString());
    // Done after the load on purpose of order: if loading cut the link between frame and sheet,
    // the figure would keep its old width instead of taking 321.
    sheet->GraphInfo().SetWidthTotal(321.0);
    EXPECT_EQ(sheet->LstFigure.Item(1)->Width(), 321.0);
    sheet->PaperInfo().SetPaperSize(4);
    sheet->PaperInfo().PaperView = 2;
    sheet->SetPrivateValue(false);
    // With PaperView 2 both offsets are minus half the paper's length, which puts the centre of
    // the paper on the origin.
    EXPECT_EQ(sheet->PaperOffsetX(), -sheet->PaperInfo().Length_X() / 2);
    EXPECT_EQ(sheet->PaperOffsetY(), -sheet->PaperInfo().Length_Y() / 2);
    EXPECT_GT(sheet->PaperInfo().Length_X(), sheet->PaperInfo().Length_Y());
}

TEST_F(CDrawInfoTest, ASaveDuringADragWritesTheLentFigureInItsPlaceAndKeepsTheSheetChanged)
{
    auto sheet = FilledSheet();
    AddFigure(sheet->LstText, 151, 6);
    const QByteArray whole = Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, QStringLiteral("7.03.000")); });

    // Figure 2 leaves the list and a placeholder keeps position 1. The save has to write figure 2
    // there, in front of figure 6, to match the bytes taken before the drag.
    sheet->FigureLender().Migrate(sheet->LstText, 1);
    ASSERT_TRUE(sheet->FigureLender().HasMigrated());
    const QByteArray duringDrag =
        Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, QStringLiteral("7.03.000")); });
    EXPECT_EQ(TestBytes::ToHex(duringDrag), TestBytes::ToHex(whole));
    // The save before the drag cleared the mark, so it was set again since then, and the save
    // during the drag must not leave it cleared.
    EXPECT_TRUE(sheet->IsChanged) << "where the drag ends must be saved as well";

    CDrawInfo read;
    BinaryReader r(duringDrag);
    read.FileLoad(r, 0, QStringLiteral("7.03.000"), QString());
    EXPECT_EQ(Ids(read.LstText), (QList<int>{2, 6}));

    // Back in its list, the next save clears the mark.
    sheet->FigureLender().ReturnFigure();
    // Run for its effect on the mark alone; the bytes are not used.
    Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, QStringLiteral("7.03.000")); });
    EXPECT_FALSE(sheet->IsChanged);

    // A placeholder with nothing lent holds nothing and is not written.
    auto bare = std::make_unique<CNullFigure>();
    sheet->LstText.Add(std::move(bare), 1);
    // The list's count must leave the placeholder out as well, since the bytes equal those written
    // before it was added.
    EXPECT_EQ(Written([&](BinaryWriter& w) { sheet->FileSave(w, 0, QStringLiteral("7.03.000")); }), whole);
}
