/*
 * Holds the anchor, class and concrete tables and copies a chosen catalogue row into the input
 * record. Each Postavi helper first turns an out-of-range row into its default through RedIli,
 * keeps the row in U.Odabir, then copies the row's values. The steel values depend on a thickness
 * already in U: column steel reads Profil.Tf and plate steel reads Tp. ZadaniUlaz therefore sets
 * the profile before the column steel, and Tp before the plate steel.
 */
#include "Katalozi.h"

#include <cmath>
#include <utility>

#include "Raspored.h"

// Columns follow TSidro: name, D, As, Mn, Tpod, S.
const std::array<TSidro, BrojSidara> TablicaSidara = {{
    {"M12", 12, 84.3, 10.8, 2.5, 18},
    {"M16", 16, 157, 14.8, 3, 24},
    {"M20", 20, 245, 18, 3, 30},
    {"M24", 24, 353, 21.5, 4, 36},
    {"M27", 27, 459, 23.8, 4, 41},
    {"M30", 30, 561, 25.6, 4, 46},
    {"M36", 36, 817, 31, 5, 55},
    {"M42", 42, 1120, 34, 8, 65},
    {"M48", 48, 1470, 38, 8, 75},
}};

const std::array<TRazredSidra, BrojRazredaSidara> RazrediSidara = {{
    {"4.6", 400, 240},
    {"5.6", 500, 300},
    {"8.8", 800, 640},
}};

const std::array<TRazredBetona, BrojRazredaBetona> RazrediBetona = {{
    {"C20/25", 20, 30000},
    {"C25/30", 25, 31000},
    {"C30/37", 30, 33000},
    {"C35/45", 35, 34000},
    {"C40/50", 40, 35000},
    {"C45/55", 45, 36000},
    {"C50/60", 50, 37000},
}};

// A catalogue class matches exactly and takes the table value (fck 20 gives 30000). Any other
// strength uses the formula: fck 32 gives 22000 · 4^0.3 ≈ 33 350.
double EcmBetona(double fck) {
  for (const TRazredBetona& C : RazrediBetona)
    if (C.Fck == fck) return C.Ecm;
  return 22000 * std::pow((fck + 8) / 10, 0.3);
}

const std::array<std::string_view, BrojCelika> NaziviCelika = {"S235", "S275", "S355"};

// The defaults name their rows in comments; the build holds them to it.
static_assert(KatalogProfila[ZadaniProfil].Naziv == "HEB 200");

TProfil ProfilIzKataloga(int indeks) {
  if (indeks < 0 || indeks >= BrojProfila) indeks = ZadaniProfil;
  const TRedProfila& r = KatalogProfila[indeks];
  return TProfil{std::string(r.Naziv), r.H, r.B, r.Tw, r.Tf, r.R};
}

// Thickness 40 mm still takes the first pair of values. S355 at 45 mm gives fy 335 and fu 470.
TCelik SvojstvaCelika(int indeks, double t) {
  // fy and fu for t <= 40 mm, then for t > 40 mm.
  struct TRed {
    const char* Naziv;
    double fy, fu, fyDeblji, fuDeblji;
  };
  static constexpr TRed Razredi[] = {
      {"S235", 235, 360, 215, 360},
      {"S275", 275, 430, 255, 410},
      {"S355", 355, 490, 335, 470},
  };
  // Any index other than 0 or 1, negative ones included, selects S355.
  const TRed& r = Razredi[indeks == 0 ? 0 : indeks == 1 ? 1 : 2];
  if (t > 40) return {r.fyDeblji, r.fuDeblji, r.Naziv};
  return {r.fy, r.fu, r.Naziv};
}

namespace {

// For example, red 9 against BrojSidara 9 is out of range and returns the default 3.
int RedIli(int red, int duljina, int zadani) {
  return red >= 0 && red < duljina ? red : zadani;
}

}  // namespace

void PostaviProfil(TUlaz& U, int red) {
  U.Odabir.Profil = RedIli(red, BrojProfila, ZadaniProfil);
  U.Profil = ProfilIzKataloga(U.Odabir.Profil);
}

