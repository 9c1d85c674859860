// The constant catalogues of the joint: column sections, steel grades, anchor sizes, anchor
// classes and concrete classes, in the row order the window lists them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Ulaz.h"

constexpr int BrojProfila = 44;
constexpr int BrojCelika = 3;
constexpr int BrojSidara = 9;
constexpr int BrojRazredaSidara = 3;
constexpr int BrojRazredaBetona = 7;

// Default selections of the window (and the fall-backs of the project file).
constexpr int ZadaniProfil = 22;      // HEB 200
constexpr int ZadaniCelik = 0;        // S235
constexpr int ZadanoSidro = 3;        // M24
constexpr int ZadaniRazredSidra = 2;  // 8.8
constexpr int ZadaniBeton = 1;        // C25/30

// One column section: its designation and dimensions [mm], as the rolled-section tables give
// them.
struct TRedProfila {
  std::string_view Naziv;  // "HEB 200"
  double H;                // section depth h
  double B;                // flange width b
  double Tw;               // web thickness tw
  double Tf;               // flange thickness tf
  double R;                // root radius r
};

// The sections in the order the window lists them: HEA, HEB, IPE, each by depth.
// clang-format off
inline constexpr std::array<TRedProfila, BrojProfila> KatalogProfila = {{
    //             h     b     tw     tf    r
    {"HEA 100",   96,  100,     5,     8,  12},
    {"HEA 120",  114,  120,     5,     8,  12},
    {"HEA 140",  133,  140,   5.5,   8.5,  12},
    {"HEA 160",  152,  160,     6,     9,  15},
    {"HEA 180",  171,  180,     6,   9.5,  15},
    {"HEA 200",  190,  200,   6.5,    10,  18},
    {"HEA 220",  210,  220,     7,    11,  18},
    {"HEA 240",  230,  240,   7.5,    12,  21},
    {"HEA 260",  250,  260,   7.5,  12.5,  24},
    {"HEA 280",  270,  280,     8,    13,  24},
    {"HEA 300",  290,  300,   8.5,    14,  27},
    {"HEA 320",  310,  300,     9,  15.5,  27},
    {"HEA 340",  330,  300,   9.5,  16.5,  27},
    {"HEA 360",  350,  300,    10,  17.5,  27},
    {"HEA 400",  390,  300,    11,    19,  27},
    {"HEA 450",  440,  300,  11.5,    21,  27},
    {"HEA 500",  490,  300,    12,    23,  27},
    {"HEB 100",  100,  100,     6,    10,  12},
    {"HEB 120",  120,  120,   6.5,    11,  12},
    {"HEB 140",  140,  140,     7,    12,  12},
    {"HEB 160",  160,  160,     8,    13,  15},
    {"HEB 180",  180,  180,   8.5,    14,  15},
    {"HEB 200",  200,  200,     9,    15,  18},
    {"HEB 220",  220,  220,   9.5,    16,  18},
    {"HEB 240",  240,  240,    10,    17,  21},
    {"HEB 260",  260,  260,    10,  17.5,  24},
    {"HEB 280",  280,  280,  10.5,    18,  24},
    {"HEB 300",  300,  300,    11,    19,  27},
    {"HEB 320",  320,  300,  11.5,  20.5,  27},
    {"HEB 340",  340,  300,    12,  21.5,  27},
    {"HEB 360",  360,  300,  12.5,  22.5,  27},
    {"HEB 400",  400,  300,  13.5,    24,  27},
    {"HEB 450",  450,  300,    14,    26,  27},
    {"HEB 500",  500,  300,  14.5,    28,  27},
    {"IPE 200",  200,  100,   5.6,   8.5,  12},
    {"IPE 220",  220,  110,   5.9,   9.2,  12},
    {"IPE 240",  240,  120,   6.2,   9.8,  15},
    {"IPE 270",  270,  135,   6.6,  10.2,  15},
    {"IPE 300",  300,  150,   7.1,  10.7,  15},
    {"IPE 330",  330,  160,   7.5,  11.5,  18},
    {"IPE 360",  360,  170,     8,  12.7,  18},
    {"IPE 400",  400,  180,   8.6,  13.5,  21},
    {"IPE 450",  450,  190,   9.4,  14.6,  21},
    {"IPE 500",  500,  200,  10.2,    16,  21},
}};
// clang-format on

struct TSidro {
  std::string_view Naziv;  // "M24"
  double D;                // diameter [mm]
  double As;               // tensile stress area [mm2]
  double Mn;               // nut height [mm]
  double Tpod;             // washer thickness [mm]
  double S;                // nut width across flats s, ISO 4032 [mm]
};
extern const std::array<TSidro, BrojSidara> TablicaSidara;

struct TRazredSidra {
  std::string_view Naziv;  // "8.8"
  double Fub;              // [MPa]
  double Fyb;              // [MPa]
};
extern const std::array<TRazredSidra, BrojRazredaSidara> RazrediSidara;

struct TRazredBetona {
  std::string_view Naziv;  // "C25/30"
  double Fck;              // [MPa]
  double Ecm;              // secant modulus, HRN EN 1992-1-1 table 3.1 [MPa]
};
extern const std::array<TRazredBetona, BrojRazredaBetona> RazrediBetona;

// Ecm of a concrete of strength fck [MPa]: the value of table 3.1 for a class of the catalogue,
// else its formula Ecm = 22 000 ((fck + 8) / 10)^0.3, which the table rounds.
double EcmBetona(double fck);

extern const std::array<std::string_view, BrojCelika> NaziviCelika;

// The section of catalogue row `indeks` (0..43). An index outside the catalogue gives the
// default section, so that nothing ever reads outside the rows.
TProfil ProfilIzKataloga(int indeks);

struct TCelik {
  double fy;  // [MPa]
  double fu;  // [MPa]
  std::string Naziv;
};
// Steel grade rule: index 0 S235, 1 S275, any other S355; reduced values for t > 40 mm.
TCelik SvojstvaCelika(int indeks, double t);

// Applying a catalogue row to the input record. Each helper keeps the row in U.Odabir and sets
// the values that row gives; a row outside its catalogue gives the default row, so that nothing
// is ever read outside the rows. The steel values depend on a thickness (the column flange tf,
// the plate tp): after either changes, IzvediCelike derives both again from the kept rows.
void PostaviProfil(TUlaz& U, int red);       // Profil (the column steel is not derived again)
void PostaviCelikStupa(TUlaz& U, int red);   // FyS, FuS, CelikS for Profil.Tf
void PostaviCelikPloce(TUlaz& U, int red);   // FyP, FuP, CelikP for Tp
void PostaviSidro(TUlaz& U, int red);        // D, As, Mn, Tpod, Smat
void PostaviRazredSidra(TUlaz& U, int red);  // Fub, Fyb, Razred
void PostaviBeton(TUlaz& U, int red);        // Fck, Beton
void IzvediCelike(TUlaz& U);

// The default joint: what the window holds at start-up (the window's start-up texts are
// written from it).
TUlaz ZadaniUlaz();
