// Shear in the report: friction and the anchors as bolts (HRN EN 1993-1-8, 6.2.2), then the
// anchors' steel, pry-out and concrete edge failure (HRN EN 1992-4, 7.2.2). A shear along y, or
// a layout between the flanges, adds its resultant, the bearing along y and each edge's
// components; without them the text is the one of the shear along x alone.
#include <numbers>

#include "DijeloviIzvjestaja.h"
#include "Konstante.h"
#include "TekstoviIzvjestaja.h"

namespace {
std::string t(double x) {
  return BrojTocno(x);
}
std::string z1(double x) {
  return BrojZ(x, 1);
}

void IskoristenostKN(TIzlaz& Izlaz, const std::string& oznaka, double Ed, double Rd) {
  NapisiIskoristenost(Izlaz, oznaka, BrojKN(Ed) + "/" + BrojKN(Rd), Ed, Rd);
}

// Whether the shear takes the general form: a component along y, or the anchors between the
// flanges (one row, where the rule of the bolt row and the edges' shares differ).
bool OpciPosmik(const TRez& R) {
  return R.VEdy > 0 || IzmeduPojasnica(R.Raspored.Vrsta);
}

// An angle in degrees, 0° and 90° as whole numbers.
std::string Kut(double alfa) {
  if (alfa == 0) return "0°";
  if (alfa == std::numbers::pi / 2) return "90°";
  return BrojZ(alfa * 180 / std::numbers::pi, 2) + "°";
}

// The bearing of the plate under the shear along y: the end distance e and the spacing w; across
// it ex and the spacing 2 ax of the rows, none in a single row.
void NapisiPritisakY(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  const std::string d0 = t(U.D0), alfad = BrojZ(R.alfady, 3), alfab = BrojZ(R.alfaby, 3);
  const std::string puta08 = R.RupaVecaOdNormalne ? "\\cdot0,8" : "";
  Izlaz.Odlomak("Posmik u smjeru y:");
  Izlaz.Formula("\\alpha_(d,y)=min(e/(3d_0); w/(3d_0)-1/4)=min(" + z1(R.e) + "/(3\\cdot" + d0 +
                "); " + z1(R.w) + "/(3\\cdot" + d0 + ")-1/4)=" + alfad +
                ",   \\alpha_(b,y)=min(\\alpha_(d,y); f_ub/f_(u,P); 1)=min(" + alfad + "; " +
                t(U.Fub) + "/" + t(U.FuP) + "; 1)=" + alfab);
  const std::string k1 = BrojZ(R.k1by, 3);
  if (R.Raspored.nRedova == 1)
    Izlaz.Formula("k_(1,y)=max(0; min(2,8e_x/d_0-1,7; 2,5))" + puta08 + "=max(0; min(2,8\\cdot" +
                  z1(R.ex) + "/" + d0 + "-1,7; 2,5))" + puta08 + "=" + k1);
  else
    Izlaz.Formula("k_(1,y)=max(0; min(2,8e_x/d_0-1,7; 1,4\\cdot2a_x/d_0-1,7; 2,5))" + puta08 +
                  "=max(0; min(2,8\\cdot" + z1(R.ex) + "/" + d0 + "-1,7; 1,4\\cdot" +
                  z1(R.Raspored.sx) + "/" + d0 + "-1,7; 2,5))" + puta08 + "=" + k1);
  Izlaz.Formula(
      "F_(b,Rd,y)=(k_(1,y)\\cdot\\alpha_(b,y)\\cdot f_(u,P)\\cdot d\\cdot t_p)/\\gamma_M2=(" + k1 +
      "\\cdot" + alfab + "\\cdot" + t(U.FuP) + "\\cdot" + t(U.D) + "\\cdot" + t(U.Tp) + ")/" +
      t(U.GM2) + "=" + BrojKN(R.Fby) + Jed("kN"));
  if (R.VEd > 0)
    Izlaz.Formula("F_(b,Rd)=min(F_(1,vb,Rd); F_(b,Rd,y))=min(" + BrojKN(R.F1vbRd) + "; " +
                  BrojKN(R.Fby) + ")=" + BrojKN(R.FbRd) + Jed("kN") + " (posmik u oba smjera)");
  else
    Izlaz.Formula("F_(b,Rd)=F_(b,Rd,y)=" + BrojKN(R.FbRd) + Jed("kN") +
                  " (posmik samo u smjeru y)");
}

// Friction and the anchors as bolts, with the interaction of the bolt.
void NapisiTrenjeISidra(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Trenje i sidra (HRN EN 1993-1-8, 6.2.2)");
  // Friction acts only with a compressive axial force N_c,Ed.
  Izlaz.Formula("N_(c,Ed)=max(0; -N)=max(0; " + BrojZKN(-R.N) + ")=" + BrojZKN(R.NcEd) + Jed("kN") +
                ",   F_(f,Rd)=C_(f,d)\\cdot N_(c,Ed)=" + t(U.Cfd) + "\\cdot" + BrojZKN(R.NcEd) +
                "=" + BrojKN(R.FfRd) + Jed("kN"));
  const bool jedanRed = R.Raspored.nRedova == 1;
  if (R.VEdy > 0) {
    Izlaz.Odlomak("Posmik djeluje u oba smjera; trenje i sidra preuzimaju rezultantu:");
    Izlaz.Formula("V_Ed=\\sqrt(V_(Ed,x)^2+V_(Ed,y)^2)=\\sqrt(" + BrojZKN(R.VEd) + "^2+" +
                  BrojZKN(R.VEdy) + "^2)=" + BrojKN(R.VRez) + Jed("kN"));
  }
  Izlaz.Odlomak(
      "Nosivost ploče na pritisak po omotaču rupe sidra (tablica 3.4), posmik djeluje u smjeru x:");
  const std::string d0 = t(U.D0), alfad = BrojZ(R.alfad, 3), alfab = BrojZ(R.alfab, 3);
  if (jedanRed)
    // One row: no spacing of the rows along x.
    Izlaz.Formula("\\alpha_d=e_x/(3d_0)=" + z1(R.ex) + "/(3\\cdot" + d0 + ")=" + alfad +
                  ",   \\alpha_b=min(\\alpha_d; f_ub/f_(u,P); 1)=min(" + alfad + "; " + t(U.Fub) +
                  "/" + t(U.FuP) + "; 1)=" + alfab);
  else
    Izlaz.Formula("\\alpha_d=min(e_x/(3d_0); (2a_x)/(3d_0)-1/4)=min(" + z1(R.ex) + "/(3\\cdot" +
                  d0 + "); (2\\cdot" + t(U.Ax) + ")/(3\\cdot" + d0 + ")-1/4)=" + alfad +
                  ",   \\alpha_b=min(\\alpha_d; f_ub/f_(u,P); 1)=min(" + alfad + "; " + t(U.Fub) +
                  "/" + t(U.FuP) + "; 1)=" + alfab);
  const std::string k1 = BrojZ(R.k1b, 3);
  const std::string puta08 = R.RupaVecaOdNormalne ? "\\cdot0,8" : "";
  Izlaz.Formula("k_1=max(0; min(2,8e/d_0-1,7; 1,4w/d_0-1,7; 2,5))" + puta08 +
                "=max(0; min(2,8\\cdot" + z1(R.e) + "/" + d0 + "-1,7; 1,4\\cdot" + z1(R.w) + "/" +
                d0 + "-1,7; 2,5))" + puta08 + "=" + k1);
  if (R.RupaVecaOdNormalne)
    Izlaz.Odlomak("Rupa d_0 = " + d0 +
                  " mm veća je od normalne rupe d_(0,nom) = " + t(R.d0Normalna) +
                  " mm (EN 1090-2, tablica 11: d + 1 mm za M12 i M14, d + 2 mm od M16 do M24, "
                  "d + 3 mm od M27), pa je k_1 umanjen faktorom 0,8.");
  Izlaz.Formula(
      "F_(1,vb,Rd)=F_(b,Rd)=(k_1\\cdot\\alpha_b\\cdot f_(u,P)\\cdot d\\cdot t_p)/"
      "\\gamma_M2=(" +
      k1 + "\\cdot" + alfab + "\\cdot" + t(U.FuP) + "\\cdot" + t(U.D) + "\\cdot" + t(U.Tp) + ")/" +
      t(U.GM2) + "=" + BrojKN(R.F1vbRd) + Jed("kN"));
  if (R.VEdy > 0) NapisiPritisakY(Izlaz, U, R);
  const std::string alfabc = BrojZ(R.alfabc, 3);
  // A cut thread keeps 0.85 of the anchor's shear through its thread.
  const std::string kn = U.RezaniNavoj ? "k_n\\cdot" : "";
  const std::string knBroj = U.RezaniNavoj ? BrojTocno(R.kNavoj) + "\\cdot" : "";
  Izlaz.Formula("\\alpha_bc=0,44-0,0003\\cdot f_yb=0,44-0,0003\\cdot" + t(U.Fyb) + "=" + alfabc +
                ",   F_(2,vb,Rd)=" + kn + "(\\alpha_bc\\cdot f_ub\\cdot A_s)/\\gamma_M2=" + knBroj +
                "(" + alfabc + "\\cdot" + t(U.Fub) + "\\cdot" + t(U.As) + ")/" + t(U.GM2) + "=" +
                BrojKN(R.F2vbRd) + Jed("kN"));
  const std::string nV = std::to_string(R.nV);
  if (R.VEdy > 0)
    Izlaz.Formula("n_V=" + nV +
                  " (sidra koja preuzimaju posmik),   F_(vb,Rd)=min(F_(b,Rd); F_(2,vb,Rd))=min(" +
                  BrojKN(R.FbRd) + "; " + BrojKN(R.F2vbRd) + ")=" + BrojKN(R.FvbRd) + Jed("kN"));
  else
    Izlaz.Formula(
        "n_V=" + nV +
        " (sidra koja preuzimaju posmik),   F_(vb,Rd)=min(F_(1,vb,Rd); F_(2,vb,Rd))=min(" +
        BrojKN(R.F1vbRd) + "; " + BrojKN(R.F2vbRd) + ")=" + BrojKN(R.FvbRd) + Jed("kN"));
  Izlaz.Formula("F_(v,Rd)=F_(f,Rd)+n_V\\cdot F_(vb,Rd)=" + BrojKN(R.FfRd) + "+" + nV + "\\cdot" +
                BrojKN(R.FvbRd) + "=" + BrojKN(R.FvRd) + Jed("kN"));
  IskoristenostKN(Izlaz, "V_Ed/F_(v,Rd)", R.VRez, R.FvRd);
  Izlaz.Odlomak(
      "Interakcija vlaka i posmika u sidru (tablica 3.4), uz F_(v,Ed)=V_(Ed,s) i "
      "F_(t,Ed)=N_(Ed,s):");
  // The anchor's tension resistance as a bolt is the smaller of Ft,Rd and the punching of the
  // plate under the nut, Bp,Rd (both shown with the T-stub).
  const std::string vijak = "F_(v,Ed)/F_(vb,Rd)+F_(t,Ed)/(1,4\\cdot min(F_(t,Rd); B_(p,Rd)))";
  if (R.VijakBezFvbRd || R.VijakBezFtRd)
    Izlaz.Formula(vijak + ": " + (R.VijakBezFvbRd ? "F_(vb,Rd)" : "min(F_(t,Rd); B_(p,Rd))") +
                  "=0: nosivost iscrpljena, \\eta>1");
  else
    Izlaz.Formula(vijak + "=" + BrojKN(R.VEds) + "/" + BrojKN(R.FvbRd) + "+" + BrojKN(R.NEds) +
                  "/(1,4\\cdot min(" + BrojKN(R.FtRd) + "; " + BrojKN(R.BpRd) +
                  "))=" + TekstOmjera(R.InterakcijaVijak) + Relacija(R.InterakcijaVijak));
  Izlaz.Odlomak("Provjera: " + StatusProvjere(R.InterakcijaVijak) + ".");
}

// The shear the anchors take and how many take it.
void NapisiPosmikSidara(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Sidra prema HRN EN 1992-4 (7.2.2)");
  if (U.Trenje) {
    Izlaz.Odlomak("Na sidra se raspodjeljuje posmik umanjen za trenje (izbor korisnika):");
    Izlaz.Formula("V_(Ed,sid)=max(0; V_Ed-F_(f,Rd))=max(0; " + BrojKN(R.VRez) + "-" +
                  BrojKN(R.FfRd) + ")=" + BrojKN(R.VEdsid) + Jed("kN"));
  } else {
    Izlaz.Odlomak("Trenje se pri provjeri sidara prema betonu zanemaruje (na strani sigurnosti):");
    Izlaz.Formula("V_(Ed,sid)=V_Ed=" + BrojKN(R.VEdsid) + Jed("kN"));
  }
  const std::string nV = std::to_string(R.nV);
  Izlaz.Formula("n=" + nV + ",   V_(Ed,s)=V_(Ed,sid)/n=" + BrojZKN(R.VEdsid) + "/" + nV + "=" +
                BrojKN(R.VEds) + Jed("kN"));
  if (R.VEdy > 0)
    Izlaz.Formula("V_(Ed,sid,x)=V_(Ed,sid)\\cdot V_(Ed,x)/V_Ed=" + BrojZKN(R.VEdsid) + "\\cdot" +
                  BrojZKN(R.VEd) + "/" + BrojZKN(R.VRez) + "=" + BrojKN(R.VEdsidx) + Jed("kN") +
                  ",   V_(Ed,sid,y)=V_(Ed,sid)\\cdot V_(Ed,y)/V_Ed=" + BrojZKN(R.VEdsid) +
                  "\\cdot" + BrojZKN(R.VEdy) + "/" + BrojZKN(R.VRez) + "=" + BrojKN(R.VEdsidy) +
                  Jed("kN"));
  Izlaz.Odlomak("Dopušteni promjer rupe za sudjelovanje svih sidara prema tablici 6.1 iznosi " +
                Broj0(R.df) + " mm; promjer rupe u ploči je " + Broj0(U.D0) + " mm.");
}

// Steel failure in shear, with or without lever arm.
void NapisiSlomCelikaPosmik(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Slom čelika");
  const std::string gMsV = BrojZ(R.gamaMsV, 2);
  if (R.gamaMsVStalan)
    Izlaz.Formula("\\gamma_(Ms,V)=" + gMsV + " (f_ub > 800 MPa ili f_yb/f_ub > 0,8)");
  else
    Izlaz.Formula("\\gamma_(Ms,V)=max(1,25; f_ub/f_yb)=max(1,25; " + t(U.Fub) + "/" + t(U.Fyb) +
                  ")=" + gMsV);
  if (R.SKrakom) {
    Izlaz.Odlomak(
        "Podlivka je deblja od d/2 (ili slabija od 30 MPa), pa se računa posmik s krakom sile:");
    Izlaz.Formula("l_a=0,5d+t_g+0,5t_p=0,5\\cdot" + t(U.D) + "+" + t(U.Tg) + "+0,5\\cdot" +
                  t(U.Tp) + "=" + z1(R.la) + Jed("mm"));
    const std::string ds = BrojZ(R.ds, 2);
    Izlaz.Formula("d_s=\\sqrt(4A_s/\\pi)=\\sqrt(4\\cdot" + t(U.As) + "/\\pi)=" + ds + Jed("mm") +
                  " (promjer napregnutog presjeka)");
    Izlaz.Formula("W_el=(\\pi d_s^3)/32=(\\pi\\cdot" + ds + "^3)/32=" + z1(R.Wel) + Jed("mm") +
                  "^3,   M_(Rk,s)^0=1,2\\cdot W_el\\cdot f_ub=1,2\\cdot" + z1(R.Wel) + "\\cdot" +
                  t(U.Fub) + "=" + BrojZKNm(R.MRks0) + Jed("kNm"));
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
}

// Pry-out.
void NapisiOdlomBetona(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Odlom betona iza sidra");
  NapisiStozac(Izlaz, R.StozacCp, U, R, "N_(Rk,c)");
  Izlaz.Formula("k_8=" + Broj1(R.k8) + ",   V_(Rk,cp)=k_8\\cdot N_(Rk,c)=" + Broj1(R.k8) +
                "\\cdot" + BrojZKN(R.StozacCp.NRkc) + "=" + BrojZKN(R.VRkcp) + Jed("kN"));
  // Pry-out, a concrete failure in shear, is divided by gamaC alone.
  Izlaz.Formula("V_(Rd,cp)=V_(Rk,cp)/\\gamma_c=" + BrojZKN(R.VRkcp) + "/" + t(U.GC) + "=" +
                BrojKN(R.VRdcp) + Jed("kN"));
  IskoristenostKN(Izlaz, "V_(Ed,sid)/V_(Rd,cp)", R.VEdsid, R.VRdcp);
}

// The components of the anchors' shear at one face, the block's own V_perp and V_par: the
// component towards face `prema` whole, the share k / nV of the one along it (`Vsid` of the
// anchors along `uzduz`), and their resultant.
void NapisiKomponenteRuba(TIzlazIzvjestaja& Izlaz, const TSlomRuba& S, const std::string& prema,
                          const std::string& uzduz, double Vsid, const std::string& k,
                          const std::string& nV) {
  const std::string Vo = BrojKN(S.VOkomito), Vu = BrojKN(S.VUzduz);
  Izlaz.Formula("V_(⊥)=V_(Ed,sid," + prema + ")=" + Vo + Jed("kN") + ",   V_(∥)=V_(Ed,sid," +
                uzduz + ")\\cdot k/n_V=" + BrojZKN(Vsid) + "\\cdot" + k + "/" + nV + "=" + Vu +
                Jed("kN") + ",   V_(Ed," + prema + ")=\\sqrt(V_(⊥)^2+V_(∥)^2)=\\sqrt(" + Vo +
                "^2+" + Vu + "^2)=" + BrojKN(S.VEd) + Jed("kN"));
}

// Concrete edge failure towards the x face.
void NapisiSlomRubaX(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Potpoglavlje("Slom ruba betona u smjeru posmika (x)");
  // Without a tension side the cone figure is left out and this one is the fourth.
  Izlaz.Skica(5);
  if (!OpciPosmik(R)) {
    Izlaz.Odlomak("Na strani sigurnosti, red sidara najbliži rubu preuzima cijelu posmičnu silu.");
    NapisiSlomRuba(Izlaz, R.RubX, U, "V_(Ed,sid)");
    return;
  }
  // The anchors nearest the face take the whole component towards it and their share k / nV
  // of the component along it.
  const std::string k = R.RubX.Par ? "2" : "1", nV = std::to_string(R.nV);
  Izlaz.Odlomak("Na strani sigurnosti, sidra najbliža rubu (k = " + k +
                ") preuzimaju cijelu komponentu posmika prema rubu i svoj dio k/n_V komponente "
                "uzduž ruba:");
  NapisiKomponenteRuba(Izlaz, R.RubX, "x", "y", R.VEdsidy, k, nV);
  NapisiSlomRuba(Izlaz, R.RubX, U, "V_(Ed,x)");
}

// Concrete edge failure along the y face.
void NapisiSlomRubaY(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  if (!OpciPosmik(R)) {
    Izlaz.Potpoglavlje("Slom bočnog ruba (posmik paralelan s rubom, \\alpha_V = 90°)");
    // Along the edge the anchors at the face take half of the shear.
    Izlaz.Formula("V_(Ed,y)=V_(Ed,sid)/2=" + BrojZKN(R.VEdsid) + "/2=" + BrojKN(R.RubY.VEd) +
                  Jed("kN"));
    NapisiSlomRuba(Izlaz, R.RubY, U, "V_(Ed,y)");
    return;
  }
  Izlaz.Potpoglavlje("Slom bočnog ruba (smjer y)");
  const std::string k = R.RubY.Par ? "2" : "1", nV = std::to_string(R.nV);
  NapisiKomponenteRuba(Izlaz, R.RubY, "y", "x", R.VEdsidx, k, nV);
  NapisiSlomRuba(Izlaz, R.RubY, U, "V_(Ed,y)");
}
}  // namespace

void NapisiSlomRuba(TIzlaz& Izlaz, const TSlomRuba& S, const TUlaz& U, const std::string& VEd) {
  const std::string k9 = Broj1(FaktoriBetona(U.Rasp).k9);
  const std::string c1 = z1(S.c1), d = t(U.D), h = t(U.Hf);
  const bool par = S.Par;
  Izlaz.Formula("\\alpha_V=" + Kut(S.alfaV) + ",   c_1=" + z1(S.c1Zad) + Jed("mm") +
                ",   c_(2,1)=" + z1(S.c21) + Jed("mm") + ",   c_(2,2)=" + z1(S.c22) + Jed("mm") +
                (par ? ",   s_2=" + z1(S.s2) + Jed("mm") : std::string()) + ",   h=" + h +
                Jed("mm"));
  if (S.Uski) {
    Izlaz.Odlomak("Uski i tanki element: umjesto c_1 koristi se c'_1:");
    Izlaz.Formula("c'_1=min(c_1; max(max(c_(2,1);c_(2,2))/1,5; h/1,5; s_2/3))=min(" + z1(S.c1Zad) +
                  "; max(" + z1(S.c2max) + "/1,5; " + h + "/1,5; " + z1(S.s2) + "/3))=" + c1 +
                  Jed("mm"));
  }
  if (S.lf12d)
    Izlaz.Formula("l_f=min(h_ef; 12d)=min(" + t(U.Hef) + "; 12\\cdot" + d + ")=" + z1(S.lf) +
                  Jed("mm"));
  else
    Izlaz.Formula("l_f=min(h_ef; max(8d; 300))=min(" + t(U.Hef) + "; max(8\\cdot" + d +
                  "; 300))=" + z1(S.lf) + Jed("mm"));
  const std::string alfa = BrojZ(S.alfa, 3), beta = BrojZ(S.beta, 3);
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
  const std::string desno = par ? "min(1,5c_1; c_(2,2))+min(3c_1; s_2)" : std::string("1,5c_1");
  const std::string desnoBrojevi =
      par ? "min(" + c15 + "; " + z1(S.c22) + ")+min(" + z1(S.c3) + "; " + z1(S.s2) + ")" : c15;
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
  Izlaz.Formula(
      "\\psi_(\\alpha,V)=max(1; 1/\\sqrt(cos^2\\alpha_V+0,25\\cdot sin^2\\alpha_V))=max(1; "
      "1/\\sqrt(" +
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

void NapisiPosmik(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Poglavlje("Posmik");
  NapisiTrenjeISidra(Izlaz, U, R);
  NapisiPosmikSidara(Izlaz, U, R);
  NapisiSlomCelikaPosmik(Izlaz, U, R);
  NapisiOdlomBetona(Izlaz, U, R);
  NapisiSlomRubaX(Izlaz, U, R);
  NapisiSlomRubaY(Izlaz, U, R);
}
