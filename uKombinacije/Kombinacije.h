// Load combinations of one joint and their envelope.
//
// A combination is one set of design loads (NEd, MEd, VEd, VEd,y) from the frame analysis, kept as
// the typed texts, like the fields of the form. Every combination is calculated on the same input
// record (geometry, materials, coefficients); the envelope keeps, for each check row, the
// combination with the largest utilisation, and the combination with the largest utilisation of
// all, which decides the verdict.
//
// NEd  axial force [kN], compression positive
// MEd  moment about the strong axis [kNm]
// VEd  shear in the plane of the moment [kN]
// VEdy shear across it, along y [kN]
// eta  utilisation Ed / Rd of a check row
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Rez.h"
#include "Ulaz.h"

// A joint holds 1 to NajviseKombinacija combinations.
constexpr int NajviseKombinacija = 100000;
// A name is 1 to NajduljiNazivKombinacije characters long.
constexpr std::size_t NajduljiNazivKombinacije = 40;

struct TKombinacija {
  std::string Naziv;  // unique within the joint, compared without regard to letter case
  std::string NEd;    // the typed texts
  std::string MEd;
  std::string VEd;
  // Optional in a file or an import, where a missing or empty cell reads as "0".
  std::string VEdy = "0";
  bool operator==(const TKombinacija&) const = default;
};

// The four loads of a combination as numbers.
struct TOpterecenje {
  double NEd = 0;   // [kN]
  double MEd = 0;   // [kNm]
  double VEd = 0;   // [kN]
  double VEdy = 0;  // [kN]
};

// The load columns, in the order of a combination's cells.
enum TStupacKombinacije { sNEd = 0, sMEd, sVEd, sVEdy };
constexpr int BrojStupacaOpterecenja = sVEdy + 1;
constexpr std::array<std::string_view, BrojStupacaOpterecenja> NaziviStupacaKombinacije = {
    "NEd", "MEd", "VEd", "VEdy"};
// The text of an optional load cell left empty: VEd,y missing is 0.
inline constexpr std::string_view PrazanVEdy = "0";

// Whether some combination of K has a shear along y typed other than "0": only then do the
// file's rows carry the fifth cell.
bool ImaPosmikY(std::span<const TKombinacija> K);

// The text of column s of K.
const std::string& TekstStupca(const TKombinacija& K, int s);
std::string& TekstStupca(TKombinacija& K, int s);

// The name combination i (0-based) gets when an import leaves it empty: "K1", "K2", ...
std::string ZadaniNazivKombinacije(int i);

// The reason `naziv` cannot name a combination (empty, longer than 40 characters, a ";", a line
// break or another control character, an invisible format character such as U+200B or U+202E),
// starting in lower case so that the caller can say where the name stands; an empty text for a
// good name.
std::string ProvjeriNazivKombinacije(std::string_view naziv);

// A name as an import takes it: blanks and tabs at the ends dropped (quoted or not), letters
// typed with a combining mark composed (NFC), so that names that look the same are the same.
std::string UredjeniNazivKombinacije(std::string_view naziv);

// The name composed as UredjeniNazivKombinacije does, with the letters of the Latin alphabets
// (Croatian included) in lower case: two names with the same key are the same name.
std::string KljucNazivaKombinacije(std::string_view naziv);

// The first reason the list cannot be the combinations of a joint: no combination or more than
// NajviseKombinacija, a bad name, or two names equal without regard to letter case. An empty text
// when the list is valid. The numbers are not checked here: a bad number is an input error of
// the calculation.
std::string ProvjeriKombinacije(std::span<const TKombinacija> K);

// A cell of the combinations that the calculation cannot take: its combination, its column (the
// name, or sNEd, sMEd, sVEd, sVEdy) and the message, as ProvjeriKombinacije and the envelope word
// it.
constexpr int StupacNaziva = -1;
struct TGreskaCelije {
  int Kombinacija;
  int Stupac;
  std::string Poruka;
};
// Every such cell of K in order: a bad name, a name that an earlier combination already carries,
// and each load cell without a number.
std::vector<TGreskaCelije> GreskeCelija(std::span<const TKombinacija> K);

// The first default name "K1", "K2", ... that no combination of K carries.
std::string SlobodanNazivKombinacije(std::span<const TKombinacija> K);

// The names of the combinations `indeksi` of K, separated by ", "; past the first `najvise` the
// rest are only counted ("K1, K2 i još 5"), so that a warning of many combinations stays a line.
std::string PopisKombinacija(std::span<const TKombinacija> K, std::span<const int> indeksi,
                             std::size_t najvise = 10);

// The loads of K; no value when a cell holds no number, and `stupac` then gets its column.
std::optional<TOpterecenje> OpterecenjeKombinacije(const TKombinacija& K, int* stupac = nullptr);

