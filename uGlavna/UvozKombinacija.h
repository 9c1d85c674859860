// Load combinations from a CSV or TSV file, as spreadsheets and frame analysis programs export
// them.
//
// The first line that is not empty is the header: the columns NEd, MEd and VEd (required), the
// name and VEdy (optional, an empty VEdy cell 0), in any order and letter case, each by one of
// its headings (NEd or N; MEd, My or M; VEd, Vz or V; VEdy or Vy; Naziv or Kombinacija), perhaps
// with its unit in brackets ("N [kN]", which must be kN, or kNm for the moment); other columns are
// ignored, and a line of units under the header is skipped. The header decides the delimiter (";",
// a tab or ","). With "," a number takes a decimal point; otherwise the file's numbers take a
// decimal comma when any of them holds one (a point then separates thousands), else a point. A
// number's sign may be any Unicode minus or a plus, its thousands grouped by blanks; it is kept as
// the text the form reads ("−1.020,4" becomes "-1020,4"). Cells may be quoted ("a ""b""" is a "b").
// Every further line is one combination; lines without any text are skipped. A name is trimmed
// (quoted or not) and its letters composed (NFC). An empty name becomes "K1", "K2", ... by the
// combination's position, or when another row carries that name, the next one that is free. The
// bytes are UTF-8 (with or without a mark) or code page 1250, decided as for the project file;
// lines end in CRLF, LF or CR.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Kombinacije.h"

// What the file does not say itself.
struct TOpcijeUvoza {
  // The file gives compression negative, as frame analysis programs do: NEd changes its sign.
  bool TlakNegativan = false;
};

// The largest file of combinations that is read.
constexpr std::size_t NajvecaDatotekaKombinacija = 16 * 1024 * 1024;

// Reads the combinations of `datoteka` into K. An empty text on success; otherwise a message
// naming the file, the line ("redak N"), the column and the cell or its character where it can,
// and K is left unchanged. `necitljiva`, when given, tells a file that cannot be read as text
// (missing, too large, not text, an unknown encoding) from one whose content is wrong.
std::string UveziKombinacije(const std::string& datoteka, std::vector<TKombinacija>& K,
                             const TOpcijeUvoza& opcije = {}, bool* necitljiva = nullptr);

// The same for the bytes of a file already in memory; `ime` names it in messages.
std::string KombinacijeIzTeksta(const std::string& ime, std::string_view bajtovi,
                                std::vector<TKombinacija>& K, const TOpcijeUvoza& opcije = {},
                                bool* necitljiva = nullptr);

// The same for text already in UTF-8 (a spreadsheet's rows pasted from the clipboard).
std::string KombinacijeIzUtf8(const std::string& ime, std::string_view tekst,
                              std::vector<TKombinacija>& K, const TOpcijeUvoza& opcije = {});

// Rows pasted from a spreadsheet (UTF-8, a tab between cells as the clipboard holds them). The
// header is optional: without one, three cells are NEd, MEd and VEd, and four or more the name
// and the loads. A name left empty stays empty, for the caller to give one that is free in the
// joint. On a fault the message starts "Zalijepljeni redci nisu dodani: " and K is unchanged.
std::string KombinacijeIzZalijepljenog(std::string_view tekst, std::vector<TKombinacija>& K,
                                       const TOpcijeUvoza& opcije = {});

// A table of support reactions, as a frame analysis exports them for every node of a building:
// the columns "Oznaka" (the joint; required), "Profil" (optional, a catalogue section such as
// "HEB 200", matched without regard to letter case and blanks) and those of a combinations file,
// read in the same dialects, headings and number formats. Rows with the same label (trimmed and
// composed, letter case kept) are that joint's combinations in their order; the joints keep the
// order of their first rows.
constexpr std::size_t NajviseRedakaReakcija = 100000;

struct TReakcijeSpoja {
  std::string Oznaka;
  int Profil = -1;        // row of KatalogProfila; -1 when no row of the joint names one
  std::size_t Redak = 0;  // the line of the joint's first row
  std::vector<TKombinacija> Kombinacije;
  // The first fault of the joint's rows ("redak N, stupac X: ..."): a load that is no number, an
  // unknown section or one other than its first row's, a bad or repeated combination name. The
  // other joints of the table are unaffected by it.
  std::string Greska;
};

// Reads the table of `datoteka` into S. An empty text on success; otherwise a message naming the
// file and the line, S unchanged: the table has no header or lacks a required column, a row
// has no label, a quote is left open, the bytes are no text, or there are more than
// NajviseRedakaReakcija rows. `necitljiva`, when given, tells a file that cannot be read as text
// from one whose content is wrong, as for a combinations file.
std::string UveziReakcije(const std::string& datoteka, std::vector<TReakcijeSpoja>& S,
                          const TOpcijeUvoza& opcije = {}, bool* necitljiva = nullptr);

// The same for the bytes of a file already in memory; `ime` names it in messages.
std::string ReakcijeIzTeksta(const std::string& ime, std::string_view bajtovi,
                             std::vector<TReakcijeSpoja>& S, const TOpcijeUvoza& opcije = {},
                             bool* necitljiva = nullptr);

// The row of KatalogProfila named `naziv` with letter case and blanks aside ("heb200" is
// "HEB 200"), or -1.
int ProfilPoNazivu(std::string_view naziv);
