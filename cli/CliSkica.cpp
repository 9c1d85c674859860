// dunvek-cli skica N [FILE.sid] [--kombinacije K.csv] [--kombinacija NAME]
//                   -o OUT.svg|OUT.png [--sirina PIXELS] | --format zapis
#include <optional>
#include <ostream>

#include "Brojevi.h"
#include "Cli.h"
#include "SigurnoPisanje.h"
#include "Skice.h"
#include "SvgPlatno.h"
#include "ZapisPlatno.h"

// The sketch number must come first; options and the one joint file follow in any order. Output is
// either an SVG or PNG file through -o, or the drawing's records on standard output with --format
// zapis.
int CliSkica(const TArgumenti& a, TCliOkolina& o) {
  if (a.empty()) return PogresnaNaredba(o, "Naredba skica traži broj skice (1 do 5).");
  const std::optional<int> broj = TekstUCijeliBroj(a[0]);
  if (!broj) return PogresnaNaredba(o, "Broj skice mora biti cijeli broj: " + a[0]);

  std::optional<std::string> datoteka, izlaz, format, kombinacije, kombinacija;
  bool tlakNegativan = false;
  int sirina = SirinaPlatna;  // one pixel per logical unit
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& arg = a[i];
    const bool imaVrijednost = i + 1 < a.size();
    if (arg == "-o" || arg == "--sirina" || arg == "--format" || arg == "--kombinacije" ||
        arg == "--kombinacija") {
      if (!imaVrijednost) return PogresnaNaredba(o, "Opcija " + arg + " traži vrijednost.");
      const std::string& v = a[++i];
      if (arg == "-o") {
        izlaz = v;
      } else if (arg == "--format") {
        format = v;
      } else if (arg == "--kombinacije") {
        kombinacije = v;
      } else if (arg == "--kombinacija") {
        kombinacija = v;
      } else {
        // SirinaSlike parses the width into sirina and reports its own error as a status.
        if (const int s = SirinaSlike(v, sirina, o); s != IzlazOk) return s;
      }
    } else if (arg == OpcijaTlakNegativan) {
      tlakNegativan = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return PogresnaNaredba(o, "Nepoznata opcija: " + arg);
    } else if (!datoteka) {
      datoteka = arg;
    } else {
      return PogresnaNaredba(o, "Naredba skica prima jednu datoteku spoja: " + arg);
    }
  }
  // Exactly one of -o and --format zapis must be given, and zapis is the only format accepted.
  if (format && *format != "zapis") return PogresnaNaredba(o, "Nepoznat format: " + *format);
  if (format && izlaz) return PogresnaNaredba(o, "Zadajte ili -o IZLAZ ili --format zapis.");
  if (!format && !izlaz)
    return PogresnaNaredba(o, "Zadajte -o IZLAZ.svg|IZLAZ.png ili --format zapis.");
  // Without -o the extension stays empty, so neither the svg nor the png branch applies below.
  const std::string nastavak = izlaz ? NastavakDatoteke(*izlaz) : "";
  if (izlaz && nastavak != "svg" && nastavak != "png")
    return PogresnaNaredba(o, "Izlazna datoteka mora imati nastavak .svg ili .png: " + *izlaz);
  // PNG needs a renderer in the environment; IscrtajPng is empty when none was installed.
  if (nastavak == "png" && !o.IscrtajPng)
    return PogresnaNaredba(o, "Ovaj program je izgrađen bez iscrtavanja PNG slika; zadajte .svg.");

  std::optional<TIzvorKombinacija> izvor;
  if (const std::string g = IzvorKombinacija(kombinacije, tlakNegativan, izvor); !g.empty())
    return PogresnaNaredba(o, g);
  TSpoj S;
  if (const int status = SpojZaIzlaz(datoteka, izvor, S, o); status != IzlazOk) return status;
  // The governing combination unless another is named.
  if (kombinacija) {
    // A negative index means the joint has no combination of that name; otherwise the joint is
    // switched to it before drawing.
    const int k = NadjiKombinaciju(S, *kombinacija);
    if (k < 0) return PogresnaNaredba(o, "Spoj nema kombinacije \"" + *kombinacija + "\".");
    OdaberiKombinaciju(S, k);
  }

  if (format) {
    // The recording canvas takes the drawing's commands as text lines, which go to standard output
    // instead of a file.
    TZapisPlatno p;
    NacrtajSkicu(p, *broj, S.Ulaz, S.Rez);
    for (const std::string& red : p.Redovi()) o.out << red << "\n";
    return IzlazOk;
  }
  std::string greska, bajtovi;
  // A PNG renderer fills greska when it fails, and then nothing is written.
  if (nastavak == "svg")
    bajtovi = SkicaUSvg(*broj, S.Ulaz, S.Rez);
  else
    bajtovi = o.IscrtajPng(*broj, S.Ulaz, S.Rez, sirina, greska);
  if (greska.empty()) greska = ZapisiIzlaz(*izlaz, bajtovi);
  if (!greska.empty()) {
    o.err << greska << "\n";
    return IzlazDatoteka;
  }
  return IzlazOk;
}
