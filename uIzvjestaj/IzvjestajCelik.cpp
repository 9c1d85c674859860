// The front matter, the input data and the steel side of the report: concrete in compression,
// the distribution of forces and the T-stub in tension (HRN EN 1993-1-8, 6.2.4 to 6.2.8).
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "Brojevi.h"
#include "DijeloviIzvjestaja.h"
#include "Konstante.h"
#include "TekstoviIzvjestaja.h"

// The title goes out at level 0, which no counter numbers and the table of contents leaves out;
// the building and the joint label are the user's texts, so they are marked with Doslovno, while
// the date is written as given.
void NapisiUvod(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const std::string& datum) {
  Izlaz.Naslov(0, "Proračun sidrenja čeličnog stupa u betonski temelj");
  Izlaz.Odlomak("Građevina: " + Doslovno(U.Grad));
  Izlaz.Odlomak("Oznaka spoja: " + Doslovno(U.Ozn));
  Izlaz.Odlomak("Datum proračuna: " + datum);
  Izlaz.Odlomak("Izrađeno programom Dunvek.");
}

void NapisiOpseg(TIzlazIzvjestaja& Izlaz) {
  // Opens the next numbered section; the paragraphs after it are fixed text that reads no input.
  Izlaz.Poglavlje("Opseg i model proračuna");
  Izlaz.Odlomak(
      "Proračun obuhvaća spoj čeličnog I-stupa s pravokutnom pločom i četiri sidra s glavom "
      "(2 + 2) izvan pojasnica, ugrađena u betonski temelj. Djeluju uzdužna sila NEd, moment MEd "
      "oko jače osi stupa i poprečna sila VEd u ravnini momenta.");
  Izlaz.Odlomak(
      "Primijenjene norme: HRN EN 1993-1-8 (metoda komponenata, poglavlja 6.2.5, 6.2.6, 6.2.8), "
      "HRN EN 1992-4 (sidra s glavom) i HRN EN 1992-1-1. Temelj je koncentričan s pločom. "
      "Jedinice: N, mm, MPa; sile su u izvještaju prikazane u kN i kNm.");
  // NEd is entered positive in compression, while the forces of the calculation, such as N in
  // NapisiRaspodjeluSila, are positive in tension.
  Izlaz.Odlomak(
      "Predznak: uzdužna sila NEd je pozitivna u tlaku. Sile unutar proračuna: vlak pozitivan.");
}

namespace {
// The text of a numeric input as typed (the decimal point a comma), or, when there is none or it
// does not read as the value used, the value itself without rounding.
std::string Unos(const TDodatakIzvjestaja& D, std::string_view kljuc, double x) {
  // The typed text is used only when it reads back as exactly the value used; otherwise
  // BrojTocno(x) is written. For example, "12.50" with x 12.5 becomes "12,50" and keeps the typed
  // trailing zero, while "12.5" with x 12.4 gives BrojTocno(12.4).
  const auto it = D.Uneseno.find(kljuc);
  if (it != D.Uneseno.end()) {
    const std::optional<double> broj = TekstUBroj(it->second);
    if (broj && *broj == x) {
      // Trims blanks, tabs and line ends from both sides; the length is the last non-blank
      // position minus the first, plus one.
      const std::size_t p = it->second.find_first_not_of(" \t\r\n");
      std::string t = it->second.substr(p, it->second.find_last_not_of(" \t\r\n") - p + 1);
      // Every point becomes a comma, the report's decimal sign.
      std::replace(t.begin(), t.end(), '.', ',');
      return t;
    }
  }
  return BrojTocno(x);
}
}  // namespace

