#include "instruments/inclinometer/calc/IntervalComposite.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace IntervalComposite {

namespace {

bool Present(double v)
{
    return v != MissingValue;
}

double At(const std::vector<double>& profile, int32_t row)
{
    return row >= 0 && size_t(row) < profile.size() ? profile[size_t(row)] : MissingValue;
}

// Upper term minus lower term of one axis of a profile.
double Difference(const std::vector<double>& profile, int32_t topRow, int32_t bottomRow)
{
    const double upper = At(profile, bottomRow == AllDepths ? 0 : topRow);
    const double lower = IsSpecialBottom(bottomRow) ? 0.0 : At(profile, bottomRow);
    if (!Present(upper) || !Present(lower))
        return MissingValue;
    const double d = upper - lower;
    return std::isfinite(d) ? d : MissingValue;
}

bool Carried(double filled, double plain)
{
    return Present(filled) && (!Present(plain) || std::fabs(filled - plain) > 0.0001);
}

int32_t SurveyRows(const InclinoGaugeRecord& record, int32_t survey)
{
    if (survey < 0 || survey >= record.SurveyCount || size_t(survey) >= record.Surveys.size())
        return -1;
    const InclinoSurvey& s = record.Surveys[size_t(survey)];
    return std::max<int32_t>(0, std::min<int32_t>(s.RowCount, int32_t(s.Depth.size())));
}

} // namespace

bool IntervalFits(int32_t rows, int32_t topRow, int32_t bottomRow)
{
    if (bottomRow == AllDepths)
        return rows > 0;
    if (topRow < 0 || topRow >= rows)
        return false;
    return bottomRow == HoleBottom || (bottomRow >= 0 && bottomRow < rows);
}

Value Compute(int32_t gauge, int32_t survey, int32_t base, int32_t topRow, int32_t bottomRow, const Options& options)
{
    Value value;
    if (gauge < 0 || size_t(gauge) >= InclinoModule::InclinoRecords.size())
        return value;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    const int32_t surveyRows = SurveyRows(record, survey);
    const int32_t baseRows = SurveyRows(record, base);
    if (surveyRows < 0 || baseRows < 0)
        return value;
    value.FitsSurvey = IntervalFits(surveyRows, topRow, bottomRow);
    value.FitsProfile = IntervalFits(baseRows, topRow, bottomRow);
    if (!value.FitsProfile)
        return value;

    const bool usePrevious = options.UsePrevious == -1;
    std::vector<double> x;
    std::vector<double> y;
    CalcDataLibrary::CalcInclinoCumulative(gauge, survey, base, x, y, options.Selector, usePrevious ? -1 : 0);
    value.X = Difference(x, topRow, bottomRow);
    value.Y = Difference(y, topRow, bottomRow);
    if (usePrevious && options.MarkCarried) {
        CalcDataLibrary::CalcInclinoCumulative(gauge, survey, base, x, y, options.Selector, 0);
        value.CarriedX = Carried(value.X, Difference(x, topRow, bottomRow));
        value.CarriedY = Carried(value.Y, Difference(y, topRow, bottomRow));
    }
    return value;
}

double Resultant(double x, double y)
{
    if (!Present(x) || !Present(y))
        return MissingValue;
    const double r = std::sqrt(x * x + y * y);
    return std::isfinite(r) ? r : MissingValue;
}

} // namespace IntervalComposite
