// The input errors of a calculation: one identity per error and one table holding each error's
// message and the input values it concerns.
//
// The values are named by their keys in the project file, which are the names of TUlaz's fields
// ("Hp", "Ax", "Hef"), or for a value taken from a catalogue the key of its list ("Profil",
// "Sidro", "Beton"). The calculation does not know the form: the front-ends map the keys to their
// own controls. Whatever recognises an error (the window marking its fields, the envelope naming
// its combination) goes by its identity; the message is only ever shown.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

enum TIdGreske : unsigned char {
  igPlocaManjaOdStupa = 0,    // hp <= h or bp < b
  igSidraNaPojasnici,         // mx <= 0
  igSidraIzvanPloceX,         // ex <= 0
  igSidraIzvanPloceY,         // e <= 0
  igTemeljManjiOdPloce,       // Lf < hp or Bf < bp
  igSidraIzvanTemelja,        // an anchor axis at or beyond a foundation face
  igHefNijeManjiOdHf,         // hef >= hf
  igGlavaNijeVecaOdSidra,     // dh <= d
  igCvrstocaBetona,           // fck <= 0
  igDebljinaPloce,            // tp <= 0
  igDebljineVarova,           // af <= 0 or aw <= 0
  igDubinaSidrenja,           // hef <= 0
  igVisinaHmin,               // hmin <= 0
  igParcijalniKoeficijenti,   // a partial factor or alfaCC <= 0
  igDebljinaPodlivke,         // tg < 0
  igCvrstocaPodlivke,         // tg > 0 and fck,g <= 0
  igRazmakSidaraY,            // ay <= 0
  igPromjerRupe,              // d0 <= d
  igDebljinaGlave,            // th <= 0
  igKoeficijentTrenja,        // Cf,d < 0
  igKoeficijentUpetosti,      // alfaM <= 0
  igVisinaStupa,              // Lc <= 0
  igUvjetiPrimjeneNegativni,  // smin < 0 or cmin < 0
  igRupaUVaru,                // the anchor hole reaches the flange or its weld
  // Anchors between the flanges, in place of igSidraNaPojasnici and igRupaUVaru:
  igZglobniMoment,          // MEd != 0 on a nominally pinned base
  igDvaSidraIzvanOsi,       // two anchors, ax != 0
  igCetiriSidraBezRazmaka,  // four anchors, ax <= 0
  igSidraNaVaruHrpta,       // m <= 0
  igSidraNaVaruPojasnica,   // m2 <= 0
  igRupaUHrptu,             // the hole reaches the web or its weld
  igRupaUPojasnici,         // the hole reaches a flange or its weld
  igNekonacanRezultat,      // a number of the result is not finite
};
inline constexpr int BrojVrstaGresaka = igNekonacanRezultat + 1;

// The most input values one error concerns.
inline constexpr std::size_t NajviseKljucevaGreske = 5;

struct TOpisGreske {
  TIdGreske Id;
  std::string_view Poruka;  // the message, exactly as shown
  // The keys of the values the error compares, the unused entries empty. None for an error that
  // no single value causes (a result that is not a finite number).
  std::array<std::string_view, NajviseKljucevaGreske> Kljucevi;
};

