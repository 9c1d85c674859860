// What the window holds, without the window: the 29 field texts, the six list selections and
// the four check-box flags. The window and dunvek-cli both work on it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Kombinacije.h"
#include "Ulaz.h"

constexpr int BrojPolja = 29;
constexpr int BrojPopisa = 6;
constexpr int BrojKvacica = 4;

struct TOpisPolja {
  std::string_view Opis;    // label left of the field
  std::string_view Zadano;  // start-up text
  int Kartica;              // tab 0..4
};
extern const std::array<TOpisPolja, BrojPolja> OpisiPolja;
extern const std::array<std::string_view, 5> NaziviKartica;
// Keys of the fields in the project file, in field order.
extern const std::array<std::string_view, BrojPolja> KljuceviPolja;

// The lists, in window order.
enum TPopis { pProfil = 0, pCelikStupa, pCelikPloce, pSidro, pRazredSidra, pBeton };
// The check boxes, in window order.
enum TKvacica { kRasp = 0, kArmCij, kArmRaz, kTrenje };

struct TObrazac {
  std::array<std::string, BrojPolja> Polja;
  std::array<int, BrojPopisa> Odabir{};
  std::array<bool, BrojKvacica> Oznake{};
  // The load combinations: the first is the NEd, MEd and VEd fields under this name, the others
  // follow in their order. Read and set them through KombinacijeObrasca and PostaviKombinacije.
  std::string NazivPrveKombinacije = ZadaniNazivKombinacije(0);
  std::vector<TKombinacija> DaljnjeKombinacije;
};

// The fields of the first combination, by its columns NEd, MEd, VEd.
constexpr std::array<int, 3> PoljaPrveKombinacije = {19, 20, 21};

// Every combination of the form, the first one from its fields.
std::vector<TKombinacija> KombinacijeObrasca(const TObrazac& O);
inline int BrojKombinacija(const TObrazac& O) {
  return 1 + static_cast<int>(O.DaljnjeKombinacije.size());
}
// Puts K (at least one combination) into the form; the first goes into the NEd, MEd and VEd
// fields.
void PostaviKombinacije(TObrazac& O, std::vector<TKombinacija> K);

// The start-up state of the window: every field its start-up text, the default selections.
TObrazac ZadaniObrazac();

// Per list: the start-up selection and the number of rows; per check box: the start-up state.
extern const std::array<int, BrojPopisa> ZadaniOdabir;
extern const std::array<int, BrojPopisa> DuljinePopisa;
extern const std::array<bool, BrojKvacica> ZadaneOznake;

// Whether `red` is a row of list `popis`.
bool UPopisu(int popis, int red);
// The selected row of list `popis`; a selection outside the list (only a hand-edited form can
// hold one) gives the list's start-up row, so that no catalogue is read outside its rows.
int OdabraniRed(const TObrazac& O, int popis);

// The number in field i (2..28); throws std::runtime_error with
// "Neispravan broj u polju: " + label when the text is not a number.
double BrojIzPolja(const TObrazac& O, int i);

// Reads the form into U step by step. The first field with a bad number stops it: the fields of
// the earlier steps keep their new values, `poruka` gets the message of BrojIzPolja and the
// result is false.
bool PrikupiUlaz(const TObrazac& O, TUlaz& U, std::string& poruka);
