/*
 * Runs an exercise window made of item rows, each drawn over a shared paint box. A row has a face
 * picture, up to fieldsPerRow answer fields, an optional "Prüfen" button and two result pictures.
 * FormActivate starts a run, and prepareItems generates and resets the items of each pass. An
 * answer is judged when the first field of a row without a button loses focus, or when the row's
 * button is pressed; judge then updates the pictures, messages, flags and counters. The topic's
 * hooks supply the items, expected texts, field widths and diagnosis, while rowShift_ moves the
 * drawn rows and their fields left together.
 */
#include "practice/exercise_window.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "base/random.h"
#include "drawing/fonts.h"
#include "drawing/markup.h"
#include "frame/information_box.h"
#include "frame/paint_box.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "terms/term_exponents.h"

namespace kalkora {

ExerciseWindow::ExerciseWindow(const WindowDesign& design, const Layout& layout)
    : PracticeWindow(design), layout_(layout) {
  // answers_ holds one RowAnswer per item, indexed by item − 1; prepareItems replaces them on
  // every pass.
  answers_.assign(static_cast<std::size_t>(layout.items), RowAnswer{});
}

void ExerciseWindow::makeChildren() {
  KalkoraWindow::makeChildren();
  addCloseMenuItem();
  const Layout& layout = layout_;
  QWidget* client = clientArea();
  client->setFont(ArialPixelFont(16, true));

  // The paint box is made before the label and the rows, so that those later siblings lie above
  // it.
  pntUeb_ = new PaintBox(client, QStringLiteral("pntUeb"),
                         [this](QPainter& painter) { pntUebPaint(painter); });
  pntUeb_->setGeometry(10, 20, 1000, 690);

  lblAnzeige_ = new QLabel(client);
  lblAnzeige_->setObjectName("lblAnzeige");
  lblAnzeige_->setGeometry(0, 0, 1015, 97);
  lblAnzeige_->setAlignment(Qt::AlignCenter);
  lblAnzeige_->setWordWrap(true);
  lblAnzeige_->setFont(ArialPixelFont(21, true));
  // The message label covers the top of the client area but lets clicks through to the paint box
  // and controls beneath it.
  lblAnzeige_->setAttribute(Qt::WA_TransparentForMouseEvents);

  for (int i = 1; i <= layout.items; ++i) {
    // Row i's top lies (i − 1) rowSteps below firstRowTop; the result pictures, fields and button
    // take their offsets from that top.
    const int top = layout.firstRowTop + (i - 1) * layout.rowStep;
    Row row;
    row.face = new QLabel(client);
    row.face->setObjectName(QStringLiteral("img%1").arg(i));
    row.face->setGeometry(40, top, 63, 70);
    row.face->setScaledContents(true);
    row.first = new QLabel(client);
    // For item 1 the picture names are "imgZ11" and "imgZ12": the item number followed by the
    // attempt number.
    row.first->setObjectName(QStringLiteral("imgZ%1%2").arg(i).arg(1));
    row.first->setGeometry(910, top + layout.resultTop, 40, 40);
    row.second = new QLabel(client);
    row.second->setObjectName(QStringLiteral("imgZ%1%2").arg(i).arg(2));
    row.second->setGeometry(960, top + layout.resultTop, 40, 40);
    for (std::size_t k = 0; k < layout.fields.size(); ++k) {
      auto* field = new AnswerField(client);
      // A field named N in the layout becomes N followed by the item number, for example N2 in
      // item 2.
      field->setObjectName(layout.fields[k].name + QString::number(i));
      field->setGeometry(layout.fieldLeft, top + layout.fields[k].top, 50, 30);
      field->setFont(ArialPixelFont(24, true));
      // Only the first field shows until prepareItems knows how many fields the item needs.
      if (k > 0) field->hide();
      // Only leaving the first field can judge a row; typing in any field replaces the message
      // with the change instruction.
      if (k == 0) connect(field, &AnswerField::left, this, [this, i] { edtExit(i); });
      connect(field, &QLineEdit::textChanged, this, [this] { edtChange(); });
      row.fields.push_back(field);
    }
    if (layout.checkButtons) {
      row.button = new QPushButton(QStringLiteral("Prüfen"), client);
      row.button->setObjectName(QStringLiteral("btn%1").arg(i));
      row.button->setGeometry(layout.checkButton.translated(0, top));
      row.button->setFont(ArialPixelFont(19, true));
      connect(row.button, &QPushButton::clicked, this, [this, i] { btnClick(i); });
    }
    rows_.push_back(row);
  }

  controls_ = PracticeControls(client, layout.counterHeight);
  hintLine_ = HintLine(client, kHintLinePlace);
  connect(controls_.auswertung(), &QPushButton::clicked, this, [this] { btnAuswertungClick(); });
  connect(controls_.weiter(), &QPushButton::clicked, this, [this] { btnWeiterClick(); });

  // Tab order: row by row its fields and its "Prüfen", then the buttons below.
  QWidget* previous = nullptr;
  // chain links each widget after the previous one. The resulting order runs through every row's
  // fields and button, then Weiter, then Auswertung.
  const auto chain = [&](QWidget* next) {
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  };
  for (const Row& r : rows_) {
    for (AnswerField* field : r.fields) chain(field);
    if (r.button != nullptr) chain(r.button);
  }
  chain(controls_.weiter());
  chain(controls_.auswertung());
}

AnswerField* ExerciseWindow::answerField(int item, int field) const {
  // Items and fields count from 1, and at() throws std::out_of_range for a field beyond the row's.
  return row(item).fields.at(static_cast<std::size_t>(field - 1));
}

QWidget* ExerciseWindow::paintBox() const { return pntUeb_; }

QString ExerciseWindow::typedText(int item, int field) const {
  return answerField(item, field)->text();
}

Text ExerciseWindow::answeredLine(int item, Text prefix, bool right, TextView solution) const {
  // The finished line is the prefix followed by the answer between two '#' characters. A right
  // answer shows the solution, a wrong one what the learner typed.
  prefix += u'#';
  // The learner's exponent digits are raised one by one, as the solution's are.
  prefix += right ? Text(solution) : SplitExponentDigits(ToText(typedText(item)));
  prefix += u'#';
  return prefix;
}

void ExerciseWindow::DrawOpenRow(QPainter& painter, double x, double y, TextView prefix,
                                 OpenRowMarks marks) {
  if (marks == OpenRowMarks::Black) {
    // Black draws the whole prefix in black; any other mark uses the markup's own colours.
    DrawTwoColour(painter, x, y, prefix, kRowTextSize, true, QColor(Qt::black), QColor(Qt::black));
  } else {
    DrawMarkupLeft(painter, x, y, prefix, kRowTextSize, true, palette::MarkupColours);
  }
}

int ExerciseWindow::FinishedRowSize(double x, TextView line) {
  int size = kRowTextSize;
  // The size drops one step at a time until the line, measured at that size and divided by 10 into
  // page units, ends by kRowTextEndX. It stops at kSmallestRowTextSize even if the line still runs
  // over.
  while (size > kSmallestRowTextSize && x + MarkupWidth(line, size, true) / 10.0 > kRowTextEndX) {
    --size;
  }
  return size;
}

void ExerciseWindow::DrawFinishedRow(QPainter& painter, double x, double y, TextView line,
                                     bool right) {
  // The row ends before the result pictures where it is drawn, 10 pixels a page unit.
  const double drawnX = x + painter.worldTransform().dx() / 10;
  DrawTwoColour(painter, x, y, line, FinishedRowSize(drawnX, line), true, QColor(Qt::black),
                right ? palette::palViolet : palette::palRose);
}

const Page& ExerciseWindow::ExercisePage() {
  // Made once and shared by every PagePixel call, so the field positions match the drawing mapping
  // that SetExercisePage sets.
  static const Page page = MakePage(-50, 50, -30, 30, 1000, 600);
  return page;
}

void ExerciseWindow::SetExercisePage() { SetPage(-50, 50, -30, 30, 1000, 600); }

double ExerciseWindow::RowY(int item) const {
  // Each further item lies pageRowStep page units from the previous one, starting at pageRowY.
  return layout_.pageRowY - layout_.pageRowStep * item;
}

QPoint ExerciseWindow::PagePixel(double x, double y) { return PageToPixel(ExercisePage(), x, y); }

void ExerciseWindow::placeFieldAfter(int item, double prefixEndX) {
  // The field starts 10 pixels to the right of where the prefix ends on the paint box.
  placeField(item, PagePixel(prefixEndX, RowY(item)).x() + 10);
}

void ExerciseWindow::placeField(int item, int paintBoxX, int field) {
  AnswerField* edit = answerField(item, field);
  // The paint box's left edge turns a paint-box x into a client x. The current row shift is taken
  // off so the field stays with its shifted row, and the field keeps its height position.
  edit->move(pntUeb_->x() + paintBoxX - rowShift_, edit->y());
}

void ExerciseWindow::moveField(int item, int field, QPoint topLeft) {
  // The row shift is taken off here too, so callers give positions as designed.
  answerField(item, field)->move(topLeft - QPoint(rowShift_, 0));
}

void ExerciseWindow::pntUebPaint(QPainter& painter) {
  // The page is set before each paint, so drawing and PagePixel use the same mapping.
  SetExercisePage();
  // The page itself is left out while the hint line is shown.
  if (!hintLine_.isShown()) drawPage(painter);
  for (int i = 1; i <= itemCount(); ++i) {
    if (!flags(i).Aktiv) continue;
    painter.save();
    // save and restore keep the shift from adding up across items; inactive items are skipped
    // above.
    painter.translate(-rowShift_, 0);
    drawItem(painter, i);
    painter.restore();
  }
}

void ExerciseWindow::FormActivate() {
  KalkoraWindow::FormActivate();  // palette, maximised while FullScreen
  // Randomize runs before the run starts, so the generated items differ from run to run.
  Randomize();
  setBackground(palette::palCream);
  controls_.setWeiterShown(true);
  setWindowTitle(caption());
  startPracticeRun();
  controls_.showRunStart();
  prepareItems();
  answerField(1)->setFocus();
  update();
}

int ExerciseWindow::shownFieldWidth(int item, int field) const {
  // As wide as the rule of the topic says, and never so narrow that the expected text, as the
  // field shows it, would scroll.
  const std::vector<Text> expected = expectedFieldTexts(item);
  const auto index = static_cast<std::size_t>(field - 1);
  // A field with no expected text is sized only by the topic's width.
  const QString text = index < expected.size() ? ToQString(expected[index]) : QString();
  // Example: if fieldWidth gives 50 and the expected text needs 62 pixels, the field becomes 62
  // plus kFieldMargin wide.
  return std::max(fieldWidth(item, field),
                  answerField(item, field)->widthShowing(text) + kFieldMargin);
}

void ExerciseWindow::prepareItems() {
  // The shift is reset before the fields are placed, so fitRowsBeforeResults measures them at
  // their designed positions.
  rowShift_ = 0;  // the topic places the new rows where it designed them
  for (int i = 1; i <= itemCount(); ++i) {
    generateItem(i);
    ItemFlags& item = flags(i);
    item.Aktiv = true;
    item.Richtig = false;
    item.Gezeigt = false;
    RowAnswer answer = rowAnswer(i);
    // The field count is kept between 1 and fieldsPerRow, and a button is dropped for a row whose
    // layout has none.
    answer.fields = std::clamp(answer.fields, 1, fieldsPerRow());
    answer.checkButton = answer.checkButton && row(i).button != nullptr;
    answers_[static_cast<std::size_t>(i - 1)] = answer;
  }
  // itemsPrepared runs once every item and answer is set, before any field is sized or shown.
  itemsPrepared();
  for (int i = 1; i <= itemCount(); ++i) {
    const Row& r = row(i);
    const RowAnswer& answer = answerOf(i);
    setFace(i, Face::Blue);
    r.first->clear();
    r.second->clear();
    for (int k = 1; k <= fieldsPerRow(); ++k) {
      AnswerField* field = answerField(i, k);
      // Blocking signals keeps the clearing from calling edtChange, which would replace the
      // instruction with the change instruction.
      field->blockSignals(true);
      field->clear();
      field->blockSignals(false);
      field->setKeyFilter(keyFilter(i));
      // Only the shown fields are given a width; hidden ones keep theirs.
      if (k <= answer.fields) field->resize(shownFieldWidth(i, k), field->height());
      field->setVisible(k <= answer.fields);
    }
    if (r.button != nullptr) r.button->setVisible(answer.checkButton);
  }
  fitRowsBeforeResults();
  // The new items' fields were emptied without a change signal: the instruction comes back.
  showInstruction();
}

void ExerciseWindow::fitRowsBeforeResults() {
  // start is the designed left edge of the row text, in paint-box pixels; end is where fields must
  // stop, in client pixels.
  const int start = PagePixel(kRowStartX, 0).x();
  const int end = pntUeb_->x() + PagePixel(kRowTextEndX, 0).x();
  int beyond = 0;
  int room = std::numeric_limits<int>::max();
  for (int i = 1; i <= itemCount(); ++i) {
    // room is the smallest gap between any row's start and the common start, so no row is shifted
    // past it.
    room = std::min(room, PagePixel(rowStartX(i), 0).x() - start);
    for (int k = 1; k <= answerOf(i).fields; ++k) {
      const AnswerField* field = answerField(i, k);
      beyond = std::max(beyond, field->x() + field->width() - end);
    }
  }
  // The rows of a pass move together, so that they stay aligned.
  rowShift_ = std::clamp(beyond, 0, std::max(room, 0));
  for (int i = 1; i <= itemCount(); ++i) {
    for (int k = 1; k <= answerOf(i).fields; ++k) {
      AnswerField* field = answerField(i, k);
      field->move(field->x() - rowShift_, field->y());
      if (field->x() + field->width() > end) field->resize(end - field->x(), field->height());
    }
  }
}

void ExerciseWindow::setFace(int item, Face face) { row(item).face->setPixmap(FacePicture(face)); }

void ExerciseWindow::showMessage(const practice::Message& message) {
  // A new message hides the hint line, and hintLineChanged brings the note back.
  ShowMessage(*lblAnzeige_, message);
  hintLine_.hide();
  hintLineChanged();
}

void ExerciseWindow::showMessage(const Text& text, practice::MessageColour colour) {
  showMessage(practice::Message{text, colour});
}

void ExerciseWindow::showHintLine(const diagnosis::Diagnosis& diagnosis) {
  hintLine_.show(diagnosis);
  hintLineChanged();
}

void ExerciseWindow::hintLineChanged() {
  // Acts only when the hint line's shown state changes: the note hides while the hint line shows,
  // and the paint box repaints without the page.
  if (noteGivesWay_ == hintLine_.isShown()) return;
  noteGivesWay_ = hintLine_.isShown();
  showNote(!noteGivesWay_);
  pntUeb_->update();
}

void ExerciseWindow::showInstruction() {
  showMessage(instruction(), practice::MessageColour::Brown);
}

void ExerciseWindow::edtChange() {
  showMessage(changeInstruction(), practice::MessageColour::Brown);
}

bool ExerciseWindow::isRight(int item, const std::vector<Text>& typed) const {
  // The answer is right only when the typed texts equal the expected ones exactly, with the same
  // count and order.
  return typed == expectedFieldTexts(item);
}

Text ExerciseWindow::emptyFieldsMessage(int /*item*/, int /*empty*/, int /*fields*/) const {
  return u"Die Eingabefelder dürfen nicht leer sein!";
}

std::vector<Text> ExerciseWindow::rowTexts(int item) const {
  std::vector<Text> texts;
  // Only the row's shown fields are read.
  for (int k = 1; k <= answerOf(item).fields; ++k) texts.push_back(ToText(typedText(item, k)));
  return texts;
}

void ExerciseWindow::edtExit(int item) {
  // A hidden first field belongs to a finished row, and an empty one is not judged; either case is
  // skipped.
  if (answerOf(item).checkButton) return;  // judged by its button
  const AnswerField* field = answerField(item);
  if (field->isHidden() || field->text().isEmpty()) return;
  judge(item, rowTexts(item));
}

void ExerciseWindow::btnClick(int item) {
  const Row& r = row(item);
  // A hidden button, in a finished row or one that uses no button, does nothing.
  if (r.button == nullptr || r.button->isHidden()) return;
  const int fields = answerOf(item).fields;
  int empty = 0;
  for (int k = 1; k <= fields; ++k) {
    if (typedText(item, k).isEmpty()) ++empty;
  }
  // Any empty shown field refuses the check, and the focus goes to the first empty field.
  if (empty > 0) {
    ShowInformation(this, ToQString(emptyFieldsMessage(item, empty, fields)));
    firstUnansweredControl(item)->setFocus(Qt::OtherFocusReason);
    return;
  }
  judge(item, rowTexts(item));
}

void ExerciseWindow::judge(int item, const std::vector<Text>& typed) {
  const Row& r = row(item);
  const practice::Verdict verdict = practice::JudgeAnswer(isRight(item, typed));
  // The diagnosis is asked only after the verdict, and only of a wrong answer; the code of the
  // error it names goes with the answer into the learner's progress.
  std::optional<diagnosis::Diagnosis> diagnosis;
  // Only a wrong answer asks for a diagnosis; without one, an empty code is reported.
  if (practice::IsWrong(verdict)) diagnosis = diagnosisOf(item, typed);
  reportAnswer(item, verdict, diagnosis ? std::string_view(diagnosis->code) : std::string_view());
  practice::ApplyVerdict(flags(item), verdict);
  const practice::Message message = practice::FeedbackMessage(verdict, solutionText(item));

  switch (verdict) {
    case practice::Verdict::RightFirst:
      setFace(item, Face::Green);
      r.first->setPixmap(TickPicture());
      break;
    case practice::Verdict::RightSecond:
      setFace(item, Face::Orange);
      r.second->setPixmap(TickPicture());
      break;
    case practice::Verdict::WrongFirst:
      setFace(item, Face::Red);
      r.first->setPixmap(CrossPicture());
      break;
    // A second wrong answer changes no face, so the row keeps the one its first wrong answer set.
    case practice::Verdict::WrongSecond: r.second->setPixmap(CrossPicture()); break;
  }
  showMessage(message);
  if (diagnosis) showHintLine(*diagnosis);

  if (!practice::IsFinal(verdict)) {
    // The learner corrects the answer in the same row; only the attempts change.
    controls_.showAttempts();
    QWidget* again = answerOf(item).checkButton && refocusButtonAfterWrong()
                         ? static_cast<QWidget*>(r.button)
                         : static_cast<QWidget*>(r.fields.front());
    // The focus is set on a zero timer, so it lands after the current focus change ends; judging
    // often runs while the field is losing focus.
    QTimer::singleShot(0, again, [again] { again->setFocus(Qt::OtherFocusReason); });
    return;
  }
  controls_.showAttempts();
  controls_.showPoints();
  // Hiding the fields and button after a final verdict is what closes the row for isOpen and
  // edtExit.
  for (AnswerField* field : r.fields) field->hide();
  if (r.button != nullptr) r.button->hide();
  // When the last open row closes, Weiter stays only if another pass follows.
  if (openRowCount() == 0) controls_.setWeiterShown(practice::Durchgang < practice::Durchgaenge);
  update();
  pntUeb_->update();
}

bool ExerciseWindow::isOpen(int item) const {
  // A button row is open while its button shows; any other row is open while its first field is
  // empty.
  if (answerOf(item).checkButton) return !row(item).button->isHidden();
  return answerField(item)->text().isEmpty();
}

int ExerciseWindow::openRowCount() const {
  int open = 0;
  for (int i = 1; i <= itemCount(); ++i) {
    if (isOpen(i)) ++open;
  }
  return open;
}

QWidget* ExerciseWindow::firstUnansweredControl(int item) const {
  const Row& r = row(item);
  for (int k = 1; k <= answerOf(item).fields; ++k) {
    if (typedText(item, k).isEmpty()) return answerField(item, k);
  }
  // With every field filled, the focus goes to the button, or to the first field when the row has
  // none.
  if (answerOf(item).checkButton) return r.button;
  return r.fields.front();
}

void ExerciseWindow::btnWeiterClick() {
  // Refused while a row can still be answered: an empty field, or a row not yet checked.
  const int open = openRowCount();
  if (open > 0) {
    ShowInformation(this, ToQString(practice::MissingEntriesMessage(open)));
    for (int i = 1; i <= itemCount(); ++i) {
      if (isOpen(i)) {
        // Only the first open row gets the focus.
        firstUnansweredControl(i)->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
    return;
  }
  // No pass follows the last one. The press on "Weiter" took the focus from the field being
  // typed in and so judged it: its answer may have finished the pass (and "Auswertung" has
  // taken the button's place already) or been a first wrong answer, which leaves no row open
  // either. The click shows "Auswertung" and starts nothing.
  if (practice::Durchgang >= practice::Durchgaenge) {
    controls_.setWeiterShown(false);
    return;
  }
  prepareItems();
  practice::StartNextPass();
  // The counters are shown after the pass has advanced, so they read the new pass.
  controls_.showPass();
  controls_.showAttempts();
  controls_.showPoints();
  answerField(1)->setFocus(Qt::OtherFocusReason);
  update();
}

void ExerciseWindow::btnAuswertungClick() {
  // When the evaluation closes, this window is activated again and starts a new run, under
  // the instruction for a run after the evaluation.
  openEvaluation(
      [this] { showMessage(instructionAfterEvaluation(), practice::MessageColour::Brown); });
}

}  // namespace kalkora
