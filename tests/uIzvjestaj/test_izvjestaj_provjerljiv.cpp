// The report as a checking engineer reads it: the table of checks with the verdict before
// section 1, every relation and utilisation true to its values, and every substituted equation
// reproducible from the numbers it prints. Over a table of joints: the default, axial tension, a
// failing plate, a check without a resistance, no tension side, and load combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Iskoristenost.h"
#include "Izvjestaj.h"
#include "Katalozi.h"
#include "Kombinacije.h"
#include "Proracun.h"
#include "RadniSpojevi.h"
#include "TekstIzlaz.h"

namespace {
const std::string Datum = "01.02.2025.";

std::vector<std::string> Redovi(const std::string& tekst) {
  std::vector<std::string> redovi;
  std::istringstream s(tekst);
  for (std::string red; std::getline(s, red);) redovi.push_back(red);
  return redovi;
}

struct TSpojIzvjestaja {
  TUlaz U;
  TRez R;
  TOvojnica O;
  std::vector<TKombinacija> K;
  TDodatakIzvjestaja D;
  std::string Tekst;
};

struct TPrimjer {
  const char* Ime;
  std::function<void(TUlaz&)> Izmijeni;
  std::function<bool(const TRez&)> Doseze;
  std::vector<TKombinacija> Kombinacije;  // empty: the loads of the input record alone
};

const TPrimjer Primjeri[] = {
    {"zadani", [](TUlaz&) {}, [](const TRez& R) { return R.Vlak && R.MaxEta <= 1; }, {}},
    {"vlak",
     [](TUlaz& U) {
       U.NEd = -200;
       U.MEd = 10;
     },
     [](const TRez& R) { return R.Slucaj == 'B'; },
     {}},
    {"ploca_ne_zadovoljava",
     [](TUlaz& U) {
       U.Tp = 8;
       U.MEd = 90;
     },
     [](const TRez& R) { return R.MaxEta > 1 && R.MEdp > R.Melp; },
     {}},
    // Anchors pulled beyond their steel resistance keep no bending resistance for the shear with
    // a lever arm: V_(Rd,s) is zero.
    {"nosivost_nula",
     [](TUlaz& U) {
       U.NEd = -900;
       U.MEd = 5;
     },
     [](const TRez& R) { return R.SKrakom && R.VRds == 0 && R.VEds > 0; },
     {}},
    // A plate edge so close to the anchors that the plate bears nothing (k_1 = 0): the anchor as
    // a bolt has no shear resistance, and its interaction with tension is exhausted.
    {"bez_lezanja_ploce",
     [](TUlaz& U) { U.Bp = 230; },
     [](const TRez& R) { return R.FvbRd == 0 && R.VijakBezFvbRd && !R.VijakBezFtRd; },
     {}},
    {"bez_vlaka",
     [](TUlaz& U) {
       U.NEd = 600;
       U.MEd = 20;
     },
     [](const TRez& R) { return !R.Vlak; },
     {}},
    {"bez_osne_sile", [](TUlaz& U) { U.NEd = 0; }, [](const TRez& R) { return R.N == 0; }, {}},
    // The branches of the calculation the report writes in its own way.
    {"cijepanje",
     [](TUlaz& U) { U.ArmCij = false; },
     [](const TRez& R) { return R.Cijepanje; },
     {}},
    {"izboj",
     [](TUlaz& U) { U.Lf = 720; },
     [](const TRez& R) { return R.Izboj.Potrebna && R.Izboj.Smjer == "x"; },
     {}},
    {"umanjena_dubina",
     [](TUlaz& U) {
       U.Lf = 900;
       U.Bf = 700;
     },
     [](const TRez& R) { return R.Stozac.Umanjen && R.StozacCp.Umanjen; },
     {}},
    {"razred_3_pojasnice",
     [](TUlaz& U) {
       U.Profil = ProfilIzKataloga(8);  // HEA 260
       U.FyS = 355;
       U.FuS = 490;
     },
     [](const TRez& R) { return R.RazredPoj == 3; },
     {}},
    {"veca_rupa_dva_sidra",
     [](TUlaz& U) {
       U.D0 = 27;
       U.Tp = 6;
       U.Hp = 390;
     },
     [](const TRez& R) { return R.RupaVecaOdNormalne && R.nV == 2 && R.Odvajanje; },
     {}},
    {"bez_kraka_s_trenjem",
     [](TUlaz& U) {
       U.Tg = 10;
       U.Trenje = true;
       U.ArmRaz = true;
     },
     [](const TRez& R) { return !R.SKrakom && R.VEdsid < R.VEd; },
     {}},
    {"sidro_iznad_m24",
     [](TUlaz& U) {
       U.D = 30;
       U.As = 561;
       U.D0 = 33;
       U.Dh = 70;
     },
     [](const TRez& R) { return R.Ok; },
     {}},
    // Utilisations far beyond 1 without an exhausted resistance: the interaction sums pass the
    // internal cap, and each equation prints the sum it computes, not the cap.
    {"velik_beta_n",
     [](TUlaz& U) {
       U.Hef = 100;
       U.NEd = -2500;
       U.MEd = 0;
       U.VEd = 60;
     },
     [](const TRez& R) {
       return R.Vlak && R.VEdsid > 0 && R.SumaBeton > EtaBezNosivosti &&
              !NosivostIscrpljena(R.betaN) && !NosivostIscrpljena(R.betaV) && R.betaN > R.betaV;
     },
     {}},
    {"velik_beta_v",
     [](TUlaz& U) {
       U.NEd = -100;
       U.MEd = 5;
       U.VEd = 4000;
     },
     [](const TRez& R) {
       return R.Vlak && R.VEdsid > 0 && R.SumaBeton > EtaBezNosivosti &&
              !NosivostIscrpljena(R.betaN) && !NosivostIscrpljena(R.betaV) && R.betaV > R.betaN;
     },
     {}},
    // The anchor's conditions of use with both product limits, a cut thread and a column end
    // not fitted for contact: their equations are checked like the rest.
    {"uvjeti_navoj_kontakt",
     [](TUlaz& U) {
       U.Smin = 150, U.Cmin = 100;
       U.RezaniNavoj = U.BezKontakta = true;
     },
     [](const TRez& R) {
       return R.kNavoj == 0.85 && R.FcfEd > 0 && R.etaSmin > 0 && R.etaCmin > 0;
     },
     {}},
    // The worked pinned joints: two anchors on the axis between the flanges in uplift, and four
    // between them, each with shear in both directions.
    {"dva_sidra_izmedu_pojasnica",
     [](TUlaz& U) { U = SpojJ1(); },
     [](const TRez& R) { return R.Raspored.nS == 2 && R.Vlak && !R.Odvajanje && R.nV == 2; },
     {}},
    {"cetiri_sidra_izmedu_pojasnica",
     [](TUlaz& U) { U = SpojJ2(); },
     [](const TRez& R) { return R.Raspored.nS == 4 && R.Vlak && R.RubY.Par && R.MaxEta > 1; },
     {}},
    {"kombinacije",
     [](TUlaz&) {},
     [](const TRez&) { return true; },
     {{"K1", "150", "60", "40"}, {"Vlak", "-100", "20", "15"}, {"Tlak", "400", "5", "10"}}},
};

TSpojIzvjestaja Izracunaj(const TPrimjer& p) {
  TSpojIzvjestaja s;
  s.U = ZadaniUlaz();
  p.Izmijeni(s.U);
  if (!p.Kombinacije.empty()) {
    s.K = p.Kombinacije;
    ProracunKombinacija(s.U, s.K, s.O, s.R);
    // The body of the report is written for the governing combination.
    std::string greska;
    TUlaz Uk;
    IzracunajKombinaciju(s.U, s.K[s.O.Mjerodavna], Uk, s.R, greska);
    s.U = Uk;
    s.D.Ovojnica = &s.O;
    s.D.Kombinacije = s.K;
  } else {
    Proracun(s.U, s.R);
  }
  std::ostringstream t;
  TTekstIzlaz izlaz(t);
  NapisiIzvjestaj(izlaz, s.U, s.R, Datum, s.D);
  s.Tekst = t.str();
  return s;
}

std::vector<std::string> Celije(const std::string& red) {
  std::vector<std::string> c;
  std::size_t p = red.find(": ") + 2;
  for (;;) {
    const std::size_t q = red.find(" | ", p);
    c.push_back(red.substr(p, q == std::string::npos ? std::string::npos : q - p));
    if (q == std::string::npos) break;
    p = q + 3;
  }
  return c;
}

// The table of checks stands between the title block and section 1 and has one row per relevant
// check, in the calculation's order, with the governing row bold and the failing rows shaded;
// the verdict line names the governing check and its eta.
TEST(IzvjestajProvjerljiv, PregledProvjeraPrijeOdjeljka1) {
  for (const TPrimjer& p : Primjeri) {
    SCOPED_TRACE(p.Ime);
    const TSpojIzvjestaja s = Izracunaj(p);
    ASSERT_TRUE(s.R.Ok);
    ASSERT_TRUE(p.Doseze(s.R));
    const auto redovi = Redovi(s.Tekst);
    std::size_t i = 0;
    while (i < redovi.size() && redovi[i] != "Naslov 1: Pregled provjera") ++i;
    ASSERT_LT(i, redovi.size());
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(redovi[j].rfind("Naslov 1: ", 0), 0u);
    const bool kombinacije = !p.Kombinacije.empty();
    EXPECT_EQ(redovi[i + 1], kombinacije ? "Tablica 8" : "Tablica 7");
    ++i;
    while (redovi[i].rfind("Red", 0) != 0) ++i;
    ++i;  // the header row
    std::vector<std::vector<std::string>> tablica;
    std::vector<std::string> oblici;
    for (; redovi[i] != "Kraj tablice"; ++i) {
      tablica.push_back(Celije(redovi[i]));
      oblici.push_back(redovi[i].substr(0, redovi[i].find(':')));
    }
    const std::string presuda = redovi[i + 1];
    EXPECT_EQ(redovi[i + 2], "Naslov 1: 1. Opseg i model proračuna");

    // The relevant rows, in order, from the result or the envelope.
    std::vector<std::string> nazivi;
    std::vector<double> eta;
    std::vector<std::string> mjerodavne;  // each row's governing combination
    if (kombinacije) {
      for (const TRedOvojnice& r : s.O.Redovi)
        if (r.Mjerodavna()) {
          nazivi.push_back(r.Naziv);
          eta.push_back(r.Eta);
          mjerodavne.push_back(s.K[r.Kombinacija].Naziv);
        }
    } else {
      for (int k = 0; k < s.R.BrojProvjera; ++k)
        if (s.R.Provjere[k].Mjerodavna) {
          nazivi.emplace_back(s.R.Provjere[k].Naziv);
          eta.push_back(s.R.Provjere[k].Eta);
        }
    }
    ASSERT_EQ(tablica.size(), nazivi.size());
    const double maxEta = kombinacije ? s.O.MaxEta : s.R.MaxEta;
    int masnih = 0;
    for (std::size_t k = 0; k < tablica.size(); ++k) {
      SCOPED_TRACE(nazivi[k]);
      EXPECT_EQ(tablica[k][0], nazivi[k]);
      if (kombinacije) {
        EXPECT_EQ(tablica[k][2], mjerodavne[k]);
      }
      const std::string status = tablica[k].back();
      EXPECT_EQ(status, eta[k] > 1 ? "NE ZADOVOLJAVA" : "zadovoljava");
      EXPECT_EQ(oblici[k].find("sjena") != std::string::npos, eta[k] > 1);
      if (oblici[k].find("masno") != std::string::npos) {
        ++masnih;
        EXPECT_EQ(eta[k], maxEta);
        EXPECT_NE(presuda.find(nazivi[k]), std::string::npos) << presuda;
      }
    }
    EXPECT_EQ(masnih, 1);
    EXPECT_EQ(presuda.rfind("Odlomak: Mjerodavna provjera: ", 0), 0u) << presuda;
    // A joint that passes while a warning voids the model (here the plate that does not stay
    // elastic) passes only with conditions, which are named.
    const unsigned vrste = kombinacije ? s.O.VrsteUpozorenja : s.R.VrsteUpozorenja;
    const bool nijeKruta = (vrste & Bit(vuPlocaNijeKruta)) != 0;
    EXPECT_NE(
        presuda.find(maxEta > 1  ? "spoj NE ZADOVOLJAVA."
                     : nijeKruta ? "spoj zadovoljava uz uvjete (nije ispunjeno: ploča nije kruta"
                                 : "spoj zadovoljava."),
        std::string::npos)
        << presuda;
    if (kombinacije) {
      const std::string& naziv = s.K[s.O.Mjerodavna].Naziv;
      EXPECT_NE(presuda.find("kombinacija " + naziv), std::string::npos) << presuda;
    }
  }
}

// ---- Reproducing the substituted equations -------------------------------------------------
// A small evaluator of the numbers part of an equation: + - \cdot / ^, \sqrt(...), min(...;...),
// max(...;...), parentheses, \pi, numbers with a decimal comma. Anything else (a symbol left
// among the numbers) makes it fail.
class TRacun {
 public:
  explicit TRacun(std::string t) : S(std::move(t)) {}
  std::optional<double> Vrijednost() {
    const std::optional<double> x = Zbroj();
    Razmaci();
    if (!x || i != S.size()) return std::nullopt;
    return x;
  }

