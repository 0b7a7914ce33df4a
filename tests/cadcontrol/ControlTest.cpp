/*
 * Drives the control the way a host does: by direct calls, by dispatch number through Invoke, and
 * through files chosen by extension. Effects are read back from Document() and State(), while
 * message and about boxes go to hooks that record them. The Invoke tests build on each other:
 * first fitting arguments for each identifier in a table, then calls that must be refused without
 * effect, then one long session that checks conversion and the values written back into the
 * argument list.
 */
#include "cadcontrol/module/CBrindleCtrl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Brindle;

namespace ControlTestSupport {

// A control whose message and about boxes are recorded instead of shown.
struct QuietControl {
    // The hooks capture this, so the object has to stay where it was built. They are set in the
    // body, when the members they write to already exist.
    QuietControl()
    {
        control.showMessage = [this](const QString& text) { messages.append(text); };
        control.showAboutBox = [this] { ++aboutBoxes; };
    }

    void DrawLine()
    {
        control.CreateLine();
        control.AddPoint(0, 0);
        control.AddPoint(10, 10);
        control.EntryShape();
    }

    CBrindleCtrl control;
    QStringList messages;
    int aboutBoxes = 0;
};

// An empty record in a QVariant, as a caller passes it to the query calls to be filled.
QVariant Record()
{
    return QVariant::fromValue(ShapeRecordData{});
}

// Gives 1.0, 2.0 and so on up to n. Reals(3) is {1, 2, 3}, so neighbouring arguments differ.
QVariantList Reals(int n)
{
    QVariantList list;
    for (int i = 0; i < n; ++i)
        list.append(1.0 + i);
    return list;
}

} // namespace ControlTestSupport

using namespace ControlTestSupport;

TEST(BrindleControl, NewControlDefaults)
{
    QuietControl q;
    EXPECT_EQ(q.control.GetFieldOrignX(), 0.0);
    EXPECT_EQ(q.control.GetFieldOrignY(), 0.0);
    EXPECT_TRUE(q.control.GetStaticBorder());
    EXPECT_FALSE(q.control.GetClientBorder());
    // A control created without a parent still has a window.
    EXPECT_NE(q.control.Window(), nullptr);
    EXPECT_TRUE(q.control.Document().shapes.IsEmpty());
}

