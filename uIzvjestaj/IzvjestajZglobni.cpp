// The chapters of a nominally pinned base, its anchors between the flanges, in the report: the
// compression under the whole section (HRN EN 1993-1-8, 6.2.5 and 6.2.8.2), the forces without a
// moment, the T-stub around the web with the web in tension (6.2.4, 6.2.6.8, table 6.6), the
// uplift resistance, the welds and the plate. Every number is the calculation's.
#include "DijeloviIzvjestaja.h"
#include "Konstante.h"
#include "TekstoviIzvjestaja.h"

namespace {
// Inputs print through BrojTocno, so each reads exactly as entered, with a decimal comma and no
// rounding.
std::string t(double x) {
  return BrojTocno(x);
}
// Intermediate values go through BrojZ with one decimal, which adds decimals until four
// significant digits show. For example, 3,456 keeps three decimals, so the next equation can be
// redone by hand.
std::string z1(double x) {
  return BrojZ(x, 1);
}
}  // namespace

// Writes the compression chapter: f_cd and f_jd, the spread c, the H-shaped area of two flange
// T-stubs and the web strip between them, and N_C,Rd. Each shown result is read from R, and each
// input from U. The formulas show how the result is reached but do not compute it.
void NapisiTlakCijelogPresjeka(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  const TProfil& P = U.Profil;
  Izlaz.Poglavlje("Tlak ispod cijelog presjeka (HRN EN 1993-1-8, 6.2.5 i 6.2.8.2)");
  Izlaz.Odlomak(
      "Sidra su između pojasnica, spoj je nominalno zglobni i cijeli presjek stupa pritišće "
      "ploču. Tlačna površina ima oblik slova H: ekvivalentni T-elementi ispod obje pojasnice i "
      "traka ispod hrpta između njih.");
  Izlaz.Formula("f_cd=(\\alpha_cc\\cdot f_ck)/\\gamma_c=(" + t(U.ACC) + "\\cdot" + t(U.Fck) + ")/" +
                t(U.GC) + "=" + BrojZ(R.fcd, 2) + Jed("MPa") + ",   k=" + BrojZ(R.k, 3));
  // With the grout flag set, f_jd is shown as the lesser of beta_j·k·f_cd and the grout term from
  // f_ck,g. Otherwise only beta_j·k·f_cd is shown, with beta_j = 2/3.
  if (R.PodlivakIzvanUvjeta)
    Izlaz.Formula(
        "f_jd=min(\\beta_j\\cdot k\\cdot f_cd; (\\alpha_cc\\cdot "
        "f_(ck,g))/\\gamma_c)=min(2/3\\cdot" +
        BrojZ(R.k, 3) + "\\cdot" + BrojZ(R.fcd, 2) + "; (" + t(U.ACC) + "\\cdot" + t(U.FckG) +
        ")/" + t(U.GC) + ")=" + BrojZ(R.fjd, 2) + Jed("MPa"));
  else
    Izlaz.Formula("f_jd=\\beta_j\\cdot k\\cdot f_cd=2/3\\cdot" + BrojZ(R.k, 3) + "\\cdot" +
                  BrojZ(R.fcd, 2) + "=" + BrojZ(R.fjd, 2) + Jed("MPa"));
  // c depends on the plate thickness, its yield strength and f_jd, and it then bounds both
  // projections below.
  Izlaz.Formula("c=t_p\\cdot\\sqrt((f_(y,P))/(3\\cdot f_jd\\cdot\\gamma_M0))=" + t(U.Tp) +
                "\\cdot\\sqrt(" + t(U.FyP) + "/(3\\cdot" + BrojZ(R.fjd, 2) + "\\cdot" + t(U.GM0) +
                "))=" + z1(R.c) + Jed("mm"));
  // c_v is the projection outside the flange, limited to half the plate overhang. c_u is the
  // projection inward, limited to half the clear web height, so the two flange areas can at most
  // meet.
  Izlaz.Formula("c_v=min(c; (h_p-h)/2)=min(" + z1(R.c) + "; (" + t(U.Hp) + "-" + t(P.H) +
                ")/2)=" + z1(R.cv) + Jed("mm") + ",   c_u=min(c; (h-2t_f)/2)=min(" + z1(R.c) +
                "; (" + t(P.H) + "-2\\cdot" + t(P.Tf) + ")/2)=" + z1(R.cu) + Jed("mm"));
  Izlaz.Formula("b_eff=t_f+c_v+c_u=" + t(P.Tf) + "+" + z1(R.cv) + "+" + z1(R.cu) + "=" +
                z1(R.beff) + Jed("mm"));
  Izlaz.Formula("l_eff=b+2\\cdot min(c; (b_p-b)/2)=" + t(P.B) + "+2\\cdot min(" + z1(R.c) + "; (" +
                t(U.Bp) + "-" + t(P.B) + ")/2)=" + z1(R.leff) + Jed("mm"));
  // The web strip is what remains of the clear height after both inward projections. Its width is
  // t_w plus c on each side, but no wider than the plate.
  Izlaz.Formula("L_wc=h-2t_f-2c_u=" + t(P.H) + "-2\\cdot" + t(P.Tf) + "-2\\cdot" + z1(R.cu) + "=" +
                z1(R.Lwc) + Jed("mm") + ",   B_wc=min(t_w+2c; b_p)=min(" + t(P.Tw) + "+2\\cdot" +
                z1(R.c) + "; " + t(U.Bp) + ")=" + z1(R.Bwc) + Jed("mm"));
  // L_wc is exactly zero when c_u takes the whole half clear height, since h-2t_f-2c_u = 0. The
  // note explains the empty strip, and A_eff below is still written with L_wc = 0.
  if (R.Lwc == 0)
    Izlaz.Odlomak(
        "Tlačne površine pojasnica se spajaju (c \\ge  (h-2t_f)/2), pa traka hrpta "
        "nema vlastite duljine.");
  // A_eff adds the two flange rectangles and the web strip, each taken once.
  Izlaz.Formula("A_eff=2\\cdot b_eff\\cdot l_eff+L_wc\\cdot B_wc=2\\cdot" + z1(R.beff) + "\\cdot" +
                z1(R.leff) + "+" + z1(R.Lwc) + "\\cdot" + z1(R.Bwc) + "=" + Broj0(R.Aeff) +
                Jed("mm") + "^2");
  Izlaz.Formula("N_(C,Rd)=f_jd\\cdot A_eff=" + BrojZ(R.fjd, 2) + "\\cdot" + Broj0(R.Aeff) + "=" +
                BrojKN(R.NCRd) + Jed("kN"));
}

