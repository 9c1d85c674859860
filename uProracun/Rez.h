// The result of one calculation of a joint, its check rows and its three nested blocks.
//
// Units: lengths mm, stresses MPa, forces N (tension positive), moments Nmm. Check rows carry
// Ed and Rd in display units (kN, kNm, MPa or a ratio with Rd = 1). Every numeric field is named
// after the symbol the report prints for it. A field that its stage does not reach keeps 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Raspored.h"
#include "TablicaGresaka.h"
#include "TablicaProvjera.h"

constexpr int MaxGresaka = 30;
constexpr int MaxUpozorenja = 30;
constexpr int MaxProvjera = 40;

// Warnings a design search must tell apart: a calculation sets the bit (1u << kind) of each
// such warning it raises in TRez::VrsteUpozorenja. The other warnings have no kind.
enum TVrstaUpozorenja : unsigned {
  vuRubEx = 0,       // anchor edge distance ex < 1.2 d0
  vuRubE,            // anchor edge distance e < 1.2 d0
  vuRazmakW,         // anchor spacing w < 2.2 d0
  vuZastitniSloj,    // little concrete left below the head
  vuTankaGlava,      // head too thin for pull-out, dh > 6 th + d
  vuVelikaRupa,      // hole larger than allowed: only one row takes shear
  vuPlocaNijeKruta,  // the plate does not stay elastic: the rigid-plate assumption fails
  vuMjestoZaKljuc,   // no room for washer, nut and wrench between the anchor and the weld
  vuRazmakAx,        // the rows of anchors between the flanges: 2 ax < 2.2 d0
};
// The conditions of use of an anchor, in the order in which a tie is decided.
enum TUvjetSidra : unsigned char { usHmin = 0, usSmin, usCmin };

constexpr unsigned Bit(TVrstaUpozorenja v) {
  return 1u << v;
}

// The texts of a row are the calculation's constant texts, which live as long as the program:
// a row refers to them instead of copying them, so that a calculation writes no string.
// A fixed list of texts whose copy assigns only the entries that are not both empty: most
// entries of a result's lists are empty on both sides.
template <std::size_t N>
struct TTekstovi : std::array<std::string, N> {
  TTekstovi() = default;
  TTekstovi(const TTekstovi&) = default;
  TTekstovi(TTekstovi&&) noexcept = default;
  TTekstovi& operator=(TTekstovi&&) noexcept = default;
  TTekstovi& operator=(const TTekstovi& o) {
    for (std::size_t i = 0; i < N; ++i)
      if (!(*this)[i].empty() || !o[i].empty()) (*this)[i] = o[i];
    return *this;
  }
};

// A check row. Its texts are those of its identity in OpisiProvjera, which the row refers to
// for the summary and the report to show; whatever recognises the row goes by Id.
struct TProvjera {
  TIdProvjere Id = ipTElementVlak;
  std::string_view Naziv;     // name of the check
  std::string_view Norma;     // "HRN EN 1993-1-8" or "HRN EN 1992-4"
  double Ed = 0;              // action effect, display units
  double Rd = 0;              // resistance, display units (1.0 for interaction rows)
  double Eta = 0;             // utilisation
  std::string_view Jedinica;  // "kN", "kNm", "MPa" or "-"
  bool Mjerodavna = false;    // the check applies to this load case
};

// Concrete cone in tension.
struct TStozac {
  double hef = 0;   // embedment depth used: hef or the reduced h'ef [mm]
  double ccrN = 0;  // 1.5 hef [mm]
  double scrN = 0;  // 3 hef [mm]
  double lx = 0;    // side of Ac,N along x [mm]
  double ly = 0;    // side of Ac,N along y [mm]
  double AcN = 0;   // [mm2]
  double AcN0 = 0;  // scrN^2 [mm2]
  double psisN = 0;
  double psireN = 0;
  double psiecN = 0;
  double eN = 0;         // eccentricity of the tension resultant [mm]
  double NRkc0 = 0;      // [N]
  double NRkc = 0;       // [N]
  double NRdc = 0;       // [N]
  double cmax = 0;       // largest edge distance closer than 1.5 hef, 0 without one [mm]
  double smax = 0;       // largest spacing of the anchors of the cone, when Umanjen [mm]
  bool Umanjen = false;  // three or more edges closer than ccrN: hef holds h'ef
  bool Grupa = false;    // the cone of the four anchors, else of one row
};

