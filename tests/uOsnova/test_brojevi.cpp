#include "Brojevi.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

TEST(TekstUBroj, Tablica) {
  struct {
    const char* tekst;
    bool ok;
    double vrijednost;
  } redovi[] = {
      {" 1,25 ", true, 1.25}, {"1.25", true, 1.25}, {"2.0", true, 2},     {"-150", true, -150},
      {"1e3", true, 1000},    {"+7", true, 7},      {"5.", true, 5},      {".5", true, 0.5},
      {".", true, 0},         {"1E-2", true, 0.01}, {"\t 3 \n", true, 3}, {"0,2", true, 0.2},
      {"", false, 0},         {"   ", false, 0},    {"+", false, 0},      {"-", false, 0},
      {"1,2,3", false, 0},    {"12 kN", false, 0},  {"12kN", false, 0},   {"abc", false, 0},
      {"1e", false, 0},       {"1e+", false, 0},    {"1e999", false, 0},  {"--1", false, 0},
      {"1 2", false, 0},      {"0x10", false, 0},   {"inf", false, 0},    {"nan", false, 0},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst);
    const auto x = TekstUBroj(r.tekst);
    ASSERT_EQ(x.has_value(), r.ok);
    if (r.ok) {
      EXPECT_EQ(*x, r.vrijednost);
    }
  }
}

// Beyond the range of a double: too large is no number, whichever the exponent's sign; too
// small reads as zero, whichever the exponent's sign.
TEST(TekstUBroj, IzvanOpsegaDouble) {
  const std::string nule400(400, '0');
  const struct {
    std::string tekst;
    bool ok;
    double vrijednost;
  } redovi[] = {
      {"1" + nule400 + "e-1", false, 0},
      {"-1" + nule400 + "e-1", false, 0},
      {"1" + nule400 + "e-91", false, 0},
      {"1" + nule400 + "e-100", true, 1e300},
      {"1" + nule400 + "e-99999999999999999999999", true, 0},
      {"1" + nule400, false, 0},
      {"0," + nule400 + "1e999", false, 0},
      {"0," + nule400 + "1e-100", true, 0},
      {"0," + nule400 + "1e450", true, 1e49},
      {"0," + nule400 + "1", true, 0},
      {"1e-999", true, 0},
      {"-1e-400", true, -0.0},
      {"1e+999", false, 0},
      {"1e99999999999999999999999", false, 0},
      {"0e999999", true, 0},
      {"000000000000000000000000000000000000001e308", true, 1e308},
      {"1,8e308", false, 0},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst.substr(0, 12) + "... " + std::to_string(r.tekst.size()) + " znakova");
    const auto x = TekstUBroj(r.tekst);
    ASSERT_EQ(x.has_value(), r.ok);
    if (r.ok) {
      EXPECT_EQ(*x, r.vrijednost);
    }
  }
}

TEST(TekstUBroj, NeOvisiOLokalnimPostavkama) {
  const char* stari = std::setlocale(LC_ALL, nullptr);
  const std::string spremljen = stari ? stari : "C";
  if (std::setlocale(LC_ALL, "hr_HR.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    EXPECT_EQ(TekstUBroj("1.25").value_or(0), 1.25);
    EXPECT_EQ(BrojUTekst(1.25, 2), "1,25");
  }
  std::setlocale(LC_ALL, spremljen.c_str());
}

// One reader of whole numbers for the project file and the command line: a leading "+" is
// taken in both (the command line once refused it).
TEST(TekstUCijeliBroj, Tablica) {
  const std::pair<const char*, std::optional<int>> redovi[] = {
      {"0", 0},
      {"7", 7},
      {"+3", 3},
      {"-1", -1},
      {"007", 7},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"++3", std::nullopt},
      {"+-3", std::nullopt},
      {" 3", std::nullopt},
      {"3 ", std::nullopt},
      {"3.0", std::nullopt},
      {"3,0", std::nullopt},
      {"x", std::nullopt},
      {"1e2", std::nullopt},
  };
  for (const auto& [tekst, broj] : redovi) {
    SCOPED_TRACE(tekst);
    EXPECT_EQ(TekstUCijeliBroj(tekst), broj);
  }
}

