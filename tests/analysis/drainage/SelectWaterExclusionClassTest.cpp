// The chooser of a new threshold effective-rainfall sheet, driven as a user
// does: the two analyses, the chosen one's template read into a new sheet
// named after the site's count as the window closes through OK, and no sheet
// for Cancel, the close box, or a template it cannot trust.

#include "AnalysisTemplateChooserTest.h"
#include "WindowDriving.h"

#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "document/FigureFactory.h"
#include "document/elements/CFigText.h"

#include <QGroupBox>
#include <QLabel>

namespace {

class SelectWaterExclusionClassTest : public AnalysisTemplateChooserTest {
protected:
    void SetUp() override
    {
        AnalysisTemplateChooserTest::SetUp();
        FigureFactory::Register(CFigText::TypeCode, [] { return std::make_unique<CFigText>(); });
        for (int32_t index = 0; index < SelectWaterExclusionClass::ClassCount; ++index)
            Put(index, TemplateOf(index));
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigText::TypeCode);
        AnalysisTemplateChooserTest::TearDown();
    }

    // A template of one text figure holding the analysis' file name, so that
    // each file is told apart; its header carries `headerVersion` and its
    // record is written as `recordVersion` writes it.
    static QByteArray TemplateOf(int32_t index, const char* signature = DataFileSignature::Template,
                                 const QString& headerVersion = QStringLiteral("7.03.000"),
                                 const QString& recordVersion = QStringLiteral("7.03.000"))
    {
        CDrawInfo sheet;
        sheet.Caption = QStringLiteral("テンプレートの名前");
        auto figure = std::make_unique<CFigText>();
        figure->SetStr(SelectWaterExclusionClass::WaterExclusionTemplateName(index));
        sheet.LstFigure.Add(std::move(figure));
        return TemplateBytes(sheet, signature, headerVersion, recordVersion);
    }

    // A template whose sheet record says a newer program wrote it.
    static QByteArray NewerRecordTemplate()
    {
        QByteArray bytes = TemplateOf(0);
        bytes[FileModule::HeaderLength] = char(bytes[FileModule::HeaderLength] + 1);
        return bytes;
    }

    QString PathOf(int32_t index) const
    {
        return TemplatePath(SelectWaterExclusionClass::WaterExclusionTemplateName(index));
    }

    void Put(int32_t index, const QByteArray& bytes) const
    {
        PutTemplate(SelectWaterExclusionClass::WaterExclusionTemplateName(index), bytes);
    }

    static QRadioButton* Option(SelectWaterExclusionClass& form, int index)
    {
        return Child<QRadioButton>(form, QStringLiteral("optCalcClass_%1").arg(index));
    }

    static void ClickOption(SelectWaterExclusionClass& form, int index) { ClickMark(Option(form, index)); }

    static void Click(SelectWaterExclusionClass& form, const char* button) { ClickButton(form, button); }

    // The text of the figure of the sheet read, which names the template.
    static QString TemplateRead(const SelectWaterExclusionClass& form)
    {
        if (!form.CLSDrawInfo || form.CLSDrawInfo->LstFigure.count() != 1)
            return {};
        auto* text = dynamic_cast<CFigText*>(form.CLSDrawInfo->LstFigure.Item(1));
        return text ? text->str() : QString();
    }

    static void ExpectNoSheet(const SelectWaterExclusionClass& form)
    {
        EXPECT_FALSE(form.BLNIsSelectedDialog);
        EXPECT_FALSE(form.CLSDrawInfo);
    }
};

