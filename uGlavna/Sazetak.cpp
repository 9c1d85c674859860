#include "Sazetak.h"

#include <algorithm>
#include <cstddef>

#include "Brojevi.h"
#include "Iskoristenost.h"
#include "Konstante.h"
#include "Presuda.h"
#include "TekstoviIzvjestaja.h"
#include "ZnakoviUtf8.h"

namespace {
constexpr std::size_t SirinaNaziva = 34;

// The text padded with spaces on the right to `sirina` characters, or cut to its first
// `sirina` characters; the cut never splits a multi-byte letter.
std::string UStupacLijevo(const std::string& s, std::size_t sirina) {
  std::size_t znakova = 0;
  for (std::size_t i = 0; i < s.size(); ++znakova) {
    if (znakova == sirina) return s.substr(0, i);
    SljedeciZnakUtf8(s, i);
  }
  return s + std::string(sirina - znakova, ' ');
}

// Right-aligned in `sirina` characters; a longer text is kept whole and pushes the line on.
std::string UStupacDesno(const std::string& s, std::size_t sirina) {
  const std::size_t znakova = BrojZnakovaUtf8(s);
  return znakova >= sirina ? s : std::string(sirina - znakova, ' ') + s;
}

std::string Red(const std::string& naziv, const std::string& Ed, const std::string& Rd,
                const std::string& eta) {
  return UStupacLijevo(naziv, SirinaNaziva) + ' ' + UStupacDesno(Ed, 10) + ' ' +
         UStupacDesno(Rd, 10) + ' ' + UStupacDesno(eta, 7);
}

std::string Presuda(double MaxEta, unsigned vrsteUpozorenja) {
  // The verdict uses the exact value: 1.0004 shows as 1,000 and still fails.
  switch (PresudaSpoja(MaxEta, vrsteUpozorenja)) {
    case TPresuda::Zadovoljava:
      return "ZADOVOLJAVA";
    case TPresuda::ZadovoljavaUzUvjete:
      return "ZADOVOLJAVA UZ UVJETE";
    case TPresuda::NeZadovoljava:
      break;
  }
  return "NE ZADOVOLJAVA";
}
TVrstaReda VrstaPresude(double MaxEta, unsigned vrsteUpozorenja) {
  switch (PresudaSpoja(MaxEta, vrsteUpozorenja)) {
    case TPresuda::Zadovoljava:
      return TVrstaReda::Zadovoljava;
    case TPresuda::ZadovoljavaUzUvjete:
      return TVrstaReda::ZadovoljavaUzUvjete;
    case TPresuda::NeZadovoljava:
      break;
  }
  return TVrstaReda::NeZadovoljava;
}
// After a conditional verdict on one line: the assumptions that do not hold.
std::string UvjetiPresude(double MaxEta, unsigned vrsteUpozorenja) {
  if (PresudaSpoja(MaxEta, vrsteUpozorenja) != TPresuda::ZadovoljavaUzUvjete) return "";
  return " - nije ispunjeno: " + UvjetiModela(vrsteUpozorenja);
}
// The line after a conditional verdict that names the assumptions that do not hold.
std::string RedUvjeta(unsigned vrsteUpozorenja) {
  return "Nije ispunjeno: " + UvjetiModela(vrsteUpozorenja) +
         " - pretpostavka modela ne vrijedi (vidi upozorenja).";
}

// The verdict line: the largest utilisation, and for an exhausted resistance the check that
// has none, then the verdict.
std::string RedPresude(double MaxEta, unsigned vrsteUpozorenja, std::string_view mjerodavna,
                       const std::string& kombinacija) {
  return "Najveća iskorištenost: " + TekstNajveceIskoristenosti(MaxEta, mjerodavna) +
         (kombinacija.empty() ? "" : " (" + kombinacija + ")") + "  -  " +
         Presuda(MaxEta, vrsteUpozorenja);
}
std::string_view NazivMjerodavne(const TRez& R) {
  const int i = MjerodavnaProvjera(R);
  return i >= 0 ? R.Provjere[i].Naziv : std::string_view();
}
// The governing check of the envelope: the first relevant row that reaches its largest
// utilisation; empty when none does.
std::string NazivMjerodavne(const TOvojnica& O) {
  for (const TRedOvojnice& P : O.Redovi)
    if (P.Mjerodavna() && O.MaxEta > 0 && P.Eta == O.MaxEta) return P.Naziv;
  return "";
}
std::string RedPresude(const TRez& R) {
  return RedPresude(R.MaxEta, R.VrsteUpozorenja, NazivMjerodavne(R), "");
}

const std::string NaslovGresaka = "POGREŠKE U ULAZNIM PODACIMA";

// The stiffness line: S_j,ini and S_j of one combination (kNm/rad, whole numbers), and the
// class with the frame and the limit it was classified against, which do not depend on the
// loads. A statement, never a check: it changes neither the verdict nor the exit status.
std::string RedKrutosti(const TRez& R, const TStanjeKombinacije& S, const std::string& naziv) {
  const auto kNm = [](double Nmm) { return BrojUTekst(Nmm / NmmUKNm, 0) + " kNm/rad"; };
  std::string t = "Krutost spoja";
  if (!naziv.empty()) t += " [" + naziv + "]";
  t += ": Sj,ini = " + kNm(S.Sjini) + ", ";
  t += S.SjOdredjen ? "Sj = " + kNm(S.Sj) + " (mi = " + BrojUTekst(S.mi, 3) + ")"
                    : std::string("Sj se ne određuje (MEd > Mj,Rd)");
  t += S.Kruti ? " - kruti (" : " - polukruti (";
  t += R.Pridrzan ? "pridržani okvir, " : "nepridržani okvir, ";
  if (R.Pridrzan && R.SjKruti == 0)
    t += "lambda0 = " + BrojUTekst(R.lambda0, 3) + " <= 0,5)";
  else
    t += "granica " + kNm(R.SjKruti) + ")";
  return t;
}

// Anchors between the flanges make a nominally pinned base: no rotational stiffness to state.
const std::string RedZglobnogSpoja = "Krutost spoja: zglobni spoj (sidra između pojasnica)";

TStanjeKombinacije KrutostRezultata(const TRez& R) {
  TStanjeKombinacije S;
  S.Sjini = R.Sjini;
  S.Sj = R.Sj;
  S.mi = R.mi;
  S.SjOdredjen = R.SjOdredjen;
  S.Kruti = R.Kruti;
  return S;
}

// The lines without their kinds.
std::vector<std::string> SamoTekst(std::vector<TRedSazetka> redovi) {
  std::vector<std::string> tekst;
  for (TRedSazetka& r : redovi) tekst.push_back(std::move(r.Tekst));
  return tekst;
}
}  // namespace

