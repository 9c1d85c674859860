// The end of the report: tension-shear interaction of the anchors, the welds, the rigid-plate
// check, the summary table of the relevant checks, the warnings and the closing notes.
#include "DijeloviIzvjestaja.h"
#include "TekstoviIzvjestaja.h"

void NapisiInterakciju(TIzlazIzvjestaja& Izlaz, const TRez& R) {
  Izlaz.Poglavlje("Interakcija vlaka i posmika (HRN EN 1992-4, tablica 7.3)");
  // The interaction is printed only when the anchors are in tension and the anchor shear is
  // positive.
  if (!(R.Vlak && R.VEdsid > 0)) {
    Izlaz.Odlomak(
        "Sidra nisu istodobno opterećena vlakom i posmikom, pa interakcija nije mjerodavna.");
    return;
  }
  // A part without a resistance gives the capped utilisation, which is no sum to show; a sum of
  // finite parts is printed as computed, never capped (its row carries the cap).
  const std::string celik = "(N_(Ed,s)/N_(Rd,s))^2+(V_(Ed,s)/V_(Rd,s))^2";
  // N_Rd,s is tested first, so if both resistances are exhausted the line names N_(Rd,s). Example
  // of a finite sum: β=0,6 and 0,5 give 0,36+0,25=0,61.
  if (NosivostIscrpljena(R.betaNs) || NosivostIscrpljena(R.betaVs))
    Izlaz.Formula(celik + ": " + (NosivostIscrpljena(R.betaNs) ? "N_(Rd,s)" : "V_(Rd,s)") +
                  "=0: nosivost iscrpljena, \\eta>1");
  else
    Izlaz.Formula(celik + "=" + Broj3(R.betaNs) + "^2+" + Broj3(R.betaVs) +
                  "^2=" + TekstOmjera(R.SumaCelik) + Relacija(R.SumaCelik));
  // The status comes from R.InterakcijaCelik whichever branch printed the formula.
  Izlaz.Odlomak("Slom čelika: " + StatusProvjere(R.InterakcijaCelik) + ".");
  const std::string beton = "(\\beta_N)^(1,5)+(\\beta_V)^(1,5)";
  // Example: β_N=0,6 and β_V=0,5 give 0,465+0,354≈0,818.
  if (NosivostIscrpljena(R.betaN) || NosivostIscrpljena(R.betaV))
    Izlaz.Formula(beton + ": nosivost betona pri " +
                  (NosivostIscrpljena(R.betaN) ? "vlaku" : "posmiku") +
                  " jednaka je nuli, nosivost iscrpljena, \\eta>1");
  else
    Izlaz.Formula(beton + "=" + Broj3(R.betaN) + "^(1,5)+" + Broj3(R.betaV) +
                  "^(1,5)=" + TekstOmjera(R.SumaBeton) + Relacija(R.SumaBeton));
  Izlaz.Odlomak("Slom betona: " + StatusProvjere(R.InterakcijaBeton) +
                ". Pri tome su \\beta_N i \\beta_V najveći omjeri djelovanja i nosivosti među "
                "oblicima sloma betona.");
}

