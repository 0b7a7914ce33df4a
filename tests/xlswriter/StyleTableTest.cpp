// The standard font's part of the style table, its size written as a C++
// stream writes a number, whatever the locale the program runs in.
#include "xlswriter/detail/StyleTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

namespace {

TEST(StyleTable, AFontsSizeIsWrittenAsAStreamWritesItInAnyLocale)
{
    // A locale whose decimal mark is a comma, where one is installed.
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const double size : {11.0, 10.5, 9.75, 0.1 + 0.2, 1e-7, 123456789.0, 1234567.0, 72.123456, -0.0, 0.0}) {
        std::ostringstream reference;
        reference << "<font><sz val=\"" << size << "\"/><name val=\"ＭＳ 明朝 &amp; &quot;\"/>"
                  << "<family val=\"3\"/><charset val=\"128\"/></font>";
        EXPECT_EQ(QvXls::detail::FontXml(QStringLiteral("ＭＳ 明朝 & \""), size), reference.str()) << size;
    }
    std::setlocale(LC_ALL, kept.c_str());
}

} // namespace
