// The EMF surface of the report's pictures: records, rounding, pens, centred labels.
#include "EmfPlatno.h"

#include <gtest/gtest.h>
#include <uemf.h>
#include <uemf_safe.h>

#include <cstring>
#include <string>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"
#include "Skice.h"

namespace {
// One record of a finished metafile: its type from the record's iType and a pointer to its first
// byte inside the caller's string, from which the typed record structs are cast.
struct TZapis {
  std::uint32_t Vrsta;
  const char* Podaci;
};

// The records of a finished metafile; fails the test when one is damaged or the header's
// totals do not match. The records point into `emf`, which must outlive them.
std::vector<TZapis> Zapisi(const std::string&& emf) = delete;
// The walk steps by each record's own nSize. A size below 8 would stall or overlap the walk, and
// one reaching past the end would read outside the string, so both stop it with a failure. Only
// when at least one record was read are the header's signature, byte total and record count
// checked against the walk, with the header first and EOF last; an empty string returns no records
// and fails only on nothing.
std::vector<TZapis> Zapisi(const std::string& emf) {
  std::vector<TZapis> z;
  size_t i = 0;
  // Eight bytes are the type and size fields, so the cast below reads only bytes that exist.
  while (i + 8 <= emf.size()) {
    const auto* r = reinterpret_cast<const U_EMR*>(emf.data() + i);
    // A record the library rejects is reported, but the walk goes on while its size is usable, so
    // later records are still checked.
    EXPECT_TRUE(U_emf_record_safe(emf.data() + i)) << "record " << r->iType << " at " << i;
    if (r->nSize < 8 || i + r->nSize > emf.size()) {
      ADD_FAILURE() << "bad record size at " << i;
      break;
    }
    z.push_back({r->iType, emf.data() + i});
    i += r->nSize;
  }
  // After a break, or with fewer than 8 bytes left over, i stops short of the size, so a cut-off
  // walk fails here too.
  EXPECT_EQ(i, emf.size());
  if (z.empty()) return z;
  const auto* h = reinterpret_cast<const U_EMRHEADER*>(emf.data());
  EXPECT_EQ(z.front().Vrsta, static_cast<std::uint32_t>(U_EMR_HEADER));
  EXPECT_EQ(h->dSignature, static_cast<std::uint32_t>(U_ENHMETA_SIGNATURE));
  EXPECT_EQ(h->nBytes, emf.size());
  EXPECT_EQ(h->nRecords, z.size());
  EXPECT_EQ(z.back().Vrsta, static_cast<std::uint32_t>(U_EMR_EOF));
  return z;
}

// Keeps the records of one type in file order, so index 0 is the first such shape drawn.
std::vector<TZapis> Vrste(const std::vector<TZapis>& z, std::uint32_t vrsta) {
  std::vector<TZapis> v;
  for (const TZapis& r : z)
    if (r.Vrsta == vrsta) v.push_back(r);
  return v;
}

TEST(EmfPlatno, ZaglavljePokrivaCijeluSliku) {
  TEmfPlatno p;
  const std::string emf = p.Zavrsi();
  Zapisi(emf);
  const auto* h = reinterpret_cast<const U_EMRHEADER*>(emf.data());
  EXPECT_EQ(h->rclBounds.right, 1200);
  EXPECT_EQ(h->rclBounds.bottom, 800);
  // the frame in 0.01 mm keeps the 3 : 2 shape of the drawing
  EXPECT_EQ(h->rclFrame.right * 2, h->rclFrame.bottom * 3);
}

// A picture of a part of the drawing space: the header covers that part only (0.25 mm to the
// unit) and every coordinate is taken from its top-left corner.
TEST(EmfPlatno, IsjecakPomicePocetak) {
  // The crop is 600 x 300 units; at 0.25 mm to the unit the frame is 600 x 25 = 15000 by 300 x 25
  // = 7500 hundredths of a millimetre.
  TEmfPlatno p(TOkvir{100, 50, 700, 350});
  // 700.4 and 349.6 round to 700 and 350, which less the corner (100, 50) give 600, 300, the
  // crop's far corner.
  p.Linija(bCrna, 1, 100, 50, 700.4, 349.6, false);
  p.Pravokutnik(bBijela, bCrna, 110, 60, 120, 70);
  // Centre 200, 100 with radius 10 gives a box from 190, 90, which less the corner is 90, 40.
  p.Krug(bCrvena, bCrna, 200, 100, 10);
  p.Tekst("a", bCrna, 150, 80, false);
  const std::string emf = p.Zavrsi();
  const auto z = Zapisi(emf);
  const auto* h = reinterpret_cast<const U_EMRHEADER*>(emf.data());
  EXPECT_EQ(h->rclBounds.left, 0);
  EXPECT_EQ(h->rclBounds.right, 600);
  EXPECT_EQ(h->rclBounds.bottom, 300);
  EXPECT_EQ(h->rclFrame.right, 15000);
  EXPECT_EQ(h->rclFrame.bottom, 7500);
  const auto* m = reinterpret_cast<const U_EMRMOVETOEX*>(Vrste(z, U_EMR_MOVETOEX)[0].Podaci);
  EXPECT_EQ(m->ptl.x, 0);
  EXPECT_EQ(m->ptl.y, 0);
  const auto* l = reinterpret_cast<const U_EMRLINETO*>(Vrste(z, U_EMR_LINETO)[0].Podaci);
  EXPECT_EQ(l->ptl.x, 600);
  EXPECT_EQ(l->ptl.y, 300);
  const auto* pr = reinterpret_cast<const U_EMRRECTANGLE*>(Vrste(z, U_EMR_RECTANGLE)[0].Podaci);
  EXPECT_EQ(pr->rclBox.left, 10);
  EXPECT_EQ(pr->rclBox.top, 10);
  const auto* k = reinterpret_cast<const U_EMRELLIPSE*>(Vrste(z, U_EMR_ELLIPSE)[0].Podaci);
  EXPECT_EQ(k->rclBox.left, 90);
  EXPECT_EQ(k->rclBox.top, 40);
  const auto* t = reinterpret_cast<const U_EMREXTTEXTOUTW*>(Vrste(z, U_EMR_EXTTEXTOUTW)[0].Podaci);
  EXPECT_EQ(t->emrtext.ptlReference.x, 50);
  EXPECT_EQ(t->emrtext.ptlReference.y, 30);
}

TEST(EmfPlatno, LinijeIOlovke) {
  TEmfPlatno p;
  p.Linija(bCrna, 3, 2.5, 3.5, 100, 0, false);  // halves to the even neighbour: 2, 4
  p.Linija(bCrna, 3, 0, 0, 10, 10, false);      // same pen, no new one
  p.Linija(bSiva, 4, 0, 0, 10, 10, true);       // dashed: one unit wide whatever is asked
  const std::string emf = p.Zavrsi();
  const auto z = Zapisi(emf);
  const auto olovke = Vrste(z, U_EMR_CREATEPEN);
  // Two pens: the second solid line matches the first in colour, width and style and reuses its
  // pen, while the dashed line needs its own.
  ASSERT_EQ(olovke.size(), 2u);
  const auto* o1 = reinterpret_cast<const U_EMRCREATEPEN*>(olovke[0].Podaci);
  EXPECT_EQ(o1->lopn.lopnStyle, static_cast<std::uint32_t>(U_PS_SOLID));
  EXPECT_EQ(o1->lopn.lopnWidth.x, 3);
  const auto* o2 = reinterpret_cast<const U_EMRCREATEPEN*>(olovke[1].Podaci);
  EXPECT_EQ(o2->lopn.lopnStyle, static_cast<std::uint32_t>(U_PS_DASH));
  EXPECT_EQ(o2->lopn.lopnWidth.x, 1);
  EXPECT_EQ(o2->lopn.lopnColor.Red, 128);
  // The first move record carries the first line's start, where the rounding of 2.5 and 3.5 shows.
  const auto* m = reinterpret_cast<const U_EMRMOVETOEX*>(Vrste(z, U_EMR_MOVETOEX)[0].Podaci);
  EXPECT_EQ(m->ptl.x, 2);
  EXPECT_EQ(m->ptl.y, 4);
}

TEST(EmfPlatno, PravokutnikIKrug) {
  TEmfPlatno p;
  p.Pravokutnik(bSvijetloSiva, bCrna, 10, 20, 1200, 800);
  // The box edges 87.5 and 112.5 both round to even, so the circle comes out 24 units wide instead
  // of 25.
  p.Krug(bCrvena, bCrna, 100, 100, 12.5);
  const std::string emf = p.Zavrsi();
  const auto z = Zapisi(emf);
  const auto* pr = reinterpret_cast<const U_EMRRECTANGLE*>(Vrste(z, U_EMR_RECTANGLE)[0].Podaci);
  EXPECT_EQ(pr->rclBox.right, 1200);
  EXPECT_EQ(pr->rclBox.bottom, 800);
  const auto* k = reinterpret_cast<const U_EMRELLIPSE*>(Vrste(z, U_EMR_ELLIPSE)[0].Podaci);
  EXPECT_EQ(k->rclBox.left, 88);    // 87.5 -> 88
  EXPECT_EQ(k->rclBox.right, 112);  // 112.5 -> 112
  // Two brush records are expected for the two fills.
  const auto kistovi = Vrste(z, U_EMR_CREATEBRUSHINDIRECT);
  ASSERT_EQ(kistovi.size(), 2u);
  EXPECT_EQ(reinterpret_cast<const U_EMRCREATEBRUSHINDIRECT*>(kistovi[1].Podaci)->lb.lbColor.Red,
            192);
}

TEST(EmfPlatno, TekstCentriraPreglednik) {
  TEmfPlatno p;
  p.Tekst("Tlocrt ploče", bCrna, 600, 40, true);
  p.Tekst("hef = 240", bCrvena, 10, 50, false);
  const std::string emf = p.Zavrsi();
  const auto z = Zapisi(emf);

  const auto* f = reinterpret_cast<const U_EMREXTCREATEFONTINDIRECTW*>(
      Vrste(z, U_EMR_EXTCREATEFONTINDIRECTW)[0].Podaci);
  // A negative height asks the font for a character height of 24 units rather than a cell height.
  EXPECT_EQ(f->elfw.elfLogFont.lfHeight, -24);
  EXPECT_EQ(f->elfw.elfLogFont.lfCharSet, 238);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(f->elfw.elfLogFont.lfFaceName)),
            u"Arial");

  // One alignment record per text here, since the two calls differ in centring: centre-top for the
  // title, left-top for the label.
  const auto poravnanja = Vrste(z, U_EMR_SETTEXTALIGN);
  ASSERT_EQ(poravnanja.size(), 2u);
  EXPECT_EQ(reinterpret_cast<const U_EMRSETTEXTALIGN*>(poravnanja[0].Podaci)->iMode,
            static_cast<std::uint32_t>(U_TA_CENTER | U_TA_TOP));
  EXPECT_EQ(reinterpret_cast<const U_EMRSETTEXTALIGN*>(poravnanja[1].Podaci)->iMode,
            static_cast<std::uint32_t>(U_TA_LEFT | U_TA_TOP));

  const auto tekstovi = Vrste(z, U_EMR_EXTTEXTOUTW);
  ASSERT_EQ(tekstovi.size(), 2u);
  const auto* t = reinterpret_cast<const U_EMREXTTEXTOUTW*>(tekstovi[0].Podaci);
  EXPECT_EQ(t->emrtext.ptlReference.x, 600);  // the centre, not a measured left edge
  EXPECT_EQ(t->emrtext.ptlReference.y, 40);
  // nChars counts UTF-16 units: the title is 12 of them although its UTF-8 form is 13 bytes, as č
  // takes two.
  ASSERT_EQ(t->emrtext.nChars, 12u);
  const auto* znakovi =
      reinterpret_cast<const char16_t*>(tekstovi[0].Podaci + t->emrtext.offString);
  EXPECT_EQ(std::u16string(znakovi, 12), u"Tlocrt ploče");
  // without U_ETO_NO_RECT the rectangle follows the fixed part, then the offset of the spacing
  std::uint32_t offDx = 0;
  // memcpy reads the offset without relying on the field's alignment inside the record.
  std::memcpy(&offDx,
              reinterpret_cast<const char*>(&t->emrtext) + sizeof(U_EMRTEXT) + sizeof(U_RECTL),
              sizeof offDx);
  ASSERT_NE(offDx, 0u);
  std::uint32_t dx[12];
  // Like offString, offDx counts from the start of the record, so both index from Podaci.
  std::memcpy(dx, tekstovi[0].Podaci + offDx, sizeof dx);
  std::uint32_t duljina = 0;
  for (std::uint32_t d : dx) duljina += d;
  EXPECT_EQ(duljina, 124u);  // Arial at 24 units: 10 585 font units of 2048 to the em
}

// Every sketch of the accepted default joint is drawn on a fresh canvas and must parse cleanly and
// hold at least one text and one line.
TEST(EmfPlatno, SveSkiceZadanogSpoja) {
  const TUlaz U = ZadaniUlaz();
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  for (int n = 1; n <= BrojSkica; ++n) {
    SCOPED_TRACE(n);
    TEmfPlatno p;
    NacrtajSkicu(p, n, U, R);
    const std::string emf = p.Zavrsi();
    const auto z = Zapisi(emf);
    EXPECT_FALSE(Vrste(z, U_EMR_EXTTEXTOUTW).empty());
    EXPECT_FALSE(Vrste(z, U_EMR_LINETO).empty());
    const auto* h = reinterpret_cast<const U_EMRHEADER*>(z.front().Podaci);
    EXPECT_GE(h->nHandles, 4);  // font, pen, brush and the reserved slot 0
  }
}
}  // namespace
