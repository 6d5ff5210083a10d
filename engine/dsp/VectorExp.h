#pragma once

// out[k] = std::exp (in[k]) for k < n, several samples at a time: every result is the C
// library's single-precision exp to the bit (lanes it cannot do, and processors where the library
// takes another path, are handed to the library). in and out may be the same array.
void expBlock (const float* in, float* out, int n) noexcept;

// Whether expBlock uses the vector unit here (for the tools that check it).
bool expBlockIsVectorised() noexcept;
