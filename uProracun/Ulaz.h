// The design input of one base-plate joint and its column section.
//
// Units: lengths mm, strengths MPa, areas mm2; the loads stay as entered, NEd and VEd in kN
// (NEd positive in compression) and MEd in kNm. Texts are UTF-8.
#pragma once

#include <string>

struct TProfil {
  std::string Naziv;  // designation, e.g. "HEB 200"
  double H = 0;       // section depth h [mm]
  double B = 0;       // flange width b [mm]
  double Tw = 0;      // web thickness tw [mm]
  double Tf = 0;      // flange thickness tf [mm]
  double R = 0;       // root radius r [mm]
};

// The catalogue rows a joint was built from (the rows of Katalozi.h, in the order of the
// window's lists). The catalogue values of TUlaz are derived from them by the helpers of
// Katalozi.h, so that a change of a thickness can derive the steel again.
struct TOdabirKataloga {
  int Profil = 0;  // column section
  int CelikS = 0;  // column steel
  int CelikP = 0;  // plate steel
  int Sidro = 0;   // anchor size
  int Razred = 0;  // anchor property class
  int Beton = 0;   // concrete class
};

struct TUlaz {
  std::string Ozn;     // joint label
  std::string Grad;    // name of the structure
  TProfil Profil;      // column section, a row of the section catalogue
  double FyS = 0;      // column steel fy [MPa]
  double FuS = 0;      // column steel fu [MPa]
  std::string CelikS;  // column steel grade
  double Hp = 0;       // plate length along x (plane of the moment) [mm]
  double Bp = 0;       // plate width along y [mm]
  double Tp = 0;       // plate thickness [mm]
  double FyP = 0;      // plate steel fy [MPa]
  double FuP = 0;      // plate steel fu [MPa]
  std::string CelikP;  // plate steel grade
  double Af = 0;       // throat of the flange weld [mm]
  double Aw = 0;       // throat of the web weld [mm]
  double D = 0;        // anchor diameter d [mm]
  double Fub = 0;      // anchor fub [MPa]
  double Fyb = 0;      // anchor fyb [MPa]
  std::string Razred;  // anchor property class
  double Ax = 0;       // anchor distance from the column axis along x [mm]
  double Ay = 0;       // anchor distance from the column axis along y [mm]
  // Where the anchors stand, a TVrstaRasporeda: 0 two rows outside the flanges, 1 two anchors on
  // the x axis between the flanges, 2 four anchors between the flanges.
  int Raspored = 0;
  double Hef = 0;       // effective embedment depth [mm]
  double Dh = 0;        // head diameter [mm]
  double Th = 0;        // head thickness [mm]
  double D0 = 0;        // hole diameter in the plate [mm]
  double As = 0;        // tensile stress area [mm2]
  double Mn = 0;        // nut height m [mm]
  double Tpod = 0;      // washer thickness [mm]
  double Smat = 0;      // nut width across flats s [mm]
  double Lf = 0;        // foundation length along x [mm]
  double Bf = 0;        // foundation width along y [mm]
  double Hf = 0;        // foundation height [mm]
  double Fck = 0;       // concrete fck [MPa]
  std::string Beton;    // concrete class
  double GC = 0;        // gamaC
  double GInst = 0;     // gamaInst
  double ACC = 0;       // alfaCC
  bool Rasp = false;    // cracked concrete
  bool ArmCij = false;  // reinforcement against splitting (wk <= 0.3 mm)
  bool ArmRaz = false;  // reinforcement spacing >= 150 mm (psi,re = 1)
  bool Trenje = false;  // friction counted in the checks of the anchors against the concrete
  // The anchor's thread is cut, not made to EN 1090: its thread resistances take 0.85.
  bool RezaniNavoj = false;
  // The column end is not fitted for contact: the compression flange's weld carries the
  // compression.
  bool BezKontakta = false;
  double Hmin = 0;  // minimum thickness of the concrete member [mm]
  // The product's smallest anchor spacing and edge distance; 0: the product gives none.
  double Smin = 0;   // [mm]
  double Cmin = 0;   // [mm]
  double Tg = 0;     // grout thickness [mm]
  double FckG = 0;   // grout strength fck,g [MPa]
  double NEd = 0;    // axial force [kN], compression positive
  double MEd = 0;    // moment about the strong axis [kNm]
  double VEd = 0;    // shear in the plane of the moment, along x [kN]
  double VEdy = 0;   // shear across the plane of the moment, along y [kN], sign ignored
  double GM0 = 0;    // gamaM0
  double GM2 = 0;    // gamaM2
  double Cfd = 0;    // friction coefficient Cf,d
  double AlfaM = 0;  // fixity factor alfaM of the anchor in shear with lever arm

  // The frame around the column, for the classification of the joint's stiffness.
  double Lc = 0;          // column height Lc [mm]
  bool Pridrzan = false;  // braced frame: bracing reduces the sway by at least 80 %

  TOdabirKataloga Odabir;  // the rows the catalogue values above come from
};
