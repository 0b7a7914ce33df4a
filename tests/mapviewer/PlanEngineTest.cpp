#include "mapviewer/app/PlanArchive.h"
#include "mapviewer/app/PlanFile.h"
#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/engine/EngineDialogs.h"

#include "exchange/planview/CPlaneFigure.h"
#include "files/CItemCol.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Collects the text of the message boxes raised during its lifetime and answers each with Ok, so a
// failing load or save doesn't block the test. Create it before the call whose messages are
// checked; the handler is global, so two of these alive at once would not both collect.
struct EngineBoxes {
    std::vector<QString> texts;
    EngineBoxes()
    {
        // The lambda keeps a pointer to this object, so the object must not be copied or moved to
        // another address, and the destructor has to take the handler out before the memory goes.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            texts.push_back(box.text);
            return QMessageBox::Ok;
        });
    }
    ~EngineBoxes() { MessageBoxes::SetHandler({}); }
};

// Gives each test a folder of its own, removed with the fixture, so that fixed names such as
// Save.txt or Request.txt from one test can't be seen by another.
class PlanEngineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // Writes a picture of one colour that really decodes, for tests that look at the pixel size or
    // need the load to succeed. The path is returned even if saving failed; the failure is
    // recorded by the EXPECT.
    QString WritePicture(const QString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = Path(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Replaces the file's whole content, as WriteOnly truncates: a shorter text leaves no tail of
    // a longer one. The QFile closes when the function ends, so the bytes are on disk before the
    // caller opens the path.
    QString WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
};

// A plan of two cases holding something in every field the body keeps.
void FillSamplePlan(CManageCore& core, const QString& picture)
{
    // The name is set before ImportRequest because the case takes its own name from the core's.
    // Here the case is renamed right after, so that the two names differ and a loader mixing them
    // up is noticed.
    core.name = QStringLiteral("地すべり観測現場");
    core.mapMode = 0;
    core.ImportRequest();
    CCase& first = *core.GetActiveCase();
    first.name = QStringLiteral("現場Ａ");
    first.planRotation = 12.5;
    first.prmSave.backgroundKind = 4;
    first.prmSave.zoomLevel = 15;
    first.prmSave.scale = 0.8129;
    // One millionth short of 36 degrees: a split into parts that rounds too early would carry into
    // the next whole degree and no longer match after the round trip.
    first.prmSave.latitude = SplitDegrees(35.999999);
    first.prmSave.longitude = SplitDegrees(139.7454);
    first.prmSave.hiddenPointKeys = {QStringLiteral("孔内傾斜計No.1"), QStringLiteral("ＧＰＳ-2")};
    auto image = std::make_unique<CMapImage>();
    image->fileName = picture;
    // Negative edges, and a top above the bottom in value (40 against -20), check that the signs
    // and the order of the edges are kept as given.
    image->left = -10;
    image->top = 40;
    image->right = 90;
    image->bottom = -20;
    image->placed = true;
    image->shown = false;
    first.background.Add(std::move(image));
    CEngineInstrument gauge;
    gauge.name = QStringLiteral("BV-1");
    gauge.dataPath = QStringLiteral("/site/BV-1.inc");
    gauge.coordinate = {2, -37872.97, -7961.63, 139.7454, 35.6586};
    gauge.locationKind = 2;
    gauge.depth = 30.5;
    gauge.directionAngle = 45;
    first.Instruments(EngineKind::Inclino).push_back(gauge);
    // The same gauge goes into two kinds, while the selected count is set for Inclino alone, so
    // lists and counts can be told apart per kind.
    first.Instruments(EngineKind::Expand).push_back(gauge);
    first.selectedCount[size_t(EngineKind::Inclino)] = 1;
    first.Dates(EngineKind::Inclino) = {45000.25, 45100.5};
    // Only one of the two dates is set here, while Inclino has both and the other kinds have none.
    // That covers a set date next to an unset one.
    first.Dates(EngineKind::Gps).activeDate = 45200.0;
    // The two settings differ in every value, and the last two are 1, 0 here but 0, 1 for Expand,
    // so fields swapped on reading don't cancel out.
    first.Settings(EngineKind::Inclino) = {0x00112233, 0x00445566, 10.0, 100.0, 1, 0};
    first.Settings(EngineKind::Expand) = {0x00ABCDEF, 0x00000001, 0.5, 2.5, 0, 1};
}

// The body as the viewer wrote it before the kinds kept their dates and
// display settings: no tag, the site's name first.
QByteArray FirstRevisionBody(const CManageCore& core)
{
    // The order of these writes is the old format itself. It must stay as it is when the present
    // layout changes, or the test would no longer stand for plans already on disk.
    PlanArchiveWriter archive;
    archive.WriteWideString(core.name);
    archive.WriteByte(core.mapMode);
    // One case, then the index of the active one, 0. Only the active case is written below, so the
    // helper fits cores with exactly one case.
    archive.WriteUInt32(1);
    archive.WriteInt32(0);
    const CCase& plan = *core.GetActiveCase();
    archive.WriteWideString(plan.name);
    archive.WriteByte(plan.mapMode);
    archive.WriteDouble(plan.planRotation);
    // View state and background go through today's Store methods. This holds only while their
    // layout is the same as in the first revision; if either changes, the old fields have to be
    // written out here by hand.
    plan.prmSave.Store(archive);
    plan.background.Store(archive);
    // Nothing names the kind in the file: a list belongs to a kind by its position alone. An empty
    // kind still writes its zero count, or the following lists would shift.
    for (const auto& kind : plan.instruments) {
        archive.WriteUInt32(uint32_t(kind.size()));
        for (const CEngineInstrument& instrument : kind) {
            archive.WriteWideString(instrument.name);
            archive.WriteWideString(instrument.dataPath);
            archive.WriteInt32(instrument.coordinate.coordType);
            for (double v : {instrument.coordinate.planeX, instrument.coordinate.planeY, instrument.coordinate.lonX,
                             instrument.coordinate.latY})
                archive.WriteDouble(v);
            archive.WriteInt32(instrument.locationKind);
            archive.WriteDouble(instrument.depth);
            archive.WriteDouble(instrument.directionAngle);
        }
    }
    // One count per kind ends the old body. Dates and display settings do not follow, which is
    // what the loader has to fill with defaults.
    for (int count : plan.selectedCount)
        archive.WriteInt32(count);
    return archive.Bytes();
}

TEST_F(PlanEngineTest, TheBodyRoundTripsThroughThePlanFile)
{
    CManageCore written;
    // The picture has to exist on disk, as the plan holds its path and loading decodes the file
    // again. The odd size, 8 by 6, is what the loaded image must report.
    FillSamplePlan(written, WritePicture(QStringLiteral("下図.png"), 8, 6));
    written.planFilePath = Path(QStringLiteral("平面1.hei"));
    ASSERT_TRUE(written.SavePlan(nullptr));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Save.txt")))) << "the sign that the plan was applied";

    CManageCore read;
    read.planFilePath = written.planFilePath;
    // The frame keeps a pointer to the active case's view state.
    const CPrmSave* heldSave = &read.GetActiveCase()->prmSave;
    // Set up only after saving, so the list stays empty exactly when neither of the two loads
    // raised a box.
    EngineBoxes boxes;
    ASSERT_TRUE(read.LoadPlan(nullptr));
    EXPECT_EQ(heldSave, &read.GetActiveCase()->prmSave);
    EXPECT_EQ(heldSave->zoomLevel, 15) << "the held view state is the loaded one";
    // A request followed by a second load is the harder case: both refill the active case, and
    // both must do so in place, or the pointer held by the frame would dangle.
    read.ImportRequest();
    EXPECT_EQ(heldSave, &read.GetActiveCase()->prmSave);
    ASSERT_TRUE(read.LoadPlan(nullptr));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.mapMode, 0);
    ASSERT_EQ(read.GetCaseCount(), 1);
    EXPECT_TRUE(read.GetActiveCase()->HoldsSameAs(*written.GetActiveCase()));
    // The literals stand beside HoldsSameAs on purpose: they would still fail if a value was lost
    // in writing and the comparison overlooked that field.
    EXPECT_EQ(read.GetActiveCase()->Dates(EngineKind::Inclino), (PerDateDates{45000.25, 45100.5}));
    EXPECT_EQ(read.GetActiveCase()->Settings(EngineKind::Expand).scaleAmount, 0.5);
    EXPECT_TRUE(read.GetActiveCase()->prmSave == written.GetActiveCase()->prmSave);
    EXPECT_FALSE(read.IsModify());
    const CMapImage& image = *read.GetActiveCase()->background.GetAt(0);
    EXPECT_TRUE(image.IsValid());
    EXPECT_EQ(image.PictureSize(), QSize(8, 6)) << "the picture is decoded on loading";
    EXPECT_EQ(read.GetFileName(), QStringLiteral("平面1.hei"));

    // Stored again, the same bytes.
    EXPECT_EQ(PlanFile::Encode(PlanFileTitle(), read), PlanFile::Encode(PlanFileTitle(), written));
}

