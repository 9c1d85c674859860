// The report as a checking engineer reads it: the table of checks with the verdict before
// section 1, every relation and utilisation true to its values, and every substituted equation
// reproducible from the numbers it prints. Over a table of joints: the default, axial tension, a
// failing plate, a check without a resistance, no tension side, and load combinations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Izvjestaj.h"
#include "Katalozi.h"
#include "Kombinacije.h"
#include "Proracun.h"
#include "TekstIzlaz.h"

namespace {
const std::string Datum = "01.02.2025.";

std::vector<std::string> Redovi(const std::string& tekst) {
  std::vector<std::string> redovi;
  std::istringstream s(tekst);
  for (std::string red; std::getline(s, red);) redovi.push_back(red);
  return redovi;
}

struct TSpojIzvjestaja {
  TUlaz U;
  TRez R;
  TOvojnica O;
  std::vector<TKombinacija> K;
  TDodatakIzvjestaja D;
  std::string Tekst;
};

struct TPrimjer {
  const char* Ime;
  std::function<void(TUlaz&)> Izmijeni;
  std::function<bool(const TRez&)> Doseze;
  std::vector<TKombinacija> Kombinacije;  // empty: the loads of the input record alone
};

const TPrimjer Primjeri[] = {
    {"zadani", [](TUlaz&) {}, [](const TRez& R) { return R.Vlak && R.MaxEta <= 1; }, {}},
    {"vlak",
     [](TUlaz& U) {
       U.NEd = -200;
       U.MEd = 10;
     },
     [](const TRez& R) { return R.Slucaj == 'B'; },
     {}},
    {"ploca_ne_zadovoljava",
     [](TUlaz& U) {
       U.Tp = 8;
       U.MEd = 90;
     },
     [](const TRez& R) { return R.MaxEta > 1 && R.MEdp > R.Melp; },
     {}},
    // Anchors pulled beyond their steel resistance keep no bending resistance for the shear with
    // a lever arm: V_(Rd,s) is zero.
    {"nosivost_nula",
     [](TUlaz& U) {
       U.NEd = -900;
       U.MEd = 5;
     },
     [](const TRez& R) { return R.SKrakom && R.VRds == 0 && R.VEds > 0; },
     {}},
    {"bez_vlaka",
     [](TUlaz& U) {
       U.NEd = 600;
       U.MEd = 20;
     },
     [](const TRez& R) { return !R.Vlak; },
     {}},
    {"bez_osne_sile", [](TUlaz& U) { U.NEd = 0; }, [](const TRez& R) { return R.N == 0; }, {}},
    {"kombinacije",
     [](TUlaz&) {},
     [](const TRez&) { return true; },
     {{"K1", "150", "60", "40"}, {"Vlak", "-100", "20", "15"}, {"Tlak", "400", "5", "10"}}},
};

TSpojIzvjestaja Izracunaj(const TPrimjer& p) {
  TSpojIzvjestaja s;
  s.U = ZadaniUlaz();
  p.Izmijeni(s.U);
  if (!p.Kombinacije.empty()) {
    s.K = p.Kombinacije;
    ProracunKombinacija(s.U, s.K, s.O, s.R);
    // The body of the report is written for the governing combination.
    std::string greska;
    TUlaz Uk;
    IzracunajKombinaciju(s.U, s.K[s.O.Mjerodavna], Uk, s.R, greska);
    s.U = Uk;
    s.D.Ovojnica = &s.O;
    s.D.Kombinacije = s.K;
  } else {
    Proracun(s.U, s.R);
  }
  std::ostringstream t;
  TTekstIzlaz izlaz(t);
  NapisiIzvjestaj(izlaz, s.U, s.R, Datum, s.D);
  s.Tekst = t.str();
  return s;
}

std::vector<std::string> Celije(const std::string& red) {
  std::vector<std::string> c;
  std::size_t p = red.find(": ") + 2;
  for (;;) {
    const std::size_t q = red.find(" | ", p);
    c.push_back(red.substr(p, q == std::string::npos ? std::string::npos : q - p));
    if (q == std::string::npos) break;
    p = q + 3;
  }
  return c;
}

// The table of checks stands between the title block and section 1 and has one row per relevant
// check, in the calculation's order, with the governing row bold and the failing rows shaded;
// the verdict line names the governing check and its eta.
TEST(IzvjestajProvjerljiv, PregledProvjeraPrijeOdjeljka1) {
  for (const TPrimjer& p : Primjeri) {
    SCOPED_TRACE(p.Ime);
    const TSpojIzvjestaja s = Izracunaj(p);
    ASSERT_TRUE(s.R.Ok);
    ASSERT_TRUE(p.Doseze(s.R));
    const auto redovi = Redovi(s.Tekst);
    std::size_t i = 0;
    while (i < redovi.size() && redovi[i] != "Naslov 1: Pregled provjera") ++i;
    ASSERT_LT(i, redovi.size());
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(redovi[j].rfind("Naslov 1: ", 0), 0u);
    const bool kombinacije = !p.Kombinacije.empty();
    EXPECT_EQ(redovi[i + 1], kombinacije ? "Tablica 8" : "Tablica 7");
    ++i;
    while (redovi[i].rfind("Red", 0) != 0) ++i;
    ++i;  // the header row
    std::vector<std::vector<std::string>> tablica;
    std::vector<std::string> oblici;
    for (; redovi[i] != "Kraj tablice"; ++i) {
      tablica.push_back(Celije(redovi[i]));
      oblici.push_back(redovi[i].substr(0, redovi[i].find(':')));
    }
    const std::string presuda = redovi[i + 1];
    EXPECT_EQ(redovi[i + 2], "Naslov 1: 1. Opseg i model proračuna");

    // The relevant rows, in order, from the result or the envelope.
    std::vector<std::string> nazivi;
    std::vector<double> eta;
    std::vector<std::string> mjerodavne;  // each row's governing combination
    if (kombinacije) {
      for (const TRedOvojnice& r : s.O.Redovi)
        if (r.Mjerodavna()) {
          nazivi.push_back(r.Naziv);
          eta.push_back(r.Eta);
          mjerodavne.push_back(s.K[r.Kombinacija].Naziv);
        }
    } else {
      for (int k = 0; k < s.R.BrojProvjera; ++k)
        if (s.R.Provjere[k].Mjerodavna) {
          nazivi.push_back(s.R.Provjere[k].Naziv);
          eta.push_back(s.R.Provjere[k].Eta);
        }
    }
    ASSERT_EQ(tablica.size(), nazivi.size());
    const double maxEta = kombinacije ? s.O.MaxEta : s.R.MaxEta;
    int masnih = 0;
    for (std::size_t k = 0; k < tablica.size(); ++k) {
      SCOPED_TRACE(nazivi[k]);
      EXPECT_EQ(tablica[k][0], nazivi[k]);
      if (kombinacije) {
        EXPECT_EQ(tablica[k][2], mjerodavne[k]);
      }
      const std::string status = tablica[k].back();
      EXPECT_EQ(status, eta[k] > 1 ? "NE ZADOVOLJAVA" : "zadovoljava");
      EXPECT_EQ(oblici[k].find("sjena") != std::string::npos, eta[k] > 1);
      if (oblici[k].find("masno") != std::string::npos) {
        ++masnih;
        EXPECT_EQ(eta[k], maxEta);
        EXPECT_NE(presuda.find(nazivi[k]), std::string::npos) << presuda;
      }
    }
    EXPECT_EQ(masnih, 1);
    EXPECT_EQ(presuda.rfind("Odlomak: Mjerodavna provjera: ", 0), 0u) << presuda;
    EXPECT_NE(presuda.find(maxEta > 1 ? "spoj NE ZADOVOLJAVA." : "spoj zadovoljava."),
              std::string::npos)
        << presuda;
    if (kombinacije) {
      const std::string& naziv = s.K[s.O.Mjerodavna].Naziv;
      EXPECT_NE(presuda.find("kombinacija " + naziv), std::string::npos) << presuda;
    }
  }
}
}  // namespace
