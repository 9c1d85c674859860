#include "Katalozi.h"

#include <gtest/gtest.h>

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

TEST(Katalozi, PoljeKataloga) {
  const char* red = "HEA 140|133|140|5.5|8.5|12";
  EXPECT_EQ(PoljeKataloga(red, 0), "HEA 140");
  EXPECT_EQ(PoljeKataloga(red, 3), "5.5");
  EXPECT_EQ(PoljeKataloga(red, 5), "12");
  EXPECT_EQ(PoljeKataloga(red, 6), "");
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
