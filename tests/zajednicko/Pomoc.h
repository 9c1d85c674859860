// What the test programs share: a file read and written byte for byte, a fresh folder for each
// test, message assertions, a look for a running process group, the comparison with an expected
// file under tests/data, and (in the programs that link the commands) dunvek-cli run inside the
// process.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Procitaj(const std::filesystem::path& put) {
  std::ifstream f(put, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void Zapisi(const std::filesystem::path& put, const std::string& bajtovi) {
  std::ofstream(put, std::ios::binary) << bajtovi;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> RedoviTeksta(const std::string& tekst) {
  std::vector<std::string> r;
  std::istringstream s(tekst);
  for (std::string red; std::getline(s, red);) r.push_back(red);
  return r;
}

// A fresh folder for each test, removed afterwards, also when the test took its permissions away.
class TPrivremenaMapa : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string predlozak =
        (std::filesystem::temp_directory_path() / "dunvek-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
    Mapa = predlozak;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(Mapa, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(Mapa, ec);
  }
  // What the folder holds, links and folders included, sorted.
  std::vector<std::string> Sadrzaj() const {
    std::vector<std::string> imena;
    for (const auto& e : std::filesystem::directory_iterator(Mapa))
      imena.push_back(e.path().filename());
    std::sort(imena.begin(), imena.end());
    return imena;
  }
  // A file of the folder with the given bytes; its path.
  std::string Datoteka(const std::string& ime, const std::string& bajtovi) const {
    Zapisi(Mapa / ime, bajtovi);
    return (Mapa / ime).string();
  }
  std::filesystem::path Mapa;
};

// The text holds the part; a failure shows the whole text.
inline ::testing::AssertionResult Sadrzi(const std::string& tekst, const std::string& dio) {
  if (tekst.find(dio) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << dio << "\" is not in:\n" << tekst;
}

// The text equals the expected file under tests/data, compared line by line so that a failure
// names the first differing line. DUNVEK_OBNOVI_ZLATNE=1 rewrites the expected file instead.
inline ::testing::AssertionResult KaoDatoteka(const std::string& dobiveno, const std::string& ime) {
  const std::filesystem::path put = std::filesystem::path(DUNVEK_TEST_DATA) / ime;
  if (std::getenv("DUNVEK_OBNOVI_ZLATNE")) {
    Zapisi(put, dobiveno);
    return ::testing::AssertionSuccess();
  }
  if (!std::filesystem::exists(put))
    return ::testing::AssertionFailure() << "Nema datoteke " << put;
  const auto d = RedoviTeksta(dobiveno), o = RedoviTeksta(Procitaj(put));
  for (std::size_t i = 0; i < std::min(d.size(), o.size()); ++i)
    if (d[i] != o[i])
      return ::testing::AssertionFailure()
             << ime << ", redak " << i + 1 << "\n  expected: " << o[i] << "\n  got:      " << d[i];
  if (d.size() != o.size())
    return ::testing::AssertionFailure()
           << ime << ": " << d.size() << " lines, expected " << o.size();
  if (dobiveno != Procitaj(put))
    return ::testing::AssertionFailure() << ime << ": the line ends differ";
  return ::testing::AssertionSuccess();
}

// Whether a process of group `grupa` runs, zombies aside (one may linger until its new parent
// reaps it): the state and group fields of each /proc/PID/stat.
inline bool ZivaGrupaProcesa(long grupa) {
  std::error_code ec;
  for (std::filesystem::directory_iterator e("/proc", ec), kraj; !ec && e != kraj;
       e.increment(ec)) {
    const std::string s = Procitaj(e->path() / "stat");
    const std::size_t z = s.rfind(')');
    if (z == std::string::npos || z + 2 >= s.size()) continue;
    std::istringstream polja(s.substr(z + 2));
    char stanje = 0;
    long roditelj = 0, g = 0;
    if (polja >> stanje >> roditelj >> g && g == grupa && stanje != 'Z') return true;
  }
  return false;
}

#if __has_include("Cli.h")
#include "Cli.h"

// What a run of dunvek-cli gave: the exit status and both streams.
struct TIshodCli {
  int Status;
  std::string Izlaz, Greske;
};

// dunvek-cli with the given arguments (the program's name is added), inside the process.
inline TIshodCli PokreniCli(std::vector<std::string> argumenti, TPngIscrtavac png = {},
                            const std::string& libreOffice = "soffice") {
  argumenti.insert(argumenti.begin(), "dunvek-cli");
  std::vector<const char*> argv;
  for (const std::string& a : argumenti) argv.push_back(a.c_str());
  std::ostringstream izlaz, greske;
  TCliOkolina o{izlaz, greske, std::move(png), libreOffice};
  const int status = IzvrsiCli(static_cast<int>(argv.size()), argv.data(), o);
  return {status, izlaz.str(), greske.str()};
}

// A refused run: the status, exactly the message on the error stream, nothing on the output.
inline ::testing::AssertionResult Odbijeno(const TIshodCli& r, int status,
                                           const std::string& poruka) {
  if (r.Status == status && r.Greske == poruka && r.Izlaz.empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "status " << r.Status << " (expected " << status << ")\n  errors:   " << r.Greske
         << "  expected: " << poruka << "  output:   " << r.Izlaz;
}
#endif
