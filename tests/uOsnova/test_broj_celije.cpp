// Numbers in the cells of exported tables: the signs, separators and marks spreadsheets and
// analysis programs write, and the fault named by its character.
#include "BrojCelije.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Short aliases keep each row on one line: with Z a comma is the decimal sign and the point only
// groups thousands, with T the reverse, so "1,5" reads under Z but fails under T at its comma.
constexpr TDecimalniZnak Z = TDecimalniZnak::Zarez;
constexpr TDecimalniZnak T = TDecimalniZnak::Tocka;

// One case: the cell as typed, the decimal sign of its file, and the expected outcome. A number
// leaves Razlog empty, a fault leaves Broj empty, and an empty cell leaves both empty, being no
// number yet no fault.
struct TRed {
  const char* Opis;
  std::string Celija;
  TDecimalniZnak Decimalni;
  std::string Broj;    // the text read; empty when the cell holds no number
  std::string Razlog;  // the reason when it holds none
};

// Accepted cells come back normalised: any dash or U+2212 becomes '-', a leading plus and every
// thousands separator are dropped, and an exponent is written 'e' without its plus, as "2E+03"
// gives "2e03". A fault names its character by position counted in characters, not bytes: in
// "1\xC4\x8D" the č is the 2nd character though it takes bytes 2 and 3.
const TRed Redovi[] = {
    {"as typed", "-20,5", Z, "-20,5", ""},
    {"decimal point kept", "-20.5", T, "-20.5", ""},
    {"minus sign U+2212",
     "\xE2\x88\x92"
     "20,5",
     Z, "-20,5", ""},
    {"figure dash U+2012",
     "\xE2\x80\x92"
     "3",
     T, "-3", ""},
    {"en dash U+2013",
     "\xE2\x80\x93"
     "3",
     T, "-3", ""},
    {"em dash U+2014",
     "\xE2\x80\x94"
     "3",
     T, "-3", ""},
    {"horizontal bar U+2015",
     "\xE2\x80\x95"
     "3",
     T, "-3", ""},
    {"leading plus dropped", "+150", Z, "150", ""},
    {"points separate thousands before a decimal comma", "1.020,4", Z, "1020,4", ""},
    {"points of millions",
     "\xE2\x88\x92"
     "1.234.567",
     Z, "-1234567", ""},
    {"space separates thousands", "1 020,4", Z, "1020,4", ""},
    {"no-break space separates thousands",
     "1\xC2\xA0"
     "020,4",
     Z, "1020,4", ""},
    {"narrow no-break space separates thousands",
     "12\xE2\x80\xAF"
     "345.5",
     T, "12345.5", ""},
    {"no-break spaces around the number",
     "\xC2\xA0"
     "7,5\xC2\xA0",
     Z, "7,5", ""},
    {"an exponent with a minus sign",
     "1,5E\xE2\x88\x92"
     "3",
     Z, "1,5e-3", ""},
    {"an exponent with a plus", "2E+03", T, "2e03", ""},
    {"decimals only", ",5", Z, ",5", ""},
    {"empty cell", "", Z, "", ""},
    {"only blanks", "\xC2\xA0", Z, "", "ćelija sadrži samo praznine"},
    {"only a sign", "\xE2\x88\x92", Z, "", "nema nijedne znamenke"},
    {"a unit after the number", "150 kN", Z, "", "5. znak \"k\" (U+006B) ne pripada broju"},
    {"a letter", "x2", Z, "", "1. znak \"x\" (U+0078) ne pripada broju"},
    {"two signs", "--1", T, "", "2. znak \"-\" (U+002D) ne pripada broju"},
    {"a comma where the point is decimal", "1,5", T, "", "2. znak \",\" (U+002C) ne pripada broju"},
    {"a second decimal comma", "1,5,2", Z, "", "4. znak \",\" (U+002C) ne pripada broju"},
    {"a point after the decimal comma", "1,5.2", Z, "", "4. znak \".\" (U+002E) ne pripada broju"},
    {"a decimal point in a file of decimal commas", "12.5", Z, "",
     "iza razdjelnika tisućica \".\" (U+002E) na 3. mjestu ne stoje tri znamenke (uz decimalni "
     "zarez točka odvaja tisućice)"},
    {"a group of four", "1.0200,5", Z, "",
     "iza razdjelnika tisućica \".\" (U+002E) na 2. mjestu ne stoje tri znamenke (uz decimalni "
     "zarez točka odvaja tisućice)"},
    {"a first group of four", "1020 400", T, "",
     "ispred razdjelnika tisućica U+0020 na 5. mjestu stoji više od tri znamenke"},
    {"two kinds of separator", "1.020 400,5", Z, "", "6. znak U+0020 ne pripada broju"},
    {"an invisible character named by its code",
     "1\xC2\xAD"
     "5",
     Z, "", "2. znak U+00AD ne pripada broju"},
    {"a letter beyond ASCII", "1\xC4\x8D", Z, "", "2. znak \"č\" (U+010D) ne pripada broju"},
    {"an exponent without digits", "1e", T, "", "iza eksponenta nema znamenki"},
    {"beyond the range of a double", "1e999", T, "", "vrijednost je izvan raspona brojeva"},
};

}  // namespace

TEST(BrojIzCelije, Tablica) {
  for (const TRed& r : Redovi) {
    SCOPED_TRACE(r.Opis);
    // Starting non-empty proves the call writes an empty reason on success, rather than leaving
    // the old text.
    std::string razlog = "staro";
    const std::optional<std::string> broj = BrojIzCelije(r.Celija, r.Decimalni, razlog);
    // value_or folds an absent value into "", so a fault compares with the row's empty Broj and
    // differs from success only by the reason.
    EXPECT_EQ(broj.value_or(""), r.Broj);
    EXPECT_EQ(razlog, r.Razlog);
  }
}
