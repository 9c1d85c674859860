// The anchors of the report: tension to HRN EN 1992-4 (steel, pull-out, concrete cone,
// splitting, blow-out), the moment resistance of the joint, and shear (friction and bolts to
// HRN EN 1993-1-8, then steel, pry-out and concrete edge failure to HRN EN 1992-4).
#include <vector>

#include "DijeloviIzvjestaja.h"
#include "Konstante.h"
#include "TekstoviIzvjestaja.h"

namespace {
// t formats values read from the input U. z1 formats derived lengths through BrojZ with 1 as its
// second argument. Both keep the long formula strings below short.
std::string t(double x) {
  return BrojTocno(x);
}
std::string z1(double x) {
  return BrojZ(x, 1);
}

// Builds the ratio text Ed/Rd with BrojKN and passes it, together with the raw Ed and Rd, to
// NapisiIskoristenost. Most checks in this file go through here.
void IskoristenostKN(TIzlaz& Izlaz, const std::string& oznaka, double Ed, double Rd) {
  NapisiIskoristenost(Izlaz, oznaka, BrojKN(Ed) + "/" + BrojKN(Rd), Ed, Rd);
}
}  // namespace

// Prints the cone derivation from values already held in S and R. Nothing is computed here, so the
// text matches the calculation only as far as those fields do. It is called for the tension cone
// and again for the pry-out cone, each with its own TStozac.
void NapisiStozac(TIzlaz& Izlaz, const TStozac& S, const TUlaz& U, const TRez& R,
                  const std::string& oznaka) {
  const std::string k1 = Broj1(S.k1);
  // hef comes from S.hef, which after a reduction is h'_ef. Every formula below the reduction
  // block therefore uses the reduced depth, while the block itself quotes the input depth U.Hef.
  // Example: S.hef = 100 mm gives s_cr,N = 300 mm and c_cr,N = 150 mm.
  const std::string hef = z1(S.hef), ccr = z1(S.ccrN), scr = z1(S.scrN);
  Izlaz.Formula("c_x=L_f/2-a_x=" + t(U.Lf) + "/2-" + t(U.Ax) + "=" + z1(R.cx) + Jed("mm") +
                ",   c_y=B_f/2-a_y=" + t(U.Bf) + "/2-" + t(U.Ay) + "=" + z1(R.cy) + Jed("mm"));
  if (S.Umanjen) {
    Izlaz.Odlomak(
        "Sidra su blizu tri ili više rubova (c < c_cr,N), pa se umjesto h_ef koristi umanjena "
        "dubina h'_ef, uz najveći bliski rubni razmak c_max i najveći razmak sidara s_max:");
    Izlaz.Formula("c_max=" + z1(S.cmax) + Jed("mm") + ",   s_max=" + z1(S.smax) + Jed("mm"));
    Izlaz.Formula("h'_ef=min(h_ef; max(c_max/(1,5h_ef)\\cdot h_ef; s_max/(3h_ef)\\cdot h_ef))");
    Izlaz.Formula("h'_ef=min(" + t(U.Hef) + "; max(" + z1(S.cmax) + "/(1,5\\cdot" + t(U.Hef) +
                  ")\\cdot" + t(U.Hef) + "; " + z1(S.smax) + "/(3\\cdot" + t(U.Hef) + ")\\cdot" +
                  t(U.Hef) + "))=" + z1(S.hef) + Jed("mm") + ",   h_ef=h'_ef");
  }
  Izlaz.Formula("N_(Rk,c)^0=k_1\\cdot\\sqrt(f_ck)\\cdot h_ef^(1,5)=" + k1 + "\\cdot\\sqrt(" +
                t(U.Fck) + ")\\cdot" + hef + "^(1,5)=" + BrojZKN(S.NRkc0) + Jed("kN"));
  Izlaz.Formula("s_(cr,N)=3\\cdot h_ef=3\\cdot" + hef + "=" + scr + Jed("mm") +
                ",   c_(cr,N)=1,5\\cdot h_ef=1,5\\cdot" + hef + "=" + ccr + Jed("mm"));
  Izlaz.Formula("A_(c,N)^0=s_(cr,N)^2=" + scr + "^2=" + Broj0(S.AcN0) + Jed("mm") + "^2");
  // A group measures l_x across both anchor lines, with the spacing R.sx standing for 2a_x.
  // Otherwise both edge distances, c_x and L_f - c_x, are capped. Example: c_x = 100, c_cr,N =
  // 150, 2a_x = 200 and s_cr,N = 300 give l_x = 2·100 + 200 = 400 mm.
  if (S.Grupa)
    Izlaz.Formula("l_x=2\\cdot min(c_x; c_(cr,N))+min(2a_x; s_(cr,N))=2\\cdot min(" + z1(R.cx) +
                  "; " + ccr + ")+min(" + z1(R.sx) + "; " + scr + ")=" + z1(S.lx) + Jed("mm"));
  else
    Izlaz.Formula("l_x=min(c_x; c_(cr,N))+min(L_f-c_x; c_(cr,N))=min(" + z1(R.cx) + "; " + ccr +
                  ")+min(" + z1(R.cxd) + "; " + ccr + ")=" + z1(S.lx) + Jed("mm"));
  // l_y always takes the group form, with R.w standing for 2a_y.
  Izlaz.Formula("l_y=2\\cdot min(c_y; c_(cr,N))+min(2a_y; s_(cr,N))=2\\cdot min(" + z1(R.cy) +
                "; " + ccr + ")+min(" + z1(R.w) + "; " + scr + ")=" + z1(S.ly) + Jed("mm"));
  Izlaz.Formula("A_(c,N)=l_x\\cdot l_y=" + z1(S.lx) + "\\cdot" + z1(S.ly) + "=" + Broj0(S.AcN) +
                Jed("mm") + "^2");
  // Example: c = 100 mm and c_cr,N = 150 mm give \psi_s,N = 0.7 + 0.3·100/150 = 0.9. Once c
  // reaches c_cr,N, the min keeps the factor at 1.
  Izlaz.Formula("c=min(c_x; c_y)=min(" + z1(R.cx) + "; " + z1(R.cy) + ")=" + z1(R.cmin) +
                Jed("mm") +
                ",   \\psi_(s,N)=min(1; 0,7+0,3\\cdot c/c_(cr,N))=min(1; 0,7+0,3\\cdot" +
                z1(R.cmin) + "/" + ccr + ")=" + BrojZ(S.psisN, 3));
  // With U.ArmRaz, the stored factor is quoted with the spacing note. Otherwise the formula is
  // shown; for example, h_ef = 80 mm gives 0.5 + 80/200 = 0.9.
  const std::string psire =
      U.ArmRaz
          ? "\\psi_(re,N)=" + BrojZ(S.psireN, 3) + " (razmak armature \\ge 150 mm)"
          : "\\psi_(re,N)=min(1; 0,5+h_ef/200)=min(1; 0,5+" + hef + "/200)=" + BrojZ(S.psireN, 3);
  // Example: e_N = 50 mm and s_cr,N = 300 mm give \psi_ec,N = 1/(1 + 100/300) = 0.75. \psi_M,N is
  // always printed as 1.0.
  Izlaz.Formula(psire + ",   e_N=" + z1(S.eN) + Jed("mm") +
                ",   \\psi_(ec,N)=min(1; 1/(1+2\\cdot e_N/s_(cr,N)))=min(1; 1/(1+2\\cdot" +
                z1(S.eN) + "/" + scr + "))=" + BrojZ(S.psiecN, 3) + ",   \\psi_(M,N)=1,0");
  // The caller's oznaka names the result. Both callers pass the same label, so the pry-out section
  // shows N_(Rk,c) again.
  Izlaz.Formula(oznaka +
                "=N_(Rk,c)^0\\cdot(A_(c,N))/(A_(c,N)^0)\\cdot\\psi_(s,N)\\cdot\\psi_(re,N)"
                "\\cdot\\psi_(ec,N)\\cdot\\psi_(M,N)=" +
                BrojZKN(S.NRkc0) + "\\cdot" + Broj0(S.AcN) + "/" + Broj0(S.AcN0) + "\\cdot" +
                BrojZ(S.psisN, 3) + "\\cdot" + BrojZ(S.psireN, 3) + "\\cdot" + BrojZ(S.psiecN, 3) +
                "\\cdot1,0=" + BrojKN(S.NRkc) + Jed("kN"));
}

