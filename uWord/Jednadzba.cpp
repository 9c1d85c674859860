#include "Jednadzba.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Utf8.h"
#include "XmlPisac.h"

namespace {
constexpr char32_t Korijen = U'\u221A';

bool JeSlovo(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF);
}
bool JeZnamenka(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool JeSlovoIliZnamenka(char32_t c) {
  return JeSlovo(c) || JeZnamenka(c);
}
bool JeAsciiSlovo(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
bool GradiStrukturu(char32_t c) {
  return c == U'_' || c == U'^' || c == U'/' || c == Korijen || c == U'(' || c == U')' ||
         c == U'|' || c == U'"';
}
// Everything that is neither part of an operand nor structure nor a space ends an operand and
// is shown as itself.
bool JeOperator(char32_t c) {
  return c != U' ' && !JeSlovoIliZnamenka(c) && !GradiStrukturu(c);
}

// A typed hyphen is a minus in mathematics; an ASCII asterisk is the asterisk operator.
char32_t ZnakOperatora(char32_t c) {
  if (c == U'-') return U'\u2212';
  if (c == U'*') return U'\u2217';
  return c;
}

struct TNeide {};  // the text cannot be built up

TCvor Run(TCvor::TVrsta v, std::u32string_view t) {
  TCvor c;
  c.Vrsta = v;
  c.Tekst = ZnakoviUUtf8(t);
  return c;
}

TCvor Slozen(TCvor::TVrsta v, std::vector<TNiz> dijelovi, std::string tekst = {}) {
  TCvor c;
  c.Vrsta = v;
  c.Tekst = std::move(tekst);
  c.Dijelovi = std::move(dijelovi);
  return c;
}

void Dodaj(TNiz& u, TNiz&& iz) {
  for (TCvor& c : iz) u.push_back(std::move(c));
}

class TParser {
 public:
  explicit TParser(std::u32string s) : S(std::move(s)) {}

  TNiz Cijela() {
    TNiz n = Jednadzba(0);
    if (I != S.size()) throw TNeide{};
    return n;
  }

 private:
  std::u32string S;
  size_t I = 0;
  int Dubina = 0;

  // The report's equations nest a few levels; a text nested deeper stays linear rather than
  // running the stack out.
  static constexpr int NajvecaDubina = 64;
  struct TDubina {
    int& D;
    explicit TDubina(int& d) : D(d) {
      if (++D > NajvecaDubina) {
        --D;
        throw TNeide{};
      }
    }
    ~TDubina() { --D; }
    TDubina(const TDubina&) = delete;
    TDubina& operator=(const TDubina&) = delete;
  };

  bool Kraj() const { return I >= S.size(); }
  char32_t Sad() const { return Kraj() ? 0 : S[I]; }

  // Items up to the end of the text, or up to the ")" or the closing "|" of the open group,
  // which the caller consumes.
  TNiz Jednadzba(char32_t zatvara) {
    TNiz n;
    bool poslijeOperanda = false;
    while (!Kraj()) {
      const char32_t c = Sad();
      if (c == U')') {
        if (zatvara == U')') return n;
        throw TNeide{};
      }
      if (c == U'|' && zatvara == U'|' && poslijeOperanda) return n;
      if (c == U' ') {
        Razmak(n);
        poslijeOperanda = false;
      } else if (JeOperator(c)) {
        n.push_back(Run(TCvor::Znak, std::u32string(1, ZnakOperatora(c))));
        ++I;
        poslijeOperanda = false;
      } else {
        Dodaj(n, Element());
        poslijeOperanda = true;
      }
    }
    if (zatvara != 0) throw TNeide{};
    return n;
  }

  // A space only separates operands; it shows where it stands between two letters or digits
  // ("za d", "24 mm", "2π m_x") and where several stand together ("0,250  ≤ 1,0").
  void Razmak(TNiz& n) {
    const size_t poc = I;
    while (!Kraj() && Sad() == U' ') ++I;
    const size_t broj = I - poc;
    const bool vidljiv = broj >= 2 || (poc > 0 && !Kraj() && JeSlovoIliZnamenka(S[poc - 1]) &&
                                       JeSlovoIliZnamenka(Sad()));
    if (vidljiv) n.push_back(Run(TCvor::Uspravno, std::u32string(broj, U' ')));
  }

  // element := operand ('/' operand)*, left to right: a/b/c is (a/b)/c.
  TNiz Element() {
    TNiz lijevo = Operand();
    while (Sad() == U'/') {
      ++I;
      TNiz desno = Operand();
      TNiz r;
      r.push_back(
          Slozen(TCvor::Razlomak, {BezZagrada(std::move(lijevo)), BezZagrada(std::move(desno))}));
      lijevo = std::move(r);
    }
    return lijevo;
  }

  // An operand of a fraction that is one parenthesised group without scripts loses the
  // parentheses: (a+b)/(c) shows a+b over c.
  static TNiz BezZagrada(TNiz n) {
    if (n.size() == 1 && n[0].Vrsta == TCvor::Zagrade && n[0].Tekst == "()")
      return std::move(n[0].Dijelovi[0]);
    return n;
  }

  // operand := factor+, up to a space, an operator, "/", a closing bracket or bar.
  TNiz Operand() {
    TNiz f;
    while (!Kraj()) {
      const char32_t c = Sad();
      if (c == U'|') {
        if (!f.empty()) break;  // a bar after a factor closes the open bars
      } else if (c == U' ' || c == U'/' || c == U')' || JeOperator(c)) {
        break;
      } else if (c == U'_' || c == U'^') {
        throw TNeide{};  // a script with no base, or a second script on one base
      }
      Dodaj(f, Faktor());
    }
    if (f.empty()) throw TNeide{};
    return f;
  }

  TNiz Faktor() {
    // Every nesting (brackets, bars, roots, script arguments) passes through here, so this
    // one count bounds the depth of the recursion and of the tree.
    const TDubina dubina(Dubina);
    const char32_t c = Sad();
    TNiz ispred;  // letters before the base of a script stay plain runs: ΣF_(t,Rd)
    TCvor baza;
    if (JeZnamenka(c)) {
      baza = Run(TCvor::Znak, Broj());
    } else if (KutnaFunkcija()) {
      baza = KutnaFunkcijaIArgument();
    } else if (JeSlovo(c)) {
      const size_t poc = I;
      while (!Kraj() && JeSlovo(Sad())) ++I;
      std::u32string rijec = S.substr(poc, I - poc);
      // A prime belongs to the letter before it (c'_1), shown as the prime sign.
      bool crtica = false;
      while (!Kraj() && Sad() == U'\'') {
        rijec += U'\u2032';
        crtica = true;
        ++I;
      }
      if (!crtica && (rijec == U"min" || rijec == U"max") && Sad() == U'(') {
        baza = Slozen(TCvor::Funkcija, {TNiz{Zagrada()}}, ZnakoviUUtf8(rijec));
      } else if (Sad() == U'_' || Sad() == U'^') {
        // The base is the last letter with its primes.
        size_t b = rijec.size() - 1;
        while (b > 0 && rijec[b] == U'\u2032') --b;
        if (b > 0) ispred.push_back(Run(TCvor::Znak, std::u32string_view(rijec).substr(0, b)));
        baza = Run(TCvor::Znak, std::u32string_view(rijec).substr(b));
      } else {
        baza = Run(TCvor::Znak, rijec);
      }
    } else if (c == U'"') {
      baza = Run(TCvor::Uspravno, Navodnici());
    } else if (c == U'(') {
      baza = Zagrada();
    } else if (c == U'|') {
      ++I;
      TNiz unutra = Jednadzba(U'|');
      if (Sad() != U'|' || unutra.empty()) throw TNeide{};
      ++I;
      baza = Slozen(TCvor::Zagrade, {std::move(unutra)}, "||");
    } else if (c == Korijen) {
      ++I;
      TNiz radikand;
      if (Sad() == U'(') {
        radikand = std::move(Zagrada().Dijelovi[0]);
      } else {
        if (Kraj() || Sad() == U' ' || Sad() == U'/' || Sad() == U')' || Sad() == U'|' ||
            JeOperator(Sad()))
          throw TNeide{};
        radikand = Faktor();
      }
      baza = Slozen(TCvor::Korijen, {std::move(radikand)});
    } else {
      throw TNeide{};
    }
    ispred.push_back(Indeksi(std::move(baza)));
    return ispred;
  }

  // cos and sin are functions, upright, where the standard's angle follows them directly:
  // "cos^2α_V", "sinα_V", "cos(x)". Followed by a Latin letter they are letters of a longer
  // word, and a lone "cos" or "sin" stays three letters.
  bool KutnaFunkcija() const {
    if (S.compare(I, 3, U"cos") != 0 && S.compare(I, 3, U"sin") != 0) return false;
    if (I + 3 >= S.size()) return false;
    const char32_t iza = S[I + 3];
    return iza == U'^' || iza == U'(' || (JeSlovo(iza) && !JeAsciiSlovo(iza));
  }

  // name ['^' (digits | group)] factor: the power belongs to the name (cos²α), the factor with
  // its scripts is the argument. The power is digits only, so that the angle after it is not
  // read into it.
  TCvor KutnaFunkcijaIArgument() {
    std::string ime = ZnakoviUUtf8(S.substr(I, 3));
    I += 3;
    TNiz eksponent;
    if (Sad() == U'^') {
      ++I;
      if (Sad() == U'(') {
        eksponent = Argument();
      } else {
        const size_t poc = I;
        while (!Kraj() && JeZnamenka(Sad())) ++I;
        if (I == poc) throw TNeide{};
        eksponent.push_back(Run(TCvor::Znak, S.substr(poc, I - poc)));
      }
    }
    if (Kraj() || Sad() == U' ' || Sad() == U'/' || Sad() == U')' || Sad() == U'|' ||
        Sad() == U'_' || Sad() == U'^' || JeOperator(Sad()))
      throw TNeide{};
    TNiz argument = Faktor();
    return Slozen(TCvor::Funkcija, {std::move(argument), std::move(eksponent)}, std::move(ime));
  }

  // number := digits ([,.] digits)*: the separator belongs to the number only between digits.
  std::u32string Broj() {
    const size_t poc = I;
    while (!Kraj() && JeZnamenka(Sad())) {
      ++I;
      if (!Kraj() && (Sad() == U',' || Sad() == U'.') && I + 1 < S.size() && JeZnamenka(S[I + 1]))
        ++I;
    }
    return S.substr(poc, I - poc);
  }

  std::u32string Navodnici() {
    const size_t kraj = S.find(U'"', I + 1);
    if (kraj == std::u32string::npos) throw TNeide{};
    std::u32string t = S.substr(I + 1, kraj - I - 1);
    I = kraj + 1;
    return t;
  }

  TCvor Zagrada() {
    ++I;
    TNiz unutra = Jednadzba(U')');
    if (Sad() != U')' || unutra.empty()) throw TNeide{};
    ++I;
    return Slozen(TCvor::Zagrade, {std::move(unutra)}, "()");
  }

  // The scripts of a base: _a, ^b, _a^b or ^b_a.
  TCvor Indeksi(TCvor baza) {
    if (Sad() != U'_' && Sad() != U'^') return baza;
    TNiz dolje, gore;
    const char32_t prvi = Sad();
    ++I;
    (prvi == U'_' ? dolje : gore) = Argument();
    const char32_t drugi = prvi == U'_' ? U'^' : U'_';
    if (Sad() == drugi) {
      ++I;
      (drugi == U'_' ? dolje : gore) = Argument();
    }
    if (Sad() == U'_' || Sad() == U'^') throw TNeide{};  // chained scripts are not used
    return Slozen(TCvor::Indeksi, {TNiz{std::move(baza)}, std::move(dolje), std::move(gore)});
  }

  // A script argument: a parenthesised group without its parentheses, a run of letters and
  // digits (with a decimal comma between digits), quoted text, or one operator character.
  TNiz Argument() {
    const char32_t c = Sad();
    if (c == U'(') return std::move(Zagrada().Dijelovi[0]);
    if (JeSlovoIliZnamenka(c)) {
      const size_t poc = I;
      while (!Kraj()) {
        if (JeSlovoIliZnamenka(Sad())) {
          ++I;
        } else if ((Sad() == U',' || Sad() == U'.') && I > poc && JeZnamenka(S[I - 1]) &&
                   I + 1 < S.size() && JeZnamenka(S[I + 1])) {
          ++I;
        } else {
          break;
        }
      }
      return {Run(TCvor::Znak, S.substr(poc, I - poc))};
    }
    if (c == U'"') return {Run(TCvor::Uspravno, Navodnici())};
    if (JeOperator(c)) {
      ++I;
      return {Run(TCvor::Znak, std::u32string(1, ZnakOperatora(c)))};
    }
    throw TNeide{};
  }
};

// ---- compact notation ----

void Zapisi(std::string& s, const TNiz& n);

void Zapisi(std::string& s, const TCvor& c) {
  const auto dio = [&](const char* ime, std::initializer_list<size_t> koji) {
    s += ime;
    for (size_t k : koji) {
      s += '{';
      Zapisi(s, c.Dijelovi[k]);
      s += '}';
    }
  };
  switch (c.Vrsta) {
    case TCvor::Znak:
      s += c.Tekst;
      break;
    case TCvor::Uspravno:
      s += '"' + c.Tekst + '"';
      break;
    case TCvor::Razlomak:
      dio("frac", {0, 1});
      break;
    case TCvor::Indeksi:
      if (c.Dijelovi[2].empty())
        dio("sub", {0, 1});
      else if (c.Dijelovi[1].empty())
        dio("sup", {0, 2});
      else
        dio("subsup", {0, 1, 2});
      break;
    case TCvor::Korijen:
      dio("sqrt", {0});
      break;
    case TCvor::Zagrade:
      dio(c.Tekst == "||" ? "abs" : "par", {0});
      break;
    case TCvor::Funkcija:
      s += c.Tekst;
      if (c.Dijelovi.size() > 1 && !c.Dijelovi[1].empty()) {
        s += "^{";
        Zapisi(s, c.Dijelovi[1]);
        s += '}';
      }
      dio("", {0});
      break;
  }
}

void Zapisi(std::string& s, const TNiz& n) {
  for (size_t i = 0; i < n.size(); ++i) {
    if (i > 0) s += ' ';
    Zapisi(s, n[i]);
  }
}

// ---- OMML ----

// LibreOffice pastes the text of plain math runs into its own formula language, where these
// words are commands (re would show as ℜ); such a run is written one letter per run.
bool JeKljucnaRijec(std::string_view t) {
  static constexpr std::array<std::string_view, 52> Rijeci = {
      "abs",   "acute", "and",   "arccos", "arcsin", "arctan", "bar",  "bold", "breve",
      "check", "circ",  "color", "cos",    "cosh",   "cot",    "def",  "dot",  "exp",
      "font",  "from",  "func",  "ge",     "grave",  "gt",     "hat",  "im",   "in",
      "int",   "it",    "le",    "lim",    "ll",     "ln",     "log",  "lt",   "neg",
      "neq",   "ni",    "none",  "or",     "over",   "owns",   "prec", "prod", "prop",
      "re",    "sim",   "sin",   "size",   "sqrt",   "sum",    "tan"};
  static constexpr std::array<std::string_view, 10> Jos = {"sub", "sup",  "times", "to",   "vec",
                                                           "wp",  "rsub", "rsup",  "lsub", "lsup"};
  std::string mala;
  for (char c : t) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    mala += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return std::find(Rijeci.begin(), Rijeci.end(), mala) != Rijeci.end() ||
         std::find(Jos.begin(), Jos.end(), mala) != Jos.end();
}

// Characters that LibreOffice's formula language would read as syntax; shown as upright text.
bool JeOpasanZnak(std::string_view t) {
  return t.size() == 1 && std::string_view("#&~`%\\{}'").find(t[0]) != std::string_view::npos;
}

void MathRun(TXmlPisac& x, std::string_view t) {
  const auto r = x.Element("m:r");
  x.STekstom("m:t", t);
}

void UspravniRun(TXmlPisac& x, std::string_view t) {
  const auto r = x.Element("m:r");
  {
    const auto rPr = x.Element("m:rPr");
    x.Prazan("m:nor");
  }
  {
    const auto rPr = x.Element("w:rPr");
    x.Prazan("w:rFonts", "w:ascii", "Cambria Math", "w:hAnsi", "Cambria Math");
  }
  const auto e = x.Element("m:t");
  if (TrebaOcuvatiRazmake(t)) x.Atribut("xml:space", "preserve");
  x.Tekst(t);
}

void Omml(TXmlPisac& x, const TNiz& n);

void OmmlDio(TXmlPisac& x, const char* ime, const TNiz& n) {
  const auto e = x.Element(ime);
  Omml(x, n);
}

void Omml(TXmlPisac& x, const TCvor& c) {
  switch (c.Vrsta) {
    case TCvor::Znak:
      if (JeOpasanZnak(c.Tekst)) {
        UspravniRun(x, c.Tekst);
      } else if (c.Tekst.size() > 1 && JeKljucnaRijec(c.Tekst)) {
        for (char z : c.Tekst) MathRun(x, std::string(1, z));
      } else {
        MathRun(x, c.Tekst);
      }
      break;
    case TCvor::Uspravno:
      UspravniRun(x, c.Tekst);
      break;
    case TCvor::Razlomak: {
      const auto f = x.Element("m:f");
      OmmlDio(x, "m:num", c.Dijelovi[0]);
      OmmlDio(x, "m:den", c.Dijelovi[1]);
      break;
    }
    case TCvor::Indeksi: {
      const bool dolje = !c.Dijelovi[1].empty(), gore = !c.Dijelovi[2].empty();
      const auto e = x.Element(dolje && gore ? "m:sSubSup" : dolje ? "m:sSub" : "m:sSup");
      OmmlDio(x, "m:e", c.Dijelovi[0]);
      if (dolje) OmmlDio(x, "m:sub", c.Dijelovi[1]);
      if (gore) OmmlDio(x, "m:sup", c.Dijelovi[2]);
      break;
    }
    case TCvor::Korijen: {
      const auto rad = x.Element("m:rad");
      {
        const auto radPr = x.Element("m:radPr");
        x.Prazan("m:degHide", "m:val", "1");
      }
      x.Prazan("m:deg");
      OmmlDio(x, "m:e", c.Dijelovi[0]);
      break;
    }
    case TCvor::Zagrade: {
      const auto d = x.Element("m:d");
      if (c.Tekst == "||") {
        const auto dPr = x.Element("m:dPr");
        x.Prazan("m:begChr", "m:val", "|");
        x.Prazan("m:endChr", "m:val", "|");
      }
      OmmlDio(x, "m:e", c.Dijelovi[0]);
      break;
    }
    case TCvor::Funkcija: {
      const auto func = x.Element("m:func");
      {
        const auto fName = x.Element("m:fName");
        if (c.Dijelovi.size() > 1 && !c.Dijelovi[1].empty()) {
          // The power of the function stands on its name: cos²α, not cos α².
          const auto sup = x.Element("m:sSup");
          {
            const auto e = x.Element("m:e");
            UspravniRun(x, c.Tekst);
          }
          OmmlDio(x, "m:sup", c.Dijelovi[1]);
        } else {
          UspravniRun(x, c.Tekst);
        }
      }
      OmmlDio(x, "m:e", c.Dijelovi[0]);
      break;
    }
  }
}

void Omml(TXmlPisac& x, const TNiz& n) {
  for (const TCvor& c : n) Omml(x, c);
}
}  // namespace

TJednadzba RazloziJednadzbu(const std::string& tekst) {
  TJednadzba j;
  j.Izvor = tekst;
  try {
    j.Niz = TParser(Utf8UZnakove(tekst)).Cijela();
  } catch (const TNeide&) {
    j.Niz.clear();
    j.Linearno = true;
  }
  return j;
}

std::string ZapisStabla(const TJednadzba& j) {
  if (j.Linearno) return "lin{\"" + j.Izvor + "\"}";
  std::string s;
  Zapisi(s, j.Niz);
  return s;
}

void NapisiOmml(TXmlPisac& x, const TJednadzba& j) {
  const auto para = x.Element("m:oMathPara");
  {
    const auto paraPr = x.Element("m:oMathParaPr");
    x.Prazan("m:jc", "m:val", "left");
  }
  const auto math = x.Element("m:oMath");
  if (j.Linearno) {
    // The text exactly as written, upright, as Word leaves an equation it cannot build up.
    if (!j.Izvor.empty()) UspravniRun(x, j.Izvor);
  } else {
    Omml(x, j.Niz);
  }
}