void NapisiUlaznePodatke(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TDodatakIzvjestaja& D) {
  // Joins several values in one cell, matching the slash-separated labels such as "h / b / tw / tf
  // / r".
  const std::string k = " / ";
  const TProfil& P = U.Profil;
  // Binds D so that each row passes only the field name and the value; values read through u can
  // show the typed text, while those written with BrojTocno never do.
  const auto u = [&](std::string_view kljuc, double x) { return Unos(D, kljuc, x); };
  Izlaz.Poglavlje("Ulazni podaci");
  Izlaz.PocetakTablice(3);
  // Column 1, the values, is right-aligned; this call must come after PocetakTablice because it
  // applies to the table being collected.
  Izlaz.DesniStupci({1});
  Izlaz.RedTablice({"Veličina", "Vrijednost", "Jedinica"});
  Izlaz.RedTablice({"Profil stupa", Doslovno(P.Naziv), "-"});
  Izlaz.RedTablice({"h / b / tw / tf / r",
                    BrojTocno(P.H) + k + BrojTocno(P.B) + k + BrojTocno(P.Tw) + k +
                        BrojTocno(P.Tf) + k + BrojTocno(P.R),
                    "mm"});
  Izlaz.RedTablice({"Čelik stupa", U.CelikS, "-"});
  Izlaz.RedTablice({"fy / fu (stup)", BrojTocno(U.FyS) + k + BrojTocno(U.FuS), "MPa"});
  Izlaz.RedTablice(
      {"Ploča hp / bp / tp", u("Hp", U.Hp) + k + u("Bp", U.Bp) + k + u("Tp", U.Tp), "mm"});
  Izlaz.RedTablice({"Čelik ploče", U.CelikP, "-"});
  Izlaz.RedTablice({"fy,P / fu,P (ploča)", BrojTocno(U.FyP) + k + BrojTocno(U.FuP), "MPa"});
  Izlaz.RedTablice({"Varovi af / aw", u("Af", U.Af) + k + u("Aw", U.Aw), "mm"});
  Izlaz.RedTablice({"Sidra", "M" + BrojTocno(U.D) + ", razred " + U.Razred, "-"});
  Izlaz.RedTablice({"fub / fyb", BrojTocno(U.Fub) + k + BrojTocno(U.Fyb), "MPa"});
  Izlaz.RedTablice({"As", BrojTocno(U.As), "mm²"});
  Izlaz.RedTablice({"Visina matice m_n / debljina podloške t_pod",
                    BrojTocno(U.Mn) + k + BrojTocno(U.Tpod), "mm"});
  // The layout and the shear along y, only away from their defaults: a joint without them
  // keeps the table it always had.
  if (VrstaRasporeda(U) != rsIzvanPojasnica || U.VEdy != 0)
    Izlaz.RedTablice({"Raspored sidara", std::string(NaziviRasporeda[VrstaRasporeda(U)]), "-"});
  Izlaz.RedTablice({"Položaj ax / ay", u("Ax", U.Ax) + k + u("Ay", U.Ay), "mm"});
  Izlaz.RedTablice({"hef / dh / th / d0",
                    u("Hef", U.Hef) + k + u("Dh", U.Dh) + k + u("Th", U.Th) + k + u("D0", U.D0),
                    "mm"});
  Izlaz.RedTablice(
      {"Temelj Lf / Bf / Hf", u("Lf", U.Lf) + k + u("Bf", U.Bf) + k + u("Hf", U.Hf), "mm"});
  Izlaz.RedTablice({"Minimalna debljina elementa hmin", u("Hmin", U.Hmin), "mm"});
  // 0: the product gives no such limit.
  Izlaz.RedTablice({"Najmanji razmak / rubni razmak sidra smin / cmin (proizvod)",
                    u("Smin", U.Smin) + k + u("Cmin", U.Cmin), "mm"});
  Izlaz.RedTablice({"Navoj sidra rezan (nije prema EN 1090)", DaNe(U.RezaniNavoj), "-"});
  Izlaz.RedTablice({"Kraj stupa nije obrađen za kontakt", DaNe(U.BezKontakta), "-"});
  Izlaz.RedTablice({"Beton", U.Beton + ", fck = " + BrojTocno(U.Fck), "MPa"});
  Izlaz.RedTablice({"Podlivka tg / fck,g", u("Tg", U.Tg) + k + u("FckG", U.FckG), "mm, MPa"});
  Izlaz.RedTablice({"NEd (tlak +)", u("NEd", U.NEd), "kN"});
  Izlaz.RedTablice({"MEd", u("MEd", U.MEd), "kNm"});
  Izlaz.RedTablice({"VEd", u("VEd", U.VEd), "kN"});
  // This row has the same condition as the layout row, so the layout and VEd,y appear together or
  // not at all.
  if (VrstaRasporeda(U) != rsIzvanPojasnica || U.VEdy != 0)
    Izlaz.RedTablice({"VEd,y", u("VEdy", U.VEdy), "kN"});
  Izlaz.RedTablice({"γM0 / γM2", u("GM0", U.GM0) + k + u("GM2", U.GM2), "-"});
  Izlaz.RedTablice(
      {"γC / γinst / αcc", u("GC", U.GC) + k + u("GInst", U.GInst) + k + u("ACC", U.ACC), "-"});
  Izlaz.RedTablice({"Cf,d (koeficijent trenja)", u("Cfd", U.Cfd), "-"});
  Izlaz.RedTablice({"αM (upetost sidra pri posmiku s krakom)", u("AlfaM", U.AlfaM), "-"});
  // There are two factor sets. Fs from FaktoriStoscaICupanja gives k1 and k2, and Fb from
  // FaktoriBetona(U.Rasp) gives k5 and k9; the suffix below marks the case where uncracked
  // concrete with splitting reinforcement shows cracked k1 and k2.
  const TFaktoriBetona& Fs = FaktoriStoscaICupanja(U);
  const TFaktoriBetona& Fb = FaktoriBetona(U.Rasp);
  Izlaz.RedTablice({"Raspucali beton",
                    DaNe(U.Rasp) + ": k1 = " + Broj1(Fs.k1) + ", k2 = " + Broj1(Fs.k2) +
                        ", k5 = " + Broj1(Fb.k5) + ", k9 = " + Broj1(Fb.k9) +
                        (!U.Rasp && U.ArmCij ? " (k1 i k2 raspucalog betona zbog armature protiv "
                                               "cijepanja)"
                                             : ""),
                    "-"});
  Izlaz.RedTablice({"Armatura protiv cijepanja (wk ≤ 0,3 mm)",
                    U.ArmCij ? "da: provjera cijepanja betona se ne provodi; stožac i čupanje s "
                               "faktorima raspucalog betona"
                             : "ne: cijepanje se provjerava kada rub ili debljina to traže",
                    "-"});
  Izlaz.RedTablice({"Razmak armature ≥ 150 mm",
                    U.ArmRaz ? "da: ψre,N = 1,0" : "ne: ψre,N = 0,5 + hef/200 ≤ 1,0", "-"});
  Izlaz.RedTablice({"Trenje u provjeri sidara prema betonu",
                    U.Trenje ? "da: sidra preuzimaju posmik umanjen za Ff,Rd"
                             : "ne: sidra preuzimaju cijeli posmik VEd",
                    "-"});
  Izlaz.RedTablice({"Visina stupa Lc (klasifikacija krutosti)", u("Lc", U.Lc), "mm"});
  Izlaz.RedTablice(
      {"Okvir pridržan (ukrućenje smanjuje pomak za barem 80 %)", DaNe(U.Pridrzan), "-"});
  Izlaz.KrajTablice();
  // The combinations table appears only for several combinations; sketches 1 and 2 come after the
  // tables and take the next figure numbers.
  if (D.Vise()) NapisiKombinacije(Izlaz, D);
  Izlaz.Skica(1);
  Izlaz.Skica(2);
}

