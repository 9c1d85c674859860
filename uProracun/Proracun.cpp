#include "Proracun.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "Faze.h"
#include "Konstante.h"

void DodajGresku(TRez& R, std::string_view tekst) {
  if (R.BrojGresaka < MaxGresaka) R.Greske[R.BrojGresaka++] = tekst;
  R.Ok = false;
}

void DodajUpozorenje(TRez& R, std::string_view tekst) {
  if (R.BrojUpozorenja < MaxUpozorenja) R.Upozorenja[R.BrojUpozorenja++] = tekst;
}

void DodajUpozorenje(TRez& R, TVrstaUpozorenja vrsta, std::string_view tekst) {
  R.VrsteUpozorenja |= Bit(vrsta);
  DodajUpozorenje(R, tekst);
}

void DodajProvjeru(TRez& R, std::string_view Naziv, std::string_view Norma,
                   std::string_view Jedinica, double Ed, double Rd, bool Mjerodavna) {
  if (R.BrojProvjera >= MaxProvjera) return;
  TProvjera& P = R.Provjere[R.BrojProvjera++];
  P.Naziv = Naziv;
  P.Norma = Norma;
  P.Jedinica = Jedinica;
  P.Ed = Ed;
  P.Rd = Rd;
  P.Mjerodavna = Mjerodavna;
  P.Eta = Mjerodavna ? Omjer(Ed, Rd) : 0;
  if (Mjerodavna && P.Eta > R.MaxEta) R.MaxEta = P.Eta;
}

double Omjer(double Ed, double Rd) {
  if (BezNosivosti(Rd)) return Ed > 0 ? EtaBezNosivosti : 0;
  return Ed / Rd;
}

double Kvocijent(double a, double b) {
  return b <= 1e-9 ? 1e30 : a / b;
}

// Every number of a block or of the record, so that no result is ever shown with NaN or
// infinity in it.
namespace {
bool Konacni(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

bool Konacan(const TStozac& b) {
  return Konacni({b.hef, b.ccrN, b.scrN, b.lx, b.ly, b.AcN, b.AcN0, b.psisN, b.psireN, b.psiecN,
                  b.eN, b.NRkc0, b.NRkc, b.NRdc});
}

bool Konacan(const TIzboj& b) {
  return Konacni({b.c1, b.c2, b.s2, b.n, b.NRkcb0, b.AcNb, b.AcNb0, b.psisNb, b.psigNb, b.NRkcb,
                  b.NRdcb, b.NEd, b.Eta});
}

bool Konacan(const TSlomRuba& b) {
  return Konacni({b.c1Zad, b.c1, b.c21, b.c22, b.s2, b.lf, b.alfa, b.beta, b.VRkc0, b.AcV, b.AcV0,
                  b.psisV, b.psihV, b.psialfaV, b.VRkc, b.VRdc, b.VEd, b.Eta, b.alfaV});
}

bool Konacan(const TRez& R) {
  if (!Konacni({R.fcd,
                R.k,
                R.betaj,
                R.fjd,
                R.Wpl,
                R.McRd,
                R.cPoj,
                R.epsPoj,
                R.Iy,
                R.Wely,
                R.fu,
                R.betaw,
                R.fvwd,
                R.N,
                R.MEd,
                R.VEd,
                R.zT,
                R.zC,
                R.z,
                R.FTEd,
                R.FT2,
                R.FCEd,
                R.FC2,
                R.c,
                R.cv,
                R.cu,
                R.beff,
                R.leff,
                R.FCplRd,
                R.FCfcRd,
                R.FCRd,
                R.mx,
                R.ex,
                R.e,
                R.w,
                R.n,
                R.leffcp,
                R.leffnc,
                R.leff1,
                R.leff2,
                R.Mpl1Rd,
                R.Mpl2Rd,
                R.Lb,
                R.LbStar,
                R.Q,
                R.QKoef,
                R.I,
                R.FT1Rd,
                R.FT2Rd,
                R.FT3Rd,
                R.FT12Rd,
                R.FTplRd,
                R.FtRd,
                R.SigmaFtRd,
                R.FTfcRd,
                R.FTRd,
                R.MjRd,
                R.NEds,
                R.NEdg,
                R.gamaMsN,
                R.NRks,
                R.NRds,
                R.dhef,
                R.Ah,
                R.gamaMc,
                R.NRkp,
                R.NRdp,
                R.psihsp,
                R.NRksp0,
                R.NRksp,
                R.NRdsp,
                R.FfRd,
                R.F1vbRd,
                R.F2vbRd,
                R.FvbRd,
                R.FvRd,
                R.alfabc,
                R.alfad,
                R.alfab,
                R.k1b,
                R.VEdsid,
                R.df,
                R.VEds,
                R.gamaMsV,
                R.la,
                R.Wel,
                R.MRks0,
                R.MRks,
                R.VRks,
                R.VRds,
                R.k6,
                R.k8,
                R.VRkcp,
                R.VRdcp,
                R.betaNs,
                R.betaVs,
                R.InterakcijaCelik,
                R.betaN,
                R.betaV,
                R.InterakcijaBeton,
                R.InterakcijaVijak,
                R.Lwf,
                R.Lww,
                R.fwf,
                R.fww,
                R.Melp,
                R.MEdp,
                R.Apoj,
                R.Astup,
                R.FfEd,
                R.MaxEta}))
    return false;
  if (!Konacan(R.Stozac) || !Konacan(R.StozacRed) || !Konacan(R.StozacCp) || !Konacan(R.Izboj) ||
      !Konacan(R.RubX) || !Konacan(R.RubY))
    return false;
  for (int i = 0; i < R.BrojProvjera; ++i) {
    const TProvjera& P = R.Provjere[i];
    if (!Konacni({P.Ed, P.Rd, P.Eta})) return false;
  }
  return true;
}

// A result is never shown as valid with NaN or infinity in it.
// Such a result is treated like refused input: only the error and the plate distances remain.
void ProvjeriKonacnost(TRez& R) {
  if (Konacan(R)) return;
  TRez Prazan;
  Prazan.mx = R.mx;
  Prazan.ex = R.ex;
  Prazan.e = R.e;
  Prazan.w = R.w;
  R = std::move(Prazan);
  DodajGresku(R, "Ulazni podaci izvan su podrucja proracuna: rezultat nije konacan broj.");
}
}  // namespace

void Proracun(const TUlaz& U, TRez& R) {
  // Copying an empty record resets every field and list like a fresh one, but keeps the
  // storage of the strings, so a repeated calculation does not build and free a whole record.
  static const TRez Prazan{};
  R = Prazan;
  R.Ok = true;

  UdaljenostiPloce(U, R);
  ProvjeriUlaz(U, R);
  if (!R.Ok) return;
  UpozorenjaUlaza(U, R);
  R.gamaMc = U.GC * U.GInst;
  ProracunTlaka(U, R);
  ProracunSila(U, R);
  ProracunTElementa(U, R);
  ProracunSidaraVlak(U, R);
  ProracunNosivostiSpoja(U, R);
  ProracunPosmika(U, R);
  ProracunInterakcija(U, R);
  R.MaxEta = 0;
  DodajRedoveProvjera(R);
  ProvjeriKonacnost(R);
}
