/*
 * Marks a user's text, splits a report text into the user's pieces and the report's own, strips
 * the marks, and writes the default title block as plain paragraphs.
 */
#include "Izlaz.h"

#include <algorithm>

namespace {
bool Oznaka(char c) {
  return c == PocetakDoslovnog || c == KrajDoslovnog;
}
}  // namespace

std::string Doslovno(const std::string& tekst) {
  return PocetakDoslovnog + BezOznaka(tekst) + KrajDoslovnog;
}

bool TNaslovnica::Prazna() const {
  for (const auto& [oznaka, tekst] : Projekt)
    if (!tekst.empty()) return false;
  return Tvrtka.empty() && Adresa.empty() && Logo.empty();
}

void TIzlaz::Naslovnica(const TNaslovnica& n) {
  if (!n.Tvrtka.empty()) Odlomak(Doslovno(n.Tvrtka));
  // The bound p <= size lets the last line, which has no "\n" after it, be written; q > p skips
  // empty lines, so "A\n\nB" writes "A" and "B".
  for (std::size_t p = 0; p <= n.Adresa.size();) {
    std::size_t q = n.Adresa.find('\n', p);
    if (q == std::string::npos) q = n.Adresa.size();
    if (q > p) Odlomak(Doslovno(n.Adresa.substr(p, q - p)));
    p = q + 1;
  }
  for (const auto& [oznaka, tekst] : n.Projekt)
    if (!tekst.empty()) Odlomak(oznaka + ": " + Doslovno(tekst));
}

std::vector<TDioTeksta> DijeloviTeksta(const std::string& tekst) {
  std::vector<TDioTeksta> d;
  const char oznake[] = {PocetakDoslovnog, KrajDoslovnog, '\0'};
  bool doslovno = false;
  std::size_t i = 0;
  while (i <= tekst.size()) {
    const std::size_t k = std::min(tekst.find_first_of(oznake, i), tekst.size());
    if (k > i) {
      // A piece in the same mode as the last one joins it, so "a", a close mark, "b" gives the
      // single report piece "ab".
      if (!d.empty() && d.back().Doslovno == doslovno)
        d.back().Tekst += tekst.substr(i, k - i);
      else
        d.push_back({tekst.substr(i, k - i), doslovno});
    }
    if (k < tekst.size()) doslovno = tekst[k] == PocetakDoslovnog;
    i = k + 1;
  }
  return d;
}

std::string BezOznaka(const std::string& tekst) {
  std::string t = tekst;
  t.erase(std::remove_if(t.begin(), t.end(), Oznaka), t.end());
  return t;
}
