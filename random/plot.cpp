/*
 * Turns RandomState into plot geometry and label texts. ApplyPlotLayout converts the axis settings
 * into the shared PlotLayout, which FreqToX, AsdToY, GridLines, TracePath and the cursor readout
 * all read, so the layout must be applied before any of them. The Draw functions hand those
 * segments to a Canvas, measured in the canvas size rounded to whole twips. The label functions
 * assemble texts from PlotLabels, the unit system and the Gref, Vref and Dref results. The zoom
 * functions only move settings within fixed bounds.
 */
#include "plot.h"

#include <algorithm>
#include <cmath>

#include "platform/codepage.h"
#include "platform/force.h"

namespace vib::random {
namespace {

// One row per XAxisSetting 1..4: the frequency range, the natural log of its minimum, and a scale
// of 1 / ln(max/min); for example ln(2000/5) = 5.99 gives 0.1669, so x reaches w exactly at max.
struct FreqAxisRow {
    float min, max, logMin, scale;
    const char* caption;
};

constexpr FreqAxisRow kFreqAxis[4] = {
    {1, 500, 0.0f, 0.16091f,
     "1            2                  5           10            20                             100 "
     " "
     "       200           500Hz."},
    {2, 1000, 0.69315f, 0.16091f,
     "2                 5           10            20                             100         200   "
     " "
     "         500   1000Hz."},
    {5, 2000, 1.60943f, 0.1669f,
     "5            10           20                               100         200                   "
     " "
     "        1000      2000Hz."},
    {10, 4000, 2.30258f, 0.1669f,
     "10         20                               100         200                             1000 "
     " "
     "      2000      4000Hz."},
};

// Indexed by decade count minus one; each entry is 1 / (n ln 10), so n decades span the full
// height (4 decades: 1 / 9.21 = 0.1086).
constexpr float kAsdAxisScale[8] = {0.4342f, 0.2171f, 0.1447f, 0.1086f,
                                    0.0868f, 0.0724f, 0.062f,  0.0543f};

constexpr double kAbortExponent = 0.1501;
constexpr double kLnHundredSquared = 9.21;  // ln a = 2 ln v - 9.21 for v = 100 sqrt(a)

// Exact float comparison: a setting such as 2.5 matches no row, and the caller keeps the previous
// layout.
const FreqAxisRow* RowFor(float setting) {
    for (int i = 0; i < 4; ++i)
        if (setting == float(i + 1)) return &kFreqAxis[i];
    return nullptr;
}

// The plot's own size in whole twips, as the drawing takes it.
double Whole(double v) {
    return double(RoundToInt16(v));
}

}  // namespace

void ApplyPlotLayout(RandomState& s) {
    float& xSetting = s.Param(prm::XAxisSetting);
    // The 0 is written back into Params, so later readers (labels, report, zoom) see 3 as well.
    if (xSetting == 0.0f) xSetting = 3;
    PlotLayout& l = s.Layout;
    if (const FreqAxisRow* row = RowFor(xSetting)) {
        l.FreqMin = row->min;
        l.FreqMax = row->max;
        l.FreqLogMin = row->logMin;
        l.FreqAxisScale = row->scale;
    }
    const float yMin = s.Param(prm::YMinSetting);
    // Example: YMin 0 and YMax 0 give 4 decades and scale 0.1086; YMin 2 and YMax 1 give 5.
    const int decades = RoundToInt16(double(yMin) - s.Param(prm::YMaxSetting) + 4.0);
    if (decades >= 1 && decades <= 8) {
        l.DecadeCount = static_cast<std::int16_t>(decades);
        l.AsdAxisScale = kAsdAxisScale[decades - 1];
    }
    // Set even when the decade count was rejected: YMin 1 gives ln(10^-3) = -6.9078, the
    // PlotLayout default.
    l.AsdLogMin = StoreSingle(std::log(std::pow(10.0, -2.0 - double(yMin))));
}

// x is 0 at FreqLogMin and rises linearly in ln f; it is not clamped, so frequencies outside the
// range fall outside 0..w.
double FreqToX(const PlotLayout& l, double w, double freq) {
    return w * l.FreqAxisScale * (std::log(freq) - l.FreqLogMin);
}

// y is h at the AsdLogMin level and falls by h for every 1 / AsdAxisScale of ln asd.
double AsdToY(const PlotLayout& l, double h, double asd) {
    return h * (1.0 - l.AsdAxisScale * (std::log(asd) - l.AsdLogMin));
}

// Horizontal lines sit at m·10^d measured from the bottom edge (m = 1, d = 0 is the bottom
// itself), capped at h. Vertical lines cover 1 to 10000 Hz but keep only those inside
// FreqMin..FreqMax.
std::vector<PlotSegment> GridLines(const PlotLayout& l, double w, double h) {
    std::vector<PlotSegment> lines;
    for (int d = 0; d < l.DecadeCount; ++d) {
        for (int m = 1; m <= 10; ++m) {
            const double up = std::min(h * l.AsdAxisScale * std::log(m * std::pow(10.0, d)), h);
            lines.push_back({0, h - up, w, h - up});
        }
    }
    for (int d = 0; d <= 3; ++d) {
        for (int m = 1; m <= 10; ++m) {
            const double f = m * std::pow(10.0, d);
            if (f < l.FreqMin || f > l.FreqMax) continue;
            const double x = std::min(FreqToX(l, w, f), w);
            lines.push_back({x, 0, x, h});
        }
    }
    return lines;
}

// StartLine is raised to at least 1, and the last line is bounded by Spectrum's size, so an
// unfilled spectrum gives an empty path.
std::vector<PlotSegment> TracePath(const RandomState& s, double w, double h, Trace trace) {
    std::vector<PlotSegment> path;
    const PlotLayout& l = s.Layout;
    const float df = s.LineSpacing();
    const int first = std::max<int>(s.StartLine, 1);
    const int last = std::min<int>(s.LineCount - 1, int(s.Spectrum.size()) - 1);
    if (first > last) return path;
    // The trace rises from the bottom edge under the first breakpoint; a breakpoint
    // without a logarithm starts it at its first line instead.
    const float f1 = s.Freq[1];
    double penX =
        std::isfinite(f1) && f1 > 0 ? FreqToX(l, w, f1) : FreqToX(l, w, double(first) * df);
    double penY = h;
    for (int i = first; i <= last; ++i) {
        const double f = StoreSingle(double(i) * df);
        double v = s.Spectrum[i];
        if (trace != Trace::Spectrum) {
            // Upper multiplies and lower divides by the same factor, so the two abort lines sit
            // symmetrically in log scale; 0 dB gives factor 1 and both coincide with the spectrum.
            const double factor = std::exp(kAbortExponent * s.LineAbortDb[i]);
            v = trace == Trace::UpperAbort ? v * factor : v / factor;
        }
        // With v = 100·sqrt(a), the floor 0.1 corresponds to a = 1e-6.
        if (!(v >= 0.1)) v = 0.1;  // also catches NaN
        if (v > h) v = h;
        const double x = FreqToX(l, w, f);
        // Same as AsdToY applied to a = (v/100)^2, written with logs so the square is never
        // formed.
        const double y =
            h * (1.0 - l.AsdAxisScale * (2.0 * std::log(v) - l.AsdLogMin - kLnHundredSquared));
        path.push_back({penX, penY, x, y});
        penX = x;
        penY = y;
    }
    return path;
}

// A PlotBackground of 1 selects a black trace; every other value selects white.
Rgb TraceColor(const RandomState& s) {
    return s.Param(prm::PlotBackground) == 1.0f ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

// The grid goes first, so the traces and subtitles are painted over it.
void DrawAsdPlot(const RandomState& s, bool abortLines, Canvas& canvas) {
    DrawGridLines(s, canvas);
    DrawTraces(s, abortLines, canvas);
    DrawSubtitles(s, canvas);
}

void DrawGridLines(const RandomState& s, Canvas& canvas) {
    const double w = Whole(canvas.Width());
    const double h = Whole(canvas.Height());
    for (const auto& g : GridLines(s.Layout, w, h)) canvas.Line(g.x1, g.y1, g.x2, g.y2, kGridColor);
}

void DrawTraces(const RandomState& s, bool abortLines, Canvas& canvas) {
    const double w = Whole(canvas.Width());
    const double h = Whole(canvas.Height());
    const Rgb trace = TraceColor(s);
    for (const auto& p : TracePath(s, w, h, Trace::Spectrum))
        canvas.Line(p.x1, p.y1, p.x2, p.y2, trace);
    if (abortLines) {
        for (Trace t : {Trace::UpperAbort, Trace::LowerAbort})
            for (const auto& p : TracePath(s, w, h, t))
                canvas.Line(p.x1, p.y1, p.x2, p.y2, kAbortColor);
    }
}

void DrawSubtitles(const RandomState& s, Canvas& canvas) {
    // Unlike the grid and traces, the subtitles use the canvas size unrounded.
    const double w = canvas.Width();
    const double h = canvas.Height();
    // In the trace's colour, so they stay readable on a white background too.
    canvas.Text(0.2 * w, 0.01 * h, s.SubTitle1, TraceColor(s));
    canvas.Text(0.2 * w, 0.05 * h, s.SubTitle2, TraceColor(s));
}

PlotLabelTexts LabelTextsOf(const RandomState& s, char decimal) {
    PlotLabelTexts t;
    const bool metric = s.UnitSystem() == Units::Metric;
    // Example: English with YMin 1 gives base 4, so the bottom decade label is PlotLabels[4];
    // Metric gives 6. An index outside PlotLabels yields an empty label.
    const int base = RoundToInt16((metric ? 7.0 : 5.0) - s.Param(prm::YMinSetting));
    for (int k = 0; k <= s.Layout.DecadeCount; ++k) {
        const int j = base + k;
        t.decades.push_back(j >= 0 && j < int(s.PlotLabels.size()) ? s.PlotLabels[j]
                                                                   : std::string());
    }
    for (int n = 0; n < 4; ++n) t.channels[n] = s.PlotLabels[11 + n];
    t.asd = s.PlotLabels[15];
    t.unit = s.PlotLabels[17];
    t.average = s.PlotLabels[16];
    t.frequencies = FrequencyRowLabels(s.Param(prm::XAxisSetting));
    t.title = s.TestTitle;
    t.results = ResultLabels(s, decimal);
    return t;
}

std::vector<PlacedText> DecadeLabels(const RandomState& s) {
    std::vector<PlacedText> labels;
    const int decades = s.Layout.DecadeCount;
    // Holds DecadeCount + 1 entries, so texts[k] is valid for every k of the loop.
    const std::vector<std::string> texts = LabelTextsOf(s, '.').decades;
    for (int k = 0; k <= decades; ++k)
        labels.push_back({texts[k], 0.05, 0.76 - k * 0.717 / decades, Rgb{0, 0, 0}});
    return labels;
}

std::vector<PlacedText> AxisCaptions(RandomState& s) {
    // These writes must precede LabelTextsOf, which reads entries 11 to 17 back out.
    for (int j = 11; j <= 14; ++j) s.PlotLabels[j] = "     ";
    // Only Metric holds its levels in (m/s^2)^2/Hz; Hybrid keeps G^2/Hz.
    s.PlotLabels[17] = s.UnitSystem() == Units::Metric ? "M^2/S^3" : "G^2/Hz.";
    const PlotLabelTexts t = LabelTextsOf(s, '.');
    const int decades = s.Layout.DecadeCount;
    // Integer division: 5 decades place the legend at 2.
    const int wholeHalf = decades / 2;  // whole decades, as the screen places it
    const double half = wholeHalf;
    const double step = 0.717 / decades;
    return {
        {t.asd, 0.03, 0.76 - (half + 0.67) * step, Rgb{0, 0, 0}},
        {t.unit, 0.03, 0.76 - (half + 0.33) * step, Rgb{0, 0, 0}},
        {t.average, 0.05, 0.76 - (half - 0.5) * step, ConsoleColor(2)},
    };
}

void RedrawWithoutPicture(RandomState& s) {
    // The layout comes first because AxisCaptions reads DecadeCount. Its returned placements are
    // dropped; only its PlotLabels writes are kept.
    ApplyPlotLayout(s);
    AxisCaptions(s);
}

std::optional<std::string> FrequencyRowCaption(float xAxisSetting) {
    if (const FreqAxisRow* row = RowFor(xAxisSetting)) return std::string(row->caption);
    return std::nullopt;
}

std::vector<FrequencyLabel> FrequencyRowLabels(float xAxisSetting) {
    std::vector<FrequencyLabel> labels;
    const auto caption = FrequencyRowCaption(xAxisSetting);
    if (!caption) return labels;
    std::size_t pos = 0;
    // Splits the caption at blanks; find returns npos for the last word, and the min turns that
    // into the caption's end.
    while ((pos = caption->find_first_not_of(' ', pos)) != std::string::npos) {
        const std::size_t end = std::min(caption->find(' ', pos), caption->size());
        const std::string word = caption->substr(pos, end - pos);
        labels.push_back({word, LeadingNumber(word)});
        pos = end;
    }
    return labels;
}

std::optional<ResultTexts> ResultLabels(const RandomState& s, char decimal) {
    const auto units = s.UnitSystem();
    if (!units) return std::nullopt;
    const bool metric = units == Units::Metric;
    ResultTexts t;
    t.profile = "  " + ShownFileName(s.ProfileName, 20);
    auto mask = [decimal](double v, const char* m) { return FormatMask(v, m, decimal); };
    if (units == Units::English) {
        t.dref = "  Dref = " + mask(s.Dref, "####.#") + " MILS ";
        t.vref = "  Vref = " + mask(s.Vref, "###.##") + " IPS-PK";
        t.aref = "  Gref = " + GrmsText(s.Gref, *units, decimal) + " ";
        t.unitText = " G^2/Hz";
    } else {
        t.dref = "  Dref = " + mask(s.Dref * 0.0254, "###.##") + " MM    ";
        t.vref = "  Vref = " + mask(s.Vref * 2.54, "###.##") + " CM/S";
        t.aref = "  Gref = " + GrmsText(s.Gref, *units, decimal) + " ";
        t.unitText = metric ? "M^2/S^3" : " G^2/Hz";
    }
    return t;
}

std::string GrmsText(double g, Units units, char decimal) {
    // 9.807 m/s^2 per G: 6.06 G shows as 59.4 M/S^2.
    if (units == Units::Metric) return FormatMask(g * 9.807, "####.#", decimal) + " M/S^2";
    return FormatMask(g, units == Units::English ? "###.##" : "###.#", decimal) + " G-RMS";
}

Screen ScreenOf(const RandomState& s, char decimal, Screen previous) {
    Screen screen = std::move(previous);
    const PlotLabelTexts labels = LabelTextsOf(s, decimal);
    // The title is always replaced. The frequency row and result row keep `previous` when no
    // caption or no unit system is found. The force texts are cleared and set again only when both
    // the force and the units exist.
    screen.title = labels.title;
    if (const auto row = FrequencyRowCaption(s.Param(prm::XAxisSetting)))
        screen.frequencyRow = *row;
    if (const auto& texts = labels.results) {
        screen.dref = texts->dref;
        screen.vref = texts->vref;
        screen.aref = texts->aref;
        screen.profile = texts->profile;
    }
    screen.force.clear();
    screen.forceReport.clear();
    const auto units = s.UnitSystem();
    if (const auto f = force::Compute(s.Params, s.Gref, force::Kind::RandomRms); f && units) {
        screen.force = force::LabelText(*f, *units, force::Kind::RandomRms);
        screen.forceReport = force::ReportLine(*f, *units, force::Kind::RandomRms, decimal);
    }
    return screen;
}

bool CursorReadoutExpired(float cursorTime, double now) {
    double elapsed = now - cursorTime;
    // Example: a readout at 86399 s read at 1 s gives -86398 + 86400 = 2, not expired. The initial
    // CursorTime of -1e9 always counts as expired.
    if (elapsed < 0 && elapsed > -86400.0) elapsed += 86400.0;  // the clock passed midnight
    return elapsed > 3.0;
}

std::optional<std::string> CursorReadoutText(const RandomState& s, double w, double h,
                                             char decimal) {
    const auto units = s.UnitSystem();
    if (!units) return std::nullopt;
    // Rounded like the drawing's size, so the readout inverts exactly the mapping the picture was
    // drawn with.
    w = Whole(w);
    h = Whole(h);
    if (w <= 0 || h <= 0) return std::nullopt;
    const PlotLayout& l = s.Layout;
    // The inverse of FreqToX and AsdToY at the click point.
    const double f = std::exp(s.CursorX / (w * l.FreqAxisScale) + l.FreqLogMin);
    const double a = std::exp((h - s.CursorY) / (h * l.AsdAxisScale) + l.AsdLogMin);
    std::string text = "  Freq. = " + FormatMask(f, "####.#", decimal) + " Hz. " + ", ASD = ";
    // Metric decades are labelled two decades above the G^2/Hz axis, so the readout
    // reads the same scale as the labels beside it; Hybrid reads G^2/Hz as English.
    text += units == Units::Metric ? FormatMask(a * 100.0, "###.###", decimal)
                                   : FormatMask(a, "##.####", decimal);
    return text;
}

namespace {
// Adds delta, then clamps to lo..hi.
void Step(float& setting, float delta, float lo, float hi) {
    setting += delta;
    if (setting < lo) setting = lo;
    if (setting > hi) setting = hi;
}
}  // namespace

// The In steps lower a setting with a floor (1 for frequency, 0 for the ASD limits); the Out steps
// raise it with a ceiling of 4.
void ZoomFreqIn(RandomState& s) {
    Step(s.Param(prm::XAxisSetting), -1, 1, 1e30f);
}
void ZoomFreqOut(RandomState& s) {
    Step(s.Param(prm::XAxisSetting), 1, -1e30f, 4);
}
void ZoomTopIn(RandomState& s) {
    Step(s.Param(prm::YMaxSetting), -1, 0, 1e30f);
}
void ZoomTopOut(RandomState& s) {
    Step(s.Param(prm::YMaxSetting), 1, -1e30f, 4);
}
void ZoomBottomIn(RandomState& s) {
    Step(s.Param(prm::YMinSetting), -1, 0, 1e30f);
}
void ZoomBottomOut(RandomState& s) {
    Step(s.Param(prm::YMinSetting), 1, -1e30f, 4);
}

}  // namespace vib::random
