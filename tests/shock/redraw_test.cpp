/*
 * Tests for the screen redraw layer: the time and value axis label texts by scale, view and unit
 * system, the result label masks, the metric amplitude conversion in a full redraw, and the gate
 * that keeps limit warning boxes from nesting or repeating. Each test starts from StartUp's state
 * and changes only the fields it asserts on. RecordingCanvas keeps every drawn text and line, so
 * positions and counts are compared instead of pixels. CountingBox records each text it shows and
 * runs a hook while that box is open, so calls made during a modal box can be observed.
 */
#include <functional>

#include <gtest/gtest.h>

#include "shock/model.h"
#include "shock/recompute.h"
#include "shock/redraw.h"
#include "shock/view.h"
#include "support/recording_canvas.h"

namespace vib::shock {
namespace {

using testing::RecordingCanvas;
using Five = std::array<std::string, 5>;

// Defaults first, then the pulse recomputed from them, so peaks and samples agree with the
// parameters before a test changes anything.
ShockState StartUp() {
    ShockState s;
    InitDefaults(s);
    RecomputePulse(s);
    return s;
}

// At XScale 0.25 the five labels step by 5; at 0.1 only the unit text is checked.
TEST(ShockAxisLabels, TimeLabelsFollowXScaleOrReadHertzInTheSpectrumView) {
    ShockState s = StartUp();
    s.XScale = 0.25f;
    EXPECT_EQ(DrawTimeAxisLabels(s, '.').x, (Five{"5", "10", "15", "20", "25"}));
    s.XScale = 0.1f;
    EXPECT_EQ(DrawTimeAxisLabels(s, '.').unit, "M-SEC.");
    // In the spectrum view the labels read 400 to 2000 Hz whatever XScale is, the spin is hidden,
    // and the last check shows that drawing leaves XScale at 0.1.
    s.View.srs = true;
    const TimeAxisLabels srs = DrawTimeAxisLabels(s, '.');
    EXPECT_EQ(srs.x, (Five{"400", "800", "1200", "1600", "2000"}));
    EXPECT_EQ(srs.unit, " HZ. ");
    EXPECT_FALSE(srs.spinVisible);
    EXPECT_EQ(s.XScale, 0.1f);
}

// Each row gives the unit code, the view, YScale, the expected top (v[0]) and bottom (v[8])
// labels, the velocity title and the background; the label call uses ',' as the decimal separator,
// which is why 0.01 gives "-0,6".
TEST(ShockAxisLabels, ValueLabelsAndTitlesByView) {
    const struct {
        float units;
        bool srs;
        float yScale;
        const char* top;
        const char* bottom;
        const char* velTitle;
        bool white;
    } table[] = {
        {CodeOf(Units::English), false, 0.25f, "25", "-15", "VELOCITY- IPS-Peak", true},
        {CodeOf(Units::English), false, 0.01f, "1", "-0,6", "VELOCITY- IPS-Peak", false},
        {CodeOf(Units::Metric), false, 0.25f, "250", "-150", "VELOCITY- CM/Sec.", true},
        {CodeOf(Units::Hybrid), false, 0.25f, "25", "-15", "VELOCITY- CM/Sec.", false},
        {CodeOf(Units::Metric), true, 0.25f, "50", "10", "                       ", true},
    };
    // Metric at 0.25 reads ten times the English labels (250 against 25); Hybrid keeps the English
    // numbers with the metric velocity title; the spectrum view blanks the title with spaces and
    // reads 50 down to 10.
    for (const auto& row : table) {
        ShockState s = StartUp();
        s.P[param::kUnits] = row.units;
        s.View.srs = row.srs;
        s.YScale = row.yScale;
        s.SubTitle1 = "sub one";
        SetPlotBackground(s, row.white);
        // The velocity title lands at 770, 445.5 on this 7000 by 4455 canvas, that is 0.11 of the
        // width and 0.1 of the height.
        RecordingCanvas c(7000, 4455);
        const ValueAxisLabels v = ValueAxisLabelsOf(s, ',');
        DrawValueAxisLabels(s, c);
        EXPECT_EQ(v[0], row.top);
        EXPECT_EQ(v[8], row.bottom);
        // Exactly five texts are drawn; index 1 is the velocity title.
        ASSERT_EQ(c.texts.size(), 5u);
        EXPECT_EQ(c.texts[1].text, row.velTitle);
        EXPECT_NEAR(c.texts[1].x, 770, 1e-9);
        EXPECT_NEAR(c.texts[1].y, 445.5, 1e-9);
        // White on black, black on white, as the plot title.
        EXPECT_EQ(c.FindText("sub one")->color, ConsoleColor(row.white ? 0 : 15));
    }
}

TEST(ShockResultLabels, MasksAndUnitsPerSystem) {
    ShockState s = StartUp();
    s.PeakDisp = 12.34f;
    s.PeakVel = 5.678f;
    s.PeakAcc = 14.996f;
    s.ProfileName = "C:\\TESTS\\SHOCKS\\HALFSINE.PRF";
    const RedrawInputs in{"10:15", "3/4/2026", 1000.0, '.', "banner"};
    ResultLabels r = ShowResultLabels(s, in);
    EXPECT_EQ(r.time, " 10:15");
    EXPECT_EQ(r.dref, " Dref = 24.7 MILS ");
    EXPECT_EQ(r.vref, " Vref = 5.68 IPS-PK");
    EXPECT_EQ(r.aref, " Gref = 15 G-PK  ");
    // The profile keeps the last 20 characters of the path: "\SHOCKS\" (8) plus "HALFSINE.PRF"
    // (12).
    EXPECT_EQ(r.profile, "\\SHOCKS\\HALFSINE.PRF");
    s.ProfileName = "/data/Stoß-Prüfung-Übersicht.prf";  // 20 bytes would cut the ü
    // The 20 kept are characters, not bytes: "rüfung-Übersicht.prf" is 20 characters but 22 bytes.
    EXPECT_EQ(ShowResultLabels(s, in).profile, "rüfung-Übersicht.prf");
    EXPECT_EQ(r.caption, "banner");
    EXPECT_TRUE(r.hideCursor);
    // Metric converts the same peaks: 24.68 mils is 0.627 mm (0.63), 5.678 ips is 14.42 cm/s, and
    // 14.996 G is 147.1 m/s^2.
    s.P[param::kUnits] = CodeOf(Units::Metric);
    r = ShowResultLabels(s, in);
    EXPECT_EQ(r.dref, " Dref = 0.63 MM    ");
    EXPECT_EQ(r.vref, " Vref = 14.42 CM/S");
    EXPECT_EQ(r.aref, " Gref = 147.1 M/S^2 ");
    // Hybrid shows displacement in millimetres to one decimal but keeps acceleration in G; with
    // BrandingMode 0 no caption is produced.
    s.P[param::kUnits] = CodeOf(Units::Hybrid);
    s.BrandingMode = 0;
    r = ShowResultLabels(s, in);
    EXPECT_EQ(r.dref, " Dref = 0.6 MM    ");
    EXPECT_EQ(r.aref, " Gref = 15 G-PK ");
    EXPECT_FALSE(r.caption);
}

// An amplitude of 100 m/s^2 is about 10.2 G; Aeff and the peak must already hold G after the
// redraw.
TEST(ShockRedraw, MetricAmplitudeIsConvertedBeforeThePasses) {
    ShockState s = StartUp();
    s.P[param::kUnits] = CodeOf(Units::Metric);
    s.P[param::kAmplitude] = 100;  // m/s^2
    RecomputePulse(s);
    RecordingCanvas c(7000, 4455);
    RedrawPlot(s, c);
    EXPECT_FLOAT_EQ(s.Aeff, 10.2f);
    EXPECT_NEAR(s.PeakAcc, 10.2f, 0.01f);
    EXPECT_EQ(LabelTextsOf(s, {}).values[0], "250");
    // 89 lines match the report's grid count, plus three runs of 1023 segments.
    EXPECT_EQ(c.lines.size(), 89u + 3u * 1023u);
}

// Always answers Ok; whileOpen runs inside Show to mimic events that arrive while the modal box is
// up.
class CountingBox : public MessageBox {
  public:
    std::vector<std::string> shown;
    std::function<void()> whileOpen;
    BoxAnswer Show(const std::string& text, BoxButtons, BoxIcon, const std::string&,
                   const std::string& = {}) override {
        shown.push_back(text);
        if (whileOpen) whileOpen();
        return BoxAnswer::Ok;
    }
};

// Two warnings mean two boxes. Each box fires the hook once, and both nested Show calls are
// refused, so nothing is counted or added.
TEST(ShockLimitBoxes, NoRedrawAndNoSecondSetWhileABoxIsOpen) {
    LimitBoxes boxes;
    CountingBox box;
    int redraws = 0;
    // The timer fires while the first box is open: the window asks the gate first.
    box.whileOpen = [&] {
        if (!boxes.Busy()) ++redraws;
        boxes.Show(box, {"nested"}, {1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0});
    };
    boxes.Show(box, {" Test Velocity > System V Limit ", " Test Acceleration > System A Limit "},
               {});
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(box.shown.size(), 2u);
    EXPECT_FALSE(boxes.Busy());
}

// The second call with unchanged checked values shows nothing, as on a redraw of the same test.
TEST(ShockLimitBoxes, ShownAgainOnlyWhenAPeakTheUnitsOrALimitChanged) {
    ShockState s = StartUp();
    LimitBoxes boxes;
    CountingBox box;
    const std::vector<std::string> warning = {" Test Velocity > System V Limit "};
    auto show = [&] {
        const std::size_t before = box.shown.size();
        boxes.Show(box, warning, CheckedValuesOf(s));
        return box.shown.size() - before;
    };
    EXPECT_EQ(show(), 1u);
    EXPECT_EQ(show(), 0u);  // a redraw of the same test
    // Each entry changes one of the seven checked inputs: three peaks, the units and three limits;
    // each change shows the box once, then is suppressed again.
    const std::function<void(ShockState&)> changes[] = {
        [](ShockState& c) { c.PeakAcc += 1; },
        [](ShockState& c) { c.PeakVel += 1; },
        [](ShockState& c) { c.PeakDisp += 1; },
        [](ShockState& c) { c.P[param::kUnits] = CodeOf(Units::Metric); },
        [](ShockState& c) { c.P[param::kMaxD] += 1; },
        [](ShockState& c) { c.P[param::kMaxV] += 1; },
        [](ShockState& c) { c.P[param::kMaxA] += 1; },
    };
    for (const auto& change : changes) {
        change(s);
        EXPECT_EQ(show(), 1u);
        EXPECT_EQ(show(), 0u);
    }
    // Back to values checked before, but not last: a change, so the boxes come again.
    boxes.Show(box, {}, {});
    EXPECT_EQ(show(), 1u);
}

// With empty inputs 15 placements come back; index 8 is lblY8 at y 0.8 and index 13 is lblX5 at x
// 1.0.
TEST(ShockAxisLabels, PlacedAroundThePicture) {
    const auto placed = PlaceAxisLabels({}, {});
    ASSERT_EQ(placed.size(), 15u);
    EXPECT_EQ(placed[8].name, "lblY8");
    EXPECT_DOUBLE_EQ(placed[8].y, 0.8);
    EXPECT_EQ(placed[13].name, "lblX5");
    EXPECT_DOUBLE_EQ(placed[13].x, 1.0);
}

}  // namespace
}  // namespace vib::shock
