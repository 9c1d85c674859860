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

// Each section row is one text "designation|h|b|tw|tf|r" with decimal points.
extern const std::array<std::string_view, BrojProfila> KatalogProfila;

struct TSidro {
  std::string_view Naziv;  // "M24"
  double D;                // diameter [mm]
  double As;               // tensile stress area [mm2]
  double Mn;               // nut height [mm]
  double Tpod;             // washer thickness [mm]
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
};
extern const std::array<TRazredBetona, BrojRazredaBetona> RazrediBetona;

extern const std::array<std::string_view, BrojCelika> NaziviCelika;

// Field k (0-based) of a catalogue row; empty when the row has fewer fields.
std::string PoljeKataloga(std::string_view red, int k);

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
void PostaviSidro(TUlaz& U, int red);        // D, As, Mn, Tpod
void PostaviRazredSidra(TUlaz& U, int red);  // Fub, Fyb, Razred
void PostaviBeton(TUlaz& U, int red);        // Fck, Beton
void IzvediCelike(TUlaz& U);

// The default joint: what the window holds at start-up (the window's start-up texts are
// written from it).
TUlaz ZadaniUlaz();
