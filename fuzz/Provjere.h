// What must hold for any input of the fuzz targets. Each check takes the raw bytes of one input
// and returns an empty text when everything holds, otherwise what went wrong. The libFuzzer
// targets abort on a non-empty text; the corpus test of `make test` replays the committed inputs
// through the same checks, so a fault they once found stays found without clang.
#pragma once

#include <string>
#include <string_view>

// The number reader: a text it takes is a finite number; the same text with its decimal commas
// and points swapped reads the same; the number written with six decimals reads back to within
// half of the last decimal.
std::string ProvjeriBroj(std::string_view bajtovi);

// The project file down to the outputs: a refused file leaves the form unchanged and its message
// is safe to show (no control character, UTF-8, not a megabyte long); a loaded form
// saves (over the same bytes and as a new file) into a text that reads back to the same form,
// its combinations included;
// a calculated joint shows no NaN or infinity in its report text, its five sketches hand no
// surface a non-finite number, and their SVG pictures are well-formed XML.
std::string ProvjeriProjekt(std::string_view bajtovi);

// The import of load combinations (CSV, TSV): a refused file leaves the list unchanged and its
// message is safe to show; an imported list is a valid list of combinations, trimmed and
// composed names, whose loads are finite numbers, and in the form
// it saves into a project file that reads back with the same combinations.
std::string ProvjeriUvozKombinacija(std::string_view bajtovi);

// The equation build-up: any text gives a tree or stays linear with its text kept whole, and
// the OMML written for it is well-formed XML.
std::string ProvjeriJednadzbu(std::string_view bajtovi);
