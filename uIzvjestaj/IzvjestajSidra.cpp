// The anchors of the report: tension to HRN EN 1992-4 (steel, pull-out, concrete cone,
// splitting, blow-out), the moment resistance of the joint, and shear (friction and bolts to
// HRN EN 1993-1-8, then steel, pry-out and concrete edge failure to HRN EN 1992-4).
#include <algorithm>

#include "DijeloviIzvjestaja.h"
#include "Konstante.h"
#include "TekstoviIzvjestaja.h"

namespace {
void IskoristenostKN(TIzlaz& Izlaz, const std::string& oznaka, double Ed, double Rd) {
  NapisiIskoristenost(Izlaz, oznaka, BrojKN(Ed) + "/" + BrojKN(Rd), Ed, Rd);
}
}  // namespace

void NapisiStozac(TIzlaz& Izlaz, const TStozac& S, const TUlaz& U, const std::string& oznaka) {
  const std::string k1 = Broj1(FaktoriStoscaICupanja(U).k1);
  if (S.Umanjen)
    Izlaz.Odlomak(
        "Sidra su blizu tri ili više rubova (c < c_cr,N), pa se umjesto h_ef koristi umanjena "
        "dubina h'_ef = max(c_max/c_cr,N; s_max/s_cr,N)·h_ef = " +
        Broj1(S.hef) + " mm.");
  Izlaz.Formula("N_(Rk,c)^0=k_1\\cdot\\sqrt(f_ck)\\cdot h_ef^(1,5)=" + k1 + "\\cdot\\sqrt(" +
                Broj1(U.Fck) + ")\\cdot" + Broj1(S.hef) + "^(1,5)=" + BrojKN(S.NRkc0) + Jed("kN"));
  Izlaz.Formula("s_(cr,N)=3\\cdot h_ef=" + Broj1(S.scrN) + Jed("mm") +
                ",   c_(cr,N)=1,5\\cdot h_ef=" + Broj1(S.ccrN) + Jed("mm"));
  Izlaz.Formula("A_(c,N)^0=s_(cr,N)^2=" + Broj1(S.scrN) + "^2=" + Broj0(S.AcN0) + Jed("mm") + "^2");
  Izlaz.Formula("A_(c,N)=l_x\\cdot l_y=" + Broj1(S.lx) + "\\cdot" + Broj1(S.ly) + "=" +
                Broj0(S.AcN) + Jed("mm") + "^2");
  Izlaz.Formula("\\psi_(s,N)=0,7+0,3\\cdot c/c_(cr,N)=" + Broj3(S.psisN) + "  \\le 1,0");
  Izlaz.Formula("\\psi_(re,N)=" + Broj3(S.psireN) + ",   \\psi_(ec,N)=1/(1+2\\cdot e_N/s_(cr,N))=" +
                Broj3(S.psiecN) + ",   e_N=" + Broj1(S.eN) + Jed("mm") + ",   \\psi_(M,N)=1,0");
  Izlaz.Formula(oznaka +
                "=N_(Rk,c)^0\\cdot(A_(c,N))/(A_(c,N)^0)\\cdot\\psi_(s,N)\\cdot\\psi_(re,N)"
                "\\cdot\\psi_(ec,N)\\cdot\\psi_(M,N)=" +
                BrojKN(S.NRkc0) + "\\cdot" + Broj0(S.AcN) + "/" + Broj0(S.AcN0) + "\\cdot" +
                Broj3(S.psisN) + "\\cdot" + Broj3(S.psireN) + "\\cdot" + Broj3(S.psiecN) +
                "\\cdot1,0=" + BrojKN(S.NRkc) + Jed("kN"));
}