TEST_F(PlanEngineTest, ADamagedBodyIsRefusedAndLeavesThePlanAsItWas)
{
    CManageCore sample;
    // The picture file is never created. Encoding works from the plan's fields, so the sample is
    // still a valid plan.
    FillSamplePlan(sample, Path(QStringLiteral("none.png")));
    const QByteArray good = PlanFile::Encode(PlanFileTitle(), sample);
    // The header is written a second time only to measure it. The body's start then follows the
    // header fields, whatever length the title has; a field added to the header must be added here
    // too.
    PlanArchiveWriter header;
    header.WriteWideString(QString::fromLatin1(PlanFile::Signature));
    header.WriteInt32(PlanFile::FormatVersion);
    header.WriteWideString(PlanFileTitle());
    const qsizetype bodyStart = header.Bytes().size();

    // An ASSERT inside this lambda leaves the lambda, not the test, so the remaining damage cases
    // still run. The core's name and the case's name are both checked because a loader could
    // overwrite one before it meets the damage.
    const auto expectUntouched = [](const CManageCore& core, const std::string& what) {
        EXPECT_EQ(core.name, QStringLiteral("元の現場")) << what;
        ASSERT_EQ(core.GetCaseCount(), 1) << what;
        ASSERT_NE(core.GetActiveCase(), nullptr) << what;
        EXPECT_EQ(core.GetActiveCase()->name, QStringLiteral("元の現場")) << what;
        EXPECT_EQ(core.GetActiveCase()->background.GetSize(), 0) << what;
        EXPECT_TRUE(core.GetActiveCase()->Instruments(EngineKind::Inclino).empty()) << what;
    };
    // Each attempt starts with a new core, so what one decode left behind can't hide or cause a
    // failure in the next.
    const auto decodeInto = [&](const QByteArray& bytes, const std::string& what) {
        CManageCore core;
        core.name = QStringLiteral("元の現場");
        core.ImportRequest();
        EXPECT_EQ(PlanFile::Decode(bytes, core), PlanFile::DecodeResult::Damaged) << what;
        expectUntouched(core, what);
    };

    // Runs from an empty body up to one byte short of the whole, so the cut falls at each field
    // border as well as inside each field.
    for (qsizetype cut = bodyStart; cut < good.size(); ++cut)
        decodeInto(good.left(cut), "cut at " + std::to_string(cut));
    // The body must use up its bytes exactly; a surplus byte counts as damage as much as a lacking
    // one.
    decodeInto(good + QByteArray(1, '\0'), "a byte after the body");

    // Works on a copy, so one piece of damage never adds to another. The four bytes are written in
    // little-endian order, as the archive stores them.
    const auto patched = [&](qsizetype offset, uint32_t value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    // The core's name, map byte, case count and active index come first.
    // After the body's tag and revision, the core's name, map byte, case count and active index.
    const qsizetype countAt = bodyStart + 8 + 4 + 2 * sample.name.size() + 1;
    decodeInto(patched(bodyStart, 0x454e4f4e), "another tag");
    // Revision 1 bodies had no tag and began with the name, so a tag followed by revision 1
    // contradicts itself.
    decodeInto(patched(bodyStart + 4, 1), "revision 1 behind a tag");
    decodeInto(patched(bodyStart + 4, CCase::Revision + 1), "a later revision");
    // The sample's name has 8 characters of 2 bytes. Tag and revision take 8 bytes, the name's
    // length 4, the name 16 and the map byte 1, which puts the count at bodyStart + 29 and the
    // active index at bodyStart + 33.
    decodeInto(patched(countAt, 0), "no case");
    decodeInto(patched(countAt, 0x7fffffff), "more cases than bytes");
    // With one case the only valid index is 0, so 1 is the first value past the list. The next
    // line's 0xffffffff reads as -1, since the index is signed.
    decodeInto(patched(countAt + 4, 1), "active case beyond the list");
    decodeInto(patched(countAt + 4, 0xffffffff), "negative active case");
    {
        QByteArray bytes = good;
        // The map byte sits directly before the case count, at bodyStart + 28 for this name.
        bytes[countAt - 1] = 7;
        decodeInto(bytes, "map byte not 0 or 1");
    }
    {
        // The last kind's dates (both unset: two flags) and display settings
        // close the case: its scale amount sits 24 bytes before the end.
        QByteArray bytes = good;
        // After the start of the scale amount come its own 8 bytes, another double of 8 and two
        // values of 4, together 24.
        qToLittleEndian(std::numeric_limits<double>::quiet_NaN(), bytes.data() + bytes.size() - 24);
        decodeInto(bytes, "a scale amount that is no number");
        bytes = good;
        // Two colours of 4 bytes precede those 24, so the settings fill the last 32 bytes. The
        // byte 33 from the end is the one just before them: the second of the two date flags.
        bytes[bytes.size() - 33] = 2;
        decodeInto(bytes, "a date flag not 0 or 1");
    }
    {
        CManageCore older;
        older.name = QStringLiteral("元の現場");
        older.ImportRequest();
        // Calls the core directly with a version number PlanFile::Decode would not pass on from a
        // good header. The reader looks into the bytes of good from the body on, so good has to
        // outlive it.
        PlanArchiveReader archive(QByteArrayView(good).sliced(bodyStart));
        EXPECT_FALSE(older.LoadCore(archive, 3)) << "a version the body does not know";
        expectUntouched(older, "version 3");
    }

    // Through the file: one clear message.
    const QString path = WriteBytes(QStringLiteral("壊れた.hei"), good.left(good.size() - 3));
    CManageCore core;
    core.name = QStringLiteral("元の現場");
    core.ImportRequest();
    core.planFilePath = path;
    EngineBoxes boxes;
    EXPECT_FALSE(core.LoadPlan(nullptr));
    // Comparing the whole list demands one box and no second one, besides the right text.
    EXPECT_EQ(boxes.texts, std::vector<QString>{QStringLiteral("File Load Failed.")});
    expectUntouched(core, "file");
}

TEST_F(PlanEngineTest, APlanWrittenBeforeTheKindsKeptTheirSettingsLoadsWithDefaults)
{
    CManageCore sample;
    FillSamplePlan(sample, Path(QStringLiteral("none.png")));
    PlanArchiveWriter file;
    file.WriteWideString(QString::fromLatin1(PlanFile::Signature));
    file.WriteInt32(PlanFile::FormatVersion);
    file.WriteWideString(PlanFileTitle());
    // A present header in front of an old body: the format version is the same for both, so the
    // loader can tell them apart only by the body's missing tag.
    const QByteArray older = file.Bytes() + FirstRevisionBody(sample);

    CManageCore read;
    ASSERT_EQ(PlanFile::Decode(older, read), PlanFile::DecodeResult::Loaded);
    const CCase& plan = *read.GetActiveCase();
    EXPECT_EQ(plan.name, QStringLiteral("現場Ａ"));
    EXPECT_EQ(plan.Instruments(EngineKind::Inclino), sample.GetActiveCase()->Instruments(EngineKind::Inclino));
    // Depth and angle are compared with plain numbers too, since they lie at the end of each
    // instrument's record, where a wrong field width would show first.
    EXPECT_EQ(plan.Instruments(EngineKind::Inclino)[0].depth, 30.5);
    EXPECT_EQ(plan.Instruments(EngineKind::Inclino)[0].directionAngle, 45.0);
    // Every kind must hold default values, also Inclino, Expand and Gps, for which the sample had
    // set some: the old body had no room for them.
    for (int kind = 0; kind < EngineKindCount; ++kind) {
        EXPECT_EQ(plan.perDateDates[size_t(kind)], PerDateDates{}) << kind;
        EXPECT_EQ(plan.displacementSettings[size_t(kind)], DisplacementSettings{}) << kind;
    }
    // Stored again it takes the present revision, which reads back whole.
    const QByteArray now = PlanFile::Encode(PlanFileTitle(), read);
    CManageCore again;
    ASSERT_EQ(PlanFile::Decode(now, again), PlanFile::DecodeResult::Loaded);
    EXPECT_TRUE(again.GetActiveCase()->HoldsSameAs(plan));
    // A first-revision body cut anywhere is refused as well.
    for (qsizetype cut = file.Bytes().size(); cut < older.size(); ++cut) {
        CManageCore core;
        EXPECT_EQ(PlanFile::Decode(older.left(cut), core), PlanFile::DecodeResult::Damaged) << cut;
    }
}

TEST_F(PlanEngineTest, SavingWritesTheMarkerOnlyAfterAWholePlan)
{
    CManageCore core;
    // No picture path is given, as this plan is never read back.
    FillSamplePlan(core, {});
    // The folder makes writing the plan fail without relying on file permissions, which a
    // privileged user could bypass.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("平面1.hei"))); // a folder stands where the file goes
    core.planFilePath = Path(QStringLiteral("平面1.hei"));
    EngineBoxes boxes;
    EXPECT_FALSE(core.SavePlan(nullptr));
    EXPECT_EQ(boxes.texts, std::vector<QString>{QStringLiteral("File Save Failed.")});
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Save.txt"))));
}

// Adds the main program's global state to the fixture: the kind registry, the tilt gauges and the
// open site. All three are shared by the whole test process, so they are set to a known state
// before each test and put back after it.
class RequestTextSite : public PlanEngineTest {
protected:
    void SetUp() override
    {
        PlanEngineTest::SetUp();
        // The registry is emptied before registering, so kinds left by an earlier test are not
        // registered on top of each other.
        KindRegistry::Reset();
        RegisterTiltExpandGpsOtherKinds();
        TiltGauges.clear();
        // Saved before the name is changed; TearDown writes the record back as a whole.
        savedSite = OpenGenba;
        OpenGenba.Name = QStringLiteral("現場Ａ");
    }
    void TearDown() override
    {
        OpenGenba = savedSite;
        TiltGauges.clear();
        KindRegistry::Reset();
    }
    GenbaRecord savedSite;
};

TEST_F(RequestTextSite, ImportRequestReadsTheMainProgramsRequestText)
{
    CItemCol items;
    // One name with Japanese characters and one in plain ASCII. Tilt gauges are the only items, so
    // the sections of the other kinds stay without paths.
    for (const char* name : {"傾斜-2", "T1"}) {
        const QString text = QString::fromUtf8(name);
        // NewTiltGauge hands back a position in TiltGauges, not the record, hence the lookup
        // before the path can be set.
        TiltGaugeRecord& tilt = TiltGauges.at(size_t(TiltModule::NewTiltGauge(text)));
        tilt.FilePath = Path(QStringLiteral("データ/") + text + QStringLiteral(".tlt")); // never made
        tilt.UnsavedFlg = false;
        items.AddNew(KindTilt, text);
    }
    ASSERT_TRUE(CPlaneFigure::WriteRequestText(Path(QStringLiteral("Request.txt")), QStringLiteral("全体平面図"), items));

    CManageCore core;
    ASSERT_TRUE(core.InitCore(dir.path())) << core.LastError().toStdString();
    // The plan's path is the folder given to InitCore plus the request's plan name plus ".hei". No
    // such file exists yet, and that is no error.
    EXPECT_EQ(core.planFilePath, Path(QStringLiteral("全体平面図.hei")));
    EXPECT_EQ(core.GetFileName(), QStringLiteral("全体平面図.hei"));
    core.ImportRequest();
    // The site's name came from OpenGenba when the request was written and reaches both the core
    // and its case.
    EXPECT_EQ(core.name, QStringLiteral("現場Ａ"));
    ASSERT_EQ(core.GetCaseCount(), 1);
    const CCase& plan = *core.GetActiveCase();
    EXPECT_EQ(plan.name, QStringLiteral("現場Ａ"));
    const auto& tilts = plan.Instruments(EngineKind::Tilt);
    ASSERT_EQ(tilts.size(), 2u);
    EXPECT_EQ(tilts[0].name, QStringLiteral("傾斜-2"));
    EXPECT_EQ(tilts[0].dataPath, Path(QStringLiteral("データ/傾斜-2.tlt")));
    EXPECT_EQ(tilts[1].name, QStringLiteral("T1"));
    EXPECT_TRUE(tilts[0].coordinate.lonX == Geo::UnsetCoordinate) << "the data file is not opened";
    for (int kind = 0; kind < EngineKindCount; ++kind) {
        // Each kind's command works on every instrument of that kind the request lists.
        EXPECT_EQ(plan.selectedCount[size_t(kind)], kind == int(EngineKind::Tilt) ? 2 : 0);
        // Listed and selected does not mean active: even Tilt, with 2 selected, has no active
        // entry in the per-date data yet.
        EXPECT_EQ(core.PerDate().Data(EngineKind(kind))->ActiveCount(), 0);
        if (kind != int(EngineKind::Tilt)) {
            EXPECT_TRUE(plan.instruments[size_t(kind)].empty());
        }
    }
    // Filling a case from the request is not an edit by the user, so it must not ask for saving.
    EXPECT_FALSE(core.IsModify());
}

TEST_F(PlanEngineTest, ABadRequestTextStopsTheStartAndLeavesACase)
{
    // A complete request: plan name, site name, then the sections, each followed by the paths of
    // its kind. Only INCLINO holds one.
    const QByteArray good = Cp932::EncodeLines({QStringLiteral("平面1"), QStringLiteral("現場"),
                                                QStringLiteral("[INCLINO]"), QStringLiteral("/a.inc"),
                                                QStringLiteral("[DIST]"), QStringLiteral("[TILT]"),
                                                QStringLiteral("[GPS]"), QStringLiteral("[EXPAND]")});
    // Each entry breaks one rule of the request. The garbage bytes contain zeros, so their length,
    // 16, is given explicitly. In CP932 the first two characters take 2 bytes each, so cutting
    // after 3 bytes splits the second one. The last entry is exactly one byte above the allowed
    // size.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"one line", "plan\r\n"},
        {"plan name empty", "\r\nsite\r\n"},
        {"plan name a path", "../up\r\nsite\r\n"},
        {"plan name a folder", "a/b\r\nsite\r\n"},
        {"unknown section", "p\r\ns\r\n[WATER]\r\nx\r\n"},
        {"repeated section", "p\r\ns\r\n[TILT]\r\n[TILT]\r\n"},
        {"path before a section", "p\r\ns\r\n/x.tlt\r\n[TILT]\r\n"},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"truncated inside a character", good.left(3)},
        {"too large", QByteArray(RequestText::MaxFileBytes + 1, 'a')},
    };
    for (const auto& [what, bytes] : cases) {
        WriteBytes(QStringLiteral("Request.txt"), bytes);
        CManageCore core;
        EXPECT_FALSE(core.InitCore(dir.path())) << what;
        EXPECT_FALSE(core.LastError().isEmpty()) << what;
        // ImportRequest is called even after the failed start: it must still leave an active case,
        // only without instruments, since other code dereferences that case.
        core.ImportRequest();
        ASSERT_NE(core.GetActiveCase(), nullptr) << what;
        EXPECT_TRUE(core.GetActiveCase()->Instruments(EngineKind::Inclino).empty()) << what;
    }
    // Without one the start goes on to the request, with no plan file to save.
    QFile::remove(Path(QStringLiteral("Request.txt")));
    CManageCore missing;
    // A missing request is not a bad one: InitCore succeeds, but planFilePath stays empty, and
    // SavePlan then fails with its usual message.
    EXPECT_TRUE(missing.InitCore(dir.path()));
    EXPECT_TRUE(missing.planFilePath.isEmpty());
    missing.ImportRequest();
    ASSERT_NE(missing.GetActiveCase(), nullptr);
    EngineBoxes boxes;
    EXPECT_FALSE(missing.SavePlan(nullptr));
    EXPECT_EQ(boxes.texts, std::vector<QString>{QStringLiteral("File Save Failed.")});

    // A request truncated after a whole line still reads what it holds.
    WriteBytes(QStringLiteral("Request.txt"), good.left(good.indexOf("[DIST]")));
    CManageCore cut;
    ASSERT_TRUE(cut.InitCore(dir.path()));
    cut.ImportRequest();
    EXPECT_EQ(cut.GetActiveCase()->Instruments(EngineKind::Inclino).size(), 1u);
}

