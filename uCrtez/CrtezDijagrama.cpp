#include "CrtezDijagrama.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Brojevi.h"
#include "Katalozi.h"
#include "Okvir.h"
#include "TekstPrepreke.h"

namespace {

// The plot area and the legend right of it [logical units].
constexpr double X0 = 100, X1 = 730, Y0 = 70, Y1 = 700;
constexpr double LegendaX = 750;

// Colours and dashes of the lines in turn, so that neighbouring lines differ: only colours that
// stand out on white, the pale ones of the sketches' areas would vanish as lines.
constexpr TBoja BojeKrivulja[] = {bPlava, bCrvena, bCrna, bZelena, bNarancasta, bLjubicasta};

// A line's number is placed at its highest point inside the plot; where numbers would cover one
// another (lines that meet, or leave the plot at its top together) the later one moves sideways
// to the nearest free place inside the plot.
struct TOznakaKrivulje {
  double x, y;
};
double SlobodniX(const std::vector<TOznakaKrivulje>& zauzete, double x, double y) {
  constexpr double Korak = 30;  // a two-digit number and a gap
  const auto slobodno = [&](double xi) {
    return std::none_of(zauzete.begin(), zauzete.end(), [&](const TOznakaKrivulje& o) {
      return std::abs(o.x - xi) < Korak && std::abs(o.y - y) < Korak;
    });
  };
  for (int i = 0; i < 12; ++i) {
    const double pomak = Korak * ((i + 1) / 2) * (i % 2 == 1 ? 1 : -1);
    const double xi = x + pomak;
    if (xi >= X0 + Korak / 2 && xi <= X1 && slobodno(xi)) return xi;
  }
  return x;
}

// The scale of the plot: the eta axis from 0 to the largest value rounded up to 0.5, at least
// 1.5 and at most 3 (larger values are cut at the top); the points spread over the width.
struct TMjerilo {
  double EtaMax, XMin, XMax;
  double Px(double x) const {
    return XMax > XMin ? X0 + (x - XMin) / (XMax - XMin) * (X1 - X0) : (X0 + X1) / 2;
  }
  double Py(double eta) const { return Y1 - std::min(eta, EtaMax) / EtaMax * (Y1 - Y0); }
};

TMjerilo MjeriloDijagrama(const TDijagram& D) {
  double najveca = 1;
  for (const TKrivuljaDijagrama& k : D.Krivulje)
    for (const std::optional<double>& e : k.Eta)
      if (e) najveca = std::max(najveca, *e);
  return {std::clamp(std::ceil(najveca * 2) / 2, 1.5, 3.0), D.X.front(), D.X.back()};
}

// The two axes.
void NacrtajOsi(TKonacnoPlatno& p) {
  p.Linija(bCrna, 2, X0, Y1, X1, Y1, false);
  p.Linija(bCrna, 2, X0, Y0, X0, Y1, false);
}

// A tick at every point with its label (a label that would run into the previous one is left
// out), and the title of the parameter's axis.
void NacrtajTockeOsiX(TKonacnoPlatno& p, const TDijagram& D, const TMjerilo& M) {
  double zadnjaOznaka = -1e9;
  for (std::size_t i = 0; i < D.X.size(); ++i) {
    const double x = M.Px(D.X[i]);
    p.Linija(bCrna, 1, x, Y1, x, Y1 + 6, false);
    const std::string oznaka = OznakaTocke(D, i);
    const double sirina = 14.0 * static_cast<double>(oznaka.size()) + 8;
    if (!oznaka.empty() && x - zadnjaOznaka >= sirina) {
      p.Tekst(oznaka, bCrna, x, Y1 + 10, true);
      zadnjaOznaka = x;
    }
  }
  p.Tekst(std::string(NaslovOsi(D.Parametar)), bCrna, (X0 + X1) / 2, Y1 + 44, true);
}

// Axes, the grid of eta and its numbers, the points' ticks and the axis titles.
void NacrtajOsiEta(TKonacnoPlatno& p, const TDijagram& D, const TMjerilo& M) {
  NacrtajOsi(p);
  for (double eta = 0; eta <= M.EtaMax + 1e-9; eta += 0.25) {
    const bool cijeli = std::fmod(eta, 0.5) < 1e-9;
    if (eta > 0) p.Linija(bSvijetloSiva, 1, X0, M.Py(eta), X1, M.Py(eta), false);
    if (cijeli) p.Tekst(BrojUTekst(eta, 1), bCrna, X0 - 50, M.Py(eta) - 12, false);
  }
  NacrtajTockeOsiX(p, D, M);
  p.Tekst("η", bCrna, X0 - 50, Y0 - 40, false);
}

// Marks the places from od to do_ at height y as taken by words, so that no line's number is
// put over them.
void Zauzmi(std::vector<TOznakaKrivulje>& oznake, double od, double do_, double y) {
  for (double x = od + 15; x < do_; x += 30) oznake.push_back({x, y});
}

// The limit 1.0 and the entered value; their words keep the lines' numbers off.
void NacrtajGranicuITrenutnu(TKonacnoPlatno& p, const TDijagram& D, const TMjerilo& M,
                             std::vector<TOznakaKrivulje>& oznake) {
  Zauzmi(oznake, X0 + 8, X0 + 140, M.Py(1) - 28);
  p.Linija(bCrvena, 2, X0, M.Py(1), X1, M.Py(1), true);
  p.Tekst("granica 1,0", bCrvena, X0 + 8, M.Py(1) - 28, false);
  if (!D.Trenutna) return;
  const double x = M.Px(*D.Trenutna);
  p.Linija(bSiva, 2, x, Y0, x, Y1, true);
  // Inside the plot at its top (above it stand the lines of the load factor's reserve), kept
  // off the legend at the right end.
  const double xt = std::clamp(x, X0 + 50, X1 - 50);
  p.Tekst("uneseno", bSiva, xt, Y0 + 4, true);
  Zauzmi(oznake, xt - 52, xt + 52, Y0 + 4);
}

// Line k, numbered at its largest point (where it leaves the plot, when it does) and in the
// legend.
void NacrtajKrivulju(TKonacnoPlatno& p, const TDijagram& D, const TMjerilo& M, std::size_t k,
                     std::vector<TOznakaKrivulje>& oznake) {
  const TKrivuljaDijagrama& c = D.Krivulje[k];
  const TBoja boja = BojeKrivulja[k % std::size(BojeKrivulja)];
  const bool crtkano = (k / std::size(BojeKrivulja)) % 2 == 1;
  std::size_t vrh = c.Eta.size();
  for (std::size_t i = 0; i < c.Eta.size(); ++i) {
    if (!c.Eta[i]) continue;
    const bool izvan = vrh < c.Eta.size() && *c.Eta[vrh] >= M.EtaMax;
    if (!izvan && (vrh == c.Eta.size() || *c.Eta[i] > *c.Eta[vrh])) vrh = i;
    if (i + 1 < c.Eta.size() && c.Eta[i + 1])
      p.Linija(boja, 2, M.Px(D.X[i]), M.Py(*c.Eta[i]), M.Px(D.X[i + 1]), M.Py(*c.Eta[i + 1]),
               crtkano);
    else if ((i == 0 || !c.Eta[i - 1]))
      p.Krug(boja, boja, M.Px(D.X[i]), M.Py(*c.Eta[i]), 4);  // a point without neighbours
  }
  const std::string broj = std::to_string(k + 1);
  if (vrh < c.Eta.size()) {
    // Inside the plot when the line leaves it at the top: above stand the lines of the reserve.
    const double y = std::max(M.Py(*c.Eta[vrh]) - 28, Y0 + 2);
    const double x = SlobodniX(oznake, M.Px(D.X[vrh]), y);
    oznake.push_back({x, y});
    p.Tekst(broj, boja, x, y, true);
  }
  const double y = Y0 + 30.0 * static_cast<double>(k);
  p.Linija(boja, 2, LegendaX, y + 12, LegendaX + 30, y + 12, crtkano);
  p.Tekst(broj + " " + c.Naziv, boja, LegendaX + 38, y, false);
}

// The stiffness against the parameter: S_j,ini in kNm/rad on a round scale (steps of 1, 2 or 5
// times a power of ten) up to a tenth above the largest of the curve and the rigid limit, the
// limit as a dashed red line with its value, the entered value, and the curve.
void NacrtajKrutost(TKonacnoPlatno& p, const TDijagram& D) {
  double najveca = D.SjKruti;
  for (const std::optional<double>& s : D.Sjini)
    if (s) najveca = std::max(najveca, *s);
  najveca = std::max(najveca * 1.1, 1.0);
  // The step of at most eight grid lines.
  const double red = std::pow(10, std::floor(std::log10(najveca / 8)));
  double korak = red;
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (najveca / (m * red) <= 8) {
      korak = m * red;
      break;
    }
  const TMjerilo M{std::ceil(najveca / korak) * korak, D.X.front(), D.X.back()};
  NacrtajOsi(p);
  for (double s = 0; s <= M.EtaMax + korak / 1000; s += korak) {
    if (s > 0) p.Linija(bSvijetloSiva, 1, X0, M.Py(s), X1, M.Py(s), false);
    const std::string broj = BrojUTekst(s, 0);
    p.Tekst(broj, bCrna, X0 - 8 - SirinaTeksta(broj), M.Py(s) - 12, false);
  }
  NacrtajTockeOsiX(p, D, M);
  p.Tekst("Sj,ini [kNm/rad]", bCrna, X0 - 90, Y0 - 40, false);

  const std::string okvir = D.Pridrzan ? "pridržani okvir" : "nepridržani okvir";
  if (D.SjKruti > 0) {
    p.Linija(bCrvena, 2, X0, M.Py(D.SjKruti), X1, M.Py(D.SjKruti), true);
    p.Tekst("granica krutog spoja " + BrojUTekst(D.SjKruti, 0) + " kNm/rad (" + okvir + ")",
            bCrvena, X0 + 8, M.Py(D.SjKruti) - 28, false);
  } else {
    p.Tekst("Spoj je krut za svaku krutost (" + okvir + ", lambda0 <= 0,5)", bCrvena, X0 + 8,
            Y0 - 40, false);
  }
  if (D.Trenutna) {
    const double x = M.Px(*D.Trenutna);
    p.Linija(bSiva, 2, x, Y0, x, Y1, true);
    p.Tekst("uneseno", bSiva, std::clamp(x, X0 + 50, X1 - 50), Y0 + 4, true);
  }
  for (std::size_t i = 0; i < D.Sjini.size(); ++i) {
    if (!D.Sjini[i]) continue;
    if (i + 1 < D.Sjini.size() && D.Sjini[i + 1])
      p.Linija(bPlava, 2, M.Px(D.X[i]), M.Py(*D.Sjini[i]), M.Px(D.X[i + 1]), M.Py(*D.Sjini[i + 1]),
               false);
    p.Krug(bPlava, bPlava, M.Px(D.X[i]), M.Py(*D.Sjini[i]), 4);
  }
  p.Linija(bPlava, 2, LegendaX, Y0 + 12, LegendaX + 30, Y0 + 12, false);
  p.Tekst("Sj,ini (najmanja po kombinacijama)", bPlava, LegendaX + 38, Y0, false);
}

}  // namespace

