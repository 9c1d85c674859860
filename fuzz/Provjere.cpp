#include "Provjere.h"

#include <libxml/parser.h>

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Brojevi.h"
#include "Cp1250.h"
#include "Izvjestaj.h"
#include "Jednadzba.h"
#include "ProjektnaDatoteka.h"
#include "Sazetak.h"
#include "Skice.h"
#include "SvgPlatno.h"
#include "TekstIzlaz.h"
#include "TekstZaWord.h"
#include "UcitajSpoj.h"
#include "UvozKombinacija.h"
#include "XmlPisac.h"
#include "ZnakoviUnicode.h"

namespace {

// Why a refusal's message is not one a terminal or a dialog can show safely, or an empty text:
// a control character (a quoted cell goes in escaped), text that is no UTF-8, or a length that
// only an uncut cell would give.
std::string NesigurnaPoruka(const std::string& poruka) {
  if (poruka.size() > 1000) return "poruka ima " + std::to_string(poruka.size()) + " bajtova";
  for (const char c : poruka)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      return "poruka sadrži kontrolni znak: " + TekstUPoruci(poruka, 200);
  if (!IspravanUtf8(poruka)) return "poruka nije UTF-8: " + TekstUPoruci(poruka, 200);
  return {};
}

void BezPoruka(void*, const char*, ...) {}

// Whether libxml2 reads the text as a well-formed XML document.
bool IspravanXml(const std::string& xml) {
  xmlSetGenericErrorFunc(nullptr, BezPoruka);
  xmlDocPtr d = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "x.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!d) return false;
  xmlFreeDoc(d);
  return true;
}

// A surface that notes the first call with a number that is not finite.
class TProvjeraPlatno : public TPlatno {
 public:
  void Linija(TBoja, int, double x1, double y1, double x2, double y2, bool) override {
    Provjeri("Linija", {x1, y1, x2, y2});
  }
  void Pravokutnik(TBoja, TBoja, double x1, double y1, double x2, double y2) override {
    Provjeri("Pravokutnik", {x1, y1, x2, y2});
  }
  void Krug(TBoja, TBoja, double x, double y, double r) override { Provjeri("Krug", {x, y, r}); }
  void Tekst(const std::string&, TBoja, double x, double y, bool) override {
    Provjeri("Tekst", {x, y});
  }
  std::string Greska;