// Blow-out at a side face.
struct TIzboj {
  bool Potrebna = false;
  double c1 = 0;      // edge distance to the side face [mm]
  double c2 = 0;      // distance to the perpendicular edge [mm]
  double s2 = 0;      // spacing along the side face [mm]
  double n = 0;       // anchors at the side face (1 or 2)
  double NRkcb0 = 0;  // [N]
  double AcNb = 0;    // [mm2]
  double AcNb0 = 0;   // [mm2]
  double psisNb = 0;
  double psigNb = 0;
  double eN = 0;       // eccentricity of the tension along the side face [mm]
  double psiecNb = 0;  // eccentricity factor 1 / (1 + 2 eN / (4 c1)) [-]
  double NRkcb = 0;    // [N]
  double NRdcb = 0;    // [N]
  double NEd = 0;      // tension on the anchors at the side face [N]
  double Eta = 0;
  std::string_view Smjer;  // "x" or "y", a constant text
};

// Concrete edge failure in shear.
struct TSlomRuba {
  bool Potrebna = false;
  double c1Zad = 0;  // edge distance passed in [mm]
  double c1 = 0;     // edge distance used: c1 or c'1 [mm]
  double c21 = 0;    // distances to the two faces at right angles to the edge [mm]
  double c22 = 0;
  double s2 = 0;  // spacing along the edge [mm]
  double lf = 0;  // effective length [mm]
  double alfa = 0;
  double beta = 0;
  double VRkc0 = 0;  // [N]
  double AcV = 0;    // [mm2]
  double AcV0 = 0;   // [mm2]
  double psisV = 0;
  double psihV = 0;
  double psialfaV = 0;
  double VRkc = 0;      // [N]
  double VRdc = 0;      // [N]
  double VEd = 0;       // shear on the anchors of this check [N]
  double VOkomito = 0;  // its component at right angles to the edge, V_perp [N]
  double VUzduz = 0;    // its component along the edge, V_par [N]
  double Eta = 0;
  double alfaV = 0;      // angle of the shear to the normal of the edge [rad]
  double c2max = 0;      // max(c21; c22) [mm]
  double c2min = 0;      // min(c21; c22) [mm]
  double c15 = 0;        // 1.5 c1, the reach of the failure area from an anchor [mm]
  double c3 = 0;         // 3 c1, the largest spacing that widens the area [mm]
  double hcV = 0;        // depth of Ac,V, min(1.5 c1; h) [mm]
  double bcV = 0;        // width of Ac,V [mm]
  double cos2alfaV = 0;  // cos^2 alfaV [-]
  double sin2alfaV = 0;  // (0.5 sin alfaV)^2 [-]
  bool Uski = false;     // narrow thin member: c1 holds c'1
  bool Par = false;      // a pair of anchors along the edge, s2 apart
  bool UzRub = false;    // the shear has a component along the edge, alfaV > 0
  bool lf12d = false;  // lf = min(hef; 12 d) of an anchor up to 24 mm, else min(hef; max(8 d; 300))
};

// Every field of the result but its three lists: numbers, flags and the nested blocks. It holds
// no string of its own, so a fresh one is all zeros and resetting it is one fill.
struct TRezPolja {
  // Status and the lengths of the lists of TRez. The lists are 0-based; only the first Broj...
  // entries are used.
  bool Ok = false;
  int BrojGresaka = 0;
  int BrojUpozorenja = 0;
  unsigned VrsteUpozorenja = 0;  // a bit per raised warning of TVrstaUpozorenja
  int BrojProvjera = 0;

  // Where the anchors stand, built from the input before anything else.
  TRaspored Raspored;

  // Compression zone.
  double fcd = 0, k = 0, betaj = 0, fjd = 0, Wpl = 0, McRd = 0;
  double ar = 0, br = 0;  // overhangs of the foundation beyond the plate in x and y [mm]
  bool kNaJedan = false;  // k held at its lower limit 1 (a foundation narrower than the plate)
  // The grout breaks a condition of betaj = 2/3: fjd is limited by the grout's design strength.
  bool PodlivakIzvanUvjeta = false;
  double fcdg = 0;  // design strength of the grout alfacc fck,g / gamaC [MPa]
  double zPoj = 0;  // h - tf, the lever arm between the column flanges [mm]
  // Class of the column flange in compression and the modulus of a class 3 section.
  double cPoj = 0;    // outstand of the flange (b - tw - 2 r) / 2 [mm]
  double cPojTf = 0;  // its slenderness c / tf [-]
  double epsPoj = 0;  // sqrt(235 / fy) of the column steel
  int RazredPoj = 0;  // class of the flange outstand, 1 to 4
  double Iy = 0;      // second moment of area of the column, strong axis [mm4]
  double Wely = 0;    // elastic section modulus of the column, 2 Iy / h [mm3]

  // Welds, part 1.
  double fu = 0, betaw = 0, fvwd = 0;