std::array<std::string_view, 7> CelijeReda(const TRedProvjere& r) {
  return {r.Provjera, r.Tocka, r.Ed, r.Rd, r.Jedinica, r.Eta, r.Kombinacija};
}

TTablicaSazetka TablicaSazetka(const TOvojnica& O, std::span<const TKombinacija> K, const TRez& R) {
  if (K.size() == 1) return TablicaSazetka(R);
  TTablicaSazetka T;
  T.Kombinacije = true;
  if (!O.Ok) {
    T.Ispod.push_back({NaslovGresaka + ":", TVrstaReda::Greska});
    for (const TGreskaOvojnice& g : O.Greske)
      T.Ispod.push_back({" - " + g.Poruka, TVrstaReda::Greska});
    return T;
  }
  T.Rezultat = true;
  const auto naziv = [&](int k) -> const std::string& { return K[k].Naziv; };
  bool mjerodavan = false;  // the first row reaching the largest utilisation governs
  for (const TRedOvojnice& P : O.Redovi) {
    if (!P.Mjerodavna()) continue;
    const bool ovaj = !mjerodavan && O.MaxEta > 0 && P.Eta == O.MaxEta;
    mjerodavan = mjerodavan || ovaj;
    // The row's state with the warnings of its governing combination; an envelope that keeps no
    // states (put together by hand) lends it the warnings of every combination.
    const std::size_t k = static_cast<std::size_t>(P.Kombinacija);
    const unsigned vrste =
        k < O.Kombinacije.size() ? O.Kombinacije[k].VrsteUpozorenja : O.VrsteUpozorenja;
    T.Provjere.push_back({P.Naziv, NormaITocka(P.Id), TekstDjelovanja(P.Ed, P.Jedinica),
                          BrojUTekst(P.Rd, 2), TekstIskoristenosti(P.Eta), P.Jedinica,
                          naziv(P.Kombinacija), PresudaSpoja(P.Eta, vrste), P.Eta > 1, ovaj});
  }
  T.Ispod.push_back(
      {RedPresude(O.MaxEta, O.VrsteUpozorenja, NazivMjerodavne(O), naziv(O.Mjerodavna)),
       VrstaPresude(O.MaxEta, O.VrsteUpozorenja)});
  if (PresudaSpoja(O.MaxEta, O.VrsteUpozorenja) == TPresuda::ZadovoljavaUzUvjete)
    T.Ispod.push_back({RedUvjeta(O.VrsteUpozorenja), TVrstaReda::ZadovoljavaUzUvjete});
  if (IzmeduPojasnica(R.Raspored.Vrsta))
    T.Ispod.push_back({RedZglobnogSpoja});
  else if (O.Krutost >= 0 && O.Kombinacije[O.Krutost].Sjini > 0)
    T.Ispod.push_back({RedKrutosti(R, O.Kombinacije[O.Krutost], naziv(O.Krutost))});
  for (const TUpozorenjeOvojnice& u : O.Upozorenja) {
    T.Ispod.push_back({"UPOZORENJE: " + u.Tekst + " [" + PopisKombinacija(K, u.Kombinacije) + "]",
                       TVrstaReda::Upozorenje});
  }
  return T;
}

