// The rotational stiffness of the joint and its classification in the report (HRN EN 1993-1-8,
// 6.3 and 5.2.2.5): the components of table 6.11, S_j,ini and S_j of table 6.12 and 6.3.1(6),
// and the limits of 5.2.2.5(2). Every number is the calculation's; the report decides nothing.
#include "Brojevi.h"
#include "DijeloviIzvjestaja.h"
#include "Konstante.h"
#include "TekstoviIzvjestaja.h"

namespace {
// Short formatters for the formulas below: z passes 1 to BrojZ for lengths and similar values, and
// z3 passes 3 for the stiffness coefficients and ratios.
std::string z(double x) {
  return BrojZ(x, 1);
}
std::string z3(double x) {
  return BrojZ(x, 3);
}
// A stiffness in Nmm/rad as kNm/rad, a whole number.
std::string kNmRad(double x) {
  return Broj0(x / NmmUKNm);
}
}  // namespace

// Only text is written here. Every value comes precomputed in R or U, and the branches only choose
// which formula text fits the case the calculation already settled.
void NapisiKrutost(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R) {
  Izlaz.Poglavlje("Krutost spoja i klasifikacija (HRN EN 1993-1-8, 6.3 i 5.2.2.5)");
  // With the anchors between the flanges, the chapter is one paragraph and the function returns
  // early, so no stiffness, S_j or classification is written.
  if (IzmeduPojasnica(R.Raspored.Vrsta)) {
    Izlaz.Odlomak(
        "Krutost spoja: zglobni spoj (sidra između pojasnica). Sidra uz hrbat ne daju "
        "kraka za moment, pa se S_j,ini ne određuje.");
    return;
  }
  Izlaz.Odlomak("Koeficijenti krutosti komponenata (tablica 6.11), E = 210000 MPa:");
  Izlaz.Formula("E_c=E_cm=" + Broj0(R.Ec) + Jed("MPa") +
                ",   k_13=(E_c\\cdot\\sqrt(b_eff\\cdot l_eff))/(1,275\\cdot E)=(" + Broj0(R.Ec) +
                "\\cdot\\sqrt(" + z(R.beff) + "\\cdot" + z(R.leff) +
                "))/(1,275\\cdot210000)=" + z3(R.k13) + Jed("mm"));
  // Only the printed factors depend on R.Odvajanje (0,85 and 1,6 with it, 0,425 and 2,0 without).
  // The results k15 and k16 themselves are read from R.
  const std::string f15 = R.Odvajanje ? "0,85" : "0,425";
  const std::string f16 = R.Odvajanje ? "1,6" : "2,0";
  Izlaz.Formula("k_15=(" + f15 + "\\cdot l_(eff,1)\\cdot t_p^3)/m_x^3=(" + f15 + "\\cdot" +
                z(R.leff1) + "\\cdot" + BrojTocno(U.Tp) + "^3)/" + z(R.mx) + "^3=" + z3(R.k15) +
                Jed("mm") + ",   k_16=(" + f16 + "\\cdot A_s)/L_b=(" + f16 + "\\cdot" +
                BrojTocno(U.As) + ")/" + z(R.Lb) + "=" + z3(R.k16) + Jed("mm"));
  Izlaz.Formula("k_T=1/(1/k_15+1/k_16)=1/(1/" + z3(R.k15) + "+1/" + z3(R.k16) + ")=" + z3(R.kT) +
                Jed("mm") + ",   k_C=k_13=" + z3(R.kC) + Jed("mm"));
  // S_j,ini is converted to kNm/rad once and rounded to a whole number by Broj0 in each of the
  // three lever-arm formulas.
  const double SjOmjer = R.Sjini / NmmUKNm;
  // 'A' writes z = z_T + z_C with the eccentricity e_k. 'B' writes z = 2·z_T with k_T alone. Every
  // other value falls to the default, which writes z = 2·z_C with k_C alone.
  switch (R.Slucaj) {
    case 'A':
      Izlaz.Formula("z=z_T+z_C=" + z(R.zT) + "+" + z(R.zC) + "=" + z(R.z) + Jed("mm") +
                    ",   e_k=(z_C\\cdot k_C-z_T\\cdot k_T)/(k_T+k_C)=(" + z(R.zC) + "\\cdot" +
                    z3(R.kC) + "-" + z(R.zT) + "\\cdot" + z3(R.kT) + ")/(" + z3(R.kT) + "+" +
                    z3(R.kC) + ")=" + z(R.ek) + Jed("mm"));
      // With zero axial force e is infinite, so a sentence replaces the numeric ratio, while
      // R.eFaktor is still printed in the S_j,ini formula.
      if (R.eBeskonacan)
        Izlaz.Odlomak("Uzdužna sila jednaka je nuli (čisto savijanje), pa je e/(e + e_k) = 1.");
      else
        Izlaz.Formula("e=M_Ed/N_Ed=" + BrojZKNm(R.MEd) + "\\cdot10^3/" + UZagradi(BrojZKN(R.N)) +
                      "=" + z(R.eM) + Jed("mm") + ",   e/(e+e_k)=" + UZagradi(z(R.eM)) + "/(" +
                      UZagradi(z(R.eM)) + "+" + UZagradi(z(R.ek)) + ")=" + z3(R.eFaktor));
      Izlaz.Formula("S_(j,ini)=(E\\cdot z^2)/(1/k_T+1/k_C)\\cdot e/(e+e_k)=(210000\\cdot" + z(R.z) +
                    "^2)/(1/" + z3(R.kT) + "+1/" + z3(R.kC) + ")\\cdot" + z3(R.eFaktor) + "=" +
                    Broj0(SjOmjer) + Jed("kNm/rad"));
      break;
    case 'B':
      Izlaz.Formula("z=2\\cdot z_T=2\\cdot" + z(R.zT) + "=" + z(R.z) + Jed("mm") +
                    ",   e_k=0,   S_(j,ini)=(E\\cdot z^2)/(2/k_T)=(210000\\cdot" + z(R.z) +
                    "^2)/(2/" + z3(R.kT) + ")=" + Broj0(SjOmjer) + Jed("kNm/rad"));
      break;
    default:
      Izlaz.Formula("z=2\\cdot z_C=2\\cdot" + z(R.zC) + "=" + z(R.z) + Jed("mm") +
                    ",   e_k=0,   S_(j,ini)=(E\\cdot z^2)/(2/k_C)=(210000\\cdot" + z(R.z) +
                    "^2)/(2/" + z3(R.kC) + ")=" + Broj0(SjOmjer) + Jed("kNm/rad"));
      break;
  }
  // 6.3.1(6): mu = 1 up to 2/3 Mj,Rd, then (1,5 MEd / Mj,Rd)^psi with psi = 2,7.
  if (R.MEd == 0)
    Izlaz.Odlomak("Moment u spoju jednak je nuli, pa je μ = 1.");
  else
    Izlaz.Formula("M_Ed/M_(j,Rd)=" + BrojZKNm(R.MEd) + "/" + BrojZKNm(R.MjRd) + "=" +
                  z3(R.MjOmjer));
  // The 2/3 test is written as 3·ratio ≤ 2. For example, a ratio of 0,6 gives 1,8 ≤ 2, so μ = 1. A
  // ratio of 0,8 gives 2,4 > 2, so μ = (1,5·0,8)^2,7 = 1,2^2,7 ≈ 1,636.
  if (!R.SjOdredjen)
    Izlaz.Odlomak("Moment je veći od momenta nosivosti spoja, pa se S_j ne određuje.");
  else if (3 * R.MjOmjer <= 2)
    Izlaz.Odlomak("M_Ed ≤ 2/3 M_j,Rd, pa je μ = 1 i S_j = S_j,ini = " + kNmRad(R.Sj) + " kNm/rad.");
  else
    Izlaz.Formula("\\mu=(1,5\\cdot M_Ed/M_(j,Rd))^2,7=(1,5\\cdot" + z3(R.MjOmjer) +
                  ")^2,7=" + z3(R.mi) + ",   S_j=S_(j,ini)/\\mu=" + kNmRad(R.Sjini) + "/" +
                  z3(R.mi) + "=" + kNmRad(R.Sj) + Jed("kNm/rad"));
  // S_j,ini/3 is printed from R.Sjini3; it is not divided here.
  Izlaz.Formula("S_(j,ini)/3=" + kNmRad(R.Sjini) + "/3=" + kNmRad(R.Sjini3) + Jed("kNm/rad"));
  Izlaz.Odlomak("S_j,ini/3 je krutost za elastičnu globalnu analizu (5.1.2(4), η = 3).");
  Izlaz.Odlomak(std::string("Klasifikacija (5.2.2.5(2)), ") +
                (R.Pridrzan ? "pridržani okvir" : "nepridržani okvir") +
                ", L_c = " + BrojTocno(U.Lc) + " mm:");
  // Kept as one string so the same rounded E·I_c/L_c appears in N_cr and in whichever S_j,kruti
  // formula follows.
  const std::string EIcLc = BrojZKNm(R.EIcLc);
  // I_c in cm⁴ with four significant digits, as tables give it; 10⁴ brings it back to mm⁴.
  const std::string Ic = BrojZnacajnih(R.Iy / 1e4, 4) + "\\cdot10^4";
  // 9,8696 is π² written to four decimals.
  Izlaz.Formula("E\\cdot I_c/L_c=210000\\cdot" + Ic + "/" + BrojTocno(U.Lc) + "=" + EIcLc +
                Jed("kNm") + ",   N_cr=\\pi^2\\cdot E\\cdot I_c/L_c^2=9,8696\\cdot210000\\cdot" +
                Ic + "/" + BrojTocno(U.Lc) + "^2=" + BrojZKN(R.Ncr) + Jed("kN"));
  Izlaz.Formula("\\lambda_0=\\sqrt(A\\cdot f_y/N_cr)=\\sqrt(" + Broj0(R.Astup) + "\\cdot" +
                BrojTocno(U.FyS) + "/(" + BrojZKN(R.Ncr) + "\\cdot10^3))=" + z3(R.lambda0));
  // λ0 is shown to four decimals only inside the 7·(2λ0−1) formula; elsewhere z3 gives three.
  const std::string lambda = BrojZ(R.lambda0, 4);
  // An unbraced frame always uses 30·EI/L. For a braced frame, SjKruti == 0 marks the rigid case
  // λ0 ≤ 0,5. Below 3,93 the formula is 7·(2λ0−1), and from 3,93 it is 48. At λ0 = 3,93,
  // 7·(2·3,93−1) = 48,02, so the two braced formulas meet there.
  if (!R.Pridrzan)
    Izlaz.Formula("S_(j,kruti)=30\\cdot E\\cdot I_c/L_c=30\\cdot" + EIcLc + "=" +
                  kNmRad(R.SjKruti) + Jed("kNm/rad"));
  else if (R.SjKruti == 0)
    Izlaz.Odlomak("Pridržani okvir s λ0 = " + z3(R.lambda0) + " ≤ 0,5: spoj je kruti.");
  else if (R.lambda0 < 3.93)
    Izlaz.Formula("S_(j,kruti)=7\\cdot(2\\cdot\\lambda_0-1)\\cdot E\\cdot I_c/L_c=7\\cdot(2\\cdot" +
                  lambda + "-1)\\cdot" + EIcLc + "=" + kNmRad(R.SjKruti) + Jed("kNm/rad"));
  else
    Izlaz.Formula("S_(j,kruti)=48\\cdot E\\cdot I_c/L_c=48\\cdot" + EIcLc + "=" +
                  kNmRad(R.SjKruti) + Jed("kNm/rad"));
  // R.Kruti decides the wording. The comparison with S_j,kruti is added only when SjKruti > 0, so
  // the braced case with λ0 ≤ 0,5 prints no limit.
  Izlaz.Odlomak(
      std::string("Spoj je ") + (R.Kruti ? "kruti" : "polukruti") +
      ": S_j,ini = " + kNmRad(R.Sjini) + " kNm/rad" +
      (R.SjKruti > 0
           ? std::string(R.Kruti ? " ≥ " : " < ") + "S_j,kruti = " + kNmRad(R.SjKruti) + " kNm/rad"
           : std::string()) +
      ". Samo kao podatak, po analogiji s 5.2.2.5(1): 0,5·E·I_c/L_c = " + kNmRad(R.SjZglob) +
      " kNm/rad; norma za stopu stupa ne daje granicu zglobnog spoja.");
}
