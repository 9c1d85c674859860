// The one way every output reaches the disk (the project file, the Word document, the SVG and
// PNG pictures): the bytes go into a new file of an unpredictable name in the target's folder,
// reach the disk and then replace the target in one rename, so a failure at any point leaves the
// old file whole and no temporary file behind. A symbolic link is followed (its target gets the
// new bytes and the link stays, also when the target does not exist yet); an existing file keeps
// its permission bits, a new one gets 0666 less the umask.
#pragma once

#include <string>
#include <string_view>

// Writes `bajtovi` into `datoteka`; 0 on success, otherwise the errno value of the failure.
int ZapisiDatoteku(const std::string& datoteka, std::string_view bajtovi);

// The reason of a failed file operation (an errno value) in Croatian, for the messages that name
// the file: "mapa ne postoji", "nema dozvole", ...
std::string RazlogGreske(int greska);

// Writes an output file; an empty text on success, otherwise the message naming the file and the
// reason: "Datoteka \"X\" se ne može zapisati: razlog."
std::string ZapisiIzlaz(const std::string& datoteka, std::string_view bajtovi);