std::vector<TRedSazetka> RedoviSazetka(const TOvojnica& O, std::span<const TKombinacija> K,
                                       const TRez& R) {
  return RedoviSazetka(TablicaSazetka(O, K, R));
}

std::vector<std::string> IspisiSazetak(const TOvojnica& O, std::span<const TKombinacija> K,
                                       const TRez& R) {
  return SamoTekst(RedoviSazetka(O, K, R));
}

TTablicaSazetka TablicaSazetka(const TRez& R) {
  TTablicaSazetka T;
  if (!R.Ok) {
    T.Ispod.push_back({NaslovGresaka + ":", TVrstaReda::Greska});
    const int n = std::clamp(R.BrojGresaka, 0, MaxGresaka);
    for (int i = 0; i < n; ++i)
      T.Ispod.push_back({" - " + std::string(PorukaGreske(R.Greske[i])), TVrstaReda::Greska});
    return T;
  }
  T.Rezultat = true;
  const int mjerodavna = MjerodavnaProvjera(R);
  const int np = std::clamp(R.BrojProvjera, 0, MaxProvjera);
  for (int i = 0; i < np; ++i) {
    const TProvjera& P = R.Provjere[i];
    if (!P.Mjerodavna) continue;
    T.Provjere.push_back({std::string(P.Naziv), NormaITocka(P.Id),
                          TekstDjelovanja(P.Ed, P.Jedinica), BrojUTekst(P.Rd, 2),
                          TekstIskoristenosti(P.Eta), std::string(P.Jedinica), "",
                          PresudaSpoja(P.Eta, R.VrsteUpozorenja), P.Eta > 1, i == mjerodavna});
  }
  T.Ispod.push_back({RedPresude(R), VrstaPresude(R.MaxEta, R.VrsteUpozorenja)});
  if (PresudaSpoja(R) == TPresuda::ZadovoljavaUzUvjete)
    T.Ispod.push_back({RedUvjeta(R.VrsteUpozorenja), TVrstaReda::ZadovoljavaUzUvjete});
  // A record without a stiffness (its stage never ran) has no line.
  if (IzmeduPojasnica(R.Raspored.Vrsta))
    T.Ispod.push_back({RedZglobnogSpoja});
  else if (R.Sjini > 0)
    T.Ispod.push_back({RedKrutosti(R, KrutostRezultata(R), "")});
  const int nu = std::clamp(R.BrojUpozorenja, 0, MaxUpozorenja);
  for (int i = 0; i < nu; ++i)
    T.Ispod.push_back({"UPOZORENJE: " + R.Upozorenja[i], TVrstaReda::Upozorenje});
  return T;
}

