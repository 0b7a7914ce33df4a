#pragma once

// A template folder of its own for each test, and template files written as
// the register writes them: the header, then the sheet record in template mode.

#include "SheetTestSupport.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/CGraphInfo.h"
#include "document/ProgramSheets.h"
#include "document/templates/GraphTemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

class TemplateTest : public SheetTest {
protected:
    // The open site's start, 2024-04-01.
    static constexpr double SiteStart = 45383.0;

    void SetUp() override
    {
        SheetTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        folder = temp.filePath(QStringLiteral("テンプレート一覧"));
        GraphTemplateFiles::FolderPath = [this] { return folder; };
        // The program writes through the site's whole-file writer; here a
        // committed save file stands in for it.
        GraphTemplateFiles::WriteFileWhole = [](const QString& path, const QByteArray& bytes, QString* errorText) {
            QSaveFile file(path);
            const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
            if (!written && errorText)
                *errorText = file.errorString();
            return written;
        };
        CGraphInfo::SiteStartDate = [] { return SiteStart; };
        ProgramSheets::Replace();
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            boxes.push_back(box);
            return answer;
        });
    }

    void TearDown() override
    {
        ProgramSheets::Replace();
        GraphTemplateFiles::FolderPath = nullptr;
        GraphTemplateFiles::WriteFileWhole = nullptr;
        CGraphInfo::SiteStartDate = nullptr;
        SheetTest::TearDown();
    }

    // The template file of `sheet` with its description, under the header given.
    static QByteArray TemplateBytes(CDrawInfo& sheet, const QString& remark,
                                    const char* signature = DataFileSignature::Template,
                                    const QString& headerVersion = QStringLiteral("7.03.000"))
    {
        BinaryWriter out;
        FileModule::WriteFileHeader(out, headerVersion, QString::fromLatin1(signature));
        sheet.Remark = remark;
        sheet.FileSave(out, 1, QStringLiteral("7.03.000"));
        return out.TakeData();
    }

    QString PathOf(const QString& fileName) const { return folder + QLatin1Char('/') + fileName; }

    void Put(const QString& fileName, const QByteArray& bytes)
    {
        QDir().mkpath(folder);
        QFile file(PathOf(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A filled sheet's template, its figures showing instruments and dates.
    QByteArray FilledTemplate(const QString& remark)
    {
        auto sheet = FilledSheet();
        sheet->GraphInfo().DateStart = 45000.0;
        sheet->GraphInfo().DateEnd = 45100.0;
        sheet->PaperInfo().PaperView = 1;
        return TemplateBytes(*sheet, remark);
    }

    QTemporaryDir temp;
    QString folder;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};
