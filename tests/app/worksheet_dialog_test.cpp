// The dialog "Arbeitsblatt erstellen", as a teacher uses it: opened from the main window's
// menu, the kinds of the exercise menus, the title, the seed, saving and printing.

#include "app/worksheet_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "frame/information_box.h"
#include "pdf_reading.h"
#include "program_test.h"
#include "worksheet/sheet_layout.h"

namespace kalkora {
namespace {

using test::ProcessEvents;

class WorksheetDialogTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetInformationBoxForTesting([this](const QString& text) { information_ << text; });
  }
  void TearDown() override {
    SetInformationBoxForTesting({});
    ProgramTest::TearDown();
  }

  // Clicks the menu command as a user would, then returns the dialog the main window holds for it.
  // Each test starts from here and expects the click to have made the dialog.
  TfrmArbeitsblatt& open() {
    clickMenu("menArbeitsblattErstellen");
    TfrmArbeitsblatt* dialog = mainWindow().frmArbeitsblatt();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  // Chooses an entry of a combo box with the arrow keys, as from the keyboard.
  static void choose(QComboBox* box, const QString& text) {
    // Home goes to the first entry, then Down moves one entry at a time until the text matches.
    // The loop is bounded by count(), so an absent text stops it and the ASSERT fails. Example:
    // with "Terme", "Potenzen", "Bruchterme", choosing "Bruchterme" takes Home and two Downs. The
    // ASSERT only leaves this helper, not the calling test.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int step = 0; step < box->count() && box->currentText() != text; ++step) {
      QTest::keyClick(box, Qt::Key_Down);
    }
    ASSERT_EQ(box->currentText(), text);
  }

  // Select-all plus Backspace clears the old text through key events, so the field reacts as to a
  // user's typing, validator included. An empty text just leaves the field cleared, as the tests
  // at 494 and 606 use it.
  static void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  // Every message text passed to the information-box hook, in order; tests compare it whole, so
  // any extra message fails them.
  QStringList information_;
};

// A caption as it is shown: the "&" before the underlined letter left out.
QString Shown(const QAbstractButton* button) { return button->text().remove(u'&'); }

