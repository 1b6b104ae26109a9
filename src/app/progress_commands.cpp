/*
 * Maps an exercise kind, as progress rows name it, to the object names of the main window's menu
 * items: the item for its worked examples and the item for each level of exercises. A lookup is a
 * linear scan of a fixed table of 19 kinds. An unknown kind, or a level without an item, gives an
 * empty string.
 */
#include "app/progress_commands.h"

#include <array>

namespace kalkora {
namespace {

struct KindCommands {
  std::string_view kind;
  const char* examples;
  // Kinds with only one command list a single name. The other elements of the array are
  // value-initialised to nullptr, so levels 2 and 3 of such kinds are null.
  std::array<const char*, 3> levels;  // one command for the kinds without levels
};

// These names must match the object names buildMenu gives its items. For example,
// "bruchterme-gleichnamig" gives "menAddSubM1" for its examples and "menAddSubGU" for level 1.
constexpr std::array<KindCommands, 19> kCommands{{
    {"terme-einsetzen", "menEinsetzenM", {"menStufe1E", "menStufe2E", "menStufe3E"}},
    {"terme-addieren-subtrahieren", "menAddSubbM", {"menStufe1AS", "menStufe2AS", "menStufe3AS"}},
    {"terme-polynom-monom", "menPolyMonM", {"menStufe1Mon", "menStufe2Mon", "menStufe3Mon"}},
    {"terme-polynom-polynom", "menPolyPolyM", {"menStufe1Poly", "menStufe2Poly", "menStufe3Poly"}},
    {"terme-binome", "menBinomeM", {"menStufe1Bin", "menStufe2Bin", "menStufe3Bin"}},
    {"terme-ergaenzen", "menErgaenzenM", {"menStufe1Erg", "menStufe2Erg", "menStufe3Erg"}},
    {"terme-herausheben",
     "menHeraushebenM",
     {"menStufe1Heraus", "menStufe2Heraus", "menStufe3Heraus"}},
    {"potenzen-multiplizieren", "menPotMultM", {"menStufe1Mult", "menStufe2Mult", "menStufe3Mult"}},
    {"potenzen-dividieren", "menPotDivM", {"menStufe1Div", "menStufe2Div", "menStufe3Div"}},
    {"potenzen-potenzieren", "menPotPotM", {"menStufe1Pot", "menStufe2Pot", "menStufe3Pot"}},
    {"potenzen-addieren-subtrahieren",
     "menAddSubPotM",
     {"menStufe1PAS", "menStufe2PAS", "menStufe3PAS"}},
    {"bruchterme-definitionsmenge", "menDefmengeM", {"menDefmengeU"}},
    {"bruchterme-kuerzen", "menKuerzenM", {"menKuerzenU"}},
    {"bruchterme-kgv", "menKgvM", {"menKgvU"}},
    {"bruchterme-gleichnamig", "menAddSubM1", {"menAddSubGU"}},
    {"bruchterme-ungleichnamig", "menAddSubM2", {"menAddSubUU1", "menAddSubUU2", "menAddSubUU3"}},
    {"bruchterme-multiplizieren",
     "menMultM",
     {"menStufe1MultB", "menStufe2MultB", "menStufe3MultB"}},
    {"bruchterme-dividieren", "menDivM", {"menStufe1DivB", "menStufe2DivB", "menStufe3DivB"}},
    {"bruchterme-dividieren-durch-terme",
     "menTermDivM",
     {"menStufe1DivTB", "menStufe2DivTB", "menStufe3DivTB"}},
}};

const KindCommands* CommandsOf(std::string_view kind) {
  for (const KindCommands& commands : kCommands) {
    if (commands.kind == kind) return &commands;
  }
  return nullptr;
}

}  // namespace

// A level outside 1 to 3 gives an empty string before the array is indexed. For example,
// "bruchterme-kuerzen" at level 1 gives "menKuerzenU", while at level 2 it reaches a null entry
// and also gives an empty string.
QString ExerciseCommand(progress::ExerciseRow row) {
  const KindCommands* commands = CommandsOf(row.kind);
  if (commands == nullptr || row.level < 1 || row.level > 3) return {};
  const char* command = commands->levels[static_cast<std::size_t>(row.level - 1)];
  return command != nullptr ? QString::fromLatin1(command) : QString();
}

// The table's names are plain ASCII, so reading them as Latin-1 keeps them unchanged.
QString ExamplesCommand(std::string_view kind) {
  const KindCommands* commands = CommandsOf(kind);
  return commands != nullptr ? QString::fromLatin1(commands->examples) : QString();
}

}  // namespace kalkora
