#include "cadcontrol/formats/BSplineCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindle {

namespace {

using BSplineBasis = std::array<double, BSplineCurve::MaxDegree + 1>;

// The span s (degree <= s < count) with knots[s] <= t < knots[s + 1]; the last
// non-empty span for the domain's end.
size_t BSplineSpan(const std::vector<double>& knots, size_t degree, size_t count, double t)
{
    const auto at = std::upper_bound(knots.begin() + std::ptrdiff_t(degree), knots.begin() + std::ptrdiff_t(count), t);
    size_t s = std::max(size_t(at - knots.begin()), degree + 1) - 1;
    while (s > degree && knots[s] == knots[s + 1])
        --s;
    return s;
}

// The degree + 1 basis functions that do not vanish at t in span s: basis[i]
// belongs to control point s - degree + i.
void BSplineBasisAt(const std::vector<double>& knots, size_t s, int degree, double t, BSplineBasis& basis)
{
    BSplineBasis left{}, right{};
    basis[0] = 1.0;
    for (int j = 1; j <= degree; ++j) {
        left[size_t(j)] = t - knots[s + 1 - size_t(j)];
        right[size_t(j)] = knots[s + size_t(j)] - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double denominator = right[size_t(r + 1)] + left[size_t(j - r)];
            const double share = denominator != 0.0 ? basis[size_t(r)] / denominator : 0.0;
            basis[size_t(r)] = saved + right[size_t(r + 1)] * share;
            saved = left[size_t(j - r)] * share;
        }
        basis[size_t(j)] = saved;
    }
}

