// The utilisation diagram drawn on the surface of the sketches, in the same logical space, so
// that it looks the same in the window, as SVG or PNG and in the Word report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Dijagram.h"
#include "Platno.h"

// The white background, the axes with their numbers, the limit 1.0, the entered value, one
// numbered line per check with its legend, and for the load factor the largest factor that
// passes; for the stiffness, S_j,ini with the rigid limit. A diagram with errors draws only the
// background and the first error.
void NacrtajDijagram(TPlatno& p, const TDijagram& D);

// The axis title of a parameter: "tp [mm]", "hef [mm]", "sidro", "razred sidra" or
// "faktor opterećenja λ".
std::string_view NaslovOsi(TParametarDijagrama p);

// The label under point i: the value in mm, the anchor or class designation, and for the load
// factor every fifth factor (0,00, 0,25, ...), the others none.
std::string OznakaTocke(const TDijagram& D, std::size_t i);

// lambda only: the lines that state the reserve of the joint, the largest factor that passes
// and what stops it beyond that; no lines for the other parameters.
std::vector<std::string> TekstRezerve(const TDijagram& D);