  // Force distribution.
  double N = 0;     // axial force [N], tension positive
  double MEd = 0;   // [Nmm]
  double VEd = 0;   // [N]
  char Slucaj = 0;  // load case 'A', 'B' or 'C'
  double zT = 0, zC = 0, z = 0;
  double FTEd = 0, FT2 = 0, FCEd = 0, FC2 = 0;
  double FCmax = 0;  // compression of the more compressed side, max(FCEd; FC2) [N]
  double NcEd = 0;   // compressive axial force max(0; -N) [N]

  // Compression zone, continued.
  double c = 0, cv = 0, cu = 0, beff = 0, leff = 0;
  double FCplRd = 0, FCfcRd = 0, FCRd = 0;
  // Anchors between the flanges: the whole section bears, an H of the two flange T-stubs and a
  // strip under the web, Lwc long and Bwc wide [mm], Aeff [mm2], its resistance NCRd [N].
  double Lwc = 0, Bwc = 0, Aeff = 0, NCRd = 0;

  // T-stub in tension.
  double mx = 0, ex = 0, e = 0, w = 0, n = 0;
  double leffcp = 0, leffnc = 0, leff1 = 0, leff2 = 0;
  // The candidates of leffcp (2 pi mx; pi mx + w; pi mx + 2 e) and of leffnc (4 mx + 1.25 ex;
  // e + 2 mx + 0.625 ex; 0.5 bp; 0.5 w + 2 mx + 0.625 ex) [mm]. Around the web, one row: the
  // first of each (2 pi m; 4 m + 1.25 e); two rows p = 2 ax apart: the first two of each
  // (4 pi m; 2 (pi m + p); 2 (4 m + 1.25 e); 2 (2 m + 0.625 e + 0.5 p)), the others 0.
  double leffcp1 = 0, leffcp2 = 0, leffcp3 = 0;
  double leffnc1 = 0, leffnc2 = 0, leffnc3 = 0, leffnc4 = 0;
  double mx125 = 0;  // 1.25 mx (1.25 m around the web), the limit of n [mm]
  double Mpl1Rd = 0, Mpl2Rd = 0;
  double Lb = 0, LbStar = 0;
  int nb = 0;              // anchor rows in the prying limit LbStar
  bool Odvajanje = false;  // prying forces can develop
  double Q = 0;            // prying force of the row [N]
  double QKoef = 0;        // Q / FTEd
  double I = 0;            // [mm4]
  double FT1Rd = 0, FT2Rd = 0, FT3Rd = 0, FT12Rd = 0, FTplRd = 0;
  // Anchors between the flanges, the T-stub around the web (its rows nb = Raspored.nRedova, its
  // anchors Raspored.nS): the anchor axis to the toe of the web weld m and to the toe of the
  // flange weld m2 [mm]; the web in tension over beffwb [mm], Ft,wb,Rd [N].
  double m = 0, m2 = 0;
  double beffwb = 0, FtwbRd = 0;
  double FtRd = 0, SigmaFtRd = 0, FTfcRd = 0;
  // Punching under the nut: the nut's width across corners e and the mean dm of its widths
  // [mm], Bp,Rd [N], and the anchor in tension as a bolt, min(Ft,Rd; Bp,Rd) [N].
  double eMat = 0, dm = 0, BpRd = 0, FtBpRd = 0;
  // The factor of the anchor's thread resistances: 0.85 for a cut thread, else 1 [-].
  double kNavoj = 0;

  // Joint resistance.
  double FTRd = 0, MjRd = 0;
  // The row resistance of the anchors and its candidates [N]: the cone of the row (in case B
  // the row's share of the group cone), the pull-out and the steel of its two anchors; Fa the
  // smallest of these with splitting and blow-out when checked, reduced for prying.
  double FaC = 0, FaP = 0, FaS = 0, Fa = 0;
  double FaCb = 0;  // the blow-out's term of Fa: the resistance of the tension side's anchors [N]
  // Case A: the moment resistances of the tension and of the compressed side [Nmm], each
  // limiting only when its denominator is above zero.
  double MjT = 0, MjC = 0;
  bool MjTOgranicen = false, MjCOgranicen = false;

  // Anchors in tension.
  bool Vlak = false;  // a side of the joint is in tension
  int nv = 0;         // anchors in tension: 0, a row or all
  double cmin = 0;    // the smaller edge distance of the layout, min(cx; cy) [mm]
  double NEds = 0, NEdg = 0;
  double gamaMsN = 0, NRks = 0, NRds = 0;
  double dhef = 0;  // head diameter that bears, min(dh; 6 th + d) [mm]
  double Ah = 0, gamaMc = 0, NRkp = 0, NRdp = 0;
  TStozac Stozac;          // governing cone in tension
  TStozac StozacRed;       // cone of one anchor row
  bool Cijepanje = false;  // splitting check required
  double psihsp = 0, NRksp0 = 0, NRksp = 0, NRdsp = 0;
  TIzboj Izboj;  // governing blow-out

