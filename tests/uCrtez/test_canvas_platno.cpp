// The QPainter surface and the PNG pictures: rounding of device coordinates, unscaled pen
// widths, the text height and its centring, colours, and the five sketches as PNG pictures.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <string>

#include "CanvasPlatno.h"
#include "Katalozi.h"
#include "PngSkica.h"
#include "Proracun.h"
#include "Skice.h"

namespace {

// The surface needs fonts, and fonts need a Qt application, which a program's main() owns; here
// the test program holds one for all its tests (on the platform ctest chooses, offscreen).
void Aplikacija() {
  static int argc = 1;
  static char ime[] = "test_canvas_platno";
  static char* argv[] = {ime, nullptr};
  static QGuiApplication* aplikacija =
      QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)aplikacija;
  ASSERT_FALSE(SkicaUSliku(1, TUlaz{}, TRez{}, 120).isNull());
}

QImage BijelaSlika(int sirina, int visina) {
  QImage s(sirina, visina, QImage::Format_RGB32);
  s.fill(Qt::white);
  return s;
}

TEST(CanvasPlatno, MjeriloPodrucjaSirine432) {
  Aplikacija();
  QImage slika = BijelaSlika(432, 288);
  QPainter painter(&slika);
  TCanvasPlatno p(painter, 432.0 / 1200.0);
  EXPECT_EQ(p.Piksel(125), 45);
  EXPECT_EQ(p.Piksel(0), 0);
  EXPECT_EQ(p.Piksel(1200), 432);

  // Text 9 pixels high (round(8.64)); pen widths in device units, unscaled.
  p.Tekst("x", bCrna, 0, 0, false);
  EXPECT_EQ(painter.font().pixelSize(), 9);
  EXPECT_EQ(painter.font().family(), "Arial");
  p.Linija(bPlava, 3, 0, 100, 100, 100, false);
  EXPECT_EQ(painter.pen().width(), 3);
  EXPECT_EQ(painter.pen().style(), Qt::SolidLine);
  p.Linija(bSiva, 4, 0, 100, 100, 100, true);
  EXPECT_EQ(painter.pen().width(), 1);
  EXPECT_EQ(painter.pen().style(), Qt::DashLine);

  // A filled rectangle from logical 125 to 250 covers pixels 45 to 90.
  p.Pravokutnik(bSrednjeSiva, bSrednjeSiva, 125, 125, 250, 250);
  painter.end();
  EXPECT_EQ(slika.pixelColor(60, 60), QColor(176, 176, 176));
  EXPECT_EQ(slika.pixelColor(47, 47), QColor(176, 176, 176));
  EXPECT_EQ(slika.pixelColor(88, 88), QColor(176, 176, 176));
  EXPECT_EQ(slika.pixelColor(42, 60), QColor(255, 255, 255));
  EXPECT_EQ(slika.pixelColor(93, 60), QColor(255, 255, 255));
}

// A line of width w covers exactly w whole pixel rows in its own colour: a 1-pixel black outline
// is black, not two grey rows (which would read as the grey of the axes).
TEST(CanvasPlatno, PoteziPokrivajuCijelePiksele) {
  Aplikacija();
  struct {
    int sirina;
    int prviRed;  // the rows a horizontal line at logical y = 125 (pixel 45) covers
    int zadnjiRed;
  } redovi[] = {{1, 45, 45}, {3, 44, 46}, {4, 43, 46}};
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.sirina);
    QImage slika = BijelaSlika(432, 288);
    QPainter painter(&slika);
    TCanvasPlatno p(painter, 432.0 / 1200.0);
    p.Linija(bCrna, r.sirina, 100, 125, 1000, 125, false);
    painter.end();
    for (int y = 40; y <= 50; ++y) {
      SCOPED_TRACE(y);
      const bool crta = y >= r.prviRed && y <= r.zadnjiRed;
      EXPECT_EQ(slika.pixelColor(200, y), crta ? QColor(0, 0, 0) : QColor(255, 255, 255));
    }
  }

  // The outline of a rectangle lies on its corner pixels, in the edge colour.
  QImage slika = BijelaSlika(432, 288);
  QPainter painter(&slika);
  TCanvasPlatno p(painter, 432.0 / 1200.0);
  p.Pravokutnik(bBijela, bCrna, 125, 125, 250, 250);
  painter.end();
  EXPECT_EQ(slika.pixelColor(45, 60), QColor(0, 0, 0));
  EXPECT_EQ(slika.pixelColor(90, 60), QColor(0, 0, 0));
  EXPECT_EQ(slika.pixelColor(60, 45), QColor(0, 0, 0));
  EXPECT_EQ(slika.pixelColor(60, 90), QColor(0, 0, 0));
  EXPECT_EQ(slika.pixelColor(44, 60), QColor(255, 255, 255));
  EXPECT_EQ(slika.pixelColor(46, 60), QColor(255, 255, 255));
}

TEST(CanvasPlatno, VisinaTekstaUMjerilu1) {
  Aplikacija();
  QImage slika = BijelaSlika(200, 100);
  QPainter painter(&slika);
  TCanvasPlatno p(painter, 1.0);
  p.Tekst("hp = 420", bCrna, 10, 10, false);
  EXPECT_EQ(painter.font().pixelSize(), 24);
}

