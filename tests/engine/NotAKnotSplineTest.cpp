#include "NotAKnotSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

NotAKnotSpline splineThrough(const std::vector<double> &x, const std::vector<double> &f)
{
    NotAKnotSpline spline;
    spline.build(x.data(), f.data(), static_cast<int>(x.size()));
    return spline;
}

// The cubic through four samples (Lagrange form), evaluated at t.
double cubicThrough(const double (&xs)[4], const double (&ys)[4], double t)
{
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
        double term = ys[k];
        for (int m = 0; m < 4; ++m) {
            if (m != k)
                term *= (t - xs[m]) / (xs[k] - xs[m]);
        }
        sum += term;
    }
    return sum;
}

} // namespace

// A spline reproduces every polynomial its pieces can hold: two points the line, three the
// parabola, four or more any cubic, also beyond the end points (the end pieces extend).
TEST(NotAKnotSpline, ReproducesPolynomialsOfLowDegree)
{
    struct Case {
        const char *name;
        std::vector<double> x;
        std::function<double(double)> polynomial;
    };
    const auto line = [](double t) { return 2.5 - 0.3 * t; };
    const auto parabola = [](double t) { return 1 + 0.4 * t - 0.07 * t * t; };
    const auto cubic = [](double t) { return -2 + t - 0.2 * t * t + 0.013 * t * t * t; };
    const std::vector<Case> cases = {
        { "line through two points", { 0, 10 }, line },
        { "parabola through three points", { 0, 10, 20 }, parabola },
        { "parabola, uneven spacing", { -1, 0.5, 4 }, parabola },
        { "cubic through four points", { 0, 10, 20, 30 }, cubic },
        { "cubic through four uneven points", { 0, 1, 3.5, 4 }, cubic },
        { "cubic through five points", { 0, 10, 20, 30, 40 }, cubic },
        { "cubic through nine uneven points", { 0, 0.7, 1.1, 2.9, 3, 4.4, 6, 6.5, 9 }, cubic },
        { "parabola through 25 points", std::vector<double>(25), parabola },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x = c.x;
        if (x.size() == 25) {
            for (std::size_t k = 0; k < x.size(); ++k)
                x[k] = 10.0 * k;
        }
        std::vector<double> f;
        for (double knot : x)
            f.push_back(c.polynomial(knot));
        const NotAKnotSpline spline = splineThrough(x, f);
        const double first = x.front() - 2, last = x.back() + 2;
        for (double t = first; t <= last; t += (last - first) / 97)
            EXPECT_NEAR(spline(t), c.polynomial(t), 1e-9 * (1 + std::fabs(c.polynomial(t)))) << "t = " << t;
    }
}

