// What stops a joint under its combinations, as data: the design search tells it of its
// strongest candidate, the diagram of the load factor just above the largest that passes. The
// layers that show it write the words.
#pragma once

#include <string>

struct TPrepreka {
  // An input error: the calculation's first error text, empty when it gave none.
  bool Greska = false;
  std::string TekstGreske;
  // The governing check over 1: its row, its eta and, when the joint has more than one
  // combination to tell apart, the name of the combination it governs in (else empty).
  bool Prekoracenje = false;
  std::string Provjera;
  double Eta = 0;
  std::string Kombinacija;
  unsigned Upozorenja = 0;  // the disqualifying warnings raised, bits of TVrstaUpozorenja

  bool operator==(const TPrepreka&) const = default;
};
