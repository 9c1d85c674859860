#include "Izvjestaj.h"

#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "DijeloviIzvjestaja.h"

namespace {
// The locale name that governs dates, looked up in the environment the way setlocale(LC_TIME,
// "") does, without touching the process locale.
std::string LokalitetDatuma() {
  for (const char* ime : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* v = std::getenv(ime);
    if (v != nullptr && *v != '\0') return v;
  }
  return "";
}

bool JeLokalitetC(const std::string& ime) {
  return ime.empty() || ime == "C" || ime == "POSIX" || ime.rfind("C.", 0) == 0;
}

// About the width of an equation line on the page, in characters of the linear text: a
// backslash keyword is one character, quotes and script marks none. A Word equation is never
// broken, so a longer line would run past the margin.
constexpr std::size_t SirinaRetka = 80;

std::size_t VidljivaDuljina(const std::string& t) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == '\\') {
      while (i + 1 < t.size() && std::isalpha(static_cast<unsigned char>(t[i + 1]))) ++i;
      ++n;
    } else if (c != '"' && c != '_' && c != '^' && (c & 0xC0) != 0x80) {
      ++n;
    }
  }
  return n;
}

// The positions of the "=" signs outside parentheses.
std::vector<std::size_t> Jednakosti(const std::string& t) {
  std::vector<std::size_t> p;
  int dubina = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '(') ++dubina;
    if (t[i] == ')') --dubina;
    if (t[i] == '=' && dubina == 0) p.push_back(i);
  }
  return p;
}

// The report on an output, its long equation lines broken into lines that fit the page: the
// items of a line (set apart by ",   ") are packed into lines of at most SirinaRetka, and an
// item still longer, "sym=formula=numbers=result", is written as "sym=formula" and
// "sym=numbers=result".
class TIzlazUSirini : public TIzlaz {
 public:
  explicit TIzlazUSirini(TIzlaz& izlaz) : I(izlaz) {}
  void Naslov(int razina, const std::string& tekst) override { I.Naslov(razina, tekst); }
  void Odlomak(const std::string& tekst) override { I.Odlomak(tekst); }
  void Slika(int skica, const std::string& opis) override { I.Slika(skica, opis); }
  void PocetakTablice(int stupaca) override { I.PocetakTablice(stupaca); }
  void RedTablice(const std::vector<std::string>& celije) override { I.RedTablice(celije); }
  void KrajTablice() override { I.KrajTablice(); }
  void DesniStupci(const std::vector<int>& stupci) override { I.DesniStupci(stupci); }
  void Naslovnica(const TNaslovnica& n) override { I.Naslovnica(n); }
  void Sadrzaj(const std::vector<TStavkaSadrzaja>& stavke) override { I.Sadrzaj(stavke); }
  void IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) override {
    I.IstaknutiRed(celije, oblik);
  }

  void Formula(const std::string& tekst) override {
    const std::string razmak = ",   ";
    std::vector<std::string> stavke;
    for (std::size_t p = 0;;) {
      const std::size_t q = tekst.find(razmak, p);
      stavke.push_back(tekst.substr(p, q == std::string::npos ? q : q - p));
      if (q == std::string::npos) break;
      p = q + razmak.size();
    }
    std::string red;
    for (const std::string& s : stavke) {
      if (!red.empty() && VidljivaDuljina(red + razmak + s) <= SirinaRetka) {
        red += razmak + s;
        continue;
      }
      if (!red.empty()) Redak(red);
      red = s;
    }
    Redak(red);
  }

 private:
  void Redak(const std::string& t) {
    const std::vector<std::size_t> j = Jednakosti(t);
    // A relation between two equations stays on one line.
    const bool relacija =
        t.find("  \\le  ") != std::string::npos || t.find("  >  ") != std::string::npos;
    if (VidljivaDuljina(t) <= SirinaRetka || j.size() < 3 || relacija) {
      I.Formula(t);
      return;
    }
    const std::string oznaka = t.substr(0, j[0]);
    I.Formula(t.substr(0, j[1]));
    I.Formula(oznaka + t.substr(j[1]));
  }

  TIzlaz& I;
};

