/*
 * Builds an EMF picture in memory, one record at a time. The constructor creates libUEMF's handle
 * table, writes the header, turns on transparent text backgrounds and selects an Arial font. Every
 * drawing call passes its records through Dodaj, which appends them to FBajtovi and counts them.
 * PostaviOlovku and PostaviKist remember the selected pen and brush by a key, so repeated strokes
 * in one style add no records. Zavrsi must come last: it releases the objects, adds the end record
 * and patches the header's totals, and any later Dodaj throws.
 */
#include "EmfPlatno.h"

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "SirineArial.h"
#include "Utf8.h"

namespace {
// The reference device: one pixel of 0.25 mm per logical unit, so the picture is 300 x 200 mm.
constexpr int Sirina = SirinaPlatna, Visina = VisinaPlatna;
constexpr int MmSirina = Sirina / 4, MmVisina = Visina / 4;
// The header frame is measured in hundredths of a millimetre, 25 per quarter-millimetre unit, so a
// width of 1200 units becomes 30000.
constexpr int StotinkeMmPoJedinici = 25;
constexpr int VisinaTeksta = VisinaTekstaPlatna;  // em height of the labels
constexpr std::uint32_t StockBijeliKist = 0x80000000, StockCrnaOlovka = 0x80000007,
                        StockFont = 0x8000000D;

// Device coordinate of a logical one at scale 1.
std::int32_t Piksel(double v) {
  return ZaokruziParno(v);
}

U_COLORREF Boja(TBoja b) {
  const TRGB c = BojaRGB(b);
  return colorref3_set(c.r, c.g, c.b);
}

std::uint32_t Zapakiraj(U_COLORREF c) {
  return static_cast<std::uint32_t>(c.Red) | (static_cast<std::uint32_t>(c.Green) << 8) |
         (static_cast<std::uint32_t>(c.Blue) << 16);
}

EMFHANDLES* Rucke(void* p) {
  return static_cast<EMFHANDLES*>(p);
}

U_RECTL Okvir(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  U_RECTL o;
  o.left = l, o.top = t, o.right = r, o.bottom = b;
  return o;
}
}  // namespace

// Width and height are at least 1, so a frame with X1 == X2 still gives a valid one-unit picture.
TEmfPlatno::TEmfPlatno(const TOkvir& okvir) : FX0(Piksel(okvir.X1)), FY0(Piksel(okvir.Y1)) {
  const std::int32_t w = std::max(Piksel(okvir.X2) - FX0, 1);
  const std::int32_t h = std::max(Piksel(okvir.Y2) - FY0, 1);
  EMFHANDLES* rucke = nullptr;
  // A failure to create the table is reported as an allocation failure, like every failed record
  // builder.
  if (emf_htable_create(32, 32, &rucke) != 0) throw std::bad_alloc();
  FRucke = rucke;
  const U_SIZEL uredjaj = sizel_set(Sirina, Visina);
  const U_SIZEL mm = sizel_set(MmSirina, MmVisina);
  // Bounds and frame cover the whole picture, so an outline drawn on its last unit is kept.
  Dodaj(U_EMRHEADER_set(Okvir(0, 0, w, h),
                        Okvir(0, 0, w * StotinkeMmPoJedinici, h * StotinkeMmPoJedinici), nullptr, 0,
                        nullptr, uredjaj, mm, 0));
  Dodaj(U_EMRSETBKMODE_set(U_TRANSPARENT));

  std::u16string lice = u"Arial";
  // The LOGFONT face name is a fixed array of U_LF_FACESIZE characters, so the name is padded with
  // zeros to that length.
  lice.resize(U_LF_FACESIZE, u'\0');
  // A negative height asks for the character (em) height rather than the cell height, so
  // VisinaTeksta is the em.
  const U_LOGFONT lf =
      logfont_set(-VisinaTeksta, 0, 0, 0, U_FW_NORMAL, 0, 0, 0, U_EASTEUROPE_CHARSET,
                  U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                  U_DEFAULT_PITCH | U_FF_DONTCARE, reinterpret_cast<uint16_t*>(lice.data()));
  Dodaj(extcreatefontindirectw_set(&FFont, Rucke(FRucke), reinterpret_cast<const char*>(&lf),
                                   nullptr));
  Dodaj(selectobject_set(FFont, Rucke(FRucke)));
}