// For a layout between the flanges, NapisiTlakCijelogPresjeka writes this section instead and
// nothing below runs.
void NapisiTlak(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  if (IzmeduPojasnica(R.Raspored.Vrsta)) return NapisiTlakCijelogPresjeka(Izlaz, U, R);
  const TProfil& P = U.Profil;
  // t writes a value with BrojTocno and z1 with BrojZ at 1; inputs go through t and derived
  // lengths through z1.
  const auto t = [](double x) { return BrojTocno(x); };
  const auto z1 = [](double x) { return BrojZ(x, 1); };
  Izlaz.Poglavlje("Nosivost betona i tlačne zone (HRN EN 1993-1-8, 6.2.5 i 6.2.6.9)");
  Izlaz.Odlomak(
      "Računska čvrstoća betona i koeficijent koncentracije naprezanja, uz površinu Ac0 = hp·bp "
      "i rasprostiranje prema HRN EN 1992-1-1, 6.7; a_r i b_r su prepusti temelja izvan ploče:");
  // Each formula is linear text: the symbolic form, the numbers substituted, then the stored
  // result with Jed's unit. For example, αcc 1, fck 30 and γc 1,5 give f_cd 20 MPa.
  Izlaz.Formula("f_cd=(\\alpha_cc\\cdot f_ck)/\\gamma_c=(" + t(U.ACC) + "\\cdot" + t(U.Fck) + ")/" +
                t(U.GC) + "=" + BrojZ(R.fcd, 2) + Jed("MPa"));
  // These are the foundation's projections beyond the plate on each side; Lf 800 and hp 400 give
  // a_r 200 mm.
  Izlaz.Formula("a_r=(L_f-h_p)/2=(" + t(U.Lf) + "-" + t(U.Hp) + ")/2=" + z1(R.ar) + Jed("mm") +
                ",   b_r=(B_f-b_p)/2=(" + t(U.Bf) + "-" + t(U.Bp) + ")/2=" + z1(R.br) + Jed("mm"));
  // kMin and kBrojevi hold the same three terms and the cap 3 in the same order, so they must
  // change together. For example, a_r 200, hp 400, b_r 150, bp 300 and Hf 600 give min(2; 2; 2,5;
  // 3) = 2.
  const std::string kMin = "min(1+(2\\cdot a_r)/h_p; 1+(2\\cdot b_r)/b_p; 1+H_f/max(h_p;b_p); 3)";
  const std::string kBrojevi = "min(1+(2\\cdot" + z1(R.ar) + ")/" + t(U.Hp) + "; 1+(2\\cdot" +
                               z1(R.br) + ")/" + t(U.Bp) + "; 1+" + t(U.Hf) + "/max(" + t(U.Hp) +
                               ";" + t(U.Bp) + "); 3)";
  // k is never below 1 (a foundation narrower than the plate).
  if (R.kNaJedan)
    Izlaz.Formula("k=max(1; " + kMin + ")=max(1; " + kBrojevi + ")=" + BrojZ(R.k, 3));
  else
    Izlaz.Formula("k=" + kMin + "=" + kBrojevi + "=" + BrojZ(R.k, 3));
  // When the grout fails the conditions of 6.2.5(7), f_jd is capped by the grout's own design
  // strength. For example, 2/3·2·20 = 26,67 against 1·25/1,5 = 16,67 gives 16,67 MPa.
  if (R.PodlivakIzvanUvjeta) {
    Izlaz.Odlomak(
        "Podlivka ne ispunjava uvjete HRN EN 1993-1-8, 6.2.5(7) za \\beta_j=2/3, pa je nosivost "
        "na pritisak ograničena računskom čvrstoćom same podlivke, bez rasprostiranja:");
    Izlaz.Formula(
        "f_jd=min(\\beta_j\\cdot k\\cdot f_cd; (\\alpha_cc\\cdot "
        "f_(ck,g))/\\gamma_c)=min(2/3\\cdot" +
        BrojZ(R.k, 3) + "\\cdot" + BrojZ(R.fcd, 2) + "; (" + t(U.ACC) + "\\cdot" + t(U.FckG) +
        ")/" + t(U.GC) + ")=" + BrojZ(R.fjd, 2) + Jed("MPa") + ",   \\beta_j=2/3");
  } else {
    Izlaz.Formula("f_jd=\\beta_j\\cdot k\\cdot f_cd=2/3\\cdot" + BrojZ(R.k, 3) + "\\cdot" +
                  BrojZ(R.fcd, 2) + "=" + BrojZ(R.fjd, 2) + Jed("MPa") + ",   \\beta_j=2/3");
  }
  Izlaz.Odlomak("Dodatna širina ekvivalentnog T-elementa u tlaku:");
  // For example, tp 20, fy,P 235, f_jd 26,67 and γM0 1 give c = 20·√(235/80) = 34,3 mm.
  Izlaz.Formula("c=t_p\\cdot\\sqrt((f_(y,P))/(3\\cdot f_jd\\cdot\\gamma_M0))=" + t(U.Tp) +
                "\\cdot\\sqrt(" + t(U.FyP) + "/(3\\cdot" + BrojZ(R.fjd, 2) + "\\cdot" + t(U.GM0) +
                "))=" + z1(R.c) + Jed("mm"));
  // c_v is capped by the plate's projection beyond the column depth, and c_u by half the clear
  // depth between the flanges. With c 34,3, hp 400, h 300 and tf 15 both stay 34,3, so b_eff =
  // 15+34,3+34,3 = 83,6 mm.
  Izlaz.Formula("c_v=min(c; (h_p-h)/2)=min(" + z1(R.c) + "; (" + t(U.Hp) + "-" + t(P.H) +
                ")/2)=" + z1(R.cv) + Jed("mm") + ",   c_u=min(c; (h-2t_f)/2)=min(" + z1(R.c) +
                "; (" + t(P.H) + "-2\\cdot" + t(P.Tf) + ")/2)=" + z1(R.cu) + Jed("mm"));
  Izlaz.Formula("b_eff=t_f+c_v+c_u=" + t(P.Tf) + "+" + z1(R.cv) + "+" + z1(R.cu) + "=" +
                z1(R.beff) + Jed("mm"));
  // When bp equals b the plate gives no extra length, so l_eff = b.
  Izlaz.Formula("l_eff=b+2\\cdot min(c; (b_p-b)/2)=" + t(P.B) + "+2\\cdot min(" + z1(R.c) + "; (" +
                t(U.Bp) + "-" + t(P.B) + ")/2)=" + z1(R.leff) + Jed("mm"));
  Izlaz.Formula("F_(C,pl,Rd)=f_jd\\cdot b_eff\\cdot l_eff=" + BrojZ(R.fjd, 2) + "\\cdot" +
                z1(R.beff) + "\\cdot" + z1(R.leff) + "=" + BrojKN(R.FCplRd) + Jed("kN"));
  Izlaz.Odlomak(
      "Pojasnica i hrbat stupa u tlaku (HRN EN 1993-1-8, 6.2.6.7). Razred pojasnice u tlaku "
      "(HRN EN 1993-1-1, tablica 5.2):");
  // This c is the flange outstand, not the T-stub's c above; c/t_f and ε decide the class
  // R.RazredPoj printed at the end of the line.
  Izlaz.Formula("c=(b-t_w-2r)/2=(" + t(P.B) + "-" + t(P.Tw) + "-2\\cdot" + t(P.R) +
                ")/2=" + z1(R.cPoj) + Jed("mm") + ",   c/t_f=" + z1(R.cPoj) + "/" + t(P.Tf) + "=" +
                Broj2(R.cPojTf) + ",   \\epsilon=\\sqrt(235/f_y)=\\sqrt(235/" + t(U.FyS) +
                ")=" + Broj3(R.epsPoj) + ",   \"razred \"" + std::to_string(R.RazredPoj));
  // Class 1 or 2 uses the plastic modulus; any other class uses the elastic one below.
  if (R.RazredPoj <= 2) {
    Izlaz.Odlomak("Plastični moment otpora izračunat je iz geometrije profila:");
    // Section properties in cm³ and cm⁴ with four significant digits, as tables give them (the
    // height in cm beside them); the factor 10³ brings W back to mm³ for the Nmm of the result.
    const std::string Wpl = BrojZnacajnih(R.Wpl / 1e3, 4);
    Izlaz.Formula("W_pl=" + Wpl + Jed("cm") + "^3,   M_(c,Rd)=W_pl\\cdot f_y/\\gamma_M0=" + Wpl +
                  "\\cdot10^3\\cdot" + t(U.FyS) + "/" + t(U.GM0) + "=" + BrojZKNm(R.McRd) +
                  Jed("kNm"));
  } else {
    Izlaz.Odlomak(
        "Pojasnica nije razreda 1 ili 2, pa se koristi elastični moment otpora izračunat iz "
        "geometrije profila:");
    // I_y is shown in cm⁴ and h is divided by 10, so that W_el = 2·I_y/h comes out in cm³. For
    // example, 8356 cm⁴ and h 300 mm give 2·8356/30 = 557 cm³.
    const std::string Iy = BrojZnacajnih(R.Iy / 1e4, 4), Wel = BrojZnacajnih(R.Wely / 1e3, 4);
    Izlaz.Formula("I_y=" + Iy + Jed("cm") + "^4,   W_el=2\\cdot I_y/h=2\\cdot" + Iy + "/" +
                  t(P.H / 10) + "=" + Wel + Jed("cm") +
                  "^3,   M_(c,Rd)=W_el\\cdot f_y/\\gamma_M0=" + Wel + "\\cdot10^3\\cdot" +
                  t(U.FyS) + "/" + t(U.GM0) + "=" + BrojZKNm(R.McRd) + Jed("kNm"));
  }
  // The flange force is the moment over the distance between the flange centres, and 10³ turns kNm
  // over mm into kN. For example, 200 kNm over 300−15 mm gives 701,8 kN.
  Izlaz.Formula("F_(C,fc,Rd)=M_(c,Rd)/(h-t_f)=" + BrojZKNm(R.McRd) + "\\cdot10^3/(" + t(P.H) + "-" +
                t(P.Tf) + ")=" + BrojKN(R.FCfcRd) + Jed("kN"));
  Izlaz.Formula("F_(C,Rd)=min(F_(C,pl,Rd); F_(C,fc,Rd))=min(" + BrojKN(R.FCplRd) + "; " +
                BrojKN(R.FCfcRd) + ")=" + BrojKN(R.FCRd) + Jed("kN"));
}