double BSplineDistance(const CadPoint& a, const CadPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A square band matrix solved by elimination without row exchanges: the
// matrices of B-spline interpolation are totally positive, for which that is
// stable. A pivot of no size means no solution rather than a division by zero.
class BSplineBandSystem {
public:
    BSplineBandSystem(size_t n, size_t lower, size_t upper)
        : n_(n), lower_(lower), upper_(upper), width_(lower + upper + 1), cells_(n * width_, 0.0)
    {
    }

    double& At(size_t row, size_t column) { return cells_[row * width_ + column + lower_ - row]; }

    bool Solve(std::vector<CadPoint>& rhs)
    {
        for (size_t k = 0; k < n_; ++k) {
            const double pivot = At(k, k);
            if (!(std::fabs(pivot) > 1e-14))
                return false;
            const size_t lastColumn = std::min(n_ - 1, k + upper_);
            for (size_t i = k + 1; i <= std::min(n_ - 1, k + lower_); ++i) {
                const double factor = At(i, k) / pivot;
                if (factor == 0.0)
                    continue;
                for (size_t j = k; j <= lastColumn; ++j)
                    At(i, j) -= factor * At(k, j);
                rhs[i].x -= factor * rhs[k].x;
                rhs[i].y -= factor * rhs[k].y;
            }
        }
        for (size_t k = n_; k-- > 0;) {
            for (size_t j = k + 1; j <= std::min(n_ - 1, k + upper_); ++j) {
                rhs[k].x -= At(k, j) * rhs[j].x;
                rhs[k].y -= At(k, j) * rhs[j].y;
            }
            rhs[k].x /= At(k, k);
            rhs[k].y /= At(k, k);
        }
        return true;
    }

private:
    size_t n_, lower_, upper_, width_;
    std::vector<double> cells_;
};

// The points without neighbouring repeats (closed: nor a last point on the
// first). A repeat has a chord of no length and would make two parameters
// equal, and with them two rows of the system.
std::vector<CadPoint> BSplineDistinctPoints(const std::vector<CadPoint>& points, bool closed)
{
    double total = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        total += BSplineDistance(points[i - 1], points[i]);
    const double tiny = total * 1e-9;
    std::vector<CadPoint> distinct;
    for (const CadPoint& p : points)
        if (distinct.empty() || BSplineDistance(distinct.back(), p) > tiny)
            distinct.push_back(p);
    while (closed && distinct.size() > 1 && BSplineDistance(distinct.back(), distinct.front()) <= tiny)
        distinct.pop_back();
    return distinct;
}

// Chord-length parameters from 0 to 1: one per point, and for a closed curve
// one more, 1, for the return to the first point.
std::vector<double> BSplineChordParameters(const std::vector<CadPoint>& q, bool closed)
{
    const size_t m = q.size();
    const size_t chords = closed ? m : m - 1;
    std::vector<double> u(chords + 1, 0.0);
    for (size_t k = 1; k <= chords; ++k)
        u[k] = u[k - 1] + BSplineDistance(q[k - 1], q[k % m]);
    const double total = u[chords];
    for (double& v : u)
        v /= total;
    u[chords] = 1.0;
    return u;
}

// Degree 1 through the points at their parameters: what is left when no
// smooth curve can be solved.
BSplineCurve BSplinePolyline(std::vector<CadPoint> control, const std::vector<double>& u)
{
    BSplineCurve c;
    c.degree = 1;
    c.knots.push_back(0.0);
    c.knots.insert(c.knots.end(), u.begin(), u.end());
    c.knots.push_back(1.0);
    c.control = std::move(control);
    return c;
}

// The clamped curve of degree p through q (m > p) at chord-length parameters,
// with knots averaged from the parameters.
BSplineCurve BSplineOpenThrough(const std::vector<CadPoint>& q, int p)
{
    const size_t m = q.size();
    const size_t deg = size_t(p);
    const std::vector<double> u = BSplineChordParameters(q, false);
    BSplineCurve c;
    c.degree = p;
    c.knots.assign(deg + 1, 0.0);
    for (size_t j = 1; j + deg < m; ++j) {
        double sum = 0.0;
        for (size_t i = j; i < j + deg; ++i)
            sum += u[i];
        c.knots.push_back(sum / double(p));
    }
    c.knots.insert(c.knots.end(), deg + 1, 1.0);

    std::vector<size_t> spans(m);
    std::vector<BSplineBasis> rows(m);
    size_t lower = 0, upper = 0;
    for (size_t k = 0; k < m; ++k) {
        spans[k] = BSplineSpan(c.knots, deg, m, u[k]);
        BSplineBasisAt(c.knots, spans[k], p, u[k], rows[k]);
        lower = std::max(lower, k - std::min(k, spans[k] - deg));
        upper = std::max(upper, spans[k] > k ? spans[k] - k : 0);
    }
    BSplineBandSystem system(m, lower, upper);
    for (size_t k = 0; k < m; ++k)
        for (size_t i = 0; i <= deg; ++i)
            system.At(k, spans[k] - deg + i) = rows[k][i];
    c.control = q;
    if (!system.Solve(c.control))
        return BSplinePolyline(q, u);
    return c;
}

// Solves the cyclic tridiagonal system sub[k] x[k-1] + diag[k] x[k] +
// super[k] x[k+1] = rhs[k] (indexes modulo n, n >= 3), diagonally dominant, by
// the Sherman-Morrison formula over the plain tridiagonal solve.
std::vector<double> BSplineSolveCyclic(const std::vector<double>& sub, const std::vector<double>& diag,
                                       const std::vector<double>& super, const std::vector<double>& rhs)
{
    const size_t n = diag.size();
    const double gamma = -diag[0];
    std::vector<double> d = diag;
    d[0] -= gamma;
    d[n - 1] -= sub[0] * super[n - 1] / gamma;
    auto thomas = [&](std::vector<double> b) {
        std::vector<double> c(n, 0.0);
        double pivot = d[0];
        b[0] /= pivot;
        for (size_t k = 1; k < n; ++k) {
            c[k - 1] = super[k - 1] / pivot;
            pivot = d[k] - sub[k] * c[k - 1];
            b[k] = (b[k] - sub[k] * b[k - 1]) / pivot;
        }
        for (size_t k = n - 1; k-- > 0;)
            b[k] -= c[k] * b[k + 1];
        return b;
    };
    const std::vector<double> y = thomas(rhs);
    std::vector<double> u(n, 0.0);
    u[0] = gamma;
    u[n - 1] = super[n - 1];
    const std::vector<double> z = thomas(u);
    const double factor = (y[0] + sub[0] * y[n - 1] / gamma) / (1.0 + z[0] + sub[0] * z[n - 1] / gamma);
    std::vector<double> x(n);
    for (size_t k = 0; k < n; ++k)
        x[k] = y[k] - factor * z[k];
    return x;
}

// The periodic cubic through q (m >= 3) at chord-length parameters, knots at
// the parameters, in clamped form: the tangent at the seam comes from the
// periodic spline's slopes, and with it the clamped curve is that spline.
BSplineCurve BSplineClosedThrough(const std::vector<CadPoint>& q)
{
    const size_t m = q.size();
    const std::vector<double> tau = BSplineChordParameters(q, true);
    std::vector<double> h(m);
    for (size_t k = 0; k < m; ++k)
        h[k] = tau[k + 1] - tau[k];

    // Slopes D[k] of a C2 cubic through the points, every span's length h[k]:
    // h[k] D[k-1] + 2 (h[k-1] + h[k]) D[k] + h[k-1] D[k+1] = 3 (h[k] s[k-1] + h[k-1] s[k]).
    std::vector<double> sub(m), diag(m), super(m), rx(m), ry(m);
    for (size_t k = 0; k < m; ++k) {
        const double hp = h[(k + m - 1) % m], hk = h[k];
        const CadPoint &prev = q[(k + m - 1) % m], &here = q[k], &next = q[(k + 1) % m];
        sub[k] = hk;
        diag[k] = 2.0 * (hp + hk);
        super[k] = hp;
        rx[k] = 3.0 * (hk * (here.x - prev.x) / hp + hp * (next.x - here.x) / hk);
        ry[k] = 3.0 * (hk * (here.y - prev.y) / hp + hp * (next.y - here.y) / hk);
    }
    const CadPoint slope{BSplineSolveCyclic(sub, diag, super, rx)[0], BSplineSolveCyclic(sub, diag, super, ry)[0]};

    BSplineCurve c;
    c.degree = 3;
    c.knots.assign(4, 0.0);
    c.knots.insert(c.knots.end(), tau.begin() + 1, tau.end() - 1);
    c.knots.insert(c.knots.end(), 4, 1.0);
    const size_t count = m + 3;
    BSplineBandSystem system(count, 1, 1);
    std::vector<CadPoint> rhs(count);
    // The ends and their neighbours follow from the seam's point and tangent.
    const double a = tau[1] / 3.0, b = (1.0 - tau[m - 1]) / 3.0;
    rhs[0] = q[0];
    rhs[1] = {q[0].x + a * slope.x, q[0].y + a * slope.y};
    rhs[count - 2] = {q[0].x - b * slope.x, q[0].y - b * slope.y};
    rhs[count - 1] = q[0];
    for (size_t i : {size_t(0), size_t(1), count - 2, count - 1})
        system.At(i, i) = 1.0;
    for (size_t i = 1; i < m; ++i) {
        BSplineBasis basis;
        BSplineBasisAt(c.knots, i + 3, 3, tau[i], basis);
        for (size_t j = 0; j < 3; ++j)
            system.At(i + 1, i + j) = basis[j];
        rhs[i + 1] = q[i];
    }
    if (!system.Solve(rhs)) {
        std::vector<CadPoint> loop = q;
        loop.push_back(q[0]);
        return BSplinePolyline(std::move(loop), tau);
    }
    c.control = std::move(rhs);
    c.control.back() = c.control.front();
    return c;
}

} // namespace

