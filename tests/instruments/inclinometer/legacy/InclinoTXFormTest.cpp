// The converter of the older edition's inclinometer data files: pairs picked
// into the grid, checked, merged into one ICL text and handed to the reader.

#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include "files/FileModule.h"
#include "instruments/inclinometer/legacy/InclinoTXForm.h"
#include "platform/Cp932.h"
#include "platform/grid/SpreadGrid.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class InclinoTXFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The form takes its folder from here, so this must be set before a test constructs one.
        FileModule::ConverterFolder = folder.path();
    }
    void TearDown() override
    {
        FileModule::ConverterFolder.clear();
        // A conversion leaves its separator choice in this static, 1 for blanks and 0 for commas,
        // so it is put back for the next test.
        FileModule::TextBlankSeparator = 0;
        EmptySiteTest::TearDown();
    }

    void Write(const QString& name, const QByteArray& text) const
    {
        // The file is closed when `file` goes out of scope, so its bytes are on disk before a form
        // reads it.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A survey file: its date line, then `rows` rows at 0.5 m steps.
    void WriteSurvey(const QString& name, const QByteArray& date, int rows, double a, double b,
                     const char* sep = " ") const
    {
        QByteArray text = date + "\r\n";
        // Rows count from 1: with a = 1 and b = -1 the third row is "1.5 3.0 -3.0".
        for (int r = 1; r <= rows; ++r)
            text += QByteArray::number(0.5 * r, 'f', 1) + sep + QByteArray::number(a * r, 'f', 1) + sep +
                    QByteArray::number(b * r, 'f', 1) + "\r\n";
        Write(name, text);
    }
    // Column 1 holds the X file and column 2 the Y file; grid rows count from 1.
    static void Pair(InclinoTXForm& form, int32_t row, const QString& x, const QString& y)
    {
        form.vaSpread1->SetText(1, row, x);
        form.vaSpread1->SetText(2, row, y);
    }
    // Runs 変換 on the dialog; the reader records the ICL text it is given.
    bool Convert(InclinoTXForm& form, bool readerTakes = true)
    {
        // The text is read inside the callback because the form deletes the file once the reader
        // has accepted it. The returned value plays the reader's verdict and decides whether the
        // dialog closes.
        form.ReadIclText = [this, readerTakes](const QString& path) {
            ++reads;
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            icl = Cp932::Decode(file.readAll());
            return readerTakes;
        };
        const int result = ExecWith(form, [&] {
            Press(form, QStringLiteral("Command1"));
            // A dialog that is still open after the conversion must be cancelled, or its exec
            // would never return. So true means that the form closed by itself.
            if (form.isVisible())
                Press(form, QStringLiteral("ComCancel"));
        });
        return result == QDialog::Accepted;
    }

    QTemporaryDir folder;
    QString icl;
    // Zero means that the conversion stopped before anything was handed to the reader.
    int reads = 0;
};

TEST_F(InclinoTXFormTest, PairsMergeIntoOneIclTextWithTheYReadingsAfterTheXRow)
{
    // X 20 rows, Y 18: 18 rows go over, with the Y's two readings after the X row.
    Write(QStringLiteral("X1.INC"), "1995 4 12\r\n1.0 2.5 -3.1\r\n");
    Write(QStringLiteral("Y1.INC"), "1995 4 12\r\n1.0 0.4 0.7\r\n");
    WriteSurvey(QStringLiteral("X2.INC"), "1995/5/1", 20, 1.0, -1.0);
    WriteSurvey(QStringLiteral("Y2.INC"), "1995/5/1", 18, 2.0, -2.0);
    InclinoTXForm form;
    EXPECT_EQ(form.Folder(), QDir(folder.path()).absolutePath());
    // Option 1, the blank separator, is the default, so this test does not click it.
    EXPECT_TRUE(form.optReadTextType[1]->isChecked());
    Pair(form, 1, QStringLiteral("X1.INC"), QStringLiteral("Y1.INC"));
    Pair(form, 2, QStringLiteral("X2.INC"), QStringLiteral("Y2.INC"));
    EXPECT_TRUE(Convert(form));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(form.UnloadFlg, 1);
    EXPECT_EQ(FileModule::TextBlankSeparator, 1);
    const QStringList lines = icl.split(QStringLiteral("\r\n"));
    // The heading, a date and one row, a date and 18 rows, and the empty piece that split leaves
    // after the last line end: 23 in all.
    ASSERT_EQ(lines.size(), 1 + 2 + 1 + 18 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("ICL"));
    // The date is written with slashes whichever separator the source used; this one had blanks.
    EXPECT_EQ(lines[1], QStringLiteral("1995/4/12"));
    EXPECT_EQ(lines[2], QStringLiteral("1.0 2.5 -3.1 0.4 0.7"));
    EXPECT_EQ(lines[3], QStringLiteral("1995/5/1"));
    EXPECT_EQ(lines[4], QStringLiteral("0.5 1.0 -1.0 2.0 -2.0"));
    EXPECT_EQ(lines[21], QStringLiteral("9.0 18.0 -18.0 36.0 -36.0"));
    EXPECT_TRUE(lines.last().isEmpty());
    // Taken over: the temporary text goes and the folder is remembered.
    EXPECT_FALSE(QFile::exists(form.IclPath()));
    EXPECT_EQ(FileModule::ConverterFolder, form.Folder());
}

