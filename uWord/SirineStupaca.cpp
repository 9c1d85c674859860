#include "SirineStupaca.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Izlaz.h"
#include "SirineArial.h"
#include "TekstUOdlomku.h"
#include "TekstZaWord.h"
#include "Utf8.h"

namespace {

// The table text is Arial 10,5 pt (the document's default run size, w:sz 21).
constexpr double TwipaPoJedinici = 10.5 * 20 / JediniceEmaArial;
// Word sets a subscript or superscript at about two thirds of the size (LibreOffice a little
// less): two thirds never underestimates.
constexpr double MjeriloIndeksa = 2.0 / 3.0;
// Arial Bold is up to 11 % wider than the regular face in the report's words ("Iskorištenost"),
// its digits no wider; the regular table scaled covers the bold header and the governing row.
constexpr double MjeriloMasnog = 1.12;
// The cell margins of the table style (108 twips each side), and a little room for the rounding
// of glyph positions in Word and LibreOffice, so that a width that just fits still fits.
constexpr double RubCelije = 2 * 108 + 40;
constexpr double ZalihaTeksta = 1.02;
// A cell of at most two words and no wider than this (90 pt) is kept on one line whenever the
// table has the room: a status ("ne zadovoljava"), a number with its unit. Longer texts (the
// names of the checks, the clauses) wrap, and so does a header of several words, which would
// otherwise hold a column of short cells wider than they need.
constexpr double KratkaCelija = 1800;
constexpr int RijeciKratkeCelije = 2;

struct TMjera {
  double Redak = 0;          // the whole text on one line
  double NajduljaRijec = 0;  // the widest piece between spaces
  int Rijeci = 0;
  bool Kratka() const { return Rijeci <= RijeciKratkeCelije && Redak <= KratkaCelija; }
};

TMjera Izmjeri(const std::string& tekst, bool masno) {
  TMjera m;
  double rijec = 0;
  const auto dodaj = [&](const std::string& dio, double mjerilo) {
    for (char32_t c : Utf8UZnakove(dio)) {
      const double w = SirinaZnakaArial(c) * mjerilo * (masno ? MjeriloMasnog : 1.0);
      m.Redak += w;
      if (c == U' ') {
        rijec = 0;
        continue;
      }
      if (rijec == 0) ++m.Rijeci;
      rijec += w;
      m.NajduljaRijec = std::max(m.NajduljaRijec, rijec);
    }
  };
  for (const TDioTeksta& dio : DijeloviTeksta(tekst)) {
    if (dio.Doslovno) {
      dodaj(dio.Tekst, 1);
      continue;
    }
    for (const TDioOdlomka& d : RazloziOdlomak(TekstZaWord(dio.Tekst)))
      dodaj(d.Tekst, d.Polozaj == TDioOdlomka::Redak ? 1 : MjeriloIndeksa);
  }
  m.Redak *= TwipaPoJedinici * ZalihaTeksta;
  m.NajduljaRijec *= TwipaPoJedinici * ZalihaTeksta;
  return m;
}

// The widths rounded to whole twips that still sum to `sirina`: the twips the rounding down
// leaves go to the largest remainders, the first column on ties.
std::vector<int> Zaokruzi(const std::vector<double>& w, int sirina) {
  std::vector<int> cijele(w.size());
  std::vector<std::size_t> red(w.size());
  int zbroj = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    cijele[i] = static_cast<int>(std::floor(w[i]));
    zbroj += cijele[i];
    red[i] = i;
  }
  std::stable_sort(red.begin(), red.end(), [&](std::size_t a, std::size_t b) {
    return w[a] - cijele[a] > w[b] - cijele[b];
  });
  for (std::size_t k = 0; zbroj < sirina; k = (k + 1) % red.size(), ++zbroj) ++cijele[red[k]];
  return cijele;
}

}  // namespace

double SirinaTekstaCelije(const std::string& tekst, bool masno) {
  return Izmjeri(tekst, masno).Redak;
}

std::vector<TPotrebaStupca> PotrebeStupaca(const std::vector<std::vector<std::string>>& redovi,
                                           const std::vector<bool>& masni) {
  std::size_t n = 0;
  for (const auto& r : redovi) n = std::max(n, r.size());
  std::vector<TPotrebaStupca> p(n, TPotrebaStupca{RubCelije, RubCelije, RubCelije});
  for (std::size_t r = 0; r < redovi.size(); ++r) {
    const bool masno = r == 0 || (r < masni.size() && masni[r]);
    for (std::size_t c = 0; c < redovi[r].size(); ++c) {
      const TMjera m = Izmjeri(redovi[r][c], masno);
      const double cijela = r > 0 && m.Kratka() ? m.Redak : m.NajduljaRijec;
      p[c].Najmanja = std::max(p[c].Najmanja, RubCelije + m.NajduljaRijec);
      p[c].Cijela = std::max(p[c].Cijela, RubCelije + cijela);
      p[c].Zeljena = std::max(p[c].Zeljena, RubCelije + m.Redak);
    }
  }
  return p;
}

std::vector<int> RasporediSirine(const std::vector<TPotrebaStupca>& potrebe, int sirina) {
  const std::size_t n = potrebe.size();
  if (n == 0) return {};
  const auto zbroj = [&](double TPotrebaStupca::*polje) {
    double s = 0;
    for (const TPotrebaStupca& p : potrebe) s += p.*polje;
    return s;
  };
  std::vector<double> w(n), udio(n);
  double ostatak = 0;
  const auto od = [&](double TPotrebaStupca::*polje) {
    for (std::size_t i = 0; i < n; ++i) w[i] = potrebe[i].*polje;
    ostatak = sirina - zbroj(polje);
  };
  if (zbroj(&TPotrebaStupca::Zeljena) <= sirina) {
    // Everything fits on one line: the room left goes to the columns whose texts could wrap
    // (the names of the checks), in proportion to their length.
    od(&TPotrebaStupca::Zeljena);
    for (std::size_t i = 0; i < n; ++i)
      if (potrebe[i].Zeljena > potrebe[i].Najmanja) udio[i] = potrebe[i].Zeljena;
    if (std::accumulate(udio.begin(), udio.end(), 0.0) <= 0)
      for (std::size_t i = 0; i < n; ++i) udio[i] = potrebe[i].Zeljena;
  } else if (zbroj(&TPotrebaStupca::Cijela) <= sirina) {
    // Short cells whole; the long texts wrap, each column given room as its texts are longer.
    od(&TPotrebaStupca::Cijela);
    for (std::size_t i = 0; i < n; ++i) udio[i] = potrebe[i].Zeljena - potrebe[i].Cijela;
  } else if (zbroj(&TPotrebaStupca::Najmanja) <= sirina) {
    od(&TPotrebaStupca::Najmanja);
    for (std::size_t i = 0; i < n; ++i) udio[i] = potrebe[i].Cijela - potrebe[i].Najmanja;
  } else {
    // Not even the longest words fit: every column shrinks alike.
    const double N = zbroj(&TPotrebaStupca::Najmanja);
    for (std::size_t i = 0; i < n; ++i) w[i] = potrebe[i].Najmanja * sirina / N;
  }
  const double udjeli = std::accumulate(udio.begin(), udio.end(), 0.0);
  if (ostatak > 0 && udjeli > 0)
    for (std::size_t i = 0; i < n; ++i) w[i] += ostatak * udio[i] / udjeli;
  return Zaokruzi(w, sirina);
}
