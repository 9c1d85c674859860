// Unicode beyond decoding, as far as the program's names and messages need it: the composition
// of a Latin letter with its combining mark (the part of NFC that typed and pasted names meet),
// the invisible format characters a name must not hold, and a text made safe to echo in a
// message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with every Latin letter followed by a combining mark that Unicode composes into one
// letter replaced by that letter ("c" U+030C becomes "č"), repeatedly, so that a letter with two
// marks composes as far as a composed letter exists. The letters are those of Latin-1 and
// Latin Extended-A and -B (U+00C0..U+024F), which hold every letter of the Central European
// alphabets; for such text the result is its NFC form. Other characters, and a byte that is
// not valid UTF-8, stay as they are.
std::string SastavljeniZnakovi(std::string_view t);

// Whether c is an invisible format character (Unicode general category Cf: the soft hyphen,
// U+200B..U+200F, the direction marks and overrides U+202A..U+202E and U+2066..U+2069, U+FEFF,
// ...): a name holding one looks like another name that it is not.
bool ZnakOblikovanja(char32_t c);

// A text as a message quotes it: control characters C0 and DEL as "\x1b", C1 controls and format
// characters as "\u202E", a byte that is not valid UTF-8 as "\xc3", and past `najvise`
// characters the rest left out for "…", so that a cell of a megabyte is a line and an escape
// sequence cannot clear the terminal.
std::string TekstUPoruci(std::string_view t, std::size_t najvise = 40);

// A character as Unicode names it: "U+200B".
std::string KodZnaka(char32_t c);

// A character as a message names it: the code, and before it the character in quotes when it
// can be seen ("\"x\" (U+0078)"; a blank, a control or format character only "U+00A0").
std::string ZnakUPoruci(char32_t c);
