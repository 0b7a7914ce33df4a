/*
 * Tests how a plan's view state travels to and from a plan file, and how a start request fills
 * that state. A SaveBody carries a CPrmSave through PlanFile's encoding, saving and loading, while
 * PlanState converts between that record and the live parts table. Message boxes go to a
 * BoxRecorder through one shared handler, so a recorder must be alive before a call that may open
 * a box. The close test follows an answer through HandleClose and ApplyPlan down to the file on
 * disk. The start tests write Request.xml into a temporary folder and check what is read and that
 * the request is gone.
 */
#include "mapviewer/app/PlanArchive.h"
#include "mapviewer/app/PlanFile.h"
#include "mapviewer/app/PlanStart.h"
#include "mapviewer/app/PlanState.h"

#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include <unistd.h>

namespace {

// A body that is the view state of one case, as the plan document keeps it.
class SaveBody : public PlanFile::Body {
public:
    CPrmSave save;
    void StoreCore(PlanArchiveWriter& archive, int) const override { save.Store(archive); }
    // The result of Load is passed on unchanged, so a body that is cut short or impossible reaches
    // LoadPlanFile as a failed load.
    bool LoadCore(PlanArchiveReader& archive, int) override { return save.Load(archive); }
};

// Records every box and answers with `answer`.
struct BoxRecorder {
    std::vector<MessageBoxes::Box> boxes;
    // The handler captures `this`, so the recorder must stay where it was built for as long as the
    // handler is set. The answer is copied into the lambda and is the same for every box.
    explicit BoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        MessageBoxes::SetHandler([this, answer](QWidget*, const MessageBoxes::Box& box) {
            boxes.push_back(box);
            return answer;
        });
    }
    // Clears the shared handler instead of putting an earlier one back. Where two recorders
    // overlap, the later one gets the boxes, and once it is gone the earlier one records nothing
    // more.
    ~BoxRecorder() { MessageBoxes::SetHandler({}); }
};

// Names are handed to the records as CP932 bytes, with the length given so that the string does
// not depend on a terminator.
PartsRecord MakePart(const QString& name, std::initializer_list<QString> pointNames)
{
    PartsRecord part;
    const QByteArray bytes = Cp932::Encode(name);
    part.SetName(std::string(bytes.constData(), bytes.size()));
    for (const QString& pointName : pointNames) {
        PointRecord point;
        const QByteArray pointBytes = Cp932::Encode(pointName);
        point.SetName(std::string(pointBytes.constData(), pointBytes.size()));
        part.GetPoints().push_back(point);
    }
    return part;
}

// Values picked to strain the format: a latitude whose seconds are cut, and a key of 300
// characters, which is past 254 and so needs the 16-bit length form.
CPrmSave SampleSave()
{
    CPrmSave save;
    save.backgroundKind = 3;
    save.zoomLevel = 17;
    save.scale = 0.25;
    save.latitude = SplitDegrees(35.999999);
    save.longitude = SplitDegrees(139.5);
    save.hiddenPointKeys = {QStringLiteral("孔内傾斜計No.1"), QString(300, QChar(u'表'))};
    return save;
}

TEST(PlanFile, NewFileStartsWithTheSignatureAndVersion)
{
    SaveBody body;
    const QByteArray bytes = PlanFile::Encode(QStringLiteral("Tervix Version7.0"), body);
    // The string header is FF FE FF followed by a length of one byte: 0x1E is 30, the number of
    // characters in the signature. These take 60 bytes as UTF-16, so the version starts at 4 + 60
    // = 64 and ends at 68.
    const QByteArray start = QByteArray::fromHex("FFFEFF1E");
    ASSERT_TRUE(bytes.startsWith(start));
    QByteArray signature;
    // Widens the ASCII text to little-endian UTF-16 by putting a zero byte after each character.
    for (char c : QByteArray("KORVA_SOFTWARE_TERV_HEIMEN_DOC"))
        signature.append(c).append('\0');
    EXPECT_EQ(bytes.mid(4, 60), signature);
    EXPECT_EQ(bytes.mid(64, 4), QByteArray::fromHex("04000000"));
}

