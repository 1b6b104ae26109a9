/*
 * Applies the practice-run rules to the inline counters in the header. StartPracticeRun resets
 * every counter, StartNextPass resets the per-pass ones, and JudgeAnswer raises the pass and run
 * totals together while stepping Versuch between 1 and 2. FeedbackMessage builds the learner's
 * text for a verdict and records where a quoted solution sits, so that MessagePieces can later
 * split that span into plain and raised pieces for display. The remaining functions format fixed
 * instructions and the pass label from the counters.
 */
#include "practice/practice_run.h"

#include <algorithm>

#include "base/shared_functions.h"

namespace kalkora::practice {

void StartPracticeRun() {
  Versuch = 1;
  AktVersuche = 0;
  AktPunkte = 0;
  Versuche = 0;
  Punkte = 0;
  Durchgang = 1;
  Durchgaenge = 3;
}

void StartNextPass() {
  ++Durchgang;
  AktVersuche = 0;
  AktPunkte = 0;
}

Verdict JudgeAnswer(bool right) {
  // Both attempt counters grow before any branch, so wrong answers count as attempts too.
  ++AktVersuche;
  ++Versuche;
  if (right) {
    // Example, wrong then right: the first call sets Versuch to 2 and returns WrongFirst; the
    // second adds 0.5 to AktPunkte and Punkte, resets Versuch to 1 and returns RightSecond.
    const bool first = Versuch == 1;
    const float points = first ? 1.0f : 0.5f;
    AktPunkte += points;
    Punkte += points;
    Versuch = 1;
    return first ? Verdict::RightFirst : Verdict::RightSecond;
  }
  if (Versuch == 1) {
    Versuch = 2;
    return Verdict::WrongFirst;
  }
  // After the second wrong answer Versuch returns to 1, so the next item starts at its first
  // attempt.
  Versuch = 1;
  return Verdict::WrongSecond;
}

Message FeedbackMessage(Verdict verdict, TextView solution) {
  switch (verdict) {
    case Verdict::RightFirst: return {u"Bravo, deine Eingabe ist richtig!", MessageColour::Violet};
    case Verdict::RightSecond:
      return {u"Beim zweiten Versuch ist deine Eingabe richtig!", MessageColour::Violet};
    case Verdict::WrongFirst:
      return {
          u"Deine Eingabe ist leider falsch!\nÜberprüfe deine Eingabe und versuche es noch "
          u"einmal.",
          MessageColour::Rose};
    case Verdict::WrongSecond: {
      Text text = u"Deine Eingabe ist leider wieder falsch!\n";
      std::size_t termStart = 0;
      if (!solution.empty()) {
        text += u"Das Ergebnis lautet ";
        // termStart is the text's length just before the solution is appended, so it points at the
        // solution's first character. With an empty solution both termStart and termLength stay 0,
        // so the message quotes no term.
        termStart = text.size();
        text += solution;
        text += u"\n";
      }
      text +=
          u"Vergleiche das Ergebnis mit deiner Eingabe und überlege, warum du den Fehler "
          u"begangen hast!";
      return {text, MessageColour::Rose, termStart, solution.size()};
    }
  }
  // Reached only for a value outside the four verdicts: an empty brown message.
  return {Text{}, MessageColour::Brown};
}

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// How many characters after a "^" at `caret` are raised: the digits (after a "–") or one.
std::size_t ExponentLength(TextView term, std::size_t caret) {
  // Example for "x^–12" with the caret at 1: end starts at 2, the "–" followed by a digit moves it
  // to 3, the digits move it to 5, and the length is 3 ("–12"). For "x^a" the fallback makes the
  // length 1; a caret at the very end gives 0.
  std::size_t end = caret + 1;
  if (end + 1 < term.size() && term[end] == u'–' && IsDigit(term[end + 1])) ++end;
  while (end < term.size() && IsDigit(term[end])) ++end;
  // The single-character fallback applies only when no digit was taken.
  if (end == caret + 1 && end < term.size()) ++end;
  return end - caret - 1;
}

void Append(std::vector<MessagePiece>& pieces, TextView text, bool raised) {
  // Empty text is dropped, and text of the same kind is merged with the last piece. So the pieces
  // alternate between plain and raised and none is empty.
  if (text.empty()) return;
  if (!pieces.empty() && pieces.back().raised == raised) {
    pieces.back().text += text;
    return;
  }
  pieces.push_back({Text(text), raised});
}

}  // namespace

std::vector<MessagePiece> MessagePieces(const Message& message) {
  const TextView text(message.text);
  // Both bounds are clamped to the text, so a term reaching past its end is cut there. termLength
  // 0 makes end equal start, the loop is skipped and the whole text becomes one plain piece.
  const std::size_t start = std::min(message.termStart, text.size());
  const std::size_t end = std::min(start + message.termLength, text.size());
  std::vector<MessagePiece> pieces;
  Append(pieces, text.substr(0, start), false);
  std::size_t next = start;
  for (std::size_t i = start; i < end; ++i) {
    if (text[i] != u'^') continue;
    // The text is cut at `end`, so an exponent cannot reach past the term into the following line.
    const std::size_t length = ExponentLength(text.substr(0, end), i);
    Append(pieces, text.substr(next, i - next), false);
    Append(pieces, text.substr(i + 1, length), true);
    next = i + 1 + length;
    // The loop index jumps to the last raised character so that ++i resumes right after the
    // exponent. In "a^2^3" the second "^" is still found.
    i = next - 1;
  }
  Append(pieces, text.substr(next), false);
  return pieces;
}

Text MissingEntriesMessage(int missing) {
  // The singular form is needed only for exactly one missing entry; every other count uses the
  // plural.
  if (missing == 1) return u"Es fehlt noch 1 Eintrag!";
  return u"Es fehlen noch " + IntText(missing) + u" Einträge!";
}

Text InstructionNumbers() {
  return u"Gib die jeweiligen Zahlen ein.\nDrücke die Enter–Taste oder klicke mit der Maus ins "
         u"nächste Feld!";
}

Text InstructionTerms() {
  return u"Gib den jeweiligen Term ohne Multiplikationszeichen ein.\nDrücke die Enter–Taste oder "
         u"klicke mit der Maus ins nächste Feld!";
}

Text PassLabel() { return IntText(Durchgang) + u" / " + IntText(Durchgaenge); }

}  // namespace kalkora::practice