// An output that keeps only the headings of sections and subsections: the entries of the
// table of contents, gathered by writing the report's body once before it is written.
class TSakupljacSadrzaja : public TIzlaz {
 public:
  std::vector<TStavkaSadrzaja> Stavke;
  void Naslov(int razina, const std::string& tekst) override {
    if (razina == 1 || razina == 2) Stavke.push_back({razina, tekst});
  }
  void Odlomak(const std::string&) override {}
  void Formula(const std::string&) override {}
  void Slika(int, const std::string&) override {}
  void PocetakTablice(int) override {}
  void RedTablice(const std::vector<std::string>&) override {}
  void KrajTablice() override {}
};
}  // namespace

std::string Jed(const std::string& jedinica) {
  return "\" " + jedinica + "\"";
}

std::string DanasnjiDatum() {
  const std::time_t sada = std::time(nullptr);
  std::tm t{};
  localtime_r(&sada, &t);
  char tekst[64] = {};
  // The C locale's "%x" is the American MM/DD/YY, which a Croatian reader would misread; a
  // desktop without regional settings therefore gets the Croatian short date.
  const std::string ime = LokalitetDatuma();
  if (!JeLokalitetC(ime)) {
    if (locale_t lok = newlocale(LC_TIME_MASK, ime.c_str(), locale_t{})) {
      const std::size_t n = strftime_l(tekst, sizeof tekst, "%x", &t, lok);
      freelocale(lok);
      if (n > 0) return std::string(tekst, n);
    }
  }
  const std::size_t n = std::strftime(tekst, sizeof tekst, "%d.%m.%Y.", &t);
  return std::string(tekst, n);
}

namespace {
// The sections of the calculation of the governing load set, in their order; each writes one
// numbered section.
using TPoglavljeProracuna = void (*)(TIzlazIzvjestaja&, const TUlaz&, const TRez&);
constexpr TPoglavljeProracuna PoglavljaProracuna[] = {
    NapisiTlak,
    NapisiRaspodjeluSila,
    NapisiTElement,
    NapisiSidraUVlaku,
    [](TIzlazIzvjestaja& Izlaz, const TUlaz&, const TRez& R) { NapisiMomentSpoja(Izlaz, R); },
    NapisiKrutost,
    NapisiPosmik,
    [](TIzlazIzvjestaja& Izlaz, const TUlaz&, const TRez& R) { NapisiInterakciju(Izlaz, R); },
    NapisiVarove,
    NapisiKrutuPlocu,
    NapisiUvjeteSidra,
};
}  // namespace

int BrojPoglavljaProracuna() {
  return static_cast<int>(std::size(PoglavljaProracuna));
}

void NapisiIzvjestaj(TIzlaz& IzlazStranice, const TUlaz& U, const TRez& R, const std::string& datum,
                     const TDodatakIzvjestaja& D) {
  // Everything after the title: the table of contents lists its headings.
  const auto tijelo = [&](TIzlazIzvjestaja& cilj) {
    NapisiPregledProvjera(cilj, R, D);
    NapisiOpseg(cilj);
    NapisiUlaznePodatke(cilj, U, D);
    for (const TPoglavljeProracuna napisi : PoglavljaProracuna) napisi(cilj, U, R);
    NapisiSazetakProvjera(cilj, R, D);
    if (D.Dijagram) NapisiDijagram(cilj, *D.Dijagram);
    NapisiUpozorenjaINapomene(cilj, R, D);
    NapisiOvjeru(cilj);
  };
  TIzlazUSirini sirina(IzlazStranice);
  TIzlazIzvjestaja Izlaz(sirina);
  if (!D.Naslovnica.Prazna()) Izlaz.Naslovnica(D.Naslovnica);
  NapisiUvod(Izlaz, U, datum);
  TSakupljacSadrzaja sakupljac;
  {
    TIzlazIzvjestaja s(sakupljac);
    tijelo(s);
  }
  Izlaz.Sadrzaj(sakupljac.Stavke);
  tijelo(Izlaz);
}
