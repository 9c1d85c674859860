/*
 * Finds, reads and writes the firm's settings file, and builds a report's title block from the
 * firm and the form. UcitajTvrtku parses the text line by line. It keeps only the keys inside the
 * [Tvrtka] section and fills a fresh TTvrtka, which replaces T only at the end, so T stays
 * unchanged whenever loading fails. SpremiTvrtku writes the same three keys with a UTF-8 mark and
 * CRLF endings, which the reader accepts. NaslovnicaSpoja gets the logo through the given
 * converter or as raw PNG bytes, and drops it with a warning when the result is no PNG.
 */
#include "Tvrtka.h"

#include <cstdlib>
#include <filesystem>

#include "Cp1250.h"
#include "DijeloviPaketa.h"
#include "ProjektnaDatoteka.h"
#include "SigurnoPisanje.h"
#include "ZnakoviUtf8.h"

namespace {

// Compared with the section header letter case aside.
constexpr std::string_view Odjeljak = "Tvrtka";
// A logo is a picture of a few hundred kilobytes; anything far larger is no logo.
constexpr std::size_t NajveciLogo = 8 * 1024 * 1024;
// A firm file is three lines; one larger than this is no firm file, and is refused rather than
// read in part.
constexpr std::size_t NajvecaDatotekaTvrtke = 1024 * 1024;

// Trims only spaces and tabs; the caller has already split off CR and LF.
std::string_view Obrezi(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string DatotekaTvrtke() {
  // XDG_CONFIG_HOME counts only when it is an absolute path; an empty or relative value falls
  // through to HOME.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path mapa;
  if (xdg && xdg[0] == '/') {
    mapa = xdg;
  } else if (const char* dom = std::getenv("HOME"); dom && dom[0] != '\0') {
    mapa = std::filesystem::path(dom) / ".config";
  } else {
    // An empty path when neither variable is usable; callers must treat it as "no file".
    return {};
  }
  return (mapa / "dunvek" / "tvrtka.ini").string();
}

std::string UcitajTvrtku(const std::string& datoteka, TTvrtka& T) {
  const auto poruka = [&](const std::string& razlog) {
    return "Datoteka tvrtke \"" + datoteka + "\" nije učitana: " + razlog + ".";
  };
  std::string bajtovi;
  if (std::string razlog = ProcitajDatoteku(datoteka, NajvecaDatotekaTvrtke, bajtovi);
      !razlog.empty())
    return poruka(razlog);
  if (bajtovi.size() > NajvecaDatotekaTvrtke)
    return poruka("veća je od 1 MB, pa nije datoteka tvrtke");
  std::string razlog;
  // Decodes UTF-8 or code page 1250 into text; on failure the reason goes into the message.
  const std::optional<std::string> tekst = TekstIzBajtova(bajtovi, razlog);
  if (!tekst) return poruka(razlog);
  TTvrtka N;
  bool uOdjeljku = false;
  for (std::size_t p = 0; p < tekst->size();) {
    // Splitting at either CR or LF makes a CRLF pair yield an empty line between the two, which
    // the empty-line skip drops. For example, "a\r\nb" gives "a", "" and "b".
    std::size_t q = tekst->find_first_of("\r\n", p);
    if (q == std::string::npos) q = tekst->size();
    const std::string_view redak = Obrezi(std::string_view(*tekst).substr(p, q - p));
    p = q + 1;
    if (redak.empty() || redak.front() == ';' || redak.front() == '#') continue;
    if (redak.front() == '[') {
      // A header without "]" takes the rest of the line as its name, so "[Tvrtka" still enters the
      // section.
      const std::size_t kraj = redak.find(']');
      uOdjeljku = JednakoBezVelicine(
          Obrezi(
              redak.substr(1, kraj == std::string_view::npos ? std::string_view::npos : kraj - 1)),
          Odjeljak);
      continue;
    }
    const std::size_t jednako = redak.find('=');
    // Lines before any section, in another section, or without "=" are ignored.
    if (!uOdjeljku || jednako == std::string_view::npos) continue;
    const std::string_view kljuc = Obrezi(redak.substr(0, jednako));
    // The line splits at the first "=", so a value may itself contain "=". For a repeated key the
    // last value wins.
    const std::string vrijednost(Obrezi(redak.substr(jednako + 1)));
    if (JednakoBezVelicine(kljuc, "Naziv")) N.Naziv = vrijednost;
    if (JednakoBezVelicine(kljuc, "Adresa")) N.Adresa = vrijednost;
    if (JednakoBezVelicine(kljuc, "Logo")) N.Logo = vrijednost;
  }
  // Keys missing from the file become empty strings.
  T = std::move(N);
  return {};
}

std::string SpremiTvrtku(const std::string& datoteka, const TTvrtka& T) {
  // A line break inside a field would be read back as a separate line, so saving is refused.
  for (const std::string* t : {&T.Naziv, &T.Adresa, &T.Logo})
    if (t->find_first_of("\r\n") != std::string::npos)
      return "Datoteka tvrtke \"" + datoteka +
             "\" nije spremljena: tekst sadrži prijelom retka, koji se u datoteku ne može "
             "zapisati.";
  std::error_code e;
  // An error creating the folder is not reported here; it surfaces as the write's error.
  std::filesystem::create_directories(std::filesystem::path(datoteka).parent_path(), e);
  const std::string tekst = std::string(OznakaUtf8) + "[Tvrtka]\r\nNaziv=" + T.Naziv +
                            "\r\nAdresa=" + T.Adresa + "\r\nLogo=" + T.Logo + "\r\n";
  if (const int greska = ZapisiDatoteku(datoteka, tekst); greska != 0)
    return "Datoteka tvrtke \"" + datoteka + "\" nije spremljena: " + RazlogGreske(greska) + ".";
  return {};
}

TNaslovnica NaslovnicaSpoja(const TTvrtka& T, const TObrazac& O, const TLogoUPng& uPng,
                            std::string& upozorenje) {
  upozorenje.clear();
  TNaslovnica n;
  n.Tvrtka = T.Naziv;
  n.Adresa = T.Adresa;
  // Each project text is paired with its description in the same order.
  for (int k = 0; k < BrojPodatakaProjekta; ++k)
    n.Projekt.emplace_back(std::string(OpisiProjekta[k]), O.Projekt[k]);
  // No logo path means no warning.
  if (T.Logo.empty()) return n;
  const std::string pocetak = "Logo tvrtke \"" + T.Logo + "\" nije u izvještaju: ";
  std::string greska;
  // A converter, when given, handles SVG and resizing; otherwise the file's raw bytes must already
  // be a PNG.
  if (uPng) {
    n.Logo = uPng(T.Logo, greska);
  } else {
    std::string bajtovi;
    greska = ProcitajDatoteku(T.Logo, NajveciLogo, bajtovi);
    if (greska.empty() && bajtovi.size() > NajveciLogo) greska = "datoteka je prevelika";
    if (greska.empty() && !VelicinaPng(bajtovi))
      greska = "nije slika PNG (slike SVG čita samo program sa sučeljem)";
    if (greska.empty()) n.Logo = std::move(bajtovi);
  }
  // Checked again after either path, so a converter's output that is no PNG is dropped too. An
  // empty reason gets a generic one.
  if (n.Logo.empty() || !VelicinaPng(n.Logo)) {
    n.Logo.clear();
    upozorenje = pocetak + (greska.empty() ? "nije slika PNG ni SVG" : greska) + ".";
  }
  return n;
}