TEST_F(SelectWaterExclusionClassTest, OkUntouchedReadsTheGroundDisplacementTemplateNamedAfterTheCount)
{
    AddSiteSheets(3);
    SelectWaterExclusionClass form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("作図するしきい実効雨量解析の選択"));
    QStringList captions;
    QString title;
    bool opened = false;
    ExecWith(form, [&] {
        for (int i = 0; i < SelectWaterExclusionClass::ClassCount; ++i) {
            captions << Option(form, i)->text();
            EXPECT_EQ(Option(form, i)->parentWidget(), Child<QGroupBox>(form, QStringLiteral("fraSelectClass")));
        }
        title = Child<QLabel>(form, QStringLiteral("lblTitle"))->text();
        opened = Option(form, 0)->isChecked() && !Option(form, 1)->isChecked() && !form.BLNIsSelectedDialog &&
                 form.CLSDrawInfo && form.CLSDrawInfo->LstFigure.count() == 0;
        EXPECT_LT(Option(form, 0)->y(), Option(form, 1)->y()) << "one above the other";
        EXPECT_EQ(Child<QPushButton>(form, QStringLiteral("cmdOk"))->text(), QStringLiteral("OK"));
        EXPECT_EQ(Child<QPushButton>(form, QStringLiteral("cmdCancel"))->text(), QStringLiteral("キャンセル"));
        EXPECT_TRUE(form.findChildren<QPushButton*>().size() == 2) << "no help button";
        SaveShot(form, QStringLiteral("SelectWaterExclusionClass"));
        Click(form, "cmdOk");
    });
    EXPECT_TRUE(opened) << "option 0 chosen, an empty sheet and no result while it is open";
    EXPECT_EQ(title, QStringLiteral("しきい実効雨量解析を行いたい組み合わせを選択してください。"));
    EXPECT_EQ(captions, QStringList({"降水量(実効雨量) と 地盤変位しきい実効雨量",
                                     "降水量(実効雨量) と 水位上昇しきい実効雨量"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_TRUE(form.BLNIsSelectedDialog);
    ASSERT_TRUE(form.CLSDrawInfo);
    EXPECT_EQ(TemplateRead(form), QStringLiteral("A3-しきい実効雨量(降水量-地盤変位しきい実効雨量)"));
    EXPECT_EQ(form.CLSDrawInfo->Caption, QStringLiteral("無題4")) << "the template's caption is replaced";
    EXPECT_EQ(ProgramSheets::Current().count(), 3) << "the sheet is the caller's to add";
}

// Each analysis reads its own file, also when chosen after the other; a site
// without sheets names the sheet 無題1; a template of an older program loads.
TEST_F(SelectWaterExclusionClassTest, EachAnalysisReadsItsOwnTemplate)
{
    const char* names[] = {"A3-しきい実効雨量(降水量-地盤変位しきい実効雨量)",
                           "A3-しきい実効雨量(降水量-水位上昇しきい実効雨量)"};
    Put(1, TemplateOf(1, DataFileSignature::Template, QStringLiteral("4.90.000"), QStringLiteral("4.90.000")));
    const struct {
        std::vector<int> clicks;
        int read;
    } cases[] = {{{1}, 1}, {{0}, 0}, {{1, 0}, 0}, {{0, 1}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        SelectWaterExclusionClass form;
        ExecWith(form, [&] {
            for (int option : c.clicks)
                ClickOption(form, option);
            EXPECT_TRUE(Option(form, c.read)->isChecked());
            EXPECT_FALSE(Option(form, 1 - c.read)->isChecked());
            Click(form, "cmdOk");
        });
        ASSERT_TRUE(form.BLNIsSelectedDialog);
        EXPECT_EQ(TemplateRead(form), QString::fromUtf8(names[c.read]));
        EXPECT_EQ(form.CLSDrawInfo->Caption, QStringLiteral("無題1"));
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(SelectWaterExclusionClass::WaterExclusionTemplateName(i), QString::fromUtf8(names[i]));
    EXPECT_TRUE(SelectWaterExclusionClass::WaterExclusionTemplateName(-1).isEmpty());
    EXPECT_TRUE(SelectWaterExclusionClass::WaterExclusionTemplateName(2).isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// One window shown again and again: every opening starts at the first
// analysis with no result, only OK ever gives a sheet, and neither Enter nor
// Escape closes it.
TEST_F(SelectWaterExclusionClassTest, CancelAndTheCloseBoxGiveNoSheetAlsoAfterASuccess)
{
    SelectWaterExclusionClass form;
    ExecWith(form, [&] {
        ClickOption(form, 1);
        Click(form, "cmdOk");
    });
    ASSERT_TRUE(form.BLNIsSelectedDialog);
    ASSERT_TRUE(form.CLSDrawInfo);
    form.CLSDrawInfo.reset();
    QFile::remove(PathOf(0)); // Cancel touches no file: a missing one would warn

    const struct {
        const char* how;
        std::function<void(SelectWaterExclusionClass&)> close;
    } ways[] = {
        {"Cancel", [](SelectWaterExclusionClass& f) { Click(f, "cmdCancel"); }},
        {"the close box", [](SelectWaterExclusionClass& f) { f.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        bool fresh = false;
        bool stayedOpen = false;
        ExecWith(form, [&] {
            fresh = Option(form, 0)->isChecked() && !Option(form, 1)->isChecked() && !form.BLNIsSelectedDialog &&
                    form.CLSDrawInfo && form.CLSDrawInfo->LstFigure.count() == 0;
            ClickOption(form, 1);
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(&form, key);
                QTest::keyClick(Child<QPushButton>(form, QStringLiteral("cmdOk")), key);
            }
            stayedOpen = form.isVisible();
            way.close(form);
        });
        EXPECT_TRUE(fresh) << "each opening starts afresh";
        EXPECT_TRUE(stayedOpen) << "Enter and Escape are bound to neither button";
        ExpectNoSheet(form);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A template that is missing, of another kind, newer than the program, of a
// version it does not know, or cut short makes no sheet and says so.
TEST_F(SelectWaterExclusionClassTest, ATemplateItCannotTrustGivesTheWarningAndNoSheet)
{
    const struct {
        const char* what;
        QByteArray bytes; // empty: no file
    } cases[] = {
        {"missing", {}},
        {"a graph-sheet file", TemplateOf(0, DataFileSignature::Draw)},
        {"another signature", TemplateOf(0, DataFileSignature::Water)},
        {"a newer program's", TemplateOf(0, DataFileSignature::Template, QStringLiteral("7.10.000"))},
        {"a newer sheet record", NewerRecordTemplate()},
        {"an unknown version", TemplateOf(0, DataFileSignature::Template, QStringLiteral("6.55.555"))},
        {"garbage", QByteArray(300, 'x')},
        {"cut in the header", TemplateOf(0).left(40)},
        {"cut short", TemplateOf(0).left(120)},
        {"its last byte cut", TemplateOf(0).chopped(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(PathOf(0));
        if (!c.bytes.isEmpty())
            Put(0, c.bytes);
        boxes.clear();
        SelectWaterExclusionClass form;
        ExecWith(form, [&] { Click(form, "cmdOk"); });
        ExpectNoSheet(form);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, RefusalText());
        EXPECT_EQ(boxes[0].title, QStringLiteral("しきい実効雨量 - 新規登録"));
        EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    }
}

} // namespace