TEST(PlanFile, WideStringLengthForms)
{
    // One byte below 255, then 0xFF and 16 bits, then 0xFF 0xFFFF and 32 bits.
    for (qsizetype length : {0, 254, 255, 0xFFFD, 0xFFFE, 70000}) {
        PlanArchiveWriter writer;
        const QString text(length, QChar(u'あ'));
        writer.WriteWideString(text);
        // The three marker bytes FF FE FF count in the header: 3 + 1 = 4, then 4 + 2 = 6, then 6 +
        // 4 = 10. The lengths sit on both sides of each switch, since 0xFFFE can no longer be a
        // 16-bit length; 70000 characters give 10 + 140000 bytes.
        const qsizetype header = length < 255 ? 4 : length < 0xFFFE ? 6 : 10;
        EXPECT_EQ(writer.Bytes().size(), header + 2 * length) << length;
        PlanArchiveReader reader(writer.Bytes());
        QString read;
        ASSERT_TRUE(reader.ReadWideString(read)) << length;
        EXPECT_EQ(read, text);
        // Nothing may be left over, or the next field of a plan would be read from the wrong
        // place.
        EXPECT_EQ(reader.Remaining(), 0);
    }
}

TEST(PlanFile, SecondsAreCutToThousandthsNeverCarried)
{
    // 0.999999 of a degree is 59.99994 minutes, and 0.99994 of a minute is 59.9964 seconds, cut to
    // 59.996. Degrees and minutes stay at 35 and 59.
    const DegreesMinutesSeconds angle = SplitDegrees(35.999999);
    EXPECT_EQ(angle.degrees, 35);
    EXPECT_EQ(angle.minutes, 59);
    EXPECT_DOUBLE_EQ(angle.seconds, 59.996);
    const DegreesMinutesSeconds plain = SplitDegrees(139.5);
    EXPECT_EQ(plain, (DegreesMinutesSeconds{139, 30, 0.0}));
    EXPECT_DOUBLE_EQ(JoinDegrees(plain), 139.5);

    // Whole degrees are an int: an angle beyond it is held at its bounds.
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    // Converting a double outside the range of int is undefined in C++, so the bounds must be
    // applied before the cast. A bounded angle has no minutes or seconds, NaN becomes zero, and a
    // negative angle carries its sign into the minutes: -1234.5 is -1234 degrees and -30 minutes.
    const std::pair<double, DegreesMinutesSeconds> bounded[] = {
        {7e9, {Most, 0, 0.0}},
        {-9e32, {Least, 0, 0.0}},
        {-std::numeric_limits<double>::infinity(), {Least, 0, 0.0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0.0}},
        {-1234.5, {-1234, -30, 0.0}},
    };
    for (const auto& [given, split] : bounded)
        EXPECT_EQ(SplitDegrees(given), split) << given;
}

TEST(PlanFile, WholePlanStateRoundTrips)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("平面図.hei"));
    PartsTable parts{MakePart(QStringLiteral("孔内傾斜計"), {QStringLiteral("No.1"), QStringLiteral("No.2")}),
                     MakePart(QStringLiteral("GPS"), {QStringLiteral("G-1")})};
    // The state works on this very table: points hidden below, after it was built, still show up
    // in what it stores.
    PlanState state(parts);
    state.backgroundKind = 2;
    state.zoomLevel = 16;
    state.scale = 0.5;
    state.SetCentre(35.999999, 139.76);
    parts[0].GetPoints()[1].SetVisible(false);
    parts[1].GetPoints()[0].SetVisible(false);

    SaveBody written;
    state.StorePlanState(written.save);
    // A key is the part name directly followed by the point name, with no separator, in the order
    // of the table.
    EXPECT_EQ(written.save.hiddenPointKeys, (QStringList{QStringLiteral("孔内傾斜計No.2"), QStringLiteral("GPSG-1")}));
    BoxRecorder boxes;
    ASSERT_TRUE(PlanFile::SavePlanFile(path, QStringLiteral("Tervix"), written, nullptr));

    SaveBody read;
    ASSERT_TRUE(PlanFile::LoadPlanFile(path, QStringLiteral("Tervix"), read, nullptr));
    EXPECT_EQ(read.save, written.save);
    EXPECT_TRUE(boxes.boxes.empty());

    // A second table with the same names stands for a reopened plan. Its points start visible, so
    // whatever is hidden afterwards comes from the restored keys.
    PartsTable reopened{MakePart(QStringLiteral("孔内傾斜計"), {QStringLiteral("No.1"), QStringLiteral("No.2")}),
                        MakePart(QStringLiteral("GPS"), {QStringLiteral("G-1")})};
    PlanState restored(reopened);
    restored.RestorePlanState(read.save);
    EXPECT_TRUE(reopened[0].GetPoints()[0].IsVisible());
    EXPECT_FALSE(reopened[0].GetPoints()[1].IsVisible());
    EXPECT_FALSE(reopened[1].GetPoints()[0].IsVisible());
    EXPECT_EQ(restored.zoomLevel, 16);
    // The centre comes back as degrees, minutes and cut seconds, not as the double given to
    // SetCentre. Comparing split values is what lets an untouched plan count as unchanged below.
    EXPECT_EQ(restored.latitude, (DegreesMinutesSeconds{35, 59, 59.996}));
    EXPECT_TRUE(restored.IsPlanStateUnchanged(read.save));
    restored.zoomLevel = 15;
    EXPECT_FALSE(restored.IsPlanStateUnchanged(read.save));
}

