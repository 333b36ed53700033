#pragma once

namespace gradientbutton {

// a * b / c with the product formed in 64 bits and the quotient rounded to the nearest
// integer, halves away from zero: MulDiv(3, 1, 2) == 2, MulDiv(-1, 1, 2) == -1.
// Like the Windows function of that name it gives -1 when c is 0 or the result does not
// fit in an int.
int MulDiv(int a, int b, int c);

}  // namespace gradientbutton
