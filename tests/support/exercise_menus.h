#pragma once
// The menu items that open every exercise window with faces and result pictures, at every kind
// and level: the tests that hold for all of them walk this table.

#include <vector>

namespace kalkora::test {

// Object names of the main window's menu items ("menStufe2PAS").
const std::vector<const char*>& ExerciseMenus();

}  // namespace kalkora::test
