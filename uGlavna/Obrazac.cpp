/*
 * Holds the form's fixed tables and turns a form into an input record and back. The tables are the
 * field labels, tabs, record members and decimals, the project file's keys and the list lengths.
 * ZadaniObrazac builds the start-up form once from ZadaniUlaz, writing each numeric member back as
 * text with its field's decimals. KombinacijeObrasca and PostaviKombinacije move the load
 * combinations between a vector and the form, whose first combination lives in the NEd, MEd, VEd
 * and VEd,y fields. PrikupiUlaz parses every numeric field first, then writes the record in window
 * order, with OdabraniRed keeping each list index inside its catalogue.
 */
#include "Obrazac.h"

#include "Brojevi.h"
#include "Katalozi.h"
#include "Raspored.h"

// Entries follow TPolje order, so OpisiPolja[i] describes field i; the second number indexes
// NaziviKartica, and only Grad and Ozn have no record member.
const std::array<TOpisPolja, BrojPolja> OpisiPolja = {{
    {"Građevina", 0, nullptr, 0},
    {"Oznaka spoja", 0, nullptr, 0},
    {"hp - duljina ploče (x) [mm]", 0, &TUlaz::Hp, 0},
    {"bp - širina ploče (y) [mm]", 0, &TUlaz::Bp, 0},
    {"tp - debljina ploče [mm]", 0, &TUlaz::Tp, 0},
    {"af - var pojasnice [mm]", 0, &TUlaz::Af, 0},
    {"aw - var hrpta [mm]", 0, &TUlaz::Aw, 0},
    {"ax - sidro od osi (x) [mm]", 1, &TUlaz::Ax, 0},
    {"ay - sidro od osi (y) [mm]", 1, &TUlaz::Ay, 0},
    {"hef - dubina sidrenja [mm]", 1, &TUlaz::Hef, 0},
    {"dh - promjer glave [mm]", 1, &TUlaz::Dh, 0},
    {"th - debljina glave [mm]", 1, &TUlaz::Th, 0},
    {"d0 - promjer rupe u ploči [mm]", 1, &TUlaz::D0, 0},
    {"Lf - duljina temelja (x) [mm]", 2, &TUlaz::Lf, 0},
    {"Bf - širina temelja (y) [mm]", 2, &TUlaz::Bf, 0},
    {"Hf - visina temelja [mm]", 2, &TUlaz::Hf, 0},
    {"hmin - minimalna visina [mm]", 2, &TUlaz::Hmin, 0},
    {"smin - najmanji razmak sidara [mm]", 2, &TUlaz::Smin, 0},
    {"cmin - najmanji rubni razmak [mm]", 2, &TUlaz::Cmin, 0},
    {"tg - podlivka [mm]", 2, &TUlaz::Tg, 0},
    {"fck,g - podlivka [MPa]", 2, &TUlaz::FckG, 0},
    {"NEd (tlak +, vlak -) [kN]", 3, &TUlaz::NEd, 0},
    {"MEd [kNm]", 3, &TUlaz::MEd, 0},
    {"VEd [kN]", 3, &TUlaz::VEd, 0},
    {"gamaM0", 4, &TUlaz::GM0, 1},
    {"gamaM2", 4, &TUlaz::GM2, 2},
    {"gamaC", 4, &TUlaz::GC, 1},
    {"gamaInst", 4, &TUlaz::GInst, 1},
    {"alfaCC", 4, &TUlaz::ACC, 1},
    {"Cf,d - trenje", 4, &TUlaz::Cfd, 1},
    {"alfaM - upetost sidra", 4, &TUlaz::AlfaM, 1},
    {"Lc - visina stupa [mm]", 0, &TUlaz::Lc, 0},
    {"VEd,y [kN]", 3, &TUlaz::VEdy, 0},
}};

const std::array<std::string_view, 5> NaziviKartica = {"Stup i ploča", "Sidra", "Temelj",
                                                       "Opterećenja", "Koeficijenti"};