TEmfPlatno::~TEmfPlatno() {
  EMFHANDLES* rucke = Rucke(FRucke);
  emf_htable_free(&rucke);
}

std::int32_t TEmfPlatno::X(double v) const {
  return Piksel(v) - FX0;
}

std::int32_t TEmfPlatno::Y(double v) const {
  return Piksel(v) - FY0;
}

// A null record from a libUEMF builder counts as an allocation failure. Each record's length is
// read from its own nSize, and Dodaj frees the record in every case except a null one.
void TEmfPlatno::Dodaj(char* zapis) {
  if (!zapis) throw std::bad_alloc();
  if (FZavrseno) {
    std::free(zapis);
    throw std::logic_error("EMF: crtanje nakon završetka slike");
  }
  const auto* emr = reinterpret_cast<const U_EMR*>(zapis);
  FBajtovi.append(zapis, emr->nSize);
  ++FZapisa;
  std::free(zapis);
}

void TEmfPlatno::PostaviOlovku(TBoja boja, int debljina, bool crtkano) {
  // A dashed line is always one unit wide, whatever width is asked.
  const int d = crtkano ? 1 : std::max(debljina, 1);
  const U_COLORREF c = Boja(boja);
  // Bit 0 marks a set key, so it never equals the initial 0. Bits 1 to 24 hold the colour and bit
  // 25 the dash, and bits 26 to 31 hold the width, capped at 63.
  const std::uint32_t kljuc = 1u | (Zapakiraj(c) << 1) | (crtkano ? 1u << 25 : 0u) |
                              (static_cast<std::uint32_t>(std::min(d, 63)) << 26);
  if (FOlovka && kljuc == FKljucOlovke) return;
  U_POINT sirina;
  sirina.x = d, sirina.y = 0;
  std::uint32_t nova = 0;
  // The new pen is created and selected before the old one is deleted, so the selected object is
  // never one that has been deleted.
  Dodaj(
      createpen_set(&nova, Rucke(FRucke), logpen_set(crtkano ? U_PS_DASH : U_PS_SOLID, sirina, c)));
  Dodaj(selectobject_set(nova, Rucke(FRucke)));
  if (FOlovka) Dodaj(deleteobject_set(&FOlovka, Rucke(FRucke)));
  FOlovka = nova;
  FKljucOlovke = kljuc;
}

void TEmfPlatno::PostaviKist(TBoja boja) {
  const U_COLORREF c = Boja(boja);
  // Uses the same low bits as the pen key, without the dash and width bits.
  const std::uint32_t kljuc = 1u | (Zapakiraj(c) << 1);
  if (FKist && kljuc == FKljucKista) return;
  std::uint32_t novi = 0;
  Dodaj(createbrushindirect_set(&novi, Rucke(FRucke), logbrush_set(U_BS_SOLID, c, 0)));
  Dodaj(selectobject_set(novi, Rucke(FRucke)));
  if (FKist) Dodaj(deleteobject_set(&FKist, Rucke(FRucke)));
  FKist = novi;
  FKljucKista = kljuc;
}

void TEmfPlatno::Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
                        bool crtkano) {
  PostaviOlovku(boja, debljina, crtkano);
  Dodaj(U_EMRMOVETOEX_set(point32_set(X(x1), Y(y1))));
  Dodaj(U_EMRLINETO_set(point32_set(X(x2), Y(y2))));
}

void TEmfPlatno::Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) {
  PostaviOlovku(rub, 1, false);
  PostaviKist(ispuna);
  Dodaj(U_EMRRECTANGLE_set(Okvir(X(x1), Y(y1), X(x2), Y(y2))));
}

