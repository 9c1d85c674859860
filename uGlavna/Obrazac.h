// What the window holds, without the window: the 33 field texts, the seven list selections and
// the seven check-box flags. The window and dunvek-cli both work on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kombinacije.h"
#include "Ulaz.h"

constexpr int BrojPolja = 33;
constexpr int BrojPopisa = 7;
constexpr int BrojKvacica = 7;

// The texts of the joint's project that the report's title block shows, in the order of their
// keys in the section [Projekt] of the project file.
constexpr int BrojPodatakaProjekta = 5;
enum TPodatakProjekta { ppBroj = 0, ppRevizija, ppDatumRevizije, ppInvestitor, ppLokacija };

// The text fields, in window order.
enum TPolje {
  plGrad = 0,
  plOzn,
  plHp,
  plBp,
  plTp,
  plAf,
  plAw,
  plAx,
  plAy,
  plHef,
  plDh,
  plTh,
  plD0,
  plLf,
  plBf,
  plHf,
  plHmin,
  plSmin,
  plCmin,
  plTg,
  plFckG,
  plNEd,
  plMEd,
  plVEd,
  plGM0,
  plGM2,
  plGC,
  plGInst,
  plACC,
  plCfd,
  plAlfaM,
  plLc,
  plVEdy
};
// The lists, in window order.
enum TPopis { pProfil = 0, pCelikStupa, pCelikPloce, pSidro, pRazredSidra, pRaspored, pBeton };
// The check boxes, in window order.
enum TKvacica { kRasp = 0, kArmCij, kArmRaz, kTrenje, kPridrzan, kRezaniNavoj, kBezKontakta };

struct TOpisPolja {
  std::string_view Opis;  // label left of the field
  int Kartica;            // tab 0..4
  // The record's number behind the field (null for the two texts Grad and Ozn), and the
  // decimals its start-up text is written with.
  double TUlaz::*Broj;
  int Decimala;
};
extern const std::array<TOpisPolja, BrojPolja> OpisiPolja;
extern const std::array<std::string_view, 5> NaziviKartica;
// Keys in the project file (and of `dunvek-cli spremi --polje`): of the fields, of the lists and
// of the check boxes, in window order.
extern const std::array<std::string_view, BrojPolja> KljuceviPolja;
extern const std::array<std::string_view, BrojPopisa> KljuceviPopisa;
extern const std::array<std::string_view, BrojKvacica> KljuceviKvacica;
// The keys of the project's texts (and of `spremi --polje`), and their labels.
extern const std::array<std::string_view, BrojPodatakaProjekta> KljuceviProjekta;
extern const std::array<std::string_view, BrojPodatakaProjekta> OpisiProjekta;

struct TObrazac {
  std::array<std::string, BrojPolja> Polja;
  std::array<int, BrojPopisa> Odabir{};
  std::array<bool, BrojKvacica> Oznake{};
  // The load combinations: the first is the NEd, MEd, VEd and VEd,y fields under this name, the
  // others follow in their order. Read and set them through KombinacijeObrasca and
  // PostaviKombinacije.
  std::string NazivPrveKombinacije = ZadaniNazivKombinacije(0);
  std::vector<TKombinacija> DaljnjeKombinacije;
  // The project's texts as typed, empty when not given.
  std::array<std::string, BrojPodatakaProjekta> Projekt;
  bool operator==(const TObrazac&) const = default;
};

// The fields of the first combination, by its columns NEd, MEd, VEd, VEdy.
constexpr std::array<int, BrojStupacaOpterecenja> PoljaPrveKombinacije = {plNEd, plMEd, plVEd,
                                                                          plVEdy};

// Every combination of the form, the first one from its fields.
std::vector<TKombinacija> KombinacijeObrasca(const TObrazac& O);
inline int BrojKombinacija(const TObrazac& O) {
  return 1 + static_cast<int>(O.DaljnjeKombinacije.size());
}
// Puts K (at least one combination) into the form; the first goes into the NEd, MEd, VEd and
// VEd,y fields.
void PostaviKombinacije(TObrazac& O, std::vector<TKombinacija> K);

// The start-up state of the window: the default joint of Katalozi.h as the window shows it.
const TObrazac& ZadaniObrazac();

// Per list the number of rows.
extern const std::array<int, BrojPopisa> DuljinePopisa;

// Whether `red` is a row of list `popis`.
bool UPopisu(int popis, int red);
// The selected row of list `popis`; a selection outside the list (only a hand-edited form can
// hold one) gives the list's start-up row, so that no catalogue is read outside its rows.
int OdabraniRed(const TObrazac& O, int popis);

// The number in a numeric field; none when the text is not a number.
std::optional<double> BrojIzPolja(const TObrazac& O, TPolje polje);

// A field whose text is not a number, with the message shown for it:
// "Neispravan broj u polju: " + label.
struct TGreskaPolja {
  TPolje Polje;
  std::string Poruka;
};

// Reads the form into U and returns every field that holds no number, in field order (empty:
// the whole record was read). The record is written step by step in the window's order, and
// the first bad field stops the writing: the fields of the earlier steps keep their new values,
// the later ones their old.
std::vector<TGreskaPolja> PrikupiUlaz(const TObrazac& O, TUlaz& U);