// A PNG whose header claims width x height: the size check must come before
// any pixel is decoded, as the file holds none of them.
QByteArray PngClaiming(uint32_t width, uint32_t height)
{
    // Starts from a real 1 x 1 picture, so everything but the claimed size is a well-formed PNG.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    one.save(&buffer, "PNG");
    // The IHDR chunk: length at 8, type at 12, width and height at 16 and 20, CRC at 29.
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    // The checksum has to match the new size. Otherwise the header would be refused for its CRC,
    // and the size check would never be reached. This is the usual CRC-32: it starts with all bits
    // set and is inverted at the end.
    uint32_t crc = 0xffffffffu;
    // Covers bytes 12 to 28, 17 in all: the 4 of the chunk's type and its 13 data bytes. The
    // length field is not part of the checksum.
    for (int i = 12; i < 29; ++i) {
        crc ^= uint8_t(bytes[i]);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when that bit was set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    qToBigEndian(crc ^ 0xffffffffu, bytes.data() + 29);
    return bytes;
}

TEST_F(PlanEngineTest, PicturesTooLargeOrNotPicturesAreLeftOut)
{
    // Passes through the same patching with its true size. Since it is accepted further down, the
    // huge one can't have been refused for a badly patched header.
    const QByteArray fine = PngClaiming(1, 1);
    // The labels matter: those starting with "too " must be refused with the message about size,
    // the others with a different one. 15000 x 15000 makes 225 million pixels, while the wide
    // picture has few pixels but a side one above the limit. The truncated file lacks the PNG's 12
    // closing bytes and 8 before them.
    const struct {
        const char* what;
        QString path;
    } refused[] = {
        {"missing", Path(QStringLiteral("none.png"))},
        {"text", WriteBytes(QStringLiteral("text.png"), "not a picture\r\n")},
        {"empty", WriteBytes(QStringLiteral("empty.png"), {})},
        {"truncated", WriteBytes(QStringLiteral("cut.png"), fine.left(fine.size() - 20))},
        {"too many pixels", WriteBytes(QStringLiteral("huge.png"), PngClaiming(15000, 15000))},
        {"too wide", WritePicture(QStringLiteral("wide.png"), CMapImage::MaxPictureSide + 1, 1)},
        {"a folder", dir.path()},
    };
    CManageStage stage;
    // With no dialog function the session still opens, but no window appears. The stage has no
    // core here either and works on a case of its own.
    stage.backgroundDialog = nullptr;
    ASSERT_EQ(stage.CmdBackgroundOpen(nullptr), 1);
    for (const auto& [what, path] : refused) {
        QString why;
        EXPECT_TRUE(DecodeBackgroundPicture(path, &why).isNull()) << what;
        EXPECT_FALSE(why.isEmpty()) << what;
        // Both sides are booleans, so this fails in both directions: a size refusal without the
        // size message, and the size message for any other fault.
        EXPECT_EQ(why.contains(QStringLiteral("大きすぎます")), std::string(what).starts_with("too ")) << what;
        EXPECT_FALSE(stage.AddBackgroundPicture(path)) << what;
    }
    EXPECT_EQ(stage.GetActiveCase()->background.GetSize(), 0);
    EXPECT_TRUE(stage.AddBackgroundPicture(WriteBytes(QStringLiteral("fine.png"), fine)));
    // A side of exactly MaxPictureSide is allowed; together with the refused "wide.png" this fixes
    // the limit on both sides.
    EXPECT_TRUE(stage.AddBackgroundPicture(WritePicture(QStringLiteral("edge.png"), CMapImage::MaxPictureSide, 2)));
    EXPECT_EQ(stage.GetActiveCase()->background.GetSize(), 2);

    // A plan whose picture went bad keeps the picture's place but draws none.
    CManageCore core;
    // The path must survive even though its content is no picture: dropping the entry would lose
    // the user's placement for good once the plan is saved again.
    FillSamplePlan(core, WriteBytes(QStringLiteral("later bad.png"), "no longer a picture"));
    const QByteArray bytes = PlanFile::Encode(PlanFileTitle(), core);
    CManageCore read;
    ASSERT_EQ(PlanFile::Decode(bytes, read), PlanFile::DecodeResult::Loaded);
    ASSERT_EQ(read.GetActiveCase()->background.GetSize(), 1);
    EXPECT_FALSE(read.GetActiveCase()->background.GetAt(0)->HasPicture());
}

TEST_F(PlanEngineTest, BackgroundCommandsEditTheActiveCase)
{
    CManageCore core;
    core.ImportRequest();
    CManageStage stage;
    stage.SetManageCore(&core);
    std::vector<std::pair<int, unsigned>> sent;
    // Stands in for the frame's message queue. Messages are only recorded, so the test itself has
    // to do what the frame would do on receiving them.
    stage.sendToFrame = [&](int offset, unsigned wParam) { sent.emplace_back(offset, wParam); };
    int dialogsOpened = 0;
    stage.backgroundDialog = [&](QWidget*, CManageStage&) { ++dialogsOpened; };
    const QString picture = WritePicture(QStringLiteral("site.png"), 40, 30);

    // Placed, moved, resized, then accepted.
    EXPECT_EQ(stage.CmdBackgroundOpen(nullptr), 1);
    EXPECT_EQ(stage.CmdBackgroundOpen(nullptr), 0) << "one dialog at a time";
    EXPECT_EQ(dialogsOpened, 1);
    EXPECT_EQ(stage.GetMouseEditMapImage(), nullptr) << "no picture yet, no mouse editing";
    ASSERT_TRUE(stage.AddBackgroundPicture(picture));
    EXPECT_EQ(stage.GetMouseEditMapImage(), nullptr) << "mouse editing off";
    stage.SetMouseEditing(true);
    EXPECT_NE(stage.editMode, 0);
    CMapImage* image = stage.GetMouseEditMapImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image, core.GetActiveCase()->background.GetAt(0)) << "edited in place, so the view shows it";
    EXPECT_FALSE(image->IsValid());
    // An unplaced picture takes its rectangle from the two points: left and top from the first,
    // right and bottom from the second. The difference, 40 by 30, equals the picture's size.
    stage.LButtonDown({10, 50}, {50, 80});
    EXPECT_TRUE(image->IsValid());
    EXPECT_EQ((std::vector<double>{image->left, image->top, image->right, image->bottom}),
              (std::vector<double>{10, 50, 50, 80}));
    // The point (20, 60) lies inside 10..50 by 50..80 and away from the corner, so the press takes
    // hold of the whole picture.
    image->SetMouseStatus(20, 60, 1, 1);
    EXPECT_EQ(image->GetHit(), CMapImage::Hit::Body);
    // The first point is the movement since the last call, not a position. (5, -5) and then (1, 1)
    // add up to (6, -4), so 10, 50, 50, 80 becomes 16, 46, 56, 76. Releasing the button applies
    // its own movement before the hold ends.
    stage.MouseMove({5, -5}, {0, 0});
    stage.LButtonUp({1, 1}, {0, 0});
    EXPECT_EQ((std::vector<double>{image->left, image->top, image->right, image->bottom}),
              (std::vector<double>{16, 46, 56, 76}));
    EXPECT_FALSE(image->IsHit());
    // Half a unit from the right and bottom edges at (56, 76) still counts as the corner, though
    // the point lies outside the picture.
    image->SetMouseStatus(55.5, 76.5, 1, 1);
    EXPECT_EQ(image->GetHit(), CMapImage::Hit::Corner);
    // Held by the corner, only right and bottom follow: 56 + 4 = 60 and 76 + 4 = 80, while left
    // and top stay.
    stage.LButtonUp({4, 4}, {0, 0});
    EXPECT_EQ((std::vector<double>{image->left, image->top, image->right, image->bottom}),
              (std::vector<double>{16, 46, 60, 80}));
    image->SetMouseStatus(500, 500, 1, 1);
    stage.MouseMove({5, 5}, {0, 0});
    EXPECT_EQ(image->right, 60) << "a press beside the picture grabs nothing";

    // Ending the dialog only tells the frame. The change is taken over, and the plan marked as
    // modified, when CmdBackgroundClose runs with the value from that message.
    stage.EndBackgroundDialog(CManageStage::Accepted);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (std::pair<int, unsigned>{CManageStage::BackgroundClosed, CManageStage::Accepted}));
    EXPECT_FALSE(core.IsModify());
    stage.CmdBackgroundClose(sent.back().second);
    EXPECT_TRUE(core.IsModify());
    EXPECT_EQ(sent.back(), (std::pair<int, unsigned>{CManageStage::Redraw, 0}));
    EXPECT_EQ(stage.editMode, 0);
    EXPECT_EQ(stage.GetMouseEditMapImage(), nullptr);
    ASSERT_EQ(core.GetActiveCase()->background.GetSize(), 1);

    // Hidden and removed, then cancelled: the pictures as they were.
    core.GetActiveCase()->ResetModify();
    // Opening marks the state a cancel returns to: one picture, shown, with its right edge at 60.
    ASSERT_EQ(stage.CmdBackgroundOpen(nullptr), 1);
    stage.SetBackgroundShown(0, false);
    EXPECT_FALSE(core.GetActiveCase()->background.GetAt(0)->shown);
    ASSERT_TRUE(stage.AddBackgroundPicture(picture));
    // One added and one removed leaves the count at 1, so the count alone would not show a failed
    // cancel. The checks on the right edge and the shown flag below tell the old picture from the
    // new one.
    EXPECT_TRUE(stage.RemoveBackgroundPicture(0));
    stage.CmdBackgroundClose(CManageStage::Cancelled);
    ASSERT_EQ(core.GetActiveCase()->background.GetSize(), 1);
    EXPECT_TRUE(core.GetActiveCase()->background.GetAt(0)->shown);
    EXPECT_EQ(core.GetActiveCase()->background.GetAt(0)->right, 60);
    EXPECT_TRUE(core.GetActiveCase()->background.GetAt(0)->HasPicture());
    EXPECT_FALSE(core.IsModify());

    // Accepted without a change: nothing to apply.
    ASSERT_EQ(stage.CmdBackgroundOpen(nullptr), 1);
    // Accepting compares with the state at opening; the answer alone does not make the plan
    // modified.
    stage.CmdBackgroundClose(CManageStage::Accepted);
    EXPECT_FALSE(core.IsModify());
    EXPECT_EQ(stage.GetMouseEditMapImage(), nullptr);
    stage.LButtonDown({0, 0}, {1, 1}); // no dialog, no editing: nothing happens
}

