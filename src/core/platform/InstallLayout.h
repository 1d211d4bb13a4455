#pragma once

// Where the install puts the helper programs, as a path relative to the folder of the tessor
// executable. The one part of the program that depends on the install layout, built apart
// from the libraries, so that another layout relinks the executable without rebuilding them.
namespace InstallLayout
{
const char *libexecFromBin();
} // namespace InstallLayout
