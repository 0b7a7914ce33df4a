#pragma once

// The scatter figures' records as bytes: saved and loaded in a version, the
// two series records as a reader finds them, and a figure list written in a
// version and read back.

#include "analysis/correlation/CDataScatter.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/CFigure.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "document/elements/CFigBlank.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace ScatterRecordBytes {

inline constexpr const char* Current = "7.03.000";

template <class Figure>
QByteArray Saved(const Figure& figure, int16_t mode = 0, const char* version = Current)
{
    BinaryWriter writer;
    figure.FileSave(writer, mode, QString::fromLatin1(version));
    return writer.TakeData();
}

// Loads the whole record: a reader left short of its end fails the test.
template <class Figure>
void Load(Figure& figure, const QByteArray& bytes, const char* version = Current, int16_t mode = 0)
{
    BinaryReader reader(bytes);
    figure.FileLoad(reader, mode, 0, QString::fromLatin1(version));
    EXPECT_TRUE(reader.AtEnd()) << version;
}

// The two series records right after the base record and the frame sides.
inline std::pair<CDataScatter, CDataScatter> StoredSeries(const QByteArray& record, const char* version)
{
    BinaryReader reader(record);
    reader.Seek(CFigure::RecordSize + 8);
    std::pair<CDataScatter, CDataScatter> series;
    series.first.DataFileLoad(reader, 0, QString::fromLatin1(version));
    series.second.DataFileLoad(reader, 0, QString::fromLatin1(version));
    return series;
}

// A list of the one figure saved in `version` and read back whole (the
// figure types must be registered).
inline std::unique_ptr<ColFigure> ReadBackInAFigureList(std::unique_ptr<CFigure> figure, const char* version)
{
    ColFigure list;
    list.Add(std::move(figure));
    BinaryWriter writer;
    list.FileSave(writer, 0, QString::fromLatin1(version));
    const QByteArray bytes = writer.TakeData();
    auto read = std::make_unique<ColFigure>();
    BinaryReader reader(bytes);
    read->FileLoad(reader, 0, 0, QString::fromLatin1(version));
    EXPECT_TRUE(reader.AtEnd()) << version;
    return read;
}

// The figure kind and the blank row made by the factory while this lives, as
// the program registers them.
template <class Figure>
class FigureAndBlankRegistered {
public:
    FigureAndBlankRegistered()
    {
        FigureFactory::Register(Figure::TypeCode, [] { return std::make_unique<Figure>(); });
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    }
    ~FigureAndBlankRegistered()
    {
        FigureFactory::Unregister(Figure::TypeCode);
        FigureFactory::Unregister(CFigBlank::TypeCode);
    }
    FigureAndBlankRegistered(const FigureAndBlankRegistered&) = delete;
    FigureAndBlankRegistered& operator=(const FigureAndBlankRegistered&) = delete;
};

} // namespace ScatterRecordBytes
