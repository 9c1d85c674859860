// A whole building's column bases in one run: a table of support reactions and a template joint
// in; every joint checked as the template gives it, or designed by the search over its own
// combinations; one project file per joint, the schedule of the joints (CSV and Word) and
// optionally a report per joint out.
//
// Each joint is the template with its label, its section when the table names one, and its
// combinations. The joints are independent, so they are spread over the workers one joint at a
// time, and each joint's own search runs on one thread: a result never depends on the number of
// workers.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "Dimenzioniranje.h"
#include "Obrazac.h"
#include "UvozKombinacija.h"

struct TPostavkeZgrade {
  // Replace each joint by the cheapest passing candidate of the design search (with Pretraga's
  // grid and rules); otherwise check each joint as the template gives it.
  bool Dimenzioniraj = false;
  TPostavkeDimenzioniranja Pretraga;  // its Niti, Odustani and Napredak are not used
  int Niti = 0;                       // workers; 0: one per core
  // Set from another thread to stop: each worker ends after the joint in hand, and the joints
  // not begun stay out of the result.
  const std::atomic<bool>* Odustani = nullptr;
  // Called after each joint, one call at a time (from whichever worker finished it), with the
  // joints done and their count.
  std::function<void(int gotovo, int ukupno)> Napredak;
};

enum class TStanjeSpoja { Zadovoljava, ZadovoljavaUzUvjete, NeZadovoljava, Greska };

struct TSpojZgrade {
  std::string Oznaka;
  std::string Profil;  // the catalogue name of the joint's section
  TStanjeSpoja Stanje = TStanjeSpoja::Greska;
  std::string Greska;  // with Stanje Greska: the first input error of the joint
  // The joint as it is written (absent when the table's rows of the joint are faulty).
  bool ImaObrazac = false;
  TObrazac Obrazac;
  // Without an error: the design fields of the joint with its envelope's largest utilisation and
  // governing check row, and the name of the governing combination.
  TKandidat Dimenzije;
  std::string Kombinacija;
  // The search found no passing candidate, so the joint keeps the template's design; Napomena
  // says what stops the strongest candidate (or how far a search cut short got).
  bool BezKandidata = false;
  std::string Napomena;
  std::string ImeDatoteke;  // the file name without its extension, unique in the folder
  bool Gotov = false;       // false: the run was stopped before this joint
};

struct TZgrada {
  std::vector<TSpojZgrade> Spojevi;  // in the table's order of joints
  bool Odustao = false;              // stopped through TPostavkeZgrade::Odustani
};

// Every joint of the table R on the template form.
TZgrada ProracunajZgradu(const TObrazac& predlozak, const std::vector<TReakcijeSpoja>& R,
                         const TPostavkeZgrade& P = {});

// The file name of a joint's outputs, without the extension: each character other than a letter,
// a digit, ".", "_" and "-" replaced by "_" (so that no label reaches another folder or hides the
// file), or "spoj" for a label of none of them.
std::string ImeDatotekeSpoja(const std::string& oznaka);

// The schedule's heads and the cells of one joint: the numbers as the summary writes them.
std::vector<std::string> ZaglavljeRasporeda();
std::vector<std::string> RedakRasporeda(const TSpojZgrade& S);
// "ZADOVOLJAVA", "ZADOVOLJAVA UZ UVJETE", "NE ZADOVOLJAVA" or "GREŠKA: " and the message.
std::string TekstStanja(const TSpojZgrade& S);

// The schedule as a CSV text (";", one line per joint that was calculated, LF line ends, UTF-8).
std::string RasporedCsv(const TZgrada& Z);
// The schedule as the bytes of a Word document: the project of the template, the date, the table
// and a legend of its heads.
std::string RasporedDocx(const TZgrada& Z, const std::string& gradevina, const std::string& datum);

// What is written besides the project files and the schedule.
struct TIzlazZgrade {
  enum TIzvjestaji { Bez, Docx, Pdf } Izvjestaji = Bez;
  std::string Datum;  // of the reports and the schedule
  // Converts a report's .docx bytes into PDF bytes; an empty text or the message. Set with Pdf.
  std::function<std::string(const std::string& docx, std::string& pdf)> UPdf;
  // Called before each file is written, with its path.
  std::function<void(const std::string& datoteka)> Pisem;
  // Set from another thread to stop after the joint in hand: the files of the joints not begun
  // are not written, and the schedule lists only the joints whose files were.
  const std::atomic<bool>* Odustani = nullptr;
  // When given, receives how many joints of Z, from the first, the writing went through: all of
  // them unless it was stopped.
  std::size_t* Prodeno = nullptr;
};

// Writes into `mapa` (made when missing) the project file of every calculated joint that has one,
// its report when asked for (only of a joint without input errors), then raspored.csv and
// raspored.docx. Every file goes through the safe writer: the first that cannot be written stops
// the writing with its message, and each file written before it stays whole. An empty text when
// everything is written.
std::string ZapisiZgradu(const std::string& mapa, const TZgrada& Z, const std::string& gradevina,
                         const TIzlazZgrade& I);
