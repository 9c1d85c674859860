// dunvek-cli dimenzioniraj [FILE.sid] [--kombinacije K.csv] [--ploca] [-o NOVI.sid]
//                          [--format csv]
#include <optional>
#include <ostream>

#include "Brojevi.h"
#include "Cli.h"
#include "Dimenzioniranje.h"
#include "Katalozi.h"
#include "ProjektnaDatoteka.h"
#include "Sazetak.h"

namespace {

// The columns of the candidates table: their heads and the cells of one candidate.
std::vector<std::string> Zaglavlje(bool ploca) {
  // The heads must stay in the same order as the cells Celije builds. With ploca, the four plate
  // columns go between d0 and the mass, so the table has 15 columns instead of 11.
  std::vector<std::string> z = {"#", "tp", "sidro", "razred", "hef", "dh", "th", "d0"};
  if (ploca) z.insert(z.end(), {"hp", "bp", "ax", "ay"});
  z.insert(z.end(), {"masa [kg]", "eta", "mjerodavna provjera"});
  return z;
}

// Lengths are printed with no decimals, the mass with 2 and eta with 3. i is the 1-based row
// number shown under "#". k.Sidro and k.Razred index TablicaSidara and RazrediSidara directly, so
// both must lie within those tables.
std::vector<std::string> Celije(int i, const TKandidat& k, bool ploca) {
  const auto mm = [](double x) { return BrojUTekst(x, 0); };
  std::vector<std::string> c = {std::to_string(i),
                                mm(k.Tp),
                                std::string(TablicaSidara[k.Sidro].Naziv),
                                std::string(RazrediSidara[k.Razred].Naziv),
                                mm(k.Hef),
                                mm(k.Dh),
                                mm(k.Th),
                                mm(k.D0)};
  if (ploca) c.insert(c.end(), {mm(k.Hp), mm(k.Bp), mm(k.Ax), mm(k.Ay)});
  c.insert(c.end(), {BrojUTekst(k.Masa, 2), BrojUTekst(k.MaxEta, 3), k.Mjerodavna});
  return c;
}

// The width of a cell in characters (UTF-8 continuation bytes take none).
std::size_t Sirina(const std::string& s) {
  // Only bytes that do not begin with the bits 10 are counted, which gives one per character: "č"
  // is the two bytes C4 8D but has width 1, so columns with Croatian letters still line up.
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// In csv mode the cells are joined with ';' and not quoted. Otherwise each column is padded to its
// widest cell and columns are split by two spaces. The widths are sized from redovi.front(), so
// redovi must hold at least the head row, and every row must have that row's column count.
void NapisiTablicu(const std::vector<std::vector<std::string>>& redovi, bool csv,
                   std::ostream& out) {
  if (csv) {
    for (const std::vector<std::string>& red : redovi) {
      for (std::size_t j = 0; j < red.size(); ++j) out << (j ? ";" : "") << red[j];
      out << '\n';
    }
    return;
  }
  std::vector<std::size_t> sirine(redovi.front().size(), 0);
  for (const std::vector<std::string>& red : redovi)
    for (std::size_t j = 0; j < red.size(); ++j) sirine[j] = std::max(sirine[j], Sirina(red[j]));
  for (const std::vector<std::string>& red : redovi) {
    std::string redak;
    for (std::size_t j = 0; j < red.size(); ++j) {
      if (j) redak += "  ";
      redak += red[j];
      // The last cell is never padded, so no line ends in spaces. For example, with a column width
      // of 3 and the cells "ab" and "x", the line is "ab" plus 1 pad space plus 2 separator spaces
      // plus "x": "ab   x".
      if (j + 1 < red.size()) redak.append(sirine[j] - Sirina(red[j]), ' ');
    }
    out << redak << '\n';
  }
}

// The form with the design fields of k: only these change, the combinations stay.
TObrazac ObrazacKandidata(TObrazac O, const TKandidat& k, bool ploca) {
  // The lambda finds a field by its project-file key and writes the value with no decimals. A key
  // that is not in KljuceviPolja changes nothing. O is taken by value, so the caller's form stays
  // as it was.
  const auto polje = [&O](std::string_view kljuc, double x) {
    for (int i = 0; i < BrojPolja; ++i)
      if (KljuceviPolja[i] == kljuc) O.Polja[i] = BrojUTekst(x, 0);
  };
  polje("Tp", k.Tp);
  polje("Hef", k.Hef);
  polje("Dh", k.Dh);
  polje("Th", k.Th);
  polje("D0", k.D0);
  // The plate fields are overwritten only with --ploca; without it the saved form keeps its own
  // plate dimensions.
  if (ploca) {
    polje("Hp", k.Hp);
    polje("Bp", k.Bp);
    polje("Ax", k.Ax);
    polje("Ay", k.Ay);
  }
  O.Odabir[pSidro] = k.Sidro;
  O.Odabir[pRazredSidra] = k.Razred;
  return O;
}

// Each refused argument is reported the same way: the message goes to err and the status is
// IzlazNaredba.
int PogresnaNaredba(TCliOkolina& o, const std::string& poruka) {
  o.err << poruka << "\n";
  return IzlazNaredba;
}

}  // namespace

int CliDimenzioniraj(const TArgumenti& a, TCliOkolina& o) {
  std::optional<std::string> datoteka, kombinacije, izlaz;
  bool ploca = false, csv = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    // Each of these three options takes the next argument as its value, so any of them given last
    // is refused rather than left without a value.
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
    } else if (arg.size() > 1 && arg.front() == '-') {
      return PogresnaNaredba(o, "Nepoznata opcija naredbe dimenzioniraj: " + arg);
    } else if (datoteka) {
      return PogresnaNaredba(o, "Naredba dimenzioniraj čita jednu datoteku, a zadane su dvije: " +
                                    *datoteka + " i " + arg);
    } else {
      datoteka = arg;
    }
  }

  const TSpoj S = UcitajSpoj(datoteka, kombinacije);
  // A load that fails outright returns the status StatusIzlaza derives from the outcome, and
  // nothing goes to out.
  if (!S.Greska.empty()) {
    o.err << S.Greska << '\n';
    return StatusIzlaza(S.Ishod);
  }
  // On input errors the whole summary goes to err so the faulty fields are shown, and sizing is
  // not attempted.
  if (S.Ishod == TIshod::GreskeUlaza) {
    for (const std::string& red : IspisiSazetak(S.Ovojnica, S.Kombinacije, S.Rez))
      o.err << red << '\n';
    return IzlazGreskeUlaza;
  }

  TPostavkeDimenzioniranja P;
  P.Ploca = ploca;
  const TDimenzioniranje D = Dimenzioniraj(S.Ulaz, S.Kombinacije, P);
  // Sizing errors end the command with the same status as input errors.
  if (!D.Greske.empty()) {
    for (const std::string& g : D.Greske) o.err << g << '\n';
    return IzlazGreskeUlaza;
  }
  // With no candidate, D.Poruka takes the place of the table. The note and the required-thickness
  // text are printed in both cases.
  if (!D.Kandidati.empty()) {
    std::vector<std::vector<std::string>> redovi = {Zaglavlje(ploca)};
    for (std::size_t i = 0; i < D.Kandidati.size(); ++i)
      redovi.push_back(Celije(static_cast<int>(i) + 1, D.Kandidati[i], ploca));
    NapisiTablicu(redovi, csv, o.out);
  } else {
    o.out << D.Poruka << '\n';
  }
  if (!D.Napomena.empty()) o.out << D.Napomena << '\n';
  o.out << TekstPotrebneDebljine(D) << '\n';
  // The flush puts the table on out before any save error is written to err.
  o.out.flush();
  // No candidate means IzlazNeZadovoljava, and -o then writes no file.
  if (D.Kandidati.empty()) return IzlazNeZadovoljava;

  // Only the first candidate, row 1 of the table, is saved. The form's combinations stay as they
  // were loaded.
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
