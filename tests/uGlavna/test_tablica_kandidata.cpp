// The design search's messages as the command line and the window show them, from the search's
// data: no candidate passes, the search cut short by its budget or stopped on request, the
// required plate thickness.
#include "TablicaKandidata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Stozac builds an obstacle flagged as exceeded, with the check's name and its eta. The messages
// print eta with a decimal comma and two decimals. The row for 1.234 expects "1,24", so the value
// is rounded up, not to nearest.
TPrepreka Stozac(double eta) {
  TPrepreka P;
  P.Prekoracenje = true;
  P.Provjera = "Slom betonskog stošca";
  P.Eta = eta;
  return P;
}

// Kandidat is the one candidate the rows share. The messages print it as "tp = 20 mm, M24, 8.8,
// hef = 300 mm", so Sidro and Razred are indices that the message code turns into the anchor size
// and the bolt grade.
TKandidat Kandidat() {
  TKandidat k;
  k.Tp = 20;
  k.Sidro = 3;   // M24
  k.Razred = 2;  // 8.8
  k.Hef = 300;
  return k;
}
}  // namespace

// Each row is one state of the design search and the three texts expected from it. An empty
// expected string means that function writes nothing for the state. Fields left unset keep
// TDimenzioniranje's defaults, and several rows rely on that.
TEST(TablicaKandidata, PorukeDimenzioniranja) {
  // Naziv only labels the row in SCOPED_TRACE. Poruka, Napomena and Debljina are the expected
  // outputs of PorukaDimenzioniranja, NapomenaDimenzioniranja and TekstPotrebneDebljine.
  struct TRed {
    const char* Naziv;
    TDimenzioniranje D;
    std::string Poruka, Napomena, Debljina;
  };
  std::vector<TRed> redovi;
  {
    TDimenzioniranje D;
    // With only input errors set, the message and the note stay empty and the thickness text is
    // its bare heading. These three texts never repeat the errors.
    D.Greske = {"Neispravan broj u polju: tp - debljina ploče [mm]"};
    redovi.push_back(
        {"greske_ulaza", D, "", "", "Potrebna debljina ploče s unesenim sidrima i pločom: "});
  }
  {
    TDimenzioniranje D;
    D.Kandidati = {Kandidat()};
    // TpProvjere is left unset here, and the checks figure shows PotrebnaTp (25), so unset
    // TpProvjere falls back to the rigid-plate thickness.
    D.PotrebnaTp = 25;
    redovi.push_back({"ima_kandidata", D, "", "",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: 25 "
                      "mm (provjere: 25 mm)"});
  }
  {
    // The rigid plate thicker than the checks need, and a thicker plate that fails again.
    TDimenzioniranje D;
    D.Kandidati = {Kandidat()};
    D.PotrebnaTp = 45;
    // With TpProvjere set it is printed on its own (20 while the rigid plate needs 45).
    // TpPonovnoPada with PreprekaPonovnoPada adds a clause after a semicolon naming the thicker
    // plate and its obstacle.
    D.TpProvjere = 20;
    D.TpPonovnoPada = 60;
    D.PreprekaPonovnoPada = Stozac(1.25);
    redovi.push_back({"dvije_debljine", D, "", "",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: 45 "
                      "mm (provjere: 20 mm); "
                      "deblja ploča tp = 60 mm ponovno ne zadovoljava (Slom betonskog stošca "
                      "(eta = 1,25))"});
  }
  {
    TDimenzioniranje D;
    D.Kandidati = {Kandidat()};
    // Candidates exist but PotrebnaTp is unset, so the rigid-plate part reads "nijedna iz popisa"
    // while the checks part still gives 35 mm.
    D.TpProvjere = 35;
    redovi.push_back({"nijedna_kruta", D, "", "",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: "
                      "nijedna iz popisa (provjere: "
                      "35 mm)"});
  }
  {
    TDimenzioniranje D;
    // There are no candidates and no strongest one, only NajjacaTp with its obstacle. This state
    // yields the shallow-foundation sentence, and the thickness text names tp = 60 mm and what it
    // fails.
    D.NajjacaTp = 60;
    D.PreprekaTp = Stozac(1.234);
    redovi.push_back({"preplitak_temelj", D,
                      "Nijedan kandidat ne zadovoljava sve kombinacije. Temelj je preplitak za "
                      "sidra iz kataloga (hef + th + 40 mm > hf).",
                      "",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: nijedna debljina iz "
                      "popisa ne zadovoljava (tp = "
                      "60 mm: Slom betonskog stošca (eta = 1,24))"});
  }
  {
    TDimenzioniranje D;
    // This is the strongest candidate of a search cut short: Potpuna false makes the wording say
    // "ispitani". The obstacle's Kombinacija is added inside the eta brackets. The note prints the
    // counts without digit grouping (9999872) and IspitanoDoMase as "45,20 kg".
    D.Najjaci = Kandidat();
    D.Prepreka = Stozac(1.5);
    D.Prepreka.Kombinacija = "K2";
    D.PotrebnaTp = 30;
    D.Potpuna = false;
    D.Ispitano = 10'128;
    D.Proracuna = 9'999'872;
    D.Budzet = 10'000'000;
    D.IspitanoDoMase = 45.2;
    redovi.push_back({"najjaci_kandidat_prekinuto", D,
                      "Nijedan ispitani kandidat ne zadovoljava sve kombinacije. Ispitani kandidat "
                      "s najmanjom najvećom iskorištenošću (tp = 20 mm, M24, 8.8, hef = 300 mm) ne "
                      "zadovoljava: Slom betonskog stošca (eta = 1,50, kombinacija K2).",
                      "Pretraga je prekinuta nakon 9999872 proračuna (10128 kandidata, svi do mase "
                      "45,20 kg), na granici od 10000000 proračuna: kandidat koji zadovoljava nije "
                      "isključen.",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: 30 "
                      "mm (provjere: 30 mm)"});
  }
  {
    // The whole grid ranked: the candidate with the lowest largest utilisation of all.
    TDimenzioniranje D;
    // Potpuna keeps its default here, so the wording drops "ispitani" and the note stays empty.
    D.Najjaci = Kandidat();
    D.Prepreka = Stozac(1.25);
    D.PotrebnaTp = 30;
    redovi.push_back({"najmanja_iskoristenost", D,
                      "Nijedan kandidat ne zadovoljava sve kombinacije. Kandidat s najmanjom "
                      "najvećom iskorištenošću (tp = 20 mm, M24, 8.8, hef = 300 mm) ne "
                      "zadovoljava: Slom betonskog stošca (eta = 1,25).",
                      "",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: 30 "
                      "mm (provjere: 30 mm)"});
  }
  {
    // Candidates found before the budget ended: they pass, a cheaper one may exist.
    TDimenzioniranje D;
    D.Kandidati = {Kandidat()};
    D.PotrebnaTp = 25;
    // Candidates passed but the budget ended. The note warns that a cheaper candidate may exist,
    // not a passing one. With IspitanoDoMase unset, the "svi do mase" clause is left out.
    D.Potpuna = false;
    D.Ispitano = 4'096;
    D.Proracuna = 1'000;
    D.Budzet = 1'000;
    redovi.push_back({"kandidati_prekinuto", D, "",
                      "Pretraga je prekinuta nakon 1000 proračuna (4096 kandidata), na granici od "
                      "1000 proračuna: jeftiniji kandidat nije isključen.",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: 25 "
                      "mm (provjere: 25 mm)"});
  }
  {
    // The budget ended before the strongest candidate and the thickness could be ranked: no
    // word of a shallow foundation, no thickness of 0 mm.
    TDimenzioniranje D;
    // Nothing is ranked and the search is incomplete. Only the first sentence is printed, and the
    // thickness is "nije određena" rather than 0 mm.
    D.Potpuna = false;
    D.Ispitano = 16;
    D.Proracuna = 1'600'000;
    D.Budzet = 2'000'000;
    redovi.push_back({"prekinuto_bez_najjaceg", D,
                      "Nijedan ispitani kandidat ne zadovoljava sve kombinacije.",
                      "Pretraga je prekinuta nakon 1600000 proračuna (16 kandidata), na granici "
                      "od 2000000 proračuna: kandidat koji zadovoljava nije isključen.",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: nije određena "
                      "(pretraga je prekinuta)"});
  }
  {
    // Stopped on request: nothing of what it found is shown.
    TDimenzioniranje D;
    D.Potpuna = false;
    // Odustao empties the message even with no candidates. The note says "na zahtjev" and leaves
    // out the budget.
    D.Odustao = true;
    D.Ispitano = 2'048;
    D.Proracuna = 20'480;
    D.Budzet = 10'000'000;
    redovi.push_back({"odustao", D, "",
                      "Pretraga je prekinuta na zahtjev nakon 20480 proračuna (2048 kandidata).",
                      "Potrebna debljina ploče s unesenim sidrima i pločom: nije određena "
                      "(pretraga je prekinuta)"});
  }
  // SCOPED_TRACE tags every failure with the row's Naziv, so a broken case is named in the output.
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    EXPECT_EQ(PorukaDimenzioniranja(r.D), r.Poruka);
    EXPECT_EQ(NapomenaDimenzioniranja(r.D), r.Napomena);
    EXPECT_EQ(TekstPotrebneDebljine(r.D), r.Debljina);
  }
}

