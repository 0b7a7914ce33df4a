#include "InstTextTestSite.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/InstTextSeries.h"
#include "exchange/InstTextWriter.h"
#include "exchange/InstTextWorkCopy.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextReadForm.h"
#include "exchange/TextReadFormOption.h"
#include "exchange/TextWriteForm.h"
#include "files/FileModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

class TextFormsTest : public InstTextTestSite {
protected:
    void TearDown() override
    {
        ProgramSettings = ProgramSettingsRecord{};
        FileModule::TextBlankSeparator = 0;
        InstTextTestSite::TearDown();
    }

    static QStringList Captions(TextReadForm& form, bool enabledOnly)
    {
        QStringList captions;
        for (QRadioButton* option : form.findChild<QGroupBox*>(QStringLiteral("FormatFrame"))->findChildren<QRadioButton*>())
            if (!option->isHidden() && (!enabledOnly || option->isEnabled()))
                captions << option->text();
        return captions;
    }
};

TEST_F(TextFormsTest, TheChooserOffersWhatTheKindHas)
{
    struct Case {
        int16_t kind;
        bool twoDirections;
        int16_t rainInterval;
        bool referred;
        bool input, dosData, dosFormat, rain;
    };
    const Case cases[] = {
        {KindWater, false, 0, false, true, true, false, false},
        {KindInclino, false, 0, false, true, true, true, false},
        {KindDist, false, 0, false, true, true, true, false},
        {KindDist, true, 0, false, true, false, false, false},
        {KindStratum, false, 0, false, true, true, true, false},
        {KindTilt, false, 0, false, true, true, false, false},
        {KindRain, false, 0, false, true, true, false, true},
        {KindRain, false, 1, false, true, true, false, true},
        {KindRain, false, 2, false, true, true, false, false},
        {KindRain, false, 3, false, true, true, false, false},
        {KindTemperat, false, 0, false, true, true, false, false},
        {KindGps, false, 0, false, true, false, false, false},
        {KindClinoPole, false, 0, false, true, false, false, false},
        {KindAnchorLdm, false, 0, false, true, false, false, false},
        {KindFlowMeter, false, 0, false, true, false, false, false},
        {KindRain, false, 1, true, false, false, false, true},
        {KindInclino, false, 0, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const TextFileForm::Offer offer = TextFileForm::OfferFor(c.kind, c.twoDirections, c.rainInterval, c.referred);
        EXPECT_EQ(offer.input, c.input);
        EXPECT_TRUE(offer.output);
        EXPECT_EQ(offer.dosData, c.dosData);
        EXPECT_EQ(offer.dosFormat, c.dosFormat);
        EXPECT_EQ(offer.rain, c.rain);
    }
    // A button whose dialog is not there yet stays disabled and says why.
    New(KindRain, QStringLiteral("R"));
    TextFileForm chooser;
    chooser.Kind = KindRain;
    chooser.InfoName = QStringLiteral("R");
    chooser.Load();
    EXPECT_FALSE(chooser.CommandOutputRain->isEnabled());
    EXPECT_EQ(chooser.CommandOutputRain->toolTip(), QStringLiteral("実効雨量ファイルの書出しはまだ利用できません。"));
    EXPECT_TRUE(chooser.CommandInput->isEnabled());
}

TEST_F(TextFormsTest, TheReadDialogShowsTheLayoutsOfTheInstrument)
{
    const int32_t i = New(KindInclino, QStringLiteral("B"));
    InclinoModule::InclinoRecords[size_t(i)].InputInterval = 1;
    TextReadForm inclino;
    inclino.Kind = KindInclino;
    inclino.InfoName = QStringLiteral("B");
    inclino.Load();
    EXPECT_EQ(inclino.windowTitle(), QStringLiteral("孔内傾斜計のテキストファイル読込"));
    EXPECT_EQ(Captions(inclino, true), (QStringList{"年/月/日, 記事", "年/月/日, 時, 記事"}));
    EXPECT_EQ(Captions(inclino, false).size(), 3);
    EXPECT_FALSE(inclino.findChild<QGroupBox*>()->isHidden());
    EXPECT_EQ(inclino.Resolution(), 1);
    inclino.show();
    EXPECT_TRUE(Child<QRadioButton>(inclino, QStringLiteral("optReadTextStyle0"))->isVisible());
    SaveShot(inclino, QStringLiteral("TextReadFormInclino"));

    const int32_t g = New(KindGps, QStringLiteral("G"));
    GpsGauges[size_t(g)].InpType = 2;
    InstTextSeriesAccess::For(KindGps).insertBlock(g, 0, {InstTextReading{D("2021/01/01"), {1, 2, 3}, QString()}});
    TextReadForm gps;
    gps.Kind = KindGps;
    gps.InfoName = QStringLiteral("G");
    gps.Row = 99;
    gps.Load();
    EXPECT_EQ(gps.Row, 1); // no further than the readings
    EXPECT_EQ(Captions(gps, true),
              (QStringList{"年/月/日, 平面直角X, 平面直角Y, 標高Z, 備考", "年/月/日, 時, 平面直角X, 平面直角Y, 標高Z, 備考",
                           "年/月/日, 時:分, 平面直角X, 平面直角Y, 標高Z, 備考"}));
    gps.show();
    EXPECT_FALSE(Child<QRadioButton>(gps, QStringLiteral("optReadTextStyle0"))->isVisible());
    const QComboBox* types = Child<QComboBox>(gps, QStringLiteral("Combo1"));
    QStringList typeTexts;
    for (int k = 0; k < types->count(); ++k)
        typeTexts << types->itemText(k);
    EXPECT_EQ(typeTexts, (QStringList{"ＧＰＳ Files (*.tgp)", "テキスト Files (*.txt)", "テキスト Files (*.prn)",
                                      "テキスト Files (*.csv)", "All Files (*.*)"}));

    New(KindClinoPole, QStringLiteral("C"));
    TextReadForm clino;
    clino.Kind = KindClinoPole;
    clino.InfoName = QStringLiteral("C");
    clino.Load();
    clino.show();
    // The cloud file is the clinopole's fourth layout, whatever its interval.
    EXPECT_EQ(Captions(clino, true), (QStringList{"年/月/日, 観測値, 備考", "年/月/日, 時, 観測値, 備考"}.mid(0, 1)
                                      << "年/月/日, 時:分, 可視, X, Y, 温度, モード"));
    QTest::mouseClick(Child<QRadioButton>(clino, QStringLiteral("Option3")), Qt::LeftButton);
    EXPECT_EQ(clino.Resolution(), 3);
    EXPECT_EQ(types->count(), 5);
    EXPECT_EQ(Child<QComboBox>(clino, QStringLiteral("Combo1"))->currentIndex(), 4);
    SaveShot(clino, QStringLiteral("TextReadFormClinoPole"));
}

TEST_F(TextFormsTest, EnterInTheListsAndTheWaterLayoutsMovesTheFocusOn)
{
    New(KindWater, QStringLiteral("W"));
    TextReadForm form;
    form.Kind = KindWater;
    form.InfoName = QStringLiteral("W");
    form.Load();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QRadioButton* layout = Child<QRadioButton>(form, QStringLiteral("Option0"));
    ASSERT_TRUE(layout->isVisible());
    QWidget* controls[] = {form.Panel()->DriveList(), form.Panel()->FolderList(), form.Panel()->FileList(),
                           Child<QComboBox>(form, QStringLiteral("Combo1")), layout};
    for (QWidget* control : controls) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(control->objectName().toStdString() + (key == Qt::Key_Enter ? " Enter" : " Return"));
            control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control);
            QTest::keyClick(control, key);
            EXPECT_NE(QApplication::focusWidget(), control);
            EXPECT_TRUE(form.isVisible()); // the key did not press OK
        }
    }
}

