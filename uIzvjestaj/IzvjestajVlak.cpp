// The anchors in tension in the report: steel, pull-out, concrete cone, splitting and blow-out
// to HRN EN 1992-4, 7.2.1, and the moment resistance of the joint (HRN EN 1993-1-8, table 6.7).
#include <vector>

#include "DijeloviIzvjestaja.h"
#include "Konstante.h"
#include "TekstoviIzvjestaja.h"

namespace {
// Short wrappers keep the long formula strings readable: t formats input values through BrojTocno,
// and z1 formats derived lengths and areas through BrojZ with the argument 1.
std::string t(double x) {
  return BrojTocno(x);
}
std::string z1(double x) {
  return BrojZ(x, 1);
}

// Builds the "Ed/Rd" text from BrojKN of both forces and also passes the unrounded doubles on to
// NapisiIskoristenost, so the printed text and the compared values come from the same two numbers.
void IskoristenostKN(TIzlaz& Izlaz, const std::string& oznaka, double Ed, double Rd) {
  NapisiIskoristenost(Izlaz, oznaka, BrojKN(Ed) + "/" + BrojKN(Rd), Ed, Rd);
}

// Steel failure of one anchor.
void NapisiSlomCelikaVlak(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Slom čelika");
  // Only the result R.gamaMsN comes from the computation; the max expression is printed around the
  // input strengths. For example, f_ub=800 and f_yb=640 give 1,2·800/640=1,5, so the factor is
  // max(1,4; 1,5)=1,5.
  Izlaz.Formula("\\gamma_(Ms,N)=max(1,4; 1,2\\cdot f_ub/f_yb)=max(1,4; 1,2\\cdot" + t(U.Fub) + "/" +
                t(U.Fyb) + ")=" + BrojZ(R.gamaMsN, 2));
  // With a cut thread, the factor R.kNavoj appears in the printed expression; without one the
  // factor is left out. Both branches end with the same R.NRds.
  if (U.RezaniNavoj)
    Izlaz.Formula("N_(Rd,s)=k_n\\cdot(A_s\\cdot f_ub)/\\gamma_(Ms,N)=" + BrojTocno(R.kNavoj) +
                  "\\cdot(" + t(U.As) + "\\cdot" + t(U.Fub) + ")/" + BrojZ(R.gamaMsN, 2) + "=" +
                  BrojKN(R.NRds) + Jed("kN"));
  else
    Izlaz.Formula("N_(Rd,s)=(A_s\\cdot f_ub)/\\gamma_(Ms,N)=(" + t(U.As) + "\\cdot" + t(U.Fub) +
                  ")/" + BrojZ(R.gamaMsN, 2) + "=" + BrojKN(R.NRds) + Jed("kN"));
  // Steel and pull-out are checked against the force of one anchor, N_Ed,s. The cone and splitting
  // checks use the group force N_Ed,g.
  IskoristenostKN(Izlaz, "N_(Ed,s)/N_(Rd,s)", R.NEds, R.NRds);
}

// Pull-out of one anchor, with the head that bears.
void NapisiCupanje(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Čupanje");
  // The bearing head is capped at 6t_h+d. For example, d_h=40, t_h=5 and d=20 give min(40; 50)=40
  // mm and A_h=π/4·(1600−400)≈942,5 mm². The γ_Mc printed here is the divisor that cone, splitting
  // and blow-out reuse below.
  Izlaz.Formula("d_(h,ef)=min(d_h; 6t_h+d)=min(" + t(U.Dh) + "; 6\\cdot" + t(U.Th) + "+" + t(U.D) +
                ")=" + z1(R.dhef) + Jed("mm") +
                ",   A_h=\\pi/4\\cdot(d_(h,ef)^2-d^2)=\\pi/4\\cdot(" + z1(R.dhef) + "^2-" + t(U.D) +
                "^2)=" + z1(R.Ah) + Jed("mm") + "^2,   \\gamma_Mc=\\gamma_c\\cdot\\gamma_inst=" +
                t(U.GC) + "\\cdot" + t(U.GInst) + "=" + BrojZ(R.gamaMc, 2));
  // k2 comes from the same FaktoriStoscaICupanja source that NapisiStozac uses for k1, so both
  // factors follow the same input U.
  const std::string k2 = Broj1(FaktoriStoscaICupanja(U).k2);
  Izlaz.Formula("N_(Rk,p)=k_2\\cdot A_h\\cdot f_ck=" + k2 + "\\cdot" + z1(R.Ah) + "\\cdot" +
                t(U.Fck) + "=" + BrojZKN(R.NRkp) + Jed("kN"));
  Izlaz.Formula("N_(Rd,p)=N_(Rk,p)/\\gamma_Mc=" + BrojZKN(R.NRkp) + "/" + BrojZ(R.gamaMc, 2) + "=" +
                BrojKN(R.NRdp) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,s)/N_(Rd,p)", R.NEds, R.NRdp);
}

// The concrete cone of the row, or of the group in case B.
void NapisiStozacVlak(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Slom betonskog stošca");
  Izlaz.Skica(3);
  // The shared cone derivation is printed under the label passed in. It stops at the
  // characteristic value, so the design step and the utilisation follow here.
  NapisiStozac(Izlaz, R.Stozac, U, R, "N_(Rk,c)");
  Izlaz.Formula("N_(Rd,c)=N_(Rk,c)/\\gamma_Mc=" + BrojZKN(R.Stozac.NRkc) + "/" +
                BrojZ(R.gamaMc, 2) + "=" + BrojKN(R.Stozac.NRdc) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,g)/N_(Rd,c)", R.NEdg, R.Stozac.NRdc);
}

// Splitting, or why it needs no check.
void NapisiCijepanje(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Cijepanje betona");
  // R.Cijepanje is tested first, so the full check is printed whenever it is set, even if U.ArmCij
  // is also true. Only when no check is needed does the text distinguish reinforcement from the
  // edge and thickness conditions.
  if (R.Cijepanje) {
    const TStozac& S = R.Stozac;
    // Example: h=200, h_min=100, h_ef=100 and c_1=100 give (2)^(2/3)≈1,587 and max(1;
    // (250/100)^(2/3))≈1,842. The factor is then min(1,587; 1,842; 2)=1,587.
    Izlaz.Formula("c_1=min(c_x; c_y)=min(" + z1(R.Raspored.cx) + "; " + z1(R.Raspored.cy) +
                  ")=" + z1(R.cmin) + Jed("mm") +
                  ",   \\psi_(h,sp)=min((h/h_min)^(2/3); max(1; ((h_ef+1,5c_1)/h_min)^(2/3)); "
                  "2)=min((" +
                  t(U.Hf) + "/" + t(U.Hmin) + ")^(2/3); max(1; ((" + t(U.Hef) + "+1,5\\cdot" +
                  z1(R.cmin) + ")/" + t(U.Hmin) + ")^(2/3)); 2)=" + BrojZ(R.psihsp, 3));
    // The area ratio and the ψ factors are read from R.Stozac, so this formula repeats the cone's
    // values printed just before. Only ψ_h,sp and the min with N_Rk,p are new.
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
}

// Blow-out at the governing side face, or why it needs no check.
void NapisiIzboj(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Izboj bočne strane");
  const TIzboj& B = R.Izboj;
  // When B.Potrebna is false, no blow-out values are printed. NapisiNosivostVlacneStrane uses the
  // same flag to decide whether N_Rd,cb enters F_a.
  if (B.Potrebna) {
    Izlaz.Odlomak("Provjera je potrebna jer je c \\le  0,5 h_ef (mjerodavan rub u smjeru " +
                  std::string(B.Smjer) + ").");
    // Unlike k1 and k2, k5 comes from FaktoriBetona and depends on U.Rasp.
    const std::string k5 = Broj1(FaktoriBetona(U.Rasp).k5);
    // Example, with k5=8,7 taken only for illustration: c_1=50, A_h=942,5 and f_ck=25 give
    // 8,7·50·30,70·5≈66 770 N, about 66,8 kN.
    Izlaz.Formula("c_1=" + z1(B.c1) + Jed("mm") + ",   c_2=" + z1(B.c2) + Jed("mm") +
                  ",   N_(Rk,cb)^0=k_5\\cdot c_1\\cdot\\sqrt(A_h)\\cdot\\sqrt(f_ck)=" + k5 +
                  "\\cdot" + z1(B.c1) + "\\cdot\\sqrt(" + z1(R.Ah) + ")\\cdot\\sqrt(" + t(U.Fck) +
                  ")=" + BrojZKN(B.NRkcb0) + Jed("kN"));
    // With c_1=50 the reference area is (200)²=40 000 mm². A_(c,Nb) is shown only as the computed
    // value, without an expression.
    Izlaz.Formula("A_(c,Nb)^0=(4c_1)^2=(4\\cdot" + z1(B.c1) + ")^2=" + Broj0(B.AcNb0) + Jed("mm") +
                  "^2,   A_(c,Nb)=" + Broj0(B.AcNb) + Jed("mm") + "^2");
    // Example: c_2=40 and c_1=50 give 0,7+0,3·40/100=0,82, below the cap of 1. ψ_g,Nb is shown
    // only as its value.
    Izlaz.Formula("\\psi_(s,Nb)=min(1; 0,7+0,3\\cdot c_2/(2c_1))=min(1; 0,7+0,3\\cdot" + z1(B.c2) +
                  "/(2\\cdot" + z1(B.c1) + "))=" + BrojZ(B.psisNb, 3) +
                  ",   \\psi_(g,Nb)=" + BrojZ(B.psigNb, 3));
    // The anchors at the face carry F1 >= F2; their resultant lies eN off their centre.
    if (B.eN > 0)
      Izlaz.Formula("e_N=(F_1-F_2)/(F_1+F_2)\\cdot a_x=" + z1(B.eN) + Jed("mm") +
                    ",   \\psi_(ec,Nb)=1/(1+2e_N/(4c_1))=1/(1+2\\cdot" + z1(B.eN) + "/(4\\cdot" +
                    z1(B.c1) + "))=" + BrojZ(B.psiecNb, 3) + " (HRN EN 1992-4, 7.2.1.8)");
    else
      Izlaz.Formula("e_N=0" + Jed("mm") +
                    " (sidra uz rub jednako opterećena),   \\psi_(ec,Nb)=" + BrojZ(B.psiecNb, 3));
    // The characteristic resistance and the division by γ_Mc are printed in one line, unlike the
    // other failure modes, which print N_Rk and N_Rd separately.
    Izlaz.Formula(
        "N_(Rd,cb)=(N_(Rk,cb)^0\\cdot A_(c,Nb)/A_(c,Nb)^0\\cdot\\psi_(s,Nb)\\cdot\\psi_(g,Nb)\\cdot"
        "\\psi_(ec,Nb))/\\gamma_Mc=(" +
        BrojZKN(B.NRkcb0) + "\\cdot" + Broj0(B.AcNb) + "/" + Broj0(B.AcNb0) + "\\cdot" +
        BrojZ(B.psisNb, 3) + "\\cdot" + BrojZ(B.psigNb, 3) + "\\cdot" + BrojZ(B.psiecNb, 3) + ")/" +
        BrojZ(R.gamaMc, 2) + "=" + BrojKN(B.NRdcb) + Jed("kN"));
    // Blow-out is compared with B.NEd, the force of the anchors at the governing face, not with
    // N_Ed,s or N_Ed,g.
    IskoristenostKN(Izlaz, "N_Ed/N_(Rd,cb)", B.NEd, B.NRdcb);
  } else {
    Izlaz.Odlomak("Provjera nije potrebna: udaljenost sidara od ruba veća je od 0,5 h_ef.");
  }
}

// The resistance of the tension side: the anchors' share F_a with its candidates (the cone of
// the row, in case B the row's part of the group cone, pull-out, splitting, blow-out and steel
// of two anchors), reduced for prying, and the smallest of it and the plate's and column's.
void NapisiNosivostVlacneStrane(TIzlazIzvjestaja& Izlaz, const TRez& R) {
  Izlaz.Odlomak(
      "Nosivost vlačne strane jednaka je najmanjoj vrijednosti nosivosti ploče i sidara, "
      "pojasnice te betona (stožac, čupanje, cijepanje, izboj; umanjeno za silu odvajanja kada "
      "se pojavljuje):");
  // In case B only the row's share of the group cone F_T,1/(F_T,1+F_T,2) is the label; the value
  // is R.FaC in every case. Pull-out and steel carry 2· because a row holds two anchors. Labels
  // and values are appended in the same order, so each position in the two strings matches.
  std::string oznake = R.Slucaj == 'B' ? "N_(Rd,c)\\cdot F_(T,1)/(F_(T,1)+F_(T,2))" : "N_(Rd,c)";
  std::string vrijednosti = BrojKN(R.FaC);
  oznake += "; 2N_(Rd,p)";
  vrijednosti += "; " + BrojKN(R.FaP);
  // The optional candidates follow R.Cijepanje and R.Izboj.Potrebna, the same flags that decide
  // whether NapisiCijepanje and NapisiIzboj printed a check. The blow-out value is R.FaCb, not
  // B.NRdcb.
  if (R.Cijepanje) {
    oznake += "; N_(Rd,sp)";
    vrijednosti += "; " + BrojKN(R.NRdsp);
  }
  if (R.Izboj.Potrebna) {
    oznake += "; N_(Rd,cb)";
    vrijednosti += "; " + BrojKN(R.FaCb);
  }
  oznake += "; 2N_(Rd,s)";
  vrijednosti += "; " + BrojKN(R.FaS);
  NapisiFa(Izlaz, R, oznake, vrijednosti);
  // F_a itself is printed by NapisiFa just above, so R.Fa here repeats that result beside the
  // plate and flange resistances.
  Izlaz.Formula("F_(T,Rd)=min(F_a; \\Sigma F_(t,Rd); F_(C,fc,Rd); F_(T,pl,Rd))=min(" +
                BrojKN(R.Fa) + "; " + BrojKN(R.SigmaFtRd) + "; " + BrojKN(R.FTfcRd) + "; " +
                BrojKN(R.FTplRd) + ")=" + BrojKN(R.FTRd) + Jed("kN") +
                ",   F_(C,Rd)=" + BrojKN(R.FCRd) + Jed("kN"));
}

// The lever-arm terms of the moment resistance, as numbers in the report's units.
struct TKrakovi {
  // Each term is formatted once so that every case formula shows identical text. M is in kNm times
  // 10³, so z[mm]·N[kN]/(M[kN·mm]) is dimensionless.
  std::string FT, FC, z, zT, zC, M, N;
  explicit TKrakovi(const TRez& R)
      : FT(BrojZKN(R.FTRd)),
        FC(BrojZKN(R.FCRd)),
        z(BrojZ(R.z, 1)),
        zT(BrojZ(R.zT, 1)),
        zC(BrojZ(R.zC, 1)),
        M(BrojZKNm(R.MEd) + "\\cdot10^3"),
        N(UZagradi(BrojZKN(R.N))) {}
};

// Case A: the moment each side allows, and the smaller of those that limit it. A side whose
// denominator is at or below zero (the boundary of the load case) has no limit.
void NapisiMomentSlucajaA(TIzlazIzvjestaja& Izlaz, const TRez& R, const TKrakovi& K,
                          const std::string& MjRd) {
  // Only the sides that limit the moment are collected, so the closing min line lists two, one or
  // none of them.
  std::vector<std::string> oznake, vrijednosti;
  const auto strana = [&](const std::string& ozn, const std::string& formula,
                          const std::string& brojnik, const std::string& nazivnik, bool ogranicen,
                          double vrijednost) {
    // An unlimited side prints only its denominator with ≤ 0 and is left out of the min. For
    // example, z_T=200 mm, N=500 kN and M_Ed=50 kNm give 1−200·500/50 000=−1, so M_j,C has no
    // limit.
    if (!ogranicen) {
      Izlaz.Formula(ozn + ": " + nazivnik + "  \\le 0, bez ograničenja");
      return;
    }
    Izlaz.Formula(ozn + "=" + formula + "=(" + brojnik + ")/(" + nazivnik +
                  ")=" + BrojZKNm(vrijednost) + Jed("kNm"));
    oznake.push_back(ozn);
    vrijednosti.push_back(BrojZKNm(vrijednost));
  };
  strana("M_(j,T)", "(F_(T,Rd)\\cdot z)/(1+z_C\\cdot N/M_Ed)", K.FT + "\\cdot" + K.z,
         "1+" + K.zC + "\\cdot" + K.N + "/(" + K.M + ")", R.MjTOgranicen, R.MjT);
  strana("M_(j,C)", "(F_(C,Rd)\\cdot z)/(1-z_T\\cdot N/M_Ed)", K.FC + "\\cdot" + K.z,
         "1-" + K.zT + "\\cdot" + K.N + "/(" + K.M + ")", R.MjCOgranicen, R.MjC);
  // When both sides are unlimited, no M_j,Rd line is written here; the utilisation that follows
  // still uses R.MjRd.
  if (oznake.size() == 2)
    Izlaz.Formula("M_(j,Rd)=min(M_(j,T); M_(j,C))=min(" + vrijednosti[0] + "; " + vrijednosti[1] +
                  ")=" + MjRd);
  else if (oznake.size() == 1)
    Izlaz.Formula("M_(j,Rd)=" + oznake[0] + "=" + MjRd);
}

// The moment resistance of the load case found and the utilisation of the moment.
void NapisiMomentNosivosti(TIzlazIzvjestaja& Izlaz, const TRez& R) {
  // MjRd is formatted once and shared by all three cases, so every case ends with the same printed
  // value.
  const std::string MjRd = BrojKNm(R.MjRd) + Jed("kNm");
  const TKrakovi K(R);
  // Only 'A', 'B' and 'C' print a formula. Any other value skips straight to the utilisation line.
  switch (R.Slucaj) {
    case 'A':
      NapisiMomentSlucajaA(Izlaz, R, K, MjRd);
      break;
    case 'B':
      Izlaz.Formula("M_(j,Rd)=(F_(T,Rd)\\cdot z)/(1+z_T\\cdot N/M_Ed)=(" + K.FT + "\\cdot" + K.z +
                    ")/(1+" + K.zT + "\\cdot" + K.N + "/(" + K.M + "))=" + MjRd);
      break;
    case 'C':
      // Case C prints R.NcEd in place of N, shown as |N|, so the denominator is 1 plus a positive
      // term.
      Izlaz.Formula("M_(j,Rd)=(F_(C,Rd)\\cdot z)/(1+z_C\\cdot|N|/M_Ed)=(" + K.FC + "\\cdot" + K.z +
                    ")/(1+" + K.zC + "\\cdot" + BrojZKN(R.NcEd) + "/(" + K.M + "))=" + MjRd);
      break;
    default:
      break;
  }
  NapisiIskoristenost(Izlaz, "M_Ed/M_(j,Rd)", BrojKNm(R.MEd) + "/" + BrojKNm(R.MjRd), R.MEd,
                      R.MjRd);
}
}  // namespace

// The cone is derived from edge distances and the depth S.hef. When S.Umanjen is set, hef already
// holds the reduced depth, while the reduction formula itself shows U.Hef. All later lines use
// hef, ccr and scr, formatted once.
void NapisiStozac(TIzlaz& Izlaz, const TStozac& S, const TUlaz& U, const TRez& R,
                  const std::string& oznaka) {
  const std::string k1 = Broj1(FaktoriStoscaICupanja(U).k1);
  const std::string hef = z1(S.hef), ccr = z1(S.ccrN), scr = z1(S.scrN);
  Izlaz.Formula("c_x=L_f/2-a_x=" + t(U.Lf) + "/2-" + t(U.Ax) + "=" + z1(R.Raspored.cx) + Jed("mm") +
                ",   c_y=B_f/2-a_y=" + t(U.Bf) + "/2-" + t(U.Ay) + "=" + z1(R.Raspored.cy) +
                Jed("mm"));
  // Example: U.Hef=200, c_max=100 and s_max=150 give max(100/300·200; 150/600·200)=max(66,7;
  // 50)=66,7, so h'_ef=min(200; 66,7)=66,7 mm.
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
  // Example: h_ef=100 gives s_cr,N=300 and c_cr,N=150, so A_c,N^0=90 000 mm².
  Izlaz.Formula("s_(cr,N)=3\\cdot h_ef=3\\cdot" + hef + "=" + scr + Jed("mm") +
                ",   c_(cr,N)=1,5\\cdot h_ef=1,5\\cdot" + hef + "=" + ccr + Jed("mm"));
  Izlaz.Formula("A_(c,N)^0=s_(cr,N)^2=" + scr + "^2=" + Broj0(S.AcN0) + Jed("mm") + "^2");
  // A group spans both edges and the spacing: c_x=100, c_cr,N=150 and 2a_x=200 give 2·100+200=400
  // mm. A single row takes the near edge c_x and the far edge R.Raspored.cxd, each capped at
  // c_cr,N.
  if (S.Grupa)
    Izlaz.Formula("l_x=2\\cdot min(c_x; c_(cr,N))+min(2a_x; s_(cr,N))=2\\cdot min(" +
                  z1(R.Raspored.cx) + "; " + ccr + ")+min(" + z1(R.Raspored.sx) + "; " + scr +
                  ")=" + z1(S.lx) + Jed("mm"));
  else
    Izlaz.Formula("l_x=min(c_x; c_(cr,N))+min(L_f-c_x; c_(cr,N))=min(" + z1(R.Raspored.cx) + "; " +
                  ccr + ")+min(" + z1(R.Raspored.cxd) + "; " + ccr + ")=" + z1(S.lx) + Jed("mm"));
  // l_y always uses the two-edge form, with R.w as the spacing term.
  Izlaz.Formula("l_y=2\\cdot min(c_y; c_(cr,N))+min(2a_y; s_(cr,N))=2\\cdot min(" +
                z1(R.Raspored.cy) + "; " + ccr + ")+min(" + z1(R.w) + "; " + scr + ")=" + z1(S.ly) +
                Jed("mm"));
  Izlaz.Formula("A_(c,N)=l_x\\cdot l_y=" + z1(S.lx) + "\\cdot" + z1(S.ly) + "=" + Broj0(S.AcN) +
                Jed("mm") + "^2");
  // Example: c=100 and c_cr,N=150 give 0,7+0,3·100/150=0,9.
  Izlaz.Formula("c=min(c_x; c_y)=min(" + z1(R.Raspored.cx) + "; " + z1(R.Raspored.cy) +
                ")=" + z1(R.cmin) + Jed("mm") +
                ",   \\psi_(s,N)=min(1; 0,7+0,3\\cdot c/c_(cr,N))=min(1; 0,7+0,3\\cdot" +
                z1(R.cmin) + "/" + ccr + ")=" + BrojZ(S.psisN, 3));
  // With U.ArmRaz set, only the value is printed with its note. Otherwise h_ef=60 gives
  // 0,5+0,3=0,8, and h_ef=100 reaches the cap 1,0.
  const std::string psire =
      U.ArmRaz
          ? "\\psi_(re,N)=" + BrojZ(S.psireN, 3) + " (razmak armature \\ge 150 mm)"
          : "\\psi_(re,N)=min(1; 0,5+h_ef/200)=min(1; 0,5+" + hef + "/200)=" + BrojZ(S.psireN, 3);
  // Example: e_N=30 and s_cr,N=300 give 1/(1+0,2)≈0,833. ψ_M,N is printed as a fixed 1,0, and the
  // product below repeats it literally.
  Izlaz.Formula(psire + ",   e_N=" + z1(S.eN) + Jed("mm") +
                ",   \\psi_(ec,N)=min(1; 1/(1+2\\cdot e_N/s_(cr,N)))=min(1; 1/(1+2\\cdot" +
                z1(S.eN) + "/" + scr + "))=" + BrojZ(S.psiecN, 3) + ",   \\psi_(M,N)=1,0");
  Izlaz.Formula(oznaka +
                "=N_(Rk,c)^0\\cdot(A_(c,N))/(A_(c,N)^0)\\cdot\\psi_(s,N)\\cdot\\psi_(re,N)"
                "\\cdot\\psi_(ec,N)\\cdot\\psi_(M,N)=" +
                BrojZKN(S.NRkc0) + "\\cdot" + Broj0(S.AcN) + "/" + Broj0(S.AcN0) + "\\cdot" +
                BrojZ(S.psisN, 3) + "\\cdot" + BrojZ(S.psireN, 3) + "\\cdot" + BrojZ(S.psiecN, 3) +
                "\\cdot1,0=" + BrojKN(S.NRkc) + Jed("kN"));
}

// The checks follow in a fixed order: steel, pull-out, cone, splitting, blow-out. Splitting quotes
// the cone's factors, so the cone must be printed before it.
void NapisiSidraUVlaku(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Poglavlje("Sidra u vlaku (HRN EN 1992-4, 7.2.1)");
  // Without tension, only the note is written and none of the failure modes appear.
  if (!R.Vlak) {
    Izlaz.Odlomak(
        "U mjerodavnoj kombinaciji sidra nisu vlačna, pa provjere vlaka nisu mjerodavne.");
    return;
  }
  const std::string Q = BrojZKN(R.Q);
  // By default the group force is one row's F_T,Ed plus the prying force Q.
  std::string NEdg = "N_(Ed,g)=F_(T,Ed)+Q=" + BrojZKN(R.FTEd) + "+" + Q;
  // Case B outside the flanges: both rows in tension; between them the uplift is one force.
  if (R.Slucaj == 'B' && !IzmeduPojasnica(R.Raspored.Vrsta))
    NEdg = "N_(Ed,g)=F_(T,1)+F_(T,2)+2Q=" + BrojZKN(R.FTEd) + "+" + UZagradi(BrojZKN(R.FT2)) +
           "+2\\cdot" + Q;
  // Outside the flanges the two anchors of the row share its force; between them all nS
  // anchors share the uplift.
  const std::string n = IzmeduPojasnica(R.Raspored.Vrsta) ? std::to_string(R.Raspored.nS) : "2";
  // Example: between the flanges with nS=4, N_Ed,s=(F_T,Ed+Q)/4. Outside them the divisor is 2.
  Izlaz.Formula("Q=" + Q + Jed("kN") + ",   N_(Ed,s)=(F_(T,Ed)+Q)/" + n + "=(" + BrojZKN(R.FTEd) +
                "+" + Q + ")/" + n + "=" + BrojKN(R.NEds) + Jed("kN") + ",   " + NEdg + "=" +
                BrojKN(R.NEdg) + Jed("kN") + ",   n_v=" + std::to_string(R.nv));
  NapisiSlomCelikaVlak(Izlaz, U, R);
  NapisiCupanje(Izlaz, U, R);
  NapisiStozacVlak(Izlaz, U, R);
  NapisiCijepanje(Izlaz, U, R);
  NapisiIzboj(Izlaz, U, R);
}

void NapisiMomentSpoja(TIzlazIzvjestaja& Izlaz, const TRez& R) {
  // Between the flanges the hinged-joint text replaces this whole chapter, including its heading.
  if (IzmeduPojasnica(R.Raspored.Vrsta)) return NapisiNosivostZglobnogSpoja(Izlaz, R);
  Izlaz.Poglavlje("Moment nosivosti spoja (HRN EN 1993-1-8, tablica 6.7)");
  // Without tension the tension side has no resistance to show, so only F_C,Rd is printed.
  if (R.Vlak)
    NapisiNosivostVlacneStrane(Izlaz, R);
  else
    Izlaz.Formula("F_(C,Rd)=" + BrojKN(R.FCRd) + Jed("kN"));
  // A zero or negative M_Ed prints the note instead of a moment resistance.
  if (R.MEd > 0)
    NapisiMomentNosivosti(Izlaz, R);
  else
    Izlaz.Odlomak("Moment u spoju jednak je nuli, pa provjera momenta nosivosti nije mjerodavna.");
}

// F_a is the smallest candidate, divided by 1+Q/F_T,Ed when prying occurs. For example, min=100 kN
// and R.QKoef=0,25 give 80 kN. The labels and values arrive as preformatted, semicolon-separated
// lists.
void NapisiFa(TIzlazIzvjestaja& Izlaz, const TRez& R, const std::string& oznake,
              const std::string& vrijednosti) {
  if (R.Odvajanje)
    Izlaz.Formula("F_a=min(" + oznake + ")/(1+Q/F_(T,Ed))=min(" + vrijednosti + ")/(1+" +
                  BrojZ(R.QKoef, 3) + ")=" + BrojKN(R.Fa) + Jed("kN"));
  else
    Izlaz.Formula("F_a=min(" + oznake + ")=min(" + vrijednosti + ")=" + BrojKN(R.Fa) + Jed("kN"));
}