  // Shear.
  double FfRd = 0, F1vbRd = 0, F2vbRd = 0, FvbRd = 0, FvRd = 0;
  double alfabc = 0;
  // Bearing of the plate at the anchor under shear along x, F1vbRd, and along y, Fby [N].
  double alfad = 0, alfab = 0, k1b = 0;
  double Fby = 0, alfady = 0, alfaby = 0, k1by = 0;
  // The bearing that the shear's components meet: F1vbRd, Fby, or the smaller of the two [N].
  double FbRd = 0;
  // The shear along y [N] and the resultant sqrt(VEd^2 + VEdy^2) that friction and the anchors
  // take [N].
  double VEdy = 0, VRez = 0;
  bool RupaVecaOdNormalne = false;  // the hole is larger than the normal clearance hole
  double d0Normalna = 0;            // the normal clearance hole of the anchor [mm]
  double VEdsid = 0;                // shear on the anchors [N]
  double VEdsidx = 0, VEdsidy = 0;  // its components along x and y [N]
  int nV = 0;                       // anchors that take shear: a row or all
  double df = 0;
  double VEds = 0, gamaMsV = 0;
  bool gamaMsVStalan = false;  // fub > 800 MPa or fyb / fub > 0.8: gamaMsV is 1.5
  bool k6Do500 = false;        // fub <= 500 MPa: k6 = 0.6, else 0.5
  double ds = 0;               // diameter of the stressed section sqrt(4 As / pi) [mm]
  bool SKrakom = false;        // shear with lever arm
  double la = 0, Wel = 0, MRks0 = 0, MRks = 0, VRks = 0, VRds = 0;
  double k6 = 0, k8 = 0;
  TStozac StozacCp;  // cone for pry-out
  double VRkcp = 0, VRdcp = 0;

  // Concrete edge failure.
  TSlomRuba RubX, RubY;

  // Interactions, welds and plate.
  double betaNs = 0, betaVs = 0, InterakcijaCelik = 0;
  double betaN = 0, betaV = 0, InterakcijaBeton = 0, InterakcijaVijak = 0;
  // The steel and concrete interaction sums as computed; their rows carry them capped at
  // EtaBezNosivosti, and the report prints these.
  double SumaCelik = 0, SumaBeton = 0;
  // The bolt interaction meets a load without a resistance: shear without Fvb,Rd, tension
  // without 1.4 Ft,Rd. Its sum is then the cap, not a sum of ratios.
  bool VijakBezFvbRd = false, VijakBezFtRd = false;
  double Lwf = 0, Lww = 0, fwf = 0, fww = 0, Melp = 0, MEdp = 0;
  bool PlocaElasticna = false;  // MEdp <= Melp
  double Apoj = 0;              // area of one column flange b tf [mm2]
  double Astup = 0;             // area of the column section [mm2]
  double FfEd = 0;              // force in the column flange, tension positive [N]
  double Nww = 0;               // tension of the web, max(N; 0) (A - 2 b tf) / A [N]
  // A column end not fitted for contact: the compression flange's force M / (h - tf) - N Af / A
  // [N] and the stress in its weld [MPa].
  bool VarTlacnePojasnice = false;  // the compression flange's weld is checked
  double FcfEd = 0, fwcf = 0;

  // Conditions of use of the anchor: the provided spacing s = min(2 ax; 2 ay) and edge
  // distance c = min(Lf/2 - ax; Bf/2 - ay) [mm], each condition's quotient (0 where the product
  // gives no limit) [-], and the governing one with its required and provided value [mm].
  double sUvjet = 0, cUvjet = 0;
  double etaHmin = 0, etaSmin = 0, etaCmin = 0;
  double UvjetEd = 0, UvjetRd = 0;
  TUvjetSidra UvjetMjerodavan = usHmin;

  // Stiffness of the joint and its classification (6.3 and 5.2.2.5 of HRN EN 1993-1-8).
  double Ec = 0;                     // modulus of the concrete Ecm [MPa]
  double k13 = 0, k15 = 0, k16 = 0;  // stiffness coefficients of the components [mm]
  double kT = 0, kC = 0;             // the tension and the compressed side [mm]
  double eM = 0;                     // eccentricity MEd / N, 0 when N = 0 [mm]
  bool eBeskonacan = false;          // N = 0: e is infinite
  double ek = 0;                     // eccentricity e_k of table 6.12 [mm]
  double eFaktor = 0;                // e / (e + e_k), 1 where the joint is in pure bending [-]
  double Sjini = 0;                  // initial rotational stiffness S_j,ini [Nmm/rad]
  double MjOmjer = 0;                // MEd / Mj,Rd [-]
  bool SjOdredjen = false;           // MEd <= Mj,Rd: S_j is determined
  double mi = 0;                     // stiffness ratio mu, 0 when S_j is not determined [-]
  double Sj = 0;                     // rotational stiffness S_j, 0 when not determined [Nmm/rad]
  double Sjini3 = 0;                 // S_j,ini / 3 for an elastic global analysis [Nmm/rad]
  double EIcLc = 0;                  // E Ic / Lc of the column [Nmm]
  double Ncr = 0;                    // elastic critical force of the column over Lc [N]
  double lambda0 = 0;                // slenderness of the column over Lc [-]
  // The limit of a rigid joint [Nmm/rad], 0 where none applies (braced, lambda0 <= 0.5).
  double SjKruti = 0;
  double SjZglob = 0;     // 0.5 E Ic / Lc, shown only as information [Nmm/rad]
  bool Kruti = false;     // rigid, else semi-rigid
  bool Pridrzan = false;  // classified for a braced frame