TEST(CanvasPlatno, BojeIspuna) {
  Aplikacija();
  struct {
    TBoja boja;
    QColor rgb;
  } redovi[] = {{bCrvena, QColor(192, 0, 0)},          {bPlava, QColor(0, 64, 192)},
                {bSrednjeSiva, QColor(176, 176, 176)}, {bRuzicasta, QColor(255, 216, 216)},
                {bNarancasta, QColor(224, 112, 0)},    {11, QColor(176, 176, 176)}};
  for (const auto& r : redovi) {
    SCOPED_TRACE(static_cast<int>(r.boja));
    QImage slika = BijelaSlika(100, 100);
    QPainter painter(&slika);
    TCanvasPlatno p(painter, 1.0);
    p.Krug(r.boja, bCrna, 50, 50, 30);
    painter.end();
    EXPECT_EQ(slika.pixelColor(50, 50), r.rgb);
  }
}

// Centred text starts half its measured width (truncated) left of Piksel(x): the same text drawn
// uncentred at that point gives the same image.
TEST(CanvasPlatno, CentriraniTekstPocinjePolaSirineLijevo) {
  Aplikacija();
  for (const char* tekst : {"hp = 420", "Lf x Bf = 1400 x 1400 mm", "č"}) {
    SCOPED_TRACE(tekst);
    QImage centrirano = BijelaSlika(600, 60), lijevo = BijelaSlika(600, 60);
    int sirina = 0;
    {
      QPainter painter(&centrirano);
      TCanvasPlatno p(painter, 1.0);
      p.Tekst(tekst, bCrna, 301, 10, true);
      sirina =
          QFontMetrics(painter.font(), &centrirano).horizontalAdvance(QString::fromUtf8(tekst));
    }
    {
      QPainter painter(&lijevo);
      TCanvasPlatno p(painter, 1.0);
      p.Tekst(tekst, bCrna, 301 - sirina / 2, 10, false);
    }
    EXPECT_GT(sirina, 0);
    EXPECT_TRUE(centrirano == lijevo);
  }
}

class PngSlike : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacija();
    Proracun(FU, FR);
    ASSERT_TRUE(FR.Ok);
  }
  // The picture of a sketch, read back from its PNG bytes.
  QImage Png(int broj, int sirina) {
    std::string greska;
    const std::string bajtovi = SkicaUPng(broj, FU, FR, sirina, greska);
    EXPECT_EQ(greska, "");
    EXPECT_EQ(bajtovi.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    QImage slika;
    EXPECT_TRUE(slika.loadFromData(reinterpret_cast<const uchar*>(bajtovi.data()),
                                   static_cast<int>(bajtovi.size()), "PNG"));
    return slika;
  }
  TUlaz FU = ZadaniUlaz();
  TRez FR;
};

TEST_F(PngSlike, PetSkicaKaoSlike1200x800) {
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE(broj);
    const QImage slika = Png(broj, 1200);
    EXPECT_EQ(slika.width(), 1200);
    EXPECT_EQ(slika.height(), 800);
    // Not blank: a good share of the picture is drawn, and the red of the anchors is there.
    int obojanih = 0;
    bool crvena = false;
    for (int y = 0; y < slika.height(); y += 2)
      for (int x = 0; x < slika.width(); x += 2) {
        const QRgb c = slika.pixel(x, y);
        if (c != qRgb(255, 255, 255)) ++obojanih;
        if (qRed(c) > qGreen(c) + 80 && qRed(c) > qBlue(c) + 80) crvena = true;
      }
    EXPECT_GT(obojanih, 2000);
    EXPECT_TRUE(crvena);
  }
}

TEST_F(PngSlike, SirinaOdredujeMjerilo) {
  EXPECT_EQ(Png(2, 432).size(), QSize(432, 288));
  // Only the background for a number outside 1 to 5: all white.
  const QImage slika = Png(7, 100);
  EXPECT_EQ(slika.size(), QSize(100, 67));
  bool bijela = true;
  for (int y = 0; y < slika.height(); ++y)
    for (int x = 0; x < slika.width(); ++x)
      bijela = bijela && slika.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_TRUE(bijela);
}

TEST_F(PngSlike, OdbijaNeispravneSirine) {
  for (int sirina : {0, 11, 6001}) {
    SCOPED_TRACE(sirina);
    std::string greska;
    EXPECT_EQ(SkicaUPng(1, FU, FR, sirina, greska), "");
    EXPECT_EQ(greska, "Širina slike mora biti od 12 do 6000 piksela.");
    EXPECT_TRUE(SkicaUSliku(1, FU, FR, sirina).isNull());
  }
}

// Drawing a picture leaves the process locale as it was.
TEST(PngSkica, TheProcessLocaleIsKept) {
  Aplikacija();
  const std::string prije = std::setlocale(LC_ALL, nullptr);
  std::string greska;
  TRez R;
  const TUlaz U = ZadaniUlaz();
  Proracun(U, R);
  EXPECT_FALSE(SkicaUPng(3, U, R, 300, greska).empty());
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), prije);
}

}  // namespace
