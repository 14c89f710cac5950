// The scale modes of the form face's coordinate systems (ScaleMode), shared by the drawing
// methods and the window layer's scales.
#pragma once

namespace plat {

enum ScaleModeConstants : int {
  vbUser = 0,
  vbTwips = 1,
  vbPoints = 2,
  vbPixels = 3,
  vbCharacters = 4,
  vbInches = 5,
  vbMillimeters = 6,
  vbCentimeters = 7,
  vbHimetric = 8,
};

// A pixel of the screen (and of a printed page) is 15 twips, 96 to the inch.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace plat