// Item texts in their order in the box, so a comparison also checks the order.
QStringList Texts(const QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

TEST_F(WorksheetDialogTest, OpensOverTheMainWindowWithItsChoices) {
  TfrmArbeitsblatt& dialog = open();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(mainWindow().isVisible());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Arbeitsblatt erstellen"));
  EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(Texts(dialog.cmbThema), (QStringList{"Terme", "Potenzen", "Bruchterme"}));
  EXPECT_EQ(dialog.cmbArt->currentText(), QStringLiteral("Einsetzen"));
  EXPECT_EQ(Texts(dialog.cmbStufe), (QStringList{"Stufe 1", "Stufe 2", "Stufe 3"}));
  EXPECT_EQ(dialog.spnAnzahl->minimum(), 5);
  EXPECT_EQ(dialog.spnAnzahl->maximum(), 40);
  EXPECT_EQ(dialog.edtTitel->text(), QStringLiteral("Terme – Einsetzen (Stufe 1)"));
  EXPECT_TRUE(dialog.chkLoesung->isChecked());
  EXPECT_EQ(Shown(dialog.chkLoesung), QStringLiteral("mit Lösungsblatt"));
  // toUInt sets number only for text that parses as an unsigned integer; the value itself is not
  // checked, only its form.
  bool number = false;
  dialog.edtStartwert->text().toUInt(&number);
  EXPECT_TRUE(number);
  EXPECT_EQ(Shown(dialog.btnPdf), QStringLiteral("Als PDF speichern …"));
  EXPECT_EQ(Shown(dialog.btnDrucken), QStringLiteral("Drucken …"));

  // Closing hides the dialog only; the main window stays shown.
  QTest::mouseClick(dialog.btnSchliessen, Qt::LeftButton);
  ProcessEvents();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(mainWindow().isVisible());
}

// The kinds of each topic are the exercise menu's commands, with their levels and titles.
TEST_F(WorksheetDialogTest, OffersTheKindsAndLevelsOfTheExerciseMenus) {
  TfrmArbeitsblatt& dialog = open();
  // Each topic name paired with the object name of its exercise menu in the main menu bar.
  const std::vector<std::pair<QString, QString>> menus{
      {"Terme", "menTermU"}, {"Potenzen", "menPotenzU"}, {"Bruchterme", "menBruchU"}};
  for (const auto& [topic, menuName] : menus) {
    SCOPED_TRACE(topic.toStdString());
    choose(dialog.cmbThema, topic);
    const auto* menu = mainWindow().mainMenu()->findChild<QMenu*>(menuName);
    ASSERT_NE(menu, nullptr);
    QStringList commands;
    for (const QAction* command : menu->actions()) commands << command->text();
    // The kinds must be the menu's command texts in the same order, so a command added to a menu
    // must also appear in the dialog.
    EXPECT_EQ(Texts(dialog.cmbArt), commands);
    for (const QAction* command : menu->actions()) {
      choose(dialog.cmbArt, command->text());
      // A command with a submenu has as many levels as submenu entries; without one it has a
      // single level and the level box is disabled, as the next line checks.
      const int levels = command->menu() != nullptr ? command->menu()->actions().size() : 1;
      EXPECT_EQ(dialog.cmbStufe->count(), levels) << command->text().toStdString();
      EXPECT_EQ(dialog.cmbStufe->isEnabled(), levels > 1);
      // Every proposed title is seen whole, the longest too.
      for (int level = 1; level <= levels; ++level) {
        // Each level is set by index so that every title the dialog can propose is measured, and
        // each must fit the field with 8 pixels to spare.
        dialog.cmbStufe->setCurrentIndex(level - 1);
        const QLineEdit& title = *dialog.edtTitel;
        EXPECT_LE(title.fontMetrics().horizontalAdvance(title.text()),
                  title.contentsRect().width() - 8)
            << title.text().toStdString();
      }
    }
  }
}

TEST_F(WorksheetDialogTest, TheTitleFollowsKindAndLevelUntilOneIsWritten) {
  TfrmArbeitsblatt& dialog = open();
  choose(dialog.cmbThema, "Potenzen");
  choose(dialog.cmbArt, "Dividieren");
  choose(dialog.cmbStufe, "Stufe 3");
  EXPECT_EQ(dialog.edtTitel->text(), QStringLiteral("Potenzen – Dividieren (Stufe 3)"));
  // Going from "Dividieren" at Stufe 3 to "Potenzieren" keeps Stufe 3 in the new title.
  choose(dialog.cmbArt, "Potenzieren");  // the level stays
  EXPECT_EQ(dialog.edtTitel->text(), QStringLiteral("Potenzen – Potenzieren (Stufe 3)"));
  choose(dialog.cmbThema, "Bruchterme");
  choose(dialog.cmbArt, "Kürzen");
  // The title for Bruchterme – Kürzen carries no level part.
  EXPECT_EQ(dialog.edtTitel->text(), QStringLiteral("Bruchterme – Kürzen"));

  // Once a title is typed, changing the kind leaves it as it is, and request() carries the typed
  // title with the id of the newly chosen kind.
  typeInto(dialog.edtTitel, "Schularbeit 2b");
  choose(dialog.cmbArt, "kgV");
  EXPECT_EQ(dialog.edtTitel->text(), QStringLiteral("Schularbeit 2b"));
  ASSERT_TRUE(dialog.request().has_value());
  EXPECT_EQ(dialog.request()->title, u"Schularbeit 2b");
  EXPECT_EQ(dialog.request()->kind->id, "bruchterme-kgv");

  // Clearing the title makes it follow kind and level again; the new kind shows Stufe 1.
  typeInto(dialog.edtTitel, "");  // an empty title follows again
  choose(dialog.cmbArt, "Dividieren durch Terme");
  EXPECT_EQ(dialog.edtTitel->text(),
            QStringLiteral("Bruchterme – Dividieren durch Terme (Stufe 1)"));
}

TEST_F(WorksheetDialogTest, TheSeedIsShownAndTakesOnlyDigits) {
  TfrmArbeitsblatt& dialog = open();
  // The letters are dropped as they are typed, so "12ab34" ends as "1234" and the seed is 1234.
  typeInto(dialog.edtStartwert, "12ab34");
  EXPECT_EQ(dialog.edtStartwert->text(), QStringLiteral("1234"));
  ASSERT_TRUE(dialog.request().has_value());
  EXPECT_EQ(dialog.request()->seed, 1234u);
  // 9999999999 is above 4294967295, the limit the dialog's own message names at 617, so request()
  // holds no value.
  typeInto(dialog.edtStartwert, "9999999999");
  EXPECT_FALSE(dialog.request().has_value());
  // "Neuer Startwert" shows another one (the clock never stands still between clicks).
  QStringList seeds;
  for (int click = 0; click < 3; ++click) {
    QTest::mouseClick(dialog.btnNeu, Qt::LeftButton);
    seeds << dialog.edtStartwert->text();
  }
  // Distinct seeds after three clicks; more than one means at least two clicks gave different
  // values, without needing all three to differ.
  seeds.removeDuplicates();
  EXPECT_GT(seeds.size(), 1);
}

TEST_F(WorksheetDialogTest, SavesTheSheetAsPdfThroughTheFileDialog) {
  const QTemporaryDir folder;
  TfrmArbeitsblatt& dialog = open();
  choose(dialog.cmbThema, "Bruchterme");
  choose(dialog.cmbArt, "Multiplizieren");
  choose(dialog.cmbStufe, "Stufe 2");
  dialog.spnAnzahl->setFocus();
  // Selecting the spin box's text first makes the typed "12" replace the value instead of adding
  // to it.
  dialog.spnAnzahl->selectAll();
  QTest::keyClicks(dialog.spnAnzahl, "12");
  typeInto(dialog.edtStartwert, "4711");
  QTest::mouseClick(dialog.btnPdf, Qt::LeftButton);
  ProcessEvents();

  auto* files = test::ShownDialog<QFileDialog>("dlgSpeichern");
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
  const QString path = folder.filePath(QStringLiteral("multiplizieren.pdf"));
  auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  // The proposed file name is built from topic, kind and level: Bruchterme, Multiplizieren, Stufe
  // 2.
  EXPECT_EQ(name->text(), QStringLiteral("bruchterme-multiplizieren-stufe-2.pdf"));
  typeInto(name, path);
  QTest::keyClick(name, Qt::Key_Return);  // "Speichern"
  ProcessEvents();

  EXPECT_TRUE(information_.isEmpty()) << information_.join(u'\n').toStdString();
  const std::optional<test::PdfInfo> info = test::ReadPdfInfo(path);
  ASSERT_TRUE(info.has_value());
  // The expected page count comes from laying out the same request (kind, level 2, 12 tasks, seed
  // 4711). The test follows changes to the layout instead of fixing a number.
  worksheet::WorksheetRequest request;
  request.kind = worksheet::FindWorksheetKind("bruchterme-multiplizieren");
  request.level = 2;
  request.count = 12;
  request.seed = 4711;
  const worksheet::Worksheet sheet = worksheet::MakeWorksheet(request);
  EXPECT_EQ(info->pages, static_cast<int>(worksheet::LayOutWorksheet(sheet).pages.size()));
  EXPECT_EQ(info->title, QStringLiteral("Bruchterme – Multiplizieren (Stufe 2)"));
  // On success the dialog's status line names the saved path, and no information box was raised.
  EXPECT_EQ(dialog.lblMeldung->text(), QStringLiteral("Gespeichert: %1").arg(path));
}

// The captions of the buttons of a dialog's button box, as shown.
QStringList ButtonCaptions(const QWidget& dialog) {
  QStringList captions;
  for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
    for (const QAbstractButton* button : box->buttons()) captions << Shown(button);
  }
  return captions;
}