TEST_F(InclinoTXFormTest, MismatchedDatesAndDepthsWarnAndTheXFileWins)
{
    Write(QStringLiteral("X.INC"), "1995,4,12\r\n1.0,1.5,-1.5\r\n2.0,2.5,-2.5\r\n");
    Write(QStringLiteral("Y.INC"), "1995,4,13\r\n1.0,0.1,0.2\r\n2.5,0.3,0.4\r\n");
    InclinoTXForm form;
    // Option 0 reads comma-separated files; the click is aimed at the button's mark.
    QTest::mouseClick(form.optReadTextType[0], Qt::LeftButton, {}, QPoint(8, 8));
    Pair(form, 1, QStringLiteral("X.INC"), QStringLiteral("Y.INC"));
    EXPECT_TRUE(Convert(form));
    // Both messages are warnings only: the pair is still converted, with the date compared before
    // the depths.
    EXPECT_EQ(messages, (QStringList{QStringLiteral("警告!! X.INC , Y.INC 日付が不一致です。"),
                                     QStringLiteral("警告!! X.INC , Y.INC 深度が不一致です。")}));
    // The second row keeps the X depth 2.0, and the readings the Y file gives at 2.5 are joined to
    // it by row position. The commas of the source stay as separators.
    EXPECT_EQ(icl, QStringLiteral("ICL\r\n1995/4/12\r\n1.0,1.5,-1.5,0.1,0.2\r\n2.0,2.5,-2.5,0.3,0.4\r\n"));
    EXPECT_EQ(FileModule::TextBlankSeparator, 0);
}