 private:
  void Provjeri(const char* poziv, std::initializer_list<double> brojevi) {
    for (double b : brojevi)
      if (!std::isfinite(b) && Greska.empty())
        Greska = std::string(poziv) + " s brojem koji nije konačan";
  }
};

bool SadrziNekonacno(const std::string& tekst) {
  return tekst.find("Nan") != std::string::npos || tekst.find("Inf") != std::string::npos;
}

std::string Usporedi(const TObrazac& a, const TObrazac& b) {
  for (int i = 0; i < BrojPolja; ++i)
    if (a.Polja[i] != b.Polja[i])
      return "polje " + std::string(KljuceviPolja[i]) + ": \"" + a.Polja[i] + "\" postalo \"" +
             b.Polja[i] + "\"";
  for (int k = 0; k < BrojPopisa; ++k)
    if (OdabraniRed(a, k) != OdabraniRed(b, k)) return "popis " + std::to_string(k);
  if (a.Oznake != b.Oznake) return "kvačice";
  const std::vector<TKombinacija> ka = KombinacijeObrasca(a), kb = KombinacijeObrasca(b);
  if (ka.size() != kb.size())
    return std::to_string(ka.size()) + " kombinacija postalo " + std::to_string(kb.size());
  for (std::size_t i = 0; i < ka.size(); ++i)
    // A single combination is saved as the load fields alone, without its name.
    if ((ka.size() > 1 && ka[i].Naziv != kb[i].Naziv) || ka[i].NEd != kb[i].NEd ||
        ka[i].MEd != kb[i].MEd || ka[i].VEd != kb[i].VEd)
      return "kombinacija " + std::to_string(i + 1) + " \"" + ka[i].Naziv + "\" se promijenila";
  return {};
}

// Saving the form (over `stari` and as a new file) gives a text that reads back as the form.
std::string SpremanjeIUcitavanje(const TObrazac& O, const std::string& stari) {
  for (const std::string& prethodni : {stari, std::string()}) {
    std::string greska;
    const std::string tekst = TekstProjekta(O, prethodni, greska);
    if (!greska.empty()) continue;  // a character code page 1250 does not have, for one
    TObrazac N = ZadaniObrazac();
    N.Odabir = {0, 0, 0, 0, 0, 0};
    N.Oznake = {!N.Oznake[0], !N.Oznake[1], !N.Oznake[2], !N.Oznake[3]};
    const std::string ucitano = UcitajProjektIzTeksta("f.sid", tekst, N);
    if (!ucitano.empty()) return "spremljeni tekst se ne učitava: " + ucitano;
    if (std::string r = Usporedi(O, N); !r.empty()) return "spremanje i učitavanje: " + r;
  }
  return {};
}

// The outputs of a loaded form: results summary, report text, sketches and their SVG.
std::string ProjektIzlazi(const TObrazac& O) {
  const TSpoj S = IzracunajObrazac(O);
  if (!S.Izracunato) return {};
  for (const std::string& r : IspisiSazetak(S.Rez))
    if (SadrziNekonacno(r)) return "sažetak: " + r;
  // As the program: a report or sketch only of a joint whose envelope has no errors (the record
  // of a joint with a bad combination cell is emptied, not calculated).
  if (!S.Ovojnica.Ok || !S.Rez.Ok) return {};
  // A text field may hold "Inf" itself; the report repeats it.
  bool tekstoviCisti = true;
  for (int i = 0; i < BrojPolja; ++i) tekstoviCisti = tekstoviCisti && !SadrziNekonacno(O.Polja[i]);
  if (tekstoviCisti) {
    std::ostringstream izvjestaj;
    TTekstIzlaz izlaz(izvjestaj);
    NapisiIzvjestaj(izlaz, S.Ulaz, S.Rez, "01.01.2026.");
    std::istringstream redci(izvjestaj.str());
    for (std::string r; std::getline(redci, r);)
      if (SadrziNekonacno(r)) return "izvještaj: " + r;
  }
  for (int skica = 1; skica <= 5; ++skica) {
    TProvjeraPlatno p;
    NacrtajSkicu(p, skica, S.Ulaz, S.Rez);
    if (!p.Greska.empty()) return "skica " + std::to_string(skica) + ": " + p.Greska;
    if (!IspravanXml(SkicaUSvg(skica, S.Ulaz, S.Rez)))
      return "skica " + std::to_string(skica) + ": SVG nije ispravan XML";
  }
  return {};
}

}  // namespace

std::string ProvjeriBroj(std::string_view bajtovi) {
  const std::optional<double> x = TekstUBroj(bajtovi);
  std::string zamijenjen(bajtovi);
  for (char& c : zamijenjen) c = c == ',' ? '.' : c == '.' ? ',' : c;
  const std::optional<double> z = TekstUBroj(zamijenjen);
  if (x.has_value() != z.has_value() || (x && *x != *z))
    return "zarez i točka ne čitaju se jednako";
  if (!x) return {};
  if (!std::isfinite(*x)) return "pročitan broj nije konačan";
  // The C library's reading of the same number, with a decimal point, must agree exactly; where
  // it overflows to infinity the text is no number.
  static const locale_t C = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string_view t = bajtovi;
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
  std::string sTockom(t);
  std::replace(sTockom.begin(), sTockom.end(), ',', '.');
  char* kraj = nullptr;
  const double c = strtod_l(sTockom.c_str(), &kraj, C);
  if (kraj == sTockom.c_str() + sTockom.size() && c != *x)
    return "čita se kao " + BrojUTekst(*x, 6) + ", a broj je " + BrojUTekst(c, 6);
  const std::string tekst = BrojUTekst(*x, 6);
  const std::optional<double> y = TekstUBroj(tekst);
  if (!y) return "\"" + tekst + "\" se ne čita natrag";
  if (std::fabs(*y - *x) > 0.5e-6 * (1 + 1e-9) + std::fabs(*x) * 1e-15)
    return "\"" + tekst + "\" se čita kao drugi broj";
  return {};
}

