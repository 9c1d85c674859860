// The colours of a verdict, the same wherever the window shows one (the memo, the status line,
// the combinations table, the building's schedule): dark enough to read on white.
#pragma once

#include <QColor>

#include "Presuda.h"

inline const QColor Crvena(0xc0, 0x00, 0x00);
inline const QColor Zelena(0x00, 0x7a, 0x1e);
inline const QColor Jantarna(0xa8, 0x5c, 0x00);

inline QColor BojaPresude(TPresuda p) {
  switch (p) {
    case TPresuda::Zadovoljava:
      return Zelena;
    case TPresuda::ZadovoljavaUzUvjete:
      return Jantarna;
    case TPresuda::NeZadovoljava:
      break;
  }
  return Crvena;
}
