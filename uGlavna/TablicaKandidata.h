// The candidates of the design search as the command line and the window show them, the
// messages of the search, and the form of a chosen candidate.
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

// When the search ran to its end or its budget and no candidate passes: what stops the
// candidate with the lowest largest utilisation, or that the foundation is too shallow for every
// anchor; else an empty text.
std::string PorukaDimenzioniranja(const TDimenzioniranje& D);

// When no candidate passes: one line "Pomoglo bi: ..." for each change of the entered joint that
// would make the candidate with the lowest largest utilisation pass, with the utilisation it
// gives.
std::vector<std::string> RedoviPomoci(const TDimenzioniranje& D);

// When the search was cut short by its budget or stopped on request: how far it got and what is
// not ruled out; else an empty text.
std::string NapomenaDimenzioniranja(const TDimenzioniranje& D);

// The required plate thickness of the joint with its anchors and plate as entered, or why none of
// the list passes, or that the search was cut short before it.
std::string TekstPotrebneDebljine(const TDimenzioniranje& D);