void NapisiRaspodjeluSila(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  // For a layout between the flanges, NapisiSileZglobnogSpoja writes this section instead.
  if (IzmeduPojasnica(R.Raspored.Vrsta)) return NapisiSileZglobnogSpoja(Izlaz, R);
  Izlaz.Poglavlje("Raspodjela sila u spoju (HRN EN 1993-1-8, 6.2.8.3)");
  Izlaz.Odlomak(
      "Krakovi: z_T je udaljenost reda sidara od osi stupa, a z_C udaljenost težišta tlačne zone "
      "od osi stupa:");
  const std::string zT = BrojZ(R.zT, 1), zC = BrojZ(R.zC, 1), z = BrojZ(R.z, 1);
  // N goes through UZagradi where it is substituted into the formulas, while the first line below
  // shows it bare.
  const std::string N = UZagradi(BrojZKN(R.N)), M = BrojZKNm(R.MEd);
  Izlaz.Formula("N=" + BrojZKN(R.N) + Jed("kN (vlak +)") + ",   M_Ed=" + M + Jed("kNm"));
  // b_eff runs from h/2+c_v at its outer edge to h/2−t_f−c_u at its inner edge, so its centre lies
  // at h/2+(c_v−t_f−c_u)/2. With h 300, c_v = c_u = 34,3 and tf 15 this gives 142,5 mm.
  Izlaz.Formula("z_T=a_x=" + zT + Jed("mm") +
                ",   z_C=h/2+(c_v-t_f-c_u)/2=" + BrojTocno(U.Profil.H) + "/2+(" + BrojZ(R.cv, 1) +
                "-" + BrojTocno(U.Profil.Tf) + "-" + BrojZ(R.cu, 1) + ")/2=" + zC + Jed("mm"));
  // M_Ed in kNm times 10^3 and N in kN over lengths in mm give kN.
  switch (R.Slucaj) {
    // R.Slucaj selects one of the three cases; any other value writes no formulas here.
    case 'A':
      Izlaz.Odlomak("Mjerodavan je slučaj: jedna strana u vlaku, druga u tlaku.");
      Izlaz.Formula("z=z_T+z_C=" + zT + "+" + zC + "=" + z + Jed("mm"));
      // For example, M_Ed 50 kNm, N −100 kN, z_T 200, z_C 142,5 and z 342,5 give F_T,Ed =
      // (50000−14250)/342,5 = 104,4 kN and F_C,Ed = (50000+20000)/342,5 = 204,4 kN; their
      // difference is the 100 kN of compression.
      Izlaz.Formula("F_(T,Ed)=(M_Ed+N\\cdot z_C)/z=(" + M + "\\cdot10^3+" + N + "\\cdot" + zC +
                    ")/" + z + "=" + BrojKN(R.FTEd) + Jed("kN"));
      Izlaz.Formula("F_(C,Ed)=(M_Ed-N\\cdot z_T)/z=(" + M + "\\cdot10^3-" + N + "\\cdot" + zT +
                    ")/" + z + "=" + BrojKN(R.FCEd) + Jed("kN"));
      break;
    case 'B':
      Izlaz.Odlomak("Mjerodavan je slučaj: obje strane u vlaku (sva četiri sidra vlačna).");
      Izlaz.Formula("z=2\\cdot z_T=2\\cdot" + zT + "=" + z + Jed("mm"));
      // For example, N 200 kN, M_Ed 20 kNm and z 400 give F_T,1 = 100+50 = 150 kN and F_T,2 = 50
      // kN.
      Izlaz.Formula("F_(T,1)=N/2+M_Ed/z=" + N + "/2+" + M + "\\cdot10^3/" + z + "=" +
                    BrojKN(R.FTEd) + Jed("kN") + ",   F_(T,2)=N/2-M_Ed/z=" + N + "/2-" + M +
                    "\\cdot10^3/" + z + "=" + BrojKN(R.FT2) + Jed("kN"));
      break;
    case 'C':
      Izlaz.Odlomak("Mjerodavan je slučaj: obje strane u tlaku, sidra nisu vlačna.");
      Izlaz.Formula("z=2\\cdot z_C=2\\cdot" + zC + "=" + z + Jed("mm"));
      // The minus is written before the substituted N. For example, N −400 kN, M_Ed 20 kNm and z
      // 285 give F_C,1 = 200+70,2 = 270,2 kN and F_C,2 = 129,8 kN.
      Izlaz.Formula("F_(C,1)=-N/2+M_Ed/z=-" + N + "/2+" + M + "\\cdot10^3/" + z + "=" +
                    BrojKN(R.FCEd) + Jed("kN") + ",   F_(C,2)=-N/2-M_Ed/z=-" + N + "/2-" + M +
                    "\\cdot10^3/" + z + "=" + BrojKN(R.FC2) + Jed("kN"));
      break;
    default:
      break;
  }
  // The compressed side: F_(C,Ed) in case A, the more compressed side in case C, none in B.
  const double FCmax = R.FCmax;
  // Case A keeps the symbol F_(C,Ed), whose formula is already written above. Case C adds the
  // formula for the larger side, and case B writes the value with the note that no side is
  // compressed; the utilisation line uses R.FCmax in every case.
  std::string FC = "F_(C,Ed)";
  if (R.Slucaj == 'C') {
    FC = "F_(C,max)";
    Izlaz.Formula("F_(C,max)=max(F_(C,1); F_(C,2))=max(" + BrojKN(R.FCEd) + "; " + BrojKN(R.FC2) +
                  ")=" + BrojKN(FCmax) + Jed("kN"));
  } else if (R.Slucaj == 'B') {
    Izlaz.Formula("F_(C,Ed)=" + BrojKN(FCmax) + Jed("kN") + " (nema tlačne strane)");
  }
  NapisiIskoristenost(Izlaz, FC + "/F_(C,Rd)", BrojKN(FCmax) + "/" + BrojKN(R.FCRd), FCmax, R.FCRd);
}

