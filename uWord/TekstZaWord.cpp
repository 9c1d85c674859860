#include "TekstZaWord.h"

#include <string_view>

namespace {
struct TZamjena {
  std::string_view Kljuc;
  std::string_view Znak;  // UTF-8
};
// In this order: "\beta" goes before "\eta" is searched, and "\le", "\ge" come last.
constexpr TZamjena Zamjene[] = {
    {"\\gamma", "\u03B3"},  {"\\alpha", "\u03B1"},   {"\\beta", "\u03B2"}, {"\\psi", "\u03C8"},
    {"\\eta", "\u03B7"},    {"\\epsilon", "\u03B5"}, {"\\pi", "\u03C0"},   {"\\mu", "\u03BC"},
    {"\\lambda", "\u03BB"}, {"\\Sigma", "\u03A3"},   {"\\sqrt", "\u221A"}, {"\\cdot", "\u22C5"},
    {"\\le", "\u2264"},     {"\\ge", "\u2265"},
};
}  // namespace

std::string TekstZaWord(const std::string& tekst) {
  std::string s = tekst;
  for (const TZamjena& z : Zamjene) {
    // Searching again from the start after each replacement, as the report's texts expect.
    for (auto poz = s.find(z.Kljuc); poz != std::string::npos; poz = s.find(z.Kljuc))
      s.replace(poz, z.Kljuc.size(), z.Znak);
  }
  return s;
}
