// The project file ".sid": an INI text in code page 1250 with the sections "Podaci" (the 29
// field texts as typed) and "Odabir" (the list rows and the check-box flags).
//
// Reading compares section and key names without regard to letter case, trims the values and
// drops one pair of enclosing quote marks; a missing or unusable entry takes its fall-back.
// Writing updates an existing file in place (other sections, keys and lines stay) and replaces
// it in one step, so that a failed save leaves the old file as it was.
#pragma once

#include <cstddef>
#include <string>

#include "Obrazac.h"

// The most of a project file that is read; a larger file is refused.
constexpr std::size_t NajvecaProjektnaDatoteka = 1024 * 1024;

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
// be written (a character code page 1250 does not hold, a line break in a field).
std::string TekstProjekta(const TObrazac& O, const std::string& stari, std::string& poruka);