TEST(BrojUTekst, Tablica) {
  struct {
    double x;
    int decimala;
    const char* tekst;
  } redovi[] = {
      {0, 2, "0,00"},       {235, 0, "235"},       {1000, 1, "1000,0"},
      {2.5, 0, "3"},        {-2.5, 0, "-3"},       {0.125, 2, "0,13"},
      {-0.001, 2, "-0,00"}, {9.9996, 3, "10,000"}, {2.675, 2, "2,67"},
      {-0.0, 2, "-0,00"},   {0.0874, 3, "0,087"},  {12.3456, 2, "12,35"},
      {141.2, 2, "141,20"}, {99, 3, "99,000"},     {1e30, 0, "1000000000000000019884624838656"},
      {0.5, 0, "1"},        {1.0004, 3, "1,000"},  {-1.5, 2, "-1,50"},
      {0.0005, 3, "0,001"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst);
    EXPECT_EQ(BrojUTekst(r.x, r.decimala), r.tekst);
  }
  EXPECT_EQ(BrojUTekst(std::numeric_limits<double>::quiet_NaN(), 2), "Nan");
  EXPECT_EQ(BrojUTekst(std::numeric_limits<double>::infinity(), 2), "+Inf");
  EXPECT_EQ(BrojUTekst(-std::numeric_limits<double>::infinity(), 2), "-Inf");
}

// Toward plus infinity on the exact binary value: 1.001 lies below its decimal, so it stays; the
// double after 1.001 lies above and goes up; a negative value is cut toward zero.
TEST(BrojUTekstNavise, Tablica) {
  const struct {
    double x;
    int decimala;
    const char* tekst;
  } redovi[] = {
      {1.0004, 3, "1,001"},
      {1.001, 3, "1,001"},
      {std::nextafter(1.001, 2.0), 3, "1,002"},
      {std::nextafter(1.0, 2.0), 3, "1,001"},
      {1.0, 3, "1,000"},
      {1.25, 2, "1,25"},
      {9.9991, 3, "10,000"},
      {1.0004, 0, "2"},
      {0, 2, "0,00"},
      {-1.0009, 3, "-1,000"},
      {-2.5, 0, "-2"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst);
    EXPECT_EQ(BrojUTekstNavise(r.x, r.decimala), r.tekst);
  }
}

// The number as the user reads it: rounding goes half away from zero on the exact binary value
// (0.25 is exact, 0.95 lies below), a value that rounds to zero has no sign, and the separator
// is the one given.
TEST(BrojZaPrikaz, BezMinusaNuleSaZadanimZnakom) {
  const struct {
    double v;
    int decimala;
    const char* separator;
    const char* tekst;
  } redovi[] = {
      {-50, 1, ",", "-50,0"},
      {150, 1, ",", "150,0"},
      {0.25, 1, ",", "0,3"},
      {-0.25, 1, ",", "-0,3"},
      {0.95, 1, ",", "0,9"},
      {2.25, 1, ",", "2,3"},
      {99.96, 1, ",", "100,0"},
      {-0.04, 1, ",", "0,0"},
      {0, 1, ",", "0,0"},
      {52.083333, 1, ",", "52,1"},
      {1e6, 1, ",", "1000000,0"},
      {-50, 1, ".", "-50.0"},
      {-0.004, 2, ".", "0.00"},
      {-0.005, 2, ".", "-0.01"},
      {1234.565, 2, ".", "1234.57"},
      {-0.4, 0, ".", "0"},
      {-0.5, 0, ",", "-1"},
      {std::numeric_limits<double>::quiet_NaN(), 2, ".", "Nan"},
      {-std::numeric_limits<double>::infinity(), 2, ".", "-Inf"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(std::to_string(r.v) + " " + r.separator);
    EXPECT_EQ(BrojZaPrikaz(r.v, r.decimala, r.separator), r.tekst);
  }
}

// Section properties as tables give them: four significant digits whatever the magnitude, the
// rounding carried into a new digit, no minus on a value that rounds to zero.
TEST(BrojZnacajnih, Tablica) {
  const struct {
    double x;
    int znamenki;
    const char* tekst;
  } redovi[] = {
      {10454.9364, 4, "10450"},    {5696.17, 4, "5696"}, {642.547, 4, "642,5"},
      {836.395, 4, "836,4"},       {9999.6, 4, "10000"}, {0.0123456, 4, "0,01235"},
      {-1234.56, 4, "-1235"},      {0, 4, "0"},          {-0.00001, 2, "-0,000010"},
      {123456789, 3, "123000000"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst);
    EXPECT_EQ(BrojZnacajnih(r.x, r.znamenki), r.tekst);
  }
}
