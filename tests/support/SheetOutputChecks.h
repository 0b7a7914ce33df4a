#pragma once

// The checks the sheet tests share on a sheet's outputs: its file in every
// save format opened again, its print to PDF, and what the pixels of a
// rendered page and the entities of its DXF file show.

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/elements/CFigBlank.h"
#include "drawing/ZColor_.h"
#include "files/FileModule.h"
#include "files/SystemModule.h"
#include "IndependentReaders.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

// A figure kind on a sheet and the first save format version that holds it
// (empty: every version); an older format writes a blank row in its place.
struct SheetChart {
    int16_t type;
    const char* since;
};

// The sheet's file in the save format `version`, header and body.
inline QByteArray SavedSheetFile(CDrawInfo& sheet, const QString& version)
{
    BinaryWriter file;
    FileModule::WriteFileHeader(file, version, QString::fromLatin1(DataFileSignature::Draw));
    sheet.FileSave(file, 0, version);
    return file.TakeData();
}

// Saves the sheet in every save format and opens it again: its figures from
// item `firstItem` on hold the kinds of `rows` (a blank row where the format
// is older than the kind) after `firstItem` - 1 others, the sheet as opened
// saves the same bytes, and `alsoCheck` looks further at each sheet opened.
inline void ExpectEveryFormatOpensAgain(
    CDrawInfo& sheet, const std::vector<SheetChart>& rows, int32_t firstItem = 1,
    const std::function<void(const CDrawInfo& opened, const QString& version)>& alsoCheck = {})
{
    for (int32_t code = 0; code <= 6; ++code) {
        const QString version = SystemModule::SaveFormatVersionText(code);
        SCOPED_TRACE(version.toStdString());
        const QByteArray bytes = SavedSheetFile(sheet, version);
        BinaryReader reader(bytes);
        QString read;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), read);
        ASSERT_EQ(read, version);
        CDrawInfo opened;
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(opened.LstFigure.count(), firstItem - 1 + int32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool held = version >= QLatin1String(rows[i].since);
            EXPECT_EQ(opened.LstFigure.Item(firstItem + int32_t(i))->FigType(),
                      held ? rows[i].type : CFigBlank::TypeCode)
                << "row " << i;
        }
        EXPECT_EQ(SavedSheetFile(opened, version), bytes) << "the sheet as opened saves the same bytes";
        if (alsoCheck)
            alsoCheck(opened, version);
    }
}

// Prints the sheet at full scale to a PDF of the paper at `pdf`; true when
// the print was done. The printer hook is let go again.
inline bool PrintedToPdf(CDrawInfo& sheet, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation,
                         const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(orientation);
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    const SheetOutputResult printed = sheet.PrintOut(1.0);
    CDrawInfo::CurrentPrinter = {};
    EXPECT_EQ(printed, SheetOutputResult::Done);
    return printed == SheetOutputResult::Done;
}

// Keeps a copy of the PDF in the build folder as `<name>.pdf`, for a look
// at the printed sheet, and renders its first page there as `<name>.png` at
// 100 dpi: that page, null when pdftoppm is not available.
inline QImage KeptAndRendered(const QString& pdf, const QString& name)
{
    const QString kept = QDir::currentPath() + QLatin1Char('/') + name;
    QFile::remove(kept + QStringLiteral(".pdf"));
    QFile::copy(pdf, kept + QStringLiteral(".pdf"));
    if (!IndependentReaders::RenderPdfPage(pdf, 1, kept + QStringLiteral(".png"), 100))
        return {};
    QImage page(kept + QStringLiteral(".png"));
    EXPECT_FALSE(page.isNull()) << "the rendered page of " << pdf.toStdString();
    return page;
}

// The pixels of the page (within `area`, the whole page when empty) whose
// colour `counts`.
inline int CountPixels(const QImage& page, const std::function<bool(const QColor&)>& counts, QRect area = {})
{
    if (area.isEmpty())
        area = page.rect();
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += counts(page.pixelColor(x, y)) ? 1 : 0;
    return found;
}

// The colour of a palette code as a page shows it; the palette holds Windows
// colours, red in the low byte.
inline QRgb PaletteInk(int16_t code)
{
    const int32_t rgb = ZColor_::Instance().ToRGB(code);
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Near the ink: off by less than 90 over the three channels.
inline std::function<bool(const QColor&)> NearInk(QRgb ink)
{
    const QColor i = QColor::fromRgb(ink);
    return [i](const QColor& c) {
        return std::abs(c.red() - i.red()) + std::abs(c.green() - i.green()) + std::abs(c.blue() - i.blue()) < 90;
    };
}

// A palette colour, not the frames' black, grey or white.
inline bool Coloured(const QColor& c)
{
    return std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()) > 60;
}

// The entities ezdxf reads of the DXF file, whose audit must find nothing;
// empty, with a failure, when the reader gave nothing.
inline QList<IndependentReaders::DxfEntity> AuditedDxfEntities(const QString& path)
{
    const IndependentReaders::DxfEntities read = IndependentReaders::ReadDxfEntities(path);
    if (!read.failure.isEmpty()) {
        ADD_FAILURE() << read.failure.toStdString();
        return {};
    }
    EXPECT_EQ(read.auditErrors, 0) << "ezdxf's audit of " << path.toStdString();
    return read.entities;
}

// In a DXF file's entities: the polylines of `points` vertices, each of which
// must be followed by `marks` circles; their count.
inline int PolylinesThenMarks(const QList<IndependentReaders::DxfEntity>& entities, int points, int marks)
{
    int paths = 0;
    for (qsizetype i = 0; i < entities.size(); ++i) {
        const IndependentReaders::DxfEntity& e = entities[i];
        if (!e.kind.endsWith(QLatin1String("POLYLINE")) || e.vertices != points)
            continue;
        ++paths;
        int found = 0;
        while (i + 1 + found < entities.size() && entities[i + 1 + found].kind == QLatin1String("CIRCLE"))
            ++found;
        EXPECT_EQ(found, marks) << "path " << paths;
    }
    return paths;
}

// The longest run of polylines of `vertices` points one after another.
inline int LongestRunOfPolylines(const QList<IndependentReaders::DxfEntity>& entities, int vertices)
{
    int longest = 0;
    int run = 0;
    for (const IndependentReaders::DxfEntity& e : entities) {
        run = e.kind.endsWith(QLatin1String("POLYLINE")) && e.vertices == vertices ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// How many of the entities are of the kind.
inline int EntitiesOfKind(const QList<IndependentReaders::DxfEntity>& entities, const QString& kind)
{
    return int(std::count_if(entities.begin(), entities.end(),
                             [&kind](const IndependentReaders::DxfEntity& e) { return e.kind == kind; }));
}

// The entities as a line to read in a failure: each kind, a polyline's
// vertex count beside it.
inline std::string ListedEntities(const QList<IndependentReaders::DxfEntity>& entities)
{
    QStringList listed;
    for (const IndependentReaders::DxfEntity& e : entities)
        listed << e.kind + (e.vertices > 0 ? QStringLiteral("(%1)").arg(e.vertices) : QString());
    return listed.join(QLatin1Char(' ')).toStdString();
}

// The texts of the entities, joined.
inline QString JoinedTexts(const QList<IndependentReaders::DxfEntity>& entities)
{
    QStringList texts;
    for (const IndependentReaders::DxfEntity& e : entities)
        if (!e.text.isEmpty())
            texts << e.text;
    return texts.join(QLatin1Char('|'));
}
