// The sketch routines behind NacrtajSkicu, one per sketch.
#pragma once

#include <string>

#include "Platno.h"
#include "Rez.h"
#include "Ulaz.h"

void NacrtajTlocrtPloce(TPlatno& p, const TUlaz& U, const TRez& R,
                        const std::string& decimalniZnak);
void NacrtajPresjek(TPlatno& p, const TUlaz& U, const TRez& R, const std::string& decimalniZnak);
void NacrtajTemelj(TPlatno& p, const TUlaz& U, const TRez& R);
void NacrtajTElemente(TPlatno& p, const TUlaz& U, const TRez& R, const std::string& decimalniZnak);
void NacrtajSlomRuba(TPlatno& p, const TUlaz& U, const TRez& R, const std::string& decimalniZnak);