TEST_F(PlanEngineTest, SiteSettingsChangeTheActiveCase)
{
    CManageCore core;
    core.name = QStringLiteral("現場");
    core.ImportRequest();
    CManageStage stage;
    EXPECT_NE(stage.GetActiveCase(), nullptr) << "a case even before the core is set";
    stage.SetManageCore(&core);
    EXPECT_EQ(stage.GetActiveCase(), core.GetActiveCase());

    JobsiteSettings answer{QStringLiteral("新しい現場"), 30.0};
    bool accept = false;
    JobsiteSettings shown;
    // Plays the user. The settings arrive with the case's present values, which are noted in
    // shown, and are overwritten only when accepting. The return value tells the stage whether to
    // apply them.
    stage.jobsiteDialog = [&](QWidget*, JobsiteSettings& settings) {
        shown = settings;
        if (accept)
            settings = answer;
        return accept;
    };
    stage.CmdJobsite(nullptr);
    EXPECT_EQ(shown.siteName, QStringLiteral("現場"));
    EXPECT_EQ(core.GetActiveCase()->name, QStringLiteral("現場"));
    EXPECT_FALSE(core.IsModify()) << "cancelled";
    accept = true;
    // Accepted, but equal to what the case holds: its name came from the core and its rotation is
    // still 0. Accepting must then leave the plan unmodified.
    answer = {QStringLiteral("現場"), 0.0};
    stage.CmdJobsite(nullptr);
    EXPECT_FALSE(core.IsModify()) << "the same settings";
    answer = {QStringLiteral("新しい現場"), 30.0};
    stage.CmdJobsite(nullptr);
    EXPECT_EQ(core.GetActiveCase()->name, QStringLiteral("新しい現場"));
    EXPECT_EQ(core.GetActiveCase()->planRotation, 30.0);
    EXPECT_TRUE(core.IsModify());

    int helpShown = 0;
    stage.mouseUseDialog = [&](QWidget*) { ++helpShown; };
    stage.MouseUseDlgShow(nullptr);
    EXPECT_EQ(helpShown, 1);
}

