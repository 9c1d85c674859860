// Running text of the report (paragraphs, headings, captions, table cells) as Word shows it:
// the linear-format scripts of the symbols the text names, "z_T", "t_p^3", "h'_ef",
// "c_cr,N", "l_eff,1", become subscripts and superscripts, so the page reads as the equations
// do. The text comes after TekstZaWord, so "\le" and "\gamma" are already their characters.
// The plain-text transcript keeps the linear form; only the Word writer calls this.
#pragma once

#include <string>
#include <vector>

struct TDioOdlomka {
  enum TPolozaj { Redak, Indeks, Eksponent };
  std::string Tekst;  // UTF-8
  TPolozaj Polozaj = Redak;
  bool operator==(const TDioOdlomka&) const = default;
};

// The text split into runs on the line, in subscript and in superscript. A script binds to the
// letter (or prime) just before "_" or "^" and takes a parenthesised group without its
// parentheses, or the letters and digits that follow, a comma between two of them included
// ("cr,sp"); a "*" right after a subscript is its superscript (L_b*). A "_" or "^" with no
// letter before it or nothing to take stays as it is. Runs of spaces become one space.
std::vector<TDioOdlomka> RazloziOdlomak(const std::string& tekst);