TEST_F(TextFormsTest, OkNeedsAFileAndReadsAUtf8FileOnceAfterTheQuestion)
{
    New(KindOther, QStringLiteral("O"));
    ProgramSettings.TextFileFolder = dir.path();
    TextReadForm empty;
    empty.Kind = KindOther;
    empty.InfoName = QStringLiteral("O");
    ExecWith(empty, [&] {
        EXPECT_EQ(empty.Panel()->Folder(), dir.path()); // the folder used last
        QTest::mouseClick(Child<QPushButton>(empty, QStringLiteral("ComOK")), Qt::LeftButton);
        EXPECT_EQ(messages, QStringList{QStringLiteral("読み込めるファイルが存在しません。")});
        empty.done(0);
    });

    WriteBytes(QStringLiteral("u.tot"), QByteArray("OTH\r\n2021/03/04,1,\xE3\x81\x82\r\n"));
    messages.clear();
    TextReadForm form;
    form.Kind = KindOther;
    form.InfoName = QStringLiteral("O");
    int reads = 0;
    MessageBoxes::SetHandler([&](QWidget*, const MessageBoxes::Box& box) {
        messages << box.text;
        if (box.text != InstTextWorkCopy::Utf8Question())
            return QMessageBox::Ok;
        // While the read waits for the answer, neither OK nor closing act.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
        form.reject();
        EXPECT_TRUE(form.isVisible());
        ++reads;
        return QMessageBox::Yes;
    });
    ExecWith(form, [&] {
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
        form.Panel()->SelectFile(QStringLiteral("u.tot"));
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
    });
    EXPECT_EQ(messages, (QStringList{QStringLiteral("ファイルが選択されていません。"), InstTextWorkCopy::Utf8Question()}));
    EXPECT_TRUE(form.UnloadFlg);
    ASSERT_EQ(OtherGauges[0].PointCount, 1);
    EXPECT_EQ(OtherGauges[0].Points[0].remark, QStringLiteral("あ"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("u.tot")}); // no copy beside it
}

