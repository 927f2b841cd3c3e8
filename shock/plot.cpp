/*
 * Turns what the recompute left in the state into drawing calls on a Canvas, reading the canvas
 * size as whole twips at the start of each routine. Small pure helpers map sample indices, trace
 * values, band levels and bar values to canvas coordinates, and the Draw routines combine them
 * according to the View flags. DrawPlotContent runs the test profile, abort band and spectrum
 * passes in that order, so a later pass draws over an earlier one. The axis-label routines return
 * texts or print titles separately from the passes.
 */
#include "plot.h"

#include <cmath>

#include "integration.h"
#include "platform/numbers.h"
#include "view.h"

namespace vib::shock {

PlotSize ReadPlotSize(const Canvas& c) {
    return {static_cast<double>(RoundHalfEven(c.Width())),
            static_cast<double>(RoundHalfEven(c.Height()))};
}

std::vector<Segment> GridSegments(PlotSize p) {
    std::vector<Segment> out;
    // 89 is 10 horizontal lines, 20 left ticks, 10 vertical lines and 49 bottom ticks.
    out.reserve(89);
    for (int k = 0; k <= 9; ++k) {
        // Canvas y grows downward, so k = 0 is the bottom edge: with h 3000, k = 9 sits at 300.
        const double y = p.h - 0.1 * k * p.h;
        out.push_back({0, y, p.w, y});
    }
    for (int k = 0; k <= 19; ++k) {
        const double y = p.h - 0.05 * k * p.h;
        out.push_back({0, y, 0.015 * p.w, y});
    }
    for (int k = 1; k <= 10; ++k) {
        const double x = 0.1 * k * p.w;
        out.push_back({x, 0, x, p.h});
    }
    for (int k = 1; k <= 49; ++k) {
        const double x = 0.02 * k * p.w;
        // Bottom ticks run from 0.965 h down to the edge, 3.5% of the height long.
        out.push_back({x, 0.965 * p.h, x, p.h});
    }
    return out;
}

double SampleX(int i, double w, float xScale, float ratef) {
    // With w 10000, XScale 1 and RATEF 1, sample 100 lies at 7830 twips.
    return i * 0.00783 * w / (static_cast<double>(xScale) * ratef);
}

double ValueY(double u, double f, float yScale, double h) {
    // u*f/yScale is the fraction of the height above the middle: u 50, f 0.005 and yScale 1 give
    // 0.25, so y is 0.25 h.
    return (0.5 - u * f / yScale) * h;
}

TraceFactors FactorsFor(std::optional<Units> units) {
    // An empty optional equals neither unit system and takes the last set of factors.
    if (units == Units::Metric) return {0.005, 0.00127, 0.000127};
    if (units == Units::Hybrid) return {0.005, 0.00127, 0.0005};
    return {0.005, 0.005, 0.0005};
}

double PolaritySign(const ShockState& s) {
    // Any other polarity value, unset included, draws upright.
    return s.P[param::kPolarity] == 2.0f ? -1.0 : 1.0;
}

Rgb ForegroundColor(const ShockState& s) {
    // Background 1 picks console colour 0; any other value picks 15.
    return ConsoleColor(s.P[slot::kPlotBackground] == 1.0f ? 0 : 15);
}

double BandFactor(float db) {
    // 0 dB gives k = 1, 6 dB about 1.99, and a negative level swaps which band line lies outside.
    return std::exp(0.115 * db);
}

bool InMainPulse(int i, float n) {
    // Inclusive at both ends: with N 100, samples 400 through 500.
    return 4.0 * n <= i && i <= 5.0 * n;
}

double BandY(double y, double factor, double h) {
    const double zero = 0.5 * h;
    // Scales the distance from the middle line: y 1000 with h 3000 and factor 2 moves to 500.
    return zero + factor * (y - zero);
}

double BarX(int i, double w, float ratef) {
    // At RATEF 4, bar 400 lands exactly on w; at RATEF 8, bar 200 does.
    return i * 0.000625 * w * ratef;
}

double BarTopY(float previous, float current, float yScale, double h) {
    // The height comes from the sum of two neighbouring bars: previous 30 and current 20 with
    // yScale 1 reach half height.
    return h * (1.0 - (static_cast<double>(previous) + current) * 0.01 / yScale);
}

void DrawGrid(Canvas& c) {
    for (const Segment& g : GridSegments(ReadPlotSize(c)))
        c.Line(g.x1, g.y1, g.x2, g.y2, kGridColor);
}

TimeAxisLabels DrawTimeAxisLabels(const ShockState& s, char decimal) {
    // The spectrum axis reads 400..2000 Hz: the labels of XScale 20.
    const float scale = s.View.srs ? 20.0f : s.XScale;
    TimeAxisLabels out;
    out.unit = s.View.srs ? " HZ. " : "M-SEC.";
    out.spinVisible = !s.View.srs;
    for (int k = 0; k < 5; ++k)
        out.x[k] = FormatGeneral(StoreSingle(scale * 20.0 * (k + 1)), decimal);
    return out;
}

namespace {

struct TitleRow {
    const char* text;
    Rgb color;
};

struct ValueAxisCase {
    double top, step;  // label factors from lblY0 down
    TitleRow titles[3];
};

// Spectrum view first, then metric, hybrid, and English or no unit system for the rest.
ValueAxisCase CaseFor(const ShockState& s) {
    if (s.View.srs)
        return {200,
                -20,
                {{" ", ConsoleColor(12)},
                 {"                       ", ConsoleColor(14)},
                 {"                          ", ConsoleColor(13)}}};
    const auto units = s.UnitSystem();
    if (units == Units::Metric)
        return {1000,
                -200,
                {{"ACCELERATION- M/Sec.^2", ConsoleColor(12)},
                 {"VELOCITY- CM/Sec.", ConsoleColor(14)},
                 {"DISPLACEMENT- MM-pk (X10)", ConsoleColor(5)}}};
    if (units == Units::Hybrid)
        return {100,
                -20,
                {{"ACCELERATION- G-Peak", ConsoleColor(12)},
                 {"VELOCITY- CM/Sec.", ConsoleColor(14)},
                 {"DISPLACEMENT- MM-pk (X10)", ConsoleColor(5)}}};
    return {100,
            -20,
            {{"ACCELERATION- G-Peak", ConsoleColor(12)},
             {"VELOCITY- IPS-Peak", ConsoleColor(14)},
             {"DISPLACEMENT- MILSp-p (X10)", ConsoleColor(13)}}};
}

}  // namespace

ValueAxisLabels ValueAxisLabelsOf(const ShockState& s, char decimal) {
    const ValueAxisCase v = CaseFor(s);
    ValueAxisLabels out;
    for (int k = 0; k < 9; ++k)
        out[k] = FormatGeneral(StoreSingle(s.YScale * (v.top + v.step * k)), decimal);
    return out;
}

void DrawValueAxisLabels(const ShockState& s, Canvas& c) {
    const PlotSize p = ReadPlotSize(c);
    const ValueAxisCase v = CaseFor(s);
    for (int row = 0; row < 3; ++row)
        c.Text(0.11 * p.w, 0.05 * (row + 1) * p.h, v.titles[row].text, v.titles[row].color);
    c.Text(0.5 * p.w, 0.05 * p.h, s.SubTitle1, ForegroundColor(s));
    c.Text(0.5 * p.w, 0.10 * p.h, s.SubTitle2, ForegroundColor(s));
}

void PrintPlotTitle(const ShockState& s, Canvas& c, const std::string& title) {
    const PlotSize p = ReadPlotSize(c);
    c.Text(0.11 * p.w, 0, title, ForegroundColor(s));
}

void DrawTestProfilePass(const ShockState& s, Canvas& c) {
    const PlotSize p = ReadPlotSize(c);
    PrintPlotTitle(s, c, kTestTitle);

    const TraceFactors f = FactorsFor(s.UnitSystem());
    const double sign = PolaritySign(s);
    const bool acc = TraceShown(s, kAccShown);
    const bool vel = TraceShown(s, kVelShown);
    const bool disp = TraceShown(s, kDispShown);
    const TestTraces& t = s.Traces;
    auto y = [&](double u, double factor) { return ValueY(sign * u, factor, s.YScale, p.h); };
    for (int i = kFirstTestSample; i <= kLastTestSample; ++i) {
        const double x0 = SampleX(i - 1, p.w, s.XScale, s.RATEF);
        const double x1 = SampleX(i, p.w, s.XScale, s.RATEF);
        if (acc) c.Line(x0, y(t.acc[i - 1], f.acc), x1, y(t.acc[i], f.acc), kAccColor);
        if (vel) c.Line(x0, y(t.vel[i - 1], f.vel), x1, y(t.vel[i], f.vel), kVelColor);
        if (disp) c.Line(x0, y(t.disp[i - 1], f.disp), x1, y(t.disp[i], f.disp), kDispColor);
    }
}

void DrawAbortBandPass(const ShockState& s, Canvas& c) {
    const PlotSize p = ReadPlotSize(c);
    const double sign = PolaritySign(s);
    const TraceFactors f = FactorsFor(s.UnitSystem());
    const Rgb color = ForegroundColor(s);
    // The first segment starts from the acceleration the integration left in AccPrev.
    float previous = s.AccPrev;
    for (int i = kFirstTestSample; i <= kLastTestSample; ++i) {
        // The polarity sign is folded in here, so ValueY receives values that already carry it.
        const float a = static_cast<float>(sign * s.Traces.acc[i]);
        if (InMainPulse(i, s.N)) {
            const double x0 = SampleX(i - 1, p.w, s.XScale, s.RATEF);
            const double x1 = SampleX(i, p.w, s.XScale, s.RATEF);
            const double y0 = ValueY(previous, f.acc, s.YScale, p.h);
            const double y1 = ValueY(a, f.acc, s.YScale, p.h);
            const double k = BandFactor(s.P[param::kAbortDb]);
            // Two lines per segment, at k and 1/k times the trace's distance from the zero line.
            c.Line(x0, BandY(y0, k, p.h), x1, BandY(y1, k, p.h), color);
            c.Line(x0, BandY(y0, 1.0 / k, p.h), x1, BandY(y1, 1.0 / k, p.h), color);
        }
        // previous advances on every sample, also outside the main pulse, so the first band
        // segment starts from the sample just before 4N.
        previous = a;
    }
}

void DrawSpectrumPass(const ShockState& s, Canvas& c) {
    const PlotSize p = ReadPlotSize(c);
    PrintPlotTitle(s, c, kSrsTitle);
    // The first bar rises from zero.
    float previous = 0.0f;
    for (int i = 1; i <= kBars; ++i) {
        const float current = s.Bars[i - 1];
        const double x = BarX(i, p.w, s.RATEF);
        c.Line(x, p.h, x, BarTopY(previous, current, s.YScale, p.h), kBarColor);
        previous = current;
    }
}

void DrawPlotContent(const ShockState& s, Canvas& c) {
    // Independent tests: one call can draw several passes, the test profile first.
    if (s.View.test) DrawTestProfilePass(s, c);
    if (s.View.abort) DrawAbortBandPass(s, c);
    if (s.View.srs) DrawSpectrumPass(s, c);
}

}  // namespace vib::shock