// The input record with the loads of one combination.
inline void PostaviOpterecenje(TUlaz& U, const TOpterecenje& O) {
  U.NEd = O.NEd;
  U.MEd = O.MEd;
  U.VEd = O.VEd;
  U.VEdy = O.VEdy;
}

// One check row over all combinations.
struct TRedOvojnice {
  TIdProvjere Id = ipTElementVlak;  // the row of the calculation it gathers
  std::string Naziv;                // name of the check, as the calculation writes it
  std::string Norma;                // standard of the check
  std::string Jedinica;             // unit of Ed and Rd
  // The governing combination of the row: the largest eta among the combinations in which the
  // row is relevant, the first one on ties; -1 when the row is relevant in none.
  int Kombinacija = -1;
  double Ed = 0;  // Ed, Rd and eta of the row in the governing combination
  double Rd = 0;
  double Eta = 0;
  bool Mjerodavna() const { return Kombinacija >= 0; }
};

// A warning over all combinations.
struct TUpozorenjeOvojnice {
  std::string Tekst;
  std::vector<int> Kombinacije;  // the combinations that raise it, in their order
};

// What the envelope keeps of each combination.
struct TStanjeKombinacije {
  double MaxEta = 0;  // its largest utilisation
  int Red = -1;       // the row of TOvojnica::Redovi that gives it, -1 when no row is relevant
  // Its rotational stiffness and class, as the calculation gives them (TRez).
  double Sjini = 0;         // [Nmm/rad]
  double Sj = 0;            // [Nmm/rad], 0 when not determined
  double mi = 0;            // [-]
  bool SjOdredjen = false;  // MEd <= Mj,Rd
  bool Kruti = false;
  unsigned VrsteUpozorenja = 0;  // the bits of TVrstaUpozorenja it raises
};

// An input error of the envelope: the message, and the combination (0-based) it concerns, so that
// a table of the combinations can mark that row; -1 for an error of the joint itself (the
// geometry, the count of the errors left out). An error of the calculation keeps its identity,
// also when the message names its combination, so that the values it concerns can be marked;
// an error of the combinations themselves (a bad cell, the count) has none.
struct TGreskaOvojnice {
  std::string Poruka;
  int Kombinacija = -1;
  std::optional<TIdGreske> Greska = std::nullopt;
  bool operator==(const TGreskaOvojnice&) const = default;
};

struct TOvojnica {
  bool Ok = false;
  // Input errors: those of the geometry once, then the bad cells, then the combinations whose
  // result is not usable, each naming its combination.
  std::vector<TGreskaOvojnice> Greske;
  std::vector<TRedOvojnice> Redovi;             // in the row order of the calculation
  std::vector<TUpozorenjeOvojnice> Upozorenja;  // in the order of first appearance
  unsigned VrsteUpozorenja = 0;  // the bits of TVrstaUpozorenja raised in any combination
  std::vector<TStanjeKombinacije> Kombinacije;  // one per combination, when Ok
  int Mjerodavna = -1;  // the governing combination: the largest MaxEta, the first on ties
  double MaxEta = 0;    // its MaxEta; above 1 the joint fails
  // The combination with the smallest S_j,ini, the first on ties, which classifies the joint:
  // the limits do not depend on the loads, so a base is rigid only if it is rigid in each.
  int Krutost = -1;
};

// The messages of O's input errors in order.
std::vector<std::string> PorukeGresaka(const TOvojnica& O);

// For the searches that calculate the joint many times over: the messages of the input errors of
// U and its combinations K (as the envelope finds them), or, when there are none, the loads of
// every combination in L.
std::vector<std::string> OpterecenjaKombinacija(const TUlaz& U, std::span<const TKombinacija> K,
                                                std::vector<TOpterecenje>& L);

// Called with each combination's index and result as the envelope takes it in; the result is
// the one record the stage reuses, valid only during the call.
using TPosjetiteljKombinacija = std::function<void(int, const TRez&)>;

// Calculates every combination of K on U (its loads replaced) into R, one after the other, and
// gathers the envelope into O. R ends holding the last combination calculated. With a bad cell or
// an input error no combination is calculated. Whenever the envelope has errors R.Ok is false
// (R may then hold no result at all). Never throws for bad input.
void ProracunKombinacija(const TUlaz& U, std::span<const TKombinacija> K, TOvojnica& O, TRez& R,
                         const TPosjetiteljKombinacija& posjeti = {});

// The input record of combination K on U and its result; false (with the reason in `greska`)
// when a cell of the combination holds no number.
bool IzracunajKombinaciju(const TUlaz& U, const TKombinacija& K, TUlaz& Uk, TRez& R,
                          std::string& greska);