TEST(PlanFile, KeyHidesTheFirstSuchPointOfEachPart)
{
    PartsTable parts{MakePart(QStringLiteral("A"), {QStringLiteral("1"), QStringLiteral("1")}),
                     MakePart(QStringLiteral("A"), {QStringLiteral("1")})};
    PlanState state(parts);
    // Both points of the first part and the point of the second have the key A1. The search stops
    // at the first match within a part but goes on to the next part, so one of the two equal
    // points stays visible.
    state.SetPointVisibility(QStringLiteral("A1"), false);
    EXPECT_FALSE(parts[0].GetPoints()[0].IsVisible());
    EXPECT_TRUE(parts[0].GetPoints()[1].IsVisible());
    EXPECT_FALSE(parts[1].GetPoints()[0].IsVisible());
}

TEST(PlanFile, BadFilesEndInAClearErrorAndLeaveThePlanAsItWas)
{
    SaveBody good;
    good.save = SampleSave();
    const QByteArray whole = PlanFile::Encode(QStringLiteral("Tervix"), good);
    // Relies on a body without hidden keys ending in their 32-bit count. The four bytes are
    // replaced by 0x7FFFFFFF in little-endian order, a count that must be refused before anything
    // is reserved or read for it.
    QByteArray hugeCount = PlanFile::Encode(QStringLiteral("Tervix"), SaveBody{});
    hugeCount.chop(4);
    hugeCount.append(QByteArray::fromHex("FFFFFF7F"));
    // The first 68 bytes are signature and version. The ten bytes added are the longest header
    // form, announcing 0x7FFFFFFF characters of title with none following.
    QByteArray hugeString = whole.left(68);
    hugeString.append(QByteArray::fromHex("FFFEFFFFFFFFFFFFFF7F"));
    QByteArray otherSignature = whole;
    // Byte 10 is the low byte of the fourth signature character, as the text starts at byte 4 and
    // takes two bytes a character.
    otherSignature[10] = 'X';
    const struct {
        const char* name;
        QByteArray bytes;
        // Chooses the expected message: a file that fails within the signature is of a foreign
        // format, while one that fails later is a plan that could not be loaded.
        bool wrongFormat;
    } cases[] = {
        {"empty", {}, true},
        {"garbage", QByteArray("this is no plan at all, only text"), true},
        {"wrong signature", otherSignature, true},
        {"truncated in the signature", whole.left(20), true},
        {"truncated after the header", whole.left(70), false},
        {"truncated in the body", whole.left(whole.size() - 3), false},
        {"count the file cannot hold", hugeCount, false},
        {"title length the file cannot hold", hugeString, false},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("bad.hei"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // The bytes must be on disk before LoadPlanFile opens the same path, and QFile may hold
        // them in its buffer until it is closed.
        file.close();
        SaveBody body;
        // Differs from the zoom of 17 in the sample, so a load that wrote into the body before it
        // failed would show in the comparison.
        body.save.zoomLevel = 9;
        const CPrmSave before = body.save;
        BoxRecorder boxes;
        EXPECT_FALSE(PlanFile::LoadPlanFile(path, QStringLiteral("Tervix"), body, nullptr)) << c.name;
        EXPECT_EQ(body.save, before) << c.name;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Tervix 平面図"));
        EXPECT_EQ(boxes.boxes[0].text, c.wrongFormat
                                           ? QStringLiteral("このファイルはTervixに対応したファイル形式ではありません。")
                                           : QStringLiteral("File Load Failed."))
            << c.name;
    }
    BoxRecorder boxes;
    SaveBody body;
    // A file that does not exist counts as a failed load, not as a wrong format, and also gives
    // exactly one box.
    EXPECT_FALSE(PlanFile::LoadPlanFile(folder.filePath(QStringLiteral("none.hei")), QStringLiteral("Tervix"), body, nullptr));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("File Load Failed."));
}