void NapisiVarove(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  const auto t = [](double x) { return BrojTocno(x); };
  const TProfil& P = U.Profil;
  Izlaz.Poglavlje("Varovi stupa na ploču (HRN EN 1993-1-8, 4.5.3.3)");
  // f_u is the smaller of U.FuP and U.FuS. The weld strength and β_w printed here serve both joint
  // types.
  Izlaz.Formula("f_u=min(f_(u,P); f_(u,S))=min(" + t(U.FuP) + "; " + t(U.FuS) + ")=" + t(R.fu) +
                Jed("MPa") + ",   \\beta_w=" + Broj2(R.betaw));
  // Example: f_u=360, β_w=0,8 and γ_M2=1,25 give 360/(1,732·0,8·1,25)≈207,8 MPa.
  Izlaz.Formula("f_(vw,d)=f_u/(\\sqrt(3)\\cdot\\beta_w\\cdot\\gamma_M2)=" + t(R.fu) +
                "/(\\sqrt(3)\\cdot" + Broj2(R.betaw) + "\\cdot" + t(U.GM2) + ")=" + Broj2(R.fvwd) +
                Jed("MPa"));
  // Example: b=200, t_w=9 and r=18 give L_w,f=400−9−36=355 mm. With h=200 and t_f=15,
  // L_w,w=2·(200−30−36)=268 mm.
  Izlaz.Formula("L_(w,f)=2b-t_w-2r=2\\cdot" + t(P.B) + "-" + t(P.Tw) + "-2\\cdot" + t(P.R) + "=" +
                BrojZ(R.Lwf, 1) + Jed("mm") + ",   L_(w,w)=2(h-2t_f-2r)=2\\cdot(" + t(P.H) +
                "-2\\cdot" + t(P.Tf) + "-2\\cdot" + t(P.R) + ")=" + BrojZ(R.Lww, 1) + Jed("mm"));
  // Between the flanges, the weld strength and lengths above are kept and the hinged-joint weld
  // text replaces the rest.
  if (IzmeduPojasnica(R.Raspored.Vrsta)) return NapisiVaroveZglobnogSpoja(Izlaz, U, R);
  Izlaz.Odlomak("Var pojasnice prenosi silu u pojasnici stupa (vlak +):");
  Izlaz.Formula("A_f=b\\cdot t_f=" + t(P.B) + "\\cdot" + t(P.Tf) + "=" + Broj0(R.Apoj) + Jed("mm") +
                "^2,   A=2b\\cdot t_f+(h-2t_f)t_w+(4-\\pi)r^2=2\\cdot" + t(P.B) + "\\cdot" +
                t(P.Tf) + "+(" + t(P.H) + "-2\\cdot" + t(P.Tf) + ")\\cdot" + t(P.Tw) +
                "+(4-\\pi)\\cdot" + t(P.R) + "^2=" + Broj0(R.Astup) + Jed("mm") + "^2");
  // M_Ed in kNm·10³ over the lever zPoj in mm gives kN. The axial force adds the flange's area
  // share A_f/A.
  Izlaz.Formula("F_(f,Ed)=M_Ed/(h-t_f)+N\\cdot A_f/A=" + BrojZKNm(R.MEd) + "\\cdot10^3/" +
                BrojZ(R.zPoj, 1) + "+" + UZagradi(BrojZKN(R.N)) + "\\cdot" + Broj0(R.Apoj) + "/" +
                Broj0(R.Astup) + "=" + BrojKN(R.FfEd) + Jed("kN"));
  // With shear along y, the combined check is printed even when F_f,Ed≤0, because the max clamps
  // the flange force to zero. Without that shear, a compressed flange gets only the note.
  if (R.VEdy > 0) {
    // Half the shear along y runs along each flange weld.
    Izlaz.Formula(
        "f_(w,f)=\\sqrt(max(F_(f,Ed);0)^2+(V_(Ed,y)/2)^2)/(a_f\\cdot L_(w,f))=\\sqrt(max(" +
        BrojZKN(R.FfEd) + ";0)^2+(" + BrojZKN(R.VEdy) + "/2)^2)\\cdot10^3/(" + t(U.Af) + "\\cdot" +
        BrojZ(R.Lwf, 1) + ")=" + Broj2(R.fwf) + Jed("MPa"));
    NapisiIskoristenost(Izlaz, "f_(w,f)/f_(vw,d)", Broj2(R.fwf) + "/" + Broj2(R.fvwd), R.fwf,
                        R.fvwd);
  } else if (R.FfEd > 0) {
    Izlaz.Formula("f_(w,f)=max(F_(f,Ed);0)/(a_f\\cdot L_(w,f))=" + BrojZKN(R.FfEd) +
                  "\\cdot10^3/(" + t(U.Af) + "\\cdot" + BrojZ(R.Lwf, 1) + ")=" + Broj2(R.fwf) +
                  Jed("MPa"));
    NapisiIskoristenost(Izlaz, "f_(w,f)/f_(vw,d)", Broj2(R.fwf) + "/" + Broj2(R.fvwd), R.fwf,
                        R.fvwd);
  } else {
    Izlaz.Odlomak("Pojasnica stupa nije vlačna, pa provjera vara pojasnice nije mjerodavna.");
  }
  // The compression-flange weld reuses the tension-flange throat U.Af and length L_w,f. Only the
  // force changes sign in the axial term.
  if (U.BezKontakta) {
    Izlaz.Odlomak(
        "Kraj stupa nije obrađen za kontakt, pa tlačnu silu pojasnice na ploču prenosi var "
        "tlačne pojasnice, s duljinom i izrazom vara vlačne pojasnice:");
    Izlaz.Formula("F_(c,f)=M_Ed/(h-t_f)-N\\cdot A_f/A=" + BrojZKNm(R.MEd) + "\\cdot10^3/" +
                  BrojZ(R.zPoj, 1) + "-" + UZagradi(BrojZKN(R.N)) + "\\cdot" + Broj0(R.Apoj) + "/" +
                  Broj0(R.Astup) + "=" + BrojKN(R.FcfEd) + Jed("kN"));
    if (R.FcfEd > 0) {
      Izlaz.Formula("f_(w,cf)=F_(c,f)/(a_f\\cdot L_(w,f))=" + BrojZKN(R.FcfEd) + "\\cdot10^3/(" +
                    t(U.Af) + "\\cdot" + BrojZ(R.Lwf, 1) + ")=" + Broj2(R.fwcf) + Jed("MPa"));
      NapisiIskoristenost(Izlaz, "f_(w,cf)/f_(vw,d)", Broj2(R.fwcf) + "/" + Broj2(R.fvwd), R.fwcf,
                          R.fvwd);
    } else {
      Izlaz.Odlomak(
          "Pojasnica stupa nije tlačna, pa provjera vara tlačne pojasnice nije "
          "mjerodavna.");
    }
  }
  Izlaz.Odlomak(
      "Var hrpta prenosi posmik i udio hrpta u vlačnoj uzdužnoj sili, okomito na posmik "
      "(HRN EN 1993-1-8, 4.5.3.3, pojednostavljena metoda):");
  // Only tension reaches the web weld: N≤0 gives N_w=0. The web's share is the area left after two
  // flanges.
  Izlaz.Formula("N_w=max(N; 0)\\cdot(A-2b\\cdot t_f)/A=max(" + BrojZKN(R.N) + "; 0)\\cdot(" +
                Broj0(R.Astup) + "-2\\cdot" + Broj0(R.Apoj) + ")/" + Broj0(R.Astup) + "=" +
                BrojKN(R.Nww) + Jed("kN"));
  // Shear and the web's axial share act at right angles, so they combine as the root of the sum of
  // their squares.
  Izlaz.Formula("f_(w,w)=\\sqrt(V_Ed^2+N_w^2)/(a_w\\cdot L_(w,w))=\\sqrt(" + BrojZKN(R.VEd) +
                "^2+" + BrojZKN(R.Nww) + "^2)\\cdot10^3/(" + t(U.Aw) + "\\cdot" + BrojZ(R.Lww, 1) +
                ")=" + Broj2(R.fww) + Jed("MPa"));
  NapisiIskoristenost(Izlaz, "f_(w,w)/f_(vw,d)", Broj2(R.fww) + "/" + Broj2(R.fvwd), R.fww, R.fvwd);
}

