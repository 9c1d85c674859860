// The build-up of one report equation: the linear text (after TekstZaWord, so the Greek
// letters, the root sign, the dot and the relations are real characters) is parsed by the
// linear format's rules into a small tree, which is written as one OMML display equation.
//
// What the parser knows: "_" and "^" scripts on the last letter, a number, quoted text or a
// bracket; a script argument in parentheses (parentheses dropped) or a run of letters and
// digits; "/" between the operands next to it, left to right; an operand that is just one
// parenthesised group loses the parentheses; "√(...)" a root; min(...) and max(...) functions;
// cos and sin functions of the factor right after them, with an optional power on the name
// ("cos^2α_V");
// "|...|" bars; "..." upright text; spaces visible only between two letters or digits, or
// when doubled. A text it cannot place (an unclosed bracket or quote, a script without its
// base, brackets nested more than 64 deep) stays whole as linear text, so the report always
// goes on.
#pragma once

#include <string>
#include <vector>

class TXmlPisac;

struct TCvor;
using TNiz = std::vector<TCvor>;

struct TCvor {
  enum TVrsta {
    Znak,      // a plain math run: number, letters, operator
    Uspravno,  // upright text: units, quoted text, visible spaces
    Razlomak,  // Dijelovi: numerator, denominator
    Indeksi,   // Dijelovi: base, subscript, superscript (either script may be empty)
    Korijen,   // Dijelovi: radicand
    Zagrade,   // Tekst: the two bracket characters; Dijelovi: content
    Funkcija   // Tekst: the name; Dijelovi: the argument (for min and max its bracket node)
               // and, for cos and sin, the power of the name (may be empty)
  };
  TVrsta Vrsta = Znak;
  std::string Tekst;  // UTF-8
  std::vector<TNiz> Dijelovi;
};

struct TJednadzba {
  TNiz Niz;
  bool Linearno = false;  // the text could not be placed and is kept as it is
  std::string Izvor;      // the text as given
};

// `tekst` is the equation after TekstZaWord, UTF-8.
TJednadzba RazloziJednadzbu(const std::string& tekst);

// The tree in a compact notation, for tests and diagnostics:
//   a plain run as its text; upright text in double quotes; frac{num}{den}; sub{base}{s},
//   sup{base}{s}, subsup{base}{s}{s}; sqrt{...}; par{...} for visible parentheses, abs{...}
//   for bars; min{par{...}}, cos{...} and cos^{2}{...} for functions; lin{"text"} for a text
//   left linear. Items are separated by one
//   space.
std::string ZapisStabla(const TJednadzba& j);

// Writes <m:oMathPara> with one left-aligned <m:oMath>.
void NapisiOmml(TXmlPisac& x, const TJednadzba& j);
