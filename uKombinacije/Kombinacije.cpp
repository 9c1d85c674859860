#include "Kombinacije.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "Brojevi.h"
#include "Proracun.h"
#include "ZnakoviUnicode.h"
#include "ZnakoviUtf8.h"

namespace {

// The lower-case letter of a capital of Latin-1 or Latin Extended-A (U+00C0..U+017F), the
// blocks that hold every letter of the Central European alphabets; other characters unchanged.
char32_t MaloSlovo(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // U+0100..U+0137 and U+014A..U+0177: capital even, small odd; U+0139..U+0148 and
  // U+0179..U+017E: capital odd, small even; U+0178 is Y with diaeresis.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c : c + 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  return c;
}

constexpr int NajviseNavedenihGresaka = MaxGresaka;

// The error list of the envelope, cut after NajviseNavedenihGresaka with a line that counts the
// rest, so that 100 000 bad cells do not flood the summary.
struct TGreskeOvojnice {
  std::vector<TGreskaOvojnice>& Greske;
  int Preskoceno = 0;
  void Dodaj(std::string tekst, int kombinacija = -1,
             std::optional<TIdGreske> greska = std::nullopt) {
    if (static_cast<int>(Greske.size()) < NajviseNavedenihGresaka)
      Greske.push_back({std::move(tekst), kombinacija, greska});
    else
      ++Preskoceno;
  }
  void Zakljuci() {
    if (Preskoceno > 0)
      Greske.push_back({"Nenavedenih pogrešaka: " + std::to_string(Preskoceno) + ".", -1});
  }
};

// Why the name of K[i] cannot stand (a bad name, or one that an earlier combination carries,
// remembered in `prvi` by its key), or an empty text.
std::string PorukaNaziva(std::span<const TKombinacija> K, std::size_t i,
                         std::unordered_map<std::string, std::size_t>& prvi) {
  if (std::string razlog = ProvjeriNazivKombinacije(K[i].Naziv); !razlog.empty())
    return "Kombinacija " + std::to_string(i + 1) + ": " + razlog + ".";
  const auto [it, nov] = prvi.emplace(KljucNazivaKombinacije(K[i].Naziv), i);
  if (!nov)
    return "Kombinacija " + std::to_string(i + 1) + ": naziv \"" + TekstUPoruci(K[i].Naziv) +
           "\" već nosi kombinacija " + std::to_string(it->second + 1) +
           " (velika i mala slova se ne razlikuju).";
  return {};
}

std::string PorukaCelije(const TKombinacija& K, int s) {
  return "Neispravan broj u kombinaciji \"" + TekstUPoruci(K.Naziv) + "\", stupac " +
         std::string(NaziviStupacaKombinacije[s]) + ": \"" + TekstUPoruci(TekstStupca(K, s)) +
         "\".";
}

}  // namespace

const std::string& TekstStupca(const TKombinacija& K, int s) {
  return s == sNEd ? K.NEd : s == sMEd ? K.MEd : s == sVEd ? K.VEd : K.VEdy;
}

std::string& TekstStupca(TKombinacija& K, int s) {
  return s == sNEd ? K.NEd : s == sMEd ? K.MEd : s == sVEd ? K.VEd : K.VEdy;
}

bool ImaPosmikY(std::span<const TKombinacija> K) {
  for (const TKombinacija& k : K)
    if (k.VEdy != PrazanVEdy) return true;
  return false;
}

std::string ZadaniNazivKombinacije(int i) {
  std::string naziv = "K";  // appended, not "K" + ...: GCC 12 -O3 warns falsely on the latter
  naziv += std::to_string(i + 1);
  return naziv;
}

std::string ProvjeriNazivKombinacije(std::string_view naziv) {
  if (naziv.empty()) return "naziv je prazan";
  // The name as a message quotes it: escaped and cut, never the raw bytes.
  const std::string tekst = TekstUPoruci(naziv);
  for (std::size_t i = 0; i < naziv.size();) {
    const char32_t c = SljedeciZnakUtf8(naziv, i).value_or(ZamjenskiZnak);
    if (c == '\n' || c == '\r') return "naziv sadrži prijelom retka";
    // C0 controls, DEL, and the C1 controls U+0080..U+009F.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return "naziv sadrži kontrolni znak";
    // An invisible character (a zero-width space, a direction override, a byte order mark)
    // makes a name that looks like another one, or reads backwards, without being it.
    if (ZnakOblikovanja(c))
      return "naziv \"" + tekst + "\" sadrži nevidljivi znak oblikovanja " + KodZnaka(c);
  }
  if (naziv.find(';') != std::string_view::npos) return "naziv \"" + tekst + "\" sadrži znak \";\"";
  if (const std::size_t n = BrojZnakovaUtf8(naziv); n > NajduljiNazivKombinacije)
    return "naziv \"" + tekst + "\" ima " + std::to_string(n) + " znakova, a smije najviše " +
           std::to_string(NajduljiNazivKombinacije);
  return {};
}

