#include "Obrazac.h"

#include <stdexcept>

#include "Brojevi.h"
#include "Katalozi.h"

const std::array<TOpisPolja, BrojPolja> OpisiPolja = {{
    {"Građevina", "Hala", 0},
    {"Oznaka spoja", "S1", 0},
    {"hp - duljina ploče (x) [mm]", "420", 0},
    {"bp - širina ploče (y) [mm]", "300", 0},
    {"tp - debljina ploče [mm]", "25", 0},
    {"af - var pojasnice [mm]", "7", 0},
    {"aw - var hrpta [mm]", "5", 0},
    {"ax - sidro od osi (x) [mm]", "160", 1},
    {"ay - sidro od osi (y) [mm]", "100", 1},
    {"hef - dubina sidrenja [mm]", "400", 1},
    {"dh - promjer glave [mm]", "60", 1},
    {"th - debljina glave [mm]", "15", 1},
    {"d0 - promjer rupe u ploči [mm]", "26", 1},
    {"Lf - duljina temelja (x) [mm]", "1400", 2},
    {"Bf - širina temelja (y) [mm]", "1400", 2},
    {"Hf - visina temelja [mm]", "800", 2},
    {"hmin - minimalna visina [mm]", "500", 2},
    {"tg - podlivka [mm]", "30", 2},
    {"fck,g - podlivka [MPa]", "40", 2},
    {"NEd (tlak +, vlak -) [kN]", "150", 3},
    {"MEd [kNm]", "60", 3},
    {"VEd [kN]", "40", 3},
    {"gamaM0", "1,0", 4},
    {"gamaM2", "1,25", 4},
    {"gamaC", "1,5", 4},
    {"gamaInst", "1,0", 4},
    {"alfaCC", "1,0", 4},
    {"Cf,d - trenje", "0,2", 4},
    {"alfaM - upetost sidra", "2,0", 4},
}};

const std::array<std::string_view, 5> NaziviKartica = {"Stup i ploča", "Sidra", "Temelj",
                                                       "Opterećenja", "Koeficijenti"};

const std::array<std::string_view, BrojPolja> KljuceviPolja = {
    "Grad", "Ozn", "Hp",  "Bp",  "Tp", "Af",    "Aw",   "Ax",  "Ay",   "Hef",
    "Dh",   "Th",  "D0",  "Lf",  "Bf", "Hf",    "Hmin", "Tg",  "FckG", "NEd",
    "MEd",  "VEd", "GM0", "GM2", "GC", "GInst", "ACC",  "Cfd", "AlfaM"};

const std::array<int, BrojPopisa> ZadaniOdabir = {ZadaniProfil, ZadaniCelik,       ZadaniCelik,
                                                  ZadanoSidro,  ZadaniRazredSidra, ZadaniBeton};
const std::array<int, BrojPopisa> DuljinePopisa = {
    BrojProfila, BrojCelika, BrojCelika, BrojSidara, BrojRazredaSidara, BrojRazredaBetona};
const std::array<bool, BrojKvacica> ZadaneOznake = {true, true, false, false};

TObrazac ZadaniObrazac() {
  TObrazac O;
  for (int i = 0; i < BrojPolja; ++i) O.Polja[i] = std::string(OpisiPolja[i].Zadano);
  O.Odabir = ZadaniOdabir;
  O.Oznake = ZadaneOznake;
  return O;
}

std::vector<TKombinacija> KombinacijeObrasca(const TObrazac& O) {
  std::vector<TKombinacija> K;
  K.reserve(O.DaljnjeKombinacije.size() + 1);
  K.push_back({O.NazivPrveKombinacije, O.Polja[PoljaPrveKombinacije[sNEd]],
               O.Polja[PoljaPrveKombinacije[sMEd]], O.Polja[PoljaPrveKombinacije[sVEd]]});
  K.insert(K.end(), O.DaljnjeKombinacije.begin(), O.DaljnjeKombinacije.end());
  return K;
}

void PostaviKombinacije(TObrazac& O, std::vector<TKombinacija> K) {
  if (K.empty()) return;
  O.NazivPrveKombinacije = std::move(K[0].Naziv);
  for (int s = sNEd; s <= sVEd; ++s)
    O.Polja[PoljaPrveKombinacije[s]] = std::move(TekstStupca(K[0], s));
  K.erase(K.begin());
  O.DaljnjeKombinacije = std::move(K);
}