  // The largest Eta among the relevant check rows.
  double MaxEta = 0;
};

struct TRez : TRezPolja {
  // The input errors by their identity; PorukaGreske gives the message of each.
  std::array<TIdGreske, MaxGresaka> Greske{};
  TTekstovi<MaxUpozorenja> Upozorenja;
  std::array<TProvjera, MaxProvjera> Provjere;

  // Makes the record equal to a fresh one but keeps the storage of its texts, so that a
  // repeated calculation neither builds nor frees a string. Only the entries before the counts
  // are cleared: the lists are filled from the first entry on, so none past them was written.
  void Isprazni() {
    const int redova = BrojProvjera;
    IsprazniOsimRedova();
    ObrisiRedove(0, redova);
  }
  // Isprazni, leaving the old check rows in place with BrojProvjera 0: for a calculation that
  // writes its rows over them and then clears those it did not reach with ObrisiRedove.
  void IsprazniOsimRedova() {
    for (int i = 0; i < BrojGresaka && i < MaxGresaka; ++i) Greske[i] = {};
    for (int i = 0; i < BrojUpozorenja && i < MaxUpozorenja; ++i) Upozorenja[i].clear();
    static_cast<TRezPolja&>(*this) = TRezPolja{};
  }
  // Clears the check rows od <= i < do_.
  void ObrisiRedove(int od, int do_) {
    for (int i = od; i < do_ && i < MaxProvjera; ++i) Provjere[i] = TProvjera{};
  }
};

// Every number of the record with its nested blocks and its used check rows: f(name, value)
// for each, ints as doubles. The one list of the record's numbers, so that no field can escape
// the finiteness guard of the calculation or the property tests. The names are literals, so a
// visitor that ignores them costs nothing once it is inlined; the block visitors take the
// block's name and call f directly, without a wrapping lambda that would stop the inlining.
struct TImeBroja {
  const char* Blok;   // "" for the record's own numbers, else "Stozac", "RubX", "Provjere", ...
  const char* Polje;  // the field's name in the record
  int Red = -1;       // the check row of "Provjere", the anchor of "Raspored.Sidra"
};

// clang-format off
#define DUNVEK_BROJ(polje) f(TImeBroja{blok, #polje}, static_cast<double>(b.polje))
#define DUNVEK_BROJ_REZ(polje) f(TImeBroja{"", #polje}, static_cast<double>(R.polje))

template <class F>
inline void ZaSvakiBroj(const TStozac& b, const char* blok, F& f) {
  DUNVEK_BROJ(hef); DUNVEK_BROJ(ccrN); DUNVEK_BROJ(scrN); DUNVEK_BROJ(lx); DUNVEK_BROJ(ly);
  DUNVEK_BROJ(AcN); DUNVEK_BROJ(AcN0); DUNVEK_BROJ(psisN); DUNVEK_BROJ(psireN);
  DUNVEK_BROJ(psiecN); DUNVEK_BROJ(eN); DUNVEK_BROJ(NRkc0); DUNVEK_BROJ(NRkc); DUNVEK_BROJ(NRdc);
  DUNVEK_BROJ(cmax); DUNVEK_BROJ(smax);
}

template <class F>
inline void ZaSvakiBroj(const TIzboj& b, const char* blok, F& f) {
  DUNVEK_BROJ(c1); DUNVEK_BROJ(c2); DUNVEK_BROJ(s2); DUNVEK_BROJ(n); DUNVEK_BROJ(NRkcb0);
  DUNVEK_BROJ(AcNb); DUNVEK_BROJ(AcNb0); DUNVEK_BROJ(psisNb); DUNVEK_BROJ(psigNb);
  DUNVEK_BROJ(eN); DUNVEK_BROJ(psiecNb); DUNVEK_BROJ(NRkcb); DUNVEK_BROJ(NRdcb); DUNVEK_BROJ(NEd);
  DUNVEK_BROJ(Eta);
}