 private:
  void Razmaci() {
    while (i < S.size() && S[i] == ' ') ++i;
  }
  bool Uzmi(const std::string& t) {
    Razmaci();
    if (S.compare(i, t.size(), t) != 0) return false;
    i += t.size();
    return true;
  }
  std::optional<double> Zbroj() {
    std::optional<double> x = Umnozak();
    while (x) {
      if (Uzmi("+")) {
        const auto y = Umnozak();
        if (!y) return std::nullopt;
        *x += *y;
      } else if (Uzmi("-")) {
        const auto y = Umnozak();
        if (!y) return std::nullopt;
        *x -= *y;
      } else {
        break;
      }
    }
    return x;
  }
  std::optional<double> Umnozak() {
    std::optional<double> x = Predznak();
    while (x) {
      if (Uzmi("\\cdot")) {
        const auto y = Predznak();
        if (!y) return std::nullopt;
        *x *= *y;
      } else if (Uzmi("/")) {
        const auto y = Predznak();
        if (!y) return std::nullopt;
        *x /= *y;
      } else {
        break;
      }
    }
    return x;
  }
  std::optional<double> Predznak() {
    if (Uzmi("-")) {
      const auto x = Predznak();
      return x ? std::optional<double>(-*x) : std::nullopt;
    }
    return Potencija();
  }
  std::optional<double> Potencija() {
    std::optional<double> x = Osnova();
    if (x && Uzmi("^")) {
      const auto y = Uzmi("(") ? Zatvori(Zbroj()) : Osnova();
      if (!y) return std::nullopt;
      *x = std::pow(*x, *y);
    }
    return x;
  }
  std::optional<double> Zatvori(std::optional<double> x) {
    return x && Uzmi(")") ? x : std::nullopt;
  }
  std::optional<double> Osnova() {
    if (Uzmi("(")) return Zatvori(Zbroj());
    if (Uzmi("\\sqrt(")) {
      const auto x = Zatvori(Zbroj());
      return x && *x >= 0 ? std::optional<double>(std::sqrt(*x)) : std::nullopt;
    }
    if (Uzmi("\\pi")) return M_PI;
    for (const char* f : {"min(", "max("}) {
      if (!Uzmi(f)) continue;
      std::optional<double> x = Zbroj();
      while (x && Uzmi(";")) {
        const auto y = Zbroj();
        if (!y) return std::nullopt;
        x = f[1] == 'i' ? std::min(*x, *y) : std::max(*x, *y);
      }
      return Zatvori(x);
    }
    Razmaci();
    const std::size_t p = i;
    while (i < S.size() && (std::isdigit(static_cast<unsigned char>(S[i])) ||
                            (S[i] == ',' && i > p && i + 1 < S.size() &&
                             std::isdigit(static_cast<unsigned char>(S[i + 1])))))
      ++i;
    if (i == p) return std::nullopt;
    std::string broj = S.substr(p, i - p);
    std::replace(broj.begin(), broj.end(), ',', '.');
    return std::strtod(broj.c_str(), nullptr);
  }

