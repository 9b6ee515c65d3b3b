// Sizes of the drawn windows, given in twips, as pixels of this screen.
#pragma once

namespace plataforma {

// 15 twips make a pixel at 96 dots per inch; the factor follows the screen's logical dots per inch. Windows
// use it for proportions and minimum sizes; their layouts keep every text whole.
int twips_a_pixeles(int twips);

// The reverse, for handlers that work in twips on positions the mouse gives in pixels.
double pixeles_a_twips(double pixeles);

} // namespace plataforma
