#pragma once

// The texts a scatter figure drew on a recording surface, read back from its
// cell calls: the characters of each run of neighbouring cells and the paper
// point the run is centred on. Device pixels are a tenth of a millimetre, y
// downwards, as the drawing tests' view has them.

#include "platform/RecordingSurface.h"

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <vector>

struct DrawnText {
    QString text;
    double x = 0.0;
    double y = 0.0;
    double height = 0.0; // of a cell, mm
};

// The cell texts in drawing order, neighbouring cells (across or down, with
// no gap or with a fifth of their size between them, the titles' pitch)
// joined into one text.
inline std::vector<DrawnText> DrawnTexts(const RecordingSurface& surface)
{
    struct Cell {
        int64_t x1, y1, x2, y2;
    };
    std::vector<DrawnText> texts;
    std::vector<Cell> cells;
    const auto close = [&] {
        if (cells.empty())
            return;
        texts.back().x = (cells.front().x1 + cells.back().x2) / 20.0;
        texts.back().y = -(cells.front().y1 + cells.back().y2) / 20.0;
        texts.back().height = (cells.front().y2 - cells.front().y1) / 10.0;
        cells.clear();
    };
    for (const SurfaceCall& call : surface.Calls()) {
        if (call.name != QLatin1String("DrawTextInCell")) {
            close();
            continue;
        }
        const Cell cell{call.args[0], call.args[1], call.args[2], call.args[3]};
        const int64_t size = cell.y2 - cell.y1;
        const auto pitchGap = [size](int64_t gap) { return std::llabs(gap) <= 1 || std::llabs(gap - (size / 5)) <= 1; };
        const bool joins = !cells.empty() && ((cell.y1 == cells.back().y1 && pitchGap(cell.x1 - cells.back().x2)) ||
                                              (cell.x1 == cells.back().x1 && pitchGap(cell.y1 - cells.back().y2)));
        if (!joins) {
            close();
            texts.push_back({});
        }
        texts.back().text += call.text.mid(1, call.text.size() - 2); // without its quotes
        cells.push_back(cell);
    }
    close();
    return texts;
}

// Only the characters of each drawn text, in drawing order.
inline QStringList DrawnTextList(const RecordingSurface& surface)
{
    QStringList list;
    for (const DrawnText& t : DrawnTexts(surface))
        list << t.text;
    return list;
}