// Same order as TPolje, so KljuceviPolja[plHef] is "Hef".
const std::array<std::string_view, BrojPolja> KljuceviPolja = {
    "Grad", "Ozn", "Hp",  "Bp",  "Tp", "Af",    "Aw",   "Ax",   "Ay",    "Hef",  "Dh",
    "Th",   "D0",  "Lf",  "Bf",  "Hf", "Hmin",  "Smin", "Cmin", "Tg",    "FckG", "NEd",
    "MEd",  "VEd", "GM0", "GM2", "GC", "GInst", "ACC",  "Cfd",  "AlfaM", "Lc",   "VEdy"};
const std::array<std::string_view, BrojPopisa> KljuceviPopisa = {
    "Profil", "CelikS", "CelikP", "Sidro", "Razred", "Raspored", "Beton"};
const std::array<std::string_view, BrojKvacica> KljuceviKvacica = {
    "Rasp", "ArmCij", "ArmRaz", "Trenje", "Pridrzan", "RezaniNavoj", "BezKontakta"};

const std::array<std::string_view, BrojPodatakaProjekta> KljuceviProjekta = {
    "BrojProjekta", "Revizija", "DatumRevizije", "Investitor", "Lokacija"};
const std::array<std::string_view, BrojPodatakaProjekta> OpisiProjekta = {
    "Broj projekta", "Revizija", "Datum revizije", "Investitor", "Lokacija"};

// Indexed by TPopis; UPopisu checks a row against these lengths.
const std::array<int, BrojPopisa> DuljinePopisa = {
    BrojProfila,       BrojCelika,         BrojCelika,       BrojSidara,
    BrojRazredaSidara, BrojVrstaRasporeda, BrojRazredaBetona};

const TObrazac& ZadaniObrazac() {
  // A function-local static built by an immediately invoked lambda on the first call; later calls
  // return the same object.
  static const TObrazac O = [] {
    const TUlaz Z = ZadaniUlaz();
    TObrazac N;
    N.Polja[plGrad] = Z.Grad;
    N.Polja[plOzn] = Z.Ozn;
    // Starts at plHp because Grad and Ozn have a null member pointer and are copied as text above.
    for (int i = plHp; i < BrojPolja; ++i)
      N.Polja[i] = BrojUTekst(Z.*OpisiPolja[i].Broj, OpisiPolja[i].Decimala);
    // The order must match TPopis, so Raspored, which is not in Z.Odabir, takes the sixth slot.
    N.Odabir = {Z.Odabir.Profil, Z.Odabir.CelikS, Z.Odabir.CelikP, Z.Odabir.Sidro,
                Z.Odabir.Razred, Z.Raspored,      Z.Odabir.Beton};
    N.Oznake = {Z.Rasp, Z.ArmCij, Z.ArmRaz, Z.Trenje, Z.Pridrzan, Z.RezaniNavoj, Z.BezKontakta};
    return N;
  }();
  return O;
}

std::vector<TKombinacija> KombinacijeObrasca(const TObrazac& O) {
  std::vector<TKombinacija> K;
  // One slot for the first combination plus each further one.
  K.reserve(O.DaljnjeKombinacije.size() + 1);
  // The first combination is rebuilt from the form's fields, under NazivPrveKombinacije.
  K.push_back({O.NazivPrveKombinacije, O.Polja[PoljaPrveKombinacije[sNEd]],
               O.Polja[PoljaPrveKombinacije[sMEd]], O.Polja[PoljaPrveKombinacije[sVEd]],
               O.Polja[PoljaPrveKombinacije[sVEdy]]});
  K.insert(K.end(), O.DaljnjeKombinacije.begin(), O.DaljnjeKombinacije.end());
  return K;
}

void PostaviKombinacije(TObrazac& O, std::vector<TKombinacija> K) {
  // An empty vector leaves the form unchanged, so the form keeps its first combination.
  if (K.empty()) return;
  O.NazivPrveKombinacije = std::move(K[0].Naziv);
  for (int s = sNEd; s <= sVEdy; ++s)
    O.Polja[PoljaPrveKombinacije[s]] = std::move(TekstStupca(K[0], s));
  // What remains after the first combination is removed becomes DaljnjeKombinacije.
  K.erase(K.begin());
  O.DaljnjeKombinacije = std::move(K);
}