void NapisiKrutuPlocu(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  // Between the flanges the fold line runs along the web weld and each side carries half the
  // pull-out, hence F_T,Ed/2·m. Otherwise the full F_T,Ed acts at the flange over m_x.
  if (IzmeduPojasnica(R.Raspored.Vrsta)) {
    Izlaz.Poglavlje("Pretpostavka krute ploče");
    Izlaz.Odlomak(
        "HRN EN 1992-4 pretpostavlja dovoljno krutu ploču. Inženjerska kontrola (nije izraz iz "
        "norme): moment u ploči na pregibnoj liniji uz var hrpta, s polovinom izvlačenja sa "
        "svake strane hrpta, ostaje u elastičnom području.");
    Izlaz.Formula("M_(el,p)=(l_(eff,1)\\cdot t_p^2)/6\\cdot f_(y,P)/\\gamma_M0=(" +
                  BrojZ(R.leff1, 1) + "\\cdot" + BrojTocno(U.Tp) + "^2)/6\\cdot" +
                  BrojTocno(U.FyP) + "/" + BrojTocno(U.GM0) + "=" + BrojKNm(R.Melp) + Jed("kNm"));
    Izlaz.Formula("M_(Ed,p)=F_(T,Ed)/2\\cdot m=" + BrojZKN(R.FTEd) + "/2\\cdot" + BrojZ(R.m, 1) +
                  "=" + BrojKNm(R.MEdp) + Jed("kNm") + (R.PlocaElasticna ? "  \\le  " : "  >  ") +
                  "M_(el,p)=" + BrojKNm(R.Melp) + Jed("kNm"));
    return;
  }
  Izlaz.Poglavlje("Pretpostavka krute ploče");
  Izlaz.Odlomak(
      "HRN EN 1992-4 pretpostavlja dovoljno krutu ploču. Inženjerska kontrola (nije izraz iz "
      "norme): moment u ploči na pregibnoj liniji uz pojasnicu ostaje u elastičnom području.");
  Izlaz.Formula("M_(el,p)=(l_(eff,1)\\cdot t_p^2)/6\\cdot f_(y,P)/\\gamma_M0=(" +
                BrojZ(R.leff1, 1) + "\\cdot" + BrojTocno(U.Tp) + "^2)/6\\cdot" + BrojTocno(U.FyP) +
                "/" + BrojTocno(U.GM0) + "=" + BrojKNm(R.Melp) + Jed("kNm"));
  // The relation follows the two values it joins.
  Izlaz.Formula("M_(Ed,p)=F_(T,Ed)\\cdot m_x=" + BrojZKN(R.FTEd) + "\\cdot" + BrojZ(R.mx, 1) + "=" +
                BrojKNm(R.MEdp) + Jed("kNm") + (R.PlocaElasticna ? "  \\le  " : "  >  ") +
                "M_(el,p)=" + BrojKNm(R.Melp) + Jed("kNm"));
}

