#include "practice/practice_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalkora::practice {

// A message piece in a failure: ‹text›, or ^‹text› when raised.
void PrintTo(const MessagePiece& piece, std::ostream* out);
void PrintTo(const MessagePiece& piece, std::ostream* out) {
  *out << (piece.raised ? "^" : "") << "‹" << Utf8FromText(piece.text) << "›";
}

namespace {

struct Item {
  bool Aktiv = true;
  bool Richtig = false;
  bool Gezeigt = false;
};

// A sequence of judged answers ('r' right, 'w' wrong), each applied to the next open item as
// the learner would: a wrong first answer stays on the same item.
struct Case {
  std::string answers;
  int attempts;
  float points;
  int versuchAfter;
  std::vector<Verdict> verdicts;
};

TEST(PracticeRun, AnswerSequences) {
  using enum Verdict;
  const std::vector<Case> cases{
      {"rrrrr", 5, 5.0f, 1, {RightFirst, RightFirst, RightFirst, RightFirst, RightFirst}},
      {"wr", 2, 0.5f, 1, {WrongFirst, RightSecond}},
      {"ww", 2, 0.0f, 1, {WrongFirst, WrongSecond}},
      {"w", 1, 0.0f, 2, {WrongFirst}},
      {"rwwwr", 5, 1.5f, 1, {RightFirst, WrongFirst, WrongSecond, WrongFirst, RightSecond}},
      {"", 0, 0.0f, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    StartPracticeRun();
    std::vector<Verdict> verdicts;
    for (char answer : c.answers) verdicts.push_back(JudgeAnswer(answer == 'r'));
    EXPECT_EQ(verdicts, c.verdicts);
    EXPECT_EQ(AktVersuche, c.attempts);
    EXPECT_EQ(Versuche, c.attempts);
    EXPECT_FLOAT_EQ(AktPunkte, c.points);
    EXPECT_FLOAT_EQ(Punkte, c.points);
    EXPECT_EQ(Versuch, c.versuchAfter);
  }
}

TEST(PracticeRun, VersuchBelongsToTheWindowNotToTheItem) {
  // Wrong on one item, then that field is left empty: the next answer judged anywhere is a
  // second attempt.
  StartPracticeRun();
  EXPECT_EQ(JudgeAnswer(false), Verdict::WrongFirst);
  EXPECT_EQ(JudgeAnswer(true), Verdict::RightSecond);
  EXPECT_FLOAT_EQ(Punkte, 0.5f);
}

TEST(PracticeRun, PassesKeepTheRunTotals) {
  StartPracticeRun();
  EXPECT_EQ(PassLabel(), u"1 / 3");
  JudgeAnswer(true);
  JudgeAnswer(false);
  StartNextPass();
  EXPECT_EQ(PassLabel(), u"2 / 3");
  EXPECT_EQ(AktVersuche, 0);
  EXPECT_FLOAT_EQ(AktPunkte, 0.0f);
  EXPECT_EQ(Versuche, 2);
  EXPECT_FLOAT_EQ(Punkte, 1.0f);
  EXPECT_EQ(Versuch, 2);  // a pending second attempt is carried into the next pass
  StartPracticeRun();
  EXPECT_EQ(Versuche, 0);
  EXPECT_EQ(Versuch, 1);
  EXPECT_EQ(PassLabel(), u"1 / 3");
}

TEST(PracticeRun, VerdictsSetTheItemFlags) {
  Item right, second, shown, pending;
  ApplyVerdict(right, Verdict::RightFirst);
  ApplyVerdict(second, Verdict::RightSecond);
  ApplyVerdict(shown, Verdict::WrongSecond);
  ApplyVerdict(pending, Verdict::WrongFirst);
  EXPECT_TRUE(right.Richtig && !right.Gezeigt);
  EXPECT_TRUE(second.Richtig && !second.Gezeigt);
  EXPECT_TRUE(!shown.Richtig && shown.Gezeigt);
  EXPECT_TRUE(!pending.Richtig && !pending.Gezeigt);
  EXPECT_FALSE(IsFinal(Verdict::WrongFirst));
  EXPECT_TRUE(IsFinal(Verdict::WrongSecond));
  // Only the wrong answers ask the diagnosis for a hint.
  EXPECT_FALSE(IsWrong(Verdict::RightFirst));
  EXPECT_FALSE(IsWrong(Verdict::RightSecond));
  EXPECT_TRUE(IsWrong(Verdict::WrongFirst));
  EXPECT_TRUE(IsWrong(Verdict::WrongSecond));
}

TEST(PracticeRun, Messages) {
  EXPECT_EQ(FeedbackMessage(Verdict::RightFirst).text, u"Bravo, deine Eingabe ist richtig!");
  EXPECT_EQ(FeedbackMessage(Verdict::RightFirst).colour, MessageColour::Violet);
  EXPECT_EQ(FeedbackMessage(Verdict::RightSecond).text,
            u"Beim zweiten Versuch ist deine Eingabe richtig!");
  EXPECT_EQ(FeedbackMessage(Verdict::WrongFirst).text,
            u"Deine Eingabe ist leider falsch!\nÜberprüfe deine Eingabe und versuche es noch "
            u"einmal.");
  EXPECT_EQ(FeedbackMessage(Verdict::WrongFirst).colour, MessageColour::Rose);
  EXPECT_EQ(FeedbackMessage(Verdict::WrongSecond, u"–17").text,
            u"Deine Eingabe ist leider wieder falsch!\nDas Ergebnis lautet –17\nVergleiche das "
            u"Ergebnis mit deiner Eingabe und überlege, warum du den Fehler begangen hast!");
  EXPECT_EQ(FeedbackMessage(Verdict::WrongSecond).text,
            u"Deine Eingabe ist leider wieder falsch!\nVergleiche das Ergebnis mit deiner "
            u"Eingabe und überlege, warum du den Fehler begangen hast!");
  EXPECT_EQ(MissingEntriesMessage(1), u"Es fehlt noch 1 Eintrag!");
  EXPECT_EQ(MissingEntriesMessage(3), u"Es fehlen noch 3 Einträge!");
  EXPECT_EQ(InstructionNumbers(),
            u"Gib die jeweiligen Zahlen ein.\nDrücke die Enter–Taste oder klicke mit der Maus "
            u"ins nächste Feld!");
}

// The quoted solution starts after "Das Ergebnis lautet " and is as long as the solution.
TEST(PracticeRun, TheSecondWrongMessageMarksTheQuotedTerm) {
  for (const TextView solution :
       {TextView(u"–17"), TextView(u"2/7z^4"), TextView(u"(5·n – 3)/(7·a – 4)")}) {
    const Message message = FeedbackMessage(Verdict::WrongSecond, solution);
    EXPECT_EQ(TextView(message.text).substr(message.termStart, message.termLength), solution);
    EXPECT_EQ(TextView(message.text).substr(0, message.termStart),
              u"Deine Eingabe ist leider wieder falsch!\nDas Ergebnis lautet ");
  }
  EXPECT_EQ(FeedbackMessage(Verdict::WrongSecond).termLength, 0u);
  EXPECT_EQ(FeedbackMessage(Verdict::WrongFirst).termLength, 0u);
}

// What a message shows raised: the exponents of the term it quotes, whole, without their
// carets; the rest of the text as it stands.
TEST(PracticeRun, MessagePiecesRaiseTheExponentsOfTheQuotedTerm) {
  using Pieces = std::vector<MessagePiece>;
  struct Case {
    TextView term;
    Pieces shown;  // the pieces of the term
  };
  const std::vector<Case> cases{
      {u"60·n^6·m^8", Pieces{{u"60·n"}, {u"6", true}, {u"·m"}, {u"8", true}}},
      {u"x^12", Pieces{{u"x"}, {u"12", true}}},
      {u"2/7z^4", Pieces{{u"2/7z"}, {u"4", true}}},
      {u"(5·n – 3)/(7·a – 4)", Pieces{{u"(5·n – 3)/(7·a – 4)"}}},
      {u"(8·t + 9)^2 = 64·t^2 + 144·t + 81",
       Pieces{{u"(8·t + 9)"}, {u"2", true}, {u" = 64·t"}, {u"2", true}, {u" + 144·t + 81"}}},
      {u"(a^2 + b^10)/(c^3·d)",
       Pieces{{u"(a"}, {u"2", true}, {u" + b"}, {u"10", true}, {u")/(c"}, {u"3", true}, {u"·d)"}}},
      // Two digits written with a caret each, as markup writes them, read as one exponent.
      {u"g^1^0", Pieces{{u"g"}, {u"10", true}}},
      {u"y^–2 + y^n", Pieces{{u"y"}, {u"–2", true}, {u" + y"}, {u"n", true}}},
      {u"x^", Pieces{{u"x"}}},
      {u"–17", Pieces{{u"–17"}}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(k);
    const Case& c = cases[k];
    Message message{Text(u"Anfang ").append(c.term).append(u"\nEnde"), MessageColour::Rose, 7,
                    c.term.size()};
    Pieces expected = c.shown;
    if (!expected.front().raised) {
      expected.front().text.insert(0, u"Anfang ");
    } else {
      expected.insert(expected.begin(), MessagePiece{u"Anfang "});
    }
    if (!expected.back().raised) {
      expected.back().text += u"\nEnde";
    } else {
      expected.push_back({u"\nEnde"});
    }
    EXPECT_EQ(MessagePieces(message), expected);
  }
}

// A caret outside the quoted term, or in a message that quotes none, stays as it is.
TEST(PracticeRun, MessagePiecesRaiseNothingOutsideTheTerm) {
  const Message instruction{u"Schreibe x^2 als x^2.", MessageColour::Brown};
  EXPECT_EQ(MessagePieces(instruction), std::vector<MessagePiece>{{u"Schreibe x^2 als x^2."}});
  const Message quoting{u"a^2 lautet b^3 und c^4", MessageColour::Rose, 11, 3};
  EXPECT_EQ(MessagePieces(quoting),
            (std::vector<MessagePiece>{{u"a^2 lautet b"}, {u"3", true}, {u" und c^4"}}));
}

}  // namespace
}  // namespace kalkora::practice