// The dialogs as the user sees them, saved where MAPVIEWER_DIALOG_PNG_DIR says.
TEST_F(PlanEngineTest, EngineDialogsShowTheirTexts)
{
    // Declared before the dialogs, so it is destroyed after them; the background dialog works on
    // this stage.
    CManageStage stage;
    stage.backgroundDialog = nullptr;
    ASSERT_EQ(stage.CmdBackgroundOpen(nullptr), 1);
    ASSERT_TRUE(stage.AddBackgroundPicture(WritePicture(QStringLiteral("現場平面.png"), 4, 4)));
    CJobsiteDlg jobsite(nullptr, {QStringLiteral("地すべり観測現場"), 12.5});
    CBackgroundDlg background(nullptr, stage);
    CMouseUseDlg help(nullptr);
    // Looks the row up on each call, since the dialog may rebuild its list. The picture added
    // above guarantees that item 0 exists.
    const auto firstRow = [&] { return background.findChild<QListWidget*>()->item(0)->text(); };
    EXPECT_EQ(firstRow(), QStringLiteral("現場平面.png（未配置）"));
    stage.SetMouseEditing(true);
    // The placement goes through the stage, not the dialog, yet the row must lose its "not placed"
    // suffix without the test asking for a refresh.
    stage.LButtonDown({0, 10}, {4, 6});
    EXPECT_EQ(firstRow(), QStringLiteral("現場平面.png")) << "placed by the mouse, the list says so";
    EXPECT_EQ(jobsite.Settings().siteName, QStringLiteral("地すべり観測現場"));
    EXPECT_EQ(jobsite.Settings().planRotation, 12.5);
    // Empty when the variable is not set; the dialogs are then only measured. When set, the folder
    // must already exist, as saving a picture creates none.
    const QString shotDir = qEnvironmentVariable("MAPVIEWER_DIALOG_PNG_DIR");
    const std::pair<QDialog*, const char*> dialogs[] = {
        {&jobsite, "jobsite"}, {&background, "background"}, {&help, "mouse-use"}};
    for (const auto& [dialog, name] : dialogs) {
        // The dialogs are never shown, so they have to be laid out explicitly before the width is
        // compared or a picture is taken.
        dialog->adjustSize();
        EXPECT_GE(dialog->width(), dialog->sizeHint().width()) << name;
        if (!shotDir.isEmpty()) {
            EXPECT_TRUE(dialog->grab().save(QDir(shotDir).filePath(QStringLiteral("G4-%1.png").arg(name)))) << name;
        }
    }
    stage.CmdBackgroundClose(CManageStage::Cancelled);
}

} // namespace
