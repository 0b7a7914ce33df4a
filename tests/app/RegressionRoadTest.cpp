// "回帰" on the main window's toolbar in the composed program: the template
// dialog offers the six pairs, the chosen pair's shipped template opens as a
// new sheet in its window, the sheet settings follow, and OK adds the sheet
// with its regression figure to the site, its name list and the tree; the
// sheet saves and opens again as it was. Cancel, or a template the program
// cannot trust, makes nothing.

#include "FileDialogDriving.h"
#include "IndependentReaders.h"
#include "RegressionRoadFixture.h"

#include "analysis/regression/ARWAllCorrelationForm.h"
#include "analysis/regression/ARWEstimateForm.h"
#include "analysis/regression/figure/ARWCtlForm.h"

#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/regression/figure/SelectCorrelationForm.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/forms/DocumentHost.h"
#include "document/elements/CFigTitle.h"
#include "document/templates/TempItemForm.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"
#include "instruments/weather/charts/CFigRain.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Drives the toolbar's regression command through its dialogs and checks what the site holds
// afterwards. ClickRegression takes one handler for the pair dialog and, where the run gets that
// far, one for the sheet settings; the handlers copy what they see into locals of the test, which
// are checked once the click has returned. The fixture supplies the open site and the recorded
// messages and boxes. Sheets are then looked up by name, and their bytes are compared across a
// save and reopen.
class RegressionRoadTest : public RegressionRoadFixture {
protected:
    // Ids count from 1 while the dialog's choices count from 0: the refusal test overwrites the
    // file of id 1 and then makes choice 0. The name comes from the form itself, so the path
    // follows it if the naming changes.
    static QString TemplatePath(int32_t id)
    {
        return QDir(SystemModule::GraphTemplateFolder())
            .filePath(SelectCorrelationForm::RegressionTemplateName(id) + QStringLiteral(".tpl"));
    }

    // Call this from inside the settings handler, before the button that closes the dialog is
    // pressed.
    static QString OfferedName(TempWizardForm& settings)
    {
        return Child<QLineEdit>(settings, QStringLiteral("Text15"))->text();
    }

    // Receives the batch workbook; QTemporaryDir removes the folder with the test object.
    QTemporaryDir workbooks;
};

TEST_F(RegressionRoadTest, TheChosenPairsTemplateOpensAsANewSheetThatOkAddsToTheSite)
{
    QAction* button = Frame().Menus().Toolbar1Button(RegressionButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("回帰分析を作成します。"));
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuNewGraphCorrelation"))->isEnabled());

    bool firstChosen = false;
    QString offered;
    bool maximised = false;
    // Written out instead of using Choose(0), because the test looks at the default: no radio
    // button is clicked, so OK has to take the pair that was already checked.
    ClickRegression(
        [&firstChosen](SelectCorrelationForm& form) {
            firstChosen = Child<QRadioButton>(form, QStringLiteral("OptionCorrelation_0"))->isChecked();
            SaveShot(form, QStringLiteral("RegressionChoice"));
            Press(form, QStringLiteral("ComOK"));
        },
        [&](TempWizardForm& settings) {
            offered = OfferedName(settings);
            // The sheet's window is already open behind the settings dialog. The size is tested
            // first so that an empty list is not indexed.
            maximised = Documents().size() == 1 && Documents()[0]->isMaximized();
            Press(settings, QStringLiteral("Command3"));
        });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(firstChosen);
    EXPECT_EQ(offered, QStringLiteral("無題1"));
    EXPECT_TRUE(maximised);
    ASSERT_EQ(GraphLeaves(), QStringList({"無題1"}));
    // The tree and the site's name list are filled separately, so both are checked, and the new
    // leaf must also be the selected one.
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"無題1"}));
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), SheetLeaf(QStringLiteral("無題1")));
    EXPECT_TRUE(OpenGenba.Changed);

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    CFigCorrelation* figure = RegressionOf(*sheet);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ARWSystemData.MinIndexCheck, EffectiveRainKind);
    EXPECT_EQ(figure->ARWSystemData.MaxIndexCheck, WaterLevelKind);
    // The first pair's template brings a rain chart as the shared figure; the tiltmeter pair below
    // has none.
    ASSERT_NE(figure->FigShare(), nullptr);
    EXPECT_EQ(figure->FigShare()->FigType(), CFigRain::TypeCode);
    ASSERT_EQ(Documents().size(), 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("RegressionSheet"));

    // Another pair: water level on tiltmeter, offered the next name.
    ClickRegression(Choose(3), [&offered](TempWizardForm& settings) {
        offered = OfferedName(settings);
        Press(settings, QStringLiteral("Command3"));
    });
    // 無題1 is taken by now, so the next free number is offered.
    EXPECT_EQ(offered, QStringLiteral("無題2"));
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1", "無題2"}));
    CDrawInfo* second = Sheet(QStringLiteral("無題2"));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(RegressionOf(*second), nullptr);
    EXPECT_EQ(RegressionOf(*second)->ARWSystemData.MinIndexCheck, WaterLevelKind);
    EXPECT_EQ(RegressionOf(*second)->ARWSystemData.MaxIndexCheck, GroundTiltKind);
    EXPECT_EQ(RegressionOf(*second)->FigShare(), nullptr);

    // Saved with the site, the sheet comes back as it was made.
    const QByteArray made = SheetBytes(*sheet);
    // The bytes were taken beforehand because the sheets go when the site closes: after this call
    // use only the returned sheet, not the earlier sheet and figure pointers.
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), made, true);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(RegressionOf(*reopened), nullptr);
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1", "無題2"}));
}

