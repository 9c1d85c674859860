#include "ZnakoviUtf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Every character of the text read in turn: the code point (nullopt for a byte that is not part
// of a valid character) and where the reading stood after it.
struct TProcitano {
  std::optional<char32_t> Znak;
  std::size_t Poz;
  bool operator==(const TProcitano&) const = default;
};

std::vector<TProcitano> ProcitajSve(std::string_view t) {
  std::vector<TProcitano> r;
  for (std::size_t poz = 0; poz < t.size();) {
    const std::optional<char32_t> z = SljedeciZnakUtf8(t, poz);
    r.push_back({z, poz});
  }
  return r;
}

}  // namespace

TEST(SljedeciZnakUtf8, Tablica) {
  const std::optional<char32_t> los;
  const struct {
    const char* opis;
    std::string tekst;
    std::vector<TProcitano> ocekivano;
  } redovi[] = {
      {"ASCII", "A", {{U'A', 1}}},
      {"NUL is a character", std::string("\0", 1), {{U'\0', 1}}},
      {"two bytes", "\xC4\x8D", {{U'č', 2}}},
      {"smallest of two bytes", "\xC2\x80", {{0x80, 2}}},
      {"three bytes", "\xE2\x82\xAC", {{U'€', 3}}},
      {"smallest of three bytes", "\xE0\xA0\x80", {{0x800, 3}}},
      {"just below the surrogates", "\xED\x9F\xBF", {{0xD7FF, 3}}},
      {"just above the surrogates", "\xEE\x80\x80", {{0xE000, 3}}},
      {"noncharacter U+FFFF is a character", "\xEF\xBF\xBF", {{0xFFFF, 3}}},
      {"four bytes", "\xF0\x9F\x98\x80", {{0x1F600, 4}}},
      {"largest code point", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
      {"mixed text",
       "a\xC5\xA1"
       "b",
       {{U'a', 1}, {U'š', 3}, {U'b', 4}}},
      {"overlong '/' in two bytes", "\xC0\xAF", {{los, 1}, {los, 2}}},
      {"overlong in two bytes, C1 lead", "\xC1\xBF", {{los, 1}, {los, 2}}},
      {"overlong in three bytes", "\xE0\x80\xAF", {{los, 1}, {los, 2}, {los, 3}}},
      {"overlong in four bytes", "\xF0\x8F\xBF\xBF", {{los, 1}, {los, 2}, {los, 3}, {los, 4}}},
      {"high surrogate", "\xED\xA0\x80", {{los, 1}, {los, 2}, {los, 3}}},
      {"low surrogate", "\xED\xBF\xBF", {{los, 1}, {los, 2}, {los, 3}}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {{los, 1}, {los, 2}, {los, 3}, {los, 4}}},
      {"lead byte F5", "\xF5\x80\x80\x80", {{los, 1}, {los, 2}, {los, 3}, {los, 4}}},
      {"bytes FE and FF", "\xFE\xFF", {{los, 1}, {los, 2}}},
      {"two bytes cut short at the end", "a\xC4", {{U'a', 1}, {los, 2}}},
      {"three bytes cut short at the end", "\xE2\x82", {{los, 1}, {los, 2}}},
      {"four bytes cut short at the end", "\xF0\x9F\x98", {{los, 1}, {los, 2}, {los, 3}}},
      {"cut short by an ASCII byte", "\xE2\x82x", {{los, 1}, {los, 2}, {U'x', 3}}},
      {"cut short by a new lead byte", "\xC4\xC4\x8D", {{los, 1}, {U'č', 3}}},
      {"lone continuation byte", "\x80", {{los, 1}}},
      {"continuation byte after a character", "\xC4\x8D\x8D", {{U'č', 2}, {los, 3}}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    EXPECT_EQ(ProcitajSve(r.tekst), r.ocekivano);
  }
}

// The two readers on top of the decoder give each invalid byte its own place: one replacement
// character in the code points, one character in the count.
TEST(SljedeciZnakUtf8, ZnakoviIBroj) {
  const struct {
    std::string tekst;
    std::u32string znakovi;
  } redovi[] = {
      {"", U""},
      {"Čvor", U"Čvor"},
      {"\xE2\x82x", U"\uFFFD\uFFFDx"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},
      {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst);
    EXPECT_EQ(Utf8UZnakove(r.tekst), r.znakovi);
    EXPECT_EQ(BrojZnakovaUtf8(r.tekst), r.znakovi.size());
  }
}

// Keys, sections and column headings: only the ASCII letters fold; the characters that differ
// from a letter by the case bit alone ("[" and "{", "@" and "`") and the letters beyond ASCII
// stay apart.
TEST(JednakoBezVelicine, SamoSlovaAscii) {
  const struct {
    const char* a;
    const char* b;
    bool jednako;
  } redovi[] = {
      {"Podaci", "podaci", true}, {"PODACI", "podaci", true},
      {"NEd", "ned", true},       {"", "", true},
      {"Podaci", "Podac", false}, {"Č", "č", false},
      {"[", "{", false},          {"@", "`", false},
      {"Z", "z", true},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(std::string(r.a) + " " + r.b);
    EXPECT_EQ(JednakoBezVelicine(r.a, r.b), r.jednako);
    EXPECT_EQ(JednakoBezVelicine(r.b, r.a), r.jednako);
  }
}
