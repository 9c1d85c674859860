/*
 * Turns the result of the design search into text. ZaglavljeKandidata and CelijeKandidata build
 * the candidates table, and they must get the same ploca flag so that the cells line up with the
 * heads. ObrazacKandidata copies a candidate's dimensions into a form. The message functions read
 * only TDimenzioniranje. PorukaDimenzioniranja, RedoviPomoci and NapomenaDimenzioniranja give an
 * empty result when their case does not hold, so a caller can call all of them and show whatever
 * is not empty.
 */
#include "TablicaKandidata.h"

#include "Brojevi.h"
#include "Iskoristenost.h"
#include "Katalozi.h"
#include "TekstPrepreke.h"

std::vector<std::string> ZaglavljeKandidata(bool ploca) {
  // The eight fixed heads come first, then the four plate heads only with ploca, then the three
  // result heads. CelijeKandidata pushes its cells in the same order, so a row has 15 columns with
  // the plate and 11 without it.
  std::vector<std::string> z = {"#", "tp", "sidro", "razred", "hef", "dh", "th", "d0"};
  if (ploca) z.insert(z.end(), {"hp", "bp", "ax", "ay"});
  z.insert(z.end(), {"masa [kg]", "eta", "mjerodavna provjera"});
  return z;
}

std::vector<std::string> CelijeKandidata(int i, const TKandidat& k, bool ploca) {
  // Every length is written with no decimals; only the mass gets two places.
  const auto mm = [](double x) { return BrojUTekst(x, 0); };
  // Sidro and Razred index the catalogue tables here without the negative-value guard of
  // OpisKandidata, so a listed candidate must carry valid indices.
  std::vector<std::string> c = {std::to_string(i),
                                mm(k.Tp),
                                std::string(TablicaSidara[k.Sidro].Naziv),
                                std::string(RazrediSidara[k.Razred].Naziv),
                                mm(k.Hef),
                                mm(k.Dh),
                                mm(k.Th),
                                mm(k.D0)};
  if (ploca) c.insert(c.end(), {mm(k.Hp), mm(k.Bp), mm(k.Ax), mm(k.Ay)});
  c.insert(c.end(), {BrojUTekst(k.Masa, 2), TekstIskoristenosti(k.MaxEta), k.Mjerodavna});
  return c;
}

// O comes by value, so the caller's form is untouched. Fields not written here, such as the loads
// and combinations, keep the values they had in O.
TObrazac ObrazacKandidata(TObrazac O, const TKandidat& k, bool ploca) {
  const auto polje = [&O](TPolje i, double x) { O.Polja[i] = BrojUTekst(x, 0); };
  polje(plTp, k.Tp);
  polje(plHef, k.Hef);
  polje(plDh, k.Dh);
  polje(plTh, k.Th);
  polje(plD0, k.D0);
  // Without the plate, the four plate fields keep whatever O held.
  if (ploca) {
    polje(plHp, k.Hp);
    polje(plBp, k.Bp);
    polje(plAx, k.Ax);
    polje(plAy, k.Ay);
  }
  O.Odabir[pSidro] = k.Sidro;
  O.Odabir[pRazredSidra] = k.Razred;
  return O;
}

namespace {

std::string OpisKandidata(const TKandidat& k) {
  std::string s = "tp = " + BrojUTekst(k.Tp, 0) + " mm, ";
  // A negative index, meaning no anchor was chosen, gives the generic word instead of indexing the
  // table.
  s += k.Sidro >= 0 ? std::string(TablicaSidara[k.Sidro].Naziv) : "sidro";
  s += ", ";
  s += k.Razred >= 0 ? std::string(RazrediSidara[k.Razred].Naziv) : "razred";
  s += ", hef = " + BrojUTekst(k.Hef, 0) + " mm";
  return s;
}

}  // namespace

std::string PorukaDimenzioniranja(const TDimenzioniranje& D) {
  // There is a message only when there are no input errors, no candidate passes and the user did
  // not stop the search. For example, a single passing candidate gives an empty text.
  if (!D.Greske.empty() || !D.Kandidati.empty() || D.Odustao) return {};
  // A search cut short speaks of the candidates it calculated.
  const std::string uvod = D.Potpuna ? "Nijedan kandidat ne zadovoljava sve kombinacije."
                                     : "Nijedan ispitani kandidat ne zadovoljava sve kombinacije.";
  // Without a strongest candidate, a complete search means that no catalogue anchor fits the
  // foundation's depth. A search cut short only gives its intro, since it cannot say anything
  // about depth.
  if (!D.Najjaci) {
    if (!D.Potpuna) return uvod;
    return uvod + " Temelj je preplitak za sidra iz kataloga (hef + th + " +
           BrojUTekst(ZastitniSlojIspodGlave, 0) + " mm > hf).";
  }
  // The candidate is the lowest largest utilisation of those ranked: of the whole grid when the
  // search is complete.
  return uvod + (D.Potpuna ? " Kandidat" : " Ispitani kandidat") +
         " s najmanjom najvećom iskorištenošću (" + OpisKandidata(*D.Najjaci) +
         ") ne zadovoljava: " + TekstPrepreke(D.Prepreka) + ".";
}