// RedoviPomoci gives one line per Pomoglo entry, in order. Only a Temelj entry prints its three
// dimensions as Lf x Bf x Hf. Eta has three decimals with a comma: 0.9312 gives 0,931 and 1 gives
// 1,000.
TEST(TablicaKandidata, RedoviPomoci) {
  TDimenzioniranje D;
  D.Najjaci = Kandidat();
  D.Prepreka = Stozac(1.05);
  D.Pomoglo = {{TVrstaPomoci::Temelj, 1500, 1000, 800, 0.9312},
               {TVrstaPomoci::Trenje, 0, 0, 0, 1},
               {TVrstaPomoci::ArmaturaCijepanja, 0, 0, 0, 0.5}};
  EXPECT_EQ(RedoviPomoci(D),
            (std::vector<std::string>{
                "Pomoglo bi: temelj Lf x Bf x Hf = 1500 x 1000 x 800 mm (eta = 0,931)",
                "Pomoglo bi: trenje ispod ploče (eta = 1,000)",
                "Pomoglo bi: armatura protiv cijepanja (eta = 0,500)"}));
  // With no entries the list is empty, even though Najjaci and Prepreka are still set.
  D.Pomoglo.clear();
  EXPECT_TRUE(RedoviPomoci(D).empty());
}
