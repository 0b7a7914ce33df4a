#pragma once

#include <cstdint>
#include <stdexcept>

// Longitude and latitude on the GRS80 ellipsoid to the Japanese plane
// rectangular coordinates of one of the 19 zones, by the series formulas
// published for the system (Gauss-Krüger, scale 0.9999 on the central
// meridian). The CAD and shapefile exports place instruments with it without
// PROJ, so both give the same metres wherever they run. One direction only.

struct Ellipsoid {
    double a = 0;                 // semi-major axis, m
    double b = 0;                 // semi-minor axis, m
    double inverseFlattening = 0; // 1/f
    double e = 0;                 // first eccentricity
};

// Raised by BlToXy for a zone outside 1..19; what() is "Coodinate.BlToXy".
class PlaneRectZoneError : public std::runtime_error {
public:
    PlaneRectZoneError();
};

class PlaneRectConverter {
public:
    // Filled with GRS80 (the values every owner uses), zone 0, coefficients
    // computed: ready for SetZoneOrigin.
    PlaneRectConverter();
    // The coefficients are bound to the embedded ellipsoid; a copy would
    // still read the original's.
    PlaneRectConverter(const PlaneRectConverter&) = delete;
    PlaneRectConverter& operator=(const PlaneRectConverter&) = delete;

    // GRS80: a 6378137, b 6356752.31414, 1/f 298.2572221008827 and the
    // eccentricity from 1/f.
    static Ellipsoid Grs80();
    // e' of an ellipsoid, from its 1/f.
    static double SecondEccentricity(const Ellipsoid& ellipsoid);

    // Binds `ellipsoid` (normally the embedded one) and computes the meridian
    // arc coefficients from its e.
    void SetEllipsoid(const Ellipsoid& ellipsoid);
    // Meridian arc from the equator to `phi` (radians), m.
    double MeridianArc(double phi) const;
    // Takes the zone's origin. A zone outside 1..19 is stored with a zero
    // origin; BlToXy then raises its error.
    void SetZoneOrigin(uint32_t zone);
    // in[0] longitude, in[1] latitude (degrees) to out[0] X (north) and
    // out[1] Y (east), metres from the zone origin; returns out. Throws
    // PlaneRectZoneError, writing nothing, for a zone outside 1..19. The unset
    // value is not looked at; callers filter it.
    double* BlToXy(double out[2], const double in[2]) const;

    uint32_t zone = 0;
    double originLatitude = 0;  // φ0, radians
    double originLongitude = 0; // λ0, radians
    double originArc = 0;       // S0, m
    Ellipsoid ellipsoid;
    double secondEccentricity = 0; // e'
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0;

private:
    const Ellipsoid* bound = nullptr;
};
