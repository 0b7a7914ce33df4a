#pragma once

#include "xlswriter/QvExcel7.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The templates the project's script makes, in a folder of the test run, and
// openpyxl to read back what the writer saved.
class WorkbookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // A file of the template folder ("template.xlsx", "bad-deep.xlsx").
    static QString Template(const QString& name);
    // A path for an output file in this test's own folder.
    QString Output(const QString& name) const;

    // Runs a python snippet with openpyxl on `path`; the snippet sets `out`
    // (anything json can hold) from `wb`, the workbook openpyxl loaded. An
    // empty object, with the failure recorded, when python fails.
    static QJsonObject ReadWithOpenpyxl(const QString& path, const QString& snippet);

private:
    static QTemporaryDir* templates_;
    static bool made_;
    QTemporaryDir outputs_;
};

// The message of a QvXlsError thrown by `call`, or "no error".
template <typename Call>
std::pair<int32_t, QString> ErrorOf(Call&& call)
{
    try {
        call();
    } catch (const QvXlsError& error) {
        return {error.Number(), error.Description()};
    }
    return {0, QStringLiteral("no error")};
}