void NapisiUvjeteSidra(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  const auto t = [](double x) { return BrojTocno(x); };
  const TRaspored& Rs = R.Raspored;
  Izlaz.Poglavlje("Uvjeti primjene sidra (HRN EN 1992-4, uvjeti proizvoda)");
  Izlaz.Odlomak(
      "Proizvod sidra propisuje najmanju debljinu elementa h_min, najmanji razmak sidara s_min "
      "i najmanji rubni razmak c_min; ostvarene vrijednosti moraju biti barem tolike.");
  // The quotient stays at or below 1 while h_f is at least h_min.
  Izlaz.Formula("h_min/h_f=" + t(U.Hmin) + "/" + t(U.Hf) + "=" + Broj3(R.etaHmin));
  // A single row (two anchors on the axis between the flanges) has only the spacing across it.
  if (Rs.nRedova > 1)
    Izlaz.Formula("s=min(2a_x; 2a_y)=min(2\\cdot" + t(Rs.ax) + "; 2\\cdot" + t(Rs.ay) +
                  ")=" + t(R.sUvjet) + Jed("mm"));
  else
    Izlaz.Formula("s=2a_y=2\\cdot" + t(Rs.ay) + "=" + t(R.sUvjet) + Jed("mm"));
  // A zero U.Smin means the product gives no value, so the note replaces the quotient. The same
  // rule holds for U.Cmin below.
  if (U.Smin > 0)
    Izlaz.Formula("s_min/s=" + t(U.Smin) + "/" + t(R.sUvjet) + "=" + Broj3(R.etaSmin));
  else
    Izlaz.Odlomak(
        "Proizvod ne daje najmanji razmak sidara (s_min = 0), pa razmak s_min nije "
        "provjeren.");
  Izlaz.Formula("c=min(L_f/2-a_x; B_f/2-a_y)=min(" + t(U.Lf) + "/2-" + t(Rs.ax) + "; " + t(U.Bf) +
                "/2-" + t(Rs.ay) + ")=" + t(R.cUvjet) + Jed("mm"));
  if (U.Cmin > 0)
    Izlaz.Formula("c_min/c=" + t(U.Cmin) + "/" + t(R.cUvjet) + "=" + Broj3(R.etaCmin));
  else
    Izlaz.Odlomak(
        "Proizvod ne daje najmanji rubni razmak (c_min = 0), pa rubni razmak c_min "
        "nije provjeren.");
  // The largest quotient governs; a tie goes to the first in the order hmin, smin, cmin.
  static constexpr const char* Oznake[] = {"h_min/h_f", "s_min/s", "c_min/c"};
  // R.UvjetMjerodavan must be 0, 1 or 2, because it indexes the three labels directly.
  const char* oznaka = Oznake[R.UvjetMjerodavan];
  NapisiIskoristenost(Izlaz, oznaka, Broj2(R.UvjetEd) + "/" + Broj2(R.UvjetRd), R.UvjetEd,
                      R.UvjetRd);
}

