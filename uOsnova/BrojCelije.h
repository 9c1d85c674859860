// A number in a cell of a table exported by a spreadsheet or a frame-analysis program, in the
// forms those programs write: a sign that is any Unicode minus or a plus, digits grouped by
// thousands, a decimal comma or point, an exponent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The decimal mark of a table's numbers. With a comma (a spreadsheet in Croatian settings), a
// point in front of it separates thousands ("1.020,4"); with a point, a comma is never part of a
// number (it delimits the cells, or it is an error).
enum class TDecimalniZnak { Tocka, Zarez };

// The number of `celija` as a text TekstUBroj reads and the form shows: the minus a hyphen, a
// leading plus and the thousands separators left out, the digits, decimal mark and exponent as
// written ("−1.020,4" becomes "-1020,4"). The sign is "+", "-", U+2212 or a dash U+2012..U+2015;
// thousands are separated by blanks (space, no-break spaces U+00A0, U+202F, thin space U+2009)
// and, with a decimal comma, by points, every group after the first of exactly three digits.
// Blanks around the number are dropped. No value when the cell holds no number; `razlog` then
// names the fault, and where one character is it, the character with its place in the cell and
// its code ("2. znak \"x\" (U+0078) ne pripada broju").
std::optional<std::string> BrojIzCelije(std::string_view celija, TDecimalniZnak decimalni,
                                        std::string& razlog);