void TEmfPlatno::Krug(TBoja ispuna, TBoja rub, double x, double y, double r) {
  PostaviOlovku(rub, 1, false);
  PostaviKist(ispuna);
  Dodaj(U_EMRELLIPSE_set(Okvir(X(x - r), Y(y - r), X(x + r), Y(y + r))));
}

void TEmfPlatno::Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) {
  std::u16string t = Utf8UUtf16(tekst);
  if (t.empty()) return;
  const U_COLORREF c = Boja(boja);
  // A packed colour fits in 24 bits and is never -1, so the first label always sets its colour.
  if (static_cast<int>(Zapakiraj(c)) != FBojaTeksta) {
    Dodaj(U_EMRSETTEXTCOLOR_set(c));
    FBojaTeksta = static_cast<int>(Zapakiraj(c));
  }
  const int poravnanje = U_TA_TOP | (centrirano ? U_TA_CENTER : U_TA_LEFT);
  if (poravnanje != FPoravnanje) {
    Dodaj(U_EMRSETTEXTALIGN_set(poravnanje));
    FPoravnanje = poravnanje;
  }
  const std::int32_t px = X(x), py = Y(y);
  // The spacing of each character from Arial's widths at the 24-unit em, rounded on the running
  // total so the label keeps its length.
  std::vector<std::uint32_t> dx(t.size());
  // Rounding the running total keeps the error from adding up. For example, three advances of 6.4
  // units round to 6, 13 and 19, giving steps of 6, 7 and 6 and a total of 19, where rounding each
  // advance alone would give 18.
  long long zbroj = 0;
  std::int32_t prethodni = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    zbroj += SirinaZnakaArial(t[i]);
    const auto do_ =
        static_cast<std::int32_t>((zbroj * VisinaTeksta + JediniceEmaArial / 2) / JediniceEmaArial);
    dx[i] = static_cast<std::uint32_t>(do_ - prethodni);
    prethodni = do_;
  }
  // Only the bounds rectangle is shifted left by half the total width. The reference point stays
  // at px because TA_CENTER centres the text there.
  const std::int32_t lijevo = centrirano ? px - prethodni / 2 : px;
  const U_RECTL okvir = Okvir(lijevo, py, lijevo + prethodni, py + VisinaTeksta);
  char* tekstZapis = emrtext_set(point32_set(px, py), static_cast<U_NUM_STR>(t.size()), 2, t.data(),
                                 U_ETO_NONE, Okvir(0, 0, -1, -1), dx.data());
  if (!tekstZapis) throw std::bad_alloc();
  char* zapis = U_EMREXTTEXTOUTW_set(okvir, U_GM_COMPATIBLE, 1.0f, 1.0f,
                                     reinterpret_cast<PU_EMRTEXT>(tekstZapis));
  // The text part is freed here, and Dodaj frees the finished record.
  std::free(tekstZapis);
  Dodaj(zapis);
}

std::string TEmfPlatno::Zavrsi() {
  // A second call returns the same bytes and adds no records.
  if (FZavrseno) return FBajtovi;
  // Stock objects back in, our own deleted, so a player releases everything it created.
  Dodaj(U_EMRSELECTOBJECT_set(StockCrnaOlovka));
  Dodaj(U_EMRSELECTOBJECT_set(StockBijeliKist));
  Dodaj(U_EMRSELECTOBJECT_set(StockFont));
  for (std::uint32_t* r : {&FOlovka, &FKist, &FFont})
    if (*r) Dodaj(deleteobject_set(r, Rucke(FRucke)));
  EMFTRACK trag{};
  Dodaj(U_EMREOF_set(0, nullptr, &trag));

  // The header is the first record, and its totals are only known once EOF has been added.
  // nHandles is the peak index plus one because index 0 is reserved.
  auto* glava = reinterpret_cast<U_EMRHEADER*>(FBajtovi.data());
  glava->nBytes = static_cast<std::uint32_t>(FBajtovi.size());
  glava->nRecords = FZapisa;
  glava->nHandles = static_cast<std::uint16_t>(Rucke(FRucke)->peak + 1);
  glava->nPalEntries = 0;
  FZavrseno = true;
  return FBajtovi;
}