  std::string S;
  std::size_t i = 0;
};

// The parts of an equation between its "=" signs outside parentheses.
std::vector<std::string> DijeloviJednakosti(const std::string& t) {
  std::vector<std::string> d(1);
  int dubina = 0;
  for (char c : t) {
    if (c == '(') ++dubina;
    if (c == ')') --dubina;
    if (c == '=' && dubina == 0)
      d.emplace_back();
    else
      d.back() += c;
  }
  return d;
}

// A number with its unit, `182,67" kN"` or `2375,0" mm"^2`: the number and the unit's text.
std::optional<double> Rezultat(const std::string& t, std::string& jedinica, int& decimala) {
  const std::size_t navod = t.find('"');
  jedinica = navod == std::string::npos ? "" : t.substr(navod);
  std::string broj = t.substr(0, navod);
  while (!broj.empty() && broj.back() == ' ') broj.pop_back();
  if (broj.empty() || broj.find_first_not_of("-0123456789,") != std::string::npos)
    return std::nullopt;
  const std::size_t zarez = broj.find(',');
  decimala = zarez == std::string::npos ? 0 : static_cast<int>(broj.size() - zarez - 1);
  return TRacun(broj).Vrijednost();
}

// A name alone (z_T, l_(eff,nc), \alpha_d, M_(Rk,s)^0): nothing to substitute.
bool SamoOznaka(const std::string& t) {
  static const std::regex oznaka(
      R"((\\Sigma )?(\\[A-Za-z]+|[A-Za-z])(_(\([^()]*\)|[A-Za-z0-9]+))?(\^(\*|0))?)");
  return std::regex_match(t, oznaka);
}

struct TGreskaJednadzbe {
  std::string Jednadzba, Razlog;
};

// One "sym=formula=numbers=result unit" item: the numbers reproduce the result within half a
// unit of its last digit plus 0,3 %; a formula with an operator has its numbers. The printed
// numbers may leave a conversion of N to kN or of Nmm to kNm implicit.
std::optional<std::string> ProvjeriJednakost(const std::string& j) {
  const std::vector<std::string> d = DijeloviJednakosti(j);
  if (d.size() < 2) return std::nullopt;
  std::string jedinica;
  int decimala = 0;
  const std::optional<double> r = Rezultat(d.back(), jedinica, decimala);
  if (!r) return std::nullopt;  // "razred 1", a text
  const std::string& brojevi = d[d.size() - 2];
  const std::optional<double> v = TRacun(brojevi).Vrijednost();
  if (!v) {
    // Without numbers the formula must be a name alone (and not the left side itself).
    if (d.size() == 2 ? SamoOznaka(d[0]) : SamoOznaka(brojevi)) return std::nullopt;
    return "formula bez uvrštenih brojeva";
  }
  if (d.size() == 2 && !SamoOznaka(d[0])) return "izraz bez uvrštenih brojeva";
  const double tol = 0.5 * std::pow(10.0, -decimala) + 0.003 * std::fabs(*r);
  std::vector<double> mjerila = {1};
  if (jedinica == "\" kN\"") mjerila.push_back(1e3);
  if (jedinica == "\" kNm\"") mjerila.insert(mjerila.end(), {1e3, 1e6});
  // A rotational stiffness of Nmm/rad printed in kNm/rad.
  if (jedinica == "\" kNm/rad\"") mjerila = {1, 1e6};
  for (double m : mjerila)
    if (std::fabs(*v / m - *r) <= tol) return std::nullopt;
  std::ostringstream s;
  s << "brojevi daju " << *v << ", ispisano " << *r;
  return s.str();
}

// Relations of a formula line: "...=v  \le 1,0" and "A=...=a  >  B=...=b" must hold for the
// printed values.
std::optional<std::string> ProvjeriRelaciju(const std::string& lijevo, const std::string& rel,
                                            const std::string& desno) {
  std::string j;
  int dec = 0;
  const std::optional<double> a = Rezultat(DijeloviJednakosti(lijevo).back(), j, dec);
  const std::optional<double> b = Rezultat(DijeloviJednakosti(desno).back(), j, dec);
  if (!a || !b) return "relacija bez vrijednosti";
  const bool istina = rel == "\\le"   ? *a <= *b
                      : rel == "\\ge" ? *a >= *b
                      : rel == ">"    ? *a > *b
                                      : *a < *b;
  if (istina) return std::nullopt;
  return "relacija ne vrijedi";
}

std::vector<TGreskaJednadzbe> ProvjeriFormulu(const std::string& formula) {
  std::vector<TGreskaJednadzbe> greske;
  // Items are set apart by ",   "; a remark after three blanks is no equation.
  std::vector<std::string> stavke;
  for (std::size_t p = 0;;) {
    const std::size_t q = formula.find(",   ", p);
    stavke.push_back(formula.substr(p, q == std::string::npos ? q : q - p));
    if (q == std::string::npos) break;
    p = q + 4;
  }
  static const std::regex relacija(R"(^(.*?)  (\\le|\\ge|<|>)  ?(.*)$)");
  for (std::string s : stavke) {
    if (s.find("nosivost iscrpljena") != std::string::npos) continue;
    const std::size_t napomena = s.find("   ");
    if (napomena != std::string::npos) s.erase(napomena);
    const std::size_t opis = s.find(" (");  // "n_b=1 (broj redova sidara u vlaku)"
    if (opis != std::string::npos && s.back() == ')' && s.find('=', opis) == std::string::npos)
      s.erase(opis);
    std::smatch m;
    std::vector<std::string> jednakosti = {s};
    if (std::regex_match(s, m, relacija)) {
      jednakosti = {m[1], m[3]};
      if (auto g = ProvjeriRelaciju(m[1], m[2], m[3])) greske.push_back({s, *g});
    }
    for (const std::string& j : jednakosti)
      if (auto g = ProvjeriJednakost(j)) greske.push_back({j, *g});
  }
  return greske;
}

// Every equation of the report reproduces from the numbers it prints, and every relation follows
// the values it joins; no number that is not negative reads as "-0,00".
TEST(IzvjestajProvjerljiv, JednadzbeSeReproducirajuIzIspisanihBrojeva) {
  for (const TPrimjer& p : Primjeri) {
    SCOPED_TRACE(p.Ime);
    const TSpojIzvjestaja s = Izracunaj(p);
    ASSERT_TRUE(p.Doseze(s.R));
    int formula = 0;
    for (const std::string& red : Redovi(s.Tekst)) {
      EXPECT_EQ(std::regex_search(red, std::regex("(^|[=(;: ])-0,0*([^0-9]|$)")), false) << red;
      if (red.rfind("Formula: ", 0) != 0) continue;
      ++formula;
      for (const TGreskaJednadzbe& g : ProvjeriFormulu(red.substr(9)))
        ADD_FAILURE() << g.Razlog << ": " << g.Jednadzba << "\n  u retku: " << red;
    }
    EXPECT_GT(formula, 30);
  }
}

// The checker itself: what it accepts and what it refuses.
TEST(IzvjestajProvjerljiv, ProvjeraJednadzbi) {
  const std::pair<const char*, int> redovi[] = {
      {"F_(t,Rd)=(0,9\\cdot f_ub\\cdot A_s)/\\gamma_M2=(0,9\\cdot800\\cdot353,0)/1,25=203,33\" "
       "kN\"",
       0},
      {"z_T=a_x=160,0\" mm\",   z=z_T+z_C=160,0+92,5=252,5\" mm\"", 0},
      {"k=min(1+(2\\cdot a_r)/h_p; 3)=min(1+(2\\cdot100)/420; 3)=1,476", 0},
      {"\\eta=F_(T,Ed)/F_(T,pl,Rd)=182,67/211,51=0,864  \\le 1,0", 0},
      {"\\eta=F_(T,Ed)/F_(T,pl,Rd)=282,67/211,51=1,336  \\le 1,0", 1},  // a false relation
      {"M_(Ed,p)=F_(T,Ed)\\cdot m_x=182,67\\cdot52,1=9,51\" kNm\"  >  M_(el,p)=3,67\" kNm\"", 0},
      {"M_(Ed,p)=9,51\" kNm\"  \\le  M_(el,p)=3,67\" kNm\"", 1},
      {"V_(Rk,s)=(\\alpha_M\\cdot M_(Rk,s))/l_a=2,0\\cdot0,46\\cdot10^6/54,5=16,97\" kN\"", 1},
      {"F_(T,1-2,Rd)=(2M_(pl,1,Rd))/m_x=211,51\" kN\"", 1},  // no numbers
      {"A=2b\\cdot t_f=6000\" mm\"^2", 1},
      {"x=\\sqrt(25,0)\\cdot400,0^(1,5)\\cdot\\pi=125664", 0},
      {"l_f=min(h_ef; 12\\cdot d)=min(400,0; 12\\cdot24)=288,0\" mm\"   (za d>24 mm)", 0},
      {"c=(b-t_w-2r)/2=(200-9-2\\cdot18)/2=77,5\" mm\",   razred 1", 0},
      {"N_(Rd,s)=0: nosivost iscrpljena, \\eta>1", 0},
  };
  for (const auto& [formula, gresaka] : redovi) {
    SCOPED_TRACE(formula);
    EXPECT_EQ(ProvjeriFormulu(formula).size(), static_cast<std::size_t>(gresaka));
  }
}

// The mends of false statements, each on the joint that used to show it: a failing utilisation
// ends in "> 1,0", the plate moment relation follows its values, a zero resistance is told in
// words (never the cap 99 as arithmetic) and its row fails, the friction of a joint without an
// axial force is a positive zero.
TEST(IzvjestajProvjerljiv, LazneTvrdnjeSuIspravljene) {
  struct TRed {
    const char* Primjer;
    std::vector<std::string> Ima, Nema;
  };
  const TRed redovi[] = {
      {"ploca_ne_zadovoljava",
       {"  > 1,0\nOdlomak: Provjera: NE ZADOVOLJAVA.", "\"  >  M_(el,p)="},
       {"\"  \\le  M_(el,p)="}},
      {"nosivost_nula",
       {"Formula: V_(Rd,s)=0: nosivost iscrpljena, \\eta>1\nOdlomak: Provjera: NE ZADOVOLJAVA.",
        "Red (masno, sjena): Sidro: slom čelika, posmik"},
       {"99,0", "/0,00="}},
      {"bez_osne_sile", {"N_(c,Ed)=max(0; -N)=max(0; 0,00)=0,00\" kN\""}, {"; -0,00"}},
      {"bez_lezanja_ploce",
       {"B_(p,Rd))): F_(vb,Rd)=0: nosivost iscrpljena, \\eta>1"},
       {"/0,00+", "99,0"}},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Primjer);
    const TPrimjer* p = nullptr;
    for (const TPrimjer& q : Primjeri)
      if (std::string(q.Ime) == r.Primjer) p = &q;
    ASSERT_NE(p, nullptr);
    const TSpojIzvjestaja s = Izracunaj(*p);
    for (const std::string& t : r.Ima) EXPECT_NE(s.Tekst.find(t), std::string::npos) << t;
    for (const std::string& t : r.Nema) {
      const std::size_t k = s.Tekst.find(t);
      EXPECT_EQ(k, std::string::npos) << t << " u: " << s.Tekst.substr(k < 120 ? 0 : k - 120, 240);
    }
  }
}
}  // namespace

// The combinations' paragraph names the sections written for the governing combination: from
// the one after the input data to the one before the summary of checks, whatever their count.
TEST(IzvjestajProvjerljiv, KombinacijeImenujuPoglavljaProracuna) {
  for (const TPrimjer& p : Primjeri) {
    if (p.Kombinacije.empty()) continue;
    SCOPED_TRACE(p.Ime);
    const TSpojIzvjestaja s = Izracunaj(p);
    const std::string kljuc = "napisana poglavlja ";
    const std::size_t k = s.Tekst.find(kljuc);
    ASSERT_NE(k, std::string::npos);
    int prvo = 0, zadnje = 0;
    ASSERT_EQ(std::sscanf(s.Tekst.c_str() + k + kljuc.size(), "%d do %d", &prvo, &zadnje), 2);
    EXPECT_NE(s.Tekst.find("Naslov 1: " + std::to_string(prvo - 1) + ". Ulazni podaci\n"),
              std::string::npos);
    EXPECT_NE(s.Tekst.find("Naslov 1: " + std::to_string(zadnje + 1) + ". Sažetak provjera\n"),
              std::string::npos);
  }
}
