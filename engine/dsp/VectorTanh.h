#pragma once

// out[k] = std::tanh (in[k]) for k < n, several samples at a time: every result is the C
// library's single-precision tanh to the bit (lanes it cannot do, and a platform without the
// vector unit, are handed to the library). in and out may be the same array.
void tanhBlock (const float* in, float* out, int n) noexcept;

// Whether tanhBlock uses the vector unit here (for the tools that check it).
bool tanhBlockIsVectorised() noexcept;
