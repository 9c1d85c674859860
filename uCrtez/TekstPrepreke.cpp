/*
 * Builds the texts that say what stops a joint. A fixed table pairs each disqualifying warning
 * kind with its short name, and OpisUpozorenja names the set bits in that table's order.
 * TekstPrepreke puts an input error alone, or else the exceeded check followed by the warnings,
 * into one line.
 */
#include "TekstPrepreke.h"

#include <utility>

#include "Iskoristenost.h"
#include "Rez.h"

namespace {

// Short names of the disqualifying warnings, for the messages that tell what stops a joint.
constexpr std::pair<TVrstaUpozorenja, const char*> NaziviUpozorenja[] = {
    {vuRubEx, "razmak sidra od ruba ploče ex < 1,2 d0"},
    {vuRubE, "razmak sidra od ruba ploče e < 1,2 d0"},
    {vuRazmakW, "razmak sidara w < 2,2 d0"},
    {vuRazmakAx, "razmak sidara 2 ax < 2,2 d0"},
    {vuZastitniSloj, "premalo betona ispod glave sidra"},
    {vuTankaGlava, "pretanka glava sidra"},
    {vuVelikaRupa, "rupa u ploči veća od dopuštene"},
    {vuPlocaNijeKruta, "ploča se ne ponaša elastično (pretpostavka krute ploče)"},
    {vuMjestoZaKljuc, "premalo mjesta za ključ između sidra i vara pojasnice"},
};

}  // namespace

// Names follow the table's order, not the bit order; a set bit with no entry in the table is not
// named.
std::string OpisUpozorenja(unsigned upozorenja) {
  std::string s;
  for (const auto& [vrsta, naziv] : NaziviUpozorenja)
    if (upozorenja & Bit(vrsta)) s += (s.empty() ? "" : "; ") + std::string(naziv);
  return s;
}

std::string TekstPrepreke(const TPrepreka& P) {
  // An error replaces everything else: no check or warning text follows it.
  if (P.Greska) return P.TekstGreske.empty() ? "pogreška u ulaznim podacima" : P.TekstGreske;
  std::string s;
  if (P.Prekoracenje) {
    s = P.Provjera + " (" + EtaURazlogu(P.Eta);
    if (!P.Kombinacija.empty()) s += ", kombinacija " + P.Kombinacija;
    s += ")";
  }
  // Without an exceedance the warnings open the text with no separator; with neither, the result
  // is empty.
  if (P.Upozorenja != 0) s += (s.empty() ? "" : "; ") + OpisUpozorenja(P.Upozorenja);
  return s;
}
