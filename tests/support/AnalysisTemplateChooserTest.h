#pragma once

// A template folder of its own and an empty site around each test of an
// analysis template chooser, with what every such test does: write a
// template into the folder, give the site sheets, and click as a user does.

#include "EmptySiteTest.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/templates/GraphTemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class AnalysisTemplateChooserTest : public EmptySiteTest {
public:
    // The warning of a template that makes no sheet, as the user reads it.
    static QString RefusalText()
    {
        return QStringLiteral("指定した分析図のグラフが生成できません。\r\n"
                              "「グラフの新規登録」コマンドからグラフを作成してください。");
    }

protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        GraphTemplateFiles::FolderPath = [this] { return temp.path(); };
        ProgramSheets::Replace();
    }
    void TearDown() override
    {
        ProgramSheets::Replace();
        GraphTemplateFiles::FolderPath = nullptr;
        EmptySiteTest::TearDown();
    }

    // The template file of `sheet`: the header of `signature` and
    // `headerVersion`, then the sheet record as `recordVersion` writes it.
    static QByteArray TemplateBytes(CDrawInfo& sheet, const char* signature = DataFileSignature::Template,
                                    const QString& headerVersion = QStringLiteral("7.03.000"),
                                    const QString& recordVersion = QStringLiteral("7.03.000"))
    {
        BinaryWriter out;
        FileModule::WriteFileHeader(out, headerVersion, QString::fromLatin1(signature));
        sheet.FileSave(out, 1, recordVersion);
        return out.TakeData();
    }

    // Where the template `name` (".tpl" added) stands in the folder.
    QString TemplatePath(const QString& name) const
    {
        return QDir(temp.path()).filePath(name + QStringLiteral(".tpl"));
    }

    void PutTemplate(const QString& name, const QByteArray& bytes) const
    {
        QFile file(TemplatePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static void AddSiteSheets(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto sheet = std::make_shared<CDrawInfo>();
            sheet->Caption = QStringLiteral("S%1").arg(i);
            ProgramSheets::Current().Add(sheet);
        }
    }

    // A click on an option's mark, at the left of its caption.
    static void ClickMark(QRadioButton* option)
    {
        ASSERT_NE(option, nullptr);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
    }

    static void ClickButton(QWidget& form, const char* name)
    {
        auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir temp;
};
