// Names and messages: letters typed with a combining mark composed, the invisible format
// characters recognised, and a text made safe to quote in a message.
#include "ZnakoviUnicode.h"

#include <gtest/gtest.h>

#include <string>

#include "ZnakoviUtf8.h"

namespace {

// Rows cover a mark joined to the letter before it, including a letter already composed from a
// first mark that then takes a second; a mark at the start, after a blank, after a byte that is no
// UTF-8, or one that no composed letter takes, is kept as it stands.
TEST(SastavljeniZnakovi, Tablica) {
  const struct {
    const char* Opis;
    // Ulaz is the text as typed; Izlaz is what composing must give.
    std::string Ulaz, Izlaz;
  } redovi[] = {
      {"c caron", "c\xCC\x8C", "č"},
      {"every Croatian letter with its mark",
       "C\xCC\x8C C\xCC\x81 S\xCC\x8C Z\xCC\x8C c\xCC\x8C c\xCC\x81 s\xCC\x8C z\xCC\x8C",
       "Č Ć Š Ž č ć š ž"},
      {"already composed stays", "ČĆĐŠŽ čćđšž", "ČĆĐŠŽ čćđšž"},
      {"Latin-1 and Latin Extended-A marks",
       "a\xCC\x80 e\xCC\x81 o\xCC\x82 n\xCC\x83 u\xCC\x88 a\xCC\x8A o\xCC\x8B l\xCC\x81 "
       "e\xCC\xA8 g\xCC\x86 z\xCC\x87 c\xCC\xA7 i\xCC\x84",
       "à é ô ñ ü å ő ĺ ę ğ ż ç ī"},
      {"Latin Extended-B: a letter with a caron, a composed base taking a second mark",
       "A\xCC\x8C u\xCC\x88\xCC\x81", "Ǎ ǘ"},
      {"a letter without a composed form keeps its mark", "q\xCC\x8C", "q\xCC\x8C"},
      {"a mark at the start, after a blank, after another mark",
       "\xCC\x8C \xCC\x8C"
       "c\xCC\x8C\xCC\x8C",
       "\xCC\x8C \xCC\x8C\xC4\x8D\xCC\x8C"},
      {"a mark after a byte that is no UTF-8 stays", "\xFF\xCC\x8C", "\xFF\xCC\x8C"},
      {"empty", "", ""},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    EXPECT_EQ(SastavljeniZnakovi(r.Ulaz), r.Izlaz);
    // Composing is idempotent.
    EXPECT_EQ(SastavljeniZnakovi(r.Izlaz), r.Izlaz);
  }
}

// The rows sit on both sides of each range: U+200B and U+200F are format characters while their
// neighbours U+200A and U+2010 are not, and likewise U+202A and U+202E against U+2029 and U+202F.
// The no-break space, a combining mark and U+FFFD stay out.
TEST(ZnakOblikovanja, Tablica) {
  const struct {
    char32_t Znak;
    bool Oblikovanje;
  } redovi[] = {
      {0x00AD, true},  {0x200B, true},  {0x200F, true},  {0x202A, true},   {0x202E, true},
      {0x2066, true},  {0xFEFF, true},  {0xE0001, true}, {0xE007F, true},  {'A', false},
      {0x00A0, false}, {0x010D, false}, {0x200A, false}, {0x2010, false},  {0x2029, false},
      {0x202F, false}, {0xFFFD, false}, {0x0301, false}, {0x1F600, false},
  };
  for (const auto& r : redovi) {
    // The code point is traced as an unsigned number, so a failure names it in figures.
    SCOPED_TRACE(static_cast<unsigned>(r.Znak));
    EXPECT_EQ(ZnakOblikovanja(r.Znak), r.Oblikovanje);
  }
}

TEST(TekstUPoruci, Tablica) {
  const struct {
    const char* Opis;
    std::string Ulaz;
    std::size_t Najvise;
    std::string Izlaz;
  } redovi[] = {
      {"plain text as it is", "GSN 1 - čvor ž", 40, "GSN 1 - čvor ž"},
      {"an escape sequence", "\x1b[2J", 40, "\\x1b[2J"},
      {"tab, CR, DEL, a C1 control", "a\tb\rc\x7f\xC2\x85", 40,
       "a\\x09"
       "b\\x0d"
       "c\\x7f\\u0085"},
      {"a byte that is no UTF-8", "a\xC3(", 40, "a\\xc3("},
      {"format characters", "A\xE2\x80\x8B\xE2\x80\xAE\xEF\xBB\xBF", 40, "A\\u200B\\u202E\\uFEFF"},
      {"cut after 40 characters", std::string(41, 'x'), 40, std::string(40, 'x') + "…"},
      {"40 characters are not cut", std::string(40, 'x'), 40, std::string(40, 'x')},
      {"characters, not bytes, are counted", "čćđšž", 3, "čćđ…"},
      {"an escaped character counts as one", "\x1b\x1b\x1b", 2, "\\x1b\\x1b…"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    EXPECT_EQ(TekstUPoruci(r.Ulaz, r.Najvise), r.Izlaz);
  }
  // A megabyte of text is a line of a message.
  EXPECT_EQ(BrojZnakovaUtf8(TekstUPoruci(std::string(1 << 20, 'a'))), 41u);
}

}  // namespace