void PostaviCelikStupa(TUlaz& U, int red) {
  U.Odabir.CelikS = RedIli(red, BrojCelika, ZadaniCelik);
  // Reads the flange thickness already in U, so PostaviProfil must run first.
  TCelik S = SvojstvaCelika(U.Odabir.CelikS, U.Profil.Tf);
  U.FyS = S.fy;
  U.FuS = S.fu;
  U.CelikS = std::move(S.Naziv);
}

void PostaviCelikPloce(TUlaz& U, int red) {
  U.Odabir.CelikP = RedIli(red, BrojCelika, ZadaniCelik);
  // Reads U.Tp, so the plate thickness must be set beforehand.
  TCelik P = SvojstvaCelika(U.Odabir.CelikP, U.Tp);
  U.FyP = P.fy;
  U.FuP = P.fu;
  U.CelikP = std::move(P.Naziv);
}

void PostaviSidro(TUlaz& U, int red) {
  U.Odabir.Sidro = RedIli(red, BrojSidara, ZadanoSidro);
  const TSidro& A = TablicaSidara[U.Odabir.Sidro];
  U.D = A.D;
  U.As = A.As;
  U.Mn = A.Mn;
  U.Tpod = A.Tpod;
  U.Smat = A.S;
}

void PostaviRazredSidra(TUlaz& U, int red) {
  U.Odabir.Razred = RedIli(red, BrojRazredaSidara, ZadaniRazredSidra);
  const TRazredSidra& K = RazrediSidara[U.Odabir.Razred];
  U.Fub = K.Fub;
  U.Fyb = K.Fyb;
  U.Razred = std::string(K.Naziv);
}

void PostaviBeton(TUlaz& U, int red) {
  U.Odabir.Beton = RedIli(red, BrojRazredaBetona, ZadaniBeton);
  const TRazredBetona& C = RazrediBetona[U.Odabir.Beton];
  U.Fck = C.Fck;
  U.Beton = std::string(C.Naziv);
}

// Uses the rows already kept in U.Odabir, so it refreshes the steel values after a change of
// profile or Tp without a new selection.
void IzvediCelike(TUlaz& U) {
  PostaviCelikStupa(U, U.Odabir.CelikS);
  PostaviCelikPloce(U, U.Odabir.CelikP);
}

TUlaz ZadaniUlaz() {
  TUlaz U;
  U.Grad = "Hala";
  U.Ozn = "S1";
  PostaviProfil(U, ZadaniProfil);
  // HEB 200 has tf 15, below 40, so the column gets fy 235 and fu 360.
  PostaviCelikStupa(U, ZadaniCelik);
  U.Hp = 420;
  U.Bp = 300;
  U.Tp = 25;
  // Tp 25 is set just above, so the plate also gets the values for t ≤ 40.
  PostaviCelikPloce(U, ZadaniCelik);
  U.Af = 7;
  U.Aw = 5;
  PostaviSidro(U, ZadanoSidro);
  PostaviRazredSidra(U, ZadaniRazredSidra);
  U.Ax = 160;
  U.Ay = 100;
  U.Raspored = rsIzvanPojasnica;
  U.Hef = 400;
  U.Dh = 60;
  U.Th = 15;
  U.D0 = 26;
  U.Lf = 1400;
  U.Bf = 1400;
  U.Hf = 800;
  U.Hmin = 500;
  U.Smin = 0;
  U.Cmin = 0;
  U.Tg = 30;
  U.FckG = 40;
  PostaviBeton(U, ZadaniBeton);
  U.Rasp = true;
  U.ArmCij = true;
  U.ArmRaz = false;
  U.Trenje = false;
  U.RezaniNavoj = false;
  U.BezKontakta = false;
  U.NEd = 150;
  U.MEd = 60;
  U.VEd = 40;
  U.VEdy = 0;
  U.GM0 = 1.0;
  U.GM2 = 1.25;
  U.GC = 1.5;
  U.GInst = 1.0;
  U.ACC = 1.0;
  U.Cfd = 0.2;
  U.AlfaM = 2.0;
  U.Lc = 5000;
  U.Pridrzan = false;
  return U;
}
