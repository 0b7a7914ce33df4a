#pragma once

// The keys a workbook template marks, read by openpyxl, and the keys a
// recorded workbook filled, page by page.

#include "TsSheetFixture.h"

#include "IndependentReaders.h"


#include <map>
#include <set>

namespace TemplateMarks {

// The marked keys of every sheet of a template, by sheet name.
inline std::map<QString, std::set<QString>> MarksOf(const QString& file)
{
    const IndependentReaders::PythonRun python = IndependentReaders::RunPython(
        QStringLiteral("import sys, re, openpyxl\n"
                       "wb = openpyxl.load_workbook(sys.argv[1])\n"
                       "for ws in wb.worksheets:\n"
                       "    for row in ws.iter_rows():\n"
                       "        for c in row:\n"
                       "            if isinstance(c.value, str):\n"
                       "                for k in re.findall('#([^#]+)#', c.value):\n"
                       "                    print(ws.title + '\\t' + k)\n"),
        {file}, 45000);
    std::map<QString, std::set<QString>> marks;
    for (const QString& line : QString::fromUtf8(python.output).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        marks[parts.value(0)].insert(parts.value(1));
    }
    return marks;
}

inline std::set<QString> KeysOf(const XlsLog::Page& page)
{
    std::set<QString> keys;
    for (const auto& [key, text] : page.texts)
        keys.insert(key);
    for (const auto& [key, column] : page.columns)
        keys.insert(key);
    return keys;
}

} // namespace TemplateMarks