TEST(BrindleControl, FileKindByTheExactExtension)
{
    using K = CBrindleCtrl::FileKind;
    // The extension counts in all lower or all upper case, not mixed: .dxf and .DXF are known,
    // .Dxf is not. It is what follows the last dot of the last path part, where both slash and
    // backslash separate parts, so a dot in a folder name does not count. A trailing space makes
    // the extension unknown, and a name that is nothing but the extension is accepted.
    const struct {
        const char* path;
        K kind;
    } cases[] = {
        {"/d/a.tlv", K::Native},      {"/d/a.TLV", K::Native},     {"/d/a.Tlv", K::Unknown},
        {"/d/a.dxf", K::Dxf},         {"/d/a.DXF", K::Dxf},        {"/d/a.Dxf", K::Unknown},
        {"/d/a.sfc", K::SxfStep},     {"/d/a.SFC", K::SxfStep},    {"/d/a.p21", K::SxfStep},
        {"/d/a.P21", K::SxfStep},     {"/d/a.txt", K::Unknown},    {"/d/a.tlv.bak", K::Unknown},
        {"/d.tlv/a", K::Unknown},     {"C:\\d.dxf\\a", K::Unknown}, {"C:\\d\\a.dxf", K::Dxf},
        {"/d/.tlv", K::Native},       {"", K::Unknown},            {"/d/a.tlv ", K::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBrindleCtrl::FileKindOf(QString::fromLatin1(c.path)), c.kind) << c.path;
}

TEST(BrindleControl, LoadFileEmptiesTheDrawingWhateverTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // None of these files exists. The first two names have no known kind because of mixed case or
    // a foreign extension. Only the .p21 and .SFC names produce a message; the others fail
    // silently.
    const struct {
        const char* name;
        bool messageShown;
    } cases[] = {
        {"drawing.Dxf", false}, {"drawing.txt", false}, {"missing.tlv", false},
        {"missing.dxf", false}, {"missing.p21", true},  {"missing.SFC", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietControl q;
        // Renames a layer, empties the line type table and adds a shape, so that each part of the
        // reset can be seen: the name returns to "1", the table to its nine entries and the shapes
        // to none.
        q.control.SetLayerName(1, QStringLiteral("a"), QStringLiteral("b"));
        q.control.InitLineType();
        q.DrawLine();
        EXPECT_FALSE(q.control.LoadFile(dir.filePath(QString::fromLatin1(c.name))));
        const CFerruleWinDoc& doc = q.control.Document();
        EXPECT_TRUE(doc.shapes.IsEmpty());
        EXPECT_EQ(doc.layers.GetLayer(1)->name, QStringLiteral("1"));
        EXPECT_EQ(doc.lineTypes.size(), 9);
        EXPECT_EQ(q.messages,
                  c.messageShown ? QStringList{QStringLiteral("ファイルを読み込めませんでした。(-1)")} : QStringList{});
    }
}

TEST(BrindleControl, SaveFileWithAnUnknownExtensionWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"drawing.txt", "drawing.Tlv", "drawing"}) {
        QuietControl q;
        q.DrawLine();
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_FALSE(q.control.SaveFile(path)) << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
    }
    // Looks at the whole folder, so output under some other name would be noticed as well.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(BrindleControl, InitializeReplacesTheDrawingButKeepsTheControlSettings)
{
    QuietControl q;
    // The values differ from those of a new control, so what is kept and what is reset can be told
    // apart. Origin, shapes, real scale and zoom go back to their start; colour mode, borders and
    // background colour stay.
    q.control.SetCoordSpacifyRealscale(1, 0, 0, 123.0, 456.0);
    q.control.SetUseColorType(1);
    q.control.SetClientBorder(true);
    q.control.SetStaticBorder(false);
    q.control.SetBackColor(0x102030);
    q.DrawLine();
    EXPECT_EQ(q.control.GetFieldOrignX(), 123.0);
    EXPECT_EQ(q.control.GetFieldOrignY(), 456.0);

    q.control.Initialize();
    EXPECT_EQ(q.control.GetFieldOrignX(), 0.0);
    EXPECT_TRUE(q.control.Document().shapes.IsEmpty());
    EXPECT_FALSE(q.control.Document().realScale);
    EXPECT_EQ(q.control.State().view->zoom, 1.0);
    EXPECT_EQ(q.control.State().colorMode, 1);
    EXPECT_TRUE(q.control.GetClientBorder());
    EXPECT_FALSE(q.control.GetStaticBorder());
    EXPECT_EQ(q.control.GetBackColor(), 0x102030);
}

TEST(BrindleControl, CallFiftyFiveCentresTheViewOnARealScaleSheet)
{
    QuietControl q;
    q.control.Window();
    QVariantList none;
    // Without a real-scale setting the call leaves the view origin at 0.
    q.control.Invoke(DispLaterBuild55, none);
    EXPECT_EQ(q.control.State().view->origin.x, 0.0);
    q.control.SetPaperInfo(1, 1, 10.0, 0.0, 0.0);
    // The view has to move to the paper origin (420.5, 297), the second and third arguments, and
    // not to the real origin (2000, 3000).
    q.control.SetCoordSpacifyRealscale(1, 420.5, 297.0, 2000.0, 3000.0);
    q.control.Invoke(DispLaterBuild55, none);
    EXPECT_EQ(q.control.State().view->origin.x, 420.5);
    EXPECT_EQ(q.control.State().view->origin.y, 297.0);
}

TEST(BrindleControl, AboutBoxGoesThroughItsHook)
{
    QuietControl q;
    q.control.AboutBox();
    QVariantList none;
    bool ok = false;
    q.control.Invoke(DispAboutBox, none, &ok);
    EXPECT_TRUE(ok);
    // One count for the direct call and one for the dispatched one, so both paths end in the same
    // hook.
    EXPECT_EQ(q.aboutBoxes, 2);
    EXPECT_TRUE(q.messages.isEmpty());
}

TEST(BrindleControl, WindowDeletedByItsParentFirst)
{
    // Qt deletes child widgets together with their parent, so here the window goes while the
    // control lives on. The control has to notice this and return null instead of a dangling
    // pointer.
    auto parent = std::make_unique<QWidget>();
    auto control = std::make_unique<CBrindleCtrl>(parent.get());
    EXPECT_EQ(control->Window()->parentWidget(), parent.get());
    parent.reset();
    EXPECT_EQ(control->Window(), nullptr);
    // These calls have to work without a window, and the scale must still reach the document.
    control->SetPropScale(100);
    control->UpdateView();
    control->SetMouseWheel(1);
    EXPECT_EQ(control->Document().nextScale, 100);
    // The destructor must not delete the window a second time.
    control.reset();
}

TEST(BrindleControl, InvokeAcceptsEveryDispatchIdentifier)
{
    // Border and background colour appear twice: without an argument they are read, with one they
    // are written. Reals(8) + {0, 1} joins two lists into ten arguments, whereas the Reals(2) at
    // the end of DispAddLineType2 is a single argument that is itself a list.
    const struct {
        int32_t id;
        QVariantList args;
    } cases[] = {
        {DispClientBorder, {}},
        {DispClientBorder, {true}},
        {DispStaticBorder, {}},
        {DispStaticBorder, {0}},
        {DispAddPoint, {1.0, 2.0}},
        {DispEntryShape, {}},
        {DispLoadFile, {QStringLiteral("/nonexistent/a.txt")}},
        {DispSaveFile, {QStringLiteral("/nonexistent/a.txt")}},
        {DispCreateLine, {}},
        {DispUpdateView, {}},
        {DispSetPaperInfo, {3, 1, 10.0, 0.0, 0.0}},
        {DispSetDefaultLineType, {}},
        {DispInitLineType, {}},
        {DispSetLayerName, {1, QStringLiteral("a"), QStringLiteral("b")}},
        {DispSetPropScale, {500}},
        {DispSetPropLineType, {2}},
        {DispSetPropLayer, {3}},
        {DispSetPropGroup, {4}},
        {DispCreateCircle, Reals(3)},
        {DispCreateArc, Reals(5)},
        {DispCreateEllipseCs, Reals(5)},
        {DispCreateEllipseOp, Reals(7)},
        {DispCreateSplineSc, {}},
        {DispCreateSplineOp, {}},
        {DispCreateCrossHatch, {1, 1.0, 2.0, 45.0}},
        {DispCreatePatternHatch, {QStringLiteral("a.hat")}},
        {DispCreateArrow, {QStringLiteral("A"), 1.0, 2.0, 3.0}},
        {DispCreateSizeLine, Reals(8) + QVariantList{0, 1}},
        {DispSetCoordSpacifyOnthePaper, {}},
        {DispSetCoordSpacifyRealscale, {1, 0.0, 0.0, 10.0, 20.0}},
        {DispAddLineType, {QStringLiteral("n"), 0, 1, 0xFF, 0xFFFF}},
        {DispCreateText, {QStringLiteral("t"), 1.0, 2.0, 3.0, 3.0, 0.0, 0.0, 22}},
        {DispInitialize, {}},
        {DispQueryShape, {0, Record()}},
        {DispEndQueryShape, {Record()}},
        {DispPreQueryShape, {Record(), 0, QString()}},
        {DispGetLayerInfo, {0, 0}},
        {DispSetSizeLineExt, {0, 1, QString(), 1, 0.0, 0.0}},
        {DispSetDependLinetypeId, {1, 2}},
        {DispCreateSizeLine2, Reals(8) + QVariantList{0, 1, 3} + Reals(5)},
        {DispSetUseColorType, {1}},
        {DispCreateArrow2, {QStringLiteral("A"), 1.0, 2.0, 3.0, 4.0}},
        {DispGetFieldOrignX, {}},
        {DispGetFieldOrignY, {}},
        {DispSetSenSyakudo, Reals(4)},
        {DispSetDXFColorKind, {2}},
        {DispSetMouseWheel, {1}},
        {DispCreateArrow3, {QStringLiteral("A"), 1.0, 2.0, 3.0, 4.0, 2, 0, 0.0}},
        {DispAddLineType2, {QStringLiteral("n"), 1, 2, 0.35, 0xFF, 0xFFFF, 2, Reals(2)}},
        {DispLaterBuild48, {7}},
        {DispLaterBuild55, {}},
        {DispBackColor, {}},
        {DispBackColor, {0x00FF00}},
        {DispAboutBox, {}},
    };
    for (const auto& c : cases) {
        QuietControl q;
        // Invoke takes the list by reference and may write results into it, so it gets a copy and
        // the table stays constant.
        QVariantList args = c.args;
        bool ok = false;
        q.control.Invoke(c.id, args, &ok);
        // ok says that the identifier and its arguments fitted, not that the call achieved
        // anything: loading a file that does not exist counts as accepted here.
        EXPECT_TRUE(ok) << "id " << c.id << " with " << c.args.size() << " arguments";
    }
}

TEST(BrindleControl, InvokeRejectsWhatDoesNotFitAndCallsNothing)
{
    // The rows cover unknown identifiers, too few or too many arguments, and values that do not
    // convert. 70000 and 1.5e10 are beyond a 16-bit number, and the text "1.5" is no whole number.
    // A plain 5 is refused where a record belongs, and a record where a number belongs. One bad
    // entry inside the dash list refuses the whole call.
    const struct {
        int32_t id;
        QVariantList args;
    } cases[] = {
        {0, {}},
        {49, {}},
        {54, {}},
        {56, {}},
        {-500, {}},
        {-600, {}},
        {DispAddPoint, {1.0}},
        {DispAddPoint, {1.0, 2.0, 3.0}},
        {DispAddPoint, {QStringLiteral("abc"), 2.0}},
        {DispAddPoint, {1.0, QVariant()}},
        {DispAddPoint, {1.0, Record()}},
        {DispSetPropScale, {70000}},
        {DispSetPropScale, {1.5e10}},
        {DispSetPropScale, {QStringLiteral("1.5")}},
        {DispSetPropScale, {}},
        {DispCreateSizeLine, Reals(8)},
        {DispQueryShape, {0, 5}},
        {DispQueryShape, {QStringLiteral("x"), Record()}},
        {DispPreQueryShape, {Record(), 0}},
        {DispGetLayerInfo, {0, QStringLiteral("x")}},
        {DispAddLineType2, {QStringLiteral("n"), 1, 2, 0.35, 0xFF, 0xFFFF, 2, QVariantList{1.0, QStringLiteral("x")}}},
        {DispClientBorder, {true, false}},
        {DispBackColor, {1, 2}},
        {DispEntryShape, {1}},
        {DispLaterBuild48, {}},
        {DispLaterBuild55, {1}},
        {DispAboutBox, {1}},
    };
    for (const auto& c : cases) {
        QuietControl q;
        // With a line pending, an AddPoint that slipped through would leave a point behind.
        q.control.CreateLine();
        QVariantList args = c.args;
        // Starts as true, so Invoke has to clear it itself.
        bool ok = true;
        const QVariant result = q.control.Invoke(c.id, args, &ok);
        EXPECT_FALSE(ok) << "id " << c.id << " with " << c.args.size() << " arguments";
        EXPECT_FALSE(result.isValid());
        // Nothing was called: the pending line has no point and the settings are as they were.
        EXPECT_EQ(static_cast<const CLine&>(*q.control.Document().pending).GetSize(), 0);
        EXPECT_EQ(q.control.Document().nextScale, 1000);
        EXPECT_EQ(q.aboutBoxes, 0);
    }
}

TEST(BrindleControl, InvokeConvertsArgumentsAndWritesResultsBack)
{
    QuietControl q;
    CBrindleCtrl& c = q.control;
    // args is a copy of its own that Invoke may change. The pair returns the result first and the
    // list as it stands after the call second, which is how output arguments are read below.
    auto call = [&c](int32_t id, QVariantList args) {
        bool ok = false;
        const QVariant result = c.Invoke(id, args, &ok);
        EXPECT_TRUE(ok) << id;
        return std::make_pair(result, args);
    };

    call(DispSetCoordSpacifyRealscale, {true, 0, 0, 1000, 2000});
    call(DispSetPropScale, {QStringLiteral("500")});
    call(DispSetPropLayer, {qlonglong{4}});
    call(DispSetLayerName, {4, QStringLiteral("計器"), QStringLiteral("KEIKI")});
    call(DispCreateLine, {});
    call(DispAddPoint, {1000, 2000});
    // Text and float both convert to double. In metres at 1:500 this point lies 1.5 * 1000 / 500 =
    // 3 mm right of the paper origin and 1 mm above it, and the query below has to turn that back
    // into 1001.5 and 2000.5.
    call(DispAddPoint, {QStringLiteral("1001.5"), 2000.5f});
    call(DispEntryShape, {});
    // The nine default line types occupy indexes 0 to 8, so the new one gets 9.
    EXPECT_EQ(call(DispAddLineType, {QStringLiteral("n"), 0, 1, 0xFF, 0xFFFF}).first.toInt(), 9);
    EXPECT_EQ(call(DispGetFieldOrignY, {}).first.toDouble(), 2000.0);

    // An empty QVariant is accepted in place of the record and comes back holding a
    // ShapeRecordData, which then goes into the next call.
    auto [count, preArgs] = call(DispPreQueryShape, {QVariant(), 1, QStringLiteral("KEIKI")});
    EXPECT_EQ(count.toInt(), 1);
    ASSERT_EQ(preArgs[0].metaType(), QMetaType::fromType<ShapeRecordData>());

    // The 0 is a position in the selection made just before, and the result 1 is the kind of a
    // line.
    auto [kind, queryArgs] = call(DispQueryShape, {0, preArgs[0]});
    EXPECT_EQ(kind.toInt(), 1);
    const auto record = queryArgs[1].value<ShapeRecordData>();
    EXPECT_EQ(record.layer, 4);
    EXPECT_EQ(record.scale, 500);
    ASSERT_EQ(record.pointCount, 2);
    EXPECT_NEAR(record.x[1], 1001.5, 1e-9);
    EXPECT_NEAR(record.y[1], 2000.5, 1e-9);

    const QVariantList endArgs = call(DispEndQueryShape, {queryArgs[1]}).second;
    EXPECT_EQ(endArgs[0].value<ShapeRecordData>().pointCount, 0);

    // The layer's export name is the result, and the number of shapes on it comes back through the
    // second argument.
    auto [name, infoArgs] = call(DispGetLayerInfo, {4, QVariant()});
    EXPECT_EQ(name.toString(), QStringLiteral("KEIKI"));
    EXPECT_EQ(infoArgs[1].toInt(), 1);

    // The dashes run from 0.5 to 12.5 in 25 steps. Only the first 20 are kept, so the last one is
    // 0.5 * 20 = 10.
    QVariantList dashes;
    for (int i = 0; i < 25; ++i)
        dashes.append(0.5 * (i + 1));
    const int index = call(DispAddLineType2, {QStringLiteral("n"), 1, 2, 0.35, 0xFF, 0xFFFF, 25, dashes}).first.toInt();
    EXPECT_EQ(index, 10);
    EXPECT_EQ(c.Document().lineTypes.GetLtype(index)->dashes.size(), 20u);
    EXPECT_EQ(c.Document().lineTypes.GetLtype(index)->dashes.back(), 10.0);
    // A count beyond the caller's list takes only what was passed.
    const int short_ = call(DispAddLineType2, {QStringLiteral("n"), 1, 2, 0.35, 0xFF, 0xFFFF, 5, 2.5}).first.toInt();
    // The bare 2.5 is taken as a list of one, and the count of 5 adds nothing after it.
    EXPECT_EQ(c.Document().lineTypes.GetLtype(short_)->dashes, std::vector<double>{2.5});

    call(DispStaticBorder, {false});
    EXPECT_FALSE(call(DispStaticBorder, {}).first.toBool());
    call(DispBackColor, {0x123456});
    EXPECT_EQ(call(DispBackColor, {}).first.toInt(), 0x123456);
    call(DispSetUseColorType, {1});
    EXPECT_EQ(c.State().colorMode, 1);

    // The mixed-case extension has no known kind, yet the drawing is emptied all the same.
    call(DispLoadFile, {QStringLiteral("/nonexistent/a.Dxf")});
    EXPECT_TRUE(c.Document().shapes.IsEmpty());
    // The load reports false as its result, while call still expects ok to be true.
    EXPECT_FALSE(call(DispLoadFile, {QStringLiteral("/nonexistent/a.Dxf")}).first.toBool());
}