std::string_view NaslovOsi(TParametarDijagrama p) {
  switch (p) {
    case TParametarDijagrama::Tp:
      return "tp [mm]";
    case TParametarDijagrama::Hef:
      return "hef [mm]";
    case TParametarDijagrama::Sidro:
      return "sidro";
    case TParametarDijagrama::Razred:
      return "razred sidra";
    case TParametarDijagrama::Lambda:
      break;
  }
  return "faktor opterećenja λ";
}

std::string OznakaTocke(const TDijagram& D, std::size_t i) {
  const double x = D.X[i];
  switch (D.Parametar) {
    case TParametarDijagrama::Tp:
    case TParametarDijagrama::Hef:
      return BrojUTekst(x, 0);
    case TParametarDijagrama::Sidro:
      return std::string(TablicaSidara[static_cast<std::size_t>(x)].Naziv);
    case TParametarDijagrama::Razred:
      return std::string(RazrediSidara[static_cast<std::size_t>(x)].Naziv);
    case TParametarDijagrama::Lambda:
      break;
  }
  // Every fifth factor, 0,00, 0,25, ..., 2,00.
  return i % 5 == 0 ? BrojUTekst(x, 2) : std::string();
}

std::vector<std::string> TekstRezerve(const TDijagram& D) {
  if (D.Parametar != TParametarDijagrama::Lambda) return {};
  if (D.IznadDva) return {"Spoj zadovoljava i uz λ = 2,00"};
  const std::string razlog = TekstPrepreke(D.Ogranicenje);
  if (!D.NajveciFaktor) return {"Spoj ne zadovoljava ni bez opterećenja: " + razlog};
  return {"Najveći faktor koji zadovoljava: λ = " + BrojUTekst(*D.NajveciFaktor, 3),
          "Iznad njega: " + razlog};
}

