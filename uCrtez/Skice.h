// The five sketches of a calculated joint and their dispatcher. The sketches read the input and
// the result of a successful calculation and draw on any surface in the logical 1200 x 800 space.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "NaziviSkica.h"
#include "Okvir.h"
#include "Platno.h"
#include "Rez.h"
#include "Ulaz.h"

// The widths accepted for a raster picture of a sketch, in pixels.
constexpr int MinSirinaSlike = 12;
constexpr int MaxSirinaSlike = 6000;  // 6000 x 4000 pixels, 96 MB in memory

// Draws the white background over the whole logical space and then sketch `broj` (1 to 5); any
// other number draws only the background, and so does a result without a successful calculation.
// A primitive with a coordinate that is not a finite number is left out. The labels write their
// numbers with the decimal comma, as the report does, whatever the user's regional settings.
void NacrtajSkicu(TPlatno& p, int broj, const TUlaz& U, const TRez& R);

// The part of the drawing space that sketch `broj` uses: the box of everything it draws (but the
// background) with a margin of 12 units, widened to whole units and kept inside the space; the
// whole space when the sketch draws nothing. The pictures of the report are cropped to it.
TOkvir OkvirSkice(int broj, const TUlaz& U, const TRez& R);