// Prints the edge-failure derivation from S. VEd is only the label of the design shear; the value
// compared is S.VEd, so each edge carries its own force.
void NapisiSlomRuba(TIzlaz& Izlaz, const TSlomRuba& S, const TUlaz& U, const std::string& VEd) {
  const std::string k9 = Broj1(S.k9);
  const std::string c1 = z1(S.c1), d = t(U.D), h = t(U.Hf);
  const bool par = S.Par;
  // \alpha_V shows 90° when S.UzRub is set and 0° otherwise. s_2 appears in this line only for an
  // anchor pair.
  Izlaz.Formula("\\alpha_V=" + std::string(S.UzRub ? "90°" : "0°") + ",   c_1=" + z1(S.c1Zad) +
                Jed("mm") + ",   c_(2,1)=" + z1(S.c21) + Jed("mm") + ",   c_(2,2)=" + z1(S.c22) +
                Jed("mm") + (par ? ",   s_2=" + z1(S.s2) + Jed("mm") : std::string()) +
                ",   h=" + h + Jed("mm"));
  // For a narrow, thin element, the string c1 (taken from S.c1) holds the reduced c'_1, while
  // S.c1Zad is the given distance. Example: c_2 max = 150, h = 120 and s_2 = 180 give max(100; 80;
  // 60) = 100, so c_1 = 200 becomes c'_1 = 100 mm.
  if (S.Uski) {
    Izlaz.Odlomak("Uski i tanki element: umjesto c_1 koristi se c'_1:");
    Izlaz.Formula("c'_1=min(c_1; max(max(c_(2,1);c_(2,2))/1,5; h/1,5; s_2/3))=min(" + z1(S.c1Zad) +
                  "; max(" + z1(S.c2max) + "/1,5; " + h + "/1,5; " + z1(S.s2) + "/3))=" + c1 +
                  Jed("mm"));
  }
  // Selects which l_f rule is printed. Example: d = 16 and h_ef = 150 give min(150; 192) = 150 mm
  // under 12d, and min(150; 300) = 150 mm under the other rule.
  if (S.lf12d)
    Izlaz.Formula("l_f=min(h_ef; 12d)=min(" + t(U.Hef) + "; 12\\cdot" + d + ")=" + z1(S.lf) +
                  Jed("mm"));
  else
    Izlaz.Formula("l_f=min(h_ef; max(8d; 300))=min(" + t(U.Hef) + "; max(8\\cdot" + d +
                  "; 300))=" + z1(S.lf) + Jed("mm"));
  const std::string alfa = BrojZ(S.alfa, 3), beta = BrojZ(S.beta, 3);
  // Example: l_f = 150, c_1 = 100 and d = 16 give \alpha = 0.1·\sqrt(1.5) ≈ 0.122 and \beta =
  // 0.1·0.16^0.2 ≈ 0.069.
  Izlaz.Formula("\\alpha=0,1\\cdot\\sqrt(l_f/c_1)=0,1\\cdot\\sqrt(" + z1(S.lf) + "/" + c1 +
                ")=" + alfa + ",   \\beta=0,1\\cdot(d/c_1)^(0,2)=0,1\\cdot(" + d + "/" + c1 +
                ")^(0,2)=" + beta);
  Izlaz.Formula(
      "V_(Rk,c)^0=k_9\\cdot d^\\alpha\\cdot l_f^\\beta\\cdot\\sqrt(f_ck)\\cdot c_1^(1,5)=" + k9 +
      "\\cdot" + d + "^(" + alfa + ")\\cdot" + z1(S.lf) + "^(" + beta + ")\\cdot\\sqrt(" +
      t(U.Fck) + ")\\cdot" + c1 + "^(1,5)=" + BrojZKN(S.VRkc0) + Jed("kN"));
  Izlaz.Formula("A_(c,V)^0=4,5\\cdot c_1^2=4,5\\cdot" + c1 + "^2=" + Broj0(S.AcV0) + Jed("mm") +
                "^2");
  const std::string c15 = z1(S.c15);
  // desno and desnoBrojevi must stay in step. A pair adds the side toward c_2,2 and the spacing,
  // with S.c3 standing for 3c_1; a single anchor adds only 1.5c_1. Example: c_1 = 100, c_2,1 =
  // 100, c_2,2 = 200 and s_2 = 200 give b_c,V = 100 + 150 + 200 = 450 mm for a pair, and 100 + 150
  // = 250 mm for a single anchor.
  const std::string desno = par ? "min(1,5c_1; c_(2,2))+min(3c_1; s_2)" : std::string("1,5c_1");
  const std::string desnoBrojevi =
      par ? "min(" + c15 + "; " + z1(S.c22) + ")+min(" + z1(S.c3) + "; " + z1(S.s2) + ")" : c15;
  // Example: c_1 = 100 and h = 120 give h_c,V = min(150; 120) = 120 mm, and below that \psi_h,V =
  // \sqrt(150/120) ≈ 1.118.
  Izlaz.Formula("h_(c,V)=min(1,5c_1; h)=min(" + c15 + "; " + h + ")=" + z1(S.hcV) + Jed("mm"));
  Izlaz.Formula("b_(c,V)=min(1,5c_1; c_(2,1))+" + desno + "=min(" + c15 + "; " + z1(S.c21) + ")+" +
                desnoBrojevi + "=" + z1(S.bcV) + Jed("mm"));
  Izlaz.Formula("A_(c,V)=h_(c,V)\\cdot b_(c,V)=" + z1(S.hcV) + "\\cdot" + z1(S.bcV) + "=" +
                Broj0(S.AcV) + Jed("mm") + "^2");
  Izlaz.Formula(
      "\\psi_(s,V)=min(1; 0,7+0,3\\cdot min(c_(2,1);c_(2,2))/(1,5c_1))=min(1; 0,7+0,3\\cdot" +
      z1(S.c2min) + "/" + c15 + ")=" + BrojZ(S.psisV, 3) +
      ",   \\psi_(h,V)=max(1; \\sqrt(1,5c_1/h))=max(1; \\sqrt(" + c15 + "/" + h +
      "))=" + BrojZ(S.psihV, 3));
  // S.cos2alfaV and S.sin2alfaV are printed in the places of cos²\alpha_V and (0.5 sin\alpha_V)².
  // At 90° they are 0 and 0.25, giving \psi_\alpha,V = 1/\sqrt(0.25) = 2; at 0° the factor is 1.
  Izlaz.Formula(
      "\\psi_(\\alpha,V)=max(1; 1/\\sqrt(cos^2\\alpha_V+(0,5sin\\alpha_V)^2))=max(1; 1/\\sqrt(" +
      BrojZ(S.cos2alfaV, 3) + "+" + BrojZ(S.sin2alfaV, 3) + "))=" + BrojZ(S.psialfaV, 3) +
      ",   \\psi_(ec,V)=1,0,   \\psi_(re,V)=1,0");
  Izlaz.Formula(
      "V_(Rk,c)=V_(Rk,c)^0\\cdot(A_(c,V))/(A_(c,V)^0)\\cdot\\psi_(s,V)\\cdot\\psi_(h,V)\\cdot\\psi_"
      "(\\alpha,V)=" +
      BrojZKN(S.VRkc0) + "\\cdot" + Broj0(S.AcV) + "/" + Broj0(S.AcV0) + "\\cdot" +
      BrojZ(S.psisV, 3) + "\\cdot" + BrojZ(S.psihV, 3) + "\\cdot" + BrojZ(S.psialfaV, 3) + "=" +
      BrojKN(S.VRkc) + Jed("kN"));
  // The calculation divides the edge resistance by the concrete factor gamaC alone.
  Izlaz.Formula("V_(Rd,c)=V_(Rk,c)/\\gamma_c=" + BrojZKN(S.VRkc) + "/" + t(U.GC) + "=" +
                BrojKN(S.VRdc) + Jed("kN"));
  IskoristenostKN(Izlaz, VEd + "/V_(Rd,c)", S.VEd, S.VRdc);
}

