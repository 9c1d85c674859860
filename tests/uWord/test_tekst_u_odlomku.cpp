// Running text in Word: the scripts of the symbols the report's sentences name.
#include "TekstUOdlomku.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A compact rendering: "_{...}" a subscript run, "^{...}" a superscript run.
std::string Prikaz(const std::vector<TDioOdlomka>& d) {
  std::string s;
  for (const TDioOdlomka& x : d)
    s += x.Polozaj == TDioOdlomka::Redak    ? x.Tekst
         : x.Polozaj == TDioOdlomka::Indeks ? "_{" + x.Tekst + "}"
                                            : "^{" + x.Tekst + "}";
  return s;
}

TEST(TekstUOdlomku, IndeksiIEksponentiSimbola) {
  const std::pair<const char*, const char*> redovi[] = {
      {"Krakovi: z_T je udaljenost", "Krakovi: z_{T} je udaljenost"},
      {"uz I = (l_eff,1/2)·t_p^3/12:", "uz I = (l_{eff,1}/2)·t_{p}^{3}/12:"},
      {"Budući da je L_b ≤  L_b*, sile", "Budući da je L_{b} ≤ L_{b}^{*}, sile"},
      {"umanjena dubina h'_ef = max(c_max/c_cr,N; s_max/s_cr,N)·h_ef = 193,3 mm.",
       "umanjena dubina h'_{ef} = max(c_{max}/c_{cr,N}; s_{max}/s_{cr,N})·h_{ef} = 193,3 mm."},
      {"8.6 Slom bočnog ruba (posmik paralelan s rubom, α_V = 90°)",
       "8.6 Slom bočnog ruba (posmik paralelan s rubom, α_{V} = 90°)"},
      {"jer je c ≤  0,5 h_ef (mjerodavan rub", "jer je c ≤ 0,5 h_{ef} (mjerodavan rub"},
      {"uvjeti c ≥  1,2·c_cr,sp i h ≥  h_min.", "uvjeti c ≥ 1,2·c_{cr,sp} i h ≥ h_{min}."},
      {"ψ_(s,N) i γ_M0 / γ_M2", "ψ_{s,N} i γ_{M0} / γ_{M2}"},
      {"MPa, mm^2", "MPa, mm^{2}"},
      {"h_ef, b_p", "h_{ef}, b_{p}"},  // a comma before a blank ends the script
      // Nothing to bind to or nothing to take: the characters stay.
      {"_a 2_b x_ y^() ^3", "_a 2_b x_ y^() ^3"},
      {"č_ž", "č_{ž}"},
      {"", ""},
  };
  for (const auto& [ulaz, izlaz] : redovi) {
    SCOPED_TRACE(ulaz);
    EXPECT_EQ(Prikaz(RazloziOdlomak(ulaz)), izlaz);
  }
}

TEST(TekstUOdlomku, DijeloviUzastopniIBezPraznih) {
  const std::vector<TDioOdlomka> d = RazloziOdlomak("t_p^3 x");
  EXPECT_EQ(d, (std::vector<TDioOdlomka>{{"t", TDioOdlomka::Redak},
                                         {"p", TDioOdlomka::Indeks},
                                         {"3", TDioOdlomka::Eksponent},
                                         {" x", TDioOdlomka::Redak}}));
}
}  // namespace
