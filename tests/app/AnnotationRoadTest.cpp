// Leaders, dimension lines and bars placed by the user in the sheet window of
// the composed program: the add button pressed, the points clicked on the
// picture, the add dialog answered; then each list editor opened from its
// button edits the sheet's own figures while it is open; the site saved,
// opened again with every annotation, and saved in an older format that
// reads back.

#include "IndependentReaders.h"
#include "SheetSiteFixture.h"

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "common/ProgramSettings.h"
#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "files/SystemModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QTableView>
#include <QTemporaryDir>

namespace {

const QString RoadSheetCaption = QStringLiteral("変位図");

class AnnotationRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets({RoadSheetCaption}, [](CDrawInfo& sheet) {
            sheet.PaperInfo().SetPaperSize(A4);
            sheet.PaperInfo().PaperView = Landscape;
            sheet.GraphInfo().OrgX = 20.0;
            sheet.GraphInfo().OrgY = 30.0;
            sheet.GraphInfo().DateStart = Day(2024, 4, 1);
            sheet.GraphInfo().DateEnd = Day(2025, 3, 31);
        });
        OpenSheet();
    }

    void OpenSheet()
    {
        ASSERT_NE(Open(), nullptr);
        DoubleClick(SheetLeaf(RoadSheetCaption));
        ASSERT_EQ(Documents().size(), 1);
        sheet = Sheet();
        ASSERT_NE(sheet, nullptr);
        form = dynamic_cast<PaperForm*>(sheet->PaperView());
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
    }

    static CDrawInfo* Sheet()
    {
        ColDrawInfo& sheets = ProgramSheets::Current();
        const int32_t i = sheets.GetIdFromName(RoadSheetCaption, true);
        return i < 0 ? nullptr : sheets.Item(i);
    }

    // Presses the add button, then clicks the picture at the given fractions of
    // its size; answers the graph points the window measured.
    QList<QPointF> Place(const char* addButton, const QList<QPointF>& fractions)
    {
        ClickButton(form->Toolbar(), form->ToolbarAction(QString::fromLatin1(addButton)));
        QWidget& picture = form->Picture();
        QList<QPointF> graph;
        for (const QPointF& f : fractions) {
            const QPoint at(int(picture.width() * f.x()), int(picture.height() * f.y()));
            QTest::mouseMove(&picture, at);
            const QPointF mm(at.x() * 25.4 / picture.logicalDpiX(), at.y() * 25.4 / picture.logicalDpiY());
            graph << sheet->WindowToGraph(form->ViewInfo, mm.x(), mm.y());
            QTest::mouseClick(&picture, Qt::LeftButton, {}, at);
        }
        Settle();
        return graph;
    }

    // Types the first text into the add dialog and answers OK.
    static void AnswerAdd(const QString& expectedCaption, const QString& text, QString* caption)
    {
        OnModalOnceShown<QDialog>([expectedCaption, text, caption](QDialog& dialog) {
            *caption = dialog.windowTitle();
            QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>(QStringLiteral("Text0"));
            if (boxes.isEmpty())
                boxes = dialog.findChildren<QLineEdit*>(QStringLiteral("Text_0"));
            if (!boxes.isEmpty())
                TypeInto(boxes.first(), text);
            else
                ADD_FAILURE() << "no first text box in " << expectedCaption.toStdString();
            SaveShot(dialog, expectedCaption);
            if (QPushButton* ok = ButtonCaptioned(dialog, QStringLiteral("OK")))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    }

    // Opens a list editor from its button; `edit` acts while it is open.
    void InEditor(const char* listButton, const QString& caption, const std::function<void(QDialog&)>& edit)
    {
        bool opened = false;
        OnModalOnceShown<QDialog>([&](QDialog& editor) {
            opened = true;
            EXPECT_EQ(editor.windowTitle(), caption);
            edit(editor);
            SaveShot(editor, caption);
            QTest::mouseClick(Child<QPushButton>(editor, QStringLiteral("OkButton")), Qt::LeftButton);
        });
        QAction* action = form->ToolbarAction(QString::fromLatin1(listButton));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << listButton;
        ClickButton(form->Toolbar(), action);
        Settle();
        EXPECT_TRUE(opened) << listButton;
    }

    // Types into a cell of the editor's grid as a user does, ending with Enter.
    static void TypeIntoCell(QDialog& editor, int32_t col, int32_t row, const QString& text)
    {
        auto* view = Child<SpreadGrid>(editor, QStringLiteral("figSpread"))->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QModelIndex index = view->model()->index(row - 1, col - 1);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        for (const QChar c : text)
            TypeText(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    static constexpr int16_t A4 = 5;
    static constexpr int16_t Landscape = 2;
    CDrawInfo* sheet = nullptr;
    PaperForm* form = nullptr;
};

TEST_F(AnnotationRoadTest, EveryAnnotationIsPlacedListedEditedSavedAndReadBack)
{
    // A leader: the pointed point, then the text point.
    QString caption;
    AnswerAdd(QStringLiteral("引出線の追加"), QStringLiteral("豪雨"), &caption);
    const QList<QPointF> leaderPoints = Place("GR_QUOTE", {QPointF(0.4, 0.5), QPointF(0.5, 0.35)});
    EXPECT_EQ(caption, QStringLiteral("引出線の追加"));
    ASSERT_EQ(sheet->LstQuote.count(), 1);
    const auto* leader = static_cast<const CFigQuote*>(sheet->LstQuote.Item(1));
    EXPECT_EQ(leader->str(), QStringLiteral("豪雨"));
    EXPECT_NEAR(leader->mP1X, leaderPoints[0].x(), 0.5);
    EXPECT_NEAR(leader->mP2Y, leaderPoints[1].y(), 0.5);
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_TRUE(OpenGenba.Changed);

    // 水平, 垂直 and 寸法: three clicks each, the kinds 1, 2 and 0.
    struct Dimension {
        const char* button;
        int32_t type;
        const char* text;
    };
    for (const Dimension d : {Dimension{"GR_DIMENSIONH", 1, "区間A"}, Dimension{"GR_DIMENSIONV", 2, "深さB"},
                              Dimension{"GR_DIMENSION", 0, "斜距離C"}}) {
        AnswerAdd(QStringLiteral("寸法線"), QString::fromUtf8(d.text), &caption);
        Place(d.button, {QPointF(0.3, 0.7), QPointF(0.6, 0.6), QPointF(0.45, 0.8)});
        const auto* line = static_cast<const CFigDimensionLine*>(sheet->LstDimension.Item(sheet->LstDimension.count()));
        ASSERT_NE(line, nullptr) << d.button;
        EXPECT_EQ(line->DimensionType, d.type) << d.button;
        EXPECT_EQ(line->str(), QString::fromUtf8(d.text));
    }
    EXPECT_EQ(sheet->LstDimension.count(), 3);

    // A bar: two opposite corners.
    AnswerAdd(QStringLiteral("バーの追加"), QStringLiteral("対策工"), &caption);
    Place("GR_BAR", {QPointF(0.35, 0.25), QPointF(0.7, 0.3)});
    EXPECT_EQ(caption, QStringLiteral("バーの追加"));
    ASSERT_EQ(sheet->lstbar.count(), 1);
    EXPECT_EQ(sheet->lstbar.Item(1)->FigType(), CFigBar::TypeCode);
    SaveShot(*Documents()[0], QStringLiteral("AnnotatedSheetWindow"));

    // Each list edits the sheet's own figures while it is open.
    InEditor("GR_SETQUOTE", QStringLiteral("グラフ内引出線一覧"), [this](QDialog& editor) {
        TypeIntoCell(editor, 10, 1, QStringLiteral("豪雨の日"));
        EXPECT_EQ(static_cast<const CFigQuote*>(sheet->LstQuote.Item(1))->str(), QStringLiteral("豪雨の日"));
    });
    InEditor("GR_SETDIMENSION", QStringLiteral("グラフ内寸法線一覧"), [this](QDialog& editor) {
        editor.findChild<QPushButton*>(QStringLiteral("DeleteRowButton"))->click();
        EXPECT_EQ(sheet->LstDimension.count(), 2);
    });
    InEditor("GR_SETBAR", QStringLiteral("グラフ内バー一覧"), [this](QDialog& editor) {
        TypeIntoCell(editor, 15, 1, QStringLiteral("工期"));
        EXPECT_EQ(static_cast<const CFigBar*>(sheet->lstbar.Item(1))->str(), QStringLiteral("工期"));
    });

    // Saved, opened again: all there.
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuGenbaSave")));
    OpenSheet();
    ASSERT_EQ(sheet->LstQuote.count(), 1);
    EXPECT_EQ(static_cast<const CFigQuote*>(sheet->LstQuote.Item(1))->str(), QStringLiteral("豪雨の日"));
    EXPECT_EQ(sheet->LstDimension.count(), 2);
    ASSERT_EQ(sheet->lstbar.count(), 1);
    EXPECT_EQ(static_cast<const CFigBar*>(sheet->lstbar.Item(1))->str(), QStringLiteral("工期"));

    // The older format that holds leaders and dimension lines reads them back.
    answer = QMessageBox::Ok;
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuGenbaTX4Save")));
    const QString path = SystemModule::OldVersionFolder(4) + QLatin1Char('/') + siteName + QLatin1Char('/') + RoadSheetCaption
                       + QStringLiteral(".grf");
    BinaryReader r(ReadFile(path));
    QString version;
    ASSERT_EQ(FileModule::ReadFileHeader(r, QString::fromLatin1(DataFileSignature::Draw), version),
              FileModule::HeaderCheckResult::OlderVersion);
    CDrawInfo old;
    old.FileLoad(r, 0, version, QString());
    EXPECT_EQ(old.LstQuote.count(), 1);
    EXPECT_EQ(old.LstDimension.count(), 2);
}

// Opened from the main menu rather than the window's buttons, a list whose
// freeze box the user ticked lets the picture go when it closes.
TEST_F(AnnotationRoadTest, AListOpenedFromTheMainMenuLetsAFreezeFromItsBoxGo)
{
    struct Route {
        const char* caption;
        const char* command;
    };
    const Route routes[] = {
        {"グラフ内文字列一覧", "mnuGraphTextList"},
        {"グラフ内引出線一覧", "mnuGraphQuote(1)"},
        {"グラフ内寸法線一覧", "mnuGraphDimensions(3)"},
        {"グラフ内バー一覧", "mnuGraphBarList"},
    };
    ASSERT_EQ(ProgramSheets::Current().ActiveDI(), sheet);
    for (const Route& route : routes) {
        SCOPED_TRACE(route.caption);
        ProgramSettings.SheetScreenFixed = 0;
        bool frozen = false;
        QString caption;
        OnModalOnceShown<QDialog>([&](QDialog& editor) {
            caption = editor.windowTitle();
            QTest::mouseClick(Child<QCheckBox>(editor, QStringLiteral("FixedScreenCheckbox")), Qt::LeftButton);
            frozen = sheet->FixedScreen;
            QTest::mouseClick(Child<QPushButton>(editor, QStringLiteral("OkButton")), Qt::LeftButton);
        });
        ASSERT_TRUE(Frame().Menus().Run(QString::fromLatin1(route.command)));
        Settle();
        EXPECT_EQ(caption, QString::fromUtf8(route.caption));
        EXPECT_TRUE(frozen) << "the box froze the picture";
        EXPECT_FALSE(sheet->FixedScreen);
        EXPECT_NE(ProgramSettings.SheetScreenFixed, 0) << "the box stays the standing choice";
    }
    ProgramSettings.SheetScreenFixed = 0;
}

// The window's CAD button asks for the file in the real save dialog, which
// starts at the sheet's caption; a name typed with .dxf and Enter writes a
// drawing that another reader opens with the sheet's texts.
TEST_F(AnnotationRoadTest, TheCadButtonSavesTheSheetWhereTheUserSays)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "ezdxf is not installed";
    QString caption;
    AnswerAdd(QStringLiteral("引出線の追加"), QStringLiteral("豪雨"), &caption);
    Place("GR_QUOTE", {QPointF(0.4, 0.5), QPointF(0.5, 0.35)});
    ASSERT_EQ(sheet->LstQuote.count(), 1);
    sheet->IsChanged = false;
    OpenGenba.Changed = false;

    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("変位図-cad.dxf"));
    OnModalOnceShown<QFileDialog>([&target](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CAD File として保存"));
        EXPECT_EQ(dialog.nameFilters().size(), 5);
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("tlv"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), RoadSheetCaption) << "the sheet's caption as the name";
        SaveShot(dialog, QStringLiteral("CadFileDialog"));
        name->setFocus();
        name->selectAll();
        TypeText(name, target);
        QTest::keyClick(name, Qt::Key_Return);
    });
    ClickButton(form->Toolbar(), form->ToolbarAction(QStringLiteral("GR_DXFSAVE")));
    Settle();
    ASSERT_TRUE(QFileInfo::exists(target));
    const IndependentReaders::DxfSummary read = IndependentReaders::ReadDxf(target);
    EXPECT_EQ(read.errors, 0) << read.failure.toStdString();
    EXPECT_TRUE(read.texts.contains(QStringLiteral("豪雨"))) << read.texts.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(sheet->IsChanged) << "an export changes nothing of the sheet";
    EXPECT_FALSE(OpenGenba.Changed);
}

} // namespace
