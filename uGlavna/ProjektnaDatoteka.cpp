#include "ProjektnaDatoteka.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Brojevi.h"
#include "Cp1250.h"
#include "Katalozi.h"
#include "SigurnoPisanje.h"
#include "ZnakoviUnicode.h"
#include "ZnakoviUtf8.h"

namespace {

constexpr std::string_view OdjeljakPodaci = "Podaci";
constexpr std::string_view OdjeljakOdabir = "Odabir";
constexpr std::string_view OdjeljakKombinacije = "Kombinacije";
constexpr std::string_view OdjeljakProjekt = "Projekt";
constexpr std::string_view KljucBroja = "Broj";

const std::string TekstNajvise = "16 MiB";

char MaloSlovo(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string MalimSlovima(std::string_view s) {
  std::string m(s);
  for (char& c : m) c = MaloSlovo(c);
  return m;
}

bool Praznina(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Obrezi(std::string_view s) {
  while (!s.empty() && Praznina(s.front())) s.remove_prefix(1);
  while (!s.empty() && Praznina(s.back())) s.remove_suffix(1);
  return s;
}

bool UNavodnicima(std::string_view s) {
  return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

// A value as read: blanks at the ends dropped, then one pair of enclosing quote marks.
std::string_view ProcitanaVrijednost(std::string_view s) {
  s = Obrezi(s);
  if (UNavodnicima(s)) s = s.substr(1, s.size() - 2);
  return s;
}

// A field text as written: a text with blanks at its ends or enclosed in quote marks would not
// read back as typed, so it goes into one more pair of quote marks, which reading drops again.
std::string ZapisanaVrijednost(const std::string& s) {
  if (!s.empty() && (Praznina(s.front()) || Praznina(s.back()) || UNavodnicima(s)))
    return '"' + s + '"';
  return s;
}

// One line of an INI file, taken apart.
struct TRazbor {
  enum { Ostalo, Odjeljak, Unos } Vrsta = Ostalo;
  std::string_view Ime;         // the section name or the key
  std::string_view Vrijednost;  // the raw text after "=" of an entry
};

TRazbor Razberi(std::string_view redak) {
  TRazbor r;
  const std::string_view t = Obrezi(redak);
  if (!t.empty() && t.front() == '[') {
    r.Vrsta = TRazbor::Odjeljak;
    std::string_view ime = t.substr(1);
    if (const std::size_t zagrada = ime.find(']'); zagrada != std::string_view::npos)
      ime = ime.substr(0, zagrada);
    r.Ime = Obrezi(ime);
    return r;
  }
  const std::size_t jednako = redak.find('=');
  if (jednako == std::string_view::npos) return r;
  r.Ime = Obrezi(redak.substr(0, jednako));
  if (r.Ime.empty()) return r;
  r.Vrsta = TRazbor::Unos;
  r.Vrijednost = redak.substr(jednako + 1);
  return r;
}

// The reason text `t`, named `sto`, cannot go into the file as it is (a line break, a character
// code page 1250 does not have), or an empty text.
std::string ZapisivTekst(const std::string& t, const std::string& sto) {
  if (t.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
    return sto + " sadrži prijelom retka, koji se u datoteku ne može zapisati";
  std::size_t los = 0;
  if (Utf8UCp1250(t, &los)) return {};
  if (!IspravanUtf8(t))
    return sto + " sadrži neispravan tekst (bajt " +
           BajtUPoruci(static_cast<unsigned char>(t[los])) + ")";
  return sto + " sadrži znak \"" + Utf8ZnakNa(t, los) +
         "\", koji kodna stranica 1250 ne može zapisati";
}

// The file's bytes as lines of UTF-8 text without their line ends (CRLF, LF or a lone CR); an
// empty text or the reason the bytes are no project file.
std::string RedciIzBajtova(std::string_view bajtovi, std::vector<std::string>& redci) {
  if (bajtovi.size() > NajvecaProjektnaDatoteka)
    return "veća je od " + TekstNajvise + " (projektna datoteka čita se najviše do " +
           TekstNajvise + "), pa nije projektna datoteka";
  std::string razlog;
  const std::optional<std::string> tekst = TekstIzBajtova(bajtovi, razlog);
  if (!tekst) return razlog;
  redci.clear();
  std::size_t pocetak = 0;
  while (pocetak < tekst->size()) {
    std::size_t kraj = tekst->find_first_of("\r\n", pocetak);
    if (kraj == std::string::npos) kraj = tekst->size();
    redci.emplace_back(*tekst, pocetak, kraj - pocetak);
    pocetak = kraj + 1;
    if (kraj < tekst->size() && (*tekst)[kraj] == '\r' && pocetak < tekst->size() &&
        (*tekst)[pocetak] == '\n')
      ++pocetak;
  }
  return {};
}

// The first value of every key in the sections "Podaci" and "Odabir", by lower-case key, and
// every entry of the section "Kombinacije" in its order.
struct TProcitano {
  std::map<std::string, std::string> Podaci, Odabir, Projekt;
  bool ImaOdjeljak = false;  // at least one of the two sections is present
  bool ImaKombinacije = false;
  std::vector<std::pair<std::string, std::string>> Kombinacije;
};

TProcitano Procitaj(const std::vector<std::string>& redci) {
  TProcitano p;
  std::map<std::string, std::string>* odjeljak = nullptr;
  bool uKombinacijama = false;
  for (const std::string& redak : redci) {
    const TRazbor r = Razberi(redak);
    if (r.Vrsta == TRazbor::Odjeljak) {
      odjeljak = JednakoBezVelicine(r.Ime, OdjeljakPodaci)   ? &p.Podaci
                 : JednakoBezVelicine(r.Ime, OdjeljakOdabir) ? &p.Odabir
                                                             : nullptr;
      if (odjeljak) p.ImaOdjeljak = true;
      // The project's texts alone do not make a project file.
      if (JednakoBezVelicine(r.Ime, OdjeljakProjekt)) odjeljak = &p.Projekt;
      uKombinacijama = JednakoBezVelicine(r.Ime, OdjeljakKombinacije);
      if (uKombinacijama) p.ImaKombinacije = true;
    } else if (r.Vrsta == TRazbor::Unos && odjeljak) {
      odjeljak->emplace(MalimSlovima(r.Ime), std::string(ProcitanaVrijednost(r.Vrijednost)));
    } else if (r.Vrsta == TRazbor::Unos && uKombinacijama) {
      p.Kombinacije.emplace_back(r.Ime, ProcitanaVrijednost(r.Vrijednost));
    }
  }
  return p;
}

// The combinations of the section "Kombinacije": "Broj=N" and the keys 1 to N, each
// "Naziv;NEd;MEd;VEd". An empty text, or the reason the section is damaged, naming the key: a
// file whose combinations cannot all be read is refused rather than loaded without some of them.
std::string KombinacijeIzOdjeljka(const std::vector<std::pair<std::string, std::string>>& unosi,
                                  std::vector<TKombinacija>& K) {
  const std::string odjeljak = "odjeljak [" + std::string(OdjeljakKombinacije) + "]";
  const std::string* broj = nullptr;
  for (const auto& [kljuc, vrijednost] : unosi) {
    if (!JednakoBezVelicine(kljuc, KljucBroja)) continue;
    if (broj) return odjeljak + " ima ključ Broj dvaput";
    broj = &vrijednost;
  }
  if (!broj) return odjeljak + " nema ključa Broj";
  const std::optional<int> n = TekstUCijeliBroj(*broj);
  if (!n || *n < 1 || *n > NajviseKombinacija)
    return odjeljak + ", ključ Broj: \"" + TekstUPoruci(*broj) +
           "\" nije broj kombinacija od 1 do " + std::to_string(NajviseKombinacija);

  std::vector<TKombinacija> novi(static_cast<std::size_t>(*n));
  std::vector<bool> ima(static_cast<std::size_t>(*n), false);
  std::unordered_map<std::string, int> nazivi;
  nazivi.reserve(static_cast<std::size_t>(*n));
  for (const auto& [kljuc, vrijednost] : unosi) {
    if (JednakoBezVelicine(kljuc, KljucBroja)) continue;
    const std::string mjesto = odjeljak + ", ključ " + TekstUPoruci(kljuc);
    const std::optional<int> k = TekstUCijeliBroj(kljuc);
    if (!k || *k < 1 || *k > *n)
      return mjesto + ": uz Broj=" + std::to_string(*n) + " ključevi su samo Broj i 1 do " +
             std::to_string(*n);
    if (ima[*k - 1]) return mjesto + " stoji dvaput";
    ima[*k - 1] = true;
    TKombinacija& kombinacija = novi[*k - 1];
    // The fifth cell, VEd,y, is optional: a row of four has none.
    std::array<std::string*, 5> celije = {&kombinacija.Naziv, &kombinacija.NEd, &kombinacija.MEd,
                                          &kombinacija.VEd, &kombinacija.VEdy};
    std::size_t pocetak = 0;
    std::size_t broj_celija = 0;
    while (true) {
      const std::size_t kraj = vrijednost.find(';', pocetak);
      if (broj_celija < celije.size())
        *celije[broj_celija] = vrijednost.substr(
            pocetak, kraj == std::string::npos ? std::string::npos : kraj - pocetak);
      ++broj_celija;
      if (kraj == std::string::npos) break;
      pocetak = kraj + 1;
    }
    if (broj_celija != celije.size() && broj_celija != celije.size() - 1)
      return mjesto + ": vrijednost ima " + std::to_string(broj_celija) +
             " ćelija, a treba ih 4 (Naziv;NEd;MEd;VEd) ili 5 (Naziv;NEd;MEd;VEd;VEdy)";
    if (kombinacija.VEdy.empty()) kombinacija.VEdy = PrazanVEdy;
    if (std::string razlog = ProvjeriNazivKombinacije(kombinacija.Naziv); !razlog.empty())
      return mjesto + ": " + razlog;
    const auto [it, nov] = nazivi.emplace(KljucNazivaKombinacije(kombinacija.Naziv), *k);
    if (!nov)
      return mjesto + ": naziv \"" + TekstUPoruci(kombinacija.Naziv) + "\" već nosi ključ " +
             std::to_string(it->second) + " (velika i mala slova se ne razlikuju)";
  }
  for (int k = 0; k < *n; ++k)
    if (!ima[k])
      return odjeljak + " nema ključa " + std::to_string(k + 1) + " (Broj=" + std::to_string(*n) +
             ")";
  K = std::move(novi);
  return {};
}

// Removes every section named `odjeljak` with its lines but the header line of the first one,
// which keeps its place for the new content.
void IsprazniOdjeljak(std::vector<std::string>& redci, std::string_view odjeljak) {
  std::size_t pisi = 0;
  bool uOdjeljku = false;
  bool prvi = true;
  for (std::size_t i = 0; i < redci.size(); ++i) {
    const TRazbor r = Razberi(redci[i]);
    bool zadrzi = !uOdjeljku;
    if (r.Vrsta == TRazbor::Odjeljak) {
      uOdjeljku = JednakoBezVelicine(r.Ime, odjeljak);
      zadrzi = !uOdjeljku || prvi;
      if (uOdjeljku) prvi = false;
    }
    if (!zadrzi) continue;
    if (pisi != i) redci[pisi] = std::move(redci[i]);
    ++pisi;
  }
  redci.resize(pisi);
}

// The line of the header of section `odjeljak`, or none.
std::optional<std::size_t> RedakOdjeljka(const std::vector<std::string>& redci,
                                         std::string_view odjeljak) {
  for (std::size_t i = 0; i < redci.size(); ++i) {
    const TRazbor r = Razberi(redci[i]);
    if (r.Vrsta == TRazbor::Odjeljak && JednakoBezVelicine(r.Ime, odjeljak)) return i;
  }
  return std::nullopt;
}

const std::string* Nadji(const std::map<std::string, std::string>& m, std::string_view kljuc) {
  const auto it = m.find(MalimSlovima(kljuc));
  return it == m.end() ? nullptr : &it->second;
}

// Whether at least one key the program writes was read.
bool ImaPoznatiKljuc(const TProcitano& p) {
  for (std::string_view k : KljuceviPolja)
    if (Nadji(p.Podaci, k)) return true;
  for (std::string_view k : KljuceviPopisa)
    if (Nadji(p.Odabir, k)) return true;
  for (std::string_view k : KljuceviKvacica)
    if (Nadji(p.Odabir, k)) return true;
  return false;
}

std::optional<int> CijeliUnos(const std::map<std::string, std::string>& m, std::string_view kljuc) {
  const std::string* v = Nadji(m, kljuc);
  return v ? TekstUCijeliBroj(*v) : std::nullopt;
}

// Writes the entries into the section: the first entry of each key (in any section of that
// name) is replaced, further ones are removed, and a missing key is added at the end of the
// first such section, or of a new one at the end of the file.
void Upisi(std::vector<std::string>& redci, std::string_view odjeljak,
           const std::vector<std::pair<std::string_view, std::string>>& unosi) {
  for (const auto& [kljuc, vrijednost] : unosi) {
    const std::string redak = std::string(kljuc) + "=" + vrijednost;
    std::vector<std::size_t> pogoci;
    std::optional<std::size_t> krajPrvog;  // where a new entry of the first section goes
    bool uOdjeljku = false;
    bool uPrvom = false;
    for (std::size_t i = 0; i < redci.size(); ++i) {
      const TRazbor r = Razberi(redci[i]);
      if (r.Vrsta == TRazbor::Odjeljak) {
        uOdjeljku = JednakoBezVelicine(r.Ime, odjeljak);
        uPrvom = uOdjeljku && !krajPrvog;
        if (uPrvom) krajPrvog = i + 1;
        continue;
      }
      if (uPrvom && !Obrezi(redci[i]).empty()) krajPrvog = i + 1;
      if (uOdjeljku && r.Vrsta == TRazbor::Unos && JednakoBezVelicine(r.Ime, kljuc))
        pogoci.push_back(i);
    }
    if (!pogoci.empty()) {
      redci[pogoci.front()] = redak;
      for (std::size_t k = pogoci.size() - 1; k > 0; --k)
        redci.erase(redci.begin() + static_cast<std::ptrdiff_t>(pogoci[k]));
    } else if (krajPrvog) {
      redci.insert(redci.begin() + static_cast<std::ptrdiff_t>(*krajPrvog), redak);
    } else {
      redci.push_back("[" + std::string(odjeljak) + "]");
      redci.push_back(redak);
    }
  }
}

// Removes every entry of the key from the sections of that name.
void Obrisi(std::vector<std::string>& redci, std::string_view odjeljak, std::string_view kljuc) {
  bool uOdjeljku = false;
  std::size_t pisi = 0;
  for (std::size_t i = 0; i < redci.size(); ++i) {
    const TRazbor r = Razberi(redci[i]);
    if (r.Vrsta == TRazbor::Odjeljak) uOdjeljku = JednakoBezVelicine(r.Ime, odjeljak);
    if (uOdjeljku && r.Vrsta == TRazbor::Unos && JednakoBezVelicine(r.Ime, kljuc)) continue;
    if (pisi != i) redci[pisi] = std::move(redci[i]);
    ++pisi;
  }
  redci.resize(pisi);
}

std::string PorukaUcitavanja(const std::string& datoteka, const std::string& razlog) {
  return "Datoteka \"" + datoteka + "\" nije učitana: " + razlog + ".";
}

std::string PorukaSpremanja(const std::string& datoteka, const std::string& razlog) {
  return "Datoteka \"" + datoteka + "\" nije spremljena: " + razlog + ".";
}

}  // namespace

std::string ProcitajBajtove(const std::string& datoteka, std::size_t najvise,
                            std::string& bajtovi) {
  const int fd = ::open(datoteka.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return RazlogGreske(errno);
  // The buffer starts at the file's size and one byte more, so that the read that finds the end
  // has room and a file of a few hundred bytes takes a few hundred bytes, not the cap. A file
  // that grows while it is read, or reports no size, grows the buffer by doubling, never past
  // one byte over the cap (enough to tell a file larger than the cap).
  struct stat st {};
  std::size_t velicina = 4096;
  if (::fstat(fd, &st) == 0 && st.st_size > 0)
    velicina = std::min(static_cast<std::size_t>(st.st_size), najvise) + 1;
  bajtovi.clear();
  bajtovi.shrink_to_fit();
  bajtovi.resize(std::min(velicina, najvise + 1));
  std::size_t procitano = 0;
  while (true) {
    if (procitano == bajtovi.size()) {
      if (bajtovi.size() > najvise) break;
      bajtovi.resize(std::min(2 * bajtovi.size(), najvise + 1));
    }
    const ssize_t n = ::read(fd, bajtovi.data() + procitano, bajtovi.size() - procitano);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return RazlogGreske(e);
    }
    if (n == 0) break;
    procitano += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bajtovi.resize(procitano);
  return {};
}

std::string ProcitajDatoteku(const std::string& datoteka, std::size_t najvise,
                             std::string& bajtovi) {
  struct stat st {};
  if (::stat(datoteka.c_str(), &st) != 0)
    return errno == ENOENT ? "ne postoji" : RazlogGreske(errno);
  if (S_ISDIR(st.st_mode)) return "to je mapa, a ne datoteka";
  if (!S_ISREG(st.st_mode)) return "nije obična datoteka";
  return ProcitajBajtove(datoteka, najvise, bajtovi);
}

std::string UcitajProjektIzTeksta(const std::string& ime, const std::string& bajtovi, TObrazac& O) {
  std::vector<std::string> redci;
  if (std::string razlog = RedciIzBajtova(bajtovi, redci); !razlog.empty())
    return PorukaUcitavanja(ime, razlog);
  const TProcitano p = Procitaj(redci);
  if (!p.ImaOdjeljak)
    return PorukaUcitavanja(ime, "nema odjeljka [Podaci] ni [Odabir], pa nije projektna datoteka");
  // Taking every value from its fall-back would show a joint the file does not describe.
  if (!ImaPoznatiKljuc(p))
    return PorukaUcitavanja(ime,
                            "u odjeljcima [Podaci] i [Odabir] nema nijednog poznatog ključa, pa "
                            "nije projektna datoteka");

  TObrazac N = O;
  for (int i = 0; i < BrojPolja; ++i) {
    const std::string* v = Nadji(p.Podaci, KljuceviPolja[i]);
    N.Polja[i] = v ? *v : ZadaniObrazac().Polja[i];
  }
  // Without the section the joint has one combination: the loads of [Podaci].
  std::vector<TKombinacija> K = {{ZadaniNazivKombinacije(0), "", "", ""}};
  for (int s = sNEd; s <= sVEdy; ++s) TekstStupca(K[0], s) = N.Polja[PoljaPrveKombinacije[s]];
  if (p.ImaKombinacije) {
    if (std::string razlog = KombinacijeIzOdjeljka(p.Kombinacije, K); !razlog.empty())
      return PorukaUcitavanja(ime, razlog);
  }
  PostaviKombinacije(N, std::move(K));
  // An index outside its list counts as missing. The section's fall-back is the current
  // selection, the others' the start-up rows.
  for (int k = 0; k < BrojPopisa; ++k) {
    const std::optional<int> red = CijeliUnos(p.Odabir, KljuceviPopisa[k]);
    if (red && UPopisu(k, *red))
      N.Odabir[k] = *red;
    else
      N.Odabir[k] = k == pProfil ? OdabraniRed(O, pProfil) : ZadaniObrazac().Odabir[k];
  }
  for (int k = 0; k < BrojKvacica; ++k) {
    const std::optional<int> n = CijeliUnos(p.Odabir, KljuceviKvacica[k]);
    N.Oznake[k] = n ? *n != 0 : ZadaniObrazac().Oznake[k];
  }
  // A file without the section (every file before it) has a project without texts.
  for (int k = 0; k < BrojPodatakaProjekta; ++k) {
    const std::string* v = Nadji(p.Projekt, KljuceviProjekta[k]);
    N.Projekt[k] = v ? *v : std::string();
  }
  O = std::move(N);
  return {};
}

std::string UcitajProjekt(const std::string& datoteka, TObrazac& O) {
  std::string bajtovi;
  if (std::string razlog = ProcitajDatoteku(datoteka, NajvecaProjektnaDatoteka, bajtovi);
      !razlog.empty())
    return PorukaUcitavanja(datoteka, razlog);
  return UcitajProjektIzTeksta(datoteka, bajtovi, O);
}

namespace {

// Every field must go into the file as typed, or not at all: why one cannot, or an empty text.
std::string RazlogNezapisivogPolja(const TObrazac& O) {
  for (int i = 0; i < BrojPolja; ++i)
    if (std::string poruka =
            ZapisivTekst(O.Polja[i], "polje \"" + std::string(OpisiPolja[i].Opis) + "\"");
        !poruka.empty())
      return poruka;
  for (int k = 0; k < BrojPodatakaProjekta; ++k)
    if (std::string poruka =
            ZapisivTekst(O.Projekt[k], "polje \"" + std::string(OpisiProjekta[k]) + "\"");
        !poruka.empty())
      return poruka;
  return {};
}

// So must every combination written to the section: why one cannot, or an empty text.
std::string RazlogNezapisiveKombinacije(const std::vector<TKombinacija>& K) {
  if (std::string razlog = ProvjeriKombinacije(K); !razlog.empty()) {
    // The message is a sentence of its own; here it follows a colon.
    razlog[0] = razlog[0] == 'K' ? 'k' : razlog[0];
    if (razlog.back() == '.') razlog.pop_back();
    return razlog;
  }
  for (std::size_t k = 0; k < K.size(); ++k) {
    const std::string kombinacija = "kombinacija " + std::to_string(k + 1);
    std::string poruka = ZapisivTekst(K[k].Naziv, kombinacija + ", naziv");
    for (int s = sNEd; s <= sVEdy && poruka.empty(); ++s) {
      const std::string stupac =
          kombinacija + ", stupac " + std::string(NaziviStupacaKombinacije[s]);
      poruka = ZapisivTekst(TekstStupca(K[k], s), stupac);
      if (poruka.empty() && TekstStupca(K[k], s).find(';') != std::string::npos)
        poruka = stupac + " sadrži znak \";\", koji se u datoteku ne može zapisati";
    }
    if (!poruka.empty()) return poruka;
  }
  return {};
}

// The form's sections written into the lines of the file, the lines of other sections kept. K
// holds the combinations when the section is written (see TekstProjekta), else nothing.
void UpisiObrazac(const TObrazac& O, const std::vector<TKombinacija>& K,
                  std::vector<std::string>& redci) {
  std::vector<std::pair<std::string_view, std::string>> podaci, odabir;
  // VEd,y and the layout are written only away from their defaults, VEd,y after the other
  // fields and the layout after the check boxes: a joint at the defaults keeps the file of the
  // versions before them byte for byte, and a default removes the key from the file.
  const bool posmikY = O.Polja[plVEdy] != PrazanVEdy;
  const int raspored = OdabraniRed(O, pRaspored);
  for (int i = 0; i < BrojPolja; ++i)
    if (i != plVEdy || posmikY)
      podaci.emplace_back(KljuceviPolja[i], ZapisanaVrijednost(O.Polja[i]));
  for (int k = 0; k < BrojPopisa; ++k)
    if (k != pRaspored) odabir.emplace_back(KljuceviPopisa[k], std::to_string(OdabraniRed(O, k)));
  for (int k = 0; k < BrojKvacica; ++k)
    odabir.emplace_back(KljuceviKvacica[k], O.Oznake[k] ? "1" : "0");
  if (raspored != 0) odabir.emplace_back(KljuceviPopisa[pRaspored], std::to_string(raspored));
  if (!posmikY) Obrisi(redci, OdjeljakPodaci, KljuceviPolja[plVEdy]);
  if (raspored == 0) Obrisi(redci, OdjeljakOdabir, KljuceviPopisa[pRaspored]);
  // The old combinations go first, so that a large section does not slow the writing of the
  // fields; its header keeps the place of the new one.
  IsprazniOdjeljak(redci, OdjeljakKombinacije);
  Upisi(redci, OdjeljakPodaci, podaci);
  Upisi(redci, OdjeljakOdabir, odabir);
  // The project's texts only when one is given, or when the file holds them already (emptied
  // there, they must not come back on loading): a joint without them writes the bytes it wrote
  // before the section existed.
  bool projekt = RedakOdjeljka(redci, OdjeljakProjekt).has_value();
  for (const std::string& t : O.Projekt) projekt = projekt || !t.empty();
  if (projekt) {
    std::vector<std::pair<std::string_view, std::string>> unosi;
    for (int k = 0; k < BrojPodatakaProjekta; ++k)
      unosi.emplace_back(KljuceviProjekta[k], ZapisanaVrijednost(O.Projekt[k]));
    Upisi(redci, OdjeljakProjekt, unosi);
  }
  const std::optional<std::size_t> zaglavlje = RedakOdjeljka(redci, OdjeljakKombinacije);
  if (K.empty()) {
    // One combination of the default name is written as the fields alone; a section left behind
    // would bring back combinations the joint no longer has.
    if (zaglavlje) redci.erase(redci.begin() + static_cast<std::ptrdiff_t>(*zaglavlje));
    return;
  }
  std::vector<std::string> odjeljak;
  odjeljak.reserve(K.size() + 2);
  if (!zaglavlje) odjeljak.push_back("[" + std::string(OdjeljakKombinacije) + "]");
  odjeljak.push_back(std::string(KljucBroja) + "=" + std::to_string(K.size()));
  // The fifth cell only when some combination has a shear along y.
  const bool petCelija = ImaPosmikY(K);
  for (std::size_t k = 0; k < K.size(); ++k)
    odjeljak.push_back(std::to_string(k + 1) + "=" +
                       ZapisanaVrijednost(K[k].Naziv + ";" + K[k].NEd + ";" + K[k].MEd + ";" +
                                          K[k].VEd + (petCelija ? ";" + K[k].VEdy : "")));
  const std::size_t gdje = zaglavlje ? *zaglavlje + 1 : redci.size();
  redci.insert(redci.begin() + static_cast<std::ptrdiff_t>(gdje),
               std::make_move_iterator(odjeljak.begin()), std::make_move_iterator(odjeljak.end()));
}

// The bytes of the lines in code page 1250 with CR LF endings (or as UTF-8, see below); empty
// with the reason in `poruka` when they cannot be written so that they read back.
std::string BajtoviDatoteke(const std::vector<std::string>& redci, std::string& poruka) {
  std::string izlaz, kaoUtf8;
  for (std::size_t i = 0; i < redci.size(); ++i) {
    std::size_t los = 0;
    const std::optional<std::string> r = Utf8UCp1250(redci[i], &los);
    if (!r) {
      // Only a kept line of a file saved as UTF-8 can get here.
      poruka = "redak " + std::to_string(i + 1) + " postojeće datoteke sadrži znak \"" +
               Utf8ZnakNa(redci[i], los) + "\", koji kodna stranica 1250 ne može zapisati";
      return {};
    }
    izlaz += *r + "\r\n";
    kaoUtf8 += redci[i] + "\r\n";
  }
  // Code page 1250 bytes that the reader would take for UTF-8 ("Äš" is C4 9A, the UTF-8 of "Ě"),
  // or that begin like the UTF-8 mark ("ď»ż"), would read back as other text. Such a file is
  // written as UTF-8 with the mark, which reads back exactly; every character is still one code
  // page 1250 has, so the file can be saved as 1250 again once its texts allow it.
  if (izlaz.starts_with(OznakaUtf8) || CitaSeKaoUtf8(izlaz))
    izlaz = std::string(OznakaUtf8) + kaoUtf8;
  if (izlaz.size() > NajvecaProjektnaDatoteka) {
    poruka = "datoteka bi bila veća od " + TekstNajvise + ", pa se ne bi mogla ponovno učitati";
    return {};
  }
  return izlaz;
}

}  // namespace

std::string TekstProjekta(const TObrazac& O, const std::string& stari, std::string& poruka) {
  poruka = RazlogNezapisivogPolja(O);
  if (!poruka.empty()) return {};
  // The first combination is the form's fields; a section only when there are more, or when the
  // one combination carries a name of its own, which the fields alone would lose (it would read
  // back as "K1"). A joint of one combination with the default name keeps the fields-only file.
  std::vector<TKombinacija> K;
  if (BrojKombinacija(O) > 1 || O.NazivPrveKombinacije != ZadaniNazivKombinacije(0)) {
    K = KombinacijeObrasca(O);
    poruka = RazlogNezapisiveKombinacije(K);
    if (!poruka.empty()) return {};
  }
  std::vector<std::string> redci;
  if (!stari.empty()) {
    if (std::string razlog = RedciIzBajtova(stari, redci); !razlog.empty()) {
      poruka =
          "postojeća se datoteka ne može pročitati (" + razlog + "), pa se preko nje ne sprema";
      return {};
    }
  }
  UpisiObrazac(O, K, redci);
  return BajtoviDatoteke(redci, poruka);
}

std::string SpremiProjekt(const std::string& datoteka, const TObrazac& O) {
  // stat follows a link: the file it points to is the one read and replaced (see ZapisiDatoteku).
  struct stat st {};
  const bool postoji = ::stat(datoteka.c_str(), &st) == 0;
  if (!postoji && errno != ENOENT) return PorukaSpremanja(datoteka, RazlogGreske(errno));
  std::string stari;
  if (postoji) {
    if (S_ISDIR(st.st_mode)) return PorukaSpremanja(datoteka, "to je mapa, a ne datoteka");
    if (!S_ISREG(st.st_mode)) return PorukaSpremanja(datoteka, "nije obična datoteka");
    // A file marked read-only is not replaced behind the user's back.
    if (::access(datoteka.c_str(), W_OK) != 0)
      return PorukaSpremanja(datoteka, "datoteka je samo za čitanje ili nema dozvole za pisanje");
    if (std::string razlog = ProcitajBajtove(datoteka, NajvecaProjektnaDatoteka, stari);
        !razlog.empty())
      return PorukaSpremanja(datoteka, "postojeća se datoteka ne može pročitati (" + razlog + ")");
  }

  std::string poruka;
  const std::string tekst = TekstProjekta(O, stari, poruka);
  if (!poruka.empty()) return PorukaSpremanja(datoteka, poruka);
  if (const int greska = ZapisiDatoteku(datoteka, tekst); greska != 0)
    return PorukaSpremanja(datoteka, RazlogGreske(greska));
  return {};
}
