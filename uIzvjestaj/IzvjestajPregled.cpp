// The table of every check with the verdict, right after the title block, and the sign-off
// block that closes the report.
#include <cstddef>
#include <string>
#include <vector>

#include "DijeloviIzvjestaja.h"
#include "TekstoviIzvjestaja.h"

namespace {
// One row of the table, from the result of one calculation or from the envelope.
struct TRedPregleda {
  // Id feeds NormaITocka for the standard column. Kombinacija stays empty for rows from a single
  // result and is printed only when the table has the combination column.
  TIdProvjere Id;
  std::string Naziv, Jedinica, Kombinacija;
  double Ed = 0, Rd = 0, Eta = 0;
};
}  // namespace

void NapisiPregledProvjera(TIzlazIzvjestaja& Izlaz, const TRez& R, const TDodatakIzvjestaja& D) {
  std::vector<TRedPregleda> redovi;
  // Holds the index of the governing row plus one, so 0 means no row governs. Every later read
  // subtracts one before indexing redovi.
  std::size_t mjerodavni = 0;  // the row of the verdict, when there is one
  double maxEta = 0;
  unsigned vrsteUpozorenja = 0;
  const TOvojnica* O = D.Ovojnica;
  const bool kombinacije = D.Vise();
  if (kombinacije) {
    // This is the envelope row of the governing combination, or -1 when none governs. No i matches
    // -1, so mjerodavni stays 0. If that row fails the Mjerodavna filter below, no row is marked
    // either.
    const int red = O->Mjerodavna >= 0 ? O->Kombinacije[O->Mjerodavna].Red : -1;
    for (std::size_t i = 0; i < O->Redovi.size(); ++i) {
      const TRedOvojnice& r = O->Redovi[i];
      if (!r.Mjerodavna()) continue;
      // The row's combination number indexes D.Kombinacije directly, so it must be a valid index
      // there.
      const std::size_t k = static_cast<std::size_t>(r.Kombinacija);
      if (static_cast<int>(i) == red) mjerodavni = redovi.size() + 1;
      redovi.push_back(
          {r.Id, r.Naziv, r.Jedinica, Doslovno(D.Kombinacije[k].Naziv), r.Ed, r.Rd, r.Eta});
    }
    maxEta = O->MaxEta;
    vrsteUpozorenja = O->VrsteUpozorenja;
  } else {
    for (int i = 0; i < R.BrojProvjera && i < MaxProvjera; ++i) {
      const TProvjera& p = R.Provjere[i];
      if (!p.Mjerodavna) continue;
      // The first row with the largest utilisation governs.
      if (mjerodavni == 0 || p.Eta > redovi[mjerodavni - 1].Eta) mjerodavni = redovi.size() + 1;
      redovi.push_back(
          {p.Id, std::string(p.Naziv), std::string(p.Jedinica), "", p.Ed, p.Rd, p.Eta});
    }
    maxEta = R.MaxEta;
    vrsteUpozorenja = R.VrsteUpozorenja;
  }

  Izlaz.Naslov(1, "Pregled provjera");
  const int stupaca = kombinacije ? 8 : 7;
  Izlaz.PocetakTablice(stupaca);
  // The columns of numbers: Ed, Rd and the utilisation.
  const int prviBroj = kombinacije ? 3 : 2;
  // Counted from zero in header order, 2, 3 and 5 are Ed, Rd and \eta, skipping Jedinica. The
  // combination column shifts all three by one.
  Izlaz.DesniStupci({prviBroj, prviBroj + 1, prviBroj + 3});
  std::vector<std::string> zaglavlje = {"Provjera", "Norma, točka"};
  if (kombinacije) zaglavlje.push_back("Kombinacija");
  for (const char* t : {"Ed", "Rd", "Jedinica", "\\eta", "Status"}) zaglavlje.push_back(t);
  Izlaz.RedTablice(zaglavlje);
  for (std::size_t i = 0; i < redovi.size(); ++i) {
    const TRedPregleda& r = redovi[i];
    std::vector<std::string> c = {r.Naziv, NormaITocka(r.Id)};
    if (kombinacije) c.push_back(r.Kombinacija);
    for (const std::string& t : {TekstDjelovanja(r.Ed, r.Jedinica), Broj2(r.Rd), r.Jedinica,
                                 TekstIskoristenosti(r.Eta), StatusProvjere(r.Eta)})
      c.push_back(t);
    // The first flag marks the governing row; the second marks any row whose utilisation exceeds
    // 1.
    Izlaz.IstaknutiRed(c, TOblikReda{i + 1 == mjerodavni, r.Eta > 1});
  }
  Izlaz.KrajTablice();

  // Without a governing row, only the joint status is written. maxEta and the warning kinds come
  // from the envelope or the result, not from the table rows.
  if (mjerodavni == 0) {
    Izlaz.Odlomak("Nijedna provjera nije mjerodavna - spoj " +
                  StatusSpoja(maxEta, vrsteUpozorenja) + ".");
    return;
  }
  const TRedPregleda& g = redovi[mjerodavni - 1];
  const std::string eta = NosivostIscrpljena(g.Eta) ? "\\eta > 1 (nosivost iscrpljena)"
                                                    : "\\eta = " + TekstOmjera(g.Eta);
  Izlaz.Odlomak("Mjerodavna provjera: " + g.Naziv + " (" + NormaITocka(g.Id) + ")" +
                (kombinacije ? ", kombinacija " + g.Kombinacija : std::string()) + ", " + eta +
                " - spoj " + StatusSpoja(maxEta, vrsteUpozorenja) + ".");
}

void NapisiOvjeru(TIzlazIzvjestaja& Izlaz) {
  Izlaz.Naslov(1, "Ovjera proračuna");
  const std::string crta = "______________________";
  Izlaz.Odlomak("Izradio: " + crta + "   Datum: ______________   Potpis: " + crta);
  Izlaz.Odlomak("Provjerio: " + crta + "   Datum: ______________   Potpis: " + crta);
}
