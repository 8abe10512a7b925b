#pragma once

#include <string>
#include <string_view>

// The folder of the running executable, ending with '/'. Every data file of
// the game is found from here; the working directory plays no part.
std::string ExeFolder();

// ExeFolder() followed by a relative literal such as "\\dat\\my.dat", with
// backslashes turned into '/' and a leading one dropped.
std::string AppFile(std::string_view relative);

// Tests point the game at a folder of their own; an empty one undoes it.
void SetExeFolderForTests(std::string folder);