std::vector<TRedSazetka> RedoviSazetka(const TTablicaSazetka& T) {
  if (!T.Rezultat) return T.Ispod;
  // With combinations each row names its governing one in a fifth column.
  const auto kombinacija = [&](const std::string& k) { return T.Kombinacije ? "  " + k : ""; };
  std::vector<TRedSazetka> redovi;
  redovi.push_back({Red("Provjera", "Ed", "Rd", "eta") + kombinacija("Kombinacija")});
  for (const TRedProvjere& P : T.Provjere)
    redovi.push_back({Red(P.Provjera, P.Ed, P.Rd, P.Eta) + kombinacija(P.Kombinacija),
                      P.Pada ? TVrstaReda::Pada : TVrstaReda::Obican, P.Mjerodavan});
  redovi.push_back({""});
  redovi.insert(redovi.end(), T.Ispod.begin(), T.Ispod.end());
  return redovi;
}

std::vector<TRedSazetka> RedoviSazetka(const TRez& R) {
  return RedoviSazetka(TablicaSazetka(R));
}

std::vector<std::string> IspisiSazetak(const TRez& R) {
  return SamoTekst(RedoviSazetka(R));
}

std::string TablicaUTsv(const TTablicaSazetka& T, std::span<const int> redovi) {
  std::string tsv;
  const auto dodaj = [&tsv](const auto& celije) {
    bool prva = true;
    for (const auto& c : celije) {
      if (!prva) tsv += '\t';
      prva = false;
      for (const char z : c) tsv += (z == '\t' || z == '\n' || z == '\r') ? ' ' : z;
    }
    tsv += '\n';
  };
  dodaj(StupciSazetka);
  if (redovi.empty()) {
    for (const TRedProvjere& r : T.Provjere) dodaj(CelijeReda(r));
  } else {
    for (const int i : redovi)
      if (i >= 0 && i < static_cast<int>(T.Provjere.size())) dodaj(CelijeReda(T.Provjere[i]));
  }
  return tsv;
}

TTablicaSazetka TablicaBezRezultata(const std::vector<std::string>& poruke) {
  TTablicaSazetka T;
  T.Ispod = RedoviBezRezultata(poruke);
  return T;
}

std::vector<TRedSazetka> RedoviBezRezultata(const std::vector<std::string>& poruke) {
  std::vector<TRedSazetka> redovi{
      {"NEMA REZULTATA: ispravite označena polja.", TVrstaReda::Greska}};
  for (const std::string& p : poruke) redovi.push_back({" - " + p, TVrstaReda::Greska});
  return redovi;
}

std::string PresudaSazetka(const TRez& R) {
  if (!R.Ok) return NaslovGresaka;
  std::string s = RedPresude(R);
  // An exhausted resistance already names its check.
  const std::string_view mjerodavna = NazivMjerodavne(R);
  if (!mjerodavna.empty() && !NosivostIscrpljena(R.MaxEta))
    s += " (mjerodavno: " + std::string(mjerodavna) + ")";
  return s + UvjetiPresude(R.MaxEta, R.VrsteUpozorenja);
}

std::string PresudaSazetka(const TOvojnica& O, std::span<const TKombinacija> K, const TRez& R) {
  if (K.size() == 1) return PresudaSazetka(R);
  if (!O.Ok) return NaslovGresaka;
  if (O.Mjerodavna < 0 || O.Mjerodavna >= static_cast<int>(K.size()))
    return Presuda(O.MaxEta, O.VrsteUpozorenja);
  const std::string mjerodavna = NazivMjerodavne(O);
  const std::string s = RedPresude(O.MaxEta, O.VrsteUpozorenja, mjerodavna, K[O.Mjerodavna].Naziv);
  const std::string uvjeti = UvjetiPresude(O.MaxEta, O.VrsteUpozorenja);
  if (mjerodavna.empty() || NosivostIscrpljena(O.MaxEta)) return s + uvjeti;
  return s + " (mjerodavno: " + mjerodavna + ")" + uvjeti;
}

std::string KlasaKrutosti(const TOvojnica& O) {
  if (!O.Ok || O.Krutost < 0) return {};
  const TStanjeKombinacije& S = O.Kombinacije[O.Krutost];
  if (!(S.Sjini > 0)) return {};
  return std::string("Spoj: ") + (S.Kruti ? "kruti" : "polukruti") +
         " (Sj,ini = " + BrojUTekst(S.Sjini / NmmUKNm, 0) + " kNm/rad)";
}
