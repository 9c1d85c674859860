// dunvek-cli dimenzioniraj [FILE.sid] [--kombinacije K.csv] [--ploca] [-o NOVI.sid]
//                          [--format csv]
#include <optional>
#include <ostream>

#include "Brojevi.h"
#include "Cli.h"
#include "CliNapredak.h"
#include "Dimenzioniranje.h"
#include "Katalozi.h"
#include "ProjektnaDatoteka.h"
#include "Sazetak.h"
#include "TablicaKandidata.h"
#include "ZnakoviUtf8.h"

namespace {

// CSV output joins cells with ';' and no padding. The table form pads each column except the last
// to its widest cell, counted in UTF-8 characters rather than bytes, and puts two spaces between
// columns. For example, with cells "ab" and "čćd" in one column, "ab" gets one space of padding.
void NapisiTablicu(const std::vector<std::vector<std::string>>& redovi, bool csv,
                   std::ostream& out) {
  if (csv) {
    for (const std::vector<std::string>& red : redovi) {
      for (std::size_t j = 0; j < red.size(); ++j) out << (j ? ";" : "") << red[j];
      out << '\n';
    }
    return;
  }
  // Needs at least one row to size the columns; the caller always passes the header row.
  std::vector<std::size_t> sirine(redovi.front().size(), 0);
  for (const std::vector<std::string>& red : redovi)
    for (std::size_t j = 0; j < red.size(); ++j)
      sirine[j] = std::max(sirine[j], BrojZnakovaUtf8(red[j]));
  for (const std::vector<std::string>& red : redovi) {
    std::string redak;
    for (std::size_t j = 0; j < red.size(); ++j) {
      if (j) redak += "  ";
      redak += red[j];
      if (j + 1 < red.size()) redak.append(sirine[j] - BrojZnakovaUtf8(red[j]), ' ');
    }
    out << redak << '\n';
  }
}

}  // namespace

int CliDimenzioniraj(const TArgumenti& a, TCliOkolina& o) {
  std::optional<std::string> datoteka, kombinacije, izlaz;
  bool ploca = false, csv = false, tlakNegativan = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (arg == "--kombinacije" || arg == "-o" || arg == "--format") {
      if (i + 1 == a.size()) return PogresnaNaredba(o, "Opcija " + arg + " traži vrijednost.");
      const std::string& v = a[++i];
      if (arg == "--kombinacije") {
        kombinacije = v;
      } else if (arg == "-o") {
        izlaz = v;
      } else if (v == "csv" || v == "tablica") {
        csv = v == "csv";
      } else {
        return PogresnaNaredba(
            o, "Nepoznat format naredbe dimenzioniraj: " + v + " (zadajte tablica ili csv)");
      }
    } else if (arg == "--ploca") {
      ploca = true;
    } else if (arg == OpcijaTlakNegativan) {
      tlakNegativan = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return PogresnaNaredba(o, "Nepoznata opcija naredbe dimenzioniraj: " + arg);
    } else if (datoteka) {
      return PogresnaNaredba(o, "Naredba dimenzioniraj čita jednu datoteku, a zadane su dvije: " +
                                    *datoteka + " i " + arg);
    } else {
      datoteka = arg;
    }
  }

  std::optional<TIzvorKombinacija> izvor;
  if (const std::string g = IzvorKombinacija(kombinacije, tlakNegativan, izvor); !g.empty())
    return PogresnaNaredba(o, g);
  TSpoj S;
  if (const int status = SpojZaIzlaz(datoteka, izvor, S, o); status != IzlazOk) return status;

  TPostavkeDimenzioniranja P;
  P.Ploca = ploca;
  std::optional<TNapredakNaTerminalu> napredak;
  // Progress is shown only when standard error is a terminal. The callback reaches the reporter
  // through the optional, which lives until after the search.
  if (o.TerminalGresaka) {
    napredak.emplace(o.err);
    P.Napredak = [&napredak](const TNapredakPretrage& n) { (*napredak)(n); };
  }
  const TDimenzioniranje D = Dimenzioniraj(S.Ulaz, S.Kombinacije, P);
  // Ends the progress reporter before any result is written, and while the callback that refers to
  // it is no longer called.
  napredak.reset();
  if (!D.Greske.empty()) {
    for (const std::string& g : D.Greske) o.err << g << '\n';
    return IzlazGreskeUlaza;
  }
  // When nothing passes, the table is replaced by the reason and the help rows. The note and the
  // required plate thickness follow in both cases.
  if (!D.Kandidati.empty()) {
    std::vector<std::vector<std::string>> redovi = {ZaglavljeKandidata(ploca)};
    for (std::size_t i = 0; i < D.Kandidati.size(); ++i)
      redovi.push_back(CelijeKandidata(static_cast<int>(i) + 1, D.Kandidati[i], ploca));
    NapisiTablicu(redovi, csv, o.out);
  } else {
    o.out << PorukaDimenzioniranja(D) << '\n';
    for (const std::string& red : RedoviPomoci(D)) o.out << red << '\n';
  }
  if (const std::string napomena = NapomenaDimenzioniranja(D); !napomena.empty())
    o.out << napomena << '\n';
  o.out << TekstPotrebneDebljine(D) << '\n';
  // Flushed before returning status 1 or before the file is written, so the listing is complete
  // even if writing fails.
  o.out.flush();
  if (D.Kandidati.empty()) return IzlazNeZadovoljava;

  // -o is honoured only when a candidate passes. The first candidate, which the help calls the
  // lightest, is applied to the loaded form and saved.
  if (izlaz) {
    if (const std::string greska =
            SpremiProjekt(*izlaz, ObrazacKandidata(S.Obrazac, D.Kandidati.front(), ploca));
        !greska.empty()) {
      o.err << greska << '\n';
      return IzlazDatoteka;
    }
  }
  return IzlazOk;
}
