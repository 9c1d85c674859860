#include "UvozKombinacija.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "Brojevi.h"
#include "Cp1250.h"
#include "ProjektnaDatoteka.h"
#include "ZnakoviUnicode.h"
#include "ZnakoviUtf8.h"

namespace {

const std::string TekstNajvise = "16 MiB";

// The columns a combination is read from; Naziv is optional.
enum TStupac { cNaziv = 0, cNEd, cMEd, cVEd, BrojStupaca };
constexpr std::array<std::string_view, BrojStupaca> NaziviStupaca = {"Naziv", "NEd", "MEd", "VEd"};

std::string_view Obrezi(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A fault of the file, with the line it stands on.
struct TGreska {
  std::size_t Redak = 0;
  std::string Tekst;
};

// Reads the text record by record: a record is one line, or more when a quoted cell holds a line
// break. The cells are trimmed of blanks and unquoted.
class TCitac {
 public:
  TCitac(std::string_view tekst, char razdjelnik) : t_(tekst), razdjelnik_(razdjelnik) {}

  bool Kraj() const { return poz_ >= t_.size(); }
  std::size_t Redak() const { return redak_; }

  // The cells of the next record into `celije`; the line the record starts on into `pocetak`.
  std::optional<TGreska> Sljedeci(std::vector<std::string>& celije, std::size_t& pocetak) {
    celije.clear();
    pocetak = redak_;
    while (true) {
      std::string celija;
      while (poz_ < t_.size() && (t_[poz_] == ' ' || (t_[poz_] == '\t' && razdjelnik_ != '\t')))
        ++poz_;
      if (poz_ < t_.size() && t_[poz_] == '"') {
        const std::size_t redakNavodnika = redak_;
        ++poz_;
        while (true) {
          if (poz_ >= t_.size())
            return TGreska{redakNavodnika, "navodnik otvoren u ovom retku nije zatvoren"};
          const char c = t_[poz_++];
          if (c == '"') {
            if (poz_ < t_.size() && t_[poz_] == '"') {
              celija += '"';
              ++poz_;
              continue;
            }
            break;
          }
          if (c == '\n' || (c == '\r' && (poz_ >= t_.size() || t_[poz_] != '\n'))) ++redak_;
          celija += c;
        }
        while (poz_ < t_.size() && (t_[poz_] == ' ' || (t_[poz_] == '\t' && razdjelnik_ != '\t')))
          ++poz_;
        if (poz_ < t_.size() && t_[poz_] != razdjelnik_ && !KrajRetka())
          return TGreska{redak_, "iza zatvorenog navodnika u " + std::to_string(celije.size() + 1) +
                                     ". stupcu stoji još teksta"};
      } else {
        const std::size_t od = poz_;
        while (poz_ < t_.size() && t_[poz_] != razdjelnik_ && !KrajRetka()) ++poz_;
        celija = std::string(Obrezi(t_.substr(od, poz_ - od)));
      }
      celije.push_back(std::move(celija));
      if (poz_ < t_.size() && t_[poz_] == razdjelnik_) {
        ++poz_;
        continue;
      }
      // The end of the line (CRLF, LF or a lone CR) or of the text.
      if (poz_ < t_.size() && t_[poz_] == '\r') ++poz_;
      if (poz_ < t_.size() && t_[poz_] == '\n') ++poz_;
      ++redak_;
      return std::nullopt;
    }
  }

 private:
  bool KrajRetka() const { return t_[poz_] == '\n' || t_[poz_] == '\r'; }

  std::string_view t_;
  char razdjelnik_;
  std::size_t poz_ = 0;
  std::size_t redak_ = 1;
};

bool PrazanZapis(const std::vector<std::string>& celije) {
  for (const std::string& c : celije)
    if (!c.empty()) return false;
  return true;
}

// The delimiter of the header line: the most frequent of ";", tab and "," outside quotes, in that
// order of preference on a tie.
char Razdjelnik(std::string_view tekst) {
  std::size_t pocetak = 0;
  // The header is the first line that holds more than blanks.
  while (pocetak < tekst.size()) {
    std::size_t kraj = tekst.find_first_of("\r\n", pocetak);
    if (kraj == std::string_view::npos) kraj = tekst.size();
    const std::string_view redak = tekst.substr(pocetak, kraj - pocetak);
    if (redak.find_first_not_of(" \t") != std::string_view::npos) {
      std::array<std::size_t, 3> broj{};
      bool uNavodnicima = false;
      for (char c : redak) {
        if (c == '"') uNavodnicima = !uNavodnicima;
        if (uNavodnicima) continue;
        broj[0] += c == ';';
        broj[1] += c == '\t';
        broj[2] += c == ',';
      }
      const char znak[3] = {';', '\t', ','};
      int najcesci = 0;
      for (int i = 1; i < 3; ++i)
        if (broj[i] > broj[najcesci]) najcesci = i;
      return znak[najcesci];
    }
    pocetak = kraj + 1;
  }
  return ';';
}

std::string Mjesto(std::size_t redak, TStupac s) {
  return "redak " + std::to_string(redak) + ", stupac " + std::string(NaziviStupaca[s]);
}

// Whether a cell of the record names one of the load columns: the record is a header.
bool ImenujeStupce(const std::vector<std::string>& celije) {
  for (const std::string& c : celije)
    for (int k = cNEd; k <= cVEd; ++k)
      if (JednakoBezVelicine(c, NaziviStupaca[k])) return true;
  return false;
}

// The columns of the record: the index of the cell of each column, -1 for a column not there.
using TIndeksStupaca = std::array<int, BrojStupaca>;

// The header: the first record that is not empty names the columns. Rows pasted from a
// spreadsheet may leave it out; that record is then the first row (prviJePodatak).
std::optional<TGreska> ProcitajZaglavlje(TCitac& citac, std::vector<std::string>& celije,
                                         std::size_t& redak, bool zalijepljeno,
                                         TIndeksStupaca& indeks, bool& prviJePodatak) {
  indeks.fill(-1);
  prviJePodatak = false;
  while (true) {
    if (citac.Kraj())
      return TGreska{0, zalijepljeno ? "nema nijednog retka"
                                     : "nema zaglavlja (prvi redak imenuje stupce NEd, MEd i VEd)"};
    if (auto g = citac.Sljedeci(celije, redak)) return g;
    if (!PrazanZapis(celije)) break;
  }
  // Rows without a header: three cells are NEd, MEd and VEd, four or more the name and the three
  // loads, as a spreadsheet's columns usually stand.
  if (zalijepljeno && !ImenujeStupce(celije)) {
    if (celije.size() < 3)
      return TGreska{redak,
                     "redak ima manje od tri stupca (NEd, MEd i VEd, ili Naziv, NEd, MEd i "
                     "VEd)"};
    const int pomak = celije.size() >= 4 ? 1 : 0;
    if (pomak) indeks[cNaziv] = 0;
    for (int k = cNEd; k <= cVEd; ++k) indeks[k] = k - 1 + pomak;
    prviJePodatak = true;
    return std::nullopt;
  }
  for (int i = 0; i < static_cast<int>(celije.size()); ++i) {
    int s = -1;
    if (JednakoBezVelicine(celije[i], "Naziv") || JednakoBezVelicine(celije[i], "Kombinacija"))
      s = cNaziv;
    for (int k = cNEd; k <= cVEd; ++k)
      if (JednakoBezVelicine(celije[i], NaziviStupaca[k])) s = k;
    if (s < 0) continue;
    if (indeks[s] >= 0)
      return TGreska{redak, s == cNaziv
                                ? "zaglavlje ima dva stupca naziva (Naziv, Kombinacija)"
                                : "zaglavlje ima dva stupca " + std::string(NaziviStupaca[s])};
    indeks[s] = i;
  }
  for (int s = cNEd; s <= cVEd; ++s)
    if (indeks[s] < 0)
      return TGreska{redak, "zaglavlje nema stupca " + std::string(NaziviStupaca[s]) +
                                " (traže se stupci NEd, MEd i VEd)"};
  return std::nullopt;
}

// The three loads of one row into k, each a number.
std::optional<TGreska> OpterecenjaRetka(const std::vector<std::string>& celije,
                                        const TIndeksStupaca& indeks, std::size_t redak,
                                        char razdjelnik, TKombinacija& k) {
  for (int s = cNEd; s <= cVEd; ++s) {
    if (indeks[s] >= static_cast<int>(celije.size()))
      return TGreska{redak, "redak nema ćelije stupca " + std::string(NaziviStupaca[s])};
    std::string& t = TekstStupca(k, s - cNEd);
    t = celije[indeks[s]];
    const std::string mjesto = Mjesto(redak, static_cast<TStupac>(s));
    if (razdjelnik == ',' && t.find(',') != std::string::npos)
      return TGreska{0, mjesto + ": \"" + TekstUPoruci(t) +
                            "\" nije broj (uz zarez kao razdjelnik stupaca decimalni je "
                            "znak točka)"};
    if (!TekstUBroj(t)) return TGreska{0, mjesto + ": \"" + TekstUPoruci(t) + "\" nije broj"};
  }
  return std::nullopt;
}

// Rows pasted from a spreadsheet: the header may be left out, and a name left empty stays empty
// for the caller to choose.
std::optional<TGreska> Razberi(std::string_view tekst, std::vector<TKombinacija>& K,
                               bool zalijepljeno = false) {
  const char razdjelnik = Razdjelnik(tekst);
  TCitac citac(tekst, razdjelnik);
  std::vector<std::string> celije;
  std::size_t redak = 0;
  TIndeksStupaca indeks;
  bool prviJePodatak = false;
  if (auto g = ProcitajZaglavlje(citac, celije, redak, zalijepljeno, indeks, prviJePodatak))
    return g;

  // The combinations.
  std::vector<TKombinacija> novi;
  std::unordered_map<std::string, std::size_t> nazivi;  // the line of each name, for the messages
  std::vector<std::size_t> bezNaziva;                   // the combinations whose name is empty
  while (prviJePodatak || !citac.Kraj()) {
    if (prviJePodatak)
      prviJePodatak = false;
    else if (auto g = citac.Sljedeci(celije, redak))
      return g;
    if (PrazanZapis(celije)) continue;
    if (novi.size() == static_cast<std::size_t>(NajviseKombinacija))
      return TGreska{redak,
                     "datoteka ima više od " + std::to_string(NajviseKombinacija) + " kombinacija"};
    TKombinacija k;
    if (auto g = OpterecenjaRetka(celije, indeks, redak, razdjelnik, k)) return g;
    // A quoted name is trimmed like an unquoted one, and its letters composed: " GSN 1" and
    // "GSN 1", or "č" typed as "c" and a caron, name the same combination.
    if (indeks[cNaziv] >= 0 && indeks[cNaziv] < static_cast<int>(celije.size()))
      k.Naziv = UredjeniNazivKombinacije(celije[indeks[cNaziv]]);
    if (k.Naziv.empty()) {
      if (!zalijepljeno) bezNaziva.push_back(novi.size());
      novi.push_back(std::move(k));
      continue;
    }
    if (std::string razlog = ProvjeriNazivKombinacije(k.Naziv); !razlog.empty())
      return TGreska{0, Mjesto(redak, cNaziv) + ": " + razlog};
    const auto [it, nov] = nazivi.emplace(KljucNazivaKombinacije(k.Naziv), redak);
    if (!nov)
      return TGreska{0, Mjesto(redak, cNaziv) + ": naziv \"" + TekstUPoruci(k.Naziv) +
                            "\" već nosi kombinacija u retku " + std::to_string(it->second) +
                            " (velika i mala slova se ne razlikuju)"};
    novi.push_back(std::move(k));
  }
  if (novi.empty()) return TGreska{0, "ispod zaglavlja nema nijedne kombinacije"};
  // An empty name becomes "K" and the combination's position, or when a row of the file already
  // carries that name (in any row, before or after), the next such name that is free.
  for (const std::size_t i : bezNaziva) {
    int n = static_cast<int>(i);
    while (nazivi.count(KljucNazivaKombinacije(ZadaniNazivKombinacije(n)))) ++n;
    novi[i].Naziv = ZadaniNazivKombinacije(n);
    nazivi.emplace(KljucNazivaKombinacije(novi[i].Naziv), 0);
  }
  K = std::move(novi);
  return std::nullopt;
}

std::string Poruka(const std::string& ime, const std::string& razlog) {
  return "Datoteka \"" + ime + "\" nije učitana: " + razlog + ".";
}

std::string PorukaGreske(const std::string& ime, const TGreska& g) {
  return Poruka(ime, g.Redak > 0 ? "redak " + std::to_string(g.Redak) + ": " + g.Tekst : g.Tekst);
}

}  // namespace

std::string KombinacijeIzUtf8(const std::string& ime, std::string_view tekst,
                              std::vector<TKombinacija>& K) {
  if (const std::optional<TGreska> g = Razberi(tekst, K)) return PorukaGreske(ime, *g);
  return {};
}

std::string KombinacijeIzZalijepljenog(std::string_view tekst, std::vector<TKombinacija>& K) {
  if (const std::optional<TGreska> g = Razberi(tekst, K, true))
    return "Zalijepljeni redci nisu dodani: " +
           (g->Redak > 0 ? "redak " + std::to_string(g->Redak) + ": " + g->Tekst : g->Tekst) + ".";
  return {};
}

std::string KombinacijeIzTeksta(const std::string& ime, std::string_view bajtovi,
                                std::vector<TKombinacija>& K) {
  if (bajtovi.size() > NajvecaDatotekaKombinacija)
    return Poruka(ime, "veća je od " + TekstNajvise + " (kombinacije se čitaju najviše do " +
                           TekstNajvise + ")");
  std::string razlog;
  const std::optional<std::string> tekst = TekstIzBajtova(bajtovi, razlog);
  if (!tekst) return Poruka(ime, razlog);
  return KombinacijeIzUtf8(ime, *tekst, K);
}

std::string UveziKombinacije(const std::string& datoteka, std::vector<TKombinacija>& K) {
  std::string bajtovi;
  if (std::string razlog = ProcitajDatoteku(datoteka, NajvecaDatotekaKombinacija, bajtovi);
      !razlog.empty())
    return Poruka(datoteka, razlog);
  return KombinacijeIzTeksta(datoteka, bajtovi, K);
}
