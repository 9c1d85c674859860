// Clearance hole in the fixture (HRN EN 1992-4, table 6.1).
#pragma once

// The largest hole diameter df [mm] with which every anchor of diameter d [mm] takes its
// share of the shear.
double PromjerRupe(double d);
