#pragma once

// The six waveshaping curves applied to mid and side. type selects the curve (0 SOFT, 1 FOLDBACK,
// 2 RECTIFY, 3 POLY, 4 CRUSH, 5 SHAPER; anything else passes the sample through) and amount runs
// from 0 to 10. Pure: no state, so one function serves both signals and both routings.
float saturateSample (float x, int type, float amount) noexcept;

// The same curve on every sample of a run, in place: the same values as saturateSample, with the
// curve chosen once instead of per sample.
void saturateBlock (float* samples, int numSamples, int type, float amount) noexcept;
