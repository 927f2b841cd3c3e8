/*
 * Integrates the pulse W sample by sample into acceleration, velocity and displacement, rounding
 * each value to single precision as it is stored. Each step reads the Prev values the step before
 * stored, so BeginTestPass must clear them first and the samples must run from 1 to 1023 in order.
 * IntegratePulse does exactly that, and TakeTestPeaks then copies the running peaks into the
 * results.
 */
#include "integration.h"

#include <cmath>

#include "platform/numbers.h"

namespace vib::shock {

void BeginTestPass(ShockState& s) {
    s.AccPrev = s.VelPrev = s.DispPrev = 0.0f;
    s.Traces.peakAcc = s.Traces.peakVel = s.Traces.peakDisp = 0.0f;
}

TestSegment StepTestPass(ShockState& s, int i) {
    TestSegment seg;
    // 80 in W is the full amplitude; velocity in in/s and displacement in mils, with
    // the sample interval folded into the factors.
    const double step = s.RATEF * 0.25;

    // 0.0125 is 1/80, so a sample of 80 gives Aeff: with Aeff 50 and W(i) 40, AccCur is 25.
    s.AccCur = StoreSingle(s.Aeff * 0.0125 * s.W[i]);
    seg.accPrev = s.AccPrev;
    seg.accCur = s.AccCur;
    s.AccPrev = s.AccCur;

    s.VelCur = StoreSingle(s.VelPrev + s.AccCur * 0.08 / step);
    seg.velPrev = s.VelPrev;
    seg.velCur = s.VelCur;
    s.VelPrev = s.VelCur;

    s.DispCur = StoreSingle(s.DispPrev + s.VelCur * 0.153 / step);
    seg.dispPrev = s.DispPrev;
    seg.dispCur = s.DispCur;
    s.DispPrev = s.DispCur;

    TestTraces& t = s.Traces;
    // The peaks are taken after the shift, so the Prev fields already hold this sample's values.
    if (std::fabs(s.AccPrev) > t.peakAcc) t.peakAcc = std::fabs(s.AccPrev);
    if (std::fabs(s.VelPrev) > t.peakVel) t.peakVel = std::fabs(s.VelPrev);
    if (std::fabs(s.DispPrev) > t.peakDisp) t.peakDisp = std::fabs(s.DispPrev);
    return seg;
}

void IntegratePulse(ShockState& s) {
    BeginTestPass(s);
    TestTraces& t = s.Traces;
    t.acc[0] = t.vel[0] = t.disp[0] = 0.0f;
    for (int i = kFirstTestSample; i <= kLastTestSample; ++i) {
        const TestSegment seg = StepTestPass(s, i);
        t.acc[i] = seg.accCur;
        t.vel[i] = seg.velCur;
        t.disp[i] = seg.dispCur;
    }
}

void TakeTestPeaks(ShockState& s) {
    s.PeakAcc = s.Traces.peakAcc;
    s.PeakVel = s.Traces.peakVel;
    s.PeakDisp = s.Traces.peakDisp;
}

}  // namespace vib::shock
