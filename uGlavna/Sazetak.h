// The results summary shown in the memo: the input errors, or the relevant check rows, the
// largest utilisation with its verdict and the warnings.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Kombinacije.h"
#include "Presuda.h"
#include "Rez.h"

// What a line of the summary says, so that the window can colour it without reading its text.
enum class TVrstaReda {
  Obican,         // a heading, a satisfied check row, an empty line
  Pada,           // a check row whose utilisation is above 1
  Zadovoljava,    // the verdict line of a joint that satisfies every check
  NeZadovoljava,  // the verdict line of a joint that fails a check
  // the verdict line of a joint that passes every check while a warning voids the model, and
  // the line that names those warnings
  ZadovoljavaUzUvjete,
  Upozorenje,
  Greska,  // the heading and the lines of an error list
};

struct TRedSazetka {
  std::string Tekst;
  TVrstaReda Vrsta = TVrstaReda::Obican;
  bool Mjerodavan = false;  // the check row with the largest utilisation
};

// A check row of the summary cell by cell, every number as the summary writes it.
struct TRedProvjere {
  std::string Provjera;     // the check's name
  std::string Tocka;        // the standard and its clause, "HRN EN 1992-4, 7.2.1.4"
  std::string Ed, Rd, Eta;  // decimal comma; "> 1" for an exhausted resistance
  std::string Jedinica;     // of Ed and Rd
  std::string Kombinacija;  // the governing combination; empty for a single load case
  // The row's own verdict: its utilisation with the warnings of its combination.
  TPresuda Stanje = TPresuda::Zadovoljava;
  bool Pada = false;        // the utilisation is above 1
  bool Mjerodavan = false;  // the row with the largest utilisation
};

// The summary as a table of its check rows and the lines that follow it.
struct TTablicaSazetka {
  bool Rezultat = false;     // calculated: the check rows, then the verdict
  bool Kombinacije = false;  // an envelope of more than one combination
  std::vector<TRedProvjere> Provjere;
  // Without a result the error lines; with one the verdict, the conditions that do not hold, the
  // stiffness and the warnings.
  std::vector<TRedSazetka> Ispod;
};

// The headings of the table's columns, in the order of TRedProvjere's cells.
inline constexpr std::array<std::string_view, 7> StupciSazetka = {
    "Provjera", "Norma, točka", "Ed", "Rd", "Jedinica", "eta", "Kombinacija"};
// The cells of a row in the order of StupciSazetka; they refer to the row.
std::array<std::string_view, 7> CelijeReda(const TRedProvjere& r);

TTablicaSazetka TablicaSazetka(const TRez& R);
// With one combination the table of R, its result; with more each row names its governing
// combination.
TTablicaSazetka TablicaSazetka(const TOvojnica& O, std::span<const TKombinacija> K, const TRez& R);
TTablicaSazetka TablicaBezRezultata(const std::vector<std::string>& poruke);

// Tab-separated text that a spreadsheet reads: the heading row, then the rows `redovi` of the
// table (every row when empty), each line ended by a line break. A tab or line break inside a
// cell becomes a space, so that every line keeps its columns.
std::string TablicaUTsv(const TTablicaSazetka& T, std::span<const int> redovi = {});

// The lines of the summary, as the command line prints them: the table's rows in columns, an
// empty line, then the lines below it.
std::vector<TRedSazetka> RedoviSazetka(const TTablicaSazetka& T);
std::vector<TRedSazetka> RedoviSazetka(const TRez& R);
// The lines of RedoviSazetka without their kinds.
std::vector<std::string> IspisiSazetak(const TRez& R);

// The summary of the envelope of the combinations K. With one combination it is the summary of
// R, its result. With more, each row names its governing combination, whole, in a fifth column,
// the verdict names the governing combination and each warning the combinations that raise it.
std::vector<TRedSazetka> RedoviSazetka(const TOvojnica& O, std::span<const TKombinacija> K,
                                       const TRez& R);
std::vector<std::string> IspisiSazetak(const TOvojnica& O, std::span<const TKombinacija> K,
                                       const TRez& R);

// The summary in place of the results while fields hold no number: the heading and one line per
// message.
std::vector<TRedSazetka> RedoviBezRezultata(const std::vector<std::string>& poruke);

// The verdict for a status line: the verdict line of the summary with the governing check,
// "Najveća iskorištenost: 0,862  -  ZADOVOLJAVA (mjerodavno: Nosivost sidra na vlak)"; for a
// result with input errors "POGREŠKE U ULAZNIM PODACIMA".
std::string PresudaSazetka(const TRez& R);
// The class of the joint's stiffness for a status line, "Spoj: polukruti (Sj,ini = 28530
// kNm/rad)", from the combination with the smallest S_j,ini; empty without a result.
std::string KlasaKrutosti(const TOvojnica& O);
// The same for the envelope of the combinations K; with more than one the verdict also names the
// governing combination.
std::string PresudaSazetka(const TOvojnica& O, std::span<const TKombinacija> K, const TRez& R);