// Writes the chapter for a joint without a moment: the axial force split by sign into a tension
// part and a compression part, then the compression check against N_C,Rd.
void NapisiSileZglobnogSpoja(TIzlazIzvjestaja& Izlaz, const TRez& R) {
  Izlaz.Poglavlje("Raspodjela sila u zglobnom spoju");
  Izlaz.Odlomak(
      "Spoj nema momenta: uzdužna vlačna sila opterećuje T-element oko hrpta i sva sidra "
      "jednako, a tlačna sila cijeli presjek.");
  Izlaz.Formula("N=" + BrojZKN(R.N) + Jed("kN (vlak +)"));
  // As the formulas read, N = 150 kN gives F_T,Ed = 150 and F_C,Ed = 0, while N = -80 kN gives 0
  // and 80. The second max prints -N so that compression reads positive.
  Izlaz.Formula("F_(T,Ed)=max(N; 0)=max(" + BrojZKN(R.N) + "; 0)=" + BrojKN(R.FTEd) + Jed("kN") +
                ",   F_(C,Ed)=max(-N; 0)=max(" + BrojZKN(-R.N) + "; 0)=" + BrojKN(R.FCEd) +
                Jed("kN"));
  // This check is written even when F_C,Ed is 0, and it then reads eta = 0.
  NapisiIskoristenost(Izlaz, "F_(C,Ed)/N_(C,Rd)", BrojKN(R.FCEd) + "/" + BrojKN(R.NCRd), R.FCEd,
                      R.NCRd);
}

