// Writes the inclinometer data file of the map view's road with the main
// program's own writer, and prints, for each depth of the borehole, the
// displacement from its first survey to its last as the main program works
// it out: "DEPTH <m> MOVE <mm>". The road picks a still and a moving depth
// from these lines.
#include "LeaningBorehole.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: map_view_road_fixture DATAFILE\n");
        return 2;
    }
    // Three monthly surveys of four rows in which only the row at 1.0 m leans
    // further each time: the depths above it move, those below it stay.
    const InclinoGaugeRecord borehole = LeaningBorehole(QStringLiteral("孔1"), 3, {0.5, 1.0, 1.5, 2.0},
                                                        [](int s, size_t r) { return 40.0 + (r == 1 ? 80.0 * s : 0.0); });
    const QByteArray bytes = InclinoFileBytes(borehole);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    InclinoModule::InclinoRecords = {borehole};
    for (double depth : borehole.Surveys[0].Depth) {
        if (depth == MissingValue)
            continue;
        double x = 0.0;
        double y = 0.0;
        CalcDataLibrary::CalcInclinoCumulativeAtDepth(0, borehole.SurveyCount - 1, 0, depth, x, y, -1,
                                                      borehole.UsePreviousReading);
        std::printf("DEPTH %.1f MOVE %.3f\n", depth, std::hypot(x, y));
    }
    return 0;
}
