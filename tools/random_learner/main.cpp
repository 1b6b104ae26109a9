// kalkora-random-learner [--seed N] [--actions N] [--screen WxH] [--trace]
// Starts Kalkora offscreen as the executable does and lets a random learner use it for N
// actions (5000 unless told), checking after every action what must always hold. Prints the
// seed and, on a failure, the number of the action after which it was seen; the same seed and
// number replay the session up to there (--trace prints each action first).

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "app/application.h"
#include "offscreen_screen.h"
#include "app/program_store.h"
#include "random_learner.h"

int main(int argc, char* argv[]) {
  const QByteArray screen = kalkora::ScreenArgument(argc, argv);
  const QSize screenSize = kalkora::ScreenSizeOf(screen);
  const QTemporaryDir folder;
  if (!screen.isEmpty() &&
      (!screenSize.isValid() || !kalkora::UseOffscreenScreen(screenSize, folder))) {
    std::fprintf(stderr, "--screen takes a size such as 1024x768\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A random learner uses Kalkora."));
  parser.addHelpOption();
  const QCommandLineOption seedOption(QStringLiteral("seed"),
                                      QStringLiteral("The seed (a new one unless given)."),
                                      QStringLiteral("N"));
  const QCommandLineOption actionsOption(QStringLiteral("actions"),
                                         QStringLiteral("How many actions (5000)."),
                                         QStringLiteral("N"), QStringLiteral("5000"));
  const QCommandLineOption screenOption(
      QStringLiteral("screen"),
      QStringLiteral("The size of the offscreen screen, such as 1024x768 (where the windows "
                     "open maximised)."),
      QStringLiteral("WxH"));
  const QCommandLineOption traceOption(QStringLiteral("trace"),
                                       QStringLiteral("Print every action before it is done."));
  parser.addOptions({seedOption, actionsOption, screenOption, traceOption});
  parser.process(app);

  kalkora::learner::LearnerOptions options;
  bool seedRead = true;
  options.seed = parser.isSet(seedOption) ? parser.value(seedOption).toUInt(&seedRead)
                                          : std::random_device{}();
  bool actionsRead = true;
  options.actions = parser.value(actionsOption).toLong(&actionsRead);
  if (!seedRead || !actionsRead || options.actions < 0) {
    std::fprintf(stderr, "--seed and --actions take whole numbers\n");
    return 2;
  }
  options.trace = parser.isSet(traceOption);

  std::printf("random learner: seed %u, %ld actions\n", options.seed, options.actions);
  std::fflush(stdout);
  kalkora::PrepareApplication(app);
  // The learner's practice runs are kept, as the program keeps them, in a folder of the
  // session's own: never in the user's progress.
  const QTemporaryDir progressFolder;
  kalkora::progress::StoreSettings store;
  store.file = progressFolder.filePath(QStringLiteral("fortschritt.sqlite"));
  kalkora::SetProgramStoreSettings(store);
  QElapsedTimer clock;
  clock.start();
  const kalkora::learner::LearnerReport report = kalkora::learner::RunRandomLearner(options);
  std::printf("%s", qPrintable(kalkora::learner::Describe(options, report)));
  std::printf("%.1f s\n", static_cast<double>(clock.elapsed()) / 1000.0);
  return report.failure.isEmpty() ? 0 : 1;
}
