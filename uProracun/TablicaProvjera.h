// The check rows of a calculation: one identity per row and one table of what each row is.
//
// The calculation writes its rows in the order of the identities, leaving out those that do not
// apply to the joint. Whatever recognises a row (the envelope of the combinations, the report's
// clause column, the diagrams) goes by its identity; the name is only ever shown.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum TIdProvjere : unsigned char {
  ipTElementVlak = 0,    // plate and anchors as a T-stub in tension
  ipTElementHrbat,       // plate and anchors as a T-stub around the web (anchors between flanges)
  ipTlak,                // concrete and plate in compression
  ipPojasnicaVlak,       // column flange in tension
  ipHrbatVlak,           // column web in tension (anchors between the flanges)
  ipMomentSpoja,         // moment resistance of the joint
  ipPosmik,              // shear: friction and anchors
  ipSidroPosmikVlak,     // anchor as a bolt in shear and tension
  ipSidroCelikVlak,      // steel failure of the anchor in tension
  ipCupanje,             // pull-out
  ipStozac,              // concrete cone
  ipCijepanje,           // splitting
  ipIzboj,               // blow-out at a side face
  ipSidroCelikPosmik,    // steel failure of the anchor in shear
  ipOdlom,               // pry-out
  ipRubX,                // concrete edge failure towards the x face
  ipRubY,                // concrete edge failure towards the y face
  ipInterakcijaCelik,    // tension and shear, steel
  ipInterakcijaBeton,    // tension and shear, concrete
  ipVarPojasnice,        // flange weld
  ipVarTlacnePojasnice,  // compression flange weld of a column end not fitted for contact
  ipVarHrpta,            // web weld
  ipUvjetiPrimjene,      // conditions of use of the anchor: hmin, smin, cmin
};
inline constexpr int BrojVrstaProvjera = ipUvjetiPrimjene + 1;

struct TOpisProvjere {
  TIdProvjere Id;
  std::string_view Naziv;     // the name the summary and the report show
  std::string_view Norma;     // "HRN EN 1993-1-8" or "HRN EN 1992-4"
  std::string_view Tocka;     // the clause of the standard
  std::string_view Jedinica;  // of Ed and Rd: "kN", "kNm", "MPa" or "-" for an interaction
};

namespace detalji_provjera {
inline constexpr std::string_view EC3 = "HRN EN 1993-1-8";
inline constexpr std::string_view EC2 = "HRN EN 1992-4";
}  // namespace detalji_provjera

// One row per identity, in their order.
inline constexpr std::array<TOpisProvjere, BrojVrstaProvjera> OpisiProvjera = [] {
  using detalji_provjera::EC2;
  using detalji_provjera::EC3;
  return std::array<TOpisProvjere, BrojVrstaProvjera>{{
      {ipTElementVlak, "Ploča i sidra - T-element u vlaku", EC3, "6.2.4, 6.2.6.11", "kN"},
      {ipTElementHrbat, "Ploča i sidra - T-element uz hrbat", EC3, "6.2.4, 6.2.6.11", "kN"},
      {ipTlak, "Beton i ploča u tlaku", EC3, "6.2.5, 6.2.6.9", "kN"},
      {ipPojasnicaVlak, "Pojasnica stupa u vlaku", EC3, "6.2.6.7", "kN"},
      {ipHrbatVlak, "Hrbat stupa u vlaku", EC3, "6.2.6.8", "kN"},
      {ipMomentSpoja, "Moment nosivosti spoja", EC3, "6.2.8.3", "kNm"},
      {ipPosmik, "Posmik - trenje i sidra", EC3, "6.2.2", "kN"},
      {ipSidroPosmikVlak, "Sidro: posmik + vlak", EC3, "tablica 3.4", "-"},
      {ipSidroCelikVlak, "Sidro: slom čelika, vlak", EC2, "7.2.1.3", "kN"},
      {ipCupanje, "Čupanje sidra", EC2, "7.2.1.5", "kN"},
      {ipStozac, "Slom betonskog stošca", EC2, "7.2.1.4", "kN"},
      {ipCijepanje, "Cijepanje betona", EC2, "7.2.1.7", "kN"},
      {ipIzboj, "Izboj bočne strane", EC2, "7.2.1.8", "kN"},
      {ipSidroCelikPosmik, "Sidro: slom čelika, posmik", EC2, "7.2.2.3", "kN"},
      {ipOdlom, "Odlom betona iza sidra", EC2, "7.2.2.4", "kN"},
      {ipRubX, "Slom ruba betona, smjer x", EC2, "7.2.2.5", "kN"},
      {ipRubY, "Slom ruba betona, smjer y", EC2, "7.2.2.5", "kN"},
      {ipInterakcijaCelik, "Interakcija N-V, čelik", EC2, "7.2.3, tablica 7.3", "-"},
      {ipInterakcijaBeton, "Interakcija N-V, beton", EC2, "7.2.3, tablica 7.3", "-"},
      {ipVarPojasnice, "Var pojasnice", EC3, "4.5.3.3", "MPa"},
      {ipVarTlacnePojasnice, "Var tlačne pojasnice", EC3, "4.5.3.3", "MPa"},
      {ipVarHrpta, "Var hrpta", EC3, "4.5.3.3", "MPa"},
      {ipUvjetiPrimjene, "Uvjeti primjene sidra", EC2, "hmin, smin, cmin proizvoda", "mm"},
  }};
}();

constexpr const TOpisProvjere& OpisProvjere(TIdProvjere id) {
  return OpisiProvjera[id];
}

// The standard of a check row with the clause of the check, "HRN EN 1992-4, 7.2.1.4".
inline std::string NormaITocka(TIdProvjere id) {
  const TOpisProvjere& opis = OpisProvjere(id);
  std::string s(opis.Norma);
  s += ", ";
  s += opis.Tocka;
  return s;
}

namespace detalji_provjera {
constexpr bool PoRedu() {
  for (int i = 0; i < BrojVrstaProvjera; ++i)
    if (OpisiProvjera[i].Id != i || OpisiProvjera[i].Naziv.empty()) return false;
  return true;
}
static_assert(PoRedu(), "the table of the check rows follows the order of their identities");
}  // namespace detalji_provjera