bool BSplineCurve::IsValid() const
{
    if (degree < 1 || degree > MaxDegree || control.size() < size_t(degree) + 1
        || knots.size() != control.size() + size_t(degree) + 1)
        return false;
    for (size_t i = 0; i < knots.size(); ++i)
        if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1]))
            return false;
    if (!(Start() < End()))
        return false;
    for (const CadPoint& p : control)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    if (!weights.empty()) {
        if (weights.size() != control.size())
            return false;
        for (double w : weights)
            if (!(std::isfinite(w) && w > 0.0))
                return false;
    }
    return true;
}

CadPoint BSplineCurve::At(double t) const
{
    t = std::clamp(t, Start(), End());
    const size_t s = BSplineSpan(knots, size_t(degree), control.size(), t);
    BSplineBasis basis;
    BSplineBasisAt(knots, s, degree, t, basis);
    double x = 0.0, y = 0.0, sum = 0.0;
    for (size_t i = 0; i <= size_t(degree); ++i) {
        const size_t j = s - size_t(degree) + i;
        const double w = basis[i] * (weights.empty() ? 1.0 : weights[j]);
        x += w * control[j].x;
        y += w * control[j].y;
        sum += w;
    }
    return sum > 0.0 ? CadPoint{x / sum, y / sum} : control[s];
}

std::vector<CadPoint> BSplineCurve::Sample(int perSpan) const
{
    perSpan = std::max(perSpan, 1);
    std::vector<CadPoint> points;
    for (size_t s = size_t(degree); s < control.size(); ++s) {
        const double a = knots[s], b = knots[s + 1];
        if (!(a < b))
            continue;
        for (int k = 0; k < perSpan; ++k)
            points.push_back(At(a + (b - a) * double(k) / double(perSpan)));
    }
    points.push_back(At(End()));
    return points;
}

BSplineCurve InterpolateBSpline(const std::vector<CadPoint>& points, bool closed)
{
    for (const CadPoint& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return {};
    const std::vector<CadPoint> q = BSplineDistinctPoints(points, closed);
    if (q.empty())
        return {};
    if (q.size() == 1)
        return BSplinePolyline({q[0], q[0]}, {0.0, 1.0});
    if (closed && q.size() == 2)
        return BSplinePolyline({q[0], q[1], q[0]}, {0.0, 0.5, 1.0});
    if (closed)
        return BSplineClosedThrough(q);
    return BSplineOpenThrough(q, int(std::min<size_t>(3, q.size() - 1)));
}

std::vector<double> ClampedUniformKnots(int count, int degree)
{
    std::vector<double> knots(size_t(degree) + 1, 0.0);
    const int spans = count - degree;
    for (int i = 1; i < spans; ++i)
        knots.push_back(double(i) / double(spans));
    knots.insert(knots.end(), size_t(degree) + 1, 1.0);
    return knots;
}

} // namespace Brindle