TEST_F(WorksheetDialogTest, TheToolkitsDialogsSpeakGermanOnAnEnglishMachine) {
  // The machine's locale must be English for the German captions below to show that they come from
  // the program and not from the locale.
  ASSERT_EQ(QLocale().language(), QLocale::English);
  TfrmArbeitsblatt& dialog = open();
  QTest::mouseClick(dialog.btnPdf, Qt::LeftButton);
  ProcessEvents();
  auto* files = test::ShownDialog<QFileDialog>("dlgSpeichern");
  ASSERT_NE(files, nullptr);
  // The toolkit's own dialog, drawn by the program (no dialog of the desktop).
  ASSERT_NE(files->findChild<QDialogButtonBox*>(), nullptr);
  const QStringList fileButtons = ButtonCaptions(*files);
  EXPECT_TRUE(fileButtons.contains(QStringLiteral("Speichern")))
      << fileButtons.join(u',').toStdString();
  EXPECT_TRUE(fileButtons.contains(QStringLiteral("Abbrechen")))
      << fileButtons.join(u',').toStdString();
  EXPECT_FALSE(fileButtons.contains(QStringLiteral("Save")));
  EXPECT_FALSE(fileButtons.contains(QStringLiteral("Cancel")));
  auto* lookIn = files->findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(lookIn, nullptr);
  EXPECT_EQ(lookIn->text().remove(u'&'), QStringLiteral("Suchen in:"));
  // Rejecting closes the file dialog without saving, so the print dialog can be opened next.
  files->reject();
  ProcessEvents();

  QTest::mouseClick(dialog.btnDrucken, Qt::LeftButton);
  ProcessEvents();
  auto* print = test::ShownDialog<QPrintDialog>("dlgDrucken");
  ASSERT_NE(print, nullptr);
  const QStringList printButtons = ButtonCaptions(*print);
  EXPECT_TRUE(printButtons.contains(QStringLiteral("Drucken")))
      << printButtons.join(u',').toStdString();
  EXPECT_TRUE(printButtons.contains(QStringLiteral("Abbrechen")))
      << printButtons.join(u',').toStdString();
  auto* properties = print->findChild<QAbstractButton*>(QStringLiteral("properties"));
  ASSERT_NE(properties, nullptr);
  EXPECT_EQ(Shown(properties), QStringLiteral("Eigenschaften"));
  print->reject();
  ProcessEvents();
}