std::string KljucNazivaKombinacije(std::string_view ulaz) {
  // A letter typed as a base and a combining mark is the composed letter.
  const std::string naziv = SastavljeniZnakovi(ulaz);
  std::string k;
  k.reserve(naziv.size());
  for (std::size_t i = 0; i < naziv.size();) {
    const std::size_t pocetak = i;
    const std::optional<char32_t> c = SljedeciZnakUtf8(naziv, i);
    // Only characters below U+0800 have a case pair in the blocks folded here; any other
    // character, and a byte that is not one, stays as it is.
    if (c && *c < 0x800)
      DodajZnakUtf8(k, MaloSlovo(*c));
    else
      k.append(naziv, pocetak, i - pocetak);
  }
  return k;
}

std::string UredjeniNazivKombinacije(std::string_view naziv) {
  while (!naziv.empty() && (naziv.front() == ' ' || naziv.front() == '\t')) naziv.remove_prefix(1);
  while (!naziv.empty() && (naziv.back() == ' ' || naziv.back() == '\t')) naziv.remove_suffix(1);
  return SastavljeniZnakovi(naziv);
}

std::string PopisKombinacija(std::span<const TKombinacija> K, std::span<const int> indeksi,
                             std::size_t najvise) {
  std::string popis;
  const std::size_t n = std::min(indeksi.size(), najvise);
  for (std::size_t i = 0; i < n; ++i)
    popis += (i ? ", " : "") + K[static_cast<std::size_t>(indeksi[i])].Naziv;
  if (indeksi.size() > n) popis += " i još " + std::to_string(indeksi.size() - n);
  return popis;
}

std::string ProvjeriKombinacije(std::span<const TKombinacija> K) {
  if (K.empty()) return "Spoj mora imati barem jednu kombinaciju opterećenja.";
  if (K.size() > static_cast<std::size_t>(NajviseKombinacija))
    return "Spoj smije imati najviše " + std::to_string(NajviseKombinacija) +
           " kombinacija opterećenja, a zadano ih je " + std::to_string(K.size()) + ".";
  std::unordered_map<std::string, std::size_t> prvi;
  prvi.reserve(K.size());
  for (std::size_t i = 0; i < K.size(); ++i)
    if (std::string razlog = PorukaNaziva(K, i, prvi); !razlog.empty()) return razlog;
  return {};
}

std::vector<TGreskaCelije> GreskeCelija(std::span<const TKombinacija> K) {
  std::vector<TGreskaCelije> greske;
  std::unordered_map<std::string, std::size_t> prvi;
  prvi.reserve(K.size());
  for (std::size_t i = 0; i < K.size(); ++i) {
    const int k = static_cast<int>(i);
    if (std::string razlog = PorukaNaziva(K, i, prvi); !razlog.empty())
      greske.push_back({k, StupacNaziva, std::move(razlog)});
    for (int s = sNEd; s <= sVEdy; ++s)
      if (!TekstUBroj(TekstStupca(K[i], s))) greske.push_back({k, s, PorukaCelije(K[i], s)});
  }
  return greske;
}

std::string SlobodanNazivKombinacije(std::span<const TKombinacija> K) {
  std::unordered_set<std::string> zauzeti;
  for (const TKombinacija& k : K) zauzeti.insert(KljucNazivaKombinacije(k.Naziv));
  for (int i = 0;; ++i)
    if (std::string naziv = ZadaniNazivKombinacije(i);
        !zauzeti.count(KljucNazivaKombinacije(naziv)))
      return naziv;
}

