// The verdict on a joint: whether its checks hold and whether the model they rest on holds.
#pragma once

#include "Rez.h"

// The warnings that void an assumption of the model the checks rest on: the edge and spacing
// rules against d0 (w, and 2 ax of the rows between the flanges), the cover below the head, the
// thin head, the hole larger than allowed and the plate that does not stay elastic. A joint with
// one of them may pass every check and still not be shown safe; the design search never proposes
// it. The grout warnings and the prying warning do not void the model: the checks already include
// them.
constexpr unsigned UpozorenjaKojaPonistavajuModel =
    Bit(vuRubEx) | Bit(vuRubE) | Bit(vuRazmakW) | Bit(vuZastitniSloj) | Bit(vuTankaGlava) |
    Bit(vuVelikaRupa) | Bit(vuPlocaNijeKruta) | Bit(vuMjestoZaKljuc) | Bit(vuRazmakAx);

enum class TPresuda {
  Zadovoljava,          // every utilisation at most 1 and the model holds
  ZadovoljavaUzUvjete,  // every utilisation at most 1, but a warning voids the model
  NeZadovoljava,        // a utilisation above 1
};

// `vrsteUpozorenja`: the bits of the raised warnings (TRez::VrsteUpozorenja, or their union over
// the combinations). The exact MaxEta decides: 1.0004 fails.
constexpr TPresuda PresudaSpoja(double MaxEta, unsigned vrsteUpozorenja) {
  if (MaxEta > 1) return TPresuda::NeZadovoljava;
  return (vrsteUpozorenja & UpozorenjaKojaPonistavajuModel) != 0 ? TPresuda::ZadovoljavaUzUvjete
                                                                 : TPresuda::Zadovoljava;
}

inline TPresuda PresudaSpoja(const TRez& R) {
  return PresudaSpoja(R.MaxEta, R.VrsteUpozorenja);
}
