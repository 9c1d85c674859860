#include "Platno.h"

TRGB BojaRGB(TBoja boja) {
  static constexpr TRGB Boje[8] = {
      {0, 0, 0},    {128, 128, 128}, {255, 255, 255}, {192, 0, 0},
      {0, 64, 192}, {220, 220, 220}, {176, 176, 176}, {255, 216, 216},
  };
  return boja <= 7 ? Boje[boja] : TRGB{176, 176, 176};
}