std::optional<TOpterecenje> OpterecenjeKombinacije(const TKombinacija& K, int* stupac) {
  double v[BrojStupacaOpterecenja];
  for (int s = sNEd; s <= sVEdy; ++s) {
    const std::optional<double> x = TekstUBroj(TekstStupca(K, s));
    if (!x) {
      if (stupac) *stupac = s;
      return std::nullopt;
    }
    v[s] = *x;
  }
  return TOpterecenje{v[sNEd], v[sMEd], v[sVEd], v[sVEdy]};
}

std::vector<std::string> PorukeGresaka(const TOvojnica& O) {
  std::vector<std::string> poruke;
  poruke.reserve(O.Greske.size());
  for (const TGreskaOvojnice& g : O.Greske) poruke.push_back(g.Poruka);
  return poruke;
}

std::vector<std::string> OpterecenjaKombinacija(const TUlaz& U, std::span<const TKombinacija> K,
                                                std::vector<TOpterecenje>& L) {
  TOvojnica O;
  TRez R;
  ProracunKombinacija(U, K, O, R);
  if (!O.Greske.empty()) return PorukeGresaka(O);
  L.clear();
  for (const TKombinacija& k : K) L.push_back(*OpterecenjeKombinacije(k));
  return {};
}

bool IzracunajKombinaciju(const TUlaz& U, const TKombinacija& K, TUlaz& Uk, TRez& R,
                          std::string& greska) {
  int s = 0;
  const std::optional<TOpterecenje> O = OpterecenjeKombinacije(K, &s);
  if (!O) {
    greska = PorukaCelije(K, s);
    return false;
  }
  greska.clear();
  Uk = U;
  PostaviOpterecenje(Uk, *O);
  Proracun(Uk, R);
  return true;
}

namespace {

void IsprazniOvojnicu(TOvojnica& O) {
  O.Ok = false;
  O.Greske.clear();
  O.Redovi.clear();
  O.Upozorenja.clear();
  O.VrsteUpozorenja = 0;
  O.Kombinacije.clear();
  O.Mjerodavna = -1;
  O.MaxEta = 0;
  O.Krutost = -1;
}

// The geometry is the same for every combination: its errors are told once, before the cells.
// Then the loads of each combination, or the error of the cell that is no number.
void ProvjeriGeometrijuIOpterecenja(const TUlaz& U, std::span<const TKombinacija> K, TRez& R,
                                    TGreskeOvojnice& greske,
                                    std::vector<TOpterecenje>& opterecenja) {
  R.Isprazni();
  PocetakProracuna(U, R);
  for (int i = 0; i < R.BrojGresaka; ++i)
    greske.Dodaj(std::string(PorukaGreske(R.Greske[i])), -1, R.Greske[i]);

  const int n = static_cast<int>(opterecenja.size());
  for (int k = 0; k < n; ++k) {
    int s = 0;
    if (const std::optional<TOpterecenje> L = OpterecenjeKombinacije(K[k], &s))
      opterecenja[k] = *L;
    else
      greske.Dodaj(PorukaCelije(K[k], s), k);
  }
}

// The check rows of combination k into the envelope. The rows come in the calculation's order,
// some left out; a row not seen before goes after the row before it, so that the envelope keeps
// that order.
void DodajRedove(const TRez& R, int k, TOvojnica& O) {
  // The rows come in the order of their identities, some left out, and the envelope keeps that
  // order: a row not seen before goes before the first row of a later identity.
  std::size_t poz = 0;
  TStanjeKombinacije& stanje = O.Kombinacije[k];
  stanje.MaxEta = R.MaxEta;
  double najveca = 0;
  for (int i = 0; i < R.BrojProvjera; ++i) {
    const TProvjera& P = R.Provjere[i];
    std::size_t j = poz;
    while (j < O.Redovi.size() && O.Redovi[j].Id < P.Id) ++j;
    if (j == O.Redovi.size() || O.Redovi[j].Id != P.Id) {
      TRedOvojnice novi;
      novi.Id = P.Id;
      novi.Naziv = P.Naziv;
      novi.Norma = P.Norma;
      novi.Jedinica = P.Jedinica;
      O.Redovi.insert(O.Redovi.begin() + static_cast<std::ptrdiff_t>(j), std::move(novi));
      // Rare (a row first seen): the rows the earlier combinations point at move on by one.
      for (int m = 0; m < k; ++m)
        if (O.Kombinacije[m].Red >= static_cast<int>(j)) ++O.Kombinacije[m].Red;
      if (stanje.Red >= static_cast<int>(j)) ++stanje.Red;
    }
    poz = j + 1;
    if (!P.Mjerodavna) continue;
    TRedOvojnice& red = O.Redovi[j];
    if (red.Kombinacija < 0 || P.Eta > red.Eta) {
      red.Kombinacija = k;
      red.Ed = P.Ed;
      red.Rd = P.Rd;
      red.Eta = P.Eta;
    }
    if (stanje.Red < 0 || P.Eta > najveca) {
      stanje.Red = static_cast<int>(j);
      najveca = P.Eta;
    }
  }
}

// The warnings of combination k (of n) into the envelope, each with the combinations that raise
// it.
void DodajUpozorenja(const TRez& R, int k, int n, TOvojnica& O) {
  for (int i = 0; i < R.BrojUpozorenja; ++i) {
    const std::string& tekst = R.Upozorenja[i];
    std::size_t j = 0;
    while (j < O.Upozorenja.size() && O.Upozorenja[j].Tekst != tekst) ++j;
    if (j == O.Upozorenja.size()) {
      O.Upozorenja.push_back({tekst, {}});
      // Room for every later combination at once: the list never grows while the
      // combinations are taken in.
      O.Upozorenja.back().Kombinacije.reserve(static_cast<std::size_t>(n - k));
    }
    O.Upozorenja[j].Kombinacije.push_back(k);
  }
}

// The stiffness of combination k, and whether it is the least so far.
void DodajKrutost(const TRez& R, int k, TOvojnica& O) {
  TStanjeKombinacije& S = O.Kombinacije[static_cast<std::size_t>(k)];
  S.Sjini = R.Sjini;
  S.Sj = R.Sj;
  S.mi = R.mi;
  S.SjOdredjen = R.SjOdredjen;
  S.Kruti = R.Kruti;
  if (O.Krutost < 0 || R.Sjini < O.Kombinacije[static_cast<std::size_t>(O.Krutost)].Sjini)
    O.Krutost = k;
}
}  // namespace

