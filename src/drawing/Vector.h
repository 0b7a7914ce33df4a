#pragma once

// A point or displacement in the plane.
struct Vector {
    double X = 0.0;
    double Y = 0.0;
};
