#include "TekstUOdlomku.h"

#include <cstddef>

#include "ZnakoviUtf8.h"

namespace {
// The code point of the UTF-8 character at `i` and its length in bytes; a broken sequence
// counts as one byte of its own.
char32_t Znak(const std::string& s, std::size_t i, std::size_t& duljina) {
  std::size_t kraj = i;
  const char32_t z = SljedeciZnakUtf8(s, kraj).value_or(ZamjenskiZnak);
  duljina = kraj - i;
  return z;
}

// Latin letters with their accents (č ć đ š ž) and the Greek letters of the symbols.
bool Slovo(char32_t z) {
  return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') ||
         (z >= 0xC0 && z <= 0x24F && z != 0xD7 && z != 0xF7) || (z >= 0x370 && z <= 0x3FF);
}
bool Znamenka(char32_t z) {
  return z >= '0' && z <= '9';
}
bool SlovoIliZnamenka(char32_t z) {
  return Slovo(z) || Znamenka(z);
}

class TRastavljac {
 public:
  explicit TRastavljac(const std::string& s) : S(s) {}

  std::vector<TDioOdlomka> Rastavi() {
    std::size_t i = 0;
    while (i < S.size()) {
      const char c = S[i];
      if ((c == '_' || c == '^') && MozeNositi()) {
        std::size_t kraj = i + 1;
        const std::string arg = Argument(kraj);
        if (!arg.empty()) {
          const auto polozaj = c == '_' ? TDioOdlomka::Indeks : TDioOdlomka::Eksponent;
          Dodaj(arg, polozaj);
          i = kraj;
          // L_b*: the star of the limit length belongs up, as in its equation.
          if (polozaj == TDioOdlomka::Indeks && i < S.size() && S[i] == '*') {
            Dodaj("*", TDioOdlomka::Eksponent);
            ++i;
          }
          continue;
        }
      }
      if (c == ' ' && ZadnjiRazmak()) {
        ++i;
        continue;
      }
      std::size_t n;
      Znak(S, i, n);
      Dodaj(S.substr(i, n), TDioOdlomka::Redak);
      i += n;
    }
    return std::move(Dijelovi);
  }

 private:
  // A script needs a base: a letter or a prime on the line, or the run of the other script of
  // the same letter (t_p^3).
  bool MozeNositi() const {
    if (Dijelovi.empty() || Dijelovi.back().Tekst.empty()) return false;
    const TDioOdlomka& d = Dijelovi.back();
    if (d.Polozaj != TDioOdlomka::Redak) return true;
    const std::string& t = d.Tekst;
    std::size_t p = t.size() - 1;
    while (p > 0 && (static_cast<unsigned char>(t[p]) & 0xC0) == 0x80) --p;
    std::size_t n;
    const char32_t z = Znak(t, p, n);
    return Slovo(z) || z == '\'';
  }

  // The argument after "_" or "^" at `kraj`, which moves past it; empty when there is none.
  std::string Argument(std::size_t& kraj) const {
    std::size_t i = kraj;
    if (i < S.size() && S[i] == '(') {
      int dubina = 0;
      for (std::size_t k = i; k < S.size(); ++k) {
        if (S[k] == '(') ++dubina;
        if (S[k] == ')' && --dubina == 0) {
          if (k == i + 1) return {};
          kraj = k + 1;
          return S.substr(i + 1, k - i - 1);
        }
      }
      return {};
    }
    while (i < S.size()) {
      std::size_t n;
      const char32_t z = Znak(S, i, n);
      if (SlovoIliZnamenka(z)) {
        i += n;
        continue;
      }
      // "cr,sp", "eff,1": a comma with a letter or digit on both sides stays in the script.
      if (z == ',' && i > kraj && i + 1 < S.size()) {
        std::size_t m;
        if (SlovoIliZnamenka(Znak(S, i + 1, m))) {
          i += 1;
          continue;
        }
      }
      break;
    }
    const std::string arg = S.substr(kraj, i - kraj);
    kraj = i;
    return arg;
  }

  bool ZadnjiRazmak() const {
    return !Dijelovi.empty() && Dijelovi.back().Polozaj == TDioOdlomka::Redak &&
           !Dijelovi.back().Tekst.empty() && Dijelovi.back().Tekst.back() == ' ';
  }

  void Dodaj(const std::string& t, TDioOdlomka::TPolozaj polozaj) {
    if (!Dijelovi.empty() && Dijelovi.back().Polozaj == polozaj)
      Dijelovi.back().Tekst += t;
    else
      Dijelovi.push_back({t, polozaj});
  }

  const std::string& S;
  std::vector<TDioOdlomka> Dijelovi;
};
}  // namespace

std::vector<TDioOdlomka> RazloziOdlomak(const std::string& tekst) {
  return TRastavljac(tekst).Rastavi();
}