// Values of an independent not-a-knot implementation, inside and beyond the data.
TEST(NotAKnotSpline, MatchesReferenceValues)
{
    struct Case {
        const char *name;
        std::vector<double> x, f, t, expected;
    };
    const std::vector<Case> cases = {
        { "six uneven points", { 0, 1, 2.5, 3, 4.5, 7 }, { 1, -2, 0.5, 3, 2, -1 },
            { -0.5, 0.3, 1.7, 2.75, 3.9, 6.2, 7.5 },
            { 3.62837407013815, -0.2362261424017, -1.9935946156571, 1.80830676585193, 3.71442465462274,
                -3.08867389302161, 3.20977683315622 } },
        { "five points ten apart", { 0, 10, 20, 30, 40 }, { 2.3, 4.1, 6.8, 5.2, 3.9 }, { 3, 15, 27, 36, 40 },
            { 2.290325, 5.815625, 5.969275, 3.9328, 3.9 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const NotAKnotSpline spline = splineThrough(c.x, c.f);
        for (std::size_t r = 0; r < c.t.size(); ++r)
            EXPECT_NEAR(spline(c.t[r]), c.expected[r], 1e-12) << "t = " << c.t[r];
    }
}

// Not-a-knot: the first two pieces are one cubic, and so are the last two. The cubic through
// four samples of the first piece must therefore give the spline's values on the second piece.
TEST(NotAKnotSpline, FirstTwoAndLastTwoPiecesFormOneCubic)
{
    for (int n : { 5, 6, 11, 25 }) {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::vector<double> x, f;
        for (int k = 0; k < n; ++k) {
            x.push_back(10.0 * k + (k % 3) * 1.5);
            f.push_back(std::sin(1.7 * k) + 0.3 * k);
        }
        const NotAKnotSpline spline = splineThrough(x, f);
        for (const bool atStart : { true, false }) {
            const double left = atStart ? x[0] : x[n - 2];
            const double right = atStart ? x[1] : x[n - 1];
            const double otherLeft = atStart ? x[1] : x[n - 3];
            const double otherRight = atStart ? x[2] : x[n - 2];
            double xs[4], ys[4];
            for (int k = 0; k < 4; ++k) {
                xs[k] = left + (right - left) * (0.1 + 0.25 * k);
                ys[k] = spline(xs[k]);
            }
            for (double t = otherLeft; t < otherRight; t += (otherRight - otherLeft) / 7)
                EXPECT_NEAR(spline(t), cubicThrough(xs, ys, t), 1e-9)
                    << (atStart ? "start" : "end") << ", t = " << t;
        }
    }
}

// At a data abscissa the piece starting there is evaluated at its start, so the ordinate comes
// back unchanged; the last abscissa only to within rounding.
TEST(NotAKnotSpline, ReturnsTheOrdinatesAtTheDataAbscissas)
{
    const float x[] = { 0, 10, 20, 30, 40, 50, 60 };
    const float f[] = { 3.1f, -0.77f, 12.5f, 0.001f, 7.25f, -4.4f, 2.2f };
    for (int n : { 2, 3, 4, 7 }) {
        SCOPED_TRACE("n = " + std::to_string(n));
        float v[7];
        SplineInterpolate(n, x, f, n, x, v);
        for (int k = 0; k + 1 < n; ++k)
            EXPECT_EQ(v[k], f[k]) << "k = " << k;
        EXPECT_NEAR(v[n - 1], f[n - 1], 1e-5);
    }
}

// The engine's walk over integer abscissas must pick the same piece as the general evaluation,
// also with knots between integers and integers beyond the last knot.
TEST(NotAKnotSpline, EvaluationAtIntegersAgreesWithSingleEvaluation)
{
    const std::vector<std::vector<double>> knotSets = { { 0, 10 }, { 0, 10, 20 }, { 0, 100, 200, 300, 400 },
        { 0, 2.5, 7.2, 10, 13.9 }, { -3, 0.5, 1, 6 } };
    for (const auto &x : knotSets) {
        SCOPED_TRACE("last knot " + std::to_string(x.back()));
        std::vector<double> f;
        for (std::size_t k = 0; k < x.size(); ++k)
            f.push_back(std::cos(2.1 * k) * (k + 1));
        const NotAKnotSpline spline = splineThrough(x, f);
        const int count = static_cast<int>(x.back()) + 4;
        std::vector<float> values(count);
        spline.evaluateAtIntegers(count, values.data());
        for (int t = 0; t < count; ++t)
            EXPECT_EQ(values[t], static_cast<float>(spline(t))) << "t = " << t;
    }
}

TEST(NotAKnotSpline, RejectsInputWithoutASpline)
{
    const float x[] = { 0, 10, 10, 30 };
    const float decreasing[] = { 0, 10, 5 };
    const float f[] = { 1, 2, 3, 4 };
    float v[4];
    EXPECT_THROW(SplineInterpolate(1, x, f, 1, x, v), std::invalid_argument);
    EXPECT_THROW(SplineInterpolate(2, x, f, 0, x, v), std::invalid_argument);
    EXPECT_THROW(SplineInterpolate(4, x, f, 1, x, v), std::invalid_argument);
    EXPECT_THROW(SplineInterpolate(3, decreasing, f, 1, x, v), std::invalid_argument);
}
