#pragma once

// Sheets' workbook entries run through the program's own writer, QvExcel7,
// each finished workbook saved into a folder of the test instead of where a
// save dialog would ask.

#include "app/startup/TsWorkbookWriter.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

class SavedWorkbooks {
protected:
    // The workbook `build` writes, saved as `name`; the fixture's tear-down
    // takes the writer back.
    QString SaveWorkbook(const QString& name, const std::function<void()>& build)
    {
        const QString path = folder_.filePath(name);
        TsXlsWriter::Create = [path] { return TsWorkbookWriter::CreateSavingTo(path); };
        build();
        EXPECT_TRUE(QFileInfo::exists(path)) << name.toStdString() << " was not written";
        return path;
    }

private:
    QTemporaryDir folder_;
};
