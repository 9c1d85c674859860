// Tension-side resistance and moment resistance of the joint, HRN EN 1993-1-8, 6.2.8.3 and
// table 6.7, with the anchors against concrete and steel failure (HRN EN 1992-4) limiting the
// row.
//
//   FaC, FaP, FaS  the row's cone (its share of the group cone in case B), and the pull-out
//                  and steel of its two anchors                           [N]
//   FaCb     the blow-out's term: the row's block, or its share of the layout's anchors [N]
//   Fa       row resistance governed by the anchors: the smallest of these, of
//            splitting and of blow-out, reduced for prying                [N]
//   FTRd     resistance of the tension side                               [N]
//   MjRd     moment resistance of the joint                               [Nmm]
//   MjT, MjC case A: the moment the tension and the compressed side allow [Nmm]
//   zT, zC, z  lever arms of the anchor row, the compressed T-stub and the joint  [mm]
//
// Anchors between the flanges: the uplift resistance of the whole layout, its anchors against
// the concrete and the steel, the T-stub around the web and the web in tension; no moment.
#include <algorithm>

#include "Faze.h"
#include "Proracun.h"

void ProracunNosivostiSpoja(const TUlaz&, TRez& R) {
  if (IzmeduPojasnica(R.Raspored.Vrsta)) {
    const int nS = R.Raspored.nS;
    R.FaC = R.Stozac.NRdc;
    R.FaP = nS * R.NRdp;
    R.FaS = nS * R.NRds;
    double Fa = std::min(R.FaC, R.FaP);
    if (R.Cijepanje) Fa = std::min(Fa, R.NRdsp);
    // The blow-out block holds Izboj.n of the nS equally loaded anchors.
    if (R.Izboj.Potrebna) {
      R.FaCb = R.Izboj.NRdcb * nS / R.Izboj.n;
      Fa = std::min(Fa, R.FaCb);
    }
    Fa = std::min(Fa, R.FaS);
    if (R.Odvajanje) Fa = Fa / (1 + R.QKoef);
    R.Fa = Fa;
    R.FTRd = std::min({Fa, R.SigmaFtRd, R.FTplRd, R.FtwbRd});
    R.MjRd = 0;
    return;
  }
  // In case B the more loaded row takes its share FT,Ed / (FT,Ed + FT2) of the group cone.
  R.FaC = R.StozacRed.NRdc;
  if (R.Slucaj == 'B' && R.FTEd + R.FT2 > 0) R.FaC = R.Stozac.NRdc * R.FTEd / (R.FTEd + R.FT2);
  // Pull-out and steel of the anchors of the row.
  const int n = R.Raspored.nURedu;
  R.FaP = n * R.NRdp;
  R.FaS = n * R.NRds;
  double Fa = std::min(R.FaC, R.FaP);
  if (R.Cijepanje) Fa = std::min(Fa, R.NRdsp);
  if (R.Izboj.Potrebna) {
    R.FaCb = R.Izboj.NRdcb;
    Fa = std::min(Fa, R.FaCb);
  }
  Fa = std::min(Fa, R.FaS);
  // The anchors carry the row force plus the prying force Q = QKoef * FT,Ed.
  if (R.Odvajanje) Fa = Fa / (1 + R.QKoef);
  R.Fa = Fa;

  R.FTRd = std::min({Fa, R.SigmaFtRd, R.FTfcRd, R.FTplRd});

  // A denominator at the boundary between two load cases makes its term 1e30, so that the
  // other side governs.
  R.MjRd = 0;
  if (R.MEd == 0) return;
  switch (R.Slucaj) {
    case 'A': {
      // Mj,Rd = min(FT,Rd z / (1 + zC N / MEd); FC,Rd z / (1 - zT N / MEd))
      const double nT = 1 + R.zC * R.N / R.MEd, nC = 1 - R.zT * R.N / R.MEd;
      R.MjT = Kvocijent(R.FTRd * R.z, nT);
      R.MjC = Kvocijent(R.FCRd * R.z, nC);
      R.MjTOgranicen = !BezNazivnika(nT);
      R.MjCOgranicen = !BezNazivnika(nC);
      R.MjRd = std::min(R.MjT, R.MjC);
      break;
    }
    case 'B':
      R.MjRd = Kvocijent(R.FTRd * R.z, 1 + R.zT * R.N / R.MEd);
      break;
    case 'C':
      // N is compression in this case, so |N| is NcEd.
      R.MjRd = Kvocijent(R.FCRd * R.z, 1 + R.zC * R.NcEd / R.MEd);
      break;
    default:
      break;
  }
}
