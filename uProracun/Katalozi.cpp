#include "Katalozi.h"

#include <utility>

#include "Brojevi.h"

// One section a line, in the order the window lists them.
// clang-format off
const std::array<std::string_view, BrojProfila> KatalogProfila = {
    "HEA 100|96|100|5|8|12",
    "HEA 120|114|120|5|8|12",
    "HEA 140|133|140|5.5|8.5|12",
    "HEA 160|152|160|6|9|15",
    "HEA 180|171|180|6|9.5|15",
    "HEA 200|190|200|6.5|10|18",
    "HEA 220|210|220|7|11|18",
    "HEA 240|230|240|7.5|12|21",
    "HEA 260|250|260|7.5|12.5|24",
    "HEA 280|270|280|8|13|24",
    "HEA 300|290|300|8.5|14|27",
    "HEA 320|310|300|9|15.5|27",
    "HEA 340|330|300|9.5|16.5|27",
    "HEA 360|350|300|10|17.5|27",
    "HEA 400|390|300|11|19|27",
    "HEA 450|440|300|11.5|21|27",
    "HEA 500|490|300|12|23|27",
    "HEB 100|100|100|6|10|12",
    "HEB 120|120|120|6.5|11|12",
    "HEB 140|140|140|7|12|12",
    "HEB 160|160|160|8|13|15",
    "HEB 180|180|180|8.5|14|15",
    "HEB 200|200|200|9|15|18",
    "HEB 220|220|220|9.5|16|18",
    "HEB 240|240|240|10|17|21",
    "HEB 260|260|260|10|17.5|24",
    "HEB 280|280|280|10.5|18|24",
    "HEB 300|300|300|11|19|27",
    "HEB 320|320|300|11.5|20.5|27",
    "HEB 340|340|300|12|21.5|27",
    "HEB 360|360|300|12.5|22.5|27",
    "HEB 400|400|300|13.5|24|27",
    "HEB 450|450|300|14|26|27",
    "HEB 500|500|300|14.5|28|27",
    "IPE 200|200|100|5.6|8.5|12",
    "IPE 220|220|110|5.9|9.2|12",
    "IPE 240|240|120|6.2|9.8|15",
    "IPE 270|270|135|6.6|10.2|15",
    "IPE 300|300|150|7.1|10.7|15",
    "IPE 330|330|160|7.5|11.5|18",
    "IPE 360|360|170|8|12.7|18",
    "IPE 400|400|180|8.6|13.5|21",
    "IPE 450|450|190|9.4|14.6|21",
    "IPE 500|500|200|10.2|16|21",
};
// clang-format on

const std::array<TSidro, BrojSidara> TablicaSidara = {{
    {"M12", 12, 84.3, 10.8, 2.5},
    {"M16", 16, 157, 14.8, 3},
    {"M20", 20, 245, 18, 3},
    {"M24", 24, 353, 21.5, 4},
    {"M27", 27, 459, 23.8, 4},
    {"M30", 30, 561, 25.6, 4},
    {"M36", 36, 817, 31, 5},
    {"M42", 42, 1120, 34, 8},
    {"M48", 48, 1470, 38, 8},
}};

const std::array<TRazredSidra, BrojRazredaSidara> RazrediSidara = {{
    {"4.6", 400, 240},
    {"5.6", 500, 300},
    {"8.8", 800, 640},
}};

const std::array<TRazredBetona, BrojRazredaBetona> RazrediBetona = {{
    {"C20/25", 20},
    {"C25/30", 25},
    {"C30/37", 30},
    {"C35/45", 35},
    {"C40/50", 40},
    {"C45/55", 45},
    {"C50/60", 50},
}};

const std::array<std::string_view, BrojCelika> NaziviCelika = {"S235", "S275", "S355"};

std::string PoljeKataloga(std::string_view red, int k) {
  for (int i = 0; i < k; ++i) {
    const auto poz = red.find('|');
    if (poz == std::string_view::npos) return {};
    red.remove_prefix(poz + 1);
  }
  return std::string(red.substr(0, red.find('|')));
}

TProfil ProfilIzKataloga(int indeks) {
  if (indeks < 0 || indeks >= BrojProfila) indeks = ZadaniProfil;
  const std::string_view red = KatalogProfila[indeks];
  // The catalogue texts are always valid numbers.
  auto broj = [&](int k) { return TekstUBroj(PoljeKataloga(red, k)).value_or(0); };
  return TProfil{PoljeKataloga(red, 0), broj(1), broj(2), broj(3), broj(4), broj(5)};
}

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
  const TRed& r = Razredi[indeks == 0 ? 0 : indeks == 1 ? 1 : 2];
  if (t > 40) return {r.fyDeblji, r.fuDeblji, r.Naziv};
  return {r.fy, r.fu, r.Naziv};
}

namespace {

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
  TCelik S = SvojstvaCelika(U.Odabir.CelikS, U.Profil.Tf);
  U.FyS = S.fy;
  U.FuS = S.fu;
  U.CelikS = std::move(S.Naziv);
}

void PostaviCelikPloce(TUlaz& U, int red) {
  U.Odabir.CelikP = RedIli(red, BrojCelika, ZadaniCelik);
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

void IzvediCelike(TUlaz& U) {
  PostaviCelikStupa(U, U.Odabir.CelikS);
  PostaviCelikPloce(U, U.Odabir.CelikP);
}

TUlaz ZadaniUlaz() {
  TUlaz U;
  U.Grad = "Hala";
  U.Ozn = "S1";
  PostaviProfil(U, ZadaniProfil);
  PostaviCelikStupa(U, ZadaniCelik);
  U.Hp = 420;
  U.Bp = 300;
  U.Tp = 25;
  PostaviCelikPloce(U, ZadaniCelik);
  U.Af = 7;
  U.Aw = 5;
  PostaviSidro(U, ZadanoSidro);
  PostaviRazredSidra(U, ZadaniRazredSidra);
  U.Ax = 160;
  U.Ay = 100;
  U.Hef = 400;
  U.Dh = 60;
  U.Th = 15;
  U.D0 = 26;
  U.Lf = 1400;
  U.Bf = 1400;
  U.Hf = 800;
  U.Hmin = 500;
  U.Tg = 30;
  U.FckG = 40;
  PostaviBeton(U, ZadaniBeton);
  U.Rasp = true;
  U.ArmCij = true;
  U.ArmRaz = false;
  U.Trenje = false;
  U.NEd = 150;
  U.MEd = 60;
  U.VEd = 40;
  U.GM0 = 1.0;
  U.GM2 = 1.25;
  U.GC = 1.5;
  U.GInst = 1.0;
  U.ACC = 1.0;
  U.Cfd = 0.2;
  U.AlfaM = 2.0;
  return U;
}
