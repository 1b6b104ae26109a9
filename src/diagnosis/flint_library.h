#pragma once
// FLINT, loaded when the first polynomial is made rather than when the program starts: the
// library and the two it needs (GMP, MPFR) cost the start about a tenth of its work, and most
// practice runs never need a diagnosis. Every FLINT function the polynomials use is reached
// through this table, never by name, so the program does not link FLINT at all.

#include <flint/flint.h>
#include <flint/fmpq.h>
#include <flint/fmpq_mpoly.h>

namespace kalkora::diagnosis {

struct FlintFunctions {
  // The table's entries have the types of the library's own declarations.
#define KALKORA_FLINT_FUNCTION(name) decltype(&::name) name = nullptr;
#include "diagnosis/flint_function_list.h"
#undef KALKORA_FLINT_FUNCTION
};

// The functions, loaded on the first call; null when the library cannot be loaded or lacks one
// of them (the diagnosis then names no error, and nothing else of the program notices).
const FlintFunctions* Flint();

}  // namespace kalkora::diagnosis
