#pragma once

// What a screen reader hears of the controls Qt cannot describe by itself: the sliders of
// doubles and the progress bar tell the value shown beside them (1.00, 37.0 %), not their
// inner integer positions, the steppers tell their value, and the plain top-level windows
// are windows. Installed once, before the first window is built.
namespace AccessibleControls
{
void install();
}
