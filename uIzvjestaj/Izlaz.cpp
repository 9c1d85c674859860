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

std::vector<TDioTeksta> DijeloviTeksta(const std::string& tekst) {
  std::vector<TDioTeksta> d;
  const char oznake[] = {PocetakDoslovnog, KrajDoslovnog, '\0'};
  bool doslovno = false;
  std::size_t i = 0;
  while (i <= tekst.size()) {
    const std::size_t k = std::min(tekst.find_first_of(oznake, i), tekst.size());
    if (k > i) {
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
