// The commands of dunvek-cli. Each takes the arguments after the command name and returns the
// exit status: 0 every check satisfied (or the file written), 1 a check fails, 2 input errors,
// 3 a file cannot be read or written, 4 a wrong command line.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "Platno.h"
#include "Rez.h"
#include "TekstCsv.h"
#include "Tvrtka.h"
#include "UcitajSpoj.h"
#include "Ulaz.h"

constexpr int IzlazOk = 0;
constexpr int IzlazNeZadovoljava = 1;
constexpr int IzlazGreskeUlaza = 2;
constexpr int IzlazDatoteka = 3;
constexpr int IzlazNaredba = 4;

// The exit status of an outcome.
int StatusIzlaza(TIshod ishod);

// Renders sketch `skica` of a calculated joint as the bytes of a PNG file `sirina` pixels wide;
// an empty result with the reason in `greska` when it fails.
// Supplied by the program when it links a raster back-end.
using TPngIscrtavac = std::function<std::string(int skica, const TUlaz& U, const TRez& R,
                                                int sirina, std::string& greska)>;

// Renders any drawing of the logical space as the bytes of a PNG file `sirina` pixels wide; the
// same contract as TPngIscrtavac.
using TPngCrtac = std::function<std::string(const std::function<void(TPlatno&)>& crtaj, int sirina,
                                            std::string& greska)>;

struct TCliOkolina {
  std::ostream& out;
  std::ostream& err;
  TPngIscrtavac IscrtajPng;  // empty when the program has no raster back-end
  // The LibreOffice program that converts the report to PDF (a name on PATH or a path).
  std::string LibreOffice = "soffice";
  TPngCrtac IscrtajCrtezPng = {};  // empty when the program has no raster back-end
  // The firm's logo (PNG or SVG) as PNG bytes; empty when the program draws no images (a PNG is
  // then read as it is).
  TLogoUPng LogoUPng = {};
  // Whether standard error is a terminal: long commands then show their progress on it.
  bool TerminalGresaka = false;
};

using TArgumenti = std::vector<std::string>;

int CliProracun(const TArgumenti& a, TCliOkolina& o);
int CliSpremi(const TArgumenti& a, TCliOkolina& o);
int CliSkica(const TArgumenti& a, TCliOkolina& o);
int CliIzvjestaj(const TArgumenti& a, TCliOkolina& o);
int CliDimenzioniraj(const TArgumenti& a, TCliOkolina& o);
int CliDijagram(const TArgumenti& a, TCliOkolina& o);
int CliZgrada(const TArgumenti& a, TCliOkolina& o);

extern const char* const TekstPomoci;

// The option that flips the sign of NEd in the file of --kombinacije.
constexpr const char* OpcijaTlakNegativan = "--tlak-negativan";

// The combinations of the options --kombinacije (the file) and --tlak-negativan into `izvor`; an
// empty text, or the message of a wrong command line when the second stands without the first.
std::string IzvorKombinacija(const std::optional<std::string>& datoteka, bool tlakNegativan,
                             std::optional<TIzvorKombinacija>& izvor);

// Loads and calculates the joint a command draws or writes, with the combinations of the CSV
// file `kombinacije` when given. When a file cannot be read, a field holds no number or the
// envelope lists input errors, the reason goes to standard error and the exit status is
// returned; otherwise IzlazOk, and S holds the governing combination.
int SpojZaIzlaz(const std::optional<std::string>& datoteka,
                const std::optional<TIzvorKombinacija>& kombinacije, TSpoj& S, TCliOkolina& o);

// Writes a wrong command line's message to standard error and gives its exit status.
int PogresnaNaredba(TCliOkolina& o, const std::string& poruka);

// The extension of a file name in lower case, or an empty text.
std::string NastavakDatoteke(const std::string& datoteka);

// Reads the value of --sirina into `sirina`: a whole number of pixels from MinSirinaSlike to
// MaxSirinaSlike. IzlazOk, or the status of the wrong command line after its message.
int SirinaSlike(const std::string& v, int& sirina, TCliOkolina& o);

// Picks the command from argv[1] and runs it. No exception leaves a command: what escapes it
// (memory that ran out, a failure of the system) ends it with a message and status 3.
int IzvrsiCli(int argc, const char* const* argv, TCliOkolina& o);

// Runs one command and turns an exception that escapes it into its message on standard error
// and the status IzlazDatoteka.
int BezIznimke(const std::string& naredba, TCliOkolina& o, const std::function<int()>& izvrsi);