void NacrtajDijagram(TPlatno& cilj, const TDijagram& D) {
  TKonacnoPlatno p(cilj);
  p.Pravokutnik(bBijela, bBijela, 0, 0, SirinaPlatna, VisinaPlatna);
  if (!D.Greske.empty()) {
    p.Tekst(D.Greske.front(), bCrvena, SirinaPlatna / 2.0, VisinaPlatna / 2.0, true);
    return;
  }
  if (D.X.empty()) {
    p.Tekst("Parametar nema vrijednosti u svom rasponu.", bCrna, SirinaPlatna / 2.0,
            VisinaPlatna / 2.0, true);
    return;
  }
  if (D.Velicina == TVelicinaDijagrama::Sjini) {
    NacrtajKrutost(p, D);
    return;
  }
  const TMjerilo M = MjeriloDijagrama(D);
  NacrtajOsiEta(p, D, M);
  std::vector<TOznakaKrivulje> oznake;
  NacrtajGranicuITrenutnu(p, D, M, oznake);
  for (std::size_t k = 0; k < D.Krivulje.size(); ++k) NacrtajKrivulju(p, D, M, k, oznake);

  const std::vector<std::string> rezerva = TekstRezerve(D);
  for (std::size_t i = 0; i < rezerva.size(); ++i)
    p.Tekst(rezerva[i], bCrna, X0, 4 + 30.0 * static_cast<double>(i), false);
}
