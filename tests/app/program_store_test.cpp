// The program's progress store: nothing of it is opened before the main window's first paint,
// so the start stays as fast as before, and it opens right after; what the store has to tell
// the learner (here: a damaged file moved aside) is shown once, in an information box.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "app/main_window.h"
#include "app/program_store.h"
#include "app/window_set.h"
#include "frame/information_box.h"
#include "program_test.h"

namespace kalkora {
namespace {

using test::ProcessEvents;

// Notes whether the progress file existed when the window was first painted.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QString file) : file_(std::move(file)) {}
  bool painted = false;
  bool fileExisted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      fileExisted = QFile::exists(file_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QString file_;
};

class ProgramStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    progress::StoreSettings settings;
    settings.file = file();
    SetProgramStoreSettings(settings);
    SetInformationBoxForTesting([this](const QString& text) { information << text; });
  }
  void TearDown() override {
    DestroyWindows();
    SetInformationBoxForTesting({});
    SetProgramStoreSettings(std::nullopt);
    ProcessEvents();
  }
  QString file() const { return folder.filePath("fortschritt.sqlite"); }

  QTemporaryDir folder;
  QStringList information;
};

TEST_F(ProgramStoreTest, TheFileOpensAfterTheFirstPaint) {
  FirstPaint paint(file());
  TfrmKalkora& main = StartKalkora();
  main.installEventFilter(&paint);
  EXPECT_FALSE(QFile::exists(file()));  // the start made nothing
  ASSERT_TRUE(QTest::qWaitFor([&] { return paint.painted; }, 5000));
  EXPECT_FALSE(paint.fileExisted);
  // Opened on the store's thread, without a question asked.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file()); }, 5000));
  main.removeEventFilter(&paint);
  EXPECT_TRUE(information.isEmpty());
}

TEST_F(ProgramStoreTest, ADamagedFileIsMovedAsideAndSaidOnce) {
  QFile damaged(file());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray(4096, '\x5a'));
  damaged.close();
  StartKalkora();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !information.isEmpty(); }, 5000));
  const QStringList aside = QDir(folder.path()).entryList({"fortschritt.sqlite.beschaedigt-*"});
  ASSERT_EQ(aside.size(), 1);
  ASSERT_EQ(information.size(), 1);
  EXPECT_TRUE(information.front().contains(QString::fromUtf8("beschädigt")));
  EXPECT_TRUE(information.front().contains(aside.front()));
  // The menu asks the store again; nothing more is said.
  Windows().frmKalkora->mainMenu()->findChild<QAction*>("menFortschrittAnzeigen")->trigger();
  ProcessEvents();
  EXPECT_EQ(information.size(), 1);
}

}  // namespace
}  // namespace kalkora
