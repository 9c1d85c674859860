// Blow-out of the concrete at a side face (HRN EN 1992-4, 7.2.1.8).
#pragma once

#include <string_view>

#include "Rez.h"
#include "Ulaz.h"

// Fills B for n anchors (1 or 2) near the side face Smjer ("x" or "y", a constant text the
// block refers to): c1 their distance to that face, c2 to the perpendicular face, s2 their
// spacing along the face (0 for one anchor), NEd their total tension [N], eN the distance of
// its resultant from their centre along the face [mm], Ah the bearing area of one head [mm2];
// gama divides the characteristic resistance.
void ProracunIzboja(const TUlaz& U, int n, std::string_view Smjer, double c1, double c2, double s2,
                    double NEd, double eN, double Ah, double gama, TIzboj& B);