template <class F>
inline void ZaSvakiBroj(const TSlomRuba& b, const char* blok, F& f) {
  DUNVEK_BROJ(c1Zad); DUNVEK_BROJ(c1); DUNVEK_BROJ(c21); DUNVEK_BROJ(c22); DUNVEK_BROJ(s2);
  DUNVEK_BROJ(lf); DUNVEK_BROJ(alfa); DUNVEK_BROJ(beta); DUNVEK_BROJ(VRkc0); DUNVEK_BROJ(AcV);
  DUNVEK_BROJ(AcV0); DUNVEK_BROJ(psisV); DUNVEK_BROJ(psihV); DUNVEK_BROJ(psialfaV);
  DUNVEK_BROJ(VRkc); DUNVEK_BROJ(VRdc); DUNVEK_BROJ(VEd); DUNVEK_BROJ(Eta); DUNVEK_BROJ(alfaV);
  DUNVEK_BROJ(c2max); DUNVEK_BROJ(c2min); DUNVEK_BROJ(c15); DUNVEK_BROJ(c3);
  DUNVEK_BROJ(hcV); DUNVEK_BROJ(bcV); DUNVEK_BROJ(cos2alfaV); DUNVEK_BROJ(sin2alfaV);
  DUNVEK_BROJ(VOkomito); DUNVEK_BROJ(VUzduz);
}

template <class F>
inline void ZaSvakiBroj(const TRaspored& b, const char* blok, F& f) {
  DUNVEK_BROJ(Vrsta); DUNVEK_BROJ(nS); DUNVEK_BROJ(nRedova); DUNVEK_BROJ(nURedu);
  DUNVEK_BROJ(nRedovaT); DUNVEK_BROJ(ax); DUNVEK_BROJ(ay); DUNVEK_BROJ(zT); DUNVEK_BROJ(sx); DUNVEK_BROJ(sy); DUNVEK_BROJ(ex);
  DUNVEK_BROJ(ey); DUNVEK_BROJ(cx); DUNVEK_BROJ(cy); DUNVEK_BROJ(cxd);
  for (int i = 0; i < MaxSidara; ++i) {
    f(TImeBroja{"Raspored.Sidra", "x", i}, b.Sidra[static_cast<std::size_t>(i)].x);
    f(TImeBroja{"Raspored.Sidra", "y", i}, b.Sidra[static_cast<std::size_t>(i)].y);
  }
}

