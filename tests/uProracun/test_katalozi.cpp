#include "Katalozi.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Brojevi.h"

TEST(Katalozi, SvojstvaCelika) {
  struct {
    int indeks;
    double t, fy, fu;
    const char* naziv;
  } redovi[] = {
      {2, 40, 355, 490, "S355"}, {2, 40.5, 335, 470, "S355"}, {0, 60, 215, 360, "S235"},
      {1, 45, 255, 410, "S275"}, {0, 15, 235, 360, "S235"},   {7, 10, 355, 490, "S355"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.indeks);
    const TCelik c = SvojstvaCelika(r.indeks, r.t);
    EXPECT_EQ(c.fy, r.fy);
    EXPECT_EQ(c.fu, r.fu);
    EXPECT_EQ(c.Naziv, r.naziv);
  }
}

// The sections were once a text table "designation|h|b|tw|tf|r" read by the number reader.
// The typed table must give the very bits that reading gave, row by row, in the same order:
// rows from each family (the first and last, and those with decimals) in their old text form.
TEST(Katalozi, TipiziranaTablicaProfilaJednakaTekstualnoj) {
  struct {
    int indeks;
    const char* tekst;
  } redovi[] = {
      {0, "HEA 100|96|100|5|8|12"},       {2, "HEA 140|133|140|5.5|8.5|12"},
      {11, "HEA 320|310|300|9|15.5|27"},  {16, "HEA 500|490|300|12|23|27"},
      {17, "HEB 100|100|100|6|10|12"},    {22, "HEB 200|200|200|9|15|18"},
      {25, "HEB 260|260|260|10|17.5|24"}, {33, "HEB 500|500|300|14.5|28|27"},
      {34, "IPE 200|200|100|5.6|8.5|12"}, {35, "IPE 220|220|110|5.9|9.2|12"},
      {40, "IPE 360|360|170|8|12.7|18"},  {43, "IPE 500|500|200|10.2|16|21"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst);
    std::vector<std::string> polja;
    std::stringstream ss(r.tekst);
    for (std::string p; std::getline(ss, p, '|');) polja.push_back(p);
    ASSERT_EQ(polja.size(), 6u);
    const TRedProfila& k = KatalogProfila[r.indeks];
    EXPECT_EQ(k.Naziv, polja[0]);
    const double dimenzije[] = {k.H, k.B, k.Tw, k.Tf, k.R};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dimenzije[i], TekstUBroj(polja[i + 1]).value());
  }

  // The order: 17 HEA, 17 HEB, 10 IPE, each family by its nominal depth, no row twice.
  ASSERT_EQ(KatalogProfila.size(), 44u);
  for (int i = 0; i < BrojProfila; ++i) {
    SCOPED_TRACE(i);
    const std::string_view porodica = i < 17 ? "HEA " : i < 34 ? "HEB " : "IPE ";
    EXPECT_EQ(KatalogProfila[i].Naziv.substr(0, 4), porodica);
    if (i == 0 || i == 17 || i == 34) continue;
    const auto dubina = [](std::string_view n) { return TekstUBroj(n.substr(4)).value(); };
    EXPECT_LT(dubina(KatalogProfila[i - 1].Naziv), dubina(KatalogProfila[i].Naziv));
  }
}

TEST(Katalozi, ProfiliCitajuSvaPolja) {
  const TProfil p = ProfilIzKataloga(22);
  EXPECT_EQ(p.Naziv, "HEB 200");
  EXPECT_EQ(p.H, 200);
  EXPECT_EQ(p.B, 200);
  EXPECT_EQ(p.Tw, 9);
  EXPECT_EQ(p.Tf, 15);
  EXPECT_EQ(p.R, 18);
  // Every row has six fields with positive numbers, and the flanges stay below 40 mm.
  for (int i = 0; i < BrojProfila; ++i) {
    SCOPED_TRACE(i);
    const TProfil q = ProfilIzKataloga(i);
    EXPECT_FALSE(q.Naziv.empty());
    EXPECT_GT(q.H, 0);
    EXPECT_GT(q.B, 0);
    EXPECT_GT(q.Tw, 0);
    EXPECT_GT(q.Tf, 0);
    EXPECT_LT(q.Tf, 40);
    EXPECT_GT(q.R, 0);
  }
  EXPECT_EQ(ProfilIzKataloga(0).Naziv, "HEA 100");
  EXPECT_EQ(ProfilIzKataloga(43).Naziv, "IPE 500");
  EXPECT_EQ(ProfilIzKataloga(33).Tf, 28);
  // An index outside the catalogue never reads outside it.
  EXPECT_EQ(ProfilIzKataloga(44).Naziv, "HEB 200");
  EXPECT_EQ(ProfilIzKataloga(-1).Naziv, "HEB 200");
}

