#pragma once

// Creates Faunwright's forms into their global instances, in the program's
// order; the first is the main window.
void CreateFaunwrightForms();
