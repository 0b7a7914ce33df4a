// Writes the inclinometer data file of the map view's road with the main
// program's own writer, and prints, for each depth of the borehole, the
// displacement from its first survey to its last as the main program works
// it out: "DEPTH <m> MOVE <mm>". The road picks a still and a moving depth
// from these lines.
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <cstdio>

namespace {

// Three monthly surveys of four rows in which only the row at 1.0 m leans
// further each time: the depths above it move, those below it stay.
InclinoGaugeRecord Borehole()
{
    InclinoGaugeRecord record;
    record.Header.Name = QStringLiteral("孔1");
    record.Loaded = true;
    const std::vector<double> depths = {0.5, 1.0, 1.5, 2.0};
    for (int s = 0; s < 3; ++s) {
        InclinoSurvey survey;
        survey.SurveyDate = 45000.0 + 30 * s;
        survey.RowCount = int16_t(depths.size());
        survey.Depth = depths;
        for (size_t r = 0; r < depths.size(); ++r) {
            const double lean = 40.0 + (r == 1 ? 80.0 * s : 0.0);
            survey.X0.push_back(lean);
            survey.X180.push_back(-lean);
            survey.Y0.push_back(lean / 2);
            survey.Y180.push_back(-lean / 2);
        }
        for (auto* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
            column->push_back(MissingValue);
        record.Surveys.push_back(survey);
    }
    record.SurveyCount = 3;
    return record;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: map_view_road_fixture DATAFILE\n");
        return 2;
    }
    const QString version = QStringLiteral("7.03.000");
    InclinoModule::InclinoRecords = {Borehole()};
    BinaryWriter writer;
    FileModule::WriteFileHeader(writer, version, KindDataSignature(KindInclino));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!InclinoModule::WriteInclinoRecord(writer, 0, version) || !file.open(QIODevice::WriteOnly) ||
        file.write(writer.Data()) != writer.Data().size() || !file.flush()) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[0];
    for (double depth : record.Surveys[0].Depth) {
        if (depth == MissingValue)
            continue;
        double x = 0.0;
        double y = 0.0;
        CalcDataLibrary::CalcInclinoCumulativeAtDepth(0, record.SurveyCount - 1, 0, depth, x, y, -1,
                                                      record.UsePreviousReading);
        std::printf("DEPTH %.1f MOVE %.3f\n", depth, std::hypot(x, y));
    }
    return 0;
}