TEST_F(TextFormsTest, TheWriteDialogChecksTheNameAndWritesWithTheChosenSeparator)
{
    New(KindExpand, QStringLiteral("E"));
    TextWriteForm form;
    form.Kind = KindExpand;
    form.InfoName = QStringLiteral("E");
    form.Load();
    form.Panel()->OpenFolder(dir.path());
    form.show();
    QApplication::setActiveWindow(&form);
    QLineEdit* name = form.NameBox();
    EXPECT_EQ(name->text(), QStringLiteral("E.tex"));
    name->setFocus();
    name->setText(QString(16, QChar(u'あ')));
    Child<QRadioButton>(form, QStringLiteral("Option1"))->setFocus();
    EXPECT_EQ(messages, QStringList{QStringLiteral("値が有効範囲にありません。\r入力範囲(半角30文字)")});
    EXPECT_EQ(name->text(), QStringLiteral("E.tex"));
    messages.clear();
    name->setFocus();
    name->setText(QString(15, QChar(u'あ')));
    Child<QRadioButton>(form, QStringLiteral("Option1"))->setFocus();
    EXPECT_TRUE(messages.isEmpty());
    name->setFocus();
    name->setText(QStringLiteral("a?b"));
    Child<QRadioButton>(form, QStringLiteral("Option1"))->setFocus();
    EXPECT_EQ(messages, QStringList{FileModule::InvalidNameMessage()});
    EXPECT_EQ(name->text(), QString(15, QChar(u'あ')));

    messages.clear();
    name->setText(QStringLiteral("blank"));
    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("Option1")), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(FileModule::TextBlankSeparator, 1); // the readers run later split at blanks too
    EXPECT_EQ(ReadBytes(QStringLiteral("blank.tex")), QByteArray("EXP\r\n"));
    EXPECT_EQ(ProgramSettings.TextFileFolder, dir.path());

    New(KindClinoPole, QStringLiteral("C"));
    TextWriteForm clino;
    clino.Kind = KindClinoPole;
    clino.InfoName = QStringLiteral("C");
    clino.Load();
    clino.show();
    EXPECT_TRUE(Child<QCheckBox>(clino, QStringLiteral("Check1"))->isVisible());
    EXPECT_FALSE(Child<QCheckBox>(clino, QStringLiteral("Check1"))->isChecked());
    SaveShot(clino, QStringLiteral("TextWriteFormClinoPole"));
}

