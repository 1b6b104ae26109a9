// kalkora-screenshot [--seed N] [--fail-on-blank] [--may-be-blank WINDOW]...
//                    [--screen WxH [--panel PX]] FOLDER [NAME-FILTER]
// Renders the main window and the windows opened from its menu into PNG files, offscreen,
// with a fixed random seed so that the pictures can be compared from run to run: the scenes of
// shots.cpp, and every other command of the menu, found by walking it. A dialog a command shows
// is pictured like a window; one that runs an event loop of its own is pictured from inside it
// and then closed. --help describes the options.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <cstdio>

#include "app/application.h"
#include "app/main_window.h"
#include "app/program_store.h"
#include "app/window_set.h"
#include "base/random.h"
#include "blank_pictures.h"
#include "frame/kalkora_window.h"
#include "frame/window_scale.h"
#include "learner_moves.h"
#include "menu_shots.h"
#include "object_name.h"
#include "offscreen_screen.h"
#include "progress_shots.h"
#include "shots.h"

namespace {

constexpr char kUsage[] =
    "usage: kalkora-screenshot [--seed N] [--fail-on-blank] [--may-be-blank WINDOW]...\n"
    "                          [--screen WxH [--panel PX]] FOLDER [NAME-FILTER]\n";

constexpr char kHelp[] =
    "\nRenders the main window, every window and dialog its menu opens and the scenes of the\n"
    "tool into PNG files in FOLDER, offscreen; with NAME-FILTER only the pictures whose names\n"
    "contain it.\n"
    "\n"
    "  --seed N               draw the items of every scene from the random seed N\n"
    "                         (0 ... 4294967295, default %u): the same seed gives the same\n"
    "                         pictures, another seed other items in every scene and another\n"
    "                         worksheet (its \"Startwert\")\n"
    "  --fail-on-blank        end with status 1 when a picture of a window is blank (one colour\n"
    "                         on almost all of it)\n"
    "  --may-be-blank WINDOW  let the window of this object name (frmBruchM) be blank\n"
    "  --screen WxH           the windows as on a screen of this size: scaled down as the\n"
    "                         program scales them where they would not fit (maximised on\n"
    "                         1024 x 768); QT_SCALE_FACTOR=2 in the environment pictures them\n"
    "                         at a device pixel ratio of 2\n"
    "  --panel PX             with --screen: a panel of PX rows takes that much of the screen\n"
    "  --help                 show this help\n";

struct Options {
  QDir folder;
  QString filter;
  std::uint32_t seed = kalkora::screenshot::kDefaultScreenshotSeed;
  bool failOnBlank = false;
  QStringList mayBeBlank;
  bool help = false;
  QSize screen;  // invalid: the offscreen platform's own screen
  int panel = 0;
};

bool ReadOptions(const QStringList& arguments, Options& options) {
  QStringList positional;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool valueFollows = i + 1 < arguments.size();
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      options.help = true;
      return true;
    }
    if (argument == QLatin1String("--fail-on-blank")) {
      options.failOnBlank = true;
    } else if (argument == QLatin1String("--may-be-blank") && valueFollows) {
      options.mayBeBlank << arguments[++i];
    } else if (argument == QLatin1String("--seed") && valueFollows) {
      bool number = false;
      options.seed = arguments[++i].toUInt(&number);
      if (!number) return false;
    } else if (argument == QLatin1String("--screen") && valueFollows) {
      options.screen = kalkora::ScreenSizeOf(arguments[++i].toLatin1());
      if (!options.screen.isValid()) return false;
    } else if (argument == QLatin1String("--panel") && valueFollows) {
      bool read = false;
      options.panel = arguments[++i].toInt(&read);
      if (!read || options.panel < 0) return false;
    } else if (argument.startsWith(QLatin1String("--"))) {
      return false;
    } else {
      positional << argument;
    }
  }
  if (positional.isEmpty() || positional.size() > 2) return false;
  options.folder = QDir(positional[0]);
  if (positional.size() > 1) options.filter = positional[1];
  return true;
}

// The window a menu command opened: one of the program's windows or a dialog.
QWidget* visibleChildWindow(const QWidget& main) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != &main && window->isVisible() &&
        (qobject_cast<kalkora::KalkoraWindow*>(window) || qobject_cast<QDialog*>(window))) {
      return window;
    }
  }
  return nullptr;
}

QString WindowName(const QWidget& window) { return kalkora::ObjectName(window); }

// Writes the pictures, and keeps the blank ones among the pictures of windows.
class Pictures {
 public:
  explicit Pictures(const Options& options) : options_(options) {}

