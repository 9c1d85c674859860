// The backslash keywords of the report become their characters for Word.
#include <gtest/gtest.h>

#include "TekstZaWord.h"

namespace {
struct TRed {
  const char* Ulaz;
  const char* Izlaz;
};

TEST(TekstZaWord, KljucneRijeci) {
  const TRed redovi[] = {
      {"\\psi_(s,N)=0,7+0,3\\cdot c/c_(cr,N)=", "\u03C8_(s,N)=0,7+0,3\u22C5 c/c_(cr,N)="},
      {"a\\cdot b\\cdot c\\cdot d", "a\u22C5 b\u22C5 c\u22C5 d"},
      {"\\Sigma F_(t,Rd) \\sigma", "\u03A3 F_(t,Rd) \\sigma"},  // lower case stays
      {"6.1 Slom čelika", "6.1 Slom čelika"},
      {"", ""},
      // "\beta" goes first, so the "eta" inside it is never taken for "\eta".
      {"\\beta_w\\eta", "\u03B2_w\u03B7"},
      {"\\gamma\\alpha\\pi\\sqrt(3)", "\u03B3\u03B1\u03C0\u221A(3)"},
      {"\\alpha_V = 90°", "\u03B1_V = 90°"},
      {"\\epsilon=\\sqrt(235/f_y)", "\u03B5=\u221A(235/f_y)"},
      {"x  \\le 1,0", "x  \u2264 1,0"},
      {"(\\ge 0)", "(\u2265 0)"},
      // Replaced whatever follows; an unknown keyword passes through unchanged.
      {"\\cdot10^6", "\u22C510^6"},
      {"\\lambda\\delta", "\u03BB\\delta"},
      {"S_j=S_(j,ini)/\\mu", "S_j=S_(j,ini)/\u03BC"},
      // The keyword letters formed by a replacement are searched again from the start.
      {"\\\\cdotcdot", "\\\u22C5cdot"},
      {"\\lee", "\u2264e"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Ulaz);
    EXPECT_EQ(TekstZaWord(r.Ulaz), r.Izlaz);
  }
}
}  // namespace