TEST(PlanFile, FailedSaveKeepsTheOldFileTheFlagAndTheWindow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.hei"));
    SaveBody old;
    BoxRecorder quiet;
    ASSERT_TRUE(PlanFile::SavePlanFile(path, QStringLiteral("Tervix"), old, nullptr));
    const auto readAll = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray oldBytes = readAll(path);
    // A read-only folder stops everyone but root; root is stopped by a folder
    // where the plan file should be, which no file can be renamed over.
    const bool asRoot = geteuid() == 0;
    QString target = path;
    if (asRoot) {
        target = folder.filePath(QStringLiteral("taken.hei"));
        // The inner folder keeps taken.hei from being empty, so it cannot be removed as an empty
        // directory to make room either.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("taken.hei/inside")));
    } else {
        // Without write permission no file can be created or renamed in the folder. The execute
        // permission stays, so the old plan can still be read.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    SaveBody changed;
    changed.save = SampleSave();
    bool modified = true;
    bool stored = false;
    // The lambda captures `target` by reference, so the same call fails now and succeeds once
    // `target` is set back to `path`. ApplyPlan gets three steps: store the state, write the file,
    // clear the flag.
    const auto apply = [&] {
        return PlanFile::ApplyPlan([&] { stored = true; },
                                   [&] { return PlanFile::SavePlanFile(target, QStringLiteral("Tervix"), changed, nullptr); },
                                   [&] { modified = false; });
    };
    BoxRecorder boxes;
    EXPECT_FALSE(PlanFile::HandleClose(PlanFile::ApplyAnswer::Yes, apply));
    // Write permission has to come back before the second save and before the temporary folder is
    // removed. The check above is an EXPECT, so this line runs even if it fails.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Storing comes before writing and is not undone by the failure. The flag stays set, so the
    // change still counts as unsaved, and the window stays open.
    EXPECT_TRUE(stored);
    EXPECT_TRUE(modified);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("File Save Failed."));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Tervix 平面図"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(readAll(path), oldBytes);
    // One file means that no temporary file stayed behind, hidden ones included. The taken.hei
    // folder is not counted, because the filter asks for files.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Saved where it can be, the flag clears and the window closes.
    target = path;
    EXPECT_TRUE(PlanFile::HandleClose(PlanFile::ApplyAnswer::Yes, apply));
    EXPECT_FALSE(modified);
    SaveBody read;
    ASSERT_TRUE(PlanFile::LoadPlanFile(path, QStringLiteral("Tervix"), read, nullptr));
    EXPECT_EQ(read.save, changed.save);
}

TEST(PlanFile, ClosingAsksOnlyAfterAChange)
{
    {
        BoxRecorder boxes;
        // The second argument says that the view state is unchanged. With nothing to apply the
        // answer is No without a question, and No lets the window close.
        EXPECT_EQ(PlanFile::AskApplyPlan(false, true, QStringLiteral("平面図"), nullptr), PlanFile::ApplyAnswer::No);
        EXPECT_TRUE(boxes.boxes.empty());
    }
    const struct {
        QMessageBox::StandardButton button;
        PlanFile::ApplyAnswer answer;
        bool closes;
    } answers[] = {{QMessageBox::Yes, PlanFile::ApplyAnswer::Yes, true},
                   {QMessageBox::No, PlanFile::ApplyAnswer::No, true},
                   {QMessageBox::Cancel, PlanFile::ApplyAnswer::Cancel, false}};
    for (const auto& a : answers) {
        BoxRecorder boxes(a.button);
        // Only a zoom changed: the core is unmodified, the view state is not.
        const PlanFile::ApplyAnswer answer = PlanFile::AskApplyPlan(false, false, QStringLiteral("平面図"), nullptr);
        EXPECT_EQ(answer, a.answer);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("平面図 の変更を適用しますか？"));
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Question);
        // The apply step given here succeeds, so the result depends on the answer alone: Cancel is
        // the one that keeps the window open.
        EXPECT_EQ(PlanFile::HandleClose(answer, [] { return true; }), a.closes);
    }
    EXPECT_EQ(PlanFile::WindowTitle(QStringLiteral("平面図")), QStringLiteral("平面図 - Tervix 平面図"));
    EXPECT_EQ(PlanFile::SiteLabel(QStringLiteral("A現場")), QStringLiteral("現場名 ： A現場"));
}

} // namespace