std::string ProvjeriProjekt(std::string_view bajtovi) {
  const std::string ulaz(bajtovi);
  const TObrazac Zadani = ZadaniObrazac();
  TObrazac O = Zadani;
  const std::string poruka = UcitajProjektIzTeksta("f.sid", ulaz, O);
  if (!poruka.empty()) {
    if (!poruka.starts_with("Datoteka \"f.sid\" nije učitana: "))
      return "neočekivana poruka: " + poruka;
    if (std::string r = NesigurnaPoruka(poruka); !r.empty()) return r;
    if (!Usporedi(Zadani, O).empty() || O.Odabir != Zadani.Odabir)
      return "odbijena datoteka promijenila je obrazac";
    return {};
  }
  if (std::string r = SpremanjeIUcitavanje(O, ulaz); !r.empty()) return r;
  return ProjektIzlazi(O);
}

std::string ProvjeriUvozKombinacija(std::string_view bajtovi) {
  const std::vector<TKombinacija> Staro = {{"Staro", "1", "2", "3"}};
  std::vector<TKombinacija> K = Staro;
  const std::string poruka = KombinacijeIzTeksta("k.csv", bajtovi, K);
  if (!poruka.empty()) {
    if (!poruka.starts_with("Datoteka \"k.csv\" nije učitana: "))
      return "neočekivana poruka: " + poruka;
    if (std::string r = NesigurnaPoruka(poruka); !r.empty()) return r;
    if (K.size() != 1 || K[0].Naziv != "Staro" || K[0].NEd != "1" || K[0].MEd != "2" ||
        K[0].VEd != "3")
      return "odbijena datoteka promijenila je kombinacije";
    return {};
  }
  if (std::string r = ProvjeriKombinacije(K); !r.empty()) return "uvezene kombinacije: " + r;
  for (const TKombinacija& k : K) {
    if (UredjeniNazivKombinacije(k.Naziv) != k.Naziv)
      return "naziv \"" + TekstUPoruci(k.Naziv) + "\" nije obrezan i sastavljen";
    const std::optional<TOpterecenje> o = OpterecenjeKombinacije(k);
    if (!o) return "kombinacija \"" + k.Naziv + "\" ima ćeliju koja nije broj";
    if (!std::isfinite(o->NEd) || !std::isfinite(o->MEd) || !std::isfinite(o->VEd))
      return "kombinacija \"" + k.Naziv + "\" ima broj koji nije konačan";
  }
  TObrazac O = ZadaniObrazac();
  PostaviKombinacije(O, K);
  return SpremanjeIUcitavanje(O, {});
}

std::string ProvjeriJednadzbu(std::string_view bajtovi) {
  const std::string tekst = TekstZaWord(std::string(bajtovi));
  const TJednadzba j = RazloziJednadzbu(tekst);
  if (j.Izvor != tekst) return "izvorni tekst nije sačuvan";
  if (j.Linearno && !j.Niz.empty()) return "linearni tekst sa stablom";
  (void)ZapisStabla(j);
  TXmlPisac x;
  x.Otvori("w:p", {{"xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
                   {"xmlns:m", "http://schemas.openxmlformats.org/officeDocument/2006/math"}});
  NapisiOmml(x, j);
  if (!IspravanXml(x.Zavrsi())) return "OMML nije ispravan XML";
  return {};
}
