#include "mapviewer/export/PlaneRectConverter.h"

#include <array>
#include <cmath>

namespace {

constexpr double PlaneRectPi = 3.141592653589793;
constexpr double PlaneRectScale = 0.9999;

// The zone origins as the system publishes them, degrees; index 0 is zone 1.
constexpr std::array<double, 19> ZoneOriginLatitude = {33, 33, 36, 33, 36, 36, 36, 36, 36, 40,
                                                       44, 44, 44, 26, 26, 26, 26, 20, 26};
constexpr std::array<double, 19> ZoneOriginLongitude = {
    129.5,  131.0,  132.16666666666666, 133.5, 134.33333333333334, 136.0, 137.16666666666666,
    138.5,  139.83333333333334, 140.83333333333334, 140.25, 142.25, 144.25, 142.0,
    127.5,  124.0,  131.0, 136.0, 154.0};

// The factors of e^2, e^4, ..., e^16 in each meridian arc coefficient (A without
// its leading 1), the published fractions as the nearest doubles.
constexpr std::array<std::array<double, 8>, 9> ArcFactors = {{
    {0.75, 0.703125, 0.68359375, 0.67291259765625, 0.6661834716796875, 0.6615571975708008, 0.65818190574646,
     0.6556108826771379},
    {0.75, 0.9375, 1.025390625, 1.07666015625, 1.1103057861328125, 1.1340980529785156, 1.151818335056305,
     1.1655304580926895},
    {0, 0.234375, 0.41015625, 0.538330078125, 0.63446044921875, 0.7088112831115723, 0.7678788900375366,
     0.8158713206648827},
    {0, 0, 0.068359375, 0.15380859375, 0.23792266845703125, 0.31502723693847656, 0.3839394450187683,
     0.44502072036266327},
    {0, 0, 0, 0.01922607421875, 0.0528717041015625, 0.09450817108154297, 0.13961434364318848,
     0.1854253001511097},
    {0, 0, 0, 0, 0.00528717041015625, 0.017183303833007812, 0.03490358591079712, 0.05705393850803375},
    {0, 0, 0, 0, 0, 0.0014319419860839844, 0.005369782447814941, 0.012225843966007233},
    {0, 0, 0, 0, 0, 0, 0.00038355588912963867, 0.0016301125288009644},
    {0, 0, 0, 0, 0, 0, 0, 0.00010188203305006027},
}};

double PlaneRectRadians(double degrees)
{
    return degrees * PlaneRectPi / 180;
}

} // namespace

PlaneRectZoneError::PlaneRectZoneError() : std::runtime_error("Coodinate.BlToXy") {}

PlaneRectConverter::PlaneRectConverter()
{
    ellipsoid = Grs80();
    secondEccentricity = SecondEccentricity(ellipsoid);
    SetEllipsoid(ellipsoid);
}

Ellipsoid PlaneRectConverter::Grs80()
{
    Ellipsoid grs80;
    grs80.a = 6378137.0;
    grs80.b = 6356752.31414;
    grs80.inverseFlattening = 298.2572221008827;
    grs80.e = std::sqrt(2 * grs80.inverseFlattening - 1) / grs80.inverseFlattening;
    return grs80;
}

double PlaneRectConverter::SecondEccentricity(const Ellipsoid& ellipsoid)
{
    return std::sqrt(2 * ellipsoid.inverseFlattening - 1) / (ellipsoid.inverseFlattening - 1);
}

void PlaneRectConverter::SetEllipsoid(const Ellipsoid& source)
{
    bound = &source;
    std::array<double, 8> powers{};
    const double e2 = source.e * source.e;
    double power = 1;
    for (double& p : powers) {
        power *= e2;
        p = power;
    }
    std::array<double, 9> coefficients{};
    for (std::size_t k = 0; k < ArcFactors.size(); ++k)
        for (std::size_t n = 0; n < powers.size(); ++n)
            coefficients[k] += ArcFactors[k][n] * powers[n];
    A = 1 + coefficients[0];
    B = coefficients[1];
    C = coefficients[2];
    D = coefficients[3];
    E = coefficients[4];
    F = coefficients[5];
    G = coefficients[6];
    H = coefficients[7];
    I = coefficients[8];
}

double PlaneRectConverter::MeridianArc(double phi) const
{
    const double a = bound->a;
    const double e = bound->e;
    return a * (1 - e * e) *
           (A * phi - (B / 2) * std::sin(2 * phi) + (C / 4) * std::sin(4 * phi) - (D / 6) * std::sin(6 * phi) +
            (E / 8) * std::sin(8 * phi) - (F / 10) * std::sin(10 * phi) + (G / 12) * std::sin(12 * phi) -
            (H / 14) * std::sin(14 * phi) + (I / 16) * std::sin(16 * phi));
}

void PlaneRectConverter::SetZoneOrigin(uint32_t zoneNumber)
{
    zone = zoneNumber;
    if (zoneNumber < 1 || zoneNumber > ZoneOriginLatitude.size()) {
        originLatitude = originLongitude = originArc = 0;
        return;
    }
    originLatitude = PlaneRectRadians(ZoneOriginLatitude[zoneNumber - 1]);
    originLongitude = PlaneRectRadians(ZoneOriginLongitude[zoneNumber - 1]);
    originArc = MeridianArc(originLatitude);
}

double* PlaneRectConverter::BlToXy(double out[2], const double in[2]) const
{
    if (zone < 1 || zone > ZoneOriginLatitude.size())
        throw PlaneRectZoneError();
    const double phi = PlaneRectRadians(in[1]);
    const double dl = PlaneRectRadians(in[0]) - originLongitude;

    const double e = bound->e;
    const double t = std::tan(phi);
    const double c = std::cos(phi);
    const double eta2 = (secondEccentricity * c) * (secondEccentricity * c);
    const double eta4 = eta2 * eta2;
    const double sinPhi = e * std::sin(phi);
    const double n = bound->a / std::sqrt(1 - sinPhi * sinPhi);
    const double s = MeridianArc(phi);

    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c4 * c2, c7 = c6 * c, c8 = c4 * c4;
    const double dl2 = dl * dl, dl3 = dl2 * dl, dl4 = dl2 * dl2, dl5 = dl4 * dl, dl6 = dl4 * dl2, dl7 = dl6 * dl,
                 dl8 = dl4 * dl4;

    const double x = s - originArc + n * 0.5 * c2 * t * dl2 +
                     n * (1.0 / 24) * c4 * t * (5 - t2 + 9 * eta2 + 4 * eta4) * dl4 -
                     n * (1.0 / 720) * c6 * t * (-61 + 58 * t2 - t4 - 270 * eta2 + 330 * t2 * eta2) * dl6 -
                     n * (1.0 / 40320) * c8 * t * (-1385 + 3111 * t2 - 543 * t4 + t6) * dl8;
    const double y = n * c * dl - n * (1.0 / 6) * c3 * (-1 + t2 - eta2) * dl3 -
                     n * (1.0 / 120) * c5 * (-5 + 18 * t2 - t4 - 14 * eta2 + 58 * t2 * eta2) * dl5 -
                     n * (1.0 / 5040) * c7 * (-61 + 479 * t2 - 179 * t4 + t6) * dl7;
    out[0] = PlaneRectScale * x;
    out[1] = PlaneRectScale * y;
    return out;
}
