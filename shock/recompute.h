#pragma once
// The numeric part of a recompute, for the window and the batch tool alike: synthesis,
// the amplitude, the integration sample by sample, the spectrum and the limit checks,
// all kept in the state. The passes and the page only draw what it leaves.

#include <string>
#include <vector>

#include "spectrum.h"
#include "state.h"

namespace vib::shock {

// Aeff as the units read the amplitude, the integration of W into the traces and the
// spectrum with its bars; the checks then run again when the test pass is next taken.
void RecomputeResults(ShockState& s);

// The traces' peaks as the results show them, and the limit checks, run again whenever
// what they compare (the peaks, the units, a limit, a mass or the force) has changed.
void TakeTestPass(ShockState& s);

// What the passes switched on in the View menu show: the plot title of the last of them,
// and while Test Profile is on its peaks and checks; with it off the peaks and the checks
// keep what it last showed.
void ShowViewResults(ShockState& s);

// SynthesizePulse, RecomputeResults, then the test pass taken.
void RecomputePulse(ShockState& s);

// The same, with what a redraw with the test profile and the spectrum shown would leave
// behind.
struct PulseResults {
    BarValues srs{};
    std::vector<std::string> messages;
};
PulseResults RecomputeAll(ShockState& s);

}  // namespace vib::shock