// The record's own numbers and its blocks, without the check rows.
template <class F>
void ZaSvakiBrojBezRedova(const TRez& R, F&& f) {
  DUNVEK_BROJ_REZ(fcd); DUNVEK_BROJ_REZ(k); DUNVEK_BROJ_REZ(betaj); DUNVEK_BROJ_REZ(fjd);
  DUNVEK_BROJ_REZ(Wpl); DUNVEK_BROJ_REZ(McRd); DUNVEK_BROJ_REZ(cPoj); DUNVEK_BROJ_REZ(epsPoj);
  DUNVEK_BROJ_REZ(RazredPoj); DUNVEK_BROJ_REZ(Iy); DUNVEK_BROJ_REZ(Wely); DUNVEK_BROJ_REZ(fu); DUNVEK_BROJ_REZ(betaw);
  DUNVEK_BROJ_REZ(fvwd); DUNVEK_BROJ_REZ(N); DUNVEK_BROJ_REZ(MEd); DUNVEK_BROJ_REZ(VEd);
  DUNVEK_BROJ_REZ(zT); DUNVEK_BROJ_REZ(zC); DUNVEK_BROJ_REZ(z); DUNVEK_BROJ_REZ(FTEd);
  DUNVEK_BROJ_REZ(FT2); DUNVEK_BROJ_REZ(FCEd); DUNVEK_BROJ_REZ(FC2); DUNVEK_BROJ_REZ(c);
  DUNVEK_BROJ_REZ(cv); DUNVEK_BROJ_REZ(cu); DUNVEK_BROJ_REZ(beff); DUNVEK_BROJ_REZ(leff);
  DUNVEK_BROJ_REZ(FCplRd); DUNVEK_BROJ_REZ(FCfcRd); DUNVEK_BROJ_REZ(FCRd); DUNVEK_BROJ_REZ(mx);
  DUNVEK_BROJ_REZ(ex); DUNVEK_BROJ_REZ(e); DUNVEK_BROJ_REZ(w); DUNVEK_BROJ_REZ(n);
  DUNVEK_BROJ_REZ(leffcp); DUNVEK_BROJ_REZ(leffnc); DUNVEK_BROJ_REZ(leff1); DUNVEK_BROJ_REZ(leff2);
  DUNVEK_BROJ_REZ(Mpl1Rd); DUNVEK_BROJ_REZ(Mpl2Rd); DUNVEK_BROJ_REZ(Lb); DUNVEK_BROJ_REZ(LbStar); DUNVEK_BROJ_REZ(nb);
  DUNVEK_BROJ_REZ(Q); DUNVEK_BROJ_REZ(QKoef); DUNVEK_BROJ_REZ(I); DUNVEK_BROJ_REZ(FT1Rd);
  DUNVEK_BROJ_REZ(FT2Rd); DUNVEK_BROJ_REZ(FT3Rd); DUNVEK_BROJ_REZ(FT12Rd); DUNVEK_BROJ_REZ(FTplRd);
  DUNVEK_BROJ_REZ(FtRd); DUNVEK_BROJ_REZ(SigmaFtRd); DUNVEK_BROJ_REZ(FTfcRd);
  DUNVEK_BROJ_REZ(FTRd); DUNVEK_BROJ_REZ(MjRd); DUNVEK_BROJ_REZ(nv); DUNVEK_BROJ_REZ(NEds);
  DUNVEK_BROJ_REZ(NEdg); DUNVEK_BROJ_REZ(gamaMsN); DUNVEK_BROJ_REZ(NRks); DUNVEK_BROJ_REZ(NRds);
  DUNVEK_BROJ_REZ(dhef);  DUNVEK_BROJ_REZ(Ah); DUNVEK_BROJ_REZ(gamaMc); DUNVEK_BROJ_REZ(NRkp); DUNVEK_BROJ_REZ(NRdp);
  DUNVEK_BROJ_REZ(psihsp); DUNVEK_BROJ_REZ(NRksp0); DUNVEK_BROJ_REZ(NRksp); DUNVEK_BROJ_REZ(NRdsp);
  DUNVEK_BROJ_REZ(FfRd); DUNVEK_BROJ_REZ(F1vbRd); DUNVEK_BROJ_REZ(F2vbRd); DUNVEK_BROJ_REZ(FvbRd);
  DUNVEK_BROJ_REZ(FvRd); DUNVEK_BROJ_REZ(alfabc); DUNVEK_BROJ_REZ(alfad); DUNVEK_BROJ_REZ(alfab);
  DUNVEK_BROJ_REZ(k1b); DUNVEK_BROJ_REZ(VEdsid);
  DUNVEK_BROJ_REZ(nV); DUNVEK_BROJ_REZ(df); DUNVEK_BROJ_REZ(VEds); DUNVEK_BROJ_REZ(gamaMsV);
  DUNVEK_BROJ_REZ(la); DUNVEK_BROJ_REZ(Wel); DUNVEK_BROJ_REZ(MRks0); DUNVEK_BROJ_REZ(MRks);
  DUNVEK_BROJ_REZ(VRks); DUNVEK_BROJ_REZ(VRds); DUNVEK_BROJ_REZ(k6); DUNVEK_BROJ_REZ(k8);
  DUNVEK_BROJ_REZ(VRkcp); DUNVEK_BROJ_REZ(VRdcp); DUNVEK_BROJ_REZ(betaNs); DUNVEK_BROJ_REZ(betaVs);
  DUNVEK_BROJ_REZ(InterakcijaCelik); DUNVEK_BROJ_REZ(betaN); DUNVEK_BROJ_REZ(betaV);
  DUNVEK_BROJ_REZ(InterakcijaBeton); DUNVEK_BROJ_REZ(InterakcijaVijak); DUNVEK_BROJ_REZ(Lwf);
  DUNVEK_BROJ_REZ(SumaCelik); DUNVEK_BROJ_REZ(SumaBeton);
  DUNVEK_BROJ_REZ(Lww); DUNVEK_BROJ_REZ(fwf); DUNVEK_BROJ_REZ(fww); DUNVEK_BROJ_REZ(Melp);
  DUNVEK_BROJ_REZ(MEdp); DUNVEK_BROJ_REZ(Apoj); DUNVEK_BROJ_REZ(Astup); DUNVEK_BROJ_REZ(FfEd);
  DUNVEK_BROJ_REZ(MaxEta);
  DUNVEK_BROJ_REZ(ar); DUNVEK_BROJ_REZ(br); DUNVEK_BROJ_REZ(zPoj); DUNVEK_BROJ_REZ(cPojTf);
  DUNVEK_BROJ_REZ(FCmax); DUNVEK_BROJ_REZ(NcEd); DUNVEK_BROJ_REZ(leffcp1); DUNVEK_BROJ_REZ(leffcp2);
  DUNVEK_BROJ_REZ(leffcp3); DUNVEK_BROJ_REZ(leffnc1); DUNVEK_BROJ_REZ(leffnc2);
  DUNVEK_BROJ_REZ(leffnc3); DUNVEK_BROJ_REZ(leffnc4); DUNVEK_BROJ_REZ(mx125); DUNVEK_BROJ_REZ(FaC);
  DUNVEK_BROJ_REZ(FaP); DUNVEK_BROJ_REZ(FaS); DUNVEK_BROJ_REZ(Fa); DUNVEK_BROJ_REZ(FaCb);
  DUNVEK_BROJ_REZ(MjT); DUNVEK_BROJ_REZ(MjC); DUNVEK_BROJ_REZ(cmin);
  DUNVEK_BROJ_REZ(ds); DUNVEK_BROJ_REZ(fcdg); DUNVEK_BROJ_REZ(BpRd); DUNVEK_BROJ_REZ(dm);
  DUNVEK_BROJ_REZ(eMat); DUNVEK_BROJ_REZ(FtBpRd); DUNVEK_BROJ_REZ(Nww); DUNVEK_BROJ_REZ(d0Normalna);
  DUNVEK_BROJ_REZ(Ec); DUNVEK_BROJ_REZ(k13); DUNVEK_BROJ_REZ(k15); DUNVEK_BROJ_REZ(k16);
  DUNVEK_BROJ_REZ(kT); DUNVEK_BROJ_REZ(kC); DUNVEK_BROJ_REZ(eM); DUNVEK_BROJ_REZ(ek);
  DUNVEK_BROJ_REZ(eFaktor); DUNVEK_BROJ_REZ(Sjini); DUNVEK_BROJ_REZ(MjOmjer); DUNVEK_BROJ_REZ(mi);
  DUNVEK_BROJ_REZ(Sj); DUNVEK_BROJ_REZ(Sjini3); DUNVEK_BROJ_REZ(EIcLc); DUNVEK_BROJ_REZ(Ncr);
  DUNVEK_BROJ_REZ(lambda0); DUNVEK_BROJ_REZ(SjKruti); DUNVEK_BROJ_REZ(SjZglob);
  DUNVEK_BROJ_REZ(kNavoj); DUNVEK_BROJ_REZ(FcfEd); DUNVEK_BROJ_REZ(fwcf); DUNVEK_BROJ_REZ(sUvjet);
  DUNVEK_BROJ_REZ(cUvjet); DUNVEK_BROJ_REZ(etaHmin); DUNVEK_BROJ_REZ(etaSmin);
  DUNVEK_BROJ_REZ(etaCmin); DUNVEK_BROJ_REZ(UvjetEd); DUNVEK_BROJ_REZ(UvjetRd);
  DUNVEK_BROJ_REZ(m); DUNVEK_BROJ_REZ(m2); DUNVEK_BROJ_REZ(beffwb); DUNVEK_BROJ_REZ(FtwbRd);
  DUNVEK_BROJ_REZ(Lwc); DUNVEK_BROJ_REZ(Bwc); DUNVEK_BROJ_REZ(Aeff); DUNVEK_BROJ_REZ(NCRd);
  DUNVEK_BROJ_REZ(Fby); DUNVEK_BROJ_REZ(FbRd); DUNVEK_BROJ_REZ(alfady); DUNVEK_BROJ_REZ(alfaby); DUNVEK_BROJ_REZ(k1by);
  DUNVEK_BROJ_REZ(VEdy); DUNVEK_BROJ_REZ(VRez); DUNVEK_BROJ_REZ(VEdsidx); DUNVEK_BROJ_REZ(VEdsidy);
  ZaSvakiBroj(R.Raspored, "Raspored", f);
  ZaSvakiBroj(R.Stozac, "Stozac", f);
  ZaSvakiBroj(R.StozacRed, "StozacRed", f);
  ZaSvakiBroj(R.StozacCp, "StozacCp", f);
  ZaSvakiBroj(R.Izboj, "Izboj", f);
  ZaSvakiBroj(R.RubX, "RubX", f);
  ZaSvakiBroj(R.RubY, "RubY", f);
}

// The numbers of the used check rows.
template <class F>
void ZaSvakiBrojRedova(const TRez& R, F&& f) {
  for (int i = 0; i < R.BrojProvjera; ++i) {
    const TProvjera& P = R.Provjere[i];
    f(TImeBroja{"Provjere", "Ed", i}, P.Ed);
    f(TImeBroja{"Provjere", "Rd", i}, P.Rd);
    f(TImeBroja{"Provjere", "Eta", i}, P.Eta);
  }
}

template <class F>
void ZaSvakiBroj(const TRez& R, F&& f) {
  ZaSvakiBrojBezRedova(R, f);
  ZaSvakiBrojRedova(R, f);
}

#undef DUNVEK_BROJ
#undef DUNVEK_BROJ_REZ
// clang-format on
