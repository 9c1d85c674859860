#include "Pretraga.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "Katalozi.h"
#include "Proracun.h"

void PrimijeniKandidata(TUlaz& Uk, const TUlaz& U, const TKandidat& k) {
  Uk.Tp = k.Tp;
  PostaviCelikPloce(Uk, U.Odabir.CelikP);
  if (k.Sidro >= 0 && k.Sidro < BrojSidara) {
    PostaviSidro(Uk, k.Sidro);
  } else {
    Uk.Odabir.Sidro = U.Odabir.Sidro;
    Uk.D = U.D;
    Uk.As = U.As;
    Uk.Mn = U.Mn;
    Uk.Tpod = U.Tpod;
  }
  if (k.Razred >= 0 && k.Razred < BrojRazredaSidara) {
    PostaviRazredSidra(Uk, k.Razred);
  } else {
    Uk.Odabir.Razred = U.Odabir.Razred;
    Uk.Fub = U.Fub;
    Uk.Fyb = U.Fyb;
    Uk.Razred = U.Razred;
  }
  Uk.Hef = k.Hef;
  Uk.Dh = k.Dh;
  Uk.Th = k.Th;
  Uk.D0 = k.D0;
  Uk.Hp = k.Hp;
  Uk.Bp = k.Bp;
  Uk.Ax = k.Ax;
  Uk.Ay = k.Ay;
}

bool Prolazi(const TKontekst& C, const TKandidat& k, TRadnik& w) {
  PrimijeniKandidata(w.Uk, C.U, k);
  const std::size_t n = C.Opterecenja.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t i = (w.Prva + j) % n;
    PostaviOpterecenje(w.Uk, C.Opterecenja[i]);
    Proracun(w.Uk, w.R);
    if (!w.R.Ok || w.R.MaxEta > 1 || (w.R.VrsteUpozorenja & UpozorenjaKojaIskljucuju) != 0) {
      w.Prva = i;
      return false;
    }
  }
  return true;
}

TOcjena Ocijeni(const TKontekst& C, const TKandidat& k, TRadnik& w) {
  PrimijeniKandidata(w.Uk, C.U, k);
  TOcjena o;
  for (const TOpterecenje& L : C.Opterecenja) {
    PostaviOpterecenje(w.Uk, L);
    Proracun(w.Uk, w.R);
    if (!w.R.Ok) {
      o.Greska = true;
      return o;
    }
    o.MaxEta = std::max(o.MaxEta, w.R.MaxEta);
    o.Upozorenja |= w.R.VrsteUpozorenja & UpozorenjaKojaIskljucuju;
  }
  return o;
}

std::vector<TKandidat> Jezgre(const TUlaz& U, const TPostavkeDimenzioniranja& P) {
  std::vector<double> debljine = P.Debljine;
  if (debljine.empty()) debljine.assign(DebljinePloce.begin(), DebljinePloce.end());
  std::vector<int> sidra = P.Sidra, razredi = P.Razredi;
  if (sidra.empty())
    for (int s = 0; s < BrojSidara; ++s) sidra.push_back(s);
  if (razredi.empty())
    for (int r = 0; r < BrojRazredaSidara; ++r) razredi.push_back(r);
  std::vector<TKandidat> v;
  for (double Tp : debljine)
    for (int s : sidra) {
      if (s < 0 || s >= BrojSidara) continue;
      TKandidat k;
      k.Tp = Tp;
      k.Sidro = s;
      IzvediGlavuIRupu(U, TablicaSidara[s].D, k.Dh, k.Th, k.D0);
      k.Hp = U.Hp;
      k.Bp = U.Bp;
      k.Ax = U.Ax;
      k.Ay = U.Ay;
      for (int r : razredi) {
        if (r < 0 || r >= BrojRazredaSidara) continue;
        k.Razred = r;
        ZaSvakiHef(k.Th, U.Hf, [&](double Hef) {
          k.Hef = Hef;
          k.Masa = MasaCelika(k.Hp, k.Bp, k.Tp, TablicaSidara[s].D, Hef, U.Tg);
          v.push_back(k);
        });
      }
    }
  return v;
}

void PretraziJezgre(const TKontekst& C, std::vector<TKandidat> v, std::vector<TRadnik>& radnici,
                    std::vector<TKandidat>& prolaze, long long& ispitano) {
  std::sort(v.begin(), v.end(), JeftinijiOd);
  constexpr std::size_t Serija = 2048;
  std::vector<std::uint8_t> ishod;
  for (std::size_t od = 0; od < v.size() && prolaze.size() < BrojKandidata; od += Serija) {
    const std::size_t n = std::min(Serija, v.size() - od);
    ishod.assign(n, 0);
    NaRadnicima(n, radnici,
                [&](std::size_t i, TRadnik& w) { ishod[i] = Prolazi(C, v[od + i], w) ? 1 : 0; });
    ispitano += static_cast<long long>(n);
    for (std::size_t i = 0; i < n && prolaze.size() < BrojKandidata; ++i)
      if (ishod[i]) prolaze.push_back(v[od + i]);
  }
}

std::size_t Najjaci(const TKontekst& C, const std::vector<TKandidat>& v,
                    std::vector<TRadnik>& radnici) {
  std::vector<TOcjena> ocjene(v.size());
  NaRadnicima(v.size(), radnici,
              [&](std::size_t i, TRadnik& w) { ocjene[i] = Ocijeni(C, v[i], w); });
  std::size_t naj = 0;
  const auto kljuc = [&](std::size_t i) {
    return std::make_tuple(ocjene[i].Greska, ocjene[i].MaxEta, ocjene[i].Upozorenja != 0);
  };
  for (std::size_t i = 1; i < v.size(); ++i)
    if (kljuc(i) < kljuc(naj)) naj = i;
  return naj;
}