void ProracunKombinacija(const TUlaz& U, std::span<const TKombinacija> K, TOvojnica& O, TRez& R,
                         const TPosjetiteljKombinacija& posjeti) {
  IsprazniOvojnicu(O);
  TGreskeOvojnice greske{O.Greske};
  const int n = static_cast<int>(std::min<std::size_t>(K.size(), NajviseKombinacija));
  if (n == 0) {
    greske.Dodaj("Spoj mora imati barem jednu kombinaciju opterećenja.");
    R.Ok = false;
    return;
  }
  std::vector<TOpterecenje> opterecenja(static_cast<std::size_t>(n));
  ProvjeriGeometrijuIOpterecenja(U, K, R, greske, opterecenja);
  if (!O.Greske.empty()) {
    // R stays emptied, not calculated: a caller that looks at R alone must not take it for a
    // result.
    R.Ok = false;
    greske.Zakljuci();
    return;
  }

  O.Kombinacije.resize(static_cast<std::size_t>(n));
  TUlaz Uk = U;
  for (int k = 0; k < n; ++k) {
    PostaviOpterecenje(Uk, opterecenja[k]);
    Proracun(Uk, R);
    if (posjeti) posjeti(k, R);
    if (!R.Ok) {
      // Only the stages can fail here (a result that is not a finite number): the error names
      // its combination, except for a joint of one combination, which reads as it always did;
      // its index names it in either case.
      for (int i = 0; i < R.BrojGresaka; ++i) {
        std::string poruka(PorukaGreske(R.Greske[i]));
        if (n > 1) poruka.insert(0, "Kombinacija \"" + K[k].Naziv + "\": ");
        greske.Dodaj(std::move(poruka), k, R.Greske[i]);
      }
      continue;
    }
    DodajRedove(R, k, O);
    DodajUpozorenja(R, k, n, O);
    O.VrsteUpozorenja |= R.VrsteUpozorenja;
    O.Kombinacije[static_cast<std::size_t>(k)].VrsteUpozorenja = R.VrsteUpozorenja;
    DodajKrutost(R, k, O);
    if (O.Mjerodavna < 0 || R.MaxEta > O.MaxEta) {
      O.Mjerodavna = k;
      O.MaxEta = R.MaxEta;
    }
  }
  greske.Zakljuci();
  O.Ok = O.Greske.empty();
  // R holds the last combination, which may have calculated when an earlier one did not.
  if (!O.Ok) R.Ok = false;
}