void NapisiSidraUVlaku(TIzlaz& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Naslov(1, "6. Sidra u vlaku (HRN EN 1992-4, 7.2.1)");
  // Without tension, the section ends after this note, so none of 6.1 to 6.5 is written, including
  // the cone figure. The figure in 8.5 is numbered with that in mind.
  if (!R.Vlak) {
    Izlaz.Odlomak(
        "U mjerodavnoj kombinaciji sidra nisu vlačna, pa provjere vlaka nisu mjerodavne.");
    return;
  }
  const std::string Q = BrojZKN(R.Q);
  std::string NEdg = "N_(Ed,g)=F_(T,Ed)+Q=" + BrojZKN(R.FTEd) + "+" + Q;
  // Case 'B' adds the second row force and counts Q twice. Example for the other cases: F_T,Ed =
  // 100 kN and Q = 10 kN give N_Ed,s = 55 kN and N_Ed,g = 110 kN.
  if (R.Slucaj == 'B')
    NEdg = "N_(Ed,g)=F_(T,1)+F_(T,2)+2Q=" + BrojZKN(R.FTEd) + "+" + UZagradi(BrojZKN(R.FT2)) +
           "+2\\cdot" + Q;
  Izlaz.Formula("Q=" + Q + Jed("kN") + ",   N_(Ed,s)=(F_(T,Ed)+Q)/2=(" + BrojZKN(R.FTEd) + "+" + Q +
                ")/2=" + BrojKN(R.NEds) + Jed("kN") + ",   " + NEdg + "=" + BrojKN(R.NEdg) +
                Jed("kN") + ",   n_v=" + std::to_string(R.nv));

  Izlaz.Naslov(2, "6.1 Slom čelika");
  // Example: f_ub = 800 and f_yb = 640 give 1.2·1.25 = 1.5, which is above 1.4. Steel failure uses
  // this factor, not \gamma_Mc.
  Izlaz.Formula("\\gamma_(Ms,N)=max(1,4; 1,2\\cdot f_ub/f_yb)=max(1,4; 1,2\\cdot" + t(U.Fub) + "/" +
                t(U.Fyb) + ")=" + BrojZ(R.gamaMsN, 2));
  Izlaz.Formula("N_(Rd,s)=(A_s\\cdot f_ub)/\\gamma_(Ms,N)=(" + t(U.As) + "\\cdot" + t(U.Fub) +
                ")/" + BrojZ(R.gamaMsN, 2) + "=" + BrojKN(R.NRds) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,s)/N_(Rd,s)", R.NEds, R.NRds);

  Izlaz.Naslov(2, "6.2 Čupanje");
  // Example: d_h = 60, t_h = 10 and d = 20 give d_h,ef = min(60; 80) = 60 mm and A_h = \pi/4·(3600
  // - 400) ≈ 2513 mm². The \gamma_Mc shown here divides pull-out, cone, splitting and blow-out;
  // edge failure and pry-out use \gamma_c only.
  Izlaz.Formula("d_(h,ef)=min(d_h; 6t_h+d)=min(" + t(U.Dh) + "; 6\\cdot" + t(U.Th) + "+" + t(U.D) +
                ")=" + z1(R.dhef) + Jed("mm") +
                ",   A_h=\\pi/4\\cdot(d_(h,ef)^2-d^2)=\\pi/4\\cdot(" + z1(R.dhef) + "^2-" + t(U.D) +
                "^2)=" + z1(R.Ah) + Jed("mm") + "^2,   \\gamma_Mc=\\gamma_c\\cdot\\gamma_inst=" +
                t(U.GC) + "\\cdot" + t(U.GInst) + "=" + BrojZ(R.gamaMc, 2));
  const std::string k2 = Broj1(R.k2);
  Izlaz.Formula("N_(Rk,p)=k_2\\cdot A_h\\cdot f_ck=" + k2 + "\\cdot" + z1(R.Ah) + "\\cdot" +
                t(U.Fck) + "=" + BrojZKN(R.NRkp) + Jed("kN"));
  Izlaz.Formula("N_(Rd,p)=N_(Rk,p)/\\gamma_Mc=" + BrojZKN(R.NRkp) + "/" + BrojZ(R.gamaMc, 2) + "=" +
                BrojKN(R.NRdp) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,s)/N_(Rd,p)", R.NEds, R.NRdp);

  Izlaz.Naslov(2, "6.3 Slom betonskog stošca");
  Izlaz.Slika(3, OpisSlike(4, 3));
  // The cone is checked against the group force N_Ed,g, while the steel and pull-out checks above
  // use the per-anchor N_Ed,s.
  NapisiStozac(Izlaz, R.Stozac, U, R, "N_(Rk,c)");
  Izlaz.Formula("N_(Rd,c)=N_(Rk,c)/\\gamma_Mc=" + BrojZKN(R.Stozac.NRkc) + "/" +
                BrojZ(R.gamaMc, 2) + "=" + BrojKN(R.Stozac.NRdc) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,g)/N_(Rd,c)", R.NEdg, R.Stozac.NRdc);

  Izlaz.Naslov(2, "6.4 Cijepanje betona");
  // The branches are tried in order, so a computed splitting check is printed even when U.ArmCij
  // is also set. Splitting reuses the cone's areas and factors, but starts from the smaller of
  // N_Rk,p and N_Rk,c^0.
  if (R.Cijepanje) {
    const TStozac& S = R.Stozac;
    // Example: h = 200, h_min = 100, h_ef = 100 and c_1 = 100 give min(2^(2/3) ≈ 1.587; max(1;
    // 2.5^(2/3) ≈ 1.842); 2) = 1.587.
    Izlaz.Formula("c_1=min(c_x; c_y)=min(" + z1(R.cx) + "; " + z1(R.cy) + ")=" + z1(R.cmin) +
                  Jed("mm") +
                  ",   \\psi_(h,sp)=min((h/h_min)^(2/3); max(1; ((h_ef+1,5c_1)/h_min)^(2/3)); "
                  "2)=min((" +
                  t(U.Hf) + "/" + t(U.Hmin) + ")^(2/3); max(1; ((" + t(U.Hef) + "+1,5\\cdot" +
                  z1(R.cmin) + ")/" + t(U.Hmin) + ")^(2/3)); 2)=" + BrojZ(R.psihsp, 3));
    Izlaz.Formula(
        "N_(Rk,sp)=min(N_(Rk,p); N_(Rk,c)^0)\\cdot(A_(c,N))/(A_(c,N)^0)\\cdot\\psi_(s,N)\\cdot"
        "\\psi_(re,N)\\cdot\\psi_(ec,N)\\cdot\\psi_(h,sp)=min(" +
        BrojZKN(R.NRkp) + "; " + BrojZKN(S.NRkc0) + ")\\cdot" + Broj0(S.AcN) + "/" + Broj0(S.AcN0) +
        "\\cdot" + BrojZ(S.psisN, 3) + "\\cdot" + BrojZ(S.psireN, 3) + "\\cdot" +
        BrojZ(S.psiecN, 3) + "\\cdot" + BrojZ(R.psihsp, 3) + "=" + BrojKN(R.NRksp) + Jed("kN"));
    Izlaz.Formula("N_(Rd,sp)=N_(Rk,sp)/\\gamma_Mc=" + BrojZKN(R.NRksp) + "/" + BrojZ(R.gamaMc, 2) +
                  "=" + BrojKN(R.NRdsp) + Jed("kN"));
    IskoristenostKN(Izlaz, "N_(Ed,g)/N_(Rd,sp)", R.NEdg, R.NRdsp);
  } else if (U.ArmCij) {
    Izlaz.Odlomak(
        "Provjera nije potrebna: predviđena je armatura za preuzimanje sila cijepanja koja "
        "ograničava širinu pukotine na 0,3 mm (unos korisnika, HRN EN 1992-4, 7.2.1.7).");
  } else {
    Izlaz.Odlomak(
        "Provjera nije potrebna: zadovoljeni su uvjeti c \\ge  1,2·c_cr,sp i h \\ge  h_min.");
  }

  Izlaz.Naslov(2, "6.5 Izboj bočne strane");
  const TIzboj& B = R.Izboj;
  // Blow-out is written only when B.Potrebna is set. Its check uses its own force B.NEd, and
  // \psi_g,Nb and A_c,Nb are quoted as stored, without a formula.
  if (B.Potrebna) {
    Izlaz.Odlomak("Provjera je potrebna jer je c \\le  0,5 h_ef (mjerodavan rub u smjeru " +
                  std::string(B.Smjer) + ").");
    const std::string k5 = Broj1(B.k5);
    Izlaz.Formula("c_1=" + z1(B.c1) + Jed("mm") + ",   c_2=" + z1(B.c2) + Jed("mm") +
                  ",   N_(Rk,cb)^0=k_5\\cdot c_1\\cdot\\sqrt(A_h)\\cdot\\sqrt(f_ck)=" + k5 +
                  "\\cdot" + z1(B.c1) + "\\cdot\\sqrt(" + z1(R.Ah) + ")\\cdot\\sqrt(" + t(U.Fck) +
                  ")=" + BrojZKN(B.NRkcb0) + Jed("kN"));
    // Example: c_1 = 50 mm gives A_c,Nb^0 = 200² = 40000 mm². With c_2 = 50 mm, \psi_s,Nb = 0.7 +
    // 0.3·50/100 = 0.85.
    Izlaz.Formula("A_(c,Nb)^0=(4c_1)^2=(4\\cdot" + z1(B.c1) + ")^2=" + Broj0(B.AcNb0) + Jed("mm") +
                  "^2,   A_(c,Nb)=" + Broj0(B.AcNb) + Jed("mm") + "^2");
    Izlaz.Formula("\\psi_(s,Nb)=min(1; 0,7+0,3\\cdot c_2/(2c_1))=min(1; 0,7+0,3\\cdot" + z1(B.c2) +
                  "/(2\\cdot" + z1(B.c1) + "))=" + BrojZ(B.psisNb, 3) +
                  ",   \\psi_(g,Nb)=" + BrojZ(B.psigNb, 3) + ",   \\psi_(ec,Nb)=1,0");
    Izlaz.Formula(
        "N_(Rd,cb)=(N_(Rk,cb)^0\\cdot A_(c,Nb)/A_(c,Nb)^0\\cdot\\psi_(s,Nb)\\cdot\\psi_(g,Nb))/"
        "\\gamma_Mc=(" +
        BrojZKN(B.NRkcb0) + "\\cdot" + Broj0(B.AcNb) + "/" + Broj0(B.AcNb0) + "\\cdot" +
        BrojZ(B.psisNb, 3) + "\\cdot" + BrojZ(B.psigNb, 3) + ")/" + BrojZ(R.gamaMc, 2) + "=" +
        BrojKN(B.NRdcb) + Jed("kN"));
    IskoristenostKN(Izlaz, "N_Ed/N_(Rd,cb)", B.NEd, B.NRdcb);
  } else {
    Izlaz.Odlomak("Provjera nije potrebna: udaljenost sidara od ruba veća je od 0,5 h_ef.");
  }
}

