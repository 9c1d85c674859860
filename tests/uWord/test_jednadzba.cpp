// The build-up of report equations: linear text (after TekstZaWord) -> tree -> OMML.
#include "Jednadzba.h"

#include <gtest/gtest.h>

#include <string>

#include "TekstZaWord.h"
#include "XmlPisac.h"

namespace {
struct TRed {
  const char* Linearno;  // as the report writes it, backslash keywords included
  const char* Stablo;
};

// Each construct of the linear format, most of them equations of the report.
const TRed Redovi[] = {
    // fraction whose operands are single groups lose the parentheses; units upright
    {R"(f_cd=(\alpha_cc\cdot f_ck)/\gamma_c=(1,00\cdot25,0)/1,50=16,67" MPa")",
     R"(sub{f}{cd} = frac{sub{α}{cc} ⋅ sub{f}{ck}}{sub{γ}{c}} = frac{1,00 ⋅ 25,0}{1,50} = 16,67 " MPa")"},
    // root of a fraction, script groups with commas
    {R"(c=t_p\cdot\sqrt((f_(y,P))/(3\cdot f_jd\cdot\gamma_M0))=20,0\cdot\sqrt(235,0/(3\cdot16,67\cdot1,00))=43,4" mm")",
     R"(c = sub{t}{p} ⋅ sqrt{frac{sub{f}{y , P}}{3 ⋅ sub{f}{jd} ⋅ sub{γ}{M0}}} = 20,0 ⋅ sqrt{frac{235,0}{3 ⋅ 16,67 ⋅ 1,00}} = 43,4 " mm")"},
    // a fraction nested in a denominator; the dot stops the inner numerator
    {R"(\psi_(ec,N)=1/(1+2\cdot e_N/s_(cr,N))=1,000)",
     R"(sub{ψ}{ec , N} = frac{1}{1 + 2 ⋅ frac{sub{e}{N}}{sub{s}{cr , N}}} = 1,000)"},
    // the prying force: inner parentheses kept, A_s(...) is a subscript s and a group
    {R"(Q=F_(T,Ed)\cdot(3(m_x^2\cdot n\cdot A_s-2L_b\cdot I))/(2n^2\cdot A_s(3m_x+n)+3L_b\cdot I)=150,00\cdot0,123=18,45" kN"   (\ge 0))",
     R"(Q = sub{F}{T , Ed} ⋅ frac{3 par{subsup{m}{x}{2} ⋅ n ⋅ sub{A}{s} − 2 sub{L}{b} ⋅ I}}{2 sup{n}{2} ⋅ sub{A}{s} par{3 sub{m}{x} + n} + 3 sub{L}{b} ⋅ I} = 150,00 ⋅ 0,123 = 18,45 " kN" "   " par{≥ 0})"},
    // both scripts, Greek superscripts, roots of a single factor group, decimal exponents
    {R"(V_(Rk,c)^0=k_9\cdot d^\alpha\cdot l_f^\beta\cdot\sqrt(f_ck)\cdot c_1^(1,5)=1,7\cdot20,0^(0,089))",
     R"(subsup{V}{Rk , c}{0} = sub{k}{9} ⋅ sup{d}{α} ⋅ subsup{l}{f}{β} ⋅ sqrt{sub{f}{ck}} ⋅ subsup{c}{1}{1,5} = 1,7 ⋅ sup{20,0}{0,089})"},
    {R"(N_(Rk,c)=N_(Rk,c)^0\cdot(A_(c,N))/(A_(c,N)^0)\cdot\psi_(re,N)=120,50\cdot324000/518400\cdot0,950=71,55" kN")",
     R"(sub{N}{Rk , c} = subsup{N}{Rk , c}{0} ⋅ frac{sub{A}{c , N}}{subsup{A}{c , N}{0}} ⋅ sub{ψ}{re , N} = 120,50 ⋅ frac{324000}{518400} ⋅ 0,950 = 71,55 " kN")"},
    // the utilisation line: two spaces stay visible
    {R"(\eta=F_(C,Ed)/F_(C,Rd)=250,00/1000,00=0,250  \le 1,0)",
     R"(η = frac{sub{F}{C , Ed}}{sub{F}{C , Rd}} = frac{250,00}{1000,00} = 0,250 "  " ≤ 1,0)"},
    // a script on quoted text; the comma after a simple script is on the baseline
    {R"(W_pl=123456" mm"^3,   M_(c,Rd)=W_pl\cdot f_y/\gamma_M0=1,00)",
     R"(sub{W}{pl} = 123456 sup{" mm"}{3} , "   " sub{M}{c , Rd} = sub{W}{pl} ⋅ frac{sub{f}{y}}{sub{γ}{M0}} = 1,00)"},
    // min and max; a fraction in a superscript; h_min is a subscript, not a function
    {R"(\psi_(h,sp)=min((h/h_min)^(2/3); max(1; ((h_ef+1,5c_1)/h_min)^(2/3)); 2)=1,234)",
     R"(sub{ψ}{h , sp} = min{par{sup{par{frac{h}{sub{h}{min}}}}{frac{2}{3}} ; max{par{1 ; sup{par{frac{sub{h}{ef} + 1,5 sub{c}{1}}{sub{h}{min}}}}{frac{2}{3}}}} ; 2}} = 1,234)"},
    // bars keep their bars as a numerator
    {R"(M_(j,Rd)=(F_(C,Rd)\cdot z)/(1+z_C\cdot|N|/M_Ed)=12,34" kNm")",
     R"(sub{M}{j , Rd} = frac{sub{F}{C , Rd} ⋅ z}{1 + sub{z}{C} ⋅ frac{abs{N}}{sub{M}{Ed}}} = 12,34 " kNm")"},
    // a lone operator as superscript; the asterisk becomes the asterisk operator
    {R"(L_b^*=(8,8\cdot m_x^3)/(A_s\cdot t_p^3))",
     R"(subsup{L}{b}{∗} = frac{8,8 ⋅ subsup{m}{x}{3}}{sub{A}{s} ⋅ subsup{t}{p}{3}})"},
    // a group with a script is a base and keeps its parentheses
    {R"((d/c_1)^(0,2))", R"(sup{par{frac{d}{sub{c}{1}}}}{0,2})"},
    // a prime belongs to its letter, also as a script base
    {R"(c'_1=min(c_1; h'))", R"(sub{c′}{1} = min{par{sub{c}{1} ; h′}})"},
    // letters before a script base stay a plain run
    {R"(\SigmaF_(t,Rd))", R"(Σ sub{F}{t , Rd})"},
    // the dot ends a denominator; a hyphen is a minus
    {R"(\pi/4\cdot(d_h^2-d^2))", R"(frac{π}{4} ⋅ par{subsup{d}{h}{2} − sup{d}{2}})"},
    {R"(z_C=h/2+(c_v-t_f-c_u)/2)",
     R"(sub{z}{C} = frac{h}{2} + frac{sub{c}{v} − sub{t}{f} − sub{c}{u}}{2})"},
    // fractions chain to the left; a unary minus is not part of the numerator
    {R"(a/b/c)", R"(frac{frac{a}{b}}{c})"},
    {R"(-N/2)", R"(− frac{N}{2})"},
    // cos and sin upright, the power on the name, the angle with its script the argument;
    // the flange class's epsilon is a letter like the others
    {R"(\psi_(\alpha,V)=max(1; 1/\sqrt(cos^2\alpha_V+0,25\cdot sin^2\alpha_V)))",
     R"(sub{ψ}{α , V} = max{par{1 ; frac{1}{sqrt{cos^{2}{sub{α}{V}} + 0,25 ⋅ sin^{2}{sub{α}{V}}}}}})"},
    {R"(sin\alpha+cos(x))", R"(sin{α} + cos{par{x}})"},
    {R"(\epsilon=\sqrt(235/f_y)=\sqrt(235/355)=0,814)",
     R"(ε = sqrt{frac{235}{sub{f}{y}}} = sqrt{frac{235}{355}} = 0,814)"},
    // a word that only begins with the letters, and the letters alone, are not functions
    {R"(cosh+sinus+cos)", R"(cosh + sinus + cos)"},
    {R"(co\sqrt(x))", R"(co sqrt{x})"},
    // a function application is a whole denominator
    {R"(1+H_f/max(h_p;b_p))", R"(1 + frac{sub{H}{f}}{max{par{sub{h}{p} ; sub{b}{p}}}})"},
    // a whole number is a base
    {R"(123,4\cdot60,00\cdot10^6/123,4)", R"(123,4 ⋅ 60,00 ⋅ frac{sup{10}{6}}{123,4})"},
    // a single space shows only between two letters or digits
    {R"((za d>24 mm: l_f=8d))", R"(par{za " " d > 24 " " mm : sub{l}{f} = 8 d})"},
    {R"(\sqrt2)", R"(sqrt{2})"},
    {R"(A_s=\pi d_s^2/4)", R"(sub{A}{s} = π " " frac{subsup{d}{s}{2}}{4})"},
    // texts it cannot place stay linear, whole
    {R"((a+b)", R"(lin{"(a+b"})"},
    {R"x(a+b))x", R"x(lin{"a+b)"})x"},
    {R"(f_)", R"(lin{"f_"})"},
    {R"(x^ 2)", R"(lin{"x^ 2"})"},
    {R"(_a)", R"(lin{"_a"})"},
    {R"(a/)", R"(lin{"a/"})"},
    {R"(a/ b)", R"(lin{"a/ b"})"},
    {R"(a_b_c)", R"(lin{"a_b_c"})"},
    {R"(1" kN)", R"(lin{"1" kN"})"},
    {R"(f()=1)", R"(lin{"f()=1"})"},
    {R"(|N)", R"(lin{"|N"})"},
    // a function without its angle, or with a power that is no number
    {R"(cos^2)", R"(lin{"cos^2"})"},
    {R"(sin^x\alpha)", R"(lin{"sin^xα"})"},
    {R"(cos\alpha_V^2_x)", R"(lin{"cosα_V^2_x"})"},
    {"", ""},
};

TEST(Jednadzba, RedoviLinearnogZapisa) {
  for (const TRed& r : Redovi) {
    SCOPED_TRACE(r.Linearno);
    EXPECT_EQ(ZapisStabla(RazloziJednadzbu(TekstZaWord(r.Linearno))), r.Stablo);
  }
}

TEST(Jednadzba, LinearnoJeOznaceno) {
  EXPECT_TRUE(RazloziJednadzbu("(a").Linearno);
  EXPECT_FALSE(RazloziJednadzbu("a=b").Linearno);
}

// Nesting is bounded: deep enough for any report equation, and a text nested deeper (brackets,
// bars, roots or scripts, thousands of levels) stays linear instead of running the stack out.
TEST(Jednadzba, DubinaUgnjezdivanja) {
  const auto ugnijezdi = [](const std::string& lijevo, const std::string& sredina,
                            const std::string& desno, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += lijevo;
    t += sredina;
    for (int i = 0; i < n; ++i) t += desno;
    return t;
  };
  const struct {
    const char* opis;
    std::string tekst;
    bool linearno;
  } redovi[] = {
      {"63 zagrade", ugnijezdi("(", "a", ")", 63), false},
      {"64 zagrade", ugnijezdi("(", "a", ")", 64), true},
      {"3000 zagrada", ugnijezdi("(", "a", ")", 3000), true},
      {"3000 otvorenih zagrada", ugnijezdi("(", "", "", 3000), true},
      {"3000 korijena", ugnijezdi("\u221A", "x", "", 3000), true},
      {"3000 apsolutnih vrijednosti", ugnijezdi("|", "x", "|", 3000), true},
      {"3000 indeksa", ugnijezdi("x_(", "y", ")", 3000), true},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    const std::string tekst = TekstZaWord(r.tekst);
    const TJednadzba j = RazloziJednadzbu(tekst);
    EXPECT_EQ(j.Linearno, r.linearno);
    EXPECT_EQ(j.Izvor, tekst);
  }
}

std::string Omml(const std::string& linearno) {
  TXmlPisac x;
  x.Otvori("w:p", {{"xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
                   {"xmlns:m", "http://schemas.openxmlformats.org/officeDocument/2006/math"}});
  NapisiOmml(x, RazloziJednadzbu(TekstZaWord(linearno)));
  return x.Zavrsi();
}

struct TOmmlRed {
  const char* Linearno;
  const char* Sadrzi;
};

TEST(Jednadzba, Omml) {
  const TOmmlRed redovi[] = {
      // a display equation, aligned left
      {"a", "<m:oMathPara><m:oMathParaPr><m:jc m:val=\"left\"/></m:oMathParaPr><m:oMath>"},
      // LibreOffice would read "re" as the real-part sign: one run per letter
      {R"(\psi_(re,N))", "<m:sub><m:r><m:t>r</m:t></m:r><m:r><m:t>e</m:t></m:r>"},
      // other letter runs stay whole
      {"f_cd", "<m:sub><m:r><m:t>cd</m:t></m:r></m:sub>"},
      // units upright (m:nor), the leading space kept
      {R"(1" kN")",
       "<m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" "
       "w:hAnsi=\"Cambria Math\"/></w:rPr><m:t xml:space=\"preserve\"> kN</m:t></m:r>"},
      {"a-b", "<m:t>\u2212</m:t>"},
      // the root needs its (empty) degree
      {R"(\sqrt(x))",
       "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e><m:r><m:t>x</m:t>"},
      {"|N|", "<m:d><m:dPr><m:begChr m:val=\"|\"/><m:endChr m:val=\"|\"/></m:dPr><m:e>"},
      {"(a+b)c", "<m:d><m:e><m:r><m:t>a</m:t>"},
      {"min(a;b)",
       "<m:func><m:fName><m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" "
       "w:hAnsi=\"Cambria Math\"/></w:rPr><m:t>min</m:t></m:r></m:fName><m:e><m:d>"},
      {"N_(Rk,c)^0", "<m:sSubSup><m:e><m:r><m:t>N</m:t></m:r></m:e><m:sub>"},
      // the power on the upright name of the function, the angle its argument
      {R"(cos^2\alpha_V)",
       "<m:func><m:fName><m:sSup><m:e><m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts "
       "w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria Math\"/></w:rPr><m:t>cos</m:t></m:r></m:e>"
       "<m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup></m:fName><m:e><m:sSub><m:e><m:r><m:t>"
       "\u03B1</m:t>"},
      {R"(sin\alpha)",
       "<m:fName><m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" "
       "w:hAnsi=\"Cambria Math\"/></w:rPr><m:t>sin</m:t></m:r></m:fName><m:e><m:r><m:t>\u03B1"},
      {"a/b",
       "<m:f><m:num><m:r><m:t>a</m:t></m:r></m:num><m:den><m:r><m:t>b</m:t></m:r></m:den></m:f>"},
      // escaped by the XML writer, not by hand
      {"a<b&c", "<m:t>&lt;</m:t>"},
      // syntax characters of LibreOffice's formula language go upright
      {"a&c", "<m:t>&amp;</m:t>"},
      // a text left linear is one upright run with the text as written
      {"(a+b", "<m:t>(a+b</m:t>"},
  };
  for (const TOmmlRed& r : redovi) {
    SCOPED_TRACE(r.Linearno);
    const std::string x = Omml(r.Linearno);
    EXPECT_NE(x.find(r.Sadrzi), std::string::npos) << x;
  }
}
}  // namespace