// One handler is enough for the first click, as cancelling the pair dialog ends the command before
// the settings open.
TEST_F(RegressionRoadTest, CancelInEitherDialogLeavesTheSiteAsItWas)
{
    ClickRegression([](SelectCorrelationForm& form) { Press(form, QStringLiteral("ComCancel")); });
    ExpectNoSheetMade();
    // This is the harder cancel: the new sheet's window is open by the time the settings show, so
    // Command4 has to take it back.
    ClickRegression(Choose(1), [](TempWizardForm& settings) { Press(settings, QStringLiteral("Command4")); });
    ExpectNoSheetMade();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A template newer than the program, of a version it does not know, or of
// another kind is refused with the command's warning, and nothing is made.
TEST_F(RegressionRoadTest, ATemplateItCannotTrustIsRefused)
{
    QFile shipped(TemplatePath(1));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // Read once, before the loop overwrites this same file, so that each case is built from the
    // intact template.
    const QByteArray whole = shipped.readAll();
    shipped.close();
    // Swaps only the first HeaderLength bytes and keeps the shipped body, so a refusal can only
    // come from the header.
    const auto withHeader = [&whole](const char* signature, const char* version) {
        BinaryWriter header;
        // WriteFileHeader takes the version before the signature, the reverse of this lambda's
        // parameters.
        FileModule::WriteFileHeader(header, QString::fromLatin1(version), QString::fromLatin1(signature));
        return header.TakeData() + whole.mid(FileModule::HeaderLength);
    };
    // The first two cases keep the template signature and change the version; the third carries
    // the graph-sheet signature.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a newer program's", withHeader(DataFileSignature::Template, "7.04.000")},
        {"an unknown version", withHeader(DataFileSignature::Template, "0.00.001")},
        {"a graph-sheet file", withHeader(DataFileSignature::Draw, "7.03.000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(TemplatePath(1));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing flushes the bytes to disk before the program reads the template.
        file.close();
        // The comparison below expects exactly one message, so the previous case's must be gone.
        messages.clear();
        ClickRegression(Choose(0));
        EXPECT_EQ(messages, QStringList({"指定した分析図のグラフが生成できません。\r\n"
                                         "「グラフの新規登録」コマンドからグラフを作成してください。"}));
        ASSERT_FALSE(boxes.empty());
        // boxes is not cleared between cases, so the newest entry is the one to look at.
        EXPECT_EQ(boxes.back().title, QStringLiteral("回帰分析 - 新規登録"));
        ExpectNoSheetMade();
    }
}

// The whole road into the figure: 変更... of its row and 詳細設定... open the
// regression settings, the instruments are chosen, 設定値で回帰計算 → fits
// them, 予測値算出 lists the predicted values, 全ての相関を見る writes the
// batch workbook (read back by openpyxl), and OK gives the figure the
// regression; the sheet draws it and saves and opens again as it was.
TEST_F(RegressionRoadTest, TheFigureRowsSettingsRegressTheChosenInstrumentsAndTheSheetKeepsThem)
{
    bool reached = false;
    QString answerText;
    int estimateRows = 0;
    QString batchPath;
    QStringList workbook;
    // The handlers nest as the dialogs do. Each is registered before the press that opens its
    // dialog, because that press returns only after the modal dialog has closed.
    ClickRegression(Choose(0), [&](TempWizardForm& settings) {
        SelectRegressionRow(settings);
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            OnNextModal<ARWCtlForm>([&](ARWCtlForm& dialog) {
                reached = true;
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("ComboBaseData")), QStringLiteral("R-1"));
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("ComboTargetData")), QStringLiteral("W-1"));
                Press(dialog, QStringLiteral("CommandCalcCorrelation"));
                answerText = Child<QLineEdit>(dialog, QStringLiteral("TextAnswer"))->text();
                SaveShot(dialog, QStringLiteral("RegressionSettings-1-data"));
                OnNextModal<ARWEstimateForm>([&](ARWEstimateForm& estimate) {
                    // Counted here because the grid belongs to the dialog, which the next press
                    // closes.
                    estimateRows = Child<SpreadGrid>(estimate, QStringLiteral("SpreadResults"))->MaxRows();
                    SaveShot(estimate, QStringLiteral("RegressionSettings-2-estimate"));
                    Press(estimate, QStringLiteral("OKButton"));
                });
                Press(dialog, QStringLiteral("CommandEstimate"));
                // The closed dialog had the activation; it is handed back before the next button
                // is pressed, here and after each inner dialog below.
                QApplication::setActiveWindow(&dialog);
                // Set before the file dialog's handler runs, which types this full path over the
                // suggested name.
                batchPath = QDir(workbooks.path()).filePath(QStringLiteral("相関図一覧.xlsx"));
                OnNextModal<ARWAllCorrelationForm>([&](ARWAllCorrelationForm& batch) {
                    OnModalOnceShown<QFileDialog>([&](QFileDialog& file) {
                        TypeFileName(file, QStringLiteral("相関図一覧.xlsx"), batchPath);
                    });
                    SaveShot(batch, QStringLiteral("RegressionSettings-3-batch"));
                    Press(batch, QStringLiteral("CommandOutput"));
                    QApplication::setActiveWindow(&batch);
                    Press(batch, QStringLiteral("CommandClose"));
                });
                Press(dialog, QStringLiteral("CommandViewAllCorrelation"));
                QApplication::setActiveWindow(&dialog);
                // The regression reaches the sheet through three confirmations, from the inside
                // out: OKButton here, Command1 on the figure row and Command3 on the sheet
                // settings.
                Press(dialog, QStringLiteral("OKButton"));
            });
            Press(row, QStringLiteral("Command4"));
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemChange"));
        Press(settings, QStringLiteral("Command3"));
    });
    // Stops here if the chain of dialogs broke, since everything below reads values set in the
    // innermost handlers.
    ASSERT_TRUE(reached) << "変更... and 詳細設定... reach the regression settings";
    bool number = false;
    const double r = answerText.trimmed().toDouble(&number);
    EXPECT_TRUE(number && r > 0.0 && r <= 1.0) << answerText.toStdString();
    EXPECT_GT(estimateRows, 0);
    ASSERT_TRUE(QFileInfo(batchPath).isFile()) << "the batch workbook was written";
    workbook = IndependentReaders::ReadWorkbookLines(batchPath, QStringLiteral("ws = wb.worksheets[0]\n"
                                                                                "print(ws['A1'].value)\n"));
    EXPECT_EQ(workbook.value(0), QStringLiteral("相関図一覧"));
    EXPECT_EQ(workbook.value(1), QStringLiteral("相関図一覧"));

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    CFigCorrelation* figure = RegressionOf(*sheet);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ARWSystemData.AnalyzeSetting, QStringLiteral("R-1"));
    EXPECT_EQ(figure->ARWSystemData.AnalyzeSampling, QStringLiteral("W-1"));
    // The tolerance allows for rounding in the displayed text: five decimals, for instance, would
    // be off by at most 0.000005.
    EXPECT_NEAR(figure->ARWSystemData.CorrelationValue(), r, 1e-5);

    // The sheet draws the regression: its base setting with the coefficient and
    // its formula are on the printed page, in full-width letters.
    const QString drawn = DrawnTexts(*sheet);
    // The digits, the point and the space are full-width characters; an ASCII 0.900 would not
    // match.
    EXPECT_TRUE(drawn.contains(QStringLiteral("実効雨量　α＝０．９００"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("相関係数＝"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("ｙ＝"))) << drawn.toStdString();
    ASSERT_EQ(Documents().size(), 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("RegressionSettings-4-sheet"));

    const QByteArray made = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), made, true);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(RegressionOf(*reopened), nullptr);
    // Checks the reloaded field itself, in addition to the comparison of the sheet's bytes.
    EXPECT_EQ(RegressionOf(*reopened)->ARWSystemData.AnalyzeSampling, QStringLiteral("W-1"));
}

} // namespace