TEST_F(InclinoTXFormTest, WhatCannotBeConvertedIsSaidAndNothingIsRead)
{
    // X.INC and Y.INC are sound, so each case below fails only through the one thing that is wrong
    // with it.
    WriteSurvey(QStringLiteral("X.INC"), "1995 4 12", 3, 1, 1);
    WriteSurvey(QStringLiteral("Y.INC"), "1995 4 12", 3, 1, 1);
    Write(QStringLiteral("BAD.INC"), "DATA FILE\r\n1 2 3\r\n");
    Write(QStringLiteral("M13.INC"), "1995 13 12\r\n1 2 3\r\n");
    Write(QStringLiteral("BIN.INC"), QByteArray("\x00\xff\x81", 3));
    QTemporaryDir outside;
    // The file really exists, so the "not found" message comes from its place outside the folder
    // and not from its absence.
    QFile(outside.filePath(QStringLiteral("O.INC"))).open(QIODevice::WriteOnly);
    struct Case {
        const char* what;
        // An empty string leaves the cell blank. A null pointer stands for the outside file, as an
        // absolute path in the X column and as a relative path in the Y column.
        std::vector<std::pair<const char*, const char*>> pairs;
        QString message;
        // Whether the dialog closes by itself after the message; only the unaligned pairs leave it
        // open for correction.
        bool closes;
    };
    const QString unaligned = QStringLiteral("変換ファイル名がXYそろっていません。");
    const QString missing = QStringLiteral("ファイルが見つかりません。");
    const QString unconvertible = QStringLiteral("このファイルは変換できません。");
    // Both temporary folders are made in the same parent by default, so one step up and down the
    // other's name reaches the file.
    const QString escape = QStringLiteral("../") + QDir(outside.path()).dirName() + QStringLiteral("/O.INC");
    const Case cases[] = {
        {"row 2 lacks its Y", {{"X.INC", "Y.INC"}, {"X.INC", ""}, {"X.INC", "Y.INC"}}, unaligned, false},
        {"no such file", {{"X.INC", "NONE.INC"}}, missing, true},
        {"a name out of the folder", {{"X.INC", nullptr}}, missing, true},
        {"an absolute name", {{nullptr, "Y.INC"}}, missing, true},
        {"words for a date", {{"BAD.INC", "Y.INC"}}, unconvertible, true},
        {"month 13", {{"X.INC", "M13.INC"}}, unconvertible, true},
        {"binary", {{"BIN.INC", "Y.INC"}}, unconvertible, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `messages` and `reads` belong to the fixture and would carry over from the case before.
        messages.clear();
        reads = 0;
        InclinoTXForm form;
        int32_t row = 1;
        for (const auto& [x, y] : c.pairs) {
            Pair(form, row++, x ? QString::fromLatin1(x) : outside.filePath(QStringLiteral("O.INC")),
                 y ? QString::fromLatin1(y) : escape);
        }
        EXPECT_EQ(Convert(form), c.closes);
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(reads, 0);
        // An accepted dialog does not prove that data was taken over. UnloadFlg tells the two
        // apart: 0 here, 1 after a successful conversion.
        EXPECT_EQ(form.UnloadFlg, 0);
    }
}

TEST_F(InclinoTXFormTest, EnteredFilesGoDownTheActiveColumnAndAReaderThatTakesNothingKeepsTheDialog)
{
    for (int i = 1; i <= 5; ++i)
        WriteSurvey(QStringLiteral("Y%1.INC").arg(i), "2001 1 1", 2, 1, 1);
    WriteSurvey(QStringLiteral("X1.INC"), "2001 1 1", 2, 1, 1);
    Write(QStringLiteral("NOTE.TXT"), "x");
    InclinoTXForm form;
    ExecWith(form, [&] {
        ASSERT_EQ(form.File1->count(), 6); // *.inc only
        SaveShot(form, QStringLiteral("InclinoTXForm"));
        form.File1->clearSelection();
        // Item 0 is X1.INC, so items 1 to 5 are Y1.INC to Y5.INC.
        for (int i = 1; i <= 5; ++i)
            form.File1->item(i)->setSelected(true);
        // The row and column only name a cell; the action then makes it the active one, so it
        // comes last. The grid ends at row 112, so from row 110 only three of the five names fit.
        form.vaSpread1->SetRow(110);
        form.vaSpread1->SetCol(2);
        form.vaSpread1->SetAction(SpreadActionActiveCell);
        Press(form, QStringLiteral("Command3"));
        QString text;
        form.vaSpread1->GetText(2, 112, text);
        EXPECT_EQ(text, QStringLiteral("Y3.INC"));
        // The active cell moves to the last row filled.
        EXPECT_EQ(form.vaSpread1->ActiveRow(), 112);
        form.vaSpread1->GetText(2, 109, text);
        EXPECT_TRUE(text.isEmpty());
        // 代入取消 clears the selected cells.
        form.vaSpread1->SetSelection(2, 110, 2, 112);
        Press(form, QStringLiteral("Command4"));
        // Zero means that no row holds a name, so the three cleared cells were the only ones in
        // use.
        EXPECT_EQ(InclinoTXForm::LastUsedRow(*form.vaSpread1), 0);
        Press(form, QStringLiteral("ComCancel"));
    });

    InclinoTXForm kept;
    Pair(kept, 1, QStringLiteral("X1.INC"), QStringLiteral("Y1.INC"));
    // The reader refuses the text, so the dialog stays open and Convert has to cancel it.
    EXPECT_FALSE(Convert(kept, false));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(kept.UnloadFlg, 0);
    EXPECT_TRUE(QFile::exists(kept.IclPath())) << "the text stays for another try";
    // The merged text is written away from the data files, so one left behind does not turn up
    // among them.
    EXPECT_FALSE(kept.IclPath().startsWith(folder.path()));
}

TEST_F(InclinoTXFormTest, FormatFilesFillThePairGridAndTheirNamesStayInTheFolder)
{
    QByteArray many = "X FORMAT\r\n\r\n";
    // 150 names are more than the grid's 112 rows, to show that the surplus is dropped.
    for (int i = 1; i <= 150; ++i)
        many += "\"X" + QByteArray::number(i) + ".INC\"\r\n";
    Write(QStringLiteral("MANY.INF"), many);
    // The first two lines of a format file are its heading. Two lines are therefore a valid file
    // with no names, while one line is a wrong format.
    Write(QStringLiteral("TWO.INF"), "A\r\nB\r\n");
    Write(QStringLiteral("ONE.INF"), "A\r\n");
    // After the heading each line stands for one grid row: Y1 goes to row 1, the blank line leaves
    // row 2 empty, Y3 goes to row 3, and the quoted empty name ends the list before Y9.
    Write(QStringLiteral("YS.INF"), "Y\r\n\r\n\"Y1.INC\"\r\n\r\n\"..\\..\\Y3.INC\"\r\n\"\"\r\n\"Y9.INC\"\r\n");
    WriteSurvey(QStringLiteral("X1.INC"), "2001 1 1", 2, 1, 1);
    WriteSurvey(QStringLiteral("Y1.INC"), "2001 1 1", 2, 1, 1);
    InclinoTXSForm form;
    EXPECT_EQ(form.File1->count(), 4); // *.inf only
    EXPECT_FALSE(form.Command1->isEnabled());
    // Command5 takes the selected file as the X list and Command6 as the Y list.
    const auto pick = [&form](const QString& name, const char* button) {
        form.File1->setCurrentItem(form.File1->findItems(name, Qt::MatchExactly).value(0));
        Press(form, QString::fromLatin1(button));
    };
    const auto readBoth = [&] {
        messages.clear();
        Press(form, QStringLiteral("Command2"));
    };
    ExecWith(form, [&] {
        pick(QStringLiteral("TWO.INF"), "Command5");
        EXPECT_EQ(form.Label1->text(), QStringLiteral("TWO.INF"));
        readBoth();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_FALSE(form.Command1->isEnabled()) << "an empty list converts nothing";
        pick(QStringLiteral("ONE.INF"), "Command5");
        readBoth();
        EXPECT_EQ(messages, QStringList{QStringLiteral("ファイル形式が違います。")});
        pick(QStringLiteral("MANY.INF"), "Command5");
        pick(QStringLiteral("YS.INF"), "Command6");
        readBoth();
        EXPECT_TRUE(messages.isEmpty());
        // The longer column decides the last used row: X fills all 112 rows while Y stops at row
        // 3.
        EXPECT_EQ(InclinoTXForm::LastUsedRow(*form.vaSpread1), 112);
        QString text;
        form.vaSpread1->GetText(1, 112, text);
        EXPECT_EQ(text, QStringLiteral("X112.INC"));
        form.vaSpread1->GetText(2, 3, text);
        // The grid shows the name as the file gives it; its path is judged only at the conversion.
        EXPECT_EQ(text, QStringLiteral("..\\..\\Y3.INC"));
        form.vaSpread1->GetText(2, 2, text);
        EXPECT_TRUE(text.isEmpty()) << "a short line leaves its row";
        form.vaSpread1->GetText(2, 4, text);
        EXPECT_TRUE(text.isEmpty()) << "the empty name ends the list";
        EXPECT_TRUE(form.Command1->isEnabled());
        SaveShot(form, QStringLiteral("InclinoTXSForm"));
        Press(form, QStringLiteral("ComCancel"));
    });
    // A name of the format file that leads out of the folder is not read.
    InclinoTXForm escape;
    Pair(escape, 1, QStringLiteral("X1.INC"), QStringLiteral("Y1.INC"));
    Pair(escape, 2, QStringLiteral("X1.INC"), QStringLiteral("..\\..\\Y3.INC"));
    messages.clear();
    // The first pair is sound, yet nothing reaches the reader: one file that is not found drops
    // the whole conversion, though the dialog still closes.
    EXPECT_TRUE(Convert(escape));
    EXPECT_EQ(messages, QStringList{QStringLiteral("ファイルが見つかりません。")});
    EXPECT_EQ(reads, 0);
}

} // namespace