void NapisiSazetakProvjera(TIzlazIzvjestaja& Izlaz, const TRez& R, const TDodatakIzvjestaja& D) {
  Izlaz.Poglavlje("Sažetak provjera");
  // With several combinations, the envelope table adds a combination column and returns before the
  // single-result table.
  if (D.Vise()) {
    // Each check with the combination that governs it.
    const TOvojnica& O = *D.Ovojnica;
    Izlaz.PocetakTablice(6);
    Izlaz.RedTablice({"Provjera", "Kombinacija", "Ed", "Rd", "Iskorištenost", "Status"});
    // Rows that are not governing are skipped, so the table shows only the relevant checks.
    for (const TRedOvojnice& p : O.Redovi) {
      if (!p.Mjerodavna()) continue;
      Izlaz.RedTablice({p.Naziv, Doslovno(D.Kombinacije[p.Kombinacija].Naziv),
                        TekstDjelovanja(p.Ed, p.Jedinica) + " " + p.Jedinica,
                        Broj2(p.Rd) + " " + p.Jedinica, TekstIskoristenosti(p.Eta),
                        StatusProvjere(p.Eta)});
    }
    Izlaz.KrajTablice();
    // A negative row index means the governing combination has no row, and the name is left empty.
    const int red = O.Kombinacije[O.Mjerodavna].Red;
    Izlaz.Odlomak("Najveća iskorištenost: " +
                  TekstNajveceIskoristenosti(O.MaxEta, red >= 0 ? O.Redovi[red].Naziv : "") +
                  " (kombinacija " + Doslovno(D.Kombinacije[O.Mjerodavna].Naziv) + ") - spoj " +
                  StatusSpoja(O.MaxEta, O.VrsteUpozorenja) + ".");
    return;
  }
  Izlaz.PocetakTablice(5);
  Izlaz.RedTablice({"Provjera", "Ed", "Rd", "Iskorištenost", "Status"});
  // The loop is bounded by both R.BrojProvjera and MaxProvjera, so a count above the array size
  // stops at MaxProvjera.
  for (int i = 0; i < R.BrojProvjera && i < MaxProvjera; ++i) {
    const TProvjera& p = R.Provjere[i];
    if (!p.Mjerodavna) continue;
    // The stored eta of the row, not one recomputed from the rounded Ed and Rd.
    const std::string jedinica(p.Jedinica);
    Izlaz.RedTablice({std::string(p.Naziv), TekstDjelovanja(p.Ed, jedinica) + " " + jedinica,
                      Broj2(p.Rd) + " " + jedinica, TekstIskoristenosti(p.Eta),
                      StatusProvjere(p.Eta)});
  }
  Izlaz.KrajTablice();
  // A negative index from MjerodavnaProvjera leaves the check name empty.
  const int mjerodavna = MjerodavnaProvjera(R);
  Izlaz.Odlomak(
      "Najveća iskorištenost: " +
      TekstNajveceIskoristenosti(R.MaxEta, mjerodavna >= 0 ? R.Provjere[mjerodavna].Naziv : "") +
      " - spoj " + StatusSpoja(R.MaxEta, R.VrsteUpozorenja) + ".");
}

void NapisiUpozorenjaINapomene(TIzlazIzvjestaja& Izlaz, const TRez& R,
                               const TDodatakIzvjestaja& D) {
  // With several combinations, the warnings come from the envelope and list their combinations; an
  // empty list writes no chapter, even if R holds warnings. A single result uses R.Upozorenja,
  // capped by MaxUpozorenja.
  if (D.Vise() && !D.Ovojnica->Upozorenja.empty()) {
    Izlaz.Poglavlje("Upozorenja");
    for (const TUpozorenjeOvojnice& u : D.Ovojnica->Upozorenja)
      Izlaz.Odlomak("- " + u.Tekst + " (kombinacije: " +
                    Doslovno(PopisKombinacija(D.Kombinacije, u.Kombinacije)) + ")");
  } else if (!D.Vise() && R.BrojUpozorenja > 0) {
    Izlaz.Poglavlje("Upozorenja");
    for (int i = 0; i < R.BrojUpozorenja && i < MaxUpozorenja; ++i)
      Izlaz.Odlomak("- " + R.Upozorenja[i]);
  }
  // The notes are written in every case, under a level-1 heading rather than through Poglavlje.
  Izlaz.Naslov(1, "Napomene i ograničenja");
  Izlaz.Odlomak(
      "Armatura za sidrenje (HRN EN 1992-4, 7.2.1.9 i 7.2.2.6) i potresna djelovanja nisu "
      "obuhvaćeni. Koeficijenti k8, c_cr,sp, h_min, s_min i c_min za konkretan proizvod treba "
      "uskladiti s proizvođačevom dokumentacijom. Rezultate provjerava odgovorni projektant.");
}
