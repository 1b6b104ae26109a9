/*
 * Opens the FLINT shared library on the first call and fills a static table of function pointers
 * by looking up each listed name with dlsym. Flint() hands out that table, or null when the
 * library cannot be opened or any name is missing.
 */
#include "diagnosis/flint_library.h"

#include <dlfcn.h>

namespace kalkora::diagnosis {
namespace {

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const FlintFunctions* Load() {
  // The library stays loaded until the program ends: polynomials may live until then.
  void* library = dlopen(KALKORA_FLINT_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  static FlintFunctions functions;
  bool complete = true;
// Resolve comes before `&& complete`, so every name is still looked up after a failure.
#define KALKORA_FLINT_FUNCTION(name) complete = Resolve(library, #name, functions.name) && complete;
#include "diagnosis/flint_function_list.h"
#undef KALKORA_FLINT_FUNCTION
  return complete ? &functions : nullptr;
}

}  // namespace

const FlintFunctions* Flint() {
  // A function-local static: Load runs once, thread-safely, and a null result is kept, so a failed
  // load is never tried again.
  static const FlintFunctions* const functions = Load();
  return functions;
}

}  // namespace kalkora::diagnosis