TEST_F(TextFormsTest, TheModellerOptionWritesTheClinopolesShortFormUnderTheNameAsTyped)
{
    New(KindClinoPole, QStringLiteral("C"));
    TextWriteForm form;
    form.Kind = KindClinoPole;
    form.InfoName = QStringLiteral("C");
    form.Load();
    form.Panel()->OpenFolder(dir.path());
    form.show();
    auto* modeller = Child<QCheckBox>(form, QStringLiteral("Check1"));
    auto* separators = Child<QRadioButton>(form, QStringLiteral("Option1"))->parentWidget();
    EXPECT_EQ(form.NameBox()->text(), QStringLiteral("C.tcl"));
    QTest::mouseClick(modeller, Qt::LeftButton);
    EXPECT_EQ(form.NameBox()->text(), QStringLiteral("C.csv"));
    EXPECT_FALSE(separators->isEnabled());
    QTest::mouseClick(modeller, Qt::LeftButton);
    EXPECT_EQ(form.NameBox()->text(), QStringLiteral("C.tcl"));
    EXPECT_TRUE(separators->isEnabled());
    QTest::mouseClick(modeller, Qt::LeftButton);
    SaveShot(form, QStringLiteral("TextWriteFormModeller"));

    // No extension is added to a name typed without one.
    form.NameBox()->setText(QStringLiteral(" model "));
    ExecWith(form, [&] { QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton); });
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const QList<QByteArray> lines = ReadBytes(QStringLiteral("model")).split('\n');
    ASSERT_EQ(lines.size(), 5); // four lines, each ended by CR LF
    EXPECT_EQ(lines[0], QByteArray("C\r"));
    EXPECT_EQ(lines[3], QByteArray("0\r")); // the short form: the reading count alone
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("model.tcl"))));

    // Refusing to replace the file leaves it and the dialog as they were.
    WriteBytes(QStringLiteral("kept.csv"), QByteArray("kept"));
    messages.clear();
    MessageBoxes::SetHandler([&](QWidget*, const MessageBoxes::Box& box) {
        messages << box.text;
        return QMessageBox::Cancel;
    });
    TextWriteForm again;
    again.Kind = KindClinoPole;
    again.InfoName = QStringLiteral("C");
    again.Load();
    again.Panel()->OpenFolder(dir.path());
    ExecWith(again, [&] {
        QTest::mouseClick(Child<QCheckBox>(again, QStringLiteral("Check1")), Qt::LeftButton);
        again.NameBox()->setText(QStringLiteral("kept.csv"));
        QTest::mouseClick(Child<QPushButton>(again, QStringLiteral("ComOK")), Qt::LeftButton);
        EXPECT_TRUE(again.isVisible());
        again.reject();
    });
    EXPECT_EQ(messages, QStringList{QStringLiteral("同一ファイルがあります。上書きしてもよろしいですか？")});
    EXPECT_EQ(ReadBytes(QStringLiteral("kept.csv")), QByteArray("kept"));
}

TEST_F(TextFormsTest, TheDuplicateOptionAnswersTheChoice)
{
    TextReadFormOption form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("読み込みオプション"));
    EXPECT_EQ(form.Choice(), 0);
    int16_t duplicate = -1;
    OnModalOnceShown<TextReadFormOption>([](TextReadFormOption& dialog) {
        SaveShot(dialog, QStringLiteral("TextReadFormOption"));
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optStyle1")), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("OKButton")), Qt::LeftButton);
    });
    EXPECT_TRUE(TextReadFormOption::ShowForm(nullptr, duplicate));
    EXPECT_EQ(duplicate, 1);
    OnModalOnceShown<TextReadFormOption>([](TextReadFormOption& dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CancelButton")), Qt::LeftButton);
    });
    EXPECT_FALSE(TextReadFormOption::ShowForm(nullptr, duplicate));
}

TEST_F(TextFormsTest, TheEffectiveRainfallFileListsTheDaysOfThePeriod)
{
    const int32_t r = New(KindRain, QStringLiteral("R"));
    InstTextSeriesAccess::For(KindRain).insertBlock(r, 0, {InstTextReading{D("2021/07/01"), {12.3}, QString()}});
    EffectiveRainRequest request;
    request.GaugeName = QStringLiteral("R");
    request.Alpha = 0.9;
    request.RDays = 30;
    request.DateStart = D("2021/07/01");
    request.DateEnd = D("2021/07/01");
    request.CalcType = 0;
    QString name = QStringLiteral("rain");
    ASSERT_TRUE(InstTextWriter::WriteEffectiveRainFile(nullptr, request, 0, dir.path(), name, QStringLiteral(",")));
    EXPECT_EQ(name, QStringLiteral("rain.tjr"));
    EXPECT_EQ(ReadBytes(name), QByteArray("JIKKOU\r\n2021/07/01,   12.3\r\n"));
    QString other = QStringLiteral("gone");
    request.GaugeName = QStringLiteral("none");
    EXPECT_FALSE(InstTextWriter::WriteEffectiveRainFile(nullptr, request, 0, dir.path(), other, QStringLiteral(",")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("gone.tjr"))));

    // A period without a date holds no row: refused, with no file of "JIKKOU" alone.
    request.GaugeName = QStringLiteral("R");
    for (double* date : {&request.DateStart, &request.DateEnd}) {
        const double kept = *date;
        *date = NoDate;
        QString empty = QStringLiteral("empty");
        messages.clear();
        EXPECT_FALSE(InstTextWriter::WriteEffectiveRainFile(nullptr, request, 0, dir.path(), empty, QStringLiteral(",")));
        EXPECT_EQ(messages, QStringList{QStringLiteral("日時の指定方法が違います。")});
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("empty.tjr"))));
        *date = kept;
    }
}

} // namespace
