// The abstract output of the calculation report. Texts are UTF-8 and reach the output exactly
// as the report writes them: equations in the linear format, backslash keywords, decimal commas.
// A text the user typed (the project, the joint label, a combination's name) is marked with
// Doslovno: an output that reads the linear format shows it character for character ("S_1"
// keeps its underscore), and every output shows it without the marks.
#pragma once

#include <string>
#include <vector>

// How one table row stands out: the governing row in bold, a failing row shaded.
struct TOblikReda {
  bool Masno = false;
  bool Sjena = false;
};

// The two characters that open and close a user's text inside a report text (shift out, shift
// in: control characters no typed text keeps, see Doslovno).
constexpr char PocetakDoslovnog = '\x0E', KrajDoslovnog = '\x0F';

// `tekst` marked as the user's own, the mark characters it may hold dropped.
std::string Doslovno(const std::string& tekst);

// One piece of a report text: the user's text shown as it is, or the report's own text.
struct TDioTeksta {
  std::string Tekst;
  bool Doslovno = false;
  bool operator==(const TDioTeksta&) const = default;
};
// The text in pieces, the marks left out; no empty pieces. An unclosed mark runs to the end.
std::vector<TDioTeksta> DijeloviTeksta(const std::string& tekst);
// The text without the marks.
std::string BezOznaka(const std::string& tekst);

// The title block of the report's first page: the firm that made the calculation and the
// project the joint belongs to. Texts are the user's own; an empty text is left out.
struct TNaslovnica {
  std::string Tvrtka;  // the firm's name
  std::string Adresa;  // its address, lines separated by "\n"
  std::string Logo;    // the bytes of the firm's logo as a PNG image; empty: none
  // The project's texts with their labels ("Broj projekta", "P-14"), in the order shown.
  std::vector<std::pair<std::string, std::string>> Projekt;
  bool Prazna() const;
};

// An entry of the table of contents: the heading's level (1 a section, 2 a subsection) and
// its text as the heading shows it.
struct TStavkaSadrzaja {
  int Razina = 1;
  std::string Tekst;
  bool operator==(const TStavkaSadrzaja&) const = default;
};

class TIzlaz {
 public:
  virtual ~TIzlaz() = default;
  // Level 0 the document title, 1 a section, 2 (and above) a subsection.
  virtual void Naslov(int razina, const std::string& tekst) = 0;
  virtual void Odlomak(const std::string& tekst) = 0;
  virtual void Formula(const std::string& tekst) = 0;
  // The picture of sketch 1..5 drawn from the output's own records, with its caption below.
  virtual void Slika(int skica, const std::string& opis) = 0;
  // Starts collecting a table of `stupaca` columns; the first row is the header.
  virtual void PocetakTablice(int stupaca) = 0;
  virtual void RedTablice(const std::vector<std::string>& celije) = 0;
  virtual void KrajTablice() = 0;
  // The cells of the given columns (0-based) of the table being collected are right-aligned:
  // the columns of numbers. Called after PocetakTablice; an output may ignore it.
  virtual void DesniStupci(const std::vector<int>& stupci) { (void)stupci; }
  // The title block; an output without a layout of its own writes it as paragraphs.
  virtual void Naslovnica(const TNaslovnica& n);
  // The table of contents with the entries the report will hold; an output that has no page
  // numbers to give leaves it out.
  virtual void Sadrzaj(const std::vector<TStavkaSadrzaja>& stavke) { (void)stavke; }
  // A row that stands out as `oblik` says; an output that cannot show it writes a plain row.
  virtual void IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) {
    (void)oblik;
    RedTablice(celije);
  }
};