// Writes the T-stub chapter around the web: m, m_2 and e, the effective lengths for one row or for
// two, the elastic T-stub shape, and the web in tension.
void NapisiTElementOkoHrpta(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  const TProfil& P = U.Profil;
  // More than one row switches the effective lengths to the group formulas that include the
  // spacing p.
  const bool dvaReda = R.Raspored.nRedova > 1;
  // m and e are formatted once because the single-row formulas repeat them.
  const std::string m = z1(R.m), e = z1(R.e);
  Izlaz.Poglavlje(
      "T-element oko hrpta: ploča i sidra (HRN EN 1993-1-8, 6.2.4, 6.2.6.8 i "
      "tablica 6.6)");
  Izlaz.Skica(4);
  Izlaz.Odlomak(
      "Ploča je pojasnica T-elementa, a hrbat stupa njegov hrbat; red sidara čine dva sidra na "
      "±a_y, po jedno sa svake strane hrpta. Efektivne duljine su one reda koji nije uz "
      "ukrućenje (tablica 6.6): ukrućenje ploče pojasnicama stupa zanemareno je na strani "
      "sigurnosti, jer mehanizam ploče između pojasnica troši barem toliko rada koliko "
      "mehanizam neukrućene ploče.");
  Izlaz.Formula("m=a_y-t_w/2-0,8\\cdot a_w\\cdot\\sqrt(2)=" + t(U.Ay) + "-" + t(P.Tw) +
                "/2-0,8\\cdot" + t(U.Aw) + "\\cdot\\sqrt(2)=" + m + Jed("mm") +
                ",   m_2=h/2-t_f-0,8\\cdot a_f\\cdot\\sqrt(2)-a_x=" + t(P.H) + "/2-" + t(P.Tf) +
                "-0,8\\cdot" + t(U.Af) + "\\cdot\\sqrt(2)-" + t(U.Ax) + "=" + z1(R.m2) + Jed("mm"));
  Izlaz.Formula("e=b_p/2-a_y=" + t(U.Bp) + "/2-" + t(U.Ay) + "=" + e + Jed("mm"));
  if (dvaReda) {
    const std::string p = z1(R.Raspored.sx);
    // The spacing shown as p is the layout's sx, labelled 2a_x.
    Izlaz.Odlomak("Dva reda sidara na razmaku p = 2a_x = " + p + " mm:");
    Izlaz.Formula("l_(eff,cp)=min(2\\cdot2\\pi m; 2(\\pi m+p))=min(" + z1(R.leffcp1) + "; " +
                  z1(R.leffcp2) + ")=" + z1(R.leffcp) + Jed("mm"));
    Izlaz.Formula("l_(eff,nc)=min(2(4m+1,25e); 2(2m+0,625e+0,5p))=min(" + z1(R.leffnc1) + "; " +
                  z1(R.leffnc2) + ")=" + z1(R.leffnc) + Jed("mm"));
  } else {
    Izlaz.Odlomak("Jedan red sidara:");
    Izlaz.Formula("l_(eff,cp)=2\\pi m=2\\cdot\\pi\\cdot" + m + "=" + z1(R.leffcp) + Jed("mm") +
                  ",   l_(eff,nc)=4m+1,25e=4\\cdot" + m + "+1,25\\cdot" + e + "=" + z1(R.leffnc) +
                  Jed("mm"));
  }
  // l_eff,1 takes the lesser of the circular and non-circular patterns, while l_eff,2 takes the
  // non-circular one only.
  Izlaz.Formula("l_(eff,1)=min(l_(eff,nc); l_(eff,cp))=min(" + z1(R.leffnc) + "; " + z1(R.leffcp) +
                ")=" + z1(R.leff1) + Jed("mm") + ",   l_(eff,2)=l_(eff,nc)=" + z1(R.leff2) +
                Jed("mm"));
  // Each bolt row is one anchor on each side of the web, so a side's strip of the elastic
  // T-stub is shared by the rows.
  NapisiOblikTElementa(Izlaz, U, R,
                       {"m", R.m, "e", R.e, "n_S", R.Raspored.nS, "n_r", R.Raspored.nRedova});
  Izlaz.Odlomak(
      "Hrbat stupa u vlaku (6.2.6.8), sa širinom ograničenom na svijetlu visinu hrpta (na "
      "strani sigurnosti):");
  // The effective web width is l_eff,1, capped at the clear web height h-2t_f.
  Izlaz.Formula("b_(eff,t,wb)=min(l_(eff,1); h-2t_f)=min(" + z1(R.leff1) + "; " + t(P.H) +
                "-2\\cdot" + t(P.Tf) + ")=" + z1(R.beffwb) + Jed("mm") +
                ",   F_(t,wb,Rd)=b_(eff,t,wb)\\cdot t_w\\cdot f_y/\\gamma_M0=" + z1(R.beffwb) +
                "\\cdot" + t(P.Tw) + "\\cdot" + t(U.FyS) + "/" + t(U.GM0) + "=" + BrojKN(R.FtwbRd) +
                Jed("kN"));
  // The web-tension check is written only when R.Vlak is set. Otherwise the chapter ends with the
  // resistance alone.
  if (R.Vlak)
    NapisiIskoristenost(Izlaz, "F_(T,Ed)/F_(t,wb,Rd)", BrojKN(R.FTEd) + "/" + BrojKN(R.FtwbRd),
                        R.FTEd, R.FtwbRd);
}

