// The template dialog of a new regression sheet, driven as a user does: the
// six combinations, the chosen pair's template read into a new sheet named
// after the site's count as the dialog closes through OK, and no sheet for
// Cancel, the close box, or a template it cannot trust.

#include "AnalysisTemplateChooserTest.h"
#include "WindowDriving.h"

#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/regression/figure/SelectCorrelationForm.h"
#include "common/HelpTopics.h"
#include "document/FigureFactory.h"

namespace {

const QString Refusal = AnalysisTemplateChooserTest::RefusalText();

class SelectCorrelationFormTest : public AnalysisTemplateChooserTest {
protected:
    void SetUp() override
    {
        AnalysisTemplateChooserTest::SetUp();
        FigureFactory::Register(CFigCorrelation::TypeCode, [] { return std::make_unique<CFigCorrelation>(); });
        for (int32_t id = 1; id <= SelectCorrelationForm::CombinationCount; ++id)
            Put(id, TemplateOf(id));
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigCorrelation::TypeCode);
        HelpTopics::ShowTopic = nullptr;
        AnalysisTemplateChooserTest::TearDown();
    }

    // A template of one regression figure whose target kind is the combination
    // and whose description is its file name, so that each file is told apart.
    static QByteArray TemplateOf(int32_t id, const char* signature = DataFileSignature::Template,
                                 const QString& headerVersion = QStringLiteral("7.03.000"))
    {
        CDrawInfo sheet;
        sheet.Remark = SelectCorrelationForm::RegressionTemplateName(id);
        auto figure = std::make_unique<CFigCorrelation>();
        figure->ARWSystemData.MaxIndexCheck = int16_t(id);
        sheet.LstFigure.Add(std::move(figure));
        return TemplateBytes(sheet, signature, headerVersion);
    }

    QString PathOf(int32_t id) const { return TemplatePath(SelectCorrelationForm::RegressionTemplateName(id)); }

    void Put(int32_t id, const QByteArray& bytes) const
    {
        PutTemplate(SelectCorrelationForm::RegressionTemplateName(id), bytes);
    }

    static QRadioButton* Option(SelectCorrelationForm& form, int index)
    {
        return Child<QRadioButton>(form, QStringLiteral("OptionCorrelation_%1").arg(index));
    }

    static void ClickOption(SelectCorrelationForm& form, int index) { ClickMark(Option(form, index)); }

    static void Click(SelectCorrelationForm& form, const char* button) { ClickButton(form, button); }

    static void ExpectNoSheet(const SelectCorrelationForm& form)
    {
        EXPECT_FALSE(form.ReturnDialog);
        EXPECT_FALSE(form.DrawInfo);
    }
};