void NapisiMomentSpoja(TIzlaz& Izlaz, const TRez& R) {
  Izlaz.Naslov(1, "7. Moment nosivosti spoja (HRN EN 1993-1-8, tablica 6.7)");
  // Only under tension is the tension-side resistance F_T,Rd derived here; otherwise only F_C,Rd
  // is quoted.
  if (R.Vlak) {
    Izlaz.Odlomak(
        "Nosivost vlačne strane jednaka je najmanjoj vrijednosti nosivosti ploče i sidara, "
        "pojasnice te betona (stožac, čupanje, cijepanje, izboj; umanjeno za silu odvajanja kada "
        "se pojavljuje):");
    // The anchors' share F_a and its candidates: the cone of the row (in case B the row's part
    // of the group cone), pull-out, splitting, blow-out and steel of two anchors.
    std::string oznake = R.Slucaj == 'B' ? "N_(Rd,c)\\cdot F_(T,1)/(F_(T,1)+F_(T,2))" : "N_(Rd,c)";
    // oznake and vrijednosti are appended together, so each label stays paired with its value. The
    // splitting and blow-out candidates join only when those checks were made in section 6.
    std::string vrijednosti = BrojKN(R.FaC);
    oznake += "; 2N_(Rd,p)";
    vrijednosti += "; " + BrojKN(R.FaP);
    if (R.Cijepanje) {
      oznake += "; N_(Rd,sp)";
      vrijednosti += "; " + BrojKN(R.NRdsp);
    }
    if (R.Izboj.Potrebna) {
      oznake += "; N_(Rd,cb)";
      vrijednosti += "; " + BrojKN(R.Izboj.NRdcb);
    }
    oznake += "; 2N_(Rd,s)";
    vrijednosti += "; " + BrojKN(R.FaS);
    // With R.Odvajanje, the minimum is divided by 1 plus R.QKoef, which is printed as Q/F_T,Ed.
    // Example: a minimum of 120 kN and Q/F_T,Ed = 0.2 give F_a = 100 kN.
    if (R.Odvajanje)
      Izlaz.Formula("F_a=min(" + oznake + ")/(1+Q/F_(T,Ed))=min(" + vrijednosti + ")/(1+" +
                    BrojZ(R.QKoef, 3) + ")=" + BrojKN(R.Fa) + Jed("kN"));
    else
      Izlaz.Formula("F_a=min(" + oznake + ")=min(" + vrijednosti + ")=" + BrojKN(R.Fa) + Jed("kN"));
    Izlaz.Formula("F_(T,Rd)=min(F_a; \\Sigma F_(t,Rd); F_(C,fc,Rd); F_(T,pl,Rd))=min(" +
                  BrojKN(R.Fa) + "; " + BrojKN(R.SigmaFtRd) + "; " + BrojKN(R.FTfcRd) + "; " +
                  BrojKN(R.FTplRd) + ")=" + BrojKN(R.FTRd) + Jed("kN") +
                  ",   F_(C,Rd)=" + BrojKN(R.FCRd) + Jed("kN"));
  } else {
    Izlaz.Formula("F_(C,Rd)=" + BrojKN(R.FCRd) + Jed("kN"));
  }
  // With no moment, the resistance formula and its utilisation line are both skipped.
  if (R.MEd > 0) {
    const std::string MjRd = BrojKNm(R.MjRd) + Jed("kNm");
    const std::string FT = BrojZKN(R.FTRd), FC = BrojZKN(R.FCRd), z = BrojZ(R.z, 1),
                      zT = BrojZ(R.zT, 1), zC = BrojZ(R.zC, 1), M = BrojZKNm(R.MEd) + "\\cdot10^3";
    const std::string N = UZagradi(BrojZKN(R.N));
    // The load case chooses which side limits the joint. Any other letter writes no formula, but
    // the utilisation line below is still written.
    switch (R.Slucaj) {
      case 'A': {
        // Each side's limit; a denominator at or below zero (the boundary of the load case)
        // leaves that side without a limit.
        std::vector<std::string> oznake, vrijednosti;
        // An unlimited side writes its denominator note and adds nothing to the lists, so when
        // both sides are unlimited no M_j,Rd line appears. Example: a denominator of 1 +
        // z_C·N/M_Ed = 1.3 divides F_T,Rd·z by 1.3.
        const auto strana = [&](const std::string& ozn, const std::string& formula,
                                const std::string& brojnik, const std::string& nazivnik,
                                bool ogranicen, double vrijednost) {
          if (!ogranicen) {
            Izlaz.Formula(ozn + ": " + nazivnik + "  \\le 0, bez ograničenja");
            return;
          }
          Izlaz.Formula(ozn + "=" + formula + "=(" + brojnik + ")/(" + nazivnik +
                        ")=" + BrojZKNm(vrijednost) + Jed("kNm"));
          oznake.push_back(ozn);
          vrijednosti.push_back(BrojZKNm(vrijednost));
        };
        strana("M_(j,T)", "(F_(T,Rd)\\cdot z)/(1+z_C\\cdot N/M_Ed)", FT + "\\cdot" + z,
               "1+" + zC + "\\cdot" + N + "/(" + M + ")", R.MjTOgranicen, R.MjT);
        strana("M_(j,C)", "(F_(C,Rd)\\cdot z)/(1-z_T\\cdot N/M_Ed)", FC + "\\cdot" + z,
               "1-" + zT + "\\cdot" + N + "/(" + M + ")", R.MjCOgranicen, R.MjC);
        // Example: M_j,T = 50 and M_j,C = 80 kNm print min(50; 80). The result shown is R.MjRd,
        // which is not recomputed here.
        if (oznake.size() == 2)
          Izlaz.Formula("M_(j,Rd)=min(M_(j,T); M_(j,C))=min(" + vrijednosti[0] + "; " +
                        vrijednosti[1] + ")=" + MjRd);
        else if (oznake.size() == 1)
          Izlaz.Formula("M_(j,Rd)=" + oznake[0] + "=" + MjRd);
        break;
      }
      case 'B':
        Izlaz.Formula("M_(j,Rd)=(F_(T,Rd)\\cdot z)/(1+z_T\\cdot N/M_Ed)=(" + FT + "\\cdot" + z +
                      ")/(1+" + zT + "\\cdot" + N + "/(" + M + "))=" + MjRd);
        break;
      case 'C':
        Izlaz.Formula("M_(j,Rd)=(F_(C,Rd)\\cdot z)/(1+z_C\\cdot|N|/M_Ed)=(" + FC + "\\cdot" + z +
                      ")/(1+" + zC + "\\cdot" + BrojZKN(R.NcEd) + "/(" + M + "))=" + MjRd);
        break;
      default:
        break;
    }
    NapisiIskoristenost(Izlaz, "M_Ed/M_(j,Rd)", BrojKNm(R.MEd) + "/" + BrojKNm(R.MjRd), R.MEd,
                        R.MjRd);
  } else {
    Izlaz.Odlomak("Moment u spoju jednak je nuli, pa provjera momenta nosivosti nije mjerodavna.");
  }
}

