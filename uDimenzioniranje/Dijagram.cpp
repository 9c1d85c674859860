#include "Dijagram.h"

#include <algorithm>
#include <cmath>

#include "Dimenzioniranje.h"
#include "Katalozi.h"
#include "Paralelno.h"
#include "Proracun.h"

const std::vector<std::string_view> NaziviParametaraDijagrama = {"tp", "hef", "sidro", "razred",
                                                                 "lambda"};

std::optional<TParametarDijagrama> ParametarDijagrama(std::string_view naziv) {
  for (std::size_t i = 0; i < NaziviParametaraDijagrama.size(); ++i)
    if (NaziviParametaraDijagrama[i] == naziv) return static_cast<TParametarDijagrama>(i);
  return std::nullopt;
}

std::string PopisParametaraDijagrama() {
  std::string s;
  for (std::size_t i = 0; i < NaziviParametaraDijagrama.size(); ++i)
    s += (i ? ", " : "") + std::string(NaziviParametaraDijagrama[i]);
  return s;
}

std::optional<TVelicinaDijagrama> VelicinaDijagrama(std::string_view naziv) {
  if (naziv == "eta") return TVelicinaDijagrama::Eta;
  if (naziv == "sjini") return TVelicinaDijagrama::Sjini;
  return std::nullopt;
}

