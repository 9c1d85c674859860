// The design search's messages as the command line and the window show them, from the search's
// data: no candidate passes, the plate grid cut short, the required plate thickness.
#include "TablicaKandidata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
TPrepreka Stozac(double eta) {
  TPrepreka P;
  P.Prekoracenje = true;
  P.Provjera = "Slom betonskog stošca";
  P.Eta = eta;
  return P;
}

TKandidat Kandidat() {
  TKandidat k;
  k.Tp = 20;
  k.Sidro = 3;   // M24
  k.Razred = 2;  // 8.8
  k.Hef = 300;
  return k;
}
}  // namespace

TEST(TablicaKandidata, PorukeDimenzioniranja) {
  struct TRed {
    const char* Naziv;
    TDimenzioniranje D;
    std::string Poruka, Napomena, Debljina;
  };
  std::vector<TRed> redovi;
  {
    TDimenzioniranje D;
    D.Greske = {"Neispravan broj u polju: tp - debljina ploče [mm]"};
    redovi.push_back({"greske_ulaza", D, "", "", "Potrebna debljina ploče: "});
  }
  {
    TDimenzioniranje D;
    D.Kandidati = {Kandidat()};
    D.PotrebnaTp = 25;
    redovi.push_back({"ima_kandidata", D, "", "", "Potrebna debljina ploče: tp = 25 mm"});
  }
  {
    TDimenzioniranje D;
    D.NajjacaTp = 60;
    D.PreprekaTp = Stozac(1.234);
    redovi.push_back({"preplitak_temelj", D,
                      "Nijedan kandidat ne zadovoljava sve kombinacije. Temelj je preplitak za "
                      "sidra iz kataloga (hef + th + 40 mm > hf).",
                      "",
                      "Potrebna debljina ploče: nijedna debljina iz popisa ne zadovoljava (tp = "
                      "60 mm: Slom betonskog stošca (eta = 1,24))"});
  }
  {
    TDimenzioniranje D;
    D.Najjaci = Kandidat();
    D.Prepreka = Stozac(1.5);
    D.Prepreka.Kombinacija = "K2";
    D.PotrebnaTp = 30;
    D.Potpuna = false;
    D.Ispitano = 10'000'128;
    redovi.push_back({"najjaci_kandidat_prekinuto", D,
                      "Nijedan kandidat ne zadovoljava sve kombinacije. Najjači kandidat (tp = "
                      "20 mm, M24, 8.8, hef = 300 mm) ne zadovoljava: Slom betonskog stošca (eta "
                      "= 1,50, kombinacija K2).",
                      "Pretraga ploča prekinuta je nakon 10000128 kandidata: jeftiniji kandidat s "
                      "drugom pločom nije isključen.",
                      "Potrebna debljina ploče: tp = 30 mm"});
  }
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    EXPECT_EQ(PorukaDimenzioniranja(r.D), r.Poruka);
    EXPECT_EQ(NapomenaDimenzioniranja(r.D), r.Napomena);
    EXPECT_EQ(TekstPotrebneDebljine(r.D), r.Debljina);
  }
}