void NapisiSlomRuba(TIzlaz& Izlaz, const TSlomRuba& S, const TUlaz& U) {
  const std::string k9 = Broj1(FaktoriBetona(U.Rasp).k9);
  if (S.Uski)
    Izlaz.Odlomak("Uski i tanki element: umjesto c_1 koristi se c'_1 = " + Broj1(S.c1) + " mm.");
  Izlaz.Formula("l_f=min(h_ef; 12\\cdot d)=" + Broj1(S.lf) + Jed("mm") +
                "   (za d>24 mm: l_f=min(h_ef; max(8d; 300)))");
  Izlaz.Formula("\\alpha=0,1\\cdot\\sqrt(l_f/c_1)=" + Broj3(S.alfa) +
                ",   \\beta=0,1\\cdot(d/c_1)^(0,2)=" + Broj3(S.beta));
  Izlaz.Formula(
      "V_(Rk,c)^0=k_9\\cdot d^\\alpha\\cdot l_f^\\beta\\cdot\\sqrt(f_ck)\\cdot c_1^(1,5)=" + k9 +
      "\\cdot" + Broj1(U.D) + "^(" + Broj3(S.alfa) + ")\\cdot" + Broj1(S.lf) + "^(" +
      Broj3(S.beta) + ")\\cdot\\sqrt(" + Broj1(U.Fck) + ")\\cdot" + Broj1(S.c1) +
      "^(1,5)=" + BrojKN(S.VRkc0) + Jed("kN"));
  Izlaz.Formula("A_(c,V)^0=4,5\\cdot c_1^2=" + Broj0(S.AcV0) + Jed("mm") +
                "^2,   A_(c,V)=" + Broj0(S.AcV) + Jed("mm") + "^2");
  Izlaz.Formula("\\psi_(s,V)=" + Broj3(S.psisV) + ",   \\psi_(h,V)=" + Broj3(S.psihV) +
                ",   \\psi_(\\alpha,V)=" + Broj3(S.psialfaV) +
                ",   \\psi_(ec,V)=1,0,   \\psi_(re,V)=1,0");
  Izlaz.Formula(
      "V_(Rk,c)=V_(Rk,c)^0\\cdot(A_(c,V))/(A_(c,V)^0)\\cdot\\psi_(s,V)\\cdot\\psi_(h,V)\\cdot\\psi_"
      "(\\alpha,V)=" +
      BrojKN(S.VRkc) + Jed("kN"));
  // The calculation divides the edge resistance by the concrete factor gamaC alone.
  Izlaz.Formula("V_(Rd,c)=V_(Rk,c)/\\gamma_Mc=" + BrojKN(S.VRkc) + "/" + Broj2(U.GC) + "=" +
                BrojKN(S.VRdc) + Jed("kN"));
  IskoristenostKN(Izlaz, "V_Ed/V_(Rd,c)", S.VEd, S.VRdc);
}