TEST(Katalozi, ZadaniSpoj) {
  const TUlaz U = ZadaniUlaz();
  EXPECT_EQ(U.FyS, 235);
  EXPECT_EQ(U.FyP, 235);
  EXPECT_EQ(U.FuS, 360);
  EXPECT_EQ(U.FuP, 360);
  EXPECT_EQ(U.D, 24);
  EXPECT_EQ(U.As, 353);
  EXPECT_EQ(U.Mn, 21.5);
  EXPECT_EQ(U.Tpod, 4);
  EXPECT_EQ(U.Smat, 36);
  EXPECT_EQ(U.Fub, 800);
  EXPECT_EQ(U.Fyb, 640);
  EXPECT_EQ(U.Fck, 25);
  EXPECT_EQ(U.Razred, "8.8");
  EXPECT_EQ(U.Beton, "C25/30");
  EXPECT_EQ(U.Profil.Naziv, "HEB 200");
}

// The helpers keep the row; the steels follow a later change of the thickness they depend on.
TEST(Katalozi, OdabirSePamtiICelikSeIzvodiPonovo) {
  TUlaz U = ZadaniUlaz();
  PostaviCelikPloce(U, 2);
  EXPECT_EQ(U.Odabir.CelikP, 2);
  EXPECT_EQ(U.FyP, 355);
  U.Tp = 45;
  IzvediCelike(U);
  EXPECT_EQ(U.FyP, 335);
  EXPECT_EQ(U.FuP, 470);
  EXPECT_EQ(U.CelikP, "S355");
  PostaviProfil(U, 33);  // HEB 500, tf 28
  PostaviCelikStupa(U, 1);
  EXPECT_EQ(U.FyS, 275);
  EXPECT_EQ(U.CelikS, "S275");
}

// A row outside its catalogue gives the default row (kept as such), never a read outside.
TEST(Katalozi, RedIzvanKatalogaDajeZadaniRed) {
  TUlaz U = ZadaniUlaz();
  PostaviProfil(U, 44);
  PostaviCelikStupa(U, 3);
  PostaviCelikPloce(U, -1);
  PostaviSidro(U, 9);
  PostaviRazredSidra(U, -2);
  PostaviBeton(U, 7);
  EXPECT_EQ(U.Odabir.Profil, ZadaniProfil);
  EXPECT_EQ(U.Odabir.CelikS, ZadaniCelik);
  EXPECT_EQ(U.Odabir.CelikP, ZadaniCelik);
  EXPECT_EQ(U.Odabir.Sidro, ZadanoSidro);
  EXPECT_EQ(U.Odabir.Razred, ZadaniRazredSidra);
  EXPECT_EQ(U.Odabir.Beton, ZadaniBeton);
  EXPECT_EQ(U.Profil.Naziv, "HEB 200");
  EXPECT_EQ(U.CelikS, "S235");
  EXPECT_EQ(U.D, 24);
  EXPECT_EQ(U.Razred, "8.8");
  EXPECT_EQ(U.Beton, "C25/30");
}

// Nut widths across flats of ISO 4032, with the corner width e = 2 s / sqrt(3) they give: the
// mean nut diameter under punching and the room for the wrench read them from the table.
TEST(Katalozi, SirinaMaticePoKljucu) {
  struct {
    const char* naziv;
    double s;
  } redovi[] = {{"M12", 18}, {"M16", 24}, {"M20", 30}, {"M24", 36}, {"M27", 41},
                {"M30", 46}, {"M36", 55}, {"M42", 65}, {"M48", 75}};
  ASSERT_EQ(std::size(redovi), TablicaSidara.size());
  for (std::size_t i = 0; i < std::size(redovi); ++i) {
    SCOPED_TRACE(redovi[i].naziv);
    EXPECT_EQ(TablicaSidara[i].Naziv, redovi[i].naziv);
    EXPECT_EQ(TablicaSidara[i].S, redovi[i].s);
    TUlaz U = ZadaniUlaz();
    PostaviSidro(U, static_cast<int>(i));
    EXPECT_EQ(U.Smat, redovi[i].s);
    // The nut is wider than its anchor and its washer hole.
    EXPECT_GT(TablicaSidara[i].S, 1.4 * TablicaSidara[i].D);
  }
}
