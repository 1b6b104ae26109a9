// The learners of an account: the account's one made silently on first use; adding, renaming,
// choosing and deleting (with every run and answer of theirs); any name a learner can type, up
// to 40 characters, kept exactly.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "progress/progress_store.h"
#include "store_fixture.h"

namespace kalkora::progress::test {
namespace {

using practice::Verdict;

class Learners : public testing::Test {
 protected:
  void SetUp() override { qputenv("USER", "mia"); }

  QStringList Names() {
    QStringList names;
    const std::vector<Learner> learners = store_.learners().value();
    for (const Learner& learner : learners) names << learner.name;
    return names;
  }

  qint64 IdOf(const QString& name) {
    const std::vector<Learner> learners = store_.learners().value();
    for (const Learner& learner : learners) {
      if (learner.name == name) return learner.id;
    }
    ADD_FAILURE() << name.toStdString();
    return 0;
  }

  void RecordRunFor(const QString& name, int answers) {
    ASSERT_TRUE(store_.chooseLearner(IdOf(name)));
    store_.runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1});
    for (int n = 1; n <= answers; ++n) {
      ASSERT_TRUE(store_.recordAnswer({1, n, Verdict::WrongSecond, "code"}).get());
    }
    store_.runEnded({0, answers, false});
  }

  StoreFolder folder_;
  TestClock clock_;
  ProgressStore store_{folder_.settings(clock_)};
};

TEST_F(Learners, TheAccountsLearnerIsMadeSilentlyOnFirstUse) {
  const std::optional<Learner> chosen = store_.chosenLearner();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "mia");
  EXPECT_EQ(Names(), QStringList{"mia"});
  EXPECT_EQ(store_.chosenLearner(), chosen);
  EXPECT_EQ(store_.takeNotices(), QStringList());
}

TEST_F(Learners, AnAccountWithoutANameGivesALearnerAllTheSame) {
  qputenv("USER", "");
  qputenv("LOGNAME", "  ");
  qputenv("USERNAME", "");
  EXPECT_EQ(AccountName(), "Lernende");
  qputenv("LOGNAME", "ein-sehr-langer-kontoname-mit-mehr-als-vierzig-zeichen");
  EXPECT_EQ(AccountName(), "ein-sehr-langer-kontoname-mit-mehr-als-v");
}

// Every Unicode letter (also letters outside the first plane, two UTF-16 units each), quotes,
// ";", "=", and anything a spreadsheet would run: kept as typed, up to 40 characters.
TEST_F(Learners, AnyNameALearnerCanTypeIsKeptExactly) {
  const QStringList names{
      QString::fromUtf8("Zoë Müller-Lüdenscheidt"),
      QString::fromUtf8("Ἀλέξανδρος"),
      QString::fromUtf8("Анна-Мария"),
      QString::fromUtf8("李小龙"),
      QString::fromUtf8("محمد"),
      QString::fromUtf8("O'Brien \"Bri\""),
      QString::fromUtf8("Tim;Tom"),
      QString::fromUtf8("=SUMME(A1:A9)"),
      QString::fromUtf8("+43 660 123"),
      QString::fromUtf8("-Lea"),
      QString::fromUtf8("@Ben"),
      QString::fromUtf8("'); DROP TABLE learners; --"),
      QString::fromUtf8("𝒜𝓁𝒾𝒸ℯ 𐐀𐐨"),
      QString::fromUtf8("𝔄𝔅ℭ𝔇𝔈𝔉𝔊ℌℑ𝔍𝔎𝔏𝔐𝔑𝔒𝔓𝔔ℜ𝔖𝔗𝔘𝔙𝔚𝔛𝔜ℨ𝔞𝔟𝔠𝔡𝔢𝔣𝔤𝔥𝔦𝔧𝔨𝔩𝔪𝔫"),  // 40
  };
  for (const QString& name : names) {
    EXPECT_EQ(store_.addLearner(name), LearnerChange::Done) << name.toStdString();
  }
  EXPECT_EQ(Names(), names);
  // Read back from the file by a connection of its own, byte for byte.
  FileReader file(folder_.file());
  EXPECT_EQ(file.column("SELECT name FROM learners ORDER BY id"), names);
}

