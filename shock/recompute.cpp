/*
 * Chains the numeric steps of a recompute: synthesis, Aeff, integration and the spectrum, then the
 * peaks and the limit checks. A cached copy of the checked values decides whether the checks run
 * again.
 */
#include "recompute.h"

#include "checks.h"
#include "integration.h"
#include "model.h"
#include "plot.h"
#include "synthesis.h"

namespace vib::shock {

void RecomputeResults(ShockState& s) {
    s.Aeff = ComputeAeff(s);
    IntegratePulse(s);
    s.Bars = SpectrumPass(s);
    // The force check reads the pulse itself, which the checked values do not hold.
    s.CheckedFor.reset();
}

void TakeTestPass(ShockState& s) {
    TakeTestPeaks(s);
    const CheckedValues now = CheckedValuesOf(s);
    // With the same values as the last check, the messages stay as they are.
    if (s.CheckedFor == now) return;
    s.CheckedFor = now;
    s.LimitMessages = CheckTestLimits(s);
}

void ShowViewResults(ShockState& s) {
    if (s.View.test) {
        s.PlotTitle = kTestTitle;
        TakeTestPass(s);
    }
    if (s.View.srs) s.PlotTitle = kSrsTitle;
}

void RecomputePulse(ShockState& s) {
    SynthesizePulse(s);
    RecomputeResults(s);
    TakeTestPass(s);
}

PulseResults RecomputeAll(ShockState& s) {
    RecomputePulse(s);
    return {s.Bars, s.LimitMessages};
}

}  // namespace vib::shock