namespace {

// ASSERT_TRUE returns from this helper only; the calling test goes on. The file is closed when it
// goes out of scope, so the request is complete on return.
void WriteRequest(const QString& folder, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(QStringLiteral("Request.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(PlanStart, RequestGivesViewStatePartsAndTitleAndIsDeleted)
{
    QTemporaryDir folder;
    // The header is plain ASCII and the body is encoded as CP932, to agree with the declared
    // Shift_JIS. Part names would be misread otherwise.
    WriteRequest(folder.path(),
                 "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" +
                     Cp932::Encode(QStringLiteral(
                         "<param><hostApp name=\"Tervix\" mode=\"Figure\"/>"
                         "<centerPos latY=\"35.999999\" lonX=\"139.5\" scaleRate=\"0.5\" level=\"12\" gsiClass=\"3\" "
                         "baseJpProjNo=\"9\"/><parts name=\"孔内傾斜計\" id=\"孔内傾斜計1\"><points><point name=\"No.1\"/>"
                         "</points></parts></param>")));
    PartsTable parts;
    PlanState state(parts);
    const PlanStart start = ReadRequestAtStart(folder.path(), state, parts);
    EXPECT_EQ(start.result, RequestFileResult::Read);
    EXPECT_EQ(start.modeText, "Figure");
    EXPECT_EQ(start.baseJpProjNo, 9);
    // gsiClass reaches two places, the start result and the background kind of the state.
    EXPECT_EQ(start.tileKind, 3);
    EXPECT_EQ(state.backgroundKind, 3);
    EXPECT_EQ(state.zoomLevel, 12);
    EXPECT_EQ(state.scale, 0.5);
    EXPECT_EQ(state.latitude, (DegreesMinutesSeconds{35, 59, 59.996}));
    EXPECT_EQ(state.longitude, (DegreesMinutesSeconds{139, 30, 0.0}));
    ASSERT_EQ(parts.size(), 1u);
    // The title is the name of the part, not its id, which carries a trailing 1.
    EXPECT_EQ(start.titleText, QStringLiteral("孔内傾斜計"));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Request.xml"))));
}

TEST(PlanStart, NoPartsMissingAndUnreadableRequests)
{
    QTemporaryDir folder;
    PartsTable parts{PartsRecord()};
    PlanState state(parts);
    EXPECT_EQ(ReadRequestAtStart(folder.path(), state, parts).result, RequestFileResult::Missing);

    WriteRequest(folder.path(), "<?xml version=\"1.0\"?><param></param>");
    const PlanStart empty = ReadRequestAtStart(folder.path(), state, parts);
    EXPECT_EQ(empty.result, RequestFileResult::Read);
    // A readable request without parts still counts as read, and the title falls back to a fixed
    // text.
    EXPECT_EQ(empty.titleText, QStringLiteral("未取得"));

    // Gives the table an entry, so that finding it empty below proves that an unreadable request
    // clears it.
    parts.emplace_back();
    PlanState initial(parts);
    WriteRequest(folder.path(), "garbage <param");
    const PlanStart bad = ReadRequestAtStart(folder.path(), initial, parts);
    EXPECT_EQ(bad.result, RequestFileResult::Unreadable);
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(initial.zoomLevel, 5);
    // An unreadable request is deleted as well, so it is not met again at the next start.
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Request.xml"))));
}

} // namespace
