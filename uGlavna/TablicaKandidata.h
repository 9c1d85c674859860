// The candidates of the design search as the command line and the window show them, and the form
// of a chosen candidate.
#pragma once

#include <string>
#include <vector>

#include "Dimenzioniranje.h"
#include "Obrazac.h"

// The heads of the candidates table: #, tp, sidro, razred, hef, dh, th, d0, with the plate also
// hp, bp, ax, ay, then the mass in kg, the largest eta and the governing check.
std::vector<std::string> ZaglavljeKandidata(bool ploca);
// The cells of candidate number i (from 1) under those heads.
std::vector<std::string> CelijeKandidata(int i, const TKandidat& k, bool ploca);

// The form with the design fields of k: only tp, hef, dh, th, d0, the anchor and its class
// change (with the plate also hp, bp, ax, ay); the combinations stay.
TObrazac ObrazacKandidata(TObrazac O, const TKandidat& k, bool ploca);
