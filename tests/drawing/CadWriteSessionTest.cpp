/*
 * Runs CAD exports, mostly against a recording control, and checks the logged calls, the result
 * value and the file left on disk. Write gets a control from a factory, declares the paper and
 * line types, runs the caller's drawing pass with a prepared view, and saves. During the pass the
 * control is reachable through the global CadControl, which is how the SaveDXFModule calls find
 * it, and afterwards that pointer is null again. The save goes to a private folder first, so an
 * old file is replaced only when it succeeds. The last test uses the real control and has ezdxf
 * read the result.
 */
#include "drawing/CadWriteSession.h"

#include "RecordingCadControl.h"
#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/ZColor_.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <stdexcept>

#include "IndependentReaders.h"
#include "ReadOnlyFolder.h"

#include <gtest/gtest.h>

namespace {

// A factory that hands out a recording control whose log the test keeps.
struct RecordingFactory {
    // Shared with the control, because Write takes ownership of the control and the log must
    // outlive it.
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    bool saveResult = true;
    QByteArray partialContent;
    QString requestedClass;

    CadWriteSession::ControlFactory Factory()
    {
        // Captures this, so the RecordingFactory has to outlive the returned function. The
        // settings are copied when the control is made, so they must be set before Write is
        // called. Controls made by one factory append to the same log.
        return [this](const QString& className) {
            requestedClass = className;
            auto control = std::make_unique<RecordingCadControl>(log);
            control->saveResult = saveResult;
            control->partialContent = partialContent;
            return std::unique_ptr<Brindle::_DBrindle2>(std::move(control));
        };
    }
};

QByteArray ReadCadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file fails a comparison with
    // expected content just as a wrong one does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteOldFile(const QString& path, const QByteArray& bytes)
{
    // The file object closes when the helper returns, so the bytes are on disk before Write looks
    // at the path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(CadWriteSession, FileTypeFromTheExtension)
{
    struct Case {
        const char* path;
        int16_t type;
    };
    // Case does not matter, and a name without a dot, such as "dxf", has no extension. An unknown
    // type is -1.
    const Case cases[] = {{"a.tlv", 0}, {"a.DXF", 1}, {"/x/y.Sfc", 2}, {"b.p21", 3}, {"c.txt", -1}, {"dxf", -1},
                          {"", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CadWriteSession::CadFileType(QString::fromLatin1(c.path)), c.type) << c.path;
}

TEST(CadWriteSession, WritesInTheOrderTheBackEndReliesOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.dxf"));
    RecordingFactory recording;
    bool controlDuringPass = false;
    CViewInfo seen;
    const auto result = CadWriteSession::Write(
        path, CadPaper{}, 10.0, 8.5,
        [&](CViewInfo& view) {
            // The values are copied out during the pass, because the view and the global control
            // belong to the write and are checked after it ends.
            controlDuringPass = CadControl != nullptr;
            seen.Width = view.Width;
            seen.Height = view.Height;
            seen.Left = view.Left;
            seen.Top = view.Top;
            // Setting the mode after the size works because kind 50 leaves Width and Height alone.
            // A printer kind would reset them to zero here, as this view has no surface.
            seen.SetMode(view.Mode());
            seen.Zoom = view.Zoom;
            EXPECT_NE(view.hdc(), nullptr);
            SaveDXFModule::CadLine(0, view.rate(), 0, 0, 1, 1);
        },
        recording.Factory());

    EXPECT_EQ(result, CadWriteResult::Saved);
    EXPECT_EQ(recording.requestedClass, QStringLiteral("Brindle6Lib.Brindle6"));
    EXPECT_TRUE(controlDuringPass);
    EXPECT_EQ(CadControl, nullptr);
    EXPECT_EQ(seen.Mode(), 50);
    EXPECT_EQ(seen.rate(), 1.0);
    EXPECT_EQ(seen.Width, 420);
    EXPECT_EQ(seen.Height, 297);
    // The origin is the middle of the sheet with y pointing up, so the left edge is -420 / 2 =
    // -210 and the top is 297 / 2 = 148.5.
    EXPECT_EQ(seen.Left, -210.0);
    EXPECT_EQ(seen.Top, 148.5);

    const QStringList& log = *recording.log;
    // The log holds 4 opening calls, 240 line types, 4 property resets, 5 calls from the pass and
    // 2 closing calls. The pass therefore fills entries 248 to 252, and the save is entry 253.
    ASSERT_EQ(log.size(), 4 + 240 + 4 + 5 + 2);
    EXPECT_EQ(log.mid(0, 4), (QStringList{QStringLiteral("Initialize"), QStringLiteral("SetPaperInfo 3 -1 10 420 297"),
                                          QStringLiteral("SetCoordSpacifyOnthePaper"), QStringLiteral("InitLineType")}));
    EXPECT_EQ(log.filter(QStringLiteral("AddLineType")).size(), 240);
    EXPECT_EQ(log.mid(244, 4), (QStringList{QStringLiteral("SetPropLineType 0"), QStringLiteral("SetPropScale 100"),
                                            QStringLiteral("SetPropLayer 0"), QStringLiteral("SetPropGroup 0")}));
    // The line starts at (0, 0), and the offsets 10 and 8.5 passed to Write are added to it.
    EXPECT_EQ(log[250], QStringLiteral("AddPoint 10 8.5")); // the origin of the sheet
    EXPECT_TRUE(log[253].startsWith(QStringLiteral("SaveFile ")));
    // The file name stays the same while the folder differs, so the control still sees the right
    // extension.
    EXPECT_TRUE(log[253].endsWith(QStringLiteral("/sheet.dxf")));
    EXPECT_EQ(log[254], QStringLiteral("InitLineType"));
    EXPECT_EQ(ReadCadFile(path), QByteArray("NEW"));
    // Hidden entries are listed too, so a leftover hidden folder would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sheet.dxf")}); // no staging folder left behind
}

TEST(CadWriteSession, LineTypesFollowStyleThenColourWithTheFormatsSecondColour)
{
    struct Case {
        const char* file;
        // The position is style * 16 + colour, with 15 styles of 16 colours making 240 types. In
        // these rows the first number after the name is style / 3, and S, M or L follows from
        // style % 3. Index 4 * 16 + 4 is style 4, which gives 1 and M, hence DA_M_04 with 1 and 3.
        int index;
        // The last two numbers are the colour and its second form. For black the second is white
        // (16777215) in DXF and TLV files but stays 0 in SFC and P21 files. Other colours are
        // given twice unchanged.
        const char* line;
    };
    // Default palette: code 0 black, code 12 bright red.
    const Case cases[] = {
        {"a.dxf", 0, "AddLineType LN_S_00 0 1 0 16777215"},
        {"a.tlv", 0, "AddLineType LN_S_00 0 1 0 16777215"},
        {"a.sfc", 0, "AddLineType LN_S_00 0 1 0 0"},
        {"a.p21", 0, "AddLineType LN_S_00 0 1 0 0"},
        {"a.dxf", 4 * 16 + 4, "AddLineType DA_M_04 1 3 128 128"},
        {"a.dxf", 14 * 16 + 15, "AddLineType D2_L_15 4 5 16777215 16777215"},
        {"a.sfc", 11 * 16 + 12, "AddLineType D1_L_12 3 5 255 255"},
        {"a.dxf", 9 * 16 + 0, "AddLineType D1_S_00 3 1 0 16777215"},
    };
    for (const Case& c : cases) {
        RecordingCadControl control;
        CadWriteSession::DeclareLineTypes(control, CadWriteSession::CadFileType(QString::fromLatin1(c.file)));
        const QStringList types = control.Log().filter(QStringLiteral("AddLineType"));
        ASSERT_EQ(types.size(), 240);
        EXPECT_EQ(types[c.index], QString::fromLatin1(c.line)) << c.file << " " << c.index;
    }
    // White stands for black itself, whatever code the palette gives it.
    ColorPalette palette = ColorPalette::Default();
    // Code 0 is no longer black and code 3 now is. Type 0 must then repeat its own colour, and
    // type 3 must get white as its second.
    palette.ColorRGB[0] = WinRgb(10, 20, 30);
    palette.ColorRGB[3] = 0;
    ZColor_::Instance().SetPalette(&palette);
    RecordingCadControl custom;
    CadWriteSession::DeclareLineTypes(custom, 1);
    // The palette is set on a shared instance, so it is taken back at once. Otherwise later tests
    // would draw with these colours.
    ZColor_::Instance().SetPalette(nullptr);
    const QStringList types = custom.Log().filter(QStringLiteral("AddLineType"));
    // A single arg call replaces both %1 marks, so the same colour is expected twice.
    EXPECT_EQ(types[0], QStringLiteral("AddLineType LN_S_00 0 1 %1 %1").arg(WinRgb(10, 20, 30)));
    EXPECT_EQ(types[3], QStringLiteral("AddLineType LN_S_03 0 1 0 16777215"));

    RecordingCadControl other;
    CadWriteSession::DeclareLineTypes(other, -1);
    // An unknown file type still resets the line types but declares none.
    EXPECT_EQ(other.Log(), QStringList{QStringLiteral("InitLineType")});
}

TEST(CadWriteSession, PaperDeclaration)
{
    struct Case {
        CadPaper paper;
        const char* line;
    };
    // Landscape sheets pass the size code less one and the flag -1, so code 4 becomes 3. A4
    // portrait takes the same route as the user's own size: number 13, flag 0 and explicit
    // millimetres.
    const Case cases[] = {
        {{4, 2, 0, 0}, "SetPaperInfo 3 -1 10 420 297"},     // A3 landscape
        {{5, 1, 0, 0}, "SetPaperInfo 13 0 10 210 297"},     // A4 portrait: its size without the flag
        {{1, 0, 0, 0}, "SetPaperInfo 0 -1 10 1189 841"},    // A0, orientation 0 counts as landscape
        {{0, 2, 500, 350.5}, "SetPaperInfo 13 0 10 500 350.5"}, // the user's own size
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        RecordingFactory recording;
        // An empty drawing function is allowed, and the paper is still declared.
        CadWriteSession::Write(dir.filePath(QStringLiteral("p.tlv")), c.paper, 0, 0, {}, recording.Factory());
        ASSERT_GE(recording.log->size(), 2);
        EXPECT_EQ((*recording.log)[1], QString::fromLatin1(c.line));
    }
}

TEST(CadWriteSession, AFailedSaveLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sfc"));
    WriteOldFile(path, "OLD");
    RecordingFactory recording;
    recording.saveResult = false;
    // Content for a save that breaks off halfway. It must not reach the old file, nor stay behind
    // in the folder.
    recording.partialContent = "HALF";
    EXPECT_EQ(CadWriteSession::Write(path, CadPaper{}, 0, 0, {}, recording.Factory()), CadWriteResult::SaveFailed);
    EXPECT_EQ(ReadCadFile(path), QByteArray("OLD"));
    // The line types are reset after a failed save as well as after a good one.
    EXPECT_EQ(recording.log->last(), QStringLiteral("InitLineType"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("old.sfc")});

    // The same path is then written successfully, which shows that the failure left nothing in the
    // way and that an existing file can be replaced.
    recording.saveResult = true;
    EXPECT_EQ(CadWriteSession::Write(path, CadPaper{}, 0, 0, {}, recording.Factory()), CadWriteResult::Saved);
    EXPECT_EQ(ReadCadFile(path), QByteArray("NEW"));
}

// Where the private folder cannot be made, or the old file may not be written,
// nothing is written at all: the control is never asked to write straight over
// the old file.
TEST(CadWriteSession, AFolderThatTakesNoNewFileOrAReadOnlyFileKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString inLocked = dir.filePath(QStringLiteral("locked/old.dxf"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    WriteOldFile(inLocked, "OLD");
    const QString readOnly = dir.filePath(QStringLiteral("kept.tlv"));
    WriteOldFile(readOnly, "KEPT");

    // Both guards are declared after dir, so they are destroyed before it removes the folder. They
    // must stay in place during the loop below.
    ReadOnlyFolder locked(dir.filePath(QStringLiteral("locked")));
    ReadOnlyFile kept(readOnly);
    QStringList refused;
    // Held tells whether the protection works for this user. A path is tested only if it does,
    // since some users can write regardless of permissions.
    if (locked.Held())
        refused << inLocked;
    if (kept.Held())
        refused << readOnly;
    if (refused.isEmpty())
        GTEST_SKIP() << "this user writes into read-only folders and files";
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        // The two files hold different text, so each is compared with its own earlier content.
        const QByteArray before = ReadCadFile(path);
        RecordingFactory recording;
        EXPECT_EQ(CadWriteSession::Write(path, CadPaper{}, 0, 0, {}, recording.Factory()),
                  CadWriteResult::SaveFailed);
        EXPECT_TRUE(recording.log->filter(QStringLiteral("SaveFile")).isEmpty());
        EXPECT_EQ(ReadCadFile(path), before);
        EXPECT_EQ(CadControl, nullptr);
    }
}

TEST(CadWriteSession, AnErrorInThePassReleasesTheControlAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.dxf"));
    WriteOldFile(path, "OLD");
    RecordingFactory recording;
    // The exception does not leave Write. It comes back as Failed, which is a different result
    // from SaveFailed for a save that could not be completed.
    const auto result = CadWriteSession::Write(
        path, CadPaper{}, 0, 0, [](CViewInfo&) { throw std::runtime_error("figure failed"); }, recording.Factory());
    EXPECT_EQ(result, CadWriteResult::Failed);
    // The global must be cleared on the error path too, or later drawing would reach a control
    // that is gone.
    EXPECT_EQ(CadControl, nullptr);
    EXPECT_EQ(ReadCadFile(path), QByteArray("OLD"));
    EXPECT_TRUE(recording.log->filter(QStringLiteral("SaveFile")).isEmpty());
}

TEST(CadWriteSession, NoControlIsAFailure)
{
    QTemporaryDir dir;
    bool drawn = false;
    // The factory returns a null pointer, and Write must stop before the drawing pass.
    const auto result = CadWriteSession::Write(
        dir.filePath(QStringLiteral("x.dxf")), CadPaper{}, 0, 0, [&](CViewInfo&) { drawn = true; },
        [](const QString&) { return std::unique_ptr<Brindle::_DBrindle2>(); });
    EXPECT_EQ(result, CadWriteResult::Failed);
    EXPECT_FALSE(drawn);
}

TEST(CadWriteSession, ResetsThePenBeforeThePass)
{
    QTemporaryDir dir;
    RecordingFactory recording;
    // These colours are global state that an earlier drawing could have left behind, and an export
    // must not start with them.
    TolvaOCXModule::SetCadColor(9);
    TolvaOCXModule::DateScaleTextColor() = 3;
    // Starts at -1, so a pass that never ran is not mistaken for one that saw colour 0.
    int16_t colourInPass = -1;
    CadWriteSession::Write(
        dir.filePath(QStringLiteral("x.tlv")), CadPaper{}, 0, 0,
        [&](CViewInfo&) { colourInPass = TolvaOCXModule::GetCadColor(); }, recording.Factory());
    EXPECT_EQ(colourInPass, 0);
    EXPECT_EQ(TolvaOCXModule::DateScaleTextColor(), 0);
}

// Runs a CAD write through the real control and opens the DXF file with a reader
// we did not write. Skipped while the control library cannot write DXF.
TEST(CadWriteSession, RealControlWritesADxfFileThatEzdxfReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.dxf"));
    // With no factory argument, Write creates the real control.
    const auto result = CadWriteSession::Write(path, CadPaper{}, 10.0, 8.5, [](CViewInfo& view) {
        TolvaOCXModule::SetCadColor(4);
        SaveDXFModule::CadLine(0, view.rate(), 0, 0, 100, 50);
        SaveDXFModule::CadCircle(0, view.rate(), 100, 50, 5);
    });
    if (result != CadWriteResult::Saved)
        GTEST_SKIP() << "the CAD control cannot write DXF files yet";

    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";

    // Searches each layout, because the shapes may lie in model space or on a paper sheet. A line
    // counts whether it is stored as LINE or as either kind of polyline.
    const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
circles, lines = [], 0
for layout in doc.layouts:
    circles += [[c.dxf.center.x, c.dxf.center.y, c.dxf.radius] for c in layout.query('CIRCLE')]
    lines += len(layout.query('LINE LWPOLYLINE POLYLINE'))
print(json.dumps({'circles': circles, 'lines': lines}))
)");
    const IndependentReaders::PythonRun reader = IndependentReaders::RunPython(script, {path}, 60000);
    ASSERT_TRUE(reader.ok) << reader.failure.toStdString();
    // Output that is not valid JSON gives an empty object, which reads as 0 lines and fails the
    // next check.
    const QJsonObject found = QJsonDocument::fromJson(reader.output).object();
    EXPECT_GE(found.value(QStringLiteral("lines")).toInt(), 1);
    const auto circles = found.value(QStringLiteral("circles")).toArray();
    ASSERT_EQ(circles.size(), 1);
    // Paper millimetres from the lower-left corner, possibly scaled by the drawing.
    const auto circle = circles.at(0).toArray();
    // The circle was drawn with radius 5, so the radius found divided by 5 is the scale of the
    // drawing. With the scale taken out, the centre is 100 + 10 = 110 and 50 + 8.5 = 58.5.
    const double scale = circle.at(2).toDouble() / 5.0;
    // Stops here on a zero radius, because the next checks divide by the scale.
    ASSERT_GT(scale, 0.0);
    EXPECT_NEAR(circle.at(0).toDouble() / scale, 110.0, 1e-6);
    EXPECT_NEAR(circle.at(1).toDouble() / scale, 58.5, 1e-6);
}