void NapisiPosmik(TIzlaz& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Naslov(1, "8. Posmik");
  Izlaz.Naslov(2, "8.1 Trenje i sidra (HRN EN 1993-1-8, 6.2.2)");
  // Friction acts only with a compressive axial force N_c,Ed.
  Izlaz.Formula("N_(c,Ed)=max(0; -N)=max(0; " + BrojZKN(-R.N) + ")=" + BrojZKN(R.NcEd) + Jed("kN") +
                ",   F_(f,Rd)=C_(f,d)\\cdot N_(c,Ed)=" + t(U.Cfd) + "\\cdot" + BrojZKN(R.NcEd) +
                "=" + BrojKN(R.FfRd) + Jed("kN"));
  Izlaz.Odlomak(
      "Nosivost ploče na pritisak po omotaču rupe sidra (tablica 3.4), posmik djeluje u smjeru x:");
  const std::string d0 = t(U.D0), alfad = BrojZ(R.alfad, 3), alfab = BrojZ(R.alfab, 3);
  // Example: e_x = 40, d_0 = 22 and a_x = 100 give \alpha_d = min(0.606; 2.78) = 0.606, which
  // \alpha_b then caps by f_ub/f_u,P and by 1.
  Izlaz.Formula("\\alpha_d=min(e_x/(3d_0); (2a_x)/(3d_0)-1/4)=min(" + z1(R.ex) + "/(3\\cdot" + d0 +
                "); (2\\cdot" + t(U.Ax) + ")/(3\\cdot" + d0 + ")-1/4)=" + alfad +
                ",   \\alpha_b=min(\\alpha_d; f_ub/f_(u,P); 1)=min(" + alfad + "; " + t(U.Fub) +
                "/" + t(U.FuP) + "; 1)=" + alfab);
  const std::string k1 = BrojZ(R.k1b, 3);
  // puta08 is appended to both the symbolic and the numeric part, so the factor shows in each.
  // Example: e = 40, w = 100 and d_0 = 22 give min(3.39; 4.66; 2.5) = 2.5, which becomes 2.0 with
  // the larger hole.
  const std::string puta08 = R.RupaVecaOdNormalne ? "\\cdot0,8" : "";
  Izlaz.Formula("k_1=max(0; min(2,8e/d_0-1,7; 1,4w/d_0-1,7; 2,5))" + puta08 +
                "=max(0; min(2,8\\cdot" + z1(R.e) + "/" + d0 + "-1,7; 1,4\\cdot" + z1(R.w) + "/" +
                d0 + "-1,7; 2,5))" + puta08 + "=" + k1);
  if (R.RupaVecaOdNormalne)
    Izlaz.Odlomak(
        "Rupa je veća od normalne rupe (d + 2 mm do M24, d + 3 mm iznad), pa je k_1 "
        "umanjen faktorom 0,8.");
  Izlaz.Formula(
      "F_(1,vb,Rd)=F_(b,Rd)=(k_1\\cdot\\alpha_b\\cdot f_(u,P)\\cdot d\\cdot t_p)/"
      "\\gamma_M2=(" +
      k1 + "\\cdot" + alfab + "\\cdot" + t(U.FuP) + "\\cdot" + t(U.D) + "\\cdot" + t(U.Tp) + ")/" +
      t(U.GM2) + "=" + BrojKN(R.F1vbRd) + Jed("kN"));
  const std::string alfabc = BrojZ(R.alfabc, 3);
  // Example: f_yb = 640 gives \alpha_bc = 0.44 - 0.192 = 0.248.
  Izlaz.Formula("\\alpha_bc=0,44-0,0003\\cdot f_yb=0,44-0,0003\\cdot" + t(U.Fyb) + "=" + alfabc +
                ",   F_(2,vb,Rd)=(\\alpha_bc\\cdot f_ub\\cdot A_s)/\\gamma_M2=(" + alfabc +
                "\\cdot" + t(U.Fub) + "\\cdot" + t(U.As) + ")/" + t(U.GM2) + "=" +
                BrojKN(R.F2vbRd) + Jed("kN"));
  const std::string nV = std::to_string(R.nV);
  Izlaz.Formula("n_V=" + nV +
                " (sidra koja preuzimaju posmik),   F_(vb,Rd)=min(F_(1,vb,Rd); F_(2,vb,Rd))=min(" +
                BrojKN(R.F1vbRd) + "; " + BrojKN(R.F2vbRd) + ")=" + BrojKN(R.FvbRd) + Jed("kN"));
  // Friction and the bearing resistance of the n_V anchors add. Without compression, F_f,Rd is 0
  // and only the anchors carry V_Ed.
  Izlaz.Formula("F_(v,Rd)=F_(f,Rd)+n_V\\cdot F_(vb,Rd)=" + BrojKN(R.FfRd) + "+" + nV + "\\cdot" +
                BrojKN(R.FvbRd) + "=" + BrojKN(R.FvRd) + Jed("kN"));
  IskoristenostKN(Izlaz, "V_Ed/F_(v,Rd)", R.VEd, R.FvRd);
  Izlaz.Odlomak(
      "Interakcija vlaka i posmika u sidru (tablica 3.4), uz F_(v,Ed)=V_(Ed,s) i "
      "F_(t,Ed)=N_(Ed,s):");
  const std::string vijak = "F_(v,Ed)/F_(vb,Rd)+F_(t,Ed)/(1,4\\cdot F_(t,Rd))";
  // When a force is present against a resistance that BezNosivosti flags, the division is not
  // printed; if both cases hold, F_vb,Rd is the one named. V_Ed,s comes from 8.2 and N_Ed,s from
  // section 6.
  if ((R.VEds > 0 && BezNosivosti(R.FvbRd)) || (R.NEds > 0 && BezNosivosti(R.FtRd)))
    Izlaz.Formula(vijak + ": " + (R.VEds > 0 && BezNosivosti(R.FvbRd) ? "F_(vb,Rd)" : "F_(t,Rd)") +
                  "=0: nosivost iscrpljena, \\eta>1");
  else
    Izlaz.Formula(vijak + "=" + BrojKN(R.VEds) + "/" + BrojKN(R.FvbRd) + "+" + BrojKN(R.NEds) +
                  "/(1,4\\cdot" + BrojKN(R.FtRd) + ")=" + TekstOmjera(R.InterakcijaVijak) +
                  Relacija(R.InterakcijaVijak));
  Izlaz.Odlomak("Provjera: " + StatusProvjere(R.InterakcijaVijak) + ".");

  Izlaz.Naslov(2, "8.2 Sidra prema HRN EN 1992-4 (7.2.2)");
  // Example: V_Ed = 50 kN and F_f,Rd = 20 kN give V_Ed,sid = 30 kN; with F_f,Rd = 60 kN, the max
  // keeps 0.
  if (U.Trenje) {
    Izlaz.Odlomak("Na sidra se raspodjeljuje posmik umanjen za trenje (izbor korisnika):");
    Izlaz.Formula("V_(Ed,sid)=max(0; V_Ed-F_(f,Rd))=max(0; " + BrojKN(R.VEd) + "-" +
                  BrojKN(R.FfRd) + ")=" + BrojKN(R.VEdsid) + Jed("kN"));
  } else {
    Izlaz.Odlomak("Trenje se pri provjeri sidara prema betonu zanemaruje (na strani sigurnosti):");
    Izlaz.Formula("V_(Ed,sid)=V_Ed=" + BrojKN(R.VEdsid) + Jed("kN"));
  }
  // n is the same R.nV printed in 8.1, so both sections split the shear over the same number of
  // anchors.
  Izlaz.Formula("n=" + nV + ",   V_(Ed,s)=V_(Ed,sid)/n=" + BrojZKN(R.VEdsid) + "/" + nV + "=" +
                BrojKN(R.VEds) + Jed("kN"));
  Izlaz.Odlomak("Dopušteni promjer rupe za sudjelovanje svih sidara prema tablici 6.1 iznosi " +
                Broj0(R.df) + " mm; promjer rupe u ploči je " + Broj0(U.D0) + " mm.");

  Izlaz.Naslov(2, "8.3 Slom čelika");
  const std::string gMsV = BrojZ(R.gamaMsV, 2);
  // When R.gamaMsVStalan is set, the stored factor is quoted with its condition. Otherwise, for
  // example, f_ub = 800 and f_yb = 640 give max(1.25; 1.25) = 1.25.
  if (R.gamaMsVStalan)
    Izlaz.Formula("\\gamma_(Ms,V)=" + gMsV + " (f_ub > 800 MPa ili f_yb/f_ub > 0,8)");
  else
    Izlaz.Formula("\\gamma_(Ms,V)=max(1,25; f_ub/f_yb)=max(1,25; " + t(U.Fub) + "/" + t(U.Fyb) +
                  ")=" + gMsV);
  if (R.SKrakom) {
    Izlaz.Odlomak(
        "Podlivka je deblja od d/2 (ili slabija od 30 MPa), pa se računa posmik s krakom sile:");
    // Example: d = 20, t_g = 30 and t_p = 20 give l_a = 10 + 30 + 10 = 50 mm.
    Izlaz.Formula("l_a=0,5d+t_g+0,5t_p=0,5\\cdot" + t(U.D) + "+" + t(U.Tg) + "+0,5\\cdot" +
                  t(U.Tp) + "=" + z1(R.la) + Jed("mm"));
    const std::string ds = BrojZ(R.ds, 2);
    // Example: A_s = 245 mm² gives d_s = \sqrt(980/\pi) ≈ 17.66 mm and W_el ≈ 541 mm³.
    Izlaz.Formula("d_s=\\sqrt(4A_s/\\pi)=\\sqrt(4\\cdot" + t(U.As) + "/\\pi)=" + ds + Jed("mm") +
                  " (promjer napregnutog presjeka)");
    Izlaz.Formula("W_el=(\\pi d_s^3)/32=(\\pi\\cdot" + ds + "^3)/32=" + z1(R.Wel) + Jed("mm") +
                  "^3,   M_(Rk,s)^0=1,2\\cdot W_el\\cdot f_ub=1,2\\cdot" + z1(R.Wel) + "\\cdot" +
                  t(U.Fub) + "=" + BrojZKNm(R.MRks0) + Jed("kNm"));
    // The max holds M_Rk,s at 0 once N_Ed,s reaches N_Rd,s, so V_Rk,s below drops to 0 as well.
    Izlaz.Formula("M_(Rk,s)=M_(Rk,s)^0\\cdot max(0; 1-N_(Ed,s)/N_(Rd,s))=" + BrojZKNm(R.MRks0) +
                  "\\cdot max(0; 1-" + BrojZKN(R.NEds) + "/" + BrojZKN(R.NRds) +
                  ")=" + BrojZKNm(R.MRks) + Jed("kNm"));
    Izlaz.Formula("V_(Rk,s)=(\\alpha_M\\cdot M_(Rk,s))/l_a=" + t(U.AlfaM) + "\\cdot" +
                  BrojZKNm(R.MRks) + "\\cdot10^6/" + z1(R.la) + "=" + BrojZKN(R.VRks) + Jed("kN"));
  } else {
    Izlaz.Odlomak(
        "Podlivka nije deblja od d/2 i čvrstoće je barem 30 MPa, pa se računa posmik bez kraka "
        "sile:");
    Izlaz.Formula("k_6=" + Broj1(R.k6) +
                  (R.k6Do500 ? " (f_ub \\le 500 MPa)" : " (f_ub > 500 MPa)") +
                  ",   V_(Rk,s)=k_6\\cdot A_s\\cdot f_ub=" + Broj1(R.k6) + "\\cdot" + t(U.As) +
                  "\\cdot" + t(U.Fub) + "=" + BrojZKN(R.VRks) + Jed("kN"));
  }
  Izlaz.Formula("V_(Rd,s)=V_(Rk,s)/\\gamma_(Ms,V)=" + BrojZKN(R.VRks) + "/" + gMsV + "=" +
                BrojKN(R.VRds) + Jed("kN"));
  IskoristenostKN(Izlaz, "V_(Ed,s)/V_(Rd,s)", R.VEds, R.VRds);

  Izlaz.Naslov(2, "8.4 Odlom betona iza sidra");
  // Pry-out prints the whole cone derivation again from R.StozacCp, under the same N_(Rk,c) label,
  // before multiplying by k_8.
  NapisiStozac(Izlaz, R.StozacCp, U, R, "N_(Rk,c)");
  Izlaz.Formula("k_8=" + Broj1(R.k8) + ",   V_(Rk,cp)=k_8\\cdot N_(Rk,c)=" + Broj1(R.k8) +
                "\\cdot" + BrojZKN(R.StozacCp.NRkc) + "=" + BrojZKN(R.VRkcp) + Jed("kN"));
  // Pry-out, a concrete failure in shear, is divided by gamaC alone.
  Izlaz.Formula("V_(Rd,cp)=V_(Rk,cp)/\\gamma_c=" + BrojZKN(R.VRkcp) + "/" + t(U.GC) + "=" +
                BrojKN(R.VRdcp) + Jed("kN"));
  // Pry-out is compared with the group shear V_Ed,sid, while the steel check above uses the
  // per-anchor V_Ed,s.
  IskoristenostKN(Izlaz, "V_(Ed,sid)/V_(Rd,cp)", R.VEdsid, R.VRdcp);

  Izlaz.Naslov(2, "8.5 Slom ruba betona u smjeru posmika (x)");
  // Without a tension side the cone figure is left out and this one is the fourth.
  Izlaz.Slika(5, OpisSlike(R.Vlak ? 5 : 4, 5));
  Izlaz.Odlomak("Na strani sigurnosti, red sidara najbliži rubu preuzima cijelu posmičnu silu.");
  // The label only names the force; the value checked is R.RubX.VEd. The side edge below uses
  // R.RubY.VEd under its own label.
  NapisiSlomRuba(Izlaz, R.RubX, U, "V_(Ed,sid)");
  Izlaz.Naslov(2, "8.6 Slom bočnog ruba (posmik paralelan s rubom, \\alpha_V = 90°)");
  // Along the edge the anchors at the face take half of the shear.
  Izlaz.Formula("V_(Ed,y)=V_(Ed,sid)/2=" + BrojZKN(R.VEdsid) + "/2=" + BrojKN(R.RubY.VEd) +
                Jed("kN"));
  NapisiSlomRuba(Izlaz, R.RubY, U, "V_(Ed,y)");
}
