// Every depth calculation over random gauges of the three depth instruments,
// reduced to one digest of the bits of every value (and every profile's size)
// per gauge and family. The digests were recorded from the calculations as
// they stood before their hot paths were reworked: a changed digest is a
// changed result, however small.

#include "DepthCalcFixtures.h"
#include "DepthSurveyShapes.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/CasingTiltProfile.h"
#include "instruments/inclinometer/calc/IntervalComposite.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

using namespace DepthCalcFixtures;
using namespace DepthSurveyShapes;
using namespace CalcDataLibrary;

namespace {

// Adds nothing to the base but a suite name; the emptied tables it inherits are what lets the
// digests ask for gauge 0.
class DepthProfileIdentityTest : public DepthCalcTest {};

// The index of the new gauge is dropped, because the test clears the tables first and the gauge is
// then number 0. AddDist and AddStratum rely on the same.
void AddInclino(const std::vector<SurveyShape>& shapes, int16_t correction, int16_t usePrevious)
{
    std::vector<InclinoSurvey> surveys;
    for (const SurveyShape& shape : shapes)
        surveys.push_back(ToInclinoSurvey(shape));
    AddInclinoGauge(std::move(surveys), correction, usePrevious);
}

void AddDist(const std::vector<SurveyShape>& shapes)
{
    std::vector<DistSurvey> surveys;
    for (const SurveyShape& shape : shapes) {
        // The arrays to fill are named by member pointers, so one template serves this survey with
        // four reading columns and the multi-layer survey with one.
        surveys.push_back(
            SurveyOf<DistSurvey, 4>(shape, {&DistSurvey::XN, &DistSurvey::XR, &DistSurvey::YN, &DistSurvey::YR}));
        // The coefficient is not one of the listed columns and has to be carried over by itself.
        surveys.back().Coefficient = shape.Coefficient;
    }
    AddDistGauge(std::move(surveys));
}

void AddStratum(const std::vector<SurveyShape>& shapes, int16_t valueMode)
{
    std::vector<StratumSurvey> surveys;
    for (const SurveyShape& shape : shapes)
        surveys.push_back(SurveyOf<StratumSurvey, 1>(shape, {&StratumSurvey::Value}));
    AddStratumGauge(std::move(surveys), valueMode);
}

// The depths asked of the per-depth calculations: every depth of survey 0,
// one a little off, and some no survey holds.
std::vector<double> QueryDepths(const std::vector<SurveyShape>& shapes)
{
    // CorrectionDialogDigest picks from this list by position (entry 1, the middle and the last),
    // so reordering or extending it changes the input of that digest as well.
    std::vector<double> depths{M, 0.0, 0.25, 100.0, NaN};
    if (!shapes.empty()) {
        // Takes rows 0, 3, 6 and so on, and leaves out the last element of the array. Writing r +
        // 1 < size() instead of r < size() - 1 keeps an empty array from wrapping round to a huge
        // unsigned bound.
        for (size_t r = 0; r + 1 < shapes[0].Depth.size(); r += 3) {
            depths.push_back(shapes[0].Depth[r]);
            // 3 mm off is still a hit for the look-ups with a tolerance, but not for the
            // multi-layer gauge, which wants the exact depth.
            depths.push_back(shapes[0].Depth[r] + 0.003);
        }
    }
    return depths;
}

// Off and on for the switches of the calculations. The recorded digests stand for one fixed
// sequence of calls, so an entry added to or moved in this array or the next calls for new
// recordings.
constexpr int16_t Flags[] = {0, -1};
constexpr int16_t Selectors[] = {-1, 0, 1};

// The inclinometer's profiles of every target and base, in every option;
// the output vectors are reused from call to call as the figures reuse them.
uint64_t InclinoProfilesDigest(int32_t g, int32_t surveys)
{
    Digest digest;
    // Declared outside the loops on purpose: a routine that returned without resetting its output
    // would pass on the profile of the call before, and the digest would take that in.
    std::vector<double> x;
    std::vector<double> y;
    // Survey numbers run from -1 to surveys, one beyond either end. With 5 surveys that makes 7 x
    // 7 pairs, times 3 selectors and 2 flags 294 rounds of 10 profiles each.
    for (int32_t t = -1; t <= surveys; ++t) {
        for (int32_t b = -1; b <= surveys; ++b) {
            for (const int16_t selector : Selectors) {
                for (const int16_t usePrevious : Flags) {
                    CalcInclinoCumulative(g, t, b, x, y, selector, usePrevious);
                    digest.Add(x);
                    digest.Add(y);
                    CalcInclinoInterval(g, t, b, x, y, selector, usePrevious);
                    digest.Add(x);
                    digest.Add(y);
                    CalcInclinoIntervalDiff(g, t, b, x, y, selector, usePrevious);
                    digest.Add(x);
                    digest.Add(y);
                    // Only the change since the previous survey takes this extra switch, so it is
                    // looped here rather than around the other profiles.
                    for (const int16_t zero : Flags) {
                        CalcInclinoChangeSincePrevious(g, t, b, x, y, zero, selector, usePrevious);
                        digest.Add(x);
                        digest.Add(y);
                    }
                }
            }
        }
    }
    return digest.Value();
}

uint64_t InclinoPointsDigest(int32_t g, int32_t surveys, const std::vector<double>& depths)
{
    Digest digest;
    for (int32_t t = -1; t <= surveys; ++t) {
        for (int32_t b = -1; b <= surveys; ++b) {
            for (const double depth : depths) {
                // 0 and 1 are the axes; -1 and 2 lie outside and pin down what an unknown axis
                // gives.
                for (int16_t axis = -1; axis <= 2; ++axis) {
                    // A start value of 7 makes it visible whether the call writes its outputs or
                    // leaves them alone, for example when the depth is not found. The other sevens
                    // in these functions serve the same end.
                    double r0 = 7;
                    double r180 = 7;
                    digest.Add(CalcInclinoTilt(g, t, depth, axis, r0, r180));
                    digest.Add(r0);
                    digest.Add(r180);
                    // The base comes before the target here and in CalcTaoreHoseiAmount, while the
                    // cumulative and interval routines take the target first. Both are int32_t, so
                    // a swap would compile without a word.
                    digest.Add(CalcInclinoTiltChange(g, b, t, depth, axis));
                    for (const int16_t given : Flags)
                        digest.Add(CalcTaoreHoseiAmount(g, b, t, axis, given, depth));
                }
                // The column number alone selects the reading, so this stands outside the axis
                // loop.
                for (int32_t column = 4; column <= 9; ++column)
                    digest.Add(GetInclinoReadingOrPrevious(g, t, b, depth, column));
                for (const int16_t selector : Selectors) {
                    for (const int16_t usePrevious : Flags) {
                        double x = 7;
                        double y = 7;
                        CalcInclinoCumulativeAtDepth(g, t, b, depth, x, y, selector, usePrevious);
                        digest.Add(x);
                        digest.Add(y);
                        // x and y are not set back to 7 in between, so an output this call left
                        // untouched would show the cumulative value.
                        CalcInclinoIntervalAtDepth(g, t, b, depth, x, y, selector, usePrevious);
                        digest.Add(x);
                        digest.Add(y);
                    }
                }
            }
        }
    }
    return digest.Value();
}

// The correction dialog's profiles and rewritten readings, and the interval
// composite that the interval sheet and chart read.
uint64_t CorrectionDialogDigest(int32_t g, int32_t surveys, const std::vector<double>& depths)
{
    Digest digest;
    std::vector<double> x;
    std::vector<double> y;
    for (int32_t t = -1; t <= surveys; ++t) {
        for (int32_t b = -1; b <= surveys; ++b) {
            // Needs at least two depths, and QueryDepths gives five or more. Entry 1 is 0.0; the
            // last is 3 mm off a row of survey 0, or NaN if that survey has no rows. Of 25 depths
            // the middle one is entry 12, which is row 9 plus 3 mm.
            for (const double depth : {depths[1], depths.back(), depths[depths.size() / 2], M}) {
                for (const int16_t method : {CasingTiltProfile::IntervalMethod, CasingTiltProfile::CumulativeMethod,
                                             CasingTiltProfile::IntervalDiffMethod}) {
                    for (const int16_t correctionSwitch : Flags) {
                        for (const bool extension : {false, true}) {
                            // New for each call, so the extremes of one profile cannot run on into
                            // the next.
                            CasingTiltProfile::Extremes e;
                            CasingTiltProfile::CalcProfile(method, g, t, b, x, y, correctionSwitch, depth, extension, e);
                            digest.Add(x);
                            digest.Add(y);
                            for (const double v : {e.XMax, e.XMin, e.YMax, e.YMin})
                                digest.Add(v);
                        }
                    }
                }
                CasingTiltProfile::RewrittenReadings rewritten;
                // Filled beforehand, so that the digest shows whether the call replaces or clears
                // earlier content or leaves it standing when there is nothing to rewrite.
                rewritten.X0 = {9.0};
                digest.Add(int64_t(CasingTiltProfile::CorrectedReadings(g, t, b, depth, 3, rewritten)));
                for (const auto* column : {&rewritten.X0, &rewritten.X180, &rewritten.Y0, &rewritten.Y180})
                    digest.Add(*column);
            }
            // Two plain numbers, the two special bottoms, and a range whose top 5 lies beyond its
            // bottom 1, which fixes the answer to a reversed range.
            for (const auto& [top, bottom] : {std::pair{0, 3}, std::pair{2, IntervalComposite::HoleBottom},
                                             std::pair{0, IntervalComposite::AllDepths}, std::pair{5, 1}}) {
                for (const int16_t usePrevious : Flags) {
                    const IntervalComposite::Value v =
                        IntervalComposite::Compute(g, t, b, top, bottom, {.Selector = -1, .UsePrevious = usePrevious, .MarkCarried = true});
                    digest.Add(v.X);
                    digest.Add(v.Y);
                    // Packs the four flags into one number, bit 0 to bit 3 in the order written;
                    // the shift binds tighter than the |. A value that fits both and has only X
                    // carried gives 1 + 2 + 4 = 7.
                    digest.Add(int64_t(v.FitsSurvey) | int64_t(v.FitsProfile) << 1 | int64_t(v.CarriedX) << 2 |
                               int64_t(v.CarriedY) << 3);
                }
            }
        }
    }
    return digest.Value();
}

uint64_t DistDigest(int32_t g, int32_t surveys, const std::vector<double>& depths)
{
    Digest digest;
    std::vector<double> x;
    std::vector<double> y;
    for (int32_t t = -1; t <= surveys; ++t) {
        for (int32_t b = -1; b <= surveys; ++b) {
            for (const int16_t selector : Selectors) {
                for (const int16_t usePrevious : Flags) {
                    CalcDistCumulative(g, t, b, x, y, selector, usePrevious);
                    digest.Add(x);
                    digest.Add(y);
                    CalcDistInterval(g, t, b, x, y, selector, usePrevious);
                    digest.Add(x);
                    digest.Add(y);
                    CalcDistIntervalDiff(g, t, b, x, y, selector, usePrevious);
                    digest.Add(x);
                    digest.Add(y);
                }
            }
            for (const double depth : depths) {
                for (int16_t axis = -1; axis <= 2; ++axis) {
                    // Here the flag is the last argument of the strain routines, not the use of
                    // previous readings as in the loops around it.
                    for (const int16_t round : Flags) {
                        double n = 7;
                        double r = 7;
                        digest.Add(CalcDistStrain(g, t, depth, axis, n, r, round));
                        digest.Add(n);
                        digest.Add(r);
                        digest.Add(CalcDistStrainChange(g, b, t, depth, axis, round));
                    }
                }
                for (int32_t column = 5; column <= 8; ++column)
                    digest.Add(GetDistReadingOrPrevious(g, t, b, depth, column));
                for (const int16_t usePrevious : Flags) {
                    double px = 7;
                    double py = 7;
                    // Only selector -1 is asked per depth; the profiles above go through all three
                    // selectors.
                    CalcDistCumulativeAtDepth(g, t, b, depth, px, py, -1, usePrevious);
                    digest.Add(px);
                    digest.Add(py);
                    CalcDistIntervalAtDepth(g, t, b, depth, px, py, -1, usePrevious);
                    digest.Add(px);
                    digest.Add(py);
                }
            }
        }
    }
    return digest.Value();
}

uint64_t StratumDigest(int32_t g, int32_t surveys, const std::vector<double>& depths)
{
    Digest digest;
    std::vector<double> profile;
    std::vector<double> baseProfile;
    std::vector<double> out;
    // The base is the outer loop, unlike in the other digests, because its profile is computed
    // once and then serves all targets.
    for (int32_t b = -1; b <= surveys; ++b) {
        for (const int16_t usePrevious : Flags) {
            CalcStratumCumulative(g, b, baseProfile, usePrevious);
            digest.Add(baseProfile);
            // Sized like the base profile and zeroed once per base and flag. It is handed on from
            // target to target, so a result can depend on the targets before it; moving it into
            // the inner loop or changing the order of t would change the digest.
            std::vector<double> running(baseProfile.size(), 0.0);
            for (int32_t t = -1; t <= surveys; ++t) {
                CalcStratumCumulative(g, t, profile, usePrevious);
                digest.Add(profile);
                CalcStratumBaseDiffProfile(g, t, b, baseProfile, running, out, usePrevious);
                digest.Add(out);
                digest.Add(running);
                ZeroStratumProfile(g, t, b, baseProfile, out);
                digest.Add(out);
                // Works on the target's cumulative profile from the top of this loop, so that call
                // has to come first.
                CalcStratumIntervalProfile(g, t, profile, out);
                digest.Add(out);
                for (const int16_t fill : Flags) {
                    CopyStratumProfile(g, t, profile, out, fill);
                    digest.Add(out);
                }
                for (const double depth : depths) {
                    digest.Add(GetStratumValueOrPrevious(g, t, b, depth));
                    // Starts at 1.5 rather than 0, so adding to the sum can be told apart from
                    // overwriting it.
                    double sum = 1.5;
                    int32_t row = 7;
                    double value = 7;
                    AccumulateStratumValue(g, t, b, depth, sum, usePrevious, row, value);
                    digest.Add(sum);
                    digest.Add(int64_t(row));
                    digest.Add(value);
                }
            }
        }
    }
    return digest.Value();
}

// The arrays of four are indexed by the option number of the test: bit 0 is the correction, bit 1
// the use of previous readings. Entries 0 and 2 of InclinoProfiles are equal for each seed, since
// the profile routines get the flag as an argument and the gauge's own setting tells only with the
// correction on. Stratum is indexed by value mode, 0 for increments and 1 for cumulative values.
struct Recorded {
    uint32_t Seed;
    uint64_t InclinoProfiles[4];
    uint64_t InclinoPoints[4];
    uint64_t CorrectionDialog[4];
    uint64_t Dist;
    uint64_t Stratum[2];
};

// Per seed and per option pair of the inclinometer (correction, use previous:
// off off, on off, off on, on on), then per value mode of the multi-layer gauge.
constexpr Recorded RecordedDigests[] = {
    {1,
     {0x249E38AA5A64BFBEULL, 0xDE1118BA504A5613ULL, 0x249E38AA5A64BFBEULL, 0x68CB7D1F78F02693ULL},
     {0xD5538898B9006D6AULL, 0xD2069490C7381C23ULL, 0x340FA01B6729021DULL, 0x29BA0AFEDB14164DULL},
     {0xEFD8981A781A1DDBULL, 0xEC12CF90F78A9EACULL, 0x16867AF1E8E18DBEULL, 0x2CDD174DB119B465ULL},
     0xE9C47A45451DDD9CULL,
     {0x2DEF011B3FEB56C8ULL, 0xA9CCAF2C72D95D7EULL}},
    {2,
     {0x4ECE3648A8D03890ULL, 0xE278D31806C834BCULL, 0x4ECE3648A8D03890ULL, 0x11F6C3A53CA42D04ULL},
     {0x14346DB2F2F023D9ULL, 0x3E9E1CAAF0E90F01ULL, 0x559286692981E761ULL, 0x6C35C2BBF2DF0050ULL},
     {0x921CAAE07EDA4806ULL, 0x8424629A76228A77ULL, 0xB107E942F0DD5AA7ULL, 0x84779B70A024FC21ULL},
     0x88D8295F5360F5E9ULL,
     {0x8FA8CF37DB5566A7ULL, 0xC017CD83061C14D1ULL}},
    {3,
     {0x3CCF2DF35425E976ULL, 0x20A32216AE1BEB5AULL, 0x3CCF2DF35425E976ULL, 0xF950981EEC0FCA9AULL},
     {0xAF8F68B833B82FB1ULL, 0x7A29BEE153D169DBULL, 0x3819ABA7808F55F1ULL, 0xE44955FBAC0B9075ULL},
     {0xBF3570C0AACF440CULL, 0x61277DF7BFE0C288ULL, 0xB3544A04CCB435CEULL, 0x85CCB3C1AF020E27ULL},
     0x76F6608CF5E724F5ULL,
     {0xF22C5D6320C630E9ULL, 0xA236E445D690090AULL}},
    {4,
     {0xCBE73559735559D9ULL, 0x06A38C291B2825DBULL, 0xCBE73559735559D9ULL, 0x1BBBBE87E820FC03ULL},
     {0x72DD1E7AD12C35B8ULL, 0x01FE1867A53D99D5ULL, 0x913DFEEDF46515B6ULL, 0xE3BCE9561C397E52ULL},
     {0x1F877A695E4C9B78ULL, 0x15AE6AD209AD7BE7ULL, 0xB86D5EE0F5D3BB83ULL, 0xE60792A5E6E24758ULL},
     0x270B8A2B90954D75ULL,
     {0xDA7BE4A82978F41AULL, 0x02C4703B7797BB48ULL}},
};

TEST_F(DepthProfileIdentityTest, EveryResultOnRandomGaugesIsTheRecordedOneToTheLastBit)
{
    for (const Recorded& recorded : RecordedDigests) {
        SCOPED_TRACE(testing::Message() << "seed " << recorded.Seed);
        std::mt19937 rng(recorded.Seed);
        // The number of surveys, 5 to 8, is drawn before the shapes from the same generator, so
        // another draw put in between would change all the surveys of the seed.
        const int32_t surveys = std::uniform_int_distribution<int32_t>(5, 8)(rng);
        // Drawn once per seed and shared by the options and instruments, so digests of one seed
        // differ through the settings and not through the data.
        const std::vector<SurveyShape> shapes = RandomSurveys(rng, surveys);
        const std::vector<double> depths = QueryDepths(shapes);
        std::string got;
        for (int option = 0; option < 4; ++option) {
            ClearTables();
            // Option 1 is correction on and previous off, 2 the reverse, 3 both on; -1 stands for
            // on.
            AddInclino(shapes, option % 2 ? -1 : 0, option / 2 ? -1 : 0);
            const uint64_t profiles = InclinoProfilesDigest(0, surveys);
            const uint64_t points = InclinoPointsDigest(0, surveys, depths);
            const uint64_t dialog = CorrectionDialogDigest(0, surveys, depths);
            // EXPECT and not ASSERT, so that the remaining digests are still computed and the list
            // printed at the end is complete.
            EXPECT_EQ(profiles, recorded.InclinoProfiles[option]) << "profiles, options " << option;
            EXPECT_EQ(points, recorded.InclinoPoints[option]) << "per-depth values, options " << option;
            EXPECT_EQ(dialog, recorded.CorrectionDialog[option]) << "correction dialog, options " << option;
            // One line per option, whereas the table groups by family: the three numbers of the
            // first line belong in entry 0 of the three inclinometer arrays.
            got += Hex(profiles) + " " + Hex(points) + " " + Hex(dialog) + "\n";
        }
        ClearTables();
        AddDist(shapes);
        const uint64_t dist = DistDigest(0, surveys, depths);
        EXPECT_EQ(dist, recorded.Dist) << "pipe strain gauge";
        got += Hex(dist) + "\n";
        for (const int16_t mode : {Increments, Cumulative}) {
            ClearTables();
            AddStratum(shapes, mode);
            const uint64_t stratum = StratumDigest(0, surveys, depths);
            // The mode doubles as the index, which holds as long as Increments is 0 and Cumulative
            // 1.
            EXPECT_EQ(stratum, recorded.Stratum[mode]) << "multi-layer gauge, value mode " << mode;
            got += Hex(stratum) + "\n";
        }
        // Prints seven lines: four options, the pipe strain gauge and two value modes. HasFailure
        // covers the whole test so far, so once one seed has failed the later ones are printed
        // too, even if they match.
        if (HasFailure())
            std::printf("seed %u digests:\n%s", recorded.Seed, got.c_str());
    }
}

} // namespace
