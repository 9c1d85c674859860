// The sketch routines behind NacrtajSkicu, one per sketch.
#pragma once

#include <string>

#include "Platno.h"
#include "Rez.h"
#include "Ulaz.h"

// Sketch 1, the plate in plan centred at (560, 400), scaled to fit 800 x 540 units.
void NacrtajTlocrtPloce(TPlatno& p, const TUlaz& U, const TRez& R);
void NacrtajPresjek(TPlatno& p, const TUlaz& U, const TRez& R);
void NacrtajTemelj(TPlatno& p, const TUlaz& U, const TRez& R);
// Sketch 4, both T-stubs side by side, each to its own scale.
void NacrtajTElemente(TPlatno& p, const TUlaz& U, const TRez& R);
// Sketch 5; it draws nothing unless c1, Hf, Lf and Bf are all positive.
void NacrtajSlomRuba(TPlatno& p, const TUlaz& U, const TRez& R);