std::vector<std::string> RedoviPomoci(const TDimenzioniranje& D) {
  std::vector<std::string> r;
  for (const TPomoc& p : D.Pomoglo) {
    std::string s = "Pomoglo bi: ";
    switch (p.Vrsta) {
      case TVrstaPomoci::Temelj:
        s += "temelj Lf x Bf x Hf = " + BrojUTekst(p.Lf, 0) + " x " + BrojUTekst(p.Bf, 0) + " x " +
             BrojUTekst(p.Hf, 0) + " mm";
        break;
      case TVrstaPomoci::Trenje:
        s += "trenje ispod ploče";
        break;
      case TVrstaPomoci::ArmaturaCijepanja:
        s += "armatura protiv cijepanja";
        break;
    }
    // Every kind of help ends with the utilisation it would give. Only Temelj also shows the
    // foundation in whole mm.
    r.push_back(s + " (eta = " + TekstIskoristenosti(p.Eta) + ")");
  }
  return r;
}

std::string NapomenaDimenzioniranja(const TDimenzioniranje& D) {
  // A complete search needs no note.
  if (D.Potpuna) return {};
  // Example: Proracuna 500, Ispitano 120 and IspitanoDoMase 0 give " nakon 500 proračuna (120
  // kandidata)". The mass clause appears only when IspitanoDoMase is positive.
  const std::string dokle =
      " nakon " + std::to_string(D.Proracuna) + " proračuna (" + std::to_string(D.Ispitano) +
      " kandidata" +
      (D.IspitanoDoMase > 0 ? ", svi do mase " + BrojUTekst(D.IspitanoDoMase, 2) + " kg" : "") +
      ")";
  // A stop on request is told apart from the budget limit; only the budget case names the limit
  // and what is still open.
  if (D.Odustao) return "Pretraga je prekinuta na zahtjev" + dokle + ".";
  // If nothing has passed yet, a passing candidate may still exist; if some candidates passed, a
  // cheaper one may.
  return "Pretraga je prekinuta" + dokle + ", na granici od " + std::to_string(D.Budzet) +
         " proračuna: " +
         (D.Kandidati.empty() ? "kandidat koji zadovoljava nije isključen."
                              : "jeftiniji kandidat nije isključen.");
}

std::string TekstPotrebneDebljine(const TDimenzioniranje& D) {
  // The thickness is that of the joint as entered, not of the candidates listed above it.
  const std::string uvod = "Potrebna debljina ploče s unesenim sidrima i pločom: ";
  // A rigid plate passes every check too: the checks' thickness is never the larger.
  const double provjere = D.TpProvjere > 0 ? D.TpProvjere : D.PotrebnaTp;
  if (provjere > 0) {
    // Both thicknesses: a user who takes the thinner one must see that the rigid-plate
    // assumption of the anchors' checks needs the thicker.
    std::string s = uvod + "tp za krutu ploču: " +
                    (D.PotrebnaTp > 0 ? BrojUTekst(D.PotrebnaTp, 0) + " mm" : "nijedna iz popisa") +
                    " (provjere: " + BrojUTekst(provjere, 0) + " mm)";
    // A positive TpPonovnoPada adds that a thicker plate fails again, and why.
    if (D.TpPonovnoPada > 0)
      s += "; deblja ploča tp = " + BrojUTekst(D.TpPonovnoPada, 0) +
           " mm ponovno ne zadovoljava (" + TekstPrepreke(D.PreprekaPonovnoPada) + ")";
    return s;
  }
  // No reason when the joint has input errors: no thickness was tried.
  if (!D.Greske.empty()) return uvod;
  // A strongest thickness that is not positive means the search stopped before any thickness was
  // ranked.
  if (!(D.NajjacaTp > 0)) return uvod + "nije određena (pretraga je prekinuta)";
  return uvod + "nijedna debljina iz popisa ne zadovoljava (tp = " + BrojUTekst(D.NajjacaTp, 0) +
         " mm: " + TekstPrepreke(D.PreprekaTp) + ")";
}
