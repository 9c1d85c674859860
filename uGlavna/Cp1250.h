// Code page 1250 (Windows Central European) <-> UTF-8, by a table of our own, so that the project
// file reads and writes the same bytes on every system. Texts are UTF-8 in memory; code page
// 1250 exists only inside the project file's reader and writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character of code page 1250 byte `b`, or 0 for the five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98).
char32_t ZnakCp1250(unsigned char b);

// Code page 1250 to UTF-8. No value when a byte is undefined; `los` then gets its position.
std::optional<std::string> Cp1250UUtf8(std::string_view tekst, std::size_t* los = nullptr);

// UTF-8 to code page 1250. No value when the text is not valid UTF-8 or holds a character the
// code page does not have; `los` then gets the byte position of that character in `tekst`.
std::optional<std::string> Utf8UCp1250(std::string_view tekst, std::size_t* los = nullptr);

// The character that starts at byte `poz` of a UTF-8 text, as its UTF-8 bytes (one byte when the
// text is not valid there), for messages.
std::string Utf8ZnakNa(std::string_view tekst, std::size_t poz);

// A byte as the messages about a file's text name it: "0x9D".
std::string BajtUPoruci(unsigned char b);

// Whether the text is valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IspravanUtf8(std::string_view tekst);

// The UTF-8 mark an editor puts at the start of a UTF-8 file.
constexpr std::string_view OznakaUtf8 = "\xEF\xBB\xBF";

// Whether bytes without the UTF-8 mark are read as UTF-8. They must be valid UTF-8 beyond ASCII,
// and one of: they hold only characters that code page 1250 has too, once letters typed with a
// combining mark are composed (a file saved as UTF-8 by an editor); or they hold a character of
// three or four bytes (a minus U+2212, a narrow no-break space, an arrow), which code page 1250
// text forms only where a letter from "ŕ" to "ď" is followed by two signs of 0x80..0xBF, as
// Croatian text is not written; or they are not code page 1250 at all (a byte it leaves
// undefined), so that a UTF-8 file is never refused for a code page byte. Code page 1250 bytes
// can form valid UTF-8 of two-byte characters by chance ("ČŠ" is C8 8A), but mostly they then
// decode to characters outside the code page, so such a file is still read as 1250. Where they
// do not ("Äš" is C4 9A, which is "Ě"), the project file's writer marks its file as UTF-8.
bool CitaSeKaoUtf8(std::string_view bajtovi);

// The bytes of a text file as UTF-8 text, by one rule for every file the program reads: no byte
// 0; after a UTF-8 mark (dropped) the rest must be UTF-8; without the mark, CitaSeKaoUtf8
// decides between UTF-8 and code page 1250, and bytes that mix the two (Croatian letters in
// UTF-8 beside bytes that are no UTF-8) are refused. No value when the bytes fit none of these;
// `razlog` then says why, naming the line ("redak N", CRLF, LF and a lone CR each ending one
// line).
std::optional<std::string> TekstIzBajtova(std::string_view bajtovi, std::string& razlog);