// Gathers the candidate terms of F_a as two parallel '; '-separated texts, one of labels and one
// of values, and hands them to NapisiFa. It then writes F_T,Rd as the least of four resistances.
void NapisiNosivostZglobnogSpoja(TIzlazIzvjestaja& Izlaz, const TRez& R) {
  Izlaz.Poglavlje("Nosivost zglobnog spoja na izvlačenje");
  const std::string nS = std::to_string(R.Raspored.nS);
  std::string oznake = "N_(Rd,c); " + nS + "N_(Rd,p)";
  std::string vrijednosti = BrojKN(R.FaC) + "; " + BrojKN(R.FaP);
  // Splitting and the concrete cone are appended only when their flags are set. Each is added to
  // both texts at once, so labels and values keep the same order and count.
  if (R.Cijepanje) {
    oznake += "; N_(Rd,sp)";
    vrijednosti += "; " + BrojKN(R.NRdsp);
  }
  if (R.Izboj.Potrebna) {
    oznake += "; N_(Rd,cb)\\cdot n_S/n";
    vrijednosti += "; " + BrojKN(R.FaCb);
  }
  // The steel term always goes last, after any optional ones.
  oznake += "; " + nS + "N_(Rd,s)";
  vrijednosti += "; " + BrojKN(R.FaS);
  NapisiFa(Izlaz, R, oznake, vrijednosti);
  Izlaz.Formula("F_(T,Rd)=min(F_a; \\Sigma F_(t,Rd); F_(T,pl,Rd); F_(t,wb,Rd))=min(" +
                BrojKN(R.Fa) + "; " + BrojKN(R.SigmaFtRd) + "; " + BrojKN(R.FTplRd) + "; " +
                BrojKN(R.FtwbRd) + ")=" + BrojKN(R.FTRd) + Jed("kN") +
                ",   N_(C,Rd)=" + BrojKN(R.NCRd) + Jed("kN"));
  // No moment resistance or rotational stiffness is written for this joint.
  Izlaz.Odlomak(
      "Spoj je nominalno zglobni: moment nosivosti i krutost na zaokret se ne "
      "određuju.");
}

// Writes the weld checks: the web weld carries the T-stub uplift together with the x shear, and
// each flange weld carries half the y shear.
void NapisiVaroveZglobnogSpoja(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Odlomak(
      "Sidra su između pojasnica: var hrpta prenosi izvlačenje T-elementa oko hrpta i posmik u "
      "smjeru x, a svaki var pojasnice polovinu posmika u smjeru y.");
  // The forces print in kN, so the shown formula multiplies by 10^3 to get N/mm² from a_w and
  // L_w,w in mm.
  Izlaz.Formula("f_(w,w)=\\sqrt(F_(T,Ed)^2+V_(Ed,x)^2)/(a_w\\cdot L_(w,w))=\\sqrt(" +
                BrojZKN(R.FTEd) + "^2+" + BrojZKN(R.VEd) + "^2)\\cdot10^3/(" + t(U.Aw) + "\\cdot" +
                z1(R.Lww) + ")=" + Broj2(R.fww) + Jed("MPa"));
  NapisiIskoristenost(Izlaz, "f_(w,w)/f_(vw,d)", Broj2(R.fww) + "/" + Broj2(R.fvwd), R.fww, R.fvwd);
  // Both weld stresses are checked against the same f_vw,d.
  Izlaz.Formula("f_(w,f)=(V_(Ed,y)/2)/(a_f\\cdot L_(w,f))=(" + BrojZKN(R.VEdy) + "/2)\\cdot10^3/(" +
                t(U.Af) + "\\cdot" + z1(R.Lwf) + ")=" + Broj2(R.fwf) + Jed("MPa"));
  NapisiIskoristenost(Izlaz, "f_(w,f)/f_(vw,d)", Broj2(R.fwf) + "/" + Broj2(R.fvwd), R.fwf, R.fvwd);
}
