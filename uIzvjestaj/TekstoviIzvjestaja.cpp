/*
 * Turns numbers and verdicts into the report's texts: fixed, significant-digit and exact number
 * formats with a decimal comma, the pass/fail words, and the warning names. NapisiIskoristenost
 * combines TekstOmjera, Relacija and StatusProvjere into one check's equation and verdict
 * paragraph.
 */
#include "TekstoviIzvjestaja.h"

#include <charconv>
#include <cmath>

#include "Brojevi.h"
#include "Konstante.h"

std::string Broj0(double x) {
  return BrojZaPrikaz(x, 0);
}
std::string Broj1(double x) {
  return BrojZaPrikaz(x, 1);
}
std::string Broj2(double x) {
  return BrojZaPrikaz(x, 2);
}
std::string Broj3(double x) {
  return BrojZaPrikaz(x, 3);
}
std::string BrojKN(double x) {
  return Broj2(x / NuKN);
}
std::string BrojKNm(double x) {
  return Broj2(x / NmmUKNm);
}

std::string BrojZ(double x, int decimala) {
  int d = decimala;
  // Zero and non-finite values have no usable logarithm, so they keep the requested decimals.
  if (std::isfinite(x) && x != 0) {
    // x = 0,012345 with decimala 1 has exponent -2, so d = max(1, 5) = 5. x = 1234,5 has exponent
    // 3 and keeps 1.
    const int eksponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    d = std::max(d, 3 - eksponent);
  }
  // The cap is six decimals, or decimala when more than six were asked for.
  return BrojZaPrikaz(x, std::min(d, std::max(decimala, 6)));
}
std::string BrojZKN(double x) {
  return BrojZ(x / NuKN, 2);
}
std::string BrojZKNm(double x) {
  return BrojZ(x / NmmUKNm, 2);
}

std::string UZagradi(const std::string& broj) {
  // Only a leading minus adds brackets: "-150,00" becomes "(-150,00)", and "150,00" stays as it
  // is.
  return !broj.empty() && broj[0] == '-' ? "(" + broj + ")" : broj;
}

std::string BrojTocno(double x) {
  if (!std::isfinite(x)) return BrojUTekst(x, 0);
  // Room for every double in fixed notation: 309 integer digits, or a fraction of 1e-324.
  char t[400];
  // Without a precision, to_chars writes the shortest fixed text that reads back as x.
  const auto kraj = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed);
  std::string s(t, kraj.ptr);
  for (char& c : s)
    if (c == '.') c = ',';
  // The shortest text of -0.0 is "-0".
  return s == "-0" ? "0" : s;
}

std::string DaNe(bool x) {
  return x ? "da" : "ne";
}
std::string StatusProvjere(double eta) {
  return eta > 1 ? "NE ZADOVOLJAVA" : "zadovoljava";
}

std::string UvjetiModela(unsigned vrsteUpozorenja) {
  struct TUvjet {
    TVrstaUpozorenja Vrsta;
    const char* Naziv;
  };
  static constexpr TUvjet Uvjeti[] = {
      {vuRubEx, "rubni razmak sidra ex < 1,2 d0"},
      {vuRubE, "rubni razmak sidra e < 1,2 d0"},
      {vuRazmakW, "razmak sidara w < 2,2 d0"},
      {vuRazmakAx, "razmak sidara 2 ax < 2,2 d0"},
      {vuZastitniSloj, "malo betona ispod glave sidra"},
      {vuTankaGlava, "pretanka glava sidra"},
      {vuVelikaRupa, "rupa veća od dopuštene"},
      {vuPlocaNijeKruta, "ploča nije kruta"},
      {vuMjestoZaKljuc, "premalo mjesta za ključ"},
  };
  std::string s;
  for (const TUvjet& u : Uvjeti) {
    // A kind is named only when it is both raised and in UpozorenjaKojaPonistavajuModel. Names
    // follow the table's order, not the order in which they were raised.
    if ((vrsteUpozorenja & UpozorenjaKojaPonistavajuModel & Bit(u.Vrsta)) == 0) continue;
    if (!s.empty()) s += ", ";
    s += u.Naziv;
  }
  return s;
}

std::string StatusSpoja(double MaxEta, unsigned vrsteUpozorenja) {
  // NeZadovoljava, and any value the switch does not list, ends at the final return.
  switch (PresudaSpoja(MaxEta, vrsteUpozorenja)) {
    case TPresuda::Zadovoljava:
      return "zadovoljava";
    case TPresuda::ZadovoljavaUzUvjete:
      return "zadovoljava uz uvjete (nije ispunjeno: " + UvjetiModela(vrsteUpozorenja) +
             "; vidi upozorenja)";
    case TPresuda::NeZadovoljava:
      break;
  }
  return "NE ZADOVOLJAVA";
}

std::string TekstOmjera(double eta) {
  // A utilisation just above 1 keeps decimals until it reads above 1.
  int d = 3;
  std::string t = Broj3(eta);
  while (eta > 1 && d < 9 && TekstUBroj(t).value_or(0) <= 1) t = BrojZaPrikaz(eta, ++d);
  return t;
}
std::string Relacija(double eta) {
  // An eta of exactly 1 takes "\le", matching StatusProvjere.
  return eta > 1 ? "  > 1,0" : "  \\le 1,0";
}

void NapisiIskoristenost(TIzlaz& Izlaz, const std::string& oznaka, const std::string& omjer,
                         double Ed, double Rd) {
  if (BezNosivosti(Rd)) {
    // The symbol of the resistance: what follows the label's last "/" outside parentheses.
    std::size_t kosa = std::string::npos;
    // The depth count skips slashes inside subscripts. "F_(C,Ed)/N_(C,Rd)" gives "N_(C,Rd)", and a
    // label with no top-level slash gives "R_d".
    int dubina = 0;
    for (std::size_t i = 0; i < oznaka.size(); ++i) {
      if (oznaka[i] == '(') ++dubina;
      if (oznaka[i] == ')') --dubina;
      if (oznaka[i] == '/' && dubina == 0) kosa = i;
    }
    const std::string Rdoznaka = kosa == std::string::npos ? "R_d" : oznaka.substr(kosa + 1);
    Izlaz.Formula(Rdoznaka + "=0: nosivost iscrpljena, \\eta>1");
    Izlaz.Odlomak("Provjera: " + StatusProvjere(EtaBezNosivosti) + ".");
    return;
  }
  // The verdict compares the unrounded quotient, not its printed text.
  const double eta = Ed / Rd;
  Izlaz.Formula("\\eta=" + oznaka + "=" + omjer + "=" + TekstOmjera(eta) + Relacija(eta));
  Izlaz.Odlomak("Provjera: " + StatusProvjere(eta) + ".");
}