TEST_F(WorksheetDialogTest, ABadSeedIsExplainedAndNothingIsWritten) {
  const QTemporaryDir folder;
  TfrmArbeitsblatt& dialog = open();
  // An empty seed does not stop the file dialog from opening; the seed is refused only after a
  // file is chosen.
  typeInto(dialog.edtStartwert, "");
  QTest::mouseClick(dialog.btnPdf, Qt::LeftButton);
  ProcessEvents();
  auto* files = test::ShownDialog<QFileDialog>("dlgSpeichern");
  ASSERT_NE(files, nullptr);
  auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  typeInto(name, folder.filePath(QStringLiteral("blatt.pdf")));
  QTest::keyClick(name, Qt::Key_Return);  // "Speichern"
  ProcessEvents();
  // Exactly one message, the folder still empty and the status line blank: nothing was written.
  EXPECT_EQ(
      information_,
      QStringList{QStringLiteral("Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein.")});
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_EQ(dialog.lblMeldung->text(), QString());
}

TEST_F(WorksheetDialogTest, PrintsThroughThePrintDialog) {
  const QTemporaryDir folder;
  TfrmArbeitsblatt& dialog = open();
  choose(dialog.cmbThema, "Potenzen");
  // With "Potenzen" chosen, the first kind and level stay, so the sheet is "Multiplizieren" at
  // Stufe 1, as the status line at 650 shows.
  typeInto(dialog.edtStartwert, "8");
  dialog.chkLoesung->setFocus();
  // Space toggles the focused check box, turning the key page off.
  QTest::keyClick(dialog.chkLoesung, Qt::Key_Space);  // without the key
  EXPECT_FALSE(dialog.chkLoesung->isChecked());
  QTest::mouseClick(dialog.btnDrucken, Qt::LeftButton);
  ProcessEvents();

  auto* print = test::ShownDialog<QPrintDialog>("dlgDrucken");
  ASSERT_NE(print, nullptr);
  // No printer here but the dialog's own "In PDF-Datei drucken": into this file.
  const QString path = folder.filePath(QStringLiteral("gedruckt.pdf"));
  auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  // The same keyboard helper picks the print dialog's PDF entry in its printer list.
  choose(printers, QStringLiteral("In PDF-Datei drucken"));
  auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_NE(file, nullptr);
  typeInto(file, path);
  // Accepting the dialog directly takes the place of a click on "Drucken".
  static_cast<QDialog*>(print)->accept();  // "Drucken"
  ProcessEvents();

  const std::optional<test::PdfInfo> info = test::ReadPdfInfo(path);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->pages, 1);  // 20 power tasks on one page, no key
  EXPECT_EQ(dialog.lblMeldung->text(),
            QStringLiteral("Gedruckt: Potenzen – Multiplizieren (Stufe 1)"));
  EXPECT_TRUE(information_.isEmpty());

  // A printer that cannot print (here a file in a folder that does not exist) is reported.
  QTest::mouseClick(dialog.btnDrucken, Qt::LeftButton);
  ProcessEvents();
  print = test::ShownDialog<QPrintDialog>("dlgDrucken");
  ASSERT_NE(print, nullptr);
  // A path inside a folder that does not exist, so printing fails.
  typeInto(print->findChild<QLineEdit*>(QStringLiteral("filename")),
           folder.filePath(QStringLiteral("fehlt/gedruckt.pdf")));
  static_cast<QDialog*>(print)->accept();
  ProcessEvents();
  // information_ holds just this one message, since the first print raised none (checked at 652).
  // A failed print also leaves the status line blank.
  EXPECT_EQ(information_,
            QStringList{QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden.")});
  EXPECT_EQ(dialog.lblMeldung->text(), QString());
}

}  // namespace
}  // namespace kalkora
