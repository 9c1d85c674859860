// dunvek-cli dijagram PARAM [FILE.sid] [--kombinacije K.csv] -o OUT.svg|OUT.png
//                   [--sirina PIXELS] [--velicina eta|sjini]
#include <optional>
#include <ostream>

#include "Cli.h"
#include "CrtezDijagrama.h"
#include "Dijagram.h"
#include "SigurnoPisanje.h"
#include "Skice.h"
#include "SvgPlatno.h"

// The first argument must be the parameter, and the rest may come in any order. An option taking a
// value consumes the next argument, even if that argument starts with '-'. A lone "-" is not taken
// as an option, so it is read as the joint file.
int CliDijagram(const TArgumenti& a, TCliOkolina& o) {
  if (a.empty())
    return PogresnaNaredba(
        o, "Naredba dijagram traži parametar (" + PopisParametaraDijagrama() + ").");
  const std::optional<TParametarDijagrama> parametar = ParametarDijagrama(a[0]);
  if (!parametar)
    return PogresnaNaredba(o, "Nepoznat parametar dijagrama: " + a[0] + " (zadajte " +
                                  PopisParametaraDijagrama() + ")");
  std::optional<std::string> datoteka, izlaz, kombinacije;
  bool tlakNegativan = false;
  int sirina = SirinaPlatna;
  TVelicinaDijagrama velicina = TVelicinaDijagrama::Eta;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (arg == "-o" || arg == "--sirina" || arg == "--kombinacije" || arg == "--velicina") {
      // Checked before ++i so a trailing option cannot read past the end of `a`.
      if (i + 1 == a.size()) return PogresnaNaredba(o, "Opcija " + arg + " traži vrijednost.");
      const std::string& v = a[++i];
      if (arg == "-o") {
        izlaz = v;
      } else if (arg == "--kombinacije") {
        kombinacije = v;
      } else if (arg == "--velicina") {
        const std::optional<TVelicinaDijagrama> vel = VelicinaDijagrama(v);
        if (!vel)
          return PogresnaNaredba(o,
                                 "Nepoznata veličina dijagrama: " + v + " (zadajte eta ili sjini)");
        velicina = *vel;
      } else {
        if (const int s = SirinaSlike(v, sirina, o); s != IzlazOk) return s;
      }
    } else if (arg == OpcijaTlakNegativan) {
      tlakNegativan = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return PogresnaNaredba(o, "Nepoznata opcija naredbe dijagram: " + arg);
    } else if (datoteka) {
      return PogresnaNaredba(o, "Naredba dijagram prima jednu datoteku spoja: " + arg);
    } else {
      datoteka = arg;
    }
  }
  if (!izlaz) return PogresnaNaredba(o, "Zadajte -o IZLAZ.svg|IZLAZ.png.");
  // Initial stiffness against the load factor is refused here, before any file is loaded or
  // calculated.
  if (velicina == TVelicinaDijagrama::Sjini && *parametar == TParametarDijagrama::Lambda)
    return PogresnaNaredba(o, PorukaKrutostiPremaFaktoru);
  const std::string nastavak = NastavakDatoteke(*izlaz);
  if (nastavak != "svg" && nastavak != "png")
    return PogresnaNaredba(o, "Izlazna datoteka mora imati nastavak .svg ili .png: " + *izlaz);
  // PNG output needs the raster back-end supplied through `o`. Checking it before the calculation
  // avoids work whose result could not be written.
  if (nastavak == "png" && !o.IscrtajCrtezPng)
    return PogresnaNaredba(o, "Ovaj program je izgrađen bez iscrtavanja PNG slika; zadajte .svg.");

  std::optional<TIzvorKombinacija> izvor;
  if (const std::string g = IzvorKombinacija(kombinacije, tlakNegativan, izvor); !g.empty())
    return PogresnaNaredba(o, g);
  TSpoj S;
  if (const int status = SpojZaIzlaz(datoteka, izvor, S, o); status != IzlazOk) return status;
  const TDijagram D = IzracunajDijagram(S.Ulaz, S.Kombinacije, *parametar, 2, velicina);
  if (!D.Greske.empty()) {
    for (const std::string& g : D.Greske) o.err << g << '\n';
    return IzlazGreskeUlaza;
  }
  std::string greska, bajtovi;
  if (nastavak == "svg") {
    TSvgPlatno p;
    NacrtajDijagram(p, D);
    bajtovi = p.Svg();
  } else {
    bajtovi = o.IscrtajCrtezPng([&D](TPlatno& p) { NacrtajDijagram(p, D); }, sirina, greska);
  }
  // A rendering error wins, and the file is written only when rendering gave no error. Either
  // failure ends with status 3.
  if (greska.empty()) greska = ZapisiIzlaz(*izlaz, bajtovi);
  if (!greska.empty()) {
    o.err << greska << "\n";
    return IzlazDatoteka;
  }
  return IzlazOk;
}