bool UPopisu(int popis, int red) {
  // Rejects a negative or out-of-range index before it reaches DuljinePopisa, e.g. popis 7, or red
  // equal to the list's length.
  return popis >= 0 && popis < BrojPopisa && red >= 0 && red < DuljinePopisa[popis];
}

int OdabraniRed(const TObrazac& O, int popis) {
  const int red = O.Odabir[popis];
  // A hand-edited Profil index of -1 becomes ZadaniObrazac().Odabir[pProfil].
  return UPopisu(popis, red) ? red : ZadaniObrazac().Odabir[popis];
}

std::optional<double> BrojIzPolja(const TObrazac& O, TPolje polje) {
  return TekstUBroj(O.Polja[polje]);
}

std::vector<TGreskaPolja> PrikupiUlaz(const TObrazac& O, TUlaz& U) {
  // Filled from plHp up; the Grad and Ozn slots stay empty and are never read.
  std::array<std::optional<double>, BrojPolja> x;
  std::vector<TGreskaPolja> greske;
  // Every numeric field is parsed before any is written, so the list names each bad field even
  // though writing stops at the first.
  for (int i = plHp; i < BrojPolja; ++i) {
    x[i] = BrojIzPolja(O, TPolje(i));
    if (!x[i])
      greske.push_back({TPolje(i), "Neispravan broj u polju: " + std::string(OpisiPolja[i].Opis)});
  }

  // The steps run in the window's order and write the record as they go, so that a bad field
  // leaves the earlier steps' fields updated and the later ones as they were.
  const auto Upisi = [&](TPolje od, TPolje doPolja) {
    // The range is inclusive; at the first field without a number it returns false, with the
    // range's earlier fields already written.
    for (int i = od; i <= doPolja; ++i) {
      if (!x[i]) return false;
      U.*OpisiPolja[i].Broj = *x[i];
    }
    return true;
  };
  U.Grad = O.Polja[plGrad];
  U.Ozn = O.Polja[plOzn];
  // The catalogue choices are applied between the field ranges in window order, so a bad field
  // after a list still leaves that list's choice applied.
  PostaviProfil(U, OdabraniRed(O, pProfil));
  PostaviCelikStupa(U, OdabraniRed(O, pCelikStupa));
  if (!Upisi(plHp, plTp)) return greske;
  PostaviCelikPloce(U, OdabraniRed(O, pCelikPloce));
  if (!Upisi(plAf, plAw)) return greske;
  PostaviSidro(U, OdabraniRed(O, pSidro));
  PostaviRazredSidra(U, OdabraniRed(O, pRazredSidra));
  if (!Upisi(plAx, plFckG)) return greske;
  PostaviBeton(U, OdabraniRed(O, pBeton));
  U.Rasp = O.Oznake[kRasp];
  U.ArmCij = O.Oznake[kArmCij];
  U.ArmRaz = O.Oznake[kArmRaz];
  U.Trenje = O.Oznake[kTrenje];
  U.Pridrzan = O.Oznake[kPridrzan];
  U.RezaniNavoj = O.Oznake[kRezaniNavoj];
  U.BezKontakta = O.Oznake[kBezKontakta];
  // The column height stands on the column's tab but is read after the loads: it concerns only
  // the classification of the stiffness, never a resistance. The layout and VEd,y are read
  // last, so that a file of an older version with a bad field still reports that field first.
  if (!Upisi(plNEd, plLc)) return greske;
  // The layout is taken only once the loads and Lc were all numbers.
  U.Raspored = OdabraniRed(O, pRaspored);
  // The result is not needed: a bad VEd,y is already in greske and no step follows.
  Upisi(plVEdy, plVEdy);
  return greske;
}
