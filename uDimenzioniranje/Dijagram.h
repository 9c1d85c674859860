// Utilisation diagrams: every check's utilisation (the envelope over the combinations) against
// one parameter over its range, with everything else as entered.
//
//   tp      plate thickness over the list of the design search [mm]
//   hef     the embedments of the design search (ZaSvakiHef), at most NajviseTocakaDubine of
//           them spread over its range [mm]
//   sidro   the rows of the anchor catalogue, with the head and hole of the design search
//   razred  the rows of the class catalogue
//   lambda  a load factor from 0 to 2 that scales the actions of every combination
//
// The quantity is the utilisation of every check (eta), or the joint's initial rotational
// stiffness S_j,ini (sjini, the smallest over the combinations, in kNm/rad) with the least
// stiffness of a rigid joint; the stiffness is drawn against every parameter but lambda.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Kombinacije.h"
#include "Prepreka.h"
#include "Ulaz.h"

enum class TParametarDijagrama { Tp, Hef, Sidro, Razred, Lambda };
enum class TVelicinaDijagrama { Eta, Sjini };

// The most points of the hef axis.
constexpr long long NajviseTocakaDubine = 41;

// The load factor's points: 0 to 2 in steps of 0.05.
constexpr int BrojKorakaFaktora = 40;
constexpr double KorakFaktora = 0.05;

// The parameter named on the command line ("tp", "hef", "sidro", "razred", "lambda").
std::optional<TParametarDijagrama> ParametarDijagrama(std::string_view naziv);
// The names in that order, for lists and messages.
extern const std::vector<std::string_view> NaziviParametaraDijagrama;
// The names joined for messages: "tp, hef, sidro, razred, lambda".
std::string PopisParametaraDijagrama();
// The quantity named on the command line ("eta", "sjini").
std::optional<TVelicinaDijagrama> VelicinaDijagrama(std::string_view naziv);
// The error of a stiffness diagram against the load factor.
constexpr const char* PorukaKrutostiPremaFaktoru =
    "Krutost Sj,ini crta se prema tp, hef, sidro ili razred, ne prema faktoru opterećenja.";

struct TKrivuljaDijagrama {
  TIdProvjere Id = ipTElementVlak;  // the check row
  std::string Naziv;                // its name
  // eta at each point of X; no value where the row is not relevant or the point has an input
  // error.
  std::vector<std::optional<double>> Eta;
};

struct TDijagram {
  TParametarDijagrama Parametar = TParametarDijagrama::Tp;
  TVelicinaDijagrama Velicina = TVelicinaDijagrama::Eta;
  // The points: the value in mm, the row of the anchor or class catalogue, or the load factor.
  std::vector<double> X;
  std::vector<TKrivuljaDijagrama> Krivulje;  // in the row order of the calculation
  std::optional<double> Trenutna;            // the entered value on the axis, when it lies on it
  // lambda only: the largest load factor with which the joint still passes (none when even
  // lambda = 0 fails); 2 with IznadDva when the joint still passes at lambda = 2.
  std::optional<double> NajveciFaktor;
  bool IznadDva = false;  // the joint still passes at lambda = 2
  // lambda only: what fails just above the largest factor (at lambda = 0 when even that fails):
  // the governing check over 1 and the disqualifying warnings.
  TPrepreka Ogranicenje;
  std::vector<std::string> Greske;  // input errors of the entered joint: nothing to draw
  // sjini only: the smallest S_j,ini over the combinations at each point [kNm/rad], none where
  // the point has an input error; the least S_j,ini of a rigid joint [kNm/rad] (0 for a braced
  // frame whose column's slenderness alone makes the joint rigid; the column does not change
  // along these axes) and whether the frame is braced.
  std::vector<std::optional<double>> Sjini;
  double SjKruti = 0;
  bool Pridrzan = false;
};

// The points are calculated on `niti` threads; the diagram is the same whatever their number.
TDijagram IzracunajDijagram(const TUlaz& U, std::span<const TKombinacija> K, TParametarDijagrama p,
                            int niti = 2, TVelicinaDijagrama velicina = TVelicinaDijagrama::Eta);
