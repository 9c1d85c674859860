#include "UvozKombinacija.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "BrojCelije.h"
#include "Brojevi.h"
#include "Cp1250.h"
#include "Katalozi.h"
#include "ProjektnaDatoteka.h"
#include "ZnakoviUnicode.h"
#include "ZnakoviUtf8.h"

namespace {

const std::string TekstNajvise = "16 MiB";

// The columns a combination is read from; Naziv and VEdy are optional (a file without VEdy, or a
// cell of it left empty, has no shear along y).
enum TStupac { cNaziv = 0, cNEd, cMEd, cVEd, cVEdy, BrojStupaca };
constexpr std::array<std::string_view, BrojStupaca> NaziviStupaca = {"Naziv", "NEd", "MEd", "VEd",
                                                                     "VEdy"};

// The headings each column is known by: ours, and those frame-analysis programs write for the
// forces of a column base in the plane of the strong axis (N; My about the strong axis, or M; Vz
// in that plane, or V; Vy across it). A heading may carry its unit in brackets ("N [kN]").
const std::array<std::vector<std::string_view>, BrojStupaca> NasloviStupaca = {{
    {"Naziv", "Kombinacija"},
    {"NEd", "N"},
    {"MEd", "My", "M"},
    {"VEd", "Vz", "V"},
    {"VEdy", "Vy"},
}};

// The headings the messages ask for.
const std::string TrazeniStupci = "NEd (ili N), MEd (ili My, M) i VEd (ili Vz, V)";

// The units a load column may state: the loads are read in kN and kNm, never converted.
bool DopustenaJedinica(TStupac s, std::string_view jedinica) {
  if (s != cMEd) return JednakoBezVelicine(jedinica, "kN");
  for (std::string_view j : {"kNm", "kN m", "kN*m", "kN.m", "kN\xC2\xB7m", "kN\xE2\x8B\x85m"})
    if (JednakoBezVelicine(jedinica, j)) return true;
  return false;
}

std::string_view Obrezi(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A heading split into its name and the unit in brackets after it ("N [kN]", "My (kNm)"); the
// unit is empty when there is none. A heading with text after the closing bracket has no name.
struct TNaslov {
  std::string_view Ime;
  std::string_view Jedinica;
  bool ImaJedinicu = false;
};

TNaslov RastaviNaslov(std::string_view celija) {
  TNaslov n;
  const std::size_t zagrada = celija.find_first_of("[(");
  n.Ime = Obrezi(celija.substr(0, zagrada));
  if (zagrada == std::string_view::npos) return n;
  const char zatvorena = celija[zagrada] == '[' ? ']' : ')';
  const std::size_t kraj = celija.find(zatvorena, zagrada);
  if (kraj == std::string_view::npos || !Obrezi(celija.substr(kraj + 1)).empty()) return {};
  n.Jedinica = Obrezi(celija.substr(zagrada + 1, kraj - zagrada - 1));
  n.ImaJedinicu = true;
  return n;
}

// The column a heading names, or -1.
int StupacNaslova(std::string_view celija) {
  const TNaslov n = RastaviNaslov(celija);
  for (int s = 0; s < BrojStupaca; ++s)
    for (std::string_view ime : NasloviStupaca[s])
      if (!n.Ime.empty() && JednakoBezVelicine(n.Ime, ime)) return s;
  return -1;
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

// The columns of the file: the index of the cell of each column (-1 for a column not there) and
// the heading it stands under, as the messages name it.
struct TStupci {
  std::array<int, BrojStupaca> Indeks{-1, -1, -1, -1, -1};
  std::array<std::string, BrojStupaca> Naslov;

  // "redak 4, stupac MEd", or with another heading `redak 4, stupac "My [kNm]" (MEd)`.
  std::string Mjesto(std::size_t redak, TStupac s) const {
    std::string m = "redak " + std::to_string(redak) + ", stupac ";
    if (Naslov[s].empty() || Naslov[s] == NaziviStupaca[s])
      return m + std::string(NaziviStupaca[s]);
    return m + "\"" + TekstUPoruci(Naslov[s]) + "\" (" + std::string(NaziviStupaca[s]) + ")";
  }
};

// Whether a cell of the record names one of the load columns: the record is a header.
bool ImenujeStupce(const std::vector<std::string>& celije) {
  for (const std::string& c : celije)
    if (StupacNaslova(c) >= cNEd) return true;
  return false;
}

// Whether a cell of the record is a number: a first line of numbers is data, not a header.
bool ImaBroj(const std::vector<std::string>& celije) {
  std::string razlog;
  for (const std::string& c : celije)
    if (BrojIzCelije(c, TDecimalniZnak::Zarez, razlog) ||
        BrojIzCelije(c, TDecimalniZnak::Tocka, razlog))
      return true;
  return false;
}

// The header: the first record that is not empty names the columns. Rows pasted from a
// spreadsheet may leave it out; that record is then the first row (prviJePodatak).
std::optional<TGreska> ProcitajZaglavlje(TCitac& citac, std::vector<std::string>& celije,
                                         std::size_t& redak, bool zalijepljeno, TStupci& stupci,
                                         bool& prviJePodatak) {
  prviJePodatak = false;
  while (true) {
    if (citac.Kraj())
      return TGreska{0, zalijepljeno
                            ? "nema nijednog retka"
                            : "nema zaglavlja (prvi redak imenuje stupce " + TrazeniStupci + ")"};
    if (auto g = citac.Sljedeci(celije, redak)) return g;
    if (!PrazanZapis(celije)) break;
  }
  if (!ImenujeStupce(celije)) {
    // Rows without a header: three cells are NEd, MEd and VEd, four or more the name and the
    // three loads, as a spreadsheet's columns usually stand.
    if (zalijepljeno) {
      if (celije.size() < 3)
        return TGreska{redak,
                       "redak ima manje od tri stupca (NEd, MEd i VEd, ili Naziv, NEd, MEd i "
                       "VEd)"};
      const int pomak = celije.size() >= 4 ? 1 : 0;
      if (pomak) stupci.Indeks[cNaziv] = 0;
      for (int k = cNEd; k <= cVEd; ++k) stupci.Indeks[k] = k - 1 + pomak;
      prviJePodatak = true;
      return std::nullopt;
    }
    // An export saved without its header: the numbers must not be taken for headings.
    if (ImaBroj(celije))
      return TGreska{redak,
                     "datoteka nema zaglavlja: prvi redak sadrži brojeve, a treba "
                     "imenovati stupce " +
                         TrazeniStupci};
  }
  for (int i = 0; i < static_cast<int>(celije.size()); ++i) {
    const int s = StupacNaslova(celije[i]);
    if (s < 0) continue;
    if (stupci.Indeks[s] >= 0)
      return TGreska{redak,
                     (s == cNaziv ? std::string("zaglavlje ima dva stupca naziva")
                                  : "zaglavlje ima dva stupca " + std::string(NaziviStupaca[s])) +
                         " (\"" + TekstUPoruci(celije[stupci.Indeks[s]]) + "\" i \"" +
                         TekstUPoruci(celije[i]) + "\")"};
    const TNaslov n = RastaviNaslov(celije[i]);
    if (s != cNaziv && n.ImaJedinicu && !DopustenaJedinica(static_cast<TStupac>(s), n.Jedinica))
      return TGreska{redak, "stupac \"" + TekstUPoruci(celije[i]) + "\" je u jedinicama \"" +
                                TekstUPoruci(n.Jedinica) + "\", a " +
                                std::string(NaziviStupaca[s]) + " se čita u " +
                                (s == cMEd ? "kNm" : "kN")};
    stupci.Indeks[s] = i;
    stupci.Naslov[s] = celije[i];
  }
  for (int s = cNEd; s <= cVEd; ++s)
    if (stupci.Indeks[s] < 0)
      return TGreska{redak, "zaglavlje nema stupca " + std::string(NaziviStupaca[s]) +
                                " (traže se stupci " + TrazeniStupci + ")"};
  return std::nullopt;
}

// One row of combinations as read: the line it starts on and its cells.
struct TZapis {
  std::size_t Redak = 0;
  std::vector<std::string> Celije;
};

// The cell of column s in a row, or none when the row is shorter.
const std::string* Celija(const TZapis& z, const TStupci& stupci, int s) {
  const int i = stupci.Indeks[s];
  return i >= 0 && i < static_cast<int>(z.Celije.size()) ? &z.Celije[i] : nullptr;
}

// A row of units under the header ("[kN]"), as some analysis programs write a second heading
// line: every load cell a unit in brackets. The units are checked as those of the header.
std::optional<TGreska> RedakJedinica(const TZapis& z, const TStupci& stupci, bool& jest) {
  jest = false;
  for (int s = cNEd; s <= cVEd; ++s) {
    const std::string* c = Celija(z, stupci, s);
    if (!c || c->empty() || (c->front() != '[' && c->front() != '(')) return std::nullopt;
    const TNaslov n = RastaviNaslov(*c);
    if (!n.ImaJedinicu || !n.Ime.empty()) return std::nullopt;
  }
  for (int s = cNEd; s <= cVEd; ++s) {
    const TNaslov n = RastaviNaslov(*Celija(z, stupci, s));
    if (!DopustenaJedinica(static_cast<TStupac>(s), n.Jedinica))
      return TGreska{0, stupci.Mjesto(z.Redak, static_cast<TStupac>(s)) + ": jedinica \"" +
                            TekstUPoruci(n.Jedinica) + "\", a " + std::string(NaziviStupaca[s]) +
                            " se čita u " + (s == cMEd ? "kNm" : "kN")};
  }
  jest = true;
  return std::nullopt;
}

// The decimal mark of the file's numbers: with "," between the cells a point; otherwise a comma
// when any load cell holds one (a spreadsheet in Croatian settings, whose points then separate
// thousands), else a point. One mark for the whole file, so that "1.020" is read alike in every
// row.
TDecimalniZnak DecimalniZnak(const std::vector<TZapis>& zapisi, const TStupci& stupci,
                             char razdjelnik) {
  if (razdjelnik == ',') return TDecimalniZnak::Tocka;
  for (const TZapis& z : zapisi)
    for (int s = cNEd; s <= cVEdy; ++s)
      if (const std::string* c = Celija(z, stupci, s); c && c->find(',') != std::string::npos)
        return TDecimalniZnak::Zarez;
  return TDecimalniZnak::Tocka;
}

// The loads of one row into k, each a number, written as the form reads it; NEd with its sign
// changed when the file gives compression negative; VEd,y "0" where its column or cell is missing
// or empty.
std::optional<TGreska> OpterecenjaRetka(const TZapis& z, const TStupci& stupci, char razdjelnik,
                                        TDecimalniZnak decimalni, const TOpcijeUvoza& opcije,
                                        TKombinacija& k) {
  for (int s = cNEd; s <= cVEdy; ++s) {
    const std::string* celija = Celija(z, stupci, s);
    if (s == cVEdy && (!celija || celija->empty())) {
      k.VEdy = PrazanVEdy;
      continue;
    }
    if (!celija)
      return TGreska{z.Redak, "redak nema ćelije stupca " + std::string(NaziviStupaca[s])};
    const std::string mjesto = stupci.Mjesto(z.Redak, static_cast<TStupac>(s));
    if (razdjelnik == ',' && celija->find(',') != std::string::npos)
      return TGreska{0, mjesto + ": \"" + TekstUPoruci(*celija) +
                            "\" nije broj (uz zarez kao razdjelnik stupaca decimalni je znak "
                            "točka)"};
    std::string razlog;
    std::optional<std::string> broj = BrojIzCelije(*celija, decimalni, razlog);
    if (!broj)
      return TGreska{0, mjesto + ": \"" + TekstUPoruci(*celija) + "\" nije broj" +
                            (razlog.empty() ? "" : ": " + razlog)};
    if (s == cNEd && opcije.TlakNegativan && *TekstUBroj(*broj) != 0) {
      if (broj->front() == '-')
        broj->erase(0, 1);
      else
        broj->insert(0, 1, '-');
    }
    TekstStupca(k, s - cNEd) = std::move(*broj);
  }
  return std::nullopt;
}

// Rows pasted from a spreadsheet: the header may be left out, and a name left empty stays empty
// for the caller to choose.
std::optional<TGreska> Razberi(std::string_view tekst, std::vector<TKombinacija>& K,
                               const TOpcijeUvoza& opcije, bool zalijepljeno = false) {
  const char razdjelnik = Razdjelnik(tekst);
  TCitac citac(tekst, razdjelnik);
  std::vector<std::string> celije;
  std::size_t redak = 0;
  TStupci stupci;
  bool prviJePodatak = false;
  if (auto g = ProcitajZaglavlje(citac, celije, redak, zalijepljeno, stupci, prviJePodatak))
    return g;

  // The rows, read whole first: the decimal mark is the file's, not a row's.
  std::vector<TZapis> zapisi;
  while (prviJePodatak || !citac.Kraj()) {
    if (prviJePodatak)
      prviJePodatak = false;
    else if (auto g = citac.Sljedeci(celije, redak))
      return g;
    if (PrazanZapis(celije)) continue;
    if (zapisi.empty()) {
      bool jedinice = false;
      if (auto g = RedakJedinica({redak, celije}, stupci, jedinice)) return g;
      if (jedinice) continue;
    }
    if (zapisi.size() == static_cast<std::size_t>(NajviseKombinacija))
      return TGreska{redak,
                     "datoteka ima više od " + std::to_string(NajviseKombinacija) + " kombinacija"};
    zapisi.push_back({redak, celije});
  }
  if (zapisi.empty()) return TGreska{0, "ispod zaglavlja nema nijedne kombinacije"};
  const TDecimalniZnak decimalni = DecimalniZnak(zapisi, stupci, razdjelnik);

  // The combinations.
  std::vector<TKombinacija> novi;
  novi.reserve(zapisi.size());
  std::unordered_map<std::string, std::size_t> nazivi;  // the line of each name, for the messages
  std::vector<std::size_t> bezNaziva;                   // the combinations whose name is empty
  for (const TZapis& z : zapisi) {
    TKombinacija k;
    if (auto g = OpterecenjaRetka(z, stupci, razdjelnik, decimalni, opcije, k)) return g;
    // A quoted name is trimmed like an unquoted one, and its letters composed: " GSN 1" and
    // "GSN 1", or "č" typed as "c" and a caron, name the same combination.
    if (const std::string* naziv = Celija(z, stupci, cNaziv))
      k.Naziv = UredjeniNazivKombinacije(*naziv);
    if (k.Naziv.empty()) {
      if (!zalijepljeno) bezNaziva.push_back(novi.size());
      novi.push_back(std::move(k));
      continue;
    }
    if (std::string razlog = ProvjeriNazivKombinacije(k.Naziv); !razlog.empty())
      return TGreska{0, stupci.Mjesto(z.Redak, cNaziv) + ": " + razlog};
    const auto [it, nov] = nazivi.emplace(KljucNazivaKombinacije(k.Naziv), z.Redak);
    if (!nov)
      return TGreska{0, stupci.Mjesto(z.Redak, cNaziv) + ": naziv \"" + TekstUPoruci(k.Naziv) +
                            "\" već nosi kombinacija u retku " + std::to_string(it->second) +
                            " (velika i mala slova se ne razlikuju)"};
    novi.push_back(std::move(k));
  }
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

// The text of a fault with its line in front, when it does not name its place itself.
std::string TekstGreske(const TGreska& g) {
  return g.Redak > 0 ? "redak " + std::to_string(g.Redak) + ": " + g.Tekst : g.Tekst;
}

// The columns of the reactions table beyond those of a combinations file.
struct TStupciReakcija {
  int Oznaka = -1;
  int Profil = -1;
};

std::optional<TGreska> StupciReakcija(const std::vector<std::string>& zaglavlje, std::size_t redak,
                                      TStupciReakcija& s) {
  for (int i = 0; i < static_cast<int>(zaglavlje.size()); ++i) {
    for (auto [ime, indeks] : {std::pair{"Oznaka", &s.Oznaka}, std::pair{"Profil", &s.Profil}}) {
      if (!JednakoBezVelicine(Obrezi(zaglavlje[i]), ime)) continue;
      if (*indeks >= 0)
        return TGreska{redak, "zaglavlje ima dva stupca " + std::string(ime) + " (\"" +
                                  TekstUPoruci(zaglavlje[*indeks]) + "\" i \"" +
                                  TekstUPoruci(zaglavlje[i]) + "\")"};
      *indeks = i;
    }
  }
  if (s.Oznaka < 0)
    return TGreska{redak,
                   "zaglavlje nema stupca Oznaka (traže se stupci Oznaka, " + TrazeniStupci + ")"};
  return std::nullopt;
}

std::string CelijaReakcija(const TZapis& z, int indeks) {
  return indeks >= 0 && indeks < static_cast<int>(z.Celije.size()) ? z.Celije[indeks]
                                                                   : std::string();
}

// The rows of one joint as the import of a combinations file reads them, with its section.
struct TCitanjeSpoja {
  std::unordered_map<std::string, std::size_t> Nazivi;  // the line of each name
  std::vector<std::size_t> BezNaziva;                   // the combinations without one
};

// One row of a joint into R: its section and its combination. A fault of the row becomes the
// joint's fault (the first one stays) and leaves the file readable.
void RedakReakcija(const TZapis& z, const TStupci& stupci, const TStupciReakcija& stupciR,
                   char razdjelnik, TDecimalniZnak decimalni, const TOpcijeUvoza& opcije,
                   TReakcijeSpoja& R, TCitanjeSpoja& C) {
  if (!R.Greska.empty()) return;
  TKombinacija k;
  if (auto g = OpterecenjaRetka(z, stupci, razdjelnik, decimalni, opcije, k)) {
    R.Greska = TekstGreske(*g);
    return;
  }
  const std::string mjestoProfila = "redak " + std::to_string(z.Redak) + ", stupac Profil: ";
  if (const std::string profil = std::string(Obrezi(CelijaReakcija(z, stupciR.Profil)));
      !profil.empty()) {
    const int p = ProfilPoNazivu(profil);
    if (p < 0) {
      R.Greska = mjestoProfila + "profil \"" + TekstUPoruci(profil) + "\" nije u katalogu";
      return;
    }
    if (R.Profil >= 0 && R.Profil != p) {
      R.Greska = mjestoProfila + "profil \"" + TekstUPoruci(profil) +
                 "\" razlikuje se od profila " + std::string(KatalogProfila[R.Profil].Naziv) +
                 " istog spoja";
      return;
    }
    R.Profil = p;
  }
  if (const std::string* naziv = Celija(z, stupci, cNaziv))
    k.Naziv = UredjeniNazivKombinacije(*naziv);
  if (k.Naziv.empty()) {
    C.BezNaziva.push_back(R.Kombinacije.size());
    R.Kombinacije.push_back(std::move(k));
    return;
  }
  if (std::string razlog = ProvjeriNazivKombinacije(k.Naziv); !razlog.empty()) {
    R.Greska = stupci.Mjesto(z.Redak, cNaziv) + ": " + razlog;
    return;
  }
  const auto [it, nov] = C.Nazivi.emplace(KljucNazivaKombinacije(k.Naziv), z.Redak);
  if (!nov) {
    R.Greska = stupci.Mjesto(z.Redak, cNaziv) + ": naziv \"" + TekstUPoruci(k.Naziv) +
               "\" već nosi kombinacija istog spoja u retku " + std::to_string(it->second) +
               " (velika i mala slova se ne razlikuju)";
    return;
  }
  R.Kombinacije.push_back(std::move(k));
}

std::optional<TGreska> RazberiReakcije(std::string_view tekst, const TOpcijeUvoza& opcije,
                                       std::vector<TReakcijeSpoja>& S) {
  const char razdjelnik = Razdjelnik(tekst);
  TCitac citac(tekst, razdjelnik);
  std::vector<std::string> celije;
  std::size_t redak = 0;
  TStupci stupci;
  bool prviJePodatak = false;
  if (auto g = ProcitajZaglavlje(citac, celije, redak, false, stupci, prviJePodatak)) return g;
  TStupciReakcija stupciR;
  if (auto g = StupciReakcija(celije, redak, stupciR)) return g;

  // The rows, read whole first: the decimal mark is the file's, not a row's.
  std::vector<TZapis> zapisi;
  while (!citac.Kraj()) {
    if (auto g = citac.Sljedeci(celije, redak)) return g;
    if (PrazanZapis(celije)) continue;
    if (zapisi.empty()) {
      bool jedinice = false;
      if (auto g = RedakJedinica({redak, celije}, stupci, jedinice)) return g;
      if (jedinice) continue;
    }
    if (zapisi.size() == NajviseRedakaReakcija)
      return TGreska{redak, "tablica ima više od " + std::to_string(NajviseRedakaReakcija) +
                                " redaka reakcija"};
    const std::string oznaka =
        UredjeniNazivKombinacije(CelijaReakcija({redak, celije}, stupciR.Oznaka));
    const std::string mjesto = "redak " + std::to_string(redak) + ", stupac Oznaka: ";
    if (oznaka.empty()) return TGreska{0, mjesto + "oznaka spoja je prazna"};
    // The label becomes a field of the project file, which keeps one line per entry.
    for (const char c : oznaka)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        return TGreska{0, mjesto + "oznaka spoja sadrži kontrolni znak"};
    zapisi.push_back({redak, celije});
  }
  if (zapisi.empty()) return TGreska{0, "ispod zaglavlja nema nijednog retka"};
  const TDecimalniZnak decimalni = DecimalniZnak(zapisi, stupci, razdjelnik);

  std::vector<TReakcijeSpoja> spojevi;
  std::vector<TCitanjeSpoja> citanja;
  std::unordered_map<std::string, std::size_t> spojPoOznaci;
  for (const TZapis& z : zapisi) {
    std::string oznaka = UredjeniNazivKombinacije(CelijaReakcija(z, stupciR.Oznaka));
    const auto [it, nov] = spojPoOznaci.emplace(oznaka, spojevi.size());
    if (nov) {
      spojevi.push_back({std::move(oznaka), -1, z.Redak, {}, {}});
      citanja.emplace_back();
    }
    RedakReakcija(z, stupci, stupciR, razdjelnik, decimalni, opcije, spojevi[it->second],
                  citanja[it->second]);
  }
  // Names left empty are given per joint, as the import of one joint's combinations gives them.
  for (std::size_t j = 0; j < spojevi.size(); ++j) {
    if (!spojevi[j].Greska.empty()) continue;
    for (const std::size_t i : citanja[j].BezNaziva) {
      int n = static_cast<int>(i);
      while (citanja[j].Nazivi.count(KljucNazivaKombinacije(ZadaniNazivKombinacije(n)))) ++n;
      spojevi[j].Kombinacije[i].Naziv = ZadaniNazivKombinacije(n);
      citanja[j].Nazivi.emplace(KljucNazivaKombinacije(spojevi[j].Kombinacije[i].Naziv), 0);
    }
  }
  S = std::move(spojevi);
  return std::nullopt;
}

}  // namespace

std::string KombinacijeIzUtf8(const std::string& ime, std::string_view tekst,
                              std::vector<TKombinacija>& K, const TOpcijeUvoza& opcije) {
  if (const std::optional<TGreska> g = Razberi(tekst, K, opcije)) return PorukaGreske(ime, *g);
  return {};
}

std::string KombinacijeIzZalijepljenog(std::string_view tekst, std::vector<TKombinacija>& K,
                                       const TOpcijeUvoza& opcije) {
  if (const std::optional<TGreska> g = Razberi(tekst, K, opcije, true))
    return "Zalijepljeni redci nisu dodani: " +
           (g->Redak > 0 ? "redak " + std::to_string(g->Redak) + ": " + g->Tekst : g->Tekst) + ".";
  return {};
}

namespace {
// The bytes of a table (combinations or reactions, `sadrzaj` names them) as UTF-8 text, or in
// `poruka` why they are none: too large, or no text. Either of those makes the file unreadable.
std::optional<std::string> TekstTablice(const std::string& ime, std::string_view bajtovi,
                                        std::string_view sadrzaj, std::string& poruka,
                                        bool* necitljiva) {
  if (necitljiva) *necitljiva = true;
  if (bajtovi.size() > NajvecaDatotekaKombinacija) {
    poruka = Poruka(ime, "veća je od " + TekstNajvise + " (" + std::string(sadrzaj) +
                             " se čitaju najviše do " + TekstNajvise + ")");
    return std::nullopt;
  }
  std::string razlog;
  std::optional<std::string> tekst = TekstIzBajtova(bajtovi, razlog);
  if (!tekst) {
    poruka = Poruka(ime, razlog);
    return std::nullopt;
  }
  if (necitljiva) *necitljiva = false;
  return tekst;
}

// The bytes of a table's file, at most as many as a table may hold, or the message why not.
std::optional<std::string> BajtoviTablice(const std::string& datoteka, std::string& poruka,
                                          bool* necitljiva) {
  std::string bajtovi;
  if (std::string razlog = ProcitajDatoteku(datoteka, NajvecaDatotekaKombinacija, bajtovi);
      !razlog.empty()) {
    if (necitljiva) *necitljiva = true;
    poruka = Poruka(datoteka, razlog);
    return std::nullopt;
  }
  return bajtovi;
}
}  // namespace

std::string KombinacijeIzTeksta(const std::string& ime, std::string_view bajtovi,
                                std::vector<TKombinacija>& K, const TOpcijeUvoza& opcije,
                                bool* necitljiva) {
  std::string poruka;
  const std::optional<std::string> tekst =
      TekstTablice(ime, bajtovi, "kombinacije", poruka, necitljiva);
  if (!tekst) return poruka;
  return KombinacijeIzUtf8(ime, *tekst, K, opcije);
}

std::string UveziKombinacije(const std::string& datoteka, std::vector<TKombinacija>& K,
                             const TOpcijeUvoza& opcije, bool* necitljiva) {
  std::string poruka;
  const std::optional<std::string> bajtovi = BajtoviTablice(datoteka, poruka, necitljiva);
  if (!bajtovi) return poruka;
  return KombinacijeIzTeksta(datoteka, *bajtovi, K, opcije, necitljiva);
}

int ProfilPoNazivu(std::string_view naziv) {
  const auto bezRazmaka = [](std::string_view t) {
    std::string r;
    for (const char c : t)
      if (c != ' ' && c != '\t') r += c;
    return r;
  };
  const std::string trazeni = bezRazmaka(naziv);
  for (int i = 0; i < BrojProfila; ++i)
    if (JednakoBezVelicine(bezRazmaka(KatalogProfila[i].Naziv), trazeni)) return i;
  return -1;
}

std::string ReakcijeIzTeksta(const std::string& ime, std::string_view bajtovi,
                             std::vector<TReakcijeSpoja>& S, const TOpcijeUvoza& opcije,
                             bool* necitljiva) {
  std::string poruka;
  const std::optional<std::string> tekst =
      TekstTablice(ime, bajtovi, "reakcije", poruka, necitljiva);
  if (!tekst) return poruka;
  if (const std::optional<TGreska> g = RazberiReakcije(*tekst, opcije, S))
    return PorukaGreske(ime, *g);
  return {};
}

std::string UveziReakcije(const std::string& datoteka, std::vector<TReakcijeSpoja>& S,
                          const TOpcijeUvoza& opcije, bool* necitljiva) {
  std::string poruka;
  const std::optional<std::string> bajtovi = BajtoviTablice(datoteka, poruka, necitljiva);
  if (!bajtovi) return poruka;
  return ReakcijeIzTeksta(datoteka, *bajtovi, S, opcije, necitljiva);
}