namespace {
// The effective lengths of the anchor row outside the flange (table 6.6).
void NapisiDuljineTElementa(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  const auto t = [](double x) { return BrojTocno(x); };
  const auto z1 = [](double x) { return BrojZ(x, 1); };
  const std::string mx = z1(R.mx), ex = z1(R.ex), e = z1(R.e), w = z1(R.w);
  Izlaz.Odlomak("Red sidara izvan pojasnice, efektivne duljine prema tablici 6.6:");
  // For example, ax 200, h 300 and af 5 give m_x = 200−150−0,8·5·√2 = 44,3 mm.
  Izlaz.Formula("m_x=a_x-h/2-0,8\\cdot a_f\\cdot\\sqrt(2)=" + t(U.Ax) + "-" + t(U.Profil.H) +
                "/2-0,8\\cdot" + t(U.Af) + "\\cdot\\sqrt(2)=" + mx + Jed("mm"));
  Izlaz.Formula("e_x=h_p/2-a_x=" + t(U.Hp) + "/2-" + t(U.Ax) + "=" + ex + Jed("mm") +
                ",   e=b_p/2-a_y=" + t(U.Bp) + "/2-" + t(U.Ay) + "=" + e + Jed("mm") +
                ",   w=2\\cdot a_y=2\\cdot" + t(U.Ay) + "=" + w + Jed("mm"));
  // The candidates of each minimum with their values.
  Izlaz.Formula("l_(eff,cp)=min(2\\pi m_x; \\pi m_x+w; \\pi m_x+2e)=min(" + z1(R.leffcp1) + "; " +
                z1(R.leffcp2) + "; " + z1(R.leffcp3) + ")=" + z1(R.leffcp) + Jed("mm"));
  // Each candidate value is printed in the position of its term in the symbolic min, so R.leffnc1
  // to R.leffnc4 must keep that order.
  Izlaz.Formula("l_(eff,nc)=min(4m_x+1,25e_x; e+2m_x+0,625e_x; 0,5b_p; 0,5w+2m_x+0,625e_x)=min(" +
                z1(R.leffnc1) + "; " + z1(R.leffnc2) + "; " + z1(R.leffnc3) + "; " + z1(R.leffnc4) +
                ")=" + z1(R.leffnc) + Jed("mm"));
  // Mode 1 takes the smaller of the non-circular and circular patterns; mode 2 takes only the
  // non-circular one.
  Izlaz.Formula("l_(eff,1)=min(l_(eff,nc); l_(eff,cp))=min(" + z1(R.leffnc) + "; " + z1(R.leffcp) +
                ")=" + z1(R.leff1) + Jed("mm") + ",   l_(eff,2)=l_(eff,nc)=" + z1(R.leff2) +
                Jed("mm"));
}

// The plastic moments of the plate over its effective lengths.
void NapisiMomentePloce(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  const auto t = [](double x) { return BrojTocno(x); };
  const auto z1 = [](double x) { return BrojZ(x, 1); };
  // For example, l_eff,1 150, tp 20, fy,P 235 and γM0 1 give 0,25·150·400·235 = 3 525 000 Nmm,
  // which is 3,525 kNm.
  Izlaz.Formula("M_(pl,1,Rd)=0,25\\cdot l_(eff,1)\\cdot t_p^2\\cdot f_(y,P)/\\gamma_M0=0,25\\cdot" +
                z1(R.leff1) + "\\cdot" + t(U.Tp) + "^2\\cdot" + t(U.FyP) + "/" + t(U.GM0) + "=" +
                BrojZKNm(R.Mpl1Rd) + Jed("kNm"));
  Izlaz.Formula("M_(pl,2,Rd)=0,25\\cdot l_(eff,2)\\cdot t_p^2\\cdot f_(y,P)/\\gamma_M0=0,25\\cdot" +
                z1(R.leff2) + "\\cdot" + t(U.Tp) + "^2\\cdot" + t(U.FyP) + "/" + t(U.GM0) + "=" +
                BrojZKNm(R.Mpl2Rd) + Jed("kNm"));
}

// The tension resistance of one anchor and whether prying forces can develop.
void NapisiSidroIOdvajanje(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R,
                           const TOznakeTElementa& O) {
  const auto t = [](double x) { return BrojTocno(x); };
  const auto z1 = [](double x) { return BrojZ(x, 1); };
  const std::string mx = z1(O.mBroj);
  Izlaz.Odlomak(
      "Nosivost jednog sidra u vlaku i kriterij pojave sila odvajanja (duljina istezanja sidra "
      "prema 6.2.6.12, s debljinom podloške t_pod i visinom matice m_n):");
  // With a cut thread the formula shows the factor R.kNavoj in front of the thread resistance.
  if (U.RezaniNavoj) {
    Izlaz.Odlomak(
        "Navoj sidra je rezan (nije izrađen prema EN 1090), pa se nosivosti navoja množe s "
        "k_n = 0,85 (HRN EN 1993-1-8, 3.6.1(3)): F_(t,Rd), F_(2,vb,Rd) i N_(Rd,s).");
    Izlaz.Formula("F_(t,Rd)=k_n\\cdot(0,9\\cdot f_ub\\cdot A_s)/\\gamma_M2=" + BrojTocno(R.kNavoj) +
                  "\\cdot(0,9\\cdot" + t(U.Fub) + "\\cdot" + t(U.As) + ")/" + t(U.GM2) + "=" +
                  BrojKN(R.FtRd) + Jed("kN"));
  } else {
    // For example, fub 400, As 245 and γM2 1,25 give 0,9·400·245/1,25 = 70 560 N, which is 70,56
    // kN.
    Izlaz.Formula("F_(t,Rd)=(0,9\\cdot f_ub\\cdot A_s)/\\gamma_M2=(0,9\\cdot" + t(U.Fub) +
                  "\\cdot" + t(U.As) + ")/" + t(U.GM2) + "=" + BrojKN(R.FtRd) + Jed("kN"));
  }
  Izlaz.Odlomak(
      "Proboj ploče ispod matice (tablica 3.4), s ključnom mjerom matice s i promjerom "
      "opisane kružnice e=2s/\\sqrt(3):");
  const std::string sMat = t(U.Smat);
  // d_m is the mean of the nut's width across flats and across corners; s 30 gives e 34,64 and d_m
  // 32,32 mm.
  Izlaz.Formula("d_m=(s+e)/2=(s+2s/\\sqrt(3))/2=(" + sMat + "+2\\cdot" + sMat +
                "/\\sqrt(3))/2=" + BrojZ(R.dm, 2) + Jed("mm"));
  // For example, d_m 32,32, tp 20, fu,P 360 and γM2 1,25 give 0,6·π·32,32·20·360/1,25 ≈ 350,9 kN.
  Izlaz.Formula(
      "B_(p,Rd)=(0,6\\cdot\\pi\\cdot d_m\\cdot t_p\\cdot f_(u,P))/\\gamma_M2=(0,6\\cdot\\pi\\cdot" +
      BrojZ(R.dm, 2) + "\\cdot" + t(U.Tp) + "\\cdot" + t(U.FuP) + ")/" + t(U.GM2) + "=" +
      BrojKN(R.BpRd) + Jed("kN"));
  // Each anchor of the row gives the smaller of the bolt and punching resistances. O.sidara is the
  // symbol and O.sidaraBroj the count substituted, e.g. 2·min(70,56; 350,9) = 141,1 kN.
  Izlaz.Formula("\\Sigma F_(t,Rd)=" + O.sidara +
                "\\cdot min(F_(t,Rd); B_(p,Rd))=" + std::to_string(O.sidaraBroj) + "\\cdot min(" +
                BrojKN(R.FtRd) + "; " + BrojKN(R.BpRd) + ")=" + BrojKN(R.SigmaFtRd) + Jed("kN"));
  // For example, d 20, tg 30, tp 20, tpod 4 and mn 16 give L_b = 160+30+20+4+8 = 222 mm.
  Izlaz.Formula("L_b=8d+t_g+t_p+t_pod+0,5m_n=8\\cdot" + t(U.D) + "+" + t(U.Tg) + "+" + t(U.Tp) +
                "+" + t(U.Tpod) + "+0,5\\cdot" + t(U.Mn) + "=" + z1(R.Lb) + Jed("mm"));
  const std::string nb = std::to_string(R.nb);
  // The symbol m comes from O.m and its number from O.mBroj. For example, m 44,3, As 245, n_b 1,
  // l_eff,1 150 and tp 20 give L_b* ≈ 156 mm; L_b 222 exceeds this, which the report reads as no
  // prying.
  Izlaz.Formula("n_b=" + nb + " (broj redova sidara u vlaku),   L_b^*=(8,8\\cdot " + O.m +
                "^3\\cdot A_s\\cdot n_b)/(l_(eff,1)\\cdot t_p^3)=(8,8\\cdot" + mx + "^3\\cdot" +
                t(U.As) + "\\cdot" + nb + ")/(" + z1(R.leff1) + "\\cdot" + t(U.Tp) +
                "^3)=" + z1(R.LbStar) + Jed("mm"));
}

// The prying force of the row from the elastic T-stub.
void NapisiSiluOdvajanja(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R,
                         const TOznakeTElementa& O) {
  const auto t = [](double x) { return BrojTocno(x); };
  const auto z1 = [](double x) { return BrojZ(x, 1); };
  const std::string mx = z1(O.mBroj), m = O.m;
  Izlaz.Odlomak(
      "Sila odvajanja reda sidara procijenjena je elastičnim modelom T-elementa (InFaSo "
      "Design Manual II), s momentom tromosti trake ploče jednog sidra:");
  const std::string I = Broj0(R.I), n = z1(R.n), Lb = z1(R.Lb), As = t(U.As);
  const std::string dijeli = std::to_string(O.trakaBroj);
  Izlaz.Formula("I=(l_(eff,1)/" + O.traka + ")\\cdot t_p^3/12=(" + z1(R.leff1) + "/" + dijeli +
                ")\\cdot" + t(U.Tp) + "^3/12=" + I + Jed("mm") + "^4");
  // omjer repeats the ratio's formula with the numbers in the same places, so it must change
  // together with the symbolic form beside it.
  const std::string omjer = "(3\\cdot(" + mx + "^2\\cdot" + n + "\\cdot" + As + "-2\\cdot" + Lb +
                            "\\cdot" + I + "))/(2\\cdot" + n + "^2\\cdot" + As + "\\cdot(3\\cdot" +
                            mx + "+" + n + ")+3\\cdot" + Lb + "\\cdot" + I + ")";
  // A negative ratio means an anchor stiff enough to keep the plate edge from bearing.
  Izlaz.Formula("Q/F_(T,Ed)=max(0; (3(" + m +
                "^2\\cdot n\\cdot A_s-2L_b\\cdot I))/(2n^2\\cdot A_s(3" + m +
                "+n)+3L_b\\cdot I))=max(0; " + omjer + ")=" + BrojZ(R.QKoef, 3));
  // The prying force is F_T,Ed times the ratio, so a ratio of 0 gives Q = 0.
  Izlaz.Formula("Q=F_(T,Ed)\\cdot Q/F_(T,Ed)=" + BrojZKN(R.FTEd) + "\\cdot" + BrojZ(R.QKoef, 3) +
                "=" + BrojKN(R.Q) + Jed("kN"));
}

// The failure modes of the T-stub, with prying or without it, and the prying force of the row.
void NapisiOblikeSloma(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R,
                       const TOznakeTElementa& O) {
  const auto z1 = [](double x) { return BrojZ(x, 1); };
  const std::string mx = z1(O.mBroj), ex = z1(O.eBroj), m = O.m;
  const std::string M1 = BrojZKNm(R.Mpl1Rd), M2 = BrojZKNm(R.Mpl2Rd);
  // R.Odvajanje chooses between the three modes with prying and the two modes without; either way,
  // F_T,pl,Rd is the minimum of the modes listed.
  if (R.Odvajanje) {
    Izlaz.Odlomak(
        "Budući da je L_b \\le  L_b*, sile odvajanja mogu se pojaviti. Pri određivanju debljine "
        "ploče sile odvajanja se ne uzimaju u obzir (HRN EN 1993-1-8, 6.2.6.11(2)), pa je oblik 1 "
        "ploče oblik 1-2 bez odvajanja; sila odvajanja Q opterećuje sidra. Mjerodavna je najmanja "
        "nosivost oblika 1-2, 2 i 3:");
    // n is the edge distance O.e capped at 1,25 m; e 50 and m 44,3 give min(50; 55,4) = 50 mm.
    Izlaz.Formula("n=min(" + O.e + "; 1,25" + m + ")=min(" + ex + "; " + z1(R.mx125) +
                  ")=" + z1(R.n) + Jed("mm"));
    // For example, M_pl,1,Rd 3,525 kNm and m 44,3 give 2·3525/44,3 = 159,1 kN.
    Izlaz.Formula("F_(T,1-2,Rd)=(2M_(pl,1,Rd))/" + m + "=2\\cdot" + M1 + "\\cdot10^3/" + mx + "=" +
                  BrojKN(R.FT12Rd) + Jed("kN"));
    // For example, M_pl,2,Rd 4 kNm, n 50, ΣF_t,Rd 141,1 and m 44,3 give (8000+7055)/94,3 = 159,6
    // kN.
    Izlaz.Formula("F_(T,2,Rd)=(2M_(pl,2,Rd)+n\\cdot\\Sigma F_(t,Rd))/(" + m + "+n)=(2\\cdot" + M2 +
                  "\\cdot10^3+" + z1(R.n) + "\\cdot" + BrojZKN(R.SigmaFtRd) + ")/(" + mx + "+" +
                  z1(R.n) + ")=" + BrojKN(R.FT2Rd) + Jed("kN"));
    Izlaz.Formula("F_(T,3,Rd)=\\Sigma F_(t,Rd)=" + BrojKN(R.FT3Rd) + Jed("kN"));
    Izlaz.Formula("F_(T,pl,Rd)=min(F_(T,1-2,Rd); F_(T,2,Rd); F_(T,3,Rd))=min(" + BrojKN(R.FT12Rd) +
                  "; " + BrojKN(R.FT2Rd) + "; " + BrojKN(R.FT3Rd) + ")=" + BrojKN(R.FTplRd) +
                  Jed("kN"));
    // The prying force is written only when the row is in tension.
    if (R.Vlak) NapisiSiluOdvajanja(Izlaz, U, R, O);
  } else {
    Izlaz.Odlomak(
        "Budući da je L_b > L_b*, sile odvajanja se ne pojavljuju. Mjerodavni su oblik 1-2 (bez "
        "odvajanja) i oblik 3:");
    Izlaz.Formula("F_(T,1-2,Rd)=(2M_(pl,1,Rd))/" + m + "=2\\cdot" + M1 + "\\cdot10^3/" + mx + "=" +
                  BrojKN(R.FT12Rd) + Jed("kN"));
    Izlaz.Formula("F_(T,3,Rd)=\\Sigma F_(t,Rd)=" + BrojKN(R.FT3Rd) + Jed("kN"));
    Izlaz.Formula("F_(T,pl,Rd)=min(F_(T,1-2,Rd); F_(T,3,Rd))=min(" + BrojKN(R.FT12Rd) + "; " +
                  BrojKN(R.FT3Rd) + ")=" + BrojKN(R.FTplRd) + Jed("kN"));
  }
}
}  // namespace

