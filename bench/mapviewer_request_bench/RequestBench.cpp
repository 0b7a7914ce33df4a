// The map viewer's request side: a request of 1,000 parts sharing one id read
// by the request reader, against a bare Boost.PropertyTree read of the same
// document; and 1,000 plane positions to longitude and latitude through the
// projection wrapper, against bare PROJ calls on one transform. Each pair is
// measured in the same run.

#include "support/BenchMain.h"
#include "support/RatioReporter.h"

#include "mapviewer/request/EasyProj4.h"
#include "mapviewer/request/RequestParser.h"

#include <QCoreApplication>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <benchmark/benchmark.h>
#include <proj.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// One part per instrument, every one with the same id and one point, as a
// request of one name repeated would hold them.
std::string SharedIdRequest(int parts)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<param>\n"
                      "<hostApp name=\"Tervix\" mode=\"Figure\"/>\n"
                      "<centerPos latY=\"35.658600\" lonX=\"139.745400\" scaleRate=\"0.8129\" level=\"12\" "
                      "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>\n";
    for (int i = 0; i < parts; ++i) {
        // Names run from P0 and positions move by 0.0001 degrees, so with 1,000 parts the last is
        // P999 at latY 35.099900. Only the point differs between parts; kind and id stay the same.
        xml += "<parts name=\"GPS\" id=\"GPS-1\" shape=\"3\" color=\"ff00\"><points><point name=\"P" +
               std::to_string(i) + "\" latY=\"" + std::to_string(35.0 + i * 1e-4) + "\" lonX=\"" +
               std::to_string(139.0 + i * 1e-4) + "\" jpRectNo=\"0\" referType=\"1\" visible=\"1\"/></points></parts>\n";
    }
    return xml + "</param>\n";
}

const std::string& Document()
{
    // Kept for the whole run and handed out by reference, so both readers get the same bytes.
    static const std::string document = SharedIdRequest(1000);
    return document;
}

void BM_Baseline_BarePropertyTreeRead(benchmark::State& state)
{
    for (auto _ : state) {
        boost::property_tree::ptree tree;
        // Reading uses the stream up, so each iteration needs a new one over the document.
        std::istringstream in(Document());
        boost::property_tree::read_xml(in, tree, boost::property_tree::xml_parser::no_comments);
        benchmark::DoNotOptimize(tree);
    }
}
BENCHMARK(BM_Baseline_BarePropertyTreeRead)->Unit(benchmark::kMillisecond);

void BM_RequestParserSharedId(benchmark::State& state)
{
    for (auto _ : state) {
        RequestParser parser;
        // The count proves that parts sharing the id GPS-1 stay separate: a reader that merged
        // them would return fewer than 1,000 and the case would end as an error instead of giving
        // a time.
        if (!parser.ReadBytes(Document()) || parser.GetParts().size() != 1000) {
            state.SkipWithError("request not read");
            break;
        }
        benchmark::DoNotOptimize(parser.GetParts().back().GetPoints().size());
    }
}
BENCHMARK(BM_RequestParserSharedId)->Unit(benchmark::kMillisecond);

constexpr int PositionCount = 1000;

// Plane coordinates in a line: over the 1,000 positions the northing goes from -37872.9744 to
// -34376.4744 and the easting from -7961.6295 to -5713.8795. Both cases use the same values.
double NorthingOf(int i) { return -37872.9744 + i * 3.5; }
double EastingOf(int i) { return -7961.6295 + i * 2.25; }

void BM_Baseline_BareProjCalls(benchmark::State& state)
{
    PJ_CONTEXT* context = proj_context_create();
    PJ* raw = proj_create_crs_to_crs(context, "EPSG:4326", "EPSG:2451", nullptr);
    // Normalizing gives a new object whose axes are longitude, latitude on one side and easting,
    // northing on the other. The first object is still owned here and is destroyed separately;
    // proj_destroy accepts null.
    PJ* transform = raw ? proj_normalize_for_visualization(context, raw) : nullptr;
    proj_destroy(raw);
    if (!transform)
        state.SkipWithError("no transform");
    for (auto _ : state) {
        if (!transform)
            break;
        double sum = 0;
        for (int i = 0; i < PositionCount; ++i) {
            // The transform was made from EPSG:4326 to EPSG:2451, so the inverse direction turns
            // plane positions into degrees. Easting goes first because of the normalized axis
            // order.
            const PJ_COORD out = proj_trans(transform, PJ_INV, proj_coord(EastingOf(i), NorthingOf(i), 0, 0));
            sum += out.xy.x + out.xy.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    // The transform goes before the context it was created in.
    proj_destroy(transform);
    proj_context_destroy(context);
}
BENCHMARK(BM_Baseline_BareProjCalls)->Unit(benchmark::kMicrosecond);

void BM_EasyProj4XyToBl(benchmark::State& state)
{
    const EasyProj4 projection;
    // One conversion outside the timing shows whether the projection works at all, since an empty
    // point means failure.
    if (projection.XyToBl(NorthingOf(0), EastingOf(0), 9).IsEmpty())
        state.SkipWithError("no transform");
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < PositionCount; ++i) {
            // The wrapper takes northing before easting, the reverse of the bare call. Adding up
            // both coordinates keeps every result in use.
            const Geo::PointD lonLat = projection.XyToBl(NorthingOf(i), EastingOf(i), 9);
            sum += lonLat.GetX() + lonLat.GetY();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EasyProj4XyToBl)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RatioReporter reporter("x its bare baseline");
    return RunBenchmarks(argc, argv, &reporter);
}