bool UPopisu(int popis, int red) {
  return popis >= 0 && popis < BrojPopisa && red >= 0 && red < DuljinePopisa[popis];
}

int OdabraniRed(const TObrazac& O, int popis) {
  const int red = O.Odabir[popis];
  return UPopisu(popis, red) ? red : ZadaniOdabir[popis];
}

double BrojIzPolja(const TObrazac& O, int i) {
  if (i < 0 || i >= BrojPolja)
    throw std::out_of_range("BrojIzPolja: nema polja " + std::to_string(i));
  if (const std::optional<double> x = TekstUBroj(O.Polja[i])) return *x;
  throw std::runtime_error("Neispravan broj u polju: " + std::string(OpisiPolja[i].Opis));
}

bool PrikupiUlaz(const TObrazac& O, TUlaz& U, std::string& poruka) {
  // The steps run in the window's order and write the record as they go, so that a bad field
  // leaves the earlier steps' fields updated and the later ones as they were.
  try {
    U.Grad = O.Polja[0];
    U.Ozn = O.Polja[1];
    U.Profil = ProfilIzKataloga(OdabraniRed(O, pProfil));
    const TCelik S = SvojstvaCelika(OdabraniRed(O, pCelikStupa), U.Profil.Tf);
    U.FyS = S.fy;
    U.FuS = S.fu;
    U.CelikS = S.Naziv;

    U.Hp = BrojIzPolja(O, 2);
    U.Bp = BrojIzPolja(O, 3);
    U.Tp = BrojIzPolja(O, 4);
    const TCelik P = SvojstvaCelika(OdabraniRed(O, pCelikPloce), U.Tp);
    U.FyP = P.fy;
    U.FuP = P.fu;
    U.CelikP = P.Naziv;

    U.Af = BrojIzPolja(O, 5);
    U.Aw = BrojIzPolja(O, 6);
    const TSidro& A = TablicaSidara[OdabraniRed(O, pSidro)];
    U.D = A.D;
    U.As = A.As;
    U.Mn = A.Mn;
    U.Tpod = A.Tpod;
    const TRazredSidra& K = RazrediSidara[OdabraniRed(O, pRazredSidra)];
    U.Fub = K.Fub;
    U.Fyb = K.Fyb;
    U.Razred = std::string(K.Naziv);

    U.Ax = BrojIzPolja(O, 7);
    U.Ay = BrojIzPolja(O, 8);
    U.Hef = BrojIzPolja(O, 9);
    U.Dh = BrojIzPolja(O, 10);
    U.Th = BrojIzPolja(O, 11);
    U.D0 = BrojIzPolja(O, 12);

    U.Lf = BrojIzPolja(O, 13);
    U.Bf = BrojIzPolja(O, 14);
    U.Hf = BrojIzPolja(O, 15);
    U.Hmin = BrojIzPolja(O, 16);
    U.Tg = BrojIzPolja(O, 17);
    U.FckG = BrojIzPolja(O, 18);
    const TRazredBetona& C = RazrediBetona[OdabraniRed(O, pBeton)];
    U.Fck = C.Fck;
    U.Beton = std::string(C.Naziv);

    U.Rasp = O.Oznake[kRasp];
    U.ArmCij = O.Oznake[kArmCij];
    U.ArmRaz = O.Oznake[kArmRaz];
    U.Trenje = O.Oznake[kTrenje];

    U.NEd = BrojIzPolja(O, 19);
    U.MEd = BrojIzPolja(O, 20);
    U.VEd = BrojIzPolja(O, 21);
    U.GM0 = BrojIzPolja(O, 22);
    U.GM2 = BrojIzPolja(O, 23);

    U.GC = BrojIzPolja(O, 24);
    U.GInst = BrojIzPolja(O, 25);
    U.ACC = BrojIzPolja(O, 26);

    U.Cfd = BrojIzPolja(O, 27);
    U.AlfaM = BrojIzPolja(O, 28);
  } catch (const std::exception& e) {
    poruka = e.what();
    return false;
  }
  poruka.clear();
  return true;
}