  // Writes a picture.
  bool save(const QImage& picture, const QString& file) {
    const QString path = options_.folder.filePath(file + ".png");
    if (!picture.save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
  }

  // Writes a picture of a window and judges whether the window is blank.
  bool saveWindow(QWidget& window, const QString& file) {
    const QImage picture = window.grab().toImage();
    if (!save(picture, file)) return false;
    const QString name = WindowName(window);
    const double share = kalkora::screenshot::LargestColourShare(picture);
    const bool blank = share >= kalkora::screenshot::kBlankShare;
    std::printf("  %s: one colour on %.1f %% of the window%s\n", qPrintable(name), share * 100,
                blank ? ", blank" : "");
    if (blank && options_.mayBeBlank.contains(name)) {
      std::printf("  %s may still be blank\n", qPrintable(name));
    } else if (blank) {
      blank_ << file;
    } else if (options_.mayBeBlank.contains(name)) {
      std::printf("  %s shows content now: it need not be named by --may-be-blank any more\n",
                  qPrintable(name));
    }
    return true;
  }

  const QStringList& blank() const { return blank_; }

 private:
  const Options& options_;
  QStringList blank_;
};

// Triggers a menu item. A command that runs a dialog with an event loop of its own returns only
// when the dialog closes: such a dialog is pictured and closed from inside that loop. Returns
// whether that happened.
bool TriggerMenuItem(QAction& item, Pictures& pictures, const QString& file, int& failures) {
  bool triggering = true;
  bool pictured = false;
  QTimer inside;  // ends with this call, so it never fires later
  inside.setSingleShot(true);
  QObject::connect(&inside, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!triggering || !dialog || qobject_cast<kalkora::KalkoraWindow*>(dialog)) return;
    if (!pictures.saveWindow(*dialog, file)) ++failures;
    pictured = true;
    dialog->close();
  });
  inside.start(0);
  item.trigger();
  triggering = false;
  kalkora::screenshot::Settle();
  return pictured;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QTemporaryDir screenFolder;
  if (const QSize screen = kalkora::ScreenSizeOf(kalkora::ScreenArgument(argc, argv));
      screen.isValid() && !kalkora::UseOffscreenScreen(screen, screenFolder)) {
    std::fprintf(stderr, "cannot configure a screen of that size\n");
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Options options;
  if (!ReadOptions(QApplication::arguments(), options)) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s", kUsage);
    std::printf(kHelp, static_cast<unsigned>(kalkora::screenshot::kDefaultScreenshotSeed));
    return 0;
  }
  if (!QDir().mkpath(options.folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(options.folder.path()));
    return 1;
  }

  kalkora::PrepareApplication(app);
  if (options.screen.isValid()) {
    // The scale the program chooses on such a screen (the offscreen platform has no panel).
    kalkora::SetWindowScale(kalkora::FittingScale(options.screen - QSize(0, options.panel),
                                                  kalkora::TfrmKalkora::kClientSize));
  }
  // The program keeps progress in a folder of the tool's own, never in the user's, and its
  // clock stands still, so that the progress window shows the same days on every run.
  const QTemporaryDir progressFolder;
  kalkora::progress::StoreSettings store;
  store.file = progressFolder.filePath(QStringLiteral("fortschritt.sqlite"));
  store.clock = [] { return kalkora::screenshot::ScreenshotNow(); };
  kalkora::SetProgramStoreSettings(store);
  std::printf("seed %u\n", static_cast<unsigned>(options.seed));
  kalkora::SetRandomSeed(options.seed);
  kalkora::TfrmKalkora& main = kalkora::StartKalkora();
  kalkora::screenshot::Settle();

  std::vector<kalkora::screenshot::Shot> shots = kalkora::screenshot::AllShots(options.seed);
  for (kalkora::screenshot::Shot& shot :
       kalkora::screenshot::MenuCommandShots(*main.mainMenu(), shots)) {
    shots.push_back(std::move(shot));
  }

  Pictures pictures(options);
  int failures = 0;
  for (const kalkora::screenshot::Shot& shot : shots) {
    if (!options.filter.isEmpty() && !shot.file.contains(options.filter)) continue;
    QWidget* window = &main;
    if (!shot.menuItem.isEmpty()) {
      QAction* item = kalkora::screenshot::FindMenuItem(*main.mainMenu(), shot.menuItem);
      if (!item) {
        std::fprintf(stderr, "no menu item %s\n", qPrintable(shot.menuItem));
        ++failures;
        continue;
      }
      const bool dialogPictured = TriggerMenuItem(*item, pictures, shot.file, failures);
      window = visibleChildWindow(main);
      if (!window) {
        if (!dialogPictured) {
          std::fprintf(stderr, "%s opened no window\n", qPrintable(shot.menuItem));
          ++failures;
        }
        continue;
      }
    }
    if (shot.prepare) shot.prepare(*window);
    kalkora::screenshot::Settle();
    QWidget* pictured = shot.picture ? shot.picture(*window) : window;
    kalkora::screenshot::Settle();
    if (shot.render) {
      // A rendered picture (a sheet of paper) is written as it is, not judged as a window.
      if (!pictures.save(shot.render(*window), shot.file)) ++failures;
    } else if (!pictured || !pictures.saveWindow(*pictured, shot.file)) {
      ++failures;
    }
    if (pictured && pictured != window) {
      pictured->close();
      kalkora::screenshot::Settle();
    }
    if (window != &main) {
      window->close();
      kalkora::screenshot::Settle();
    }
  }
  kalkora::DestroyWindows();
  if (options.failOnBlank && !pictures.blank().isEmpty()) {
    std::fprintf(stderr, "blank windows: %s\n", qPrintable(pictures.blank().join(", ")));
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
