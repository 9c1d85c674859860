// The utilisation diagram drawn on the surface of the sketches, in the same logical space, so
// that it looks the same in the window, as SVG or PNG and in the Word report.
#pragma once

#include <string>

#include "Dijagram.h"
#include "Platno.h"

// The white background, the axes with their numbers, the limit 1.0, the entered value, one
// numbered line per check with its legend, and for the load factor the largest factor that
// passes. A diagram with errors draws only the background and the first error.
void NacrtajDijagram(TPlatno& p, const TDijagram& D);
