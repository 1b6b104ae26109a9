/*
 * Builds the scenes of the worksheet dialog and of printed worksheet pages. Chosen returns a
 * prepare function that sets topic, kind, level, task count and Startwert in the dialog.
 * FirstPageOf returns a render function: it builds the sheet from the dialog's request, lays it
 * out, and paints the first page of one section into an image. Each choice in WorksheetShots
 * yields two scenes with the same prepare, one for the tasks and one for the key.
 */
#include "worksheet_shots.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "app/worksheet_dialog.h"
#include "learner_moves.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_painting.h"

namespace kalkora::screenshot {
namespace {

// Task count given to every chosen sheet, so all pictured sheets are built from the same number of
// tasks.
constexpr int kTasks = 20;

struct SheetChoice {
  const char* file;   // the picture's name: "arbeitsblatt-" file "-aufgaben" / "-loesungen"
  const char* topic;  // as the dialog offers them
  const char* kind;
  int level;
};

void Choose(QComboBox* box, const QString& text) {
  // If the text is absent, findText returns -1, and setCurrentIndex(-1) leaves no item current.
  // Settle runs after each choice, before the next box is set.
  box->setCurrentIndex(box->findText(text));
  Settle();
}

// Makes the choices in the dialog as a teacher would; the sheet's seed is the screenshots' one.
std::function<void(QWidget&)> Chosen(const SheetChoice& choice, std::uint32_t seed) {
  return [choice, seed](QWidget& window) {
    auto& dialog = static_cast<TfrmArbeitsblatt&>(window);
    Choose(dialog.cmbThema, QString::fromUtf8(choice.topic));
    Choose(dialog.cmbArt, QString::fromUtf8(choice.kind));
    Choose(dialog.cmbStufe, QStringLiteral("Stufe %1").arg(choice.level));
    dialog.spnAnzahl->setValue(kTasks);
    // The Startwert receives the screenshots' seed, so the drawn tasks repeat from run to run with
    // the same seed.
    dialog.edtStartwert->setText(QString::number(seed));
  };
}

// The first page of a section of the sheet the dialog's choices make, as it is printed.
std::function<QImage(QWidget&)> FirstPageOf(worksheet::Section section) {
  return [section](QWidget& window) {
    const auto& dialog = static_cast<const TfrmArbeitsblatt&>(window);
    const worksheet::Worksheet sheet = worksheet::MakeWorksheet(*dialog.request());
    const worksheet::SheetLayout layout = worksheet::LayOutWorksheet(sheet);
    // The page size is the paper rectangle rounded up, e.g. a width of 595.3 gives 596 pixels.
    QImage page(static_cast<int>(std::ceil(layout.paper.width())),
                static_cast<int>(std::ceil(layout.paper.height())), QImage::Format_RGB32);
    page.fill(Qt::white);
    // Paints only the first page whose section matches. If the layout has none, the blank white
    // page is returned.
    for (std::size_t i = 0; i < layout.pages.size(); ++i) {
      if (layout.pages[i].section != section) continue;
      // The painter lives only inside the loop body, so it has finished painting before the image
      // is returned.
      QPainter painter(&page);
      painter.setRenderHint(QPainter::Antialiasing);
      worksheet::PaintSheetPage(painter, sheet, layout, i);
      break;
    }
    return page;
  };
}

// The dialog as it opens, with the screenshots' seed in place of one from the clock.
std::function<void(QWidget&)> SeedShown(std::uint32_t seed) {
  return [seed](QWidget& window) {
    static_cast<TfrmArbeitsblatt&>(window).edtStartwert->setText(QString::number(seed));
  };
}

}  // namespace

std::vector<Shot> WorksheetShots(std::uint32_t seed) {
  const QString menu = QStringLiteral("menArbeitsblattErstellen");
  std::vector<Shot> shots{
      {"arbeitsblatt-dialog", menu, SeedShown(seed)},
      {"arbeitsblatt-dialog-gewaehlt", menu,
       Chosen({"", "Bruchterme", "Addieren/Subtrahieren (ungleichnamig)", 2}, seed)},
  };
  for (const SheetChoice& choice : {
           SheetChoice{"einsetzen-stufe2", "Terme", "Einsetzen", 2},
           SheetChoice{"ergaenzen-stufe3", "Terme", "Formeln ergänzen", 3},
           SheetChoice{"potenzen-dividieren-stufe3", "Potenzen", "Dividieren", 3},
           SheetChoice{"potenzen-potenzieren-stufe3", "Potenzen", "Potenzieren", 3},
           SheetChoice{"definitionsmenge", "Bruchterme", "Definitionsmenge", 1},
           SheetChoice{"ungleichnamig-stufe3", "Bruchterme",
                       "Addieren/Subtrahieren (ungleichnamig)", 3},
           SheetChoice{"dividieren-durch-terme-stufe3", "Bruchterme", "Dividieren durch Terme", 3},
       }) {
    const QString name = QStringLiteral("arbeitsblatt-%1").arg(QString::fromUtf8(choice.file));
    // The picture callback is left empty and render is set, so the saved image is the painted
    // page, not a widget.
    shots.push_back({name + QStringLiteral("-aufgaben"),
                     menu,
                     Chosen(choice, seed),
                     {},
                     FirstPageOf(worksheet::Section::Tasks)});
    shots.push_back({name + QStringLiteral("-loesungen"),
                     menu,
                     Chosen(choice, seed),
                     {},
                     FirstPageOf(worksheet::Section::Key)});
  }
  return shots;
}

}  // namespace kalkora::screenshot
