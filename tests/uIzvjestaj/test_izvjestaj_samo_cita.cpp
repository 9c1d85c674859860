// The report reads what the calculation decided and decides nothing itself: no source of the
// report library calls a minimum, maximum, power, root or absolute value of its own, so that a
// corrected stage can never stand beside a stale formula in the report. Every such value is a
// field of the result, written by the stage that decides it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The calls a decision of the calculation would be made with.
const std::regex Racun(
    R"(\b(min|max|minmax|clamp|pow|sqrt|cbrt|hypot|abs|fabs|fmin|fmax|exp|log|log10|floor|ceil|round|trunc)\s*\()");

// The code of a source: comments and the contents of string and character literals blanked, so
// that the formulas the report prints ("min(1; 0,7+...)", "\\sqrt(f_ck)") are not taken for
// calls. The lines keep their numbers.
std::string BezTekstova(const std::string& izvor) {
  std::string k;
  k.reserve(izvor.size());
  for (std::size_t i = 0; i < izvor.size(); ++i) {
    const char c = izvor[i];
    if (c == '/' && i + 1 < izvor.size() && izvor[i + 1] == '/') {
      while (i < izvor.size() && izvor[i] != '\n') ++i;
      k += '\n';
    } else if (c == '/' && i + 1 < izvor.size() && izvor[i + 1] == '*') {
      for (i += 2; i + 1 < izvor.size() && !(izvor[i] == '*' && izvor[i + 1] == '/'); ++i)
        if (izvor[i] == '\n') k += '\n';
      ++i;
    } else if (c == 'R' && i + 1 < izvor.size() && izvor[i + 1] == '"') {
      // A raw literal R"(...)" with no delimiter: the report writes none with one.
      const std::size_t kraj = izvor.find(")\"", i + 2);
      for (; i < izvor.size() && i < kraj + 1; ++i)
        if (izvor[i] == '\n') k += '\n';
      k += "\"\"";
    } else if (c == '"' || c == '\'') {
      for (++i; i < izvor.size() && izvor[i] != c; ++i)
        if (izvor[i] == '\\') ++i;
      k += "\"\"";
    } else {
      k += c;
    }
  }
  return k;
}

// The calls in the code of `izvor`, each as "line: text of the line".
std::vector<std::string> Racuni(const std::string& izvor) {
  std::vector<std::string> nadeno;
  std::istringstream kod(BezTekstova(izvor)), tekst(izvor);
  std::string red, original;
  for (int broj = 1; std::getline(kod, red) && std::getline(tekst, original); ++broj)
    if (std::regex_search(red, Racun)) {
      const std::size_t p = original.find_first_not_of(' ');
      nadeno.push_back(std::to_string(broj) + ": " +
                       original.substr(p == std::string::npos ? 0 : p));
    }
  return nadeno;
}

struct TRedPrepoznavanja {
  const char* Izvor;
  bool Racun;
};

// The matcher itself: a call is found wherever it stands, a formula text or a comment never.
TEST(IzvjestajSamoCita, PrepoznajeRacun) {
  const TRedPrepoznavanja redovi[] = {
      {"const double c = std::min(cx, cy);", true},
      {"double a = std::max({x, y, z});", true},
      {"x = sqrt(4 * As / pi);", true},
      {"y = std::pow (d, 0.2);", true},
      {"z = std::fabs(N);", true},
      {"h = std::hypot(a, b);", true},
      {"Izlaz.Formula(\"c=min(c_x; c_y)=\" + z1(R.cmin));", false},
      {"Izlaz.Formula(\"N=k_1\\\\cdot\\\\sqrt(f_ck)\" + t(U.Fck));", false},
      {"Izlaz.Formula(\"a \\\" max(1; b)\");", false},
      {"// the report took std::min of the edges", false},
      {"/* std::max(a, b) */ int i = 0;", false},
      {"const std::string k = Broj1(R.k2);", false},
      {"const char c = '(';  std::size_t maxEta = 0;", false},
  };
  for (const TRedPrepoznavanja& r : redovi) {
    SCOPED_TRACE(r.Izvor);
    EXPECT_EQ(!Racuni(r.Izvor).empty(), r.Racun);
  }
}

// The only calls allowed: those that shape a text, never a value the report prints.
struct TIznimka {
  const char* Datoteka;
  const char* Red;  // the line, without its indentation
  const char* Zasto;
};
constexpr TIznimka Iznimke[] = {
    {"TekstoviIzvjestaja.cpp",
     "const int eksponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));",
     "BrojZ: the number of decimals from the order of magnitude"},
    {"TekstoviIzvjestaja.cpp", "d = std::max(d, 3 - eksponent);",
     "BrojZ: at least three significant digits"},
    {"TekstoviIzvjestaja.cpp", "return BrojZaPrikaz(x, std::min(d, std::max(decimala, 6)));",
     "BrojZ: at most six decimals"},
    {"Izlaz.cpp", "const std::size_t k = std::min(tekst.find_first_of(oznake, i), tekst.size());",
     "DijeloviTeksta: a position in the text"},
};

TEST(IzvjestajSamoCita, IzvoriBezRacuna) {
  namespace fs = std::filesystem;
  const fs::path mapa = DUNVEK_IZVORI_IZVJESTAJA;
  ASSERT_TRUE(fs::is_directory(mapa)) << mapa;
  int datoteka = 0;
  for (const fs::directory_entry& d : fs::directory_iterator(mapa)) {
    const std::string ime = d.path().filename().string();
    if (d.path().extension() != ".cpp" && d.path().extension() != ".h") continue;
    ++datoteka;
    std::ifstream f(d.path(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    for (const std::string& nadeno : Racuni(s.str())) {
      const std::string red = nadeno.substr(nadeno.find(": ") + 2);
      bool dopusteno = false;
      for (const TIznimka& z : Iznimke) dopusteno |= ime == z.Datoteka && red == z.Red;
      EXPECT_TRUE(dopusteno) << ime << ":" << nadeno
                             << "\nThe report computes a value: let the stage that decides it "
                                "write it as a field of TRez, and print the field.";
    }
  }
  EXPECT_GT(datoteka, 0);
}
}  // namespace