TEST_F(Learners, NamesAreCheckedBeforeTheyAreKept) {
  const QString forty = QString::fromUtf8("𝔄").repeated(40);
  EXPECT_EQ(store_.addLearner(""), LearnerChange::EmptyName);
  EXPECT_EQ(store_.addLearner("   "), LearnerChange::EmptyName);
  EXPECT_EQ(store_.addLearner(forty + "x"), LearnerChange::NameTooLong);
  EXPECT_EQ(store_.addLearner(QString(41, u'a')), LearnerChange::NameTooLong);
  EXPECT_EQ(store_.addLearner(forty), LearnerChange::Done);
  EXPECT_EQ(store_.addLearner(QString(40, u'a')), LearnerChange::Done);
  // Blanks around a name are not kept; a name is there only once.
  EXPECT_EQ(store_.addLearner("  Lea "), LearnerChange::Done);
  EXPECT_EQ(store_.addLearner("Lea"), LearnerChange::NameTaken);
  EXPECT_EQ(store_.addLearner("lea"), LearnerChange::Done);
  EXPECT_EQ(Names(), (QStringList{forty, QString(40, u'a'), "Lea", "lea"}));
  EXPECT_EQ(LearnerChangeText(LearnerChange::NameTooLong),
            QString::fromUtf8("Der Name darf höchstens 40 Zeichen lang sein."));
}

TEST_F(Learners, RenamingKeepsTheirRuns) {
  ASSERT_EQ(store_.addLearner("Lea"), LearnerChange::Done);
  ASSERT_EQ(store_.addLearner("Ben"), LearnerChange::Done);
  RecordRunFor("Lea", 2);
  EXPECT_EQ(store_.renameLearner(IdOf("Lea"), "Ben"), LearnerChange::NameTaken);
  EXPECT_EQ(store_.renameLearner(IdOf("Lea"), " "), LearnerChange::EmptyName);
  EXPECT_EQ(store_.renameLearner(IdOf("Lea"), "Lea Sophie"), LearnerChange::Done);
  EXPECT_EQ(store_.renameLearner(IdOf("Ben"), "Ben"), LearnerChange::Done);
  EXPECT_EQ(Names(), (QStringList{"Lea Sophie", "Ben"}));
  EXPECT_EQ(store_.chosenLearner()->name, "Lea Sophie");
  FileReader file(folder_.file());
  EXPECT_EQ(file.column("SELECT name || ' ' || count(answers.id) FROM learners JOIN runs ON "
                        "learner_id = learners.id JOIN answers ON run_id = runs.id GROUP BY name"),
            QStringList{"Lea Sophie 2"});
}

TEST_F(Learners, DeletingALearnerDeletesTheirRunsAndAnswersAndNothingElse) {
  ASSERT_EQ(store_.addLearner("Lea"), LearnerChange::Done);
  ASSERT_EQ(store_.addLearner("Ben"), LearnerChange::Done);
  RecordRunFor("Ben", 3);
  RecordRunFor("Lea", 2);
  RecordRunFor("Ben", 1);
  // Lea is chosen; when she is deleted, the first learner left is.
  ASSERT_TRUE(store_.deleteLearner(IdOf("Lea")));
  EXPECT_EQ(Names(), QStringList{"Ben"});
  EXPECT_EQ(store_.chosenLearner()->name, "Ben");
  {
    FileReader file(folder_.file());
    EXPECT_EQ(file.column("SELECT attempts FROM runs ORDER BY id"), (QStringList{"3", "1"}));
    EXPECT_EQ(file.value("SELECT count(*) FROM answers").toInt(), 4);
    EXPECT_EQ(file.column("PRAGMA foreign_key_check"), QStringList());
  }
  // Without any learner, the account's one is made again when one is needed.
  ASSERT_TRUE(store_.deleteLearner(IdOf("Ben")));
  EXPECT_EQ(Names(), QStringList());
  EXPECT_EQ(store_.chosenLearner()->name, "mia");
  FileReader file(folder_.file());
  EXPECT_EQ(file.value("SELECT count(*) FROM runs").toInt(), 0);
  EXPECT_EQ(file.value("SELECT count(*) FROM answers").toInt(), 0);
}

}  // namespace
}  // namespace kalkora::progress::test
