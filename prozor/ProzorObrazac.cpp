// Exchanging the controls' state with the form model: the field texts as typed, the selected
// rows of the lists, the check boxes, the load combinations and the project's texts.
#include "GlavniProzor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "ModelKombinacija.h"

TObrazac TMainForm::ProcitajObrazac() const {
  TObrazac O;
  for (int i = 0; i < BrojPolja; ++i) O.Polja[i] = K.Polja[i]->text().toStdString();
  for (int p = 0; p < BrojPopisa; ++p) O.Odabir[p] = K.Popisi[p]->currentIndex();
  for (int k = 0; k < BrojKvacica; ++k) O.Oznake[k] = K.Kvacice[k]->isChecked();
  // Row 1's loads are the fields, read above.
  const std::vector<TKombinacija>& kombinacije = FModelKombinacija->Kombinacije();
  O.NazivPrveKombinacije = kombinacije.front().Naziv;
  O.DaljnjeKombinacije.assign(kombinacije.begin() + 1, kombinacije.end());
  for (int k = 0; k < BrojPodatakaProjekta; ++k)
    O.Projekt[k] = K.PoljaProjekta[k]->text().toStdString();
  return O;
}

void TMainForm::PostaviObrazac(const TObrazac& O) {
  // One calculation for the whole form, not one per control.
  FPostavljam = true;
  for (int i = 0; i < BrojPolja; ++i) K.Polja[i]->setText(QString::fromStdString(O.Polja[i]));
  // A list always keeps a selection: a row outside it leaves the current one.
  for (int p = 0; p < BrojPopisa; ++p)
    if (UPopisu(p, O.Odabir[p])) K.Popisi[p]->setCurrentIndex(O.Odabir[p]);
  for (int k = 0; k < BrojKvacica; ++k) K.Kvacice[k]->setChecked(O.Oznake[k]);
  FModelKombinacija->Postavi(KombinacijeObrasca(O));
  for (int k = 0; k < BrojPodatakaProjekta; ++k)
    K.PoljaProjekta[k]->setText(QString::fromStdString(O.Projekt[k]));
  K.Kombinacije.Tablica->setCurrentIndex(FModelKombinacija->index(0, 0));
  // A bad cell of the new combinations is selected again, even where the old one stood.
  FPrvaLosaCelija = {-1, -1};
  // The sketch of the form before is not this one's, not even out of date.
  FSkica.reset();
  FPostavljam = false;
  PromjenaObrasca();
}