// One row per identity, in their order.
inline constexpr std::array<TOpisGreske, BrojVrstaGresaka> OpisiGresaka = {{
    {igPlocaManjaOdStupa,
     "Ploča mora biti veća od poprečnog presjeka stupa.",
     {"Hp", "Bp", "Profil"}},
    {igSidraNaPojasnici,
     "Sidra moraju biti izvan pojasnice (mx > 0). Za sidra između pojasnica odabrati raspored "
     "sidara između pojasnica.",
     {"Ax", "Profil"}},
    {igSidraIzvanPloceX, "Sidra su izvan ploče u smjeru x.", {"Ax", "Hp"}},
    {igSidraIzvanPloceY, "Sidra su izvan ploče u smjeru y.", {"Ay", "Bp"}},
    {igTemeljManjiOdPloce, "Temelj mora biti veći od ploče.", {"Lf", "Bf", "Hp", "Bp"}},
    {igSidraIzvanTemelja, "Sidra su izvan temelja.", {"Ax", "Ay", "Lf", "Bf"}},
    {igHefNijeManjiOdHf, "Dubina sidrenja hef mora biti manja od visine temelja.", {"Hef", "Hf"}},
    {igGlavaNijeVecaOdSidra,
     "Promjer glave sidra mora biti veći od promjera sidra.",
     {"Dh", "Sidro"}},
    {igCvrstocaBetona, "Neispravna čvrstoća betona.", {"Beton"}},
    {igDebljinaPloce, "Debljina ploče tp mora biti veća od nule.", {"Tp"}},
    {igDebljineVarova, "Debljine varova af i aw moraju biti veće od nule.", {"Af", "Aw"}},
    {igDubinaSidrenja, "Dubina sidrenja hef mora biti veća od nule.", {"Hef"}},
    {igVisinaHmin, "Minimalna visina temelja hmin mora biti veća od nule.", {"Hmin"}},
    {igParcijalniKoeficijenti,
     "Parcijalni koeficijenti i alfaCC moraju biti veći od nule.",
     {"GM0", "GM2", "GC", "GInst", "ACC"}},
    {igDebljinaPodlivke, "Debljina podlivke tg ne smije biti negativna.", {"Tg"}},
    {igCvrstocaPodlivke,
     "Čvrstoća podlivke fck,g mora biti veća od nule kad je debljina podlivke tg veća od nule.",
     {"FckG", "Tg"}},
    {igRazmakSidaraY, "Sidra moraju biti razmaknuta u smjeru y (ay > 0, w = 2 ay > 0).", {"Ay"}},
    {igPromjerRupe, "Promjer rupe d0 mora biti veći od promjera sidra.", {"D0", "Sidro"}},
    {igDebljinaGlave, "Debljina glave sidra th mora biti veća od nule.", {"Th"}},
    {igKoeficijentTrenja, "Koeficijent trenja Cf,d ne smije biti negativan.", {"Cfd"}},
    {igKoeficijentUpetosti, "Koeficijent upetosti alfaM mora biti veći od nule.", {"AlfaM"}},
    {igVisinaStupa, "Visina stupa Lc mora biti veća od nule.", {"Lc"}},
    {igUvjetiPrimjeneNegativni,
     "Najmanji razmak smin i rubni razmak cmin ne smiju biti negativni.",
     {"Smin", "Cmin"}},
    {igRupaUVaru,
     "Rupa sidra zadire u pojasnicu stupa ili njezin var: povećati ax.",
     {"Ax", "D0", "Af", "Profil"}},
    {igZglobniMoment,
     "Sidra između pojasnica: spoj je zglobni, moment MEd mora biti 0.",
     {"MEd", "Raspored"}},
    {igDvaSidraIzvanOsi,
     "Dva sidra između pojasnica stoje na osi stupa: ax mora biti 0.",
     {"Ax", "Raspored"}},
    {igCetiriSidraBezRazmaka,
     "Četiri sidra između pojasnica moraju biti razmaknuta u smjeru x (ax > 0).",
     {"Ax", "Raspored"}},
    {igSidraNaVaruHrpta, "Sidra moraju biti izvan vara hrpta (m > 0).", {"Ay", "Aw", "Profil"}},
    {igSidraNaVaruPojasnica,
     "Sidra moraju biti između varova pojasnica (m2 > 0).",
     {"Ax", "Af", "Profil"}},
    {igRupaUHrptu,
     "Rupa sidra zadire u hrbat stupa ili njegov var: povećati ay.",
     {"Ay", "D0", "Aw", "Profil"}},
    {igRupaUPojasnici,
     "Rupa sidra zadire u pojasnicu stupa ili njezin var: smanjiti ax ili odabrati viši profil.",
     {"Ax", "D0", "Af", "Profil"}},
    {igNekonacanRezultat,
     "Ulazni podaci izvan su područja proračuna: rezultat nije konačan broj.",
     {}},
}};

constexpr std::string_view PorukaGreske(TIdGreske id) {
  return OpisiGresaka[id].Poruka;
}

// The keys of the values error `id` concerns, in the table's order.
constexpr std::span<const std::string_view> KljuceviGreske(TIdGreske id) {
  const auto& k = OpisiGresaka[id].Kljucevi;
  std::size_t n = 0;
  while (n < k.size() && !k[n].empty()) ++n;
  return {k.data(), n};
}

namespace detalji_gresaka {
constexpr bool PoRedu() {
  for (int i = 0; i < BrojVrstaGresaka; ++i)
    if (OpisiGresaka[i].Id != i || OpisiGresaka[i].Poruka.empty()) return false;
  return true;
}
static_assert(PoRedu(), "the table of the input errors follows the order of their identities");
}  // namespace detalji_gresaka
