// The widths of a table's columns in the Word report: each column as wide as its texts ask, the
// text width of the page shared out, so that a short cell ("ne zadovoljava", a unit, a number)
// never breaks and the long texts (the names of the checks) take the room that is left.
//
// Widths in twips (1/20 pt); the table font is the report's Arial 10,5 pt.
#pragma once

#include <string>
#include <vector>

// What a column asks for, cell margins included.
struct TPotrebaStupca {
  double Najmanja = 0;  // its longest word: less breaks a word
  double Cijela = 0;    // its short cells whole, the long ones at their longest word
  double Zeljena = 0;   // every cell on one line
};

// The width of a cell's text on one line as Word shows it (the symbols' scripts smaller, the
// user's texts as typed); `masno` for a bold cell.
double SirinaTekstaCelije(const std::string& tekst, bool masno);

// What each column of the rows asks for; the first row (the header) and the rows marked in
// `masni` are bold. A row shorter than the others leaves its missing cells empty.
std::vector<TPotrebaStupca> PotrebeStupaca(const std::vector<std::vector<std::string>>& redovi,
                                           const std::vector<bool>& masni);

// Column widths that sum to `sirina` exactly: every column its one-line width when all fit, the
// room left going to the columns of long texts; otherwise short cells whole and the long texts
// wrapped; otherwise the longest words; a table that cannot fit even those shrinks in
// proportion.
std::vector<int> RasporediSirine(const std::vector<TPotrebaStupca>& potrebe, int sirina);
