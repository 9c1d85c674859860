// The project file ".sid": an INI text in code page 1250 with the sections "Podaci" (the 29
// field texts as typed) and "Odabir" (the list rows and the check-box flags).
//
// Reading takes CRLF, LF and a lone CR as line ends, and the text as UTF-8 when it begins with
// the UTF-8 mark, or when it is valid UTF-8 of characters that code page 1250 has (a file saved
// by an editor). It compares section and key names without regard to letter case, trims the
// values and drops one pair of enclosing quote marks; a missing or unusable entry takes its
// fall-back, but a file in which not one known key is read is refused.
// Writing updates an existing file in place (other sections, keys and lines stay) and replaces
// it in one step, so that a failed save leaves the old file as it was.
#pragma once

#include <cstddef>
#include <string>

#include "Obrazac.h"

// The most of a project file that is read; a larger file is refused. It holds 100 000
// combinations with room to spare.
constexpr std::size_t NajvecaProjektnaDatoteka = 16 * 1024 * 1024;

// Reads the bytes of the regular file `datoteka`, at most `najvise` + 1 of them (enough to tell
// a file larger than `najvise`). An empty text, or the reason it cannot be read ("ne postoji",
// "nema dozvole", ...), to follow "nije učitana: ".
std::string ProcitajDatoteku(const std::string& datoteka, std::size_t najvise,
                             std::string& bajtovi);

// Reads `datoteka` into O. O holds the current form: a missing "Profil" (or one outside the
// catalogue) keeps its selection, every other missing entry takes the start-up value. Returns
// an empty text on success; otherwise a message naming the file and the reason, and O is left
// unchanged.
std::string UcitajProjekt(const std::string& datoteka, TObrazac& O);

// The same for a text already in memory (the bytes of a file); `ime` names it in messages.
std::string UcitajProjektIzTeksta(const std::string& ime, const std::string& bajtovi, TObrazac& O);

// Writes O into `datoteka`, keeping what else an existing file holds. Returns an empty text on
// success; otherwise a message naming the file and the reason, and the file is as it was.
std::string SpremiProjekt(const std::string& datoteka, const TObrazac& O);

// The file text (code page 1250, CRLF) that saving O over `stari` (the bytes of the existing
// file, empty for a new one) gives, or a message in `poruka` and an empty result when O cannot
// be written (a character code page 1250 does not hold, a line break in a field, a file larger
// than the reader takes). When the code page 1250 bytes would read back as other text (they
// happen to be UTF-8 of other characters), the text is UTF-8 with the UTF-8 mark instead, so
// that what is written always reads back exactly.
std::string TekstProjekta(const TObrazac& O, const std::string& stari, std::string& poruka);
