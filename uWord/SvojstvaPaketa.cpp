// The package-level parts of the .docx: content types, relationships and document properties.
#include <cstdio>
#include <optional>
#include <string_view>

#include "DijeloviPaketa.h"
#include "XmlPisac.h"

namespace {
// The common prefix of the officeDocument relationship types; the core-properties type has a
// different base and is written out in full below.
const std::string TipRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

void Veza(TXmlPisac& x, const std::string& id, const std::string& tip, const std::string& cilj) {
  const auto e = x.Element("Relationship");
  x.Atribut("Id", id);
  x.Atribut("Type", tip);
  x.Atribut("Target", cilj);
}
}  // namespace

// Accepts exactly three numbers of one to four digits, separated only by '.', '/', '-' or space,
// and returns an empty string otherwise. A four-digit first number means year-month-day, a '/'
// after the first number means month/day/year, and anything else means day.month.year. For
// example, "5.3.24." gives 2024-03-05T00:00:00Z.
std::string DatumW3c(const std::string& datum) {
  int broj[3] = {0, 0, 0}, znamenki[3] = {0, 0, 0}, n = 0;
  char razdvojnik = 0;
  bool uBroju = false;
  for (char c : datum) {
    if (c >= '0' && c <= '9') {
      if (!uBroju) {
        // A fourth number rejects the text.
        if (n == 3) return {};
        ++n;
        uBroju = true;
      }
      // A number longer than four digits rejects the text, which also keeps broj small.
      if (++znamenki[n - 1] > 4) return {};
      broj[n - 1] = broj[n - 1] * 10 + (c - '0');
    } else {
      // Only the separator right after the first number is recorded; it alone decides between the
      // month-first and day-first orders.
      if (uBroju && n < 3 && !razdvojnik) razdvojnik = c;
      uBroju = false;
      if (c != '.' && c != '/' && c != '-' && c != ' ') return {};
    }
  }
  if (n != 3) return {};
  int d, m, g;
  if (znamenki[0] == 4) {
    g = broj[0], m = broj[1], d = broj[2];
  } else if (razdvojnik == '/') {
    m = broj[0], d = broj[1], g = broj[2];
  } else {
    d = broj[0], m = broj[1], g = broj[2];
  }
  // A year of one or two digits is taken as 2000 onward: "24" becomes 2024. A three-digit year
  // such as "124" falls below 1900 and is rejected.
  if (znamenki[2] <= 2 && znamenki[0] != 4) g += 2000;
  // The checks are ranges only; the day is not checked against the month's length.
  if (g < 1900 || g > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return {};
  char s[32];
  // The longest result, 20 characters, fits in the 32-byte buffer.
  std::snprintf(s, sizeof s, "%04d-%02d-%02dT00:00:00Z", g, m, d);
  return s;
}

// Parts without an Override, such as the EMF and PNG images, get their content type from the
// Default entry for their extension.
std::string TipoviSadrzaja() {
  TXmlPisac x;
  x.Otvori("Types", {{"xmlns", "http://schemas.openxmlformats.org/package/2006/content-types"}});
  x.Prazan("Default", "Extension", "rels", "ContentType",
           "application/vnd.openxmlformats-package.relationships+xml");
  x.Prazan("Default", "Extension", "xml", "ContentType", "application/xml");
  x.Prazan("Default", "Extension", "emf", "ContentType", "image/x-emf");
  x.Prazan("Default", "Extension", "png", "ContentType", "image/png");
  const std::pair<const char*, const char*> dijelovi[] = {
      {"/word/document.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
      {"/word/styles.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
      {"/word/settings.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
      {"/word/header1.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"},
      {"/word/footer1.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"},
      {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
      {"/docProps/app.xml",
       "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
  };
  for (const auto& [dio, tip] : dijelovi) x.Prazan("Override", "PartName", dio, "ContentType", tip);
  return x.Zavrsi();
}

std::string VezePaketa() {
  TXmlPisac x;
  x.Otvori("Relationships", {{"xmlns", Ns::Rel}});
  Veza(x, "rId1", TipRel + "officeDocument", "word/document.xml");
  Veza(x, "rId2",
       "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
       "docProps/core.xml");
  Veza(x, "rId3", TipRel + "extended-properties", "docProps/app.xml");
  return x.Zavrsi();
}

// Needs at least 24 bytes: the chunk type sits at bytes 12 to 15, width at 16 to 19 and height at
// 20 to 23. The long long holds any unsigned 32-bit value, so only zero fails the positivity
// check.
std::optional<TVelicinaPng> VelicinaPng(const std::string& png) {
  // The signature, then the IHDR chunk: length, type, width and height big-endian.
  static constexpr std::string_view Potpis = "\x89PNG\r\n\x1a\n";
  if (png.size() < 24 || png.compare(0, Potpis.size(), Potpis) != 0 ||
      png.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  const auto broj = [&](std::size_t i) {
    long long v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(png[i + k]);
    return v;
  };
  const TVelicinaPng v{broj(16), broj(20)};
  if (v.Sirina <= 0 || v.Visina <= 0) return std::nullopt;
  return v;
}

// Picture i gets rId(i+2) after styles and settings: with slika = 2, slika1.emf is rId3 and
// slika2.emf is rId4.
std::string VezeDokumenta(std::size_t slika, bool logo) {
  TXmlPisac x;
  x.Otvori("Relationships", {{"xmlns", Ns::Rel}});
  Veza(x, "rId1", TipRel + "styles", "styles.xml");
  Veza(x, "rId2", TipRel + "settings", "settings.xml");
  Veza(x, VezaZaglavlja, TipRel + "header", "header1.xml");
  Veza(x, VezaPodnozja, TipRel + "footer", "footer1.xml");
  for (std::size_t i = 1; i <= slika; ++i)
    Veza(x, "rId" + std::to_string(i + 2), TipRel + "image",
         "media/slika" + std::to_string(i) + ".emf");
  if (logo) Veza(x, VezaLogotipa, TipRel + "image", "media/logo.png");
  return x.Zavrsi();
}

// Created and modified get the same date; both are left out when DatumW3c cannot read `datum`.
std::string SvojstvaDokumenta(const std::string& naslov, const std::string& datum) {
  TXmlPisac x;
  x.Otvori("cp:coreProperties",
           {{"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
            {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
            {"xmlns:dcterms", "http://purl.org/dc/terms/"},
            {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}});
  x.STekstom("dc:title", naslov);
  x.STekstom("dc:creator", "Dunvek");
  const std::string w3c = DatumW3c(datum);
  if (!w3c.empty()) {
    for (const char* ime : {"dcterms:created", "dcterms:modified"}) {
      const auto e = x.Element(ime);
      x.Atribut("xsi:type", "dcterms:W3CDTF");
      x.Tekst(w3c);
    }
  }
  return x.Zavrsi();
}

std::string SvojstvaAplikacije() {
  TXmlPisac x;
  x.Otvori(
      "Properties",
      {{"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"}});
  x.STekstom("Application", "Dunvek");
  return x.Zavrsi();
}