namespace {

// The envelope of one point: eta of each row over the combinations, and whether it passes as
// the design search judges a candidate.
struct TTocka {
  bool Greska = false;
  bool Prolazi = false;
  std::vector<std::pair<TIdProvjere, double>> Redovi;  // relevant rows, largest eta
  TPrepreka Prepreka;  // when it fails: the check over 1 and the disqualifying warnings
  double Sjini = 0;    // the smallest S_j,ini over the combinations [Nmm/rad]
  double SjKruti = 0;  // the least S_j,ini of a rigid joint [Nmm/rad]
};

TTocka Izracunaj(const TUlaz& U, const std::vector<TOpterecenje>& L, double lambda) {
  TTocka t;
  TUlaz Uk = U;
  TRez R;
  double najveca = 0;
  unsigned upozorenja = 0;
  for (const TOpterecenje& o : L) {
    PostaviOpterecenje(Uk, {lambda * o.NEd, lambda * o.MEd, lambda * o.VEd, lambda * o.VEdy});
    Proracun(Uk, R);
    if (!R.Ok) {
      t.Greska = true;
      t.Redovi.clear();
      t.Prepreka.Greska = true;
      if (R.BrojGresaka > 0) t.Prepreka.TekstGreske = PorukaGreske(R.Greske[0]);
      return t;
    }
    najveca = std::max(najveca, R.MaxEta);
    upozorenja |= R.VrsteUpozorenja;
    t.Sjini = &o == &L.front() ? R.Sjini : std::min(t.Sjini, R.Sjini);
    t.SjKruti = R.SjKruti;
    for (int i = 0; i < R.BrojProvjera; ++i) {
      const TProvjera& P = R.Provjere[i];
      if (!P.Mjerodavna) continue;
      auto r = std::find_if(t.Redovi.begin(), t.Redovi.end(),
                            [&P](const auto& x) { return x.first == P.Id; });
      if (r == t.Redovi.end())
        t.Redovi.emplace_back(P.Id, P.Eta);
      else
        r->second = std::max(r->second, P.Eta);
    }
  }
  upozorenja &= UpozorenjaKojaIskljucuju;
  t.Prolazi = najveca <= 1 && upozorenja == 0;
  if (najveca > 1) {
    const auto r =
        std::max_element(t.Redovi.begin(), t.Redovi.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (r != t.Redovi.end()) {
      t.Prepreka.Prekoracenje = true;
      t.Prepreka.Provjera = OpisProvjere(r->first).Naziv;
      t.Prepreka.Eta = r->second;
    }
  }
  t.Prepreka.Upozorenja = upozorenja;
  return t;
}

// The candidates along the axis of p, every parameter but the load factor: the entered joint
// with the parameter at each point. Their axis values go to D.X, and the entered value to
// D.Trenutna when it lies on the axis.
std::vector<TKandidat> KandidatiOsi(const TUlaz& U, TParametarDijagrama p, TDijagram& D) {
  const TKandidat uneseni = KandidatUlaza(U);
  std::vector<TKandidat> v;
  const auto dodaj = [&](double x, const TKandidat& k) {
    D.X.push_back(x);
    v.push_back(k);
  };
  switch (p) {
    case TParametarDijagrama::Tp:
      for (double Tp : DebljinePloce) {
        TKandidat k = uneseni;
        k.Tp = Tp;
        dodaj(Tp, k);
        if (Tp == U.Tp) D.Trenutna = Tp;
      }
      break;
    case TParametarDijagrama::Hef: {
      // The grid of the design search, or as many of its steps spread over it, the first and
      // the last included, whatever the depth of the foundation.
      const long long n = BrojDubina(U, U.D, U.Th);
      const long long m = std::min<long long>(n, NajviseTocakaDubine);
      for (long long j = 0; j < m; ++j) {
        const long long i = m == n ? j : (j * (n - 1) + (m - 1) / 2) / (m - 1);
        TKandidat k = uneseni;
        k.Hef = Dubina(i);
        dodaj(k.Hef, k);
      }
      if (!D.X.empty() && U.Hef >= D.X.front() && U.Hef <= D.X.back()) D.Trenutna = U.Hef;
      break;
    }
    case TParametarDijagrama::Sidro:
      for (int s = 0; s < BrojSidara; ++s) {
        TKandidat k = uneseni;
        k.Sidro = s;
        IzvediGlavuIRupu(U, TablicaSidara[s].D, k.Dh, k.Th, k.D0);
        dodaj(s, k);
        if (uneseni.Sidro == s) D.Trenutna = s;
      }
      break;
    case TParametarDijagrama::Razred:
      for (int r = 0; r < BrojRazredaSidara; ++r) {
        TKandidat k = uneseni;
        k.Razred = r;
        dodaj(r, k);
        if (uneseni.Razred == r) D.Trenutna = r;
      }
      break;
    case TParametarDijagrama::Lambda:
      break;
  }
  return v;
}

// The load factors 0, 0.05, ..., 2 on the axis; the entered loads are the factor 1.
void FaktoriOsi(TDijagram& D) {
  for (int i = 0; i <= BrojKorakaFaktora; ++i) D.X.push_back(i * KorakFaktora);
  D.Trenutna = 1;
}

// Every point on the workers: the candidate's record, or for the load factor the entered joint
// with its loads scaled by the point's factor. A point writes only its own slot.
std::vector<TTocka> IzracunajTocke(const TUlaz& U, const std::vector<TOpterecenje>& L,
                                   const std::vector<double>& X,
                                   const std::vector<TKandidat>& kandidati, int niti) {
  std::vector<TTocka> tocke(X.size());
  ZaSvakiParalelno(
      X.size(), niti,
      [&](std::size_t i, std::size_t) {
        tocke[i] = kandidati.empty() ? Izracunaj(U, L, X[i])
                                     : Izracunaj(UlazKandidata(U, kandidati[i]), L, 1);
      },
      1);
  return tocke;
}

// One line per check row, in the order the rows first appear along the axis; a row that is not
// relevant at a point has no value there.
void SloziKrivulje(const std::vector<TTocka>& tocke, TDijagram& D) {
  const std::size_t n = tocke.size();
  for (std::size_t i = 0; i < n; ++i)
    for (const auto& [id, eta] : tocke[i].Redovi) {
      // The identity by an init-capture: clang before version 16 refuses a lambda that captures
      // a structured binding, and the fuzz build compiles with clang 14.
      auto k =
          std::find_if(D.Krivulje.begin(), D.Krivulje.end(),
                       [&trazeni = id](const TKrivuljaDijagrama& c) { return c.Id == trazeni; });
      if (k == D.Krivulje.end()) {
        D.Krivulje.push_back(
            {id, std::string(OpisProvjere(id).Naziv), std::vector<std::optional<double>>(n)});
        k = D.Krivulje.end() - 1;
      }
      k->Eta[i] = eta;
    }
}

// The passing factors from 0 up, judged as the design search judges a candidate (so a warning
// that voids the model ends them as a check over 1 does); the edge between the last passing
// point and the next is found in thousandths by halving, so the stated factor is the largest
// thousandth that passes.
void NadjiNajveciFaktor(const TUlaz& U, const std::vector<TOpterecenje>& L,
                        const std::vector<TTocka>& tocke, TDijagram& D) {
  const std::size_t n = tocke.size();
  std::size_t i = 0;
  while (i < n && tocke[i].Prolazi) ++i;
  if (i == n) {
    D.NajveciFaktor = D.X.back();
    D.IznadDva = true;
    return;
  }
  TPrepreka razlog = tocke[i].Prepreka;
  if (i > 0) {
    long a = std::lround(D.X[i - 1] * 1000), b = std::lround(D.X[i] * 1000);
    while (b - a > 1) {
      const long m = (a + b) / 2;
      TTocka t = Izracunaj(U, L, static_cast<double>(m) / 1000);
      if (t.Prolazi) {
        a = m;
      } else {
        b = m;
        razlog = std::move(t.Prepreka);
      }
    }
    D.NajveciFaktor = static_cast<double>(a) / 1000;
  }
  D.Ogranicenje = std::move(razlog);
}

}  // namespace

TDijagram IzracunajDijagram(const TUlaz& U, std::span<const TKombinacija> K, TParametarDijagrama p,
                            int niti, TVelicinaDijagrama velicina) {
  TDijagram D;
  D.Parametar = p;
  D.Velicina = velicina;
  D.Pridrzan = U.Pridrzan;
  std::vector<TOpterecenje> L;
  D.Greske = OpterecenjaKombinacija(U, K, L);
  if (!D.Greske.empty()) return D;
  if (velicina == TVelicinaDijagrama::Sjini && p == TParametarDijagrama::Lambda) {
    D.Greske = {PorukaKrutostiPremaFaktoru};
    return D;
  }

  std::vector<TKandidat> kandidati;
  if (p == TParametarDijagrama::Lambda)
    FaktoriOsi(D);
  else
    kandidati = KandidatiOsi(U, p, D);
  const std::vector<TTocka> tocke = IzracunajTocke(U, L, D.X, kandidati, niti);
  SloziKrivulje(tocke, D);
  if (p == TParametarDijagrama::Lambda) NadjiNajveciFaktor(U, L, tocke, D);
  if (velicina == TVelicinaDijagrama::Sjini) {
    constexpr double kNmPoRad = 1e6;  // Nmm/rad in a kNm/rad
    for (const TTocka& t : tocke) {
      D.Sjini.push_back(t.Greska ? std::nullopt : std::optional<double>(t.Sjini / kNmPoRad));
      if (!t.Greska) D.SjKruti = t.SjKruti / kNmPoRad;
    }
  }
  return D;
}
