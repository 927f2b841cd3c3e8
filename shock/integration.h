#pragma once
// Sample-by-sample integration of the pulse to acceleration, velocity and displacement.
// The recompute keeps every sample's values in the state's traces; the test-profile pass
// and the page draw those, so the traces and the peaks always come from the same numbers.

#include "state.h"

namespace vib::shock {

inline constexpr int kFirstTestSample = 1;
inline constexpr int kLastTestSample = 1023;

// One sample's step: each trace runs from its Prev value to its Cur value.
struct TestSegment {
    float accPrev = 0.0f, accCur = 0.0f;
    float velPrev = 0.0f, velCur = 0.0f;
    float dispPrev = 0.0f, dispCur = 0.0f;
};

// Resets the running values and the traces' peaks. Aeff must be set before the pass.
void BeginTestPass(ShockState& s);

// Advances the integration by sample i (kFirstTestSample..kLastTestSample, in order) and
// updates the traces' peaks.
TestSegment StepTestPass(ShockState& s, int i);

// The whole integration into the traces.
void IntegratePulse(ShockState& s);

// The traces' peaks as the results show them.
void TakeTestPeaks(ShockState& s);

}  // namespace vib::shock
