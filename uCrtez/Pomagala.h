// The drawing helpers every sketch shares: the text of a dimension in whole millimetres, the arrow,
// the two dimension lines and the column section in plan. All coordinates are logical units.
#pragma once

#include <string>

#include "Okvir.h"
#include "Platno.h"
#include "Ulaz.h"

// A length in millimetres as a dimension label writes it: a whole number (BrojZaPrikaz with no
// decimals; the drawings never show a fraction of a millimetre in a dimension).
std::string CijeliMm(double mm);

// An arrow from (x1, y1) to (x2, y2), head at (x2, y2): three solid lines of width 3, the shaft
// and two barbs 16 units long standing 0.4 rad off the shaft.
void Strelica(TPlatno& p, TBoja boja, double x1, double y1, double x2, double y2);

// The sense of rotation of a moment: a circular arc of radius r about (xc, yc), 270 degrees open
// at the bottom, with its head at the end; clockwise on the drawing when `udesno`.
void ZakrivljenaStrelica(TPlatno& p, TBoja boja, double xc, double yc, double r, bool udesno);

// A horizontal dimension line at y from x1 to x2 with end ticks, its label centred 34 units
// above the line (its cell then ends 7 units above it).
void KotaX(TPlatno& p, const std::string& oznaka, double x1, double x2, double y);
// The same line without its label, for a label placed apart.
void KotaXBezOznake(TPlatno& p, double x1, double x2, double y);
// A vertical dimension line at x from y1 to y2 with end ticks, its label 10 units right of the
// line (or, `lijevo`, ending 10 units left of it) with its top 10 units above the middle.
void KotaY(TPlatno& p, const std::string& oznaka, double y1, double y2, double x,
           bool lijevo = false);

// The X direction from the column's axis to the anchor row on the tension side, the same in every
// sketch: a clockwise moment (MEd >= 0) lifts the left side (-1), an anticlockwise one the right
// side (+1).
double StranaVlaka(const TUlaz& U);

// The column's I-section in plan centred at (xc, yc): depth H along X, flange width B along Y,
// s logical units per millimetre. Two flanges and the web; the root radius is not drawn.
void NacrtajProfil(TPlatno& p, const TProfil& profil, double xc, double yc, double s);
