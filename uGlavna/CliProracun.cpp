/*
 * Loads and prints the summary of each file given. With no file, UcitajSpoj is called once without
 * one. Any argument starting with '-', other than a lone '-', is refused before anything is read.
 * With several files, each summary gets a "Datoteka:" head and a blank line before it. A failing
 * file does not stop the rest; the result is the largest StatusIzlaza of all files.
 */
#include "Cli.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "Sazetak.h"
#include "UcitajSpoj.h"

int CliProracun(const TArgumenti& a, TCliOkolina& o) {
  for (const std::string& arg : a) {
    if (arg.size() > 1 && arg.front() == '-') {
      o.err << "Nepoznata opcija naredbe proracun: " << arg << "\n";
      return IzlazNaredba;
    }
  }
  std::vector<std::optional<std::string>> datoteke(a.begin(), a.end());
  // With a single empty entry, naslovi is false, so the missing name is never dereferenced.
  if (datoteke.empty()) datoteke.push_back(std::nullopt);
  const bool naslovi = datoteke.size() > 1;

  int status = IzlazOk;
  for (std::size_t i = 0; i < datoteke.size(); ++i) {
    if (naslovi) {
      if (i > 0) o.out << '\n';
      o.out << "Datoteka: " << *datoteke[i] << '\n';
    }
    const TSpoj S = UcitajSpoj(datoteke[i]);
    if (!S.Greska.empty()) {
      // A file that cannot be read names itself; a bad field is told with its file.
      if (naslovi && S.Ishod != TIshod::DatotekaNecitljiva) o.err << *datoteke[i] << ": ";
      o.err << S.Greska << '\n';
    } else {
      for (const std::string& red : IspisiSazetak(S.Rez)) o.out << red << '\n';
    }
    status = std::max(status, StatusIzlaza(S.Ishod));
  }
  o.out.flush();
  return status;
}
