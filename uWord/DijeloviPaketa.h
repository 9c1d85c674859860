// The parts of the .docx package besides the document body: the content types, the package and
// document relationships, the document properties, the settings and the styles. Each returns
// the finished XML of its part.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Ns {
inline constexpr const char* W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* M = "http://schemas.openxmlformats.org/officeDocument/2006/math";
inline constexpr const char* R =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* Wp =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* A = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* Pic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr const char* Rel = "http://schemas.openxmlformats.org/package/2006/relationships";
}  // namespace Ns

// [Content_Types].xml
std::string TipoviSadrzaja();
// _rels/.rels: the document and its two property parts.
std::string VezePaketa();
// word/_rels/document.xml.rels: styles, settings, the page header and footer (ids
// VezaZaglavlja, VezaPodnozja) and the pictures word/media/slika1.emf ... N (rId3 ...).
// With `logo`, also word/media/logo.png (id VezaLogotipa).
std::string VezeDokumenta(std::size_t slika, bool logo = false);
inline constexpr const char* VezaZaglavlja = "rIdZaglavlje";
inline constexpr const char* VezaLogotipa = "rIdLogo";

// The size in pixels a PNG's header (IHDR) gives; none when the bytes are no PNG or give a
// size of zero.
struct TVelicinaPng {
  long long Sirina = 0, Visina = 0;
};
std::optional<TVelicinaPng> VelicinaPng(const std::string& png);
inline constexpr const char* VezaPodnozja = "rIdPodnozje";
// docProps/core.xml: the title and the report date (see DatumW3c) as creation and change date.
std::string SvojstvaDokumenta(const std::string& naslov, const std::string& datum);
// docProps/app.xml
std::string SvojstvaAplikacije();
// word/settings.xml
std::string Postavke();
// word/styles.xml
std::string Stilovi();
// word/header1.xml: the project and the joint label, the label flush right at `sirinaTeksta`
// (twips).
std::string ZaglavljeStranice(const std::string& gradevina, const std::string& oznaka,
                              int sirinaTeksta);
// word/footer1.xml: TekstPodnozja(), the PAGE field, " od ", the NUMPAGES field.
std::string PodnozjeStranice();
// "Dunvek <version> · Stranica ", the footer's text before the page number.
std::string TekstPodnozja();

// The report date as W3CDTF for the document properties: "07.03.2025." (day first, as the
// report writes it), "2025-03-07", or "3/7/2025" (month first). Any other text gives nothing.
std::string DatumW3c(const std::string& datum);
