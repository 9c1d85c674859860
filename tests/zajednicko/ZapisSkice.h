// Reading the lines of the recording surface back, for the sketch tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Platno.h"
#include "ZapisPlatno.h"

struct TPozivZapisa {
  std::string Vrsta;                            // Linija, Pravokutnik, Krug, Tekst
  std::map<std::string, std::string> Kljucevi;  // boja=, debljina=, ...
  std::vector<double> Brojevi;                  // coordinates in their order
  std::string Tekst;                            // the text of a Tekst call, unescaped
};

inline TPozivZapisa RastaviPoziv(const std::string& red) {
  TPozivZapisa p;
  std::string glava = red;
  const std::size_t navodnik = red.find('"');
  if (navodnik != std::string::npos) {
    glava = red.substr(0, navodnik);
    const std::string t = red.substr(navodnik + 1, red.size() - navodnik - 2);
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\\' && i + 1 < t.size()) {
        if (t[i + 1] == 'x' && i + 3 < t.size()) {
          p.Tekst += static_cast<char>(std::stoi(t.substr(i + 2, 2), nullptr, 16));
          i += 3;
        } else {
          p.Tekst += t[++i];
        }
      } else {
        p.Tekst += t[i];
      }
    }
  }
  std::istringstream ss(glava);
  ss >> p.Vrsta;
  std::string dio;
  while (ss >> dio) {
    const std::size_t jednako = dio.find('=');
    if (jednako != std::string::npos)
      p.Kljucevi[dio.substr(0, jednako)] = dio.substr(jednako + 1);
    else
      p.Brojevi.push_back(std::stod(dio));
  }
  return p;
}

// Two lines are the same call when kind, keys and text are equal and every number agrees within
// the tolerance (logical units).
inline ::testing::AssertionResult IstiPoziv(const std::string& ocekivano, const std::string& red,
                                            double tolerancija) {
  const TPozivZapisa a = RastaviPoziv(ocekivano), b = RastaviPoziv(red);
  bool isti = a.Vrsta == b.Vrsta && a.Kljucevi == b.Kljucevi && a.Tekst == b.Tekst &&
              a.Brojevi.size() == b.Brojevi.size();
  for (std::size_t i = 0; isti && i < a.Brojevi.size(); ++i)
    isti = std::fabs(a.Brojevi[i] - b.Brojevi[i]) <= tolerancija;
  if (isti) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected: " << ocekivano << "\n  drawn:    " << red;
}

inline std::vector<std::string> ReciDatoteke(const std::string& put) {
  std::ifstream f(put);
  std::vector<std::string> redovi;
  std::string red;
  while (std::getline(f, red))
    if (!red.empty()) redovi.push_back(red);
  return redovi;
}

// The calls of sketch N against its transcript tests/data/skice/<ime>N.txt (the default joint's
// skica1.txt ... were written by "dunvek-cli skica N --format zapis"), each number within 1e-4; a
// failure names the first call that differs. DUNVEK_OBNOVI_ZLATNE=1 rewrites the transcript
// instead.
inline ::testing::AssertionResult KaoZapisSkice(const std::vector<std::string>& redovi, int broj,
                                                const std::string& ime = "skica") {
  const std::string put =
      std::string(DUNVEK_TEST_DATA) + "/skice/" + ime + std::to_string(broj) + ".txt";
  if (std::getenv("DUNVEK_OBNOVI_ZLATNE")) {
    std::ofstream f(put, std::ios::binary);
    for (const std::string& red : redovi) f << red << '\n';
    return f ? ::testing::AssertionSuccess()
             : ::testing::AssertionFailure() << "Ne mogu pisati " << put;
  }
  const std::vector<std::string> zlatni = ReciDatoteke(put);
  if (zlatni.empty()) return ::testing::AssertionFailure() << "Nema datoteke " << put;
  if (redovi.size() != zlatni.size())
    return ::testing::AssertionFailure()
           << redovi.size() << " calls, expected " << zlatni.size() << " in " << put;
  for (std::size_t i = 0; i < redovi.size(); ++i)
    if (::testing::AssertionResult r = IstiPoziv(zlatni[i], redovi[i], 1e-4); !r)
      return r << "\n  call " << i << " of " << put;
  return ::testing::AssertionSuccess();
}