TEST_F(SelectCorrelationFormTest, OkAtOnceReadsTheRainOnWaterLevelTemplateNamedAfterTheCount)
{
    AddSiteSheets(3);
    SelectCorrelationForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("作図する回帰分析の選択"));
    QList<int32_t> topics;
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics << topic; };
    QStringList captions;
    ExecWith(form, [&] {
        for (int i = 0; i < SelectCorrelationForm::CombinationCount; ++i)
            captions << Option(form, i)->text();
        EXPECT_TRUE(Option(form, 0)->isChecked());
        SaveShot(form, QStringLiteral("SelectCorrelationForm"));
        Click(form, "ComHelp");
        Click(form, "ComOK");
    });
    EXPECT_EQ(topics, QList<int32_t>({11021}));
    EXPECT_EQ(captions, QStringList({"降水量（実効雨量） と 孔内水位", "降水量（実効雨量） と 地盤傾斜計（変動量）",
                                     "降水量（実効雨量） と 地盤伸縮計（変動量）", "孔内水位 と 地盤傾斜計（変動量）",
                                     "孔内水位 と 地盤伸縮計（変動量）", "その他組み合わせ"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_TRUE(form.ReturnDialog);
    EXPECT_EQ(form.ReturnCorrelationID, 1);
    ASSERT_TRUE(form.DrawInfo);
    EXPECT_EQ(form.DrawInfo->Remark, QStringLiteral("A3-回帰分析図(降水量-孔内水位)"));
    EXPECT_EQ(form.DrawInfo->Caption, QStringLiteral("無題4"));
    ASSERT_EQ(form.DrawInfo->LstFigure.count(), 1);
    auto* figure = dynamic_cast<CFigCorrelation*>(form.DrawInfo->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ARWSystemData.MaxIndexCheck, 1);
    EXPECT_EQ(ProgramSheets::Current().count(), 3) << "the sheet is the caller's to add";
}

// Each combination reads its own file, base first in its name; a site
// without sheets names the sheet 無題1.
TEST_F(SelectCorrelationFormTest, EachCombinationReadsItsOwnTemplate)
{
    const char* names[] = {"A3-回帰分析図(降水量-孔内水位)",     "A3-回帰分析図(降水量-地盤傾斜計)",
                           "A3-回帰分析図(降水量-地盤伸縮計)",   "A3-回帰分析図(孔内水位-地盤傾斜計)",
                           "A3-回帰分析図(孔内水位-地盤伸縮計)", "A3-回帰分析図(その他)"};
    for (int i = 0; i < SelectCorrelationForm::CombinationCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SelectCorrelationForm::RegressionTemplateName(i + 1), QString::fromUtf8(names[i]));
        SelectCorrelationForm form;
        ExecWith(form, [&] {
            ClickOption(form, i);
            Click(form, "ComOK");
        });
        ASSERT_TRUE(form.ReturnDialog);
        EXPECT_EQ(form.ReturnCorrelationID, i + 1);
        ASSERT_TRUE(form.DrawInfo);
        EXPECT_EQ(form.DrawInfo->Remark, QString::fromUtf8(names[i]));
        EXPECT_EQ(form.DrawInfo->Caption, QStringLiteral("無題1"));
    }
    EXPECT_TRUE(SelectCorrelationForm::RegressionTemplateName(0).isEmpty());
    EXPECT_TRUE(SelectCorrelationForm::RegressionTemplateName(7).isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// One dialog shown again and again: every opening starts at the first
// combination with no sheet, and only OK ever gives one.
TEST_F(SelectCorrelationFormTest, CancelTheCloseBoxAndEscapeGiveNoSheetAlsoAfterASuccess)
{
    SelectCorrelationForm form;
    ExecWith(form, [&] {
        ClickOption(form, 4);
        Click(form, "ComOK");
    });
    ASSERT_TRUE(form.ReturnDialog);
    ASSERT_TRUE(form.DrawInfo);
    form.DrawInfo.reset();

    const struct {
        const char* how;
        std::function<void(SelectCorrelationForm&)> close;
    } ways[] = {
        {"Cancel", [](SelectCorrelationForm& f) { Click(f, "ComCancel"); }},
        {"the close box", [](SelectCorrelationForm& f) { f.close(); }},
        {"Escape", [](SelectCorrelationForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        bool fresh = false;
        ExecWith(form, [&] {
            fresh = Option(form, 0)->isChecked() && form.DrawInfo && form.DrawInfo->LstFigure.count() == 0;
            ClickOption(form, 2);
            way.close(form);
        });
        EXPECT_TRUE(fresh) << "each opening starts afresh";
        ExpectNoSheet(form);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A template that is missing, of another kind, newer than the program or of
// a version it does not know makes no sheet and says so, titled as the command.
TEST_F(SelectCorrelationFormTest, ATemplateItCannotTrustGivesTheWarningAndNoSheet)
{
    const struct {
        const char* what;
        QByteArray bytes; // empty: no file
    } cases[] = {
        {"missing", {}},
        {"a graph-sheet file", TemplateOf(1, DataFileSignature::Draw)},
        {"a newer program's", TemplateOf(1, DataFileSignature::Template, QStringLiteral("7.10.000"))},
        {"an unknown version", TemplateOf(1, DataFileSignature::Template, QStringLiteral("6.55.555"))},
        {"garbage", QByteArray(300, 'x')},
        {"cut short", TemplateOf(1).left(120)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(PathOf(1));
        if (!c.bytes.isEmpty())
            Put(1, c.bytes);
        boxes.clear();
        SelectCorrelationForm form;
        ExecWith(form, [&] { Click(form, "ComOK"); });
        ExpectNoSheet(form);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, Refusal);
        EXPECT_EQ(boxes[0].title, QStringLiteral("回帰分析 - 新規登録"));
        EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    }
}

} // namespace
