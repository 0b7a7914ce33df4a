/*
 * Makes the template workbooks with a Python script and gives tests their paths, a folder for
 * output and a way to read results through openpyxl. The folder and the flag that it was filled
 * are static, so the test classes built on this fixture share them, while the output folder
 * belongs to a single test object.
 */
#include "WorkbookFixture.h"

#include "IndependentReaders.h"

#include <QDir>
#include <QProcess>

QTemporaryDir* WorkbookTest::templates_ = nullptr;
bool WorkbookTest::made_ = false;

// Runs once for each derived suite, but the first call does the work for all of them. A failed
// attempt is not repeated either, because `templates_` is already set; SetUp then skips the tests.
void WorkbookTest::SetUpTestSuite()
{
    if (templates_)
        return;
    templates_ = new QTemporaryDir;
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        return;
    QProcess maker;
    maker.start(QString::fromLatin1(IndependentReaders::Python),
                {QStringLiteral(TERVIX_WORKBOOK_SCRIPT), templates_->path()});
    made_ = maker.waitForFinished(120000) && maker.exitCode() == 0;
    if (!made_)
        ADD_FAILURE() << maker.readAllStandardError().toStdString();
}

// Left empty because later suites still read the same template folder.
void WorkbookTest::TearDownTestSuite() {}

void WorkbookTest::SetUp()
{
    if (!made_)
        GTEST_SKIP() << "python3-openpyxl is not installed";
}

QString WorkbookTest::Template(const QString& name)
{
    return QDir(templates_->path()).filePath(name);
}

QString WorkbookTest::Output(const QString& name) const
{
    return QDir(outputs_.path()).filePath(name);
}

QJsonObject WorkbookTest::ReadWithOpenpyxl(const QString& path, const QString& snippet)
{
    // The snippet is pasted in at top level, so its lines must start without indentation. For
    // example, `out = wb.sheetnames` comes back as {"out": ["p1"]}.
    const QString script = QStringLiteral("import json, sys, openpyxl\n"
                                          "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                          "out = None\n") +
                           snippet + QStringLiteral("\nprint(json.dumps({'out': out}))\n");
    const IndependentReaders::PythonRun reader = IndependentReaders::RunPython(script, {path});
    if (!reader.ok) {
        ADD_FAILURE() << "openpyxl: " << reader.failure.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.output).object();
}
