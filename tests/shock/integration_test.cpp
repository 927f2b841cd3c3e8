/*
 * Checks the shock model's integration of the pulse samples W into acceleration, velocity and
 * displacement, and the limit checks that compare the peaks with the system's limits.
 * Single-sample pulses show the scaling and which samples are used. A stepped pass must chain its
 * segments and reach the whole pass's peaks. The limit tests cover English, Metric, Hybrid and
 * unknown unit codes, the order of the warnings, and strict comparison.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "shock/checks.h"
#include "shock/integration.h"
#include "shock/model.h"
#include "shock/recompute.h"
#include "shock/synthesis.h"

namespace vib::shock {
namespace {

// The defaults plus a recomputed pulse, which is the start-up state the other tests compare
// against.
ShockState Startup() {
    ShockState s;
    InitDefaults(s);
    RecomputePulse(s);
    return s;
}

TEST(ShockIntegration, SingleSampleIntegratesToARampOfDisplacement) {
    ShockState s;
    InitDefaults(s);
    s.RATEF = 4;  // step factor RATEF x 0.25 = 1
    s.Aeff = 10;
    s.W.fill(0.0f);
    s.W[1] = 80;
    IntegratePulse(s);
    // A single sample of 80 scaled by Aeff 10 gives a 10 G peak. The velocity holds at 0.8 for the
    // rest of the pass, so the displacement grows by 0.8 × 0.153 on each of 1023 steps, about
    // 125.2.
    EXPECT_FLOAT_EQ(s.Traces.peakAcc, 10.0f);
    EXPECT_FLOAT_EQ(s.Traces.peakVel, 0.8f);
    EXPECT_NEAR(s.Traces.peakDisp, 0.8 * 0.153 * 1023, 0.01);
    // With no sample after index 1, the acceleration returns to zero while the velocity stays.
    EXPECT_EQ(s.AccCur, 0.0f);
    EXPECT_FLOAT_EQ(s.VelCur, 0.8f);
}

TEST(ShockIntegration, SampleZeroAndLastSampleAreNotUsed) {
    ShockState s;
    InitDefaults(s);
    s.RATEF = 1;
    s.Aeff = 1;
    s.W.fill(0.0f);
    // Sample 0 and sample 1024 lie outside the integrated range, so neither moves the peaks.
    s.W[0] = 80;
    s.W[1024] = -80;
    IntegratePulse(s);
    EXPECT_EQ(s.Traces.peakAcc, 0.0f);
    EXPECT_EQ(s.Traces.peakVel, 0.0f);
}

TEST(ShockIntegration, SteppedPassMatchesTheWholePassAndChainsSegments) {
    ShockState whole = Startup();
    ShockState stepped = whole;
    // Seeding the peaks with 99 shows that BeginTestPass resets them; otherwise they would stay
    // above the real peaks.
    stepped.Traces.peakAcc = stepped.Traces.peakVel = stepped.Traces.peakDisp = 99.0f;
    BeginTestPass(stepped);
    TestSegment last;
    for (int i = kFirstTestSample; i <= kLastTestSample; ++i) {
        const TestSegment seg = StepTestPass(stepped, i);
        // Each segment's previous values equal the last segment's current ones, and the first
        // segment's previous values equal a default TestSegment's.
        EXPECT_EQ(seg.accPrev, last.accCur);
        EXPECT_EQ(seg.velPrev, last.velCur);
        EXPECT_EQ(seg.dispPrev, last.dispCur);
        last = seg;
    }
    EXPECT_EQ(stepped.Traces.peakAcc, whole.PeakAcc);
    EXPECT_EQ(stepped.Traces.peakVel, whole.PeakVel);
    EXPECT_EQ(stepped.Traces.peakDisp, whole.PeakDisp);
    // The last segment's displacement is the one the whole pass leaves in DispPrev.
    EXPECT_EQ(last.dispCur, whole.DispPrev);
}

TEST(ShockIntegration, StartUpPulseEndsNearlyAtRest) {
    const ShockState s = Startup();
    EXPECT_EQ(s.Aeff, 15.0f);
    // 15 × 79.98 / 80 ≈ 14.996 G.
    EXPECT_NEAR(s.PeakAcc, 15 * 79.98 / 80, 0.001);
    EXPECT_GT(s.PeakVel, 0.0f);
    // The residual velocity is a small share of the peak.
    EXPECT_LT(std::fabs(s.VelPrev), 0.02 * s.PeakVel);
}

TEST(ShockIntegration, MetricAmplitudeIsConvertedToG) {
    ShockState s;
    InitDefaults(s);
    s.P[param::kUnits] = CodeOf(Units::Metric);
    s.P[param::kAmplitude] = 100;
    RecomputePulse(s);
    // 100 × 0.102 = 10.2 G, compared as a float.
    EXPECT_EQ(s.Aeff, static_cast<float>(100 * 0.102));
}

TEST(ShockIntegration, PolarityLeavesPeaksAlone) {
    ShockState a = Startup();
    ShockState b;
    InitDefaults(b);
    // Polarity 2 flips the pulse, but the peaks stay the same.
    b.P[param::kPolarity] = 2;
    RecomputePulse(b);
    EXPECT_EQ(a.PeakAcc, b.PeakAcc);
    EXPECT_EQ(a.PeakVel, b.PeakVel);
    EXPECT_EQ(a.PeakDisp, b.PeakDisp);
}

// All three limits are 100, and the peaks are set directly, so no integration runs.
ShockState WithPeaks(float units, float acc, float vel, float disp) {
    ShockState s;
    InitDefaults(s);
    s.P[param::kUnits] = units;
    s.P[param::kMaxD] = 100;
    s.P[param::kMaxV] = 100;
    s.P[param::kMaxA] = 100;
    s.PeakAcc = acc;
    s.PeakVel = vel;
    s.PeakDisp = disp;
    return s;
}

TEST(ShockChecks, EnglishComparesPeakToPeakDisplacementStrictly) {
    // The displacement is doubled before the strict comparison: 2 × 50 = 100 passes, but 2 × 50.01
    // = 100.02 fails. The warnings come in the order D, V, A.
    EXPECT_TRUE(CheckTestLimits(WithPeaks(CodeOf(Units::English), 100, 100, 50)).empty());
    EXPECT_EQ(CheckTestLimits(WithPeaks(CodeOf(Units::English), 100, 100, 50.01f)),
              std::vector<std::string>{" Test Displacement > System D Limit "});
    EXPECT_EQ(CheckTestLimits(WithPeaks(CodeOf(Units::English), 101, 101, 51)),
              (std::vector<std::string>{" Test Displacement > System D Limit ",
                                        " Test Velocity > System V Limit ",
                                        " Test Acceleration > System A Limit "}));
}

TEST(ShockChecks, MetricConvertsEachPeak) {
    // 11 G is 107.9 m/s^2; 40 in/s is 101.6 cm/s; 2000 mils is 101.6 mm.
    EXPECT_EQ(CheckTestLimits(WithPeaks(CodeOf(Units::Metric), 11, 1, 1)),
              std::vector<std::string>{" Test Acceleration > System A Limit "});
    EXPECT_EQ(CheckTestLimits(WithPeaks(CodeOf(Units::Metric), 1, 40, 1)),
              std::vector<std::string>{" Test Velocity > System V Limit "});
    EXPECT_EQ(CheckTestLimits(WithPeaks(CodeOf(Units::Metric), 1, 1, 2000)),
              std::vector<std::string>{" Test Displacement > System D Limit "});
    // 10 G is 98.1 m/s², 39 in/s is 99.06 cm/s, and 1968 mils doubled is about 99.97 mm, so all
    // stay under 100.
    EXPECT_TRUE(CheckTestLimits(WithPeaks(CodeOf(Units::Metric), 10, 39, 1968)).empty());
}

TEST(ShockChecks, HybridComparesInMillimetresCentimetresAndG) {
    // The acceleration stays in G: 50 G is under a 100 G limit (it would not be in m/s^2).
    EXPECT_TRUE(CheckTestLimits(WithPeaks(CodeOf(Units::Hybrid), 50, 39, 1968)).empty());
    // 2000 mils doubled is 101.6 mm, and 40 in/s is 101.6 cm/s.
    EXPECT_EQ(CheckTestLimits(WithPeaks(CodeOf(Units::Hybrid), 101, 40, 2000)),
              (std::vector<std::string>{" Test Displacement > System D Limit ",
                                        " Test Velocity > System V Limit ",
                                        " Test Acceleration > System A Limit "}));
}

TEST(ShockChecks, UnknownUnitsMakeNoTest) {
    // Code 3 is none of the three systems, so even huge peaks give no message.
    EXPECT_TRUE(CheckTestLimits(WithPeaks(3, 1e6f, 1e6f, 1e6f)).empty());
}

}  // namespace
}  // namespace vib::shock