void NapisiSidraUVlaku(TIzlaz& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Naslov(1, "6. Sidra u vlaku (HRN EN 1992-4, 7.2.1)");
  if (!R.Vlak) {
    Izlaz.Odlomak(
        "U mjerodavnoj kombinaciji sidra nisu vlačna, pa provjere vlaka nisu mjerodavne.");
    return;
  }
  Izlaz.Formula("N_(Ed,s)=(F_(T,Ed)+Q)/2=" + BrojKN(R.NEds) + Jed("kN") +
                ",   N_(Ed,g)=" + BrojKN(R.NEdg) + Jed("kN") + ",   n_v=" + std::to_string(R.nv));

  Izlaz.Naslov(2, "6.1 Slom čelika");
  Izlaz.Formula("\\gamma_(Ms,N)=max(1,4; 1,2\\cdot f_ub/f_yb)=" + Broj2(R.gamaMsN));
  Izlaz.Formula("N_(Rd,s)=(A_s\\cdot f_ub)/\\gamma_(Ms,N)=(" + Broj1(U.As) + "\\cdot" +
                Broj0(U.Fub) + ")/" + Broj2(R.gamaMsN) + "=" + BrojKN(R.NRds) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,s)/N_(Rd,s)", R.NEds, R.NRds);

  Izlaz.Naslov(2, "6.2 Čupanje");
  Izlaz.Formula("d_(h,ef)=min(d_h; 6t_h+d)=" + Broj1(R.dhef) + Jed("mm") +
                ",   A_h=\\pi/4\\cdot(d_(h,ef)^2-d^2)=" + Broj1(R.Ah) + Jed("mm") +
                "^2,   \\gamma_Mc=\\gamma_c\\cdot\\gamma_inst=" + Broj2(R.gamaMc));
  const std::string k2 = Broj1(FaktoriStoscaICupanja(U).k2);
  Izlaz.Formula("N_(Rk,p)=k_2\\cdot A_h\\cdot f_ck=" + k2 + "\\cdot" + Broj1(R.Ah) + "\\cdot" +
                Broj1(U.Fck) + "=" + BrojKN(R.NRkp) + Jed("kN"));
  Izlaz.Formula("N_(Rd,p)=N_(Rk,p)/\\gamma_Mc=" + BrojKN(R.NRdp) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,s)/N_(Rd,p)", R.NEds, R.NRdp);

  Izlaz.Naslov(2, "6.3 Slom betonskog stošca");
  Izlaz.Slika(3, OpisSlike(4, 3));
  NapisiStozac(Izlaz, R.Stozac, U, "N_(Rk,c)");
  Izlaz.Formula("N_(Rd,c)=N_(Rk,c)/\\gamma_Mc=" + BrojKN(R.Stozac.NRdc) + Jed("kN"));
  IskoristenostKN(Izlaz, "N_(Ed,g)/N_(Rd,c)", R.NEdg, R.Stozac.NRdc);

  Izlaz.Naslov(2, "6.4 Cijepanje betona");
  if (R.Cijepanje) {
    Izlaz.Formula("\\psi_(h,sp)=min((h/h_min)^(2/3); max(1; ((h_ef+1,5c_1)/h_min)^(2/3)); 2)=" +
                  Broj3(R.psihsp));
    Izlaz.Formula(
        "N_(Rk,sp)=min(N_(Rk,p); N_(Rk,c)^0)\\cdot(A_(c,N))/(A_(c,N)^0)\\cdot\\psi_(s,N)\\cdot"
        "\\psi_(re,N)\\cdot\\psi_(ec,N)\\cdot\\psi_(h,sp)=" +
        BrojKN(R.NRksp) + Jed("kN"));
    Izlaz.Formula("N_(Rd,sp)=N_(Rk,sp)/\\gamma_Mc=" + BrojKN(R.NRdsp) + Jed("kN"));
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
  if (B.Potrebna) {
    Izlaz.Odlomak("Provjera je potrebna jer je c \\le  0,5 h_ef (mjerodavan rub u smjeru " +
                  B.Smjer + ").");
    const std::string k5 = Broj1(FaktoriBetona(U.Rasp).k5);
    Izlaz.Formula("N_(Rk,cb)^0=k_5\\cdot c_1\\cdot\\sqrt(A_h)\\cdot\\sqrt(f_ck)=" + k5 + "\\cdot" +
                  Broj1(B.c1) + "\\cdot\\sqrt(" + Broj1(R.Ah) + ")\\cdot\\sqrt(" + Broj1(U.Fck) +
                  ")=" + BrojKN(B.NRkcb0) + Jed("kN"));
    Izlaz.Formula("A_(c,Nb)^0=(4c_1)^2=" + Broj0(B.AcNb0) + Jed("mm") +
                  "^2,   A_(c,Nb)=" + Broj0(B.AcNb) + Jed("mm") + "^2");
    Izlaz.Formula("\\psi_(s,Nb)=" + Broj3(B.psisNb) + ",   \\psi_(g,Nb)=" + Broj3(B.psigNb) +
                  ",   \\psi_(ec,Nb)=1,0");
    Izlaz.Formula(
        "N_(Rd,cb)=(N_(Rk,cb)^0\\cdot A_(c,Nb)/A_(c,Nb)^0\\cdot\\psi_(s,Nb)\\cdot\\psi_(g,Nb))/"
        "\\gamma_Mc=" +
        BrojKN(B.NRdcb) + Jed("kN"));
    IskoristenostKN(Izlaz, "N_Ed/N_(Rd,cb)", B.NEd, B.NRdcb);
  } else {
    Izlaz.Odlomak("Provjera nije potrebna: udaljenost sidara od ruba veća je od 0,5 h_ef.");
  }
}

void NapisiMomentSpoja(TIzlaz& Izlaz, const TRez& R) {
  Izlaz.Naslov(1, "7. Moment nosivosti spoja (HRN EN 1993-1-8, tablica 6.7)");
  Izlaz.Odlomak(
      "Nosivost vlačne strane jednaka je najmanjoj vrijednosti nosivosti ploče i sidara, "
      "pojasnice te betona (stožac, čupanje, cijepanje, izboj; umanjeno za silu odvajanja kada "
      "se pojavljuje):");
  Izlaz.Formula("F_(T,Rd)=" + BrojKN(R.FTRd) + Jed("kN") + ",   F_(C,Rd)=" + BrojKN(R.FCRd) +
                Jed("kN"));
  if (R.MEd > 0) {
    const std::string MjRd = BrojKNm(R.MjRd) + Jed("kNm");
    switch (R.Slucaj) {
      case 'A':
        Izlaz.Formula(
            "M_(j,Rd)=min((F_(T,Rd)\\cdot z)/(1+z_C\\cdot N/M_Ed); (F_(C,Rd)\\cdot z)/"
            "(1-z_T\\cdot N/M_Ed))=" +
            MjRd);
        break;
      case 'B':
        Izlaz.Formula("M_(j,Rd)=(F_(T,Rd)\\cdot z)/(1+z_T\\cdot N/M_Ed)=" + MjRd);
        break;
      case 'C':
        Izlaz.Formula("M_(j,Rd)=(F_(C,Rd)\\cdot z)/(1+z_C\\cdot|N|/M_Ed)=" + MjRd);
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
  const double NcEd = R.N < 0 ? -R.N : 0.0;
  Izlaz.Formula("F_(f,Rd)=C_(f,d)\\cdot N_(c,Ed)=" + Broj2(U.Cfd) + "\\cdot" + BrojKN(NcEd) + "=" +
                BrojKN(R.FfRd) + Jed("kN"));
  Izlaz.Odlomak(
      "Nosivost ploče na pritisak po omotaču rupe sidra (tablica 3.4), posmik djeluje u smjeru x:");
  Izlaz.Formula("\\alpha_d=min(e_x/(3d_0); (2a_x)/(3d_0)-1/4)=" + Broj3(R.alfad) +
                ",   \\alpha_b=min(\\alpha_d; f_ub/f_(u,P); 1)=" + Broj3(R.alfab));
  Izlaz.Formula("k_1=min(2,8e/d_0-1,7; 1,4w/d_0-1,7; 2,5)" +
                std::string(R.RupaVecaOdNormalne ? "\\cdot0,8" : "") + "=" + Broj3(R.k1b));
  if (R.RupaVecaOdNormalne)
    Izlaz.Odlomak(
        "Rupa je veća od normalne rupe (d + 2 mm do M24, d + 3 mm iznad), pa je k_1 "
        "umanjen faktorom 0,8.");
  Izlaz.Formula(
      "F_(1,vb,Rd)=F_(b,Rd)=(k_1\\cdot\\alpha_b\\cdot f_(u,P)\\cdot d\\cdot t_p)/"
      "\\gamma_M2=(" +
      Broj3(R.k1b) + "\\cdot" + Broj3(R.alfab) + "\\cdot" + Broj0(U.FuP) + "\\cdot" + Broj0(U.D) +
      "\\cdot" + Broj1(U.Tp) + ")/" + Broj2(U.GM2) + "=" + BrojKN(R.F1vbRd) + Jed("kN"));
  Izlaz.Formula("\\alpha_bc=0,44-0,0003\\cdot f_yb=" + Broj3(R.alfabc) +
                ",   F_(2,vb,Rd)=(\\alpha_bc\\cdot f_ub\\cdot A_s)/\\gamma_M2=" + BrojKN(R.F2vbRd) +
                Jed("kN"));
  Izlaz.Formula("F_(v,Rd)=F_(f,Rd)+n_V\\cdot min(F_(1,vb,Rd);F_(2,vb,Rd))=" + BrojKN(R.FfRd) + "+" +
                std::to_string(R.nV) + "\\cdot" + BrojKN(R.FvbRd) + "=" + BrojKN(R.FvRd) +
                Jed("kN") + ",   n_V=" + std::to_string(R.nV) + " (sidra koja preuzimaju posmik)");
  IskoristenostKN(Izlaz, "V_Ed/F_(v,Rd)", R.VEd, R.FvRd);
  Izlaz.Odlomak("Interakcija vlaka i posmika u sidru (tablica 3.4):");
  const std::string vijak = "F_(v,Ed)/F_(vb,Rd)+F_(t,Ed)/(1,4\\cdot F_(t,Rd))";
  if ((R.VEds > 0 && BezNosivosti(R.FvbRd)) || (R.NEds > 0 && BezNosivosti(R.FtRd)))
    Izlaz.Formula(vijak + ": " + (R.VEds > 0 && BezNosivosti(R.FvbRd) ? "F_(vb,Rd)" : "F_(t,Rd)") +
                  "=0: nosivost iscrpljena, \\eta>1");
  else
    Izlaz.Formula(vijak + "=" + BrojKN(R.VEds) + "/" + BrojKN(R.FvbRd) + "+" + BrojKN(R.NEds) +
                  "/(1,4\\cdot" + BrojKN(R.FtRd) + ")=" + TekstOmjera(R.InterakcijaVijak) +
                  Relacija(R.InterakcijaVijak));
  Izlaz.Odlomak("Provjera: " + StatusProvjere(R.InterakcijaVijak) + ".");

  Izlaz.Naslov(2, "8.2 Sidra prema HRN EN 1992-4 (7.2.2)");
  if (U.Trenje)
    Izlaz.Odlomak("Na sidra se raspodjeljuje posmik umanjen za trenje (izbor korisnika):");
  else
    Izlaz.Odlomak("Trenje se pri provjeri sidara prema betonu zanemaruje (na strani sigurnosti):");
  Izlaz.Formula("V_(Ed,sid)=" + BrojKN(R.VEdsid) + Jed("kN") + ",   n=" + std::to_string(R.nV) +
                ",   V_(Ed,s)=V_(Ed,sid)/n=" + BrojKN(R.VEds) + Jed("kN"));
  Izlaz.Odlomak("Dopušteni promjer rupe za sudjelovanje svih sidara prema tablici 6.1 iznosi " +
                Broj0(R.df) + " mm; promjer rupe u ploči je " + Broj0(U.D0) + " mm.");

  Izlaz.Naslov(2, "8.3 Slom čelika");
  Izlaz.Formula("\\gamma_(Ms,V)=" + Broj2(R.gamaMsV));
  if (R.SKrakom) {
    Izlaz.Odlomak(
        "Podlivka je deblja od d/2 (ili slabija od 30 MPa), pa se računa posmik s krakom sile:");
    Izlaz.Formula("l_a=0,5d+t_g+0,5t_p=" + Broj1(R.la) + Jed("mm"));
    Izlaz.Formula("W_el=(\\pi d_s^3)/32=" + Broj1(R.Wel) + Jed("mm") +
                  "^3,   M_(Rk,s)^0=1,2\\cdot W_el\\cdot f_ub=" + BrojKNm(R.MRks0) + Jed("kNm"));
    Izlaz.Formula("M_(Rk,s)=M_(Rk,s)^0\\cdot(1-N_(Ed,s)/N_(Rd,s))=" + BrojZKNm(R.MRks) +
                  Jed("kNm"));
    Izlaz.Formula("V_(Rk,s)=(\\alpha_M\\cdot M_(Rk,s))/l_a=" + Broj1(U.AlfaM) + "\\cdot" +
                  BrojZKNm(R.MRks) + "\\cdot10^6/" + Broj1(R.la) + "=" + BrojKN(R.VRks) +
                  Jed("kN"));
  } else {
    Izlaz.Odlomak(
        "Podlivka nije deblja od d/2 i čvrstoće je barem 30 MPa, pa se računa posmik bez kraka "
        "sile:");
    Izlaz.Formula("V_(Rk,s)=k_6\\cdot A_s\\cdot f_ub=" + Broj1(R.k6) + "\\cdot" + Broj1(U.As) +
                  "\\cdot" + Broj0(U.Fub) + "=" + BrojKN(R.VRks) + Jed("kN"));
  }
  Izlaz.Formula("V_(Rd,s)=V_(Rk,s)/\\gamma_(Ms,V)=" + BrojKN(R.VRds) + Jed("kN"));
  IskoristenostKN(Izlaz, "V_(Ed,s)/V_(Rd,s)", R.VEds, R.VRds);

  Izlaz.Naslov(2, "8.4 Odlom betona iza sidra");
  NapisiStozac(Izlaz, R.StozacCp, U, "N_(Rk,c)");
  Izlaz.Formula("V_(Rk,cp)=k_8\\cdot N_(Rk,c)=" + Broj1(R.k8) + "\\cdot" + BrojKN(R.StozacCp.NRkc) +
                "=" + BrojKN(R.VRkcp) + Jed("kN"));
  Izlaz.Formula("V_(Rd,cp)=V_(Rk,cp)/\\gamma_Mc=" + BrojKN(R.VRdcp) + Jed("kN"));
  IskoristenostKN(Izlaz, "V_(Ed,sid)/V_(Rd,cp)", R.VEdsid, R.VRdcp);

  Izlaz.Naslov(2, "8.5 Slom ruba betona u smjeru posmika (x)");
  // Without a tension side the cone figure is left out and this one is the fourth.
  Izlaz.Slika(5, OpisSlike(R.Vlak ? 5 : 4, 5));
  Izlaz.Odlomak("Na strani sigurnosti, red sidara najbliži rubu preuzima cijelu posmičnu silu.");
  NapisiSlomRuba(Izlaz, R.RubX, U);
  Izlaz.Naslov(2, "8.6 Slom bočnog ruba (posmik paralelan s rubom, \\alpha_V = 90°)");
  NapisiSlomRuba(Izlaz, R.RubY, U);
}
