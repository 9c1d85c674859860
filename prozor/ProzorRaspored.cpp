// The controls an anchor layout leaves unused. Anchors between the flanges make a nominally
// pinned base: no moment is transferred, so the rotational stiffness is not classified (the
// column height and the frame's bracing only enter that classification), and the whole section
// bears on the plate, so no flange weld is in compression whatever the column end's fitting.
// Such a control is disabled with the reason as its tooltip; its value stays in the form, the
// project file and the calculation's input, so that switching back finds it as it was.
//
// A control the calculation still marks as bad stays enabled, so that it can be mended.
#include "GlavniProzor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Raspored.h"

const std::vector<TNekoristenaKontrola>& NekoristeneKontrole(int raspored) {
  static const std::vector<TNekoristenaKontrola> izvan;
  static const std::vector<TNekoristenaKontrola> izmedu = {
      {plLc, -1,
       "Sidra između pojasnica čine zglobni spoj: krutost spoja se ne klasificira, pa se visina "
       "stupa ne koristi."},
      {-1, kPridrzan,
       "Sidra između pojasnica čine zglobni spoj: krutost spoja se ne klasificira, pa se "
       "pridržanost okvira ne koristi."},
      {-1, kBezKontakta,
       "Sidra između pojasnica: tlači se cijeli presjek i nijedan var pojasnice ne prenosi tlak, "
       "pa se ova oznaka ne koristi."},
  };
  return IzmeduPojasnica(static_cast<TVrstaRasporeda>(raspored)) ? izmedu : izvan;
}

void TMainForm::OsvjeziNekoristeneKontrole() {
  const std::vector<TNekoristenaKontrola>& nekoristene =
      NekoristeneKontrole(K.Popisi[pRaspored]->currentIndex());
  auto razlog = [&](int polje, int kvacica) -> const char* {
    for (const TNekoristenaKontrola& n : nekoristene)
      if (n.Polje == polje && n.Kvacica == kvacica) return n.Razlog;
    return nullptr;
  };
  for (int i = 0; i < BrojPolja; ++i) {
    QLineEdit* e = K.Polja[i];
    const char* r = razlog(i, -1);
    const bool iskljuci = r && !Oznaceno(e);
    e->setEnabled(!iskljuci);
    K.OznakePolja[i]->setEnabled(!iskljuci);
    // A bad field's tooltip is its message, set by OznaciKontrole.
    if (!Oznaceno(e)) e->setToolTip(iskljuci ? QString::fromUtf8(r) : QString());
  }
  for (int k = 0; k < BrojKvacica; ++k) {
    QCheckBox* c = K.Kvacice[k];
    const char* r = razlog(-1, k);
    c->setEnabled(!r);
    c->setToolTip(r ? QString::fromUtf8(r) : NatpisKvacice(c));
  }
}
