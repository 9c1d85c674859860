// x^1.5, the power of the concrete cone, the concrete edge and the concrete interaction, bit for
// bit as std::pow(x, 1.5) gives it, mostly without the library's general power.
//
// s = sqrt(x) and p = x s are each rounded once; the rounding errors of both are recovered
// exactly (the products split into halves of 26 bits), which gives x^1.5 = p + k to about
// 2^-100 relative. y = p + k is then the correctly rounded x^1.5. The library's power is within
// 0.54 ulp of the exact value, so wherever the exact value lies within 0.45 ulp of y (about nine
// arguments in ten) it returns y too; elsewhere, and outside the usual range, it is called.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace PotencijaDetalji {
// a = h + l with h holding the upper 26 bits of the significand.
inline void Razdvoji(double a, double& h, double& l) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  h = c - (c - a);
  l = a - h;
}
}  // namespace PotencijaDetalji

inline double PotencijaJedanIPol(double x) {
  using PotencijaDetalji::Razdvoji;
  // Far from overflow and underflow of the split and the products; also NaN, 0 and negatives.
  if (!(x >= 0x1p-500 && x <= 0x1p500)) return std::pow(x, 1.5);
  const double s = std::sqrt(x);
  double sh, sl, xh, xl;
  Razdvoji(s, sh, sl);
  Razdvoji(x, xh, xl);
  // r = x - s^2 exactly: s^2 = ss + (its rounding error), and x - ss is exact as ss is close to x.
  const double ss = s * s;
  const double r = (x - ss) - (((sh * sh - ss) + 2 * sh * sl) + sl * sl);
  // x s = p + e exactly.
  const double p = x * s;
  const double e = ((xh * sh - p) + xh * sl + xl * sh) + xl * sl;
  // x^1.5 = x (s + r / (2 s)) = p + e + s r / 2, as x / s = s to far more bits than matter here.
  const double k = e + 0.5 * s * r;
  const double y = p + k;
  // The exact value less y, and the unit in the last place of y (y is a normal number here).
  const double d = (p - y) + k;
  const std::uint64_t b = std::bit_cast<std::uint64_t>(y);
  const double ulp = std::bit_cast<double>(b & (0x7ffull << 52)) * 0x1p-52;
  // At a power of two the ulp below is half as large: left to the library as well.
  const bool potencijaDvojke = (b & ((1ull << 52) - 1)) == 0;
  if (!potencijaDvojke && std::fabs(d) < 0.45 * ulp) return y;
  return std::pow(x, 1.5);
}
