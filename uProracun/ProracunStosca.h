// Concrete cone failure of headed anchors in tension (HRN EN 1992-4, 7.2.1.4).
#pragma once

#include "Rez.h"
#include "Ulaz.h"

// Fills S with the cone of one outer anchor row of the layout Rs (Grupa false) or of all its
// anchors (Grupa true) in the foundation of U. eN is the eccentricity of the tension resultant
// [mm], its sign ignored; gama divides the characteristic resistance. Prethodni, a cone of the
// same U computed before, lends its N0Rk,c when its depth is the same.
void ProracunStosca(const TUlaz& U, const TRaspored& Rs, bool Grupa, double eN, double gama,
                    TStozac& S, const TStozac* Prethodni = nullptr);
// Fills S with the cone of the one anchor at (ax, +ay) of a layout of one row (Grupa false), the
// anchor that takes the shear when an oversized hole leaves it alone.
void ProracunStoscaSidra(const TUlaz& U, const TRaspored& Rs, double gama, TStozac& S,
                         const TStozac* Prethodni = nullptr);