// Writes the T-stub equations in order: the plate moments, the anchor with L_b*, then the failure
// modes. The row outside the flange and the row around the web both use it through O, and the
// utilisation is added only in tension.
void NapisiOblikTElementa(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R,
                          const TOznakeTElementa& O) {
  NapisiMomentePloce(Izlaz, U, R);
  NapisiSidroIOdvajanje(Izlaz, U, R, O);
  NapisiOblikeSloma(Izlaz, U, R, O);
  if (R.Vlak)
    NapisiIskoristenost(Izlaz, "F_(T,Ed)/F_(T,pl,Rd)", BrojKN(R.FTEd) + "/" + BrojKN(R.FTplRd),
                        R.FTEd, R.FTplRd);
}

void NapisiTElement(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  if (IzmeduPojasnica(R.Raspored.Vrsta)) return NapisiTElementOkoHrpta(Izlaz, U, R);
  Izlaz.Poglavlje("T-element u vlaku: ploča i sidra (HRN EN 1993-1-8, 6.2.4 i 6.2.6.11)");
  // The T-stub sketch comes first and takes the next figure number.
  Izlaz.Skica(4);
  NapisiDuljineTElementa(Izlaz, U, R);
  // The row outside the flange: its two anchors share the row's length.
  const int uRedu = R.Raspored.nURedu;
  // These are the outside row's symbols: the lever m_x and the edge distance e_x with their
  // values, and the row's anchors, counted by nURedu, both for those in tension and for those
  // sharing the strip.
  NapisiOblikTElementa(Izlaz, U, R, {"m_x", R.mx, "e_x", R.ex, "2", uRedu, "2", uRedu});
}
