// dunvek-cli proracun [FILE.sid ...] [--kombinacije K.csv] [--format csv]
#include <algorithm>
#include <optional>
#include <ostream>

#include "Brojevi.h"
#include "Cli.h"
#include "Iskoristenost.h"
#include "Sazetak.h"
#include "UcitajSpoj.h"

namespace {

// Every combination in order, and of each its governing rows in row order, as the summary writes
// the numbers. The envelope has no errors here, so every combination calculates.
void NapisiCsv(const TSpoj& S, std::ostream& out) {
  // Header row; the callback below appends one row per governing check, with semicolons as
  // separators.
  out << "Kombinacija;Provjera;Ed;Rd;eta\n";
  TOvojnica O;
  TRez R;
  // The callback gets each combination's index k and its own result Rk; O and R are passed in but
  // not read here.
  ProracunKombinacija(S.Ulaz, S.Kombinacije, O, R, [&](int k, const TRez& Rk) {
    for (int i = 0; i < Rk.BrojProvjera; ++i) {
      const TProvjera& P = Rk.Provjere[i];
      if (!P.Mjerodavna) continue;
      out << NazivZaCsv(S.Kombinacije[k].Naziv) << ';' << P.Naziv << ';'
          << TekstDjelovanja(P.Ed, P.Jedinica) << ';' << BrojUTekst(P.Rd, 2) << ';'
          << TekstIskoristenosti(P.Eta) << '\n';
    }
  });
}

}  // namespace

// Parses options and file names, then loads, checks and prints each file in turn and goes on past
// failures.
int CliProracun(const TArgumenti& a, TCliOkolina& o) {
  std::vector<std::optional<std::string>> datoteke;
  std::optional<std::string> kombinacije;
  bool csv = false, tlakNegativan = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (arg == "--kombinacije" || arg == "--format") {
      if (i + 1 == a.size()) {
        o.err << "Opcija " << arg << " traži vrijednost.\n";
        return IzlazNaredba;
      }
      const std::string& v = a[++i];
      if (arg == "--kombinacije") {
        kombinacije = v;
      } else if (v == "csv" || v == "sazetak") {
        csv = v == "csv";
      } else {
        o.err << "Nepoznat format naredbe proracun: " << v << " (zadajte sazetak ili csv)\n";
        return IzlazNaredba;
      }
    } else if (arg == OpcijaTlakNegativan) {
      tlakNegativan = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      o.err << "Nepoznata opcija naredbe proracun: " << arg << "\n";
      return IzlazNaredba;
    } else {
      datoteke.push_back(arg);
    }
  }
  std::optional<TIzvorKombinacija> izvor;
  if (const std::string g = IzvorKombinacija(kombinacije, tlakNegativan, izvor); !g.empty())
    return PogresnaNaredba(o, g);
  // With no file named, one empty entry is loaded, which UcitajSpoj receives as no file.
  if (datoteke.empty()) datoteke.push_back(std::nullopt);
  if (csv && datoteke.size() > 1) {
    o.err << "Opcija --format csv traži najviše jednu datoteku spoja.\n";
    return IzlazNaredba;
  }
  // Headings appear only for two or more entries, and in that case every entry came from the
  // command line and holds a name.
  const bool naslovi = datoteke.size() > 1;

  int status = IzlazOk;
  for (std::size_t i = 0; i < datoteke.size(); ++i) {
    if (naslovi) {
      if (i > 0) o.out << '\n';
      o.out << "Datoteka: " << *datoteke[i] << '\n';
    }
    const TSpoj S = UcitajSpoj(datoteke[i], izvor);
    if (!S.Greska.empty()) {
      // A file that cannot be read names itself; a bad field is told with its file.
      if (naslovi && S.Ishod != TIshod::DatotekaNecitljiva) o.err << *datoteke[i] << ": ";
      o.err << S.Greska << '\n';
    } else if (csv && !S.Ovojnica.Ok) {
      for (const std::string& red : IspisiSazetak(S.Ovojnica, S.Kombinacije, S.Rez))
        o.err << red << '\n';
    } else if (csv) {
      NapisiCsv(S, o.out);
    } else {
      for (const std::string& red : IspisiSazetak(S.Ovojnica, S.Kombinacije, S.Rez))
        o.out << red << '\n';
    }
    // The highest status over all files is kept, so a later file never lowers it.
    status = std::max(status, StatusIzlaza(S.Ishod));
  }
  o.out.flush();
  return status;
}
